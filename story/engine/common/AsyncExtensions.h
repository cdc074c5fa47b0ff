#pragma once
// Awaiting the engine's waits and operations from tasks, and tasks from
// routines.
//
//     co_await AsyncExtensions::WaitAsync(pf::WaitForSeconds(0.3f));   // a task waits 0.3 s of game time
//     co_await AsyncExtensions::WaitAsync(request);                     // resumes when the load is done
//     co_await AsyncExtensions::AsRoutine(task);                       // a routine waits for a task
//
// A wait runs as a routine on the given host (ApplicationBehaviour's by
// default) and resumes its awaiter once the engine has finished it; a host
// that cannot run it (missing, inactive) resumes at once. An operation that
// is already done resumes without waiting a frame.
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Task.h"
#include "story/engine/common/RoutineRunner.h"

namespace Kestrova {

class AsyncExtensions {
public:
    AsyncExtensions() = delete;

    // Any wait a routine can await (pf::WaitForSeconds, pf::WaitUntil, a
    // custom wait with KeepWaiting, ...), on `host` or the default host.
    template <class Wait>
    static pf::Task<void> WaitAsync(Wait wait, pf::ScriptBehaviour* host = nullptr) {
        auto runner = std::make_shared<RoutineRunner>(
            host, [wait = std::move(wait)]() mutable -> pf::Routine { return WaitOnce(wait); });
        co_await runner->RunAsync();
    }

    // The operation, once the engine reports it done.
    template <class Operation>
    requires std::is_base_of_v<pf::AsyncOperation, Operation>
    static pf::Task<std::shared_ptr<Operation>> WaitAsync(std::shared_ptr<Operation> operation) {
        pf::TaskCompletionSource<std::shared_ptr<Operation>> done;
        if (!operation || operation->IsDone()) {
            done.SetResult(operation);
        } else {
            operation->AddCompleted([done, operation](pf::AsyncOperation&) { done.TrySetResult(operation); });
        }
        return done.Task();
    }

    // A routine that ends when the task does; a faulted task's error is
    // raised into the routine.
    static pf::Routine AsRoutine(pf::Task<void> task);
    // The same, storing the task's result in `*result` when it succeeds.
    template <class T>
    static pf::Routine AsRoutine(pf::Task<T> task, T* result) {
        while (!task.IsCompleted()) co_yield nullptr;
        if (task.Exception()) std::rethrow_exception(task.Exception());
        if (result) *result = task.GetResult();
    }

    // Starts the task without anyone awaiting it; a failure goes to the
    // platform's log of unobserved task faults.
    template <class T>
    static void WrapAsync(const pf::Task<T>& task) {
        task.Forget();
    }

private:
    template <class Wait>
    static pf::Routine WaitOnce(Wait& wait) {
        co_await wait;
    }
};

// The main thread, as recorded at application load, and the hand-over of
// work to it from any thread.
class SyncContextUtils {
public:
    SyncContextUtils() = delete;
    // Records the calling thread as the main thread.
    static void Initialize();
    static bool IsMainThread();
    // On the main thread: runs the action at once (nothing for none);
    // elsewhere: posts it to the engine's main-thread queue and returns.
    static void InvokeOnMainThread(std::function<void()> action);
};

} // namespace Kestrova
