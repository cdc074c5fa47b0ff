#pragma once
// Work that must not hold up the frame (decoding samples) runs on a thread of
// its own; the task it returns completes through the main-thread queue, so
// whoever awaits it resumes on the main thread with the result or the error.
#include <exception>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/engine/Task.h"

namespace Kestrova {

template <class T, class Work>
pf::Task<T> RunOnWorker(Work work) {
    pf::TaskCompletionSource<T> source;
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

} // namespace Kestrova
