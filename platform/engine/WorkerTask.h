#pragma once
// Work that must not hold up a frame (whole-file reads and writes, decoding)
// run on a thread of its own, as a task that completes with the work's
// result or its error. As with every task, whoever awaits it resumes through
// the main-thread task queue, never on the worker.
//
// Decided:
// - An engine going away first waits for the workers still running: a
//   worker's completion posts its waiters' resumption to the engine's queue,
//   which must still exist then. The work is short (a file, a clip), so the
//   wait is too.
#include <exception>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/engine/Task.h"
#include "platform/lib/BackgroundWork.h"

namespace pf {

// The worker threads RunOnWorker started that have not finished yet.
class WorkerThreads {
public:
    static void Started();
    static void Finished();
    // Returns once none is running.
    static void WaitIdle();
};

template <class T, class Work>
Task<T> RunOnWorker(Work work) {
    TaskCompletionSource<T> source;
    WorkerThreads::Started();
    try {
        std::thread([counted = BackgroundWork::Token(), source, work = std::move(work)]() mutable {
            struct Done {
                ~Done() { WorkerThreads::Finished(); }
            } done;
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
    } catch (...) {
        WorkerThreads::Finished();
        throw;
    }
    return source.Task();
}

} // namespace pf
