#pragma once
// Work that must not hold up a frame (whole-file reads and writes, decoding)
// run on a thread of its own, as a task that completes with the work's
// result or its error. As with every task, whoever awaits it resumes through
// the main-thread task queue, never on the worker.
#include <exception>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/engine/Task.h"

namespace pf {

template <class T, class Work>
Task<T> RunOnWorker(Work work) {
    TaskCompletionSource<T> source;
    std::thread([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                source.TrySetResult();
            } else {
                source.TrySetResult(work());
            }
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    }).detach();
    return source.Task();
}

} // namespace pf
