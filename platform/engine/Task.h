#pragma once
// Awaitable tasks that complete on the main thread.
//
//     pf::Task<int> LoadCount(pf::CancellationToken ct) {
//         co_await pf::Delay(500, ct);
//         co_return 3;
//     }
//
// - A task coroutine runs synchronously up to its first real suspension,
//   inside the call that makes it.
// - When a task completes, its waiters are posted to the main-thread queue
//   (SetTaskQueue; the engine drains it once a frame); they never run inside
//   SetResult, SetException or the completing coroutine. Awaiting a task
//   that has already completed continues at once, as .NET's await does.
// - A task may be copied and awaited by many; each waiter gets a copy of the
//   result, or the same exception.
// - A task whose exception is OperationCanceledException reads as canceled,
//   others as faulted.
// - Forget() lets a task run with nobody awaiting it; a fault (not a
//   cancellation) goes to the task fault sink (the engine log unless set).
// - Nothing blocks: there is no Wait() or Result on a pending task, since on
//   the main thread it would wait for itself. GetResult() of a pending task
//   is pf::InvalidOperationException.
// - A routine awaits a task by `co_await task` (resumes the frame after it
//   completes); a task awaits a routine by `co_await handle`.
// - Registering a waiter with no queue set is pf::InvalidOperationException,
//   raised inside the awaiting task (a lost continuation would hang it).
// - A task awaiting something that never completes stays suspended and
//   holds its frame: complete or cancel what you await.
#include <atomic>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/lib/Exceptions.h"

namespace pf {

class MainThreadQueue;
class RoutineHandle;

// Where task continuations go. Null until the engine (or a test) sets one.
void SetTaskQueue(MainThreadQueue* queue);
MainThreadQueue* TaskQueue();

using TaskFaultSink = std::function<void(std::exception_ptr)>;
void SetTaskFaultSink(TaskFaultSink sink);
void ReportTaskFault(std::exception_ptr fault);

template <class T = void>
class Task;

namespace detail {

// Thread-safe: a worker may complete a source while the main thread awaits.
class TaskStateBase {
public:
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    std::exception_ptr Error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    // Posts `resume` to the task queue once the task completes (at once
    // when it has). No queue: InvalidOperationException.
    void OnCompleted(std::function<void()> resume);
    // Calls `callback` on the completing thread, inside the completion (at
    // once when done). For combinators that only complete another state.
    void OnCompletedDirect(std::function<void()> callback);
    void Fail(std::exception_ptr error);
    bool TryFail(std::exception_ptr error);
    void RethrowIfFailed() const;
    void ThrowIfPending() const;

protected:
    // Runs `store` under the lock unless already done; then posts waiters.
    template <class Store>
    bool TryComplete(Store&& store) {
        std::vector<Waiter> waiters;
        {
            std::lock_guard lock(mutex_);
            if (done_.load(std::memory_order_relaxed)) return false;
            store();
            done_.store(true, std::memory_order_release);
            waiters.swap(waiters_);
        }
        PostAll(waiters);
        return true;
    }
    mutable std::mutex mutex_;

private:
    struct Waiter {
        MainThreadQueue* queue;
        std::function<void()> resume;
    };
    static void PostAll(std::vector<Waiter>& waiters);
    std::atomic<bool> done_{false};
    std::exception_ptr error_;
    std::vector<Waiter> waiters_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    bool TrySet(U&& value) {
        return TryComplete([&] { value_.emplace(std::forward<U>(value)); });
    }
    T Get() const {
        ThrowIfPending();
        RethrowIfFailed();
        std::lock_guard lock(mutex_);
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySet() {
        return TryComplete([] {});
    }
    void Get() const {
        ThrowIfPending();
        RethrowIfFailed();
    }
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const { return state->IsDone(); }
    void await_suspend(std::coroutine_handle<> h) {
        state->OnCompleted([h] { h.resume(); });
    }
    T await_resume() { return state->Get(); }
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->TryFail(std::current_exception()); }
};

[[noreturn]] void ThrowInvalidTask();

} // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <class U = T>
        void return_value(U&& value) {
            this->state->TrySet(std::forward<U>(value));
        }
    };

    Task() = default;
    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySet(std::move(value));
        return Task(state);
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TryFail(error);
        return Task(state);
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException("A task was canceled."))); }

    bool IsValid() const { return static_cast<bool>(state_); }
    bool IsCompleted() const { return state_ && state_->IsDone(); }
    bool IsFaulted() const { return IsCompleted() && state_->Error() && !IsCanceled(); }
    bool IsCanceled() const;
    bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->Error(); }
    std::exception_ptr Exception() const { return state_ ? state_->Error() : nullptr; }
    // The value, or the task's exception; pending: InvalidOperationException.
    T GetResult() const {
        if (!state_) detail::ThrowInvalidTask();
        return state_->Get();
    }
    void Forget() const;

    detail::TaskAwaiter<T> operator co_await() const {
        if (!state_) detail::ThrowInvalidTask();
        return {state_};
    }

    // For WhenAll/WhenAny and sources.
    const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

private:
    template <class>
    friend class TaskCompletionSource;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class [[nodiscard]] Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        void return_void() { this->state->TrySet(); }
    };

    Task() = default;
    static Task CompletedTask();
    static Task FromException(std::exception_ptr error);
    static Task FromCanceled();

    bool IsValid() const { return static_cast<bool>(state_); }
    bool IsCompleted() const { return state_ && state_->IsDone(); }
    bool IsFaulted() const { return IsCompleted() && state_->Error() && !IsCanceled(); }
    bool IsCanceled() const;
    bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->Error(); }
    std::exception_ptr Exception() const { return state_ ? state_->Error() : nullptr; }
    void GetResult() const;
    void Forget() const;

    detail::TaskAwaiter<void> operator co_await() const {
        if (!state_) detail::ThrowInvalidTask();
        return {state_};
    }
    const std::shared_ptr<detail::TaskState<void>>& State() const { return state_; }

private:
    template <class>
    friend class TaskCompletionSource;
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<void>> state_;
};

namespace detail {
bool IsCancellation(std::exception_ptr error);
void ForgetState(std::shared_ptr<TaskStateBase> state);
} // namespace detail

template <class T>
bool Task<T>::IsCanceled() const {
    return IsCompleted() && detail::IsCancellation(state_->Error());
}
template <class T>
void Task<T>::Forget() const {
    if (state_) detail::ForgetState(state_);
}

// One completion shared by every waiter. Handles: copies name one source.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    pf::Task<T> Task() const { return pf::Task<T>(state_); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) const {
        if (!state_->TrySet(std::move(value))) ThrowCompleted();
    }
    void SetResult() const
        requires std::is_void_v<T>
    {
        if (!state_->TrySet()) ThrowCompleted();
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) const {
        return state_->TrySet(std::move(value));
    }
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return state_->TrySet();
    }
    void SetException(std::exception_ptr error) const {
        if (!TrySetException(error)) ThrowCompleted();
    }
    // A null exception is ArgumentNullException.
    bool TrySetException(std::exception_ptr error) const {
        if (!error) throw ArgumentNullException("TaskCompletionSource: exception is null");
        return state_->TryFail(error);
    }
    void SetCanceled() const {
        if (!TrySetCanceled()) ThrowCompleted();
    }
    bool TrySetCanceled() const {
        return state_->TryFail(std::make_exception_ptr(OperationCanceledException("A task was canceled.")));
    }

private:
    [[noreturn]] static void ThrowCompleted() {
        throw InvalidOperationException("An attempt was made to transition a task to a final state when it had already completed.");
    }
    std::shared_ptr<detail::TaskState<T>> state_;
};

// Completes after `milliseconds` of real time (engine clock, checked once a
// frame); 0 gives a completed task; -1 waits until canceled; other negative
// values are ArgumentOutOfRangeException. Cancellation ends it as canceled.
Task<void> Delay(int milliseconds, CancellationToken token = {});

// The first exception (in list order) once all have completed.
Task<void> WhenAll(std::vector<Task<void>> tasks);
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

namespace detail {
Task<std::size_t> WhenAnyStates(const std::vector<std::shared_ptr<TaskStateBase>>& states);
}

// The index of the first task to complete (any outcome). An empty list is
// ArgumentException.
template <class T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    for (const auto& task : tasks) {
        if (!task.IsValid()) detail::ThrowInvalidTask();
        states.push_back(task.State());
    }
    return detail::WhenAnyStates(states);
}

// The task's outcome, or canceled as soon as `token` is; checks the token
// again after the task completes.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (!task.IsValid()) detail::ThrowInvalidTask();
    TaskCompletionSource<void> canceled;
    auto reg = token.Register([canceled] { canceled.TrySetResult(); });
    // Built outside the co_await: GCC 12 miscompiles a braced list there.
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.push_back(task.State());
    states.push_back(canceled.Task().State());
    co_await detail::WhenAnyStates(states);
    reg.Dispose();
    token.ThrowIfCancellationRequested();
    if constexpr (std::is_void_v<T>) {
        co_await task;
    } else {
        co_return co_await task;
    }
}

// A task awaiting a routine: resumes (through the queue) when it ends.
struct RoutineEndAwaiter {
    std::shared_ptr<detail::TaskState<void>> ended;
    bool await_ready() const { return ended->IsDone(); }
    void await_suspend(std::coroutine_handle<> h) {
        ended->OnCompleted([h] { h.resume(); });
    }
    void await_resume() const {}
};
RoutineEndAwaiter operator co_await(const RoutineHandle& handle);

} // namespace pf
