#include "platform/engine/Task.h"


#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/lib/MainThreadQueue.h"

namespace pf {

namespace {

std::atomic<MainThreadQueue*> g_queue{nullptr};
std::mutex g_sinkMutex;
TaskFaultSink g_sink;

} // namespace

void SetTaskQueue(MainThreadQueue* queue) { g_queue.store(queue); }
MainThreadQueue* TaskQueue() { return g_queue.load(); }

void SetTaskFaultSink(TaskFaultSink sink) {
    std::lock_guard lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void ReportTaskFault(std::exception_ptr fault) {
    if (!fault) return;
    TaskFaultSink sink;
    {
        std::lock_guard lock(g_sinkMutex);
        sink = g_sink;
    }
    if (sink) {
        try {
            sink(fault);
            return;
        } catch (...) {
        }
    }
    pf::LogException(fault);
}

namespace detail {

void ThrowInvalidTask() { throw InvalidOperationException("the task is not set (a default Task was awaited or read)"); }

bool IsCancellation(std::exception_ptr error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void TaskStateBase::OnCompleted(std::function<void()> resume) {
    MainThreadQueue* queue = TaskQueue();
    if (!queue) throw InvalidOperationException("no main-thread queue is set for task continuations");
    {
        std::lock_guard lock(mutex_);
        if (!done_.load(std::memory_order_relaxed)) {
            waiters_.push_back({queue, std::move(resume)});
            return;
        }
    }
    queue->Post(std::move(resume));
}

void TaskStateBase::OnCompletedDirect(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        if (!done_.load(std::memory_order_relaxed)) {
            waiters_.push_back({nullptr, std::move(callback)});
            return;
        }
    }
    callback();
}

void TaskStateBase::PostAll(std::vector<Waiter>& waiters) {
    for (auto& waiter : waiters) {
        if (waiter.queue) {
            waiter.queue->Post(std::move(waiter.resume));
            continue;
        }
        try {
            waiter.resume();
        } catch (...) {
            ReportTaskFault(std::current_exception());
        }
    }
}

void TaskStateBase::Fail(std::exception_ptr error) {
    if (!TryFail(error)) throw InvalidOperationException("the task has already completed");
}

bool TaskStateBase::TryFail(std::exception_ptr error) {
    return TryComplete([&] { error_ = error; });
}

void TaskStateBase::RethrowIfFailed() const {
    std::exception_ptr error = Error();
    if (error) std::rethrow_exception(error);
}

void TaskStateBase::ThrowIfPending() const {
    if (!IsDone()) throw InvalidOperationException("the task has not completed; waiting for it here would block the main thread");
}

void ForgetState(std::shared_ptr<TaskStateBase> state) {
    TaskStateBase* raw = state.get();
    // The callback is called by the state itself, so a raw pointer is
    // enough and no ownership cycle keeps a never-completed state alive.
    raw->OnCompletedDirect([raw] {
        std::exception_ptr error = raw->Error();
        if (error && !IsCancellation(error)) ReportTaskFault(error);
    });
}

Task<std::size_t> WhenAnyStates(const std::vector<std::shared_ptr<TaskStateBase>>& states) {
    if (states.empty()) throw ArgumentException("WhenAny: the list of tasks is empty");
    TaskCompletionSource<std::size_t> result;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i]) ThrowInvalidTask();
        states[i]->OnCompletedDirect([result, i] { result.TrySetResult(i); });
    }
    return result.Task();
}

} // namespace detail

Task<void> Task<void>::CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySet();
    return Task(state);
}

Task<void> Task<void>::FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TryFail(error);
    return Task(state);
}

Task<void> Task<void>::FromCanceled() {
    return FromException(std::make_exception_ptr(OperationCanceledException("A task was canceled.")));
}

bool Task<void>::IsCanceled() const { return IsCompleted() && detail::IsCancellation(state_->Error()); }

void Task<void>::GetResult() const {
    if (!state_) detail::ThrowInvalidTask();
    state_->Get();
}

void Task<void>::Forget() const {
    if (state_) detail::ForgetState(state_);
}

Task<void> Delay(int milliseconds, CancellationToken token) {
    if (milliseconds < -1) throw ArgumentOutOfRangeException("Delay: milliseconds must be -1 (infinite) or above");
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
    if (milliseconds == 0) return Task<void>::CompletedTask();
    TaskCompletionSource<void> tcs;
    auto reg = std::make_shared<CancellationTokenRegistration>();
    RealTimeTimers::Id timer = 0;
    if (milliseconds > 0) {
        timer = RealTimeTimers::After(milliseconds / 1000.0, [tcs, reg] {
            reg->Dispose();
            tcs.TrySetResult();
        });
    }
    *reg = token.Register([tcs, timer] {
        if (timer) RealTimeTimers::Cancel(timer);
        tcs.TrySetCanceled();
    });
    return tcs.Task();
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

RoutineEndAwaiter operator co_await(const RoutineHandle& handle) {
    auto ended = std::make_shared<detail::TaskState<void>>();
    if (!handle.IsRunning()) {
        ended->TrySet();
    } else {
        handle.WhenEnded([ended] { ended->TrySet(); });
    }
    return RoutineEndAwaiter{ended};
}

} // namespace pf
