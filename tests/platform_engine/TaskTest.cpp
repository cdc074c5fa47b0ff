/*
 * Drives coroutine tasks with a queue and a clock that move only when the test says so. Awaiting
 * an unfinished task suspends the coroutine; completing that task posts the continuation to the
 * queue, and draining the queue resumes it. Delays hang on the timers, which read the fixture's
 * clock. The queue, clock and fault sink are installed globally and refer to the fixture, so they
 * have to be removed before it goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "RoutineFakes.h"
#include "platform/engine/Cancellation.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/MainThreadQueue.h"

namespace pf {
namespace {

using test::FakeClock;
using test::FakeHost;

// A queue and a real-time clock the test moves by hand.
class TaskTest : public ::testing::Test {
protected:
    // The clock and the sink capture this, and the queue is installed by address, so all three are
    // tied to the fixture's lifetime and undone in the destructor.
    TaskTest() {
        SetTaskQueue(&queue);
        RealTimeTimers::SetClock([this] { return now; });
        SetTaskFaultSink([this](std::exception_ptr e) { faults.push_back(e); });
    }
    ~TaskTest() override {
        // Let suspended tasks finish so their frames are released.
        Frame(1000);
        // Only after that last frame can the queue be taken away, since the frame needs it to
        // resume what is still waiting.
        SetTaskQueue(nullptr);
        SetTaskFaultSink(nullptr);
        RealTimeTimers::Reset();
    }
    // Timers are pumped before the queue is drained, so continuations posted by a timer that has
    // just fallen due run in the same frame.
    void Frame(double dt = 0.1) {
        now += dt;
        RealTimeTimers::Pump();
        queue.Drain();
    }

    MainThreadQueue queue;
    double now = 0;
    std::vector<std::exception_ptr> faults;
    std::vector<std::string> trace;
};

// The input task is taken by value and so lives in the coroutine's frame across the await. The
// trace is a reference and must outlive the task; the tests pass the fixture's member.
Task<int> AddOne(Task<int> input, std::vector<std::string>& trace) {
    trace.push_back("before await");
    int v = co_await input;
    trace.push_back("after await");
    co_return v + 1;
}

TEST_F(TaskTest, RunsToFirstAwaitAndContinuationsAreNeverInline) {
    TaskCompletionSource<int> source;
    Task<int> t = AddOne(source.Task(), trace);
    // The body starts inside the call itself and runs until it meets the unfinished task.
    EXPECT_EQ(trace, std::vector<std::string>{"before await"});
    source.SetResult(41);
    EXPECT_EQ(trace.size(), 1u); // not inside SetResult
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_THROW(t.GetResult(), InvalidOperationException); // no blocking read
    // Draining is what resumes AddOne, which then returns 41 + 1 = 42.
    queue.Drain();
    EXPECT_EQ(trace.size(), 2u);
    ASSERT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(t.GetResult(), 42);

    // An already completed task continues at once, without the queue.
    trace.clear();
    Task<int> done = AddOne(Task<int>::FromResult(1), trace);
    EXPECT_EQ(done.GetResult(), 2);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST_F(TaskTest, ManyWaitersShareOneCompletion) {
    TaskCompletionSource<int> source;
    std::vector<Task<int>> waiters;
    for (int i = 0; i < 5; ++i) waiters.push_back(AddOne(source.Task(), trace));
    source.SetResult(9);
    // Once completed, a source refuses another result: the plain setter throws and the Try form
    // returns false.
    EXPECT_THROW(source.SetResult(10), InvalidOperationException);
    EXPECT_FALSE(source.TrySetCanceled());
    queue.Drain();
    // The 10 is 9 + 1 from the first result; had the refused 10 been taken, the waiters would give
    // 11.
    for (auto& w : waiters) EXPECT_EQ(w.GetResult(), 10);

    TaskCompletionSource<int> failing;
    std::vector<Task<int>> failed;
    for (int i = 0; i < 3; ++i) failed.push_back(AddOne(failing.Task(), trace));
    failing.SetException(std::make_exception_ptr(IOException("disk")));
    queue.Drain();
    for (auto& w : failed) {
        // The exception thrown at the co_await passes through AddOne and faults each waiter's own
        // task with the original type.
        EXPECT_TRUE(w.IsFaulted());
        EXPECT_THROW(w.GetResult(), IOException);
    }
    // A null exception is an argument error even though the source is already completed, where a
    // valid one could only have been turned down.
    EXPECT_THROW(failing.TrySetException(nullptr), ArgumentNullException);
}

TEST_F(TaskTest, CompletionFromAWorkerThreadResumesOnTheQueue) {
    TaskCompletionSource<int> source;
    Task<int> t = AddOne(source.Task(), trace);
    // The lambda holds a copy of the source; copies share one state, so completing the copy
    // completes the task taken from the original.
    std::thread worker([source] { source.SetResult(1); });
    worker.join();
    // After the join the result is certainly set, so an unfinished task here proves that the
    // worker did not run the continuation itself.
    EXPECT_FALSE(t.IsCompleted());
    queue.Drain();
    EXPECT_EQ(t.GetResult(), 2);
}

TEST_F(TaskTest, ForgetReportsFaultsButNotCancellation) {
    TaskCompletionSource<void> a, b, c;
    // The lambda captures nothing on purpose: a coroutine keeps its parameters in its frame, but
    // captures stay in the closure object, which may be gone at resumption.
    auto run = [](Task<void> inner) -> Task<void> { co_await inner; };
    run(a.Task()).Forget();
    run(b.Task()).Forget();
    run(c.Task()).Forget();
    a.SetException(std::make_exception_ptr(FormatException("bad")));
    b.SetCanceled();
    c.SetResult();
    queue.Drain();
    // Only the fault of the first task reaches the sink; the cancelled and the successful one
    // leave no entry.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(faults[0]), FormatException);
}

TEST_F(TaskTest, WhenAllAndWhenAny) {
    TaskCompletionSource<int> one, two;
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{one.Task(), two.Task()});
    Task<std::size_t> any = WhenAny(std::vector<Task<int>>{one.Task(), two.Task()});
    two.SetResult(2);
    EXPECT_TRUE(any.IsCompleted()); // combinators complete with what they wait for
    // WhenAny gives the position in the list, and the task that finished sits at index 1.
    EXPECT_EQ(any.GetResult(), 1u);
    one.SetResult(1);
    Frame();
    Frame();
    ASSERT_TRUE(all.IsCompleted());
    // Results keep the order of the list, although the second task finished first.
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));

    // The first fault in list order, once every task is over.
    TaskCompletionSource<void> x, y, z;
    Task<void> allVoid = WhenAll(std::vector<Task<void>>{x.Task(), y.Task(), z.Task()});
    z.SetException(std::make_exception_ptr(TimeoutException("z")));
    // z fails before y in time, but y stands earlier in the list, so its IOException is the one
    // reported.
    y.SetException(std::make_exception_ptr(IOException("y")));
    Frame();
    EXPECT_FALSE(allVoid.IsCompleted());
    x.SetResult();
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_TRUE(allVoid.IsFaulted());
    EXPECT_THROW(allVoid.GetResult(), IOException);

    EXPECT_THROW((void)WhenAny(std::vector<Task<void>>{}), ArgumentException);
}

TEST_F(TaskTest, DelayRunsOnRealTimeAndHonoursCancellation) {
    Task<void> d = Delay(250);
    // 250 ms is still ahead at 0.1 s and 0.2 s and has passed at 0.3 s.
    Frame(0.1);
    Frame(0.1);
    EXPECT_FALSE(d.IsCompleted());
    Frame(0.1);
    EXPECT_TRUE(d.IsCompletedSuccessfully());

    EXPECT_TRUE(Delay(0).IsCompletedSuccessfully());
    // -1 is the one negative value accepted and means a delay without end; -2 is refused.
    EXPECT_THROW((void)Delay(-2), ArgumentOutOfRangeException);

    CancellationTokenSource cts;
    Task<void> forever = Delay(-1, cts.Token());
    Task<void> longer = Delay(10000, cts.Token());
    // Five seconds pass, short of the 10 seconds the longer delay needs, so both are pending when
    // the token is cancelled.
    Frame(5);
    EXPECT_FALSE(forever.IsCompleted());
    cts.Cancel();
    // Cancelling completes the delays within Cancel itself, with no frame in between.
    EXPECT_TRUE(forever.IsCanceled());
    EXPECT_TRUE(longer.IsCanceled());
    EXPECT_THROW(longer.GetResult(), OperationCanceledException);
    // Cancelled delays also leave the timer list, including the one that would never have fallen
    // due.
    EXPECT_EQ(RealTimeTimers::PendingCount(), 0u);
    EXPECT_TRUE(Delay(100, cts.Token()).IsCanceled());
}

TEST_F(TaskTest, CheckAfterAwaitWithAToken) {
    CancellationTokenSource cts;
    TaskCompletionSource<int> slow;
    Task<int> guarded = WithCancellation(slow.Task(), cts.Token());
    cts.Cancel();
    Frame();
    // The guarding task ends as cancelled while the slow one is still pending; it does not wait
    // for it.
    EXPECT_TRUE(guarded.IsCanceled());
    slow.SetResult(3); // arriving late changes nothing
    Frame();
    EXPECT_TRUE(guarded.IsCanceled());

    TaskCompletionSource<int> quick;
    Task<int> passed = WithCancellation(quick.Task(), CancellationToken{});
    quick.SetResult(5);
    Frame();
    Frame();
    EXPECT_EQ(passed.GetResult(), 5);
}

TEST_F(TaskTest, NoQueueFaultsTheAwaitingTaskInsteadOfLosingIt) {
    // Without a queue there would be nothing to resume the coroutine, so the await fails at once
    // and the fault lands in the returned task.
    SetTaskQueue(nullptr);
    TaskCompletionSource<int> source;
    Task<int> t = AddOne(source.Task(), trace);
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.GetResult(), InvalidOperationException);
    SetTaskQueue(&queue);
    // A default-constructed task has no state behind it, and reading its result throws.
    EXPECT_THROW(Task<int>{}.GetResult(), InvalidOperationException);
}

TEST_F(TaskTest, TaskAwaitsARoutine) {
    FakeClock clock;
    RoutineScheduler scheduler(clock);
    FakeHost host;
    auto routine = []() -> Routine {
        co_yield nullptr;
        co_yield nullptr;
    };
    RoutineHandle h = scheduler.Start(host, routine());
    auto waiter = [](RoutineHandle handle, std::vector<std::string>& t) -> Task<void> {
        co_await handle;
        t.push_back("routine over");
    };
    Task<void> t = waiter(h, trace);
    // Starting the routine takes it to its first yield; the first frame takes it to the second and
    // the next one past its end.
    for (int i = 0; i < 2; ++i) {
        clock.NextFrame(0.1);
        scheduler.RunUpdatePhase();
    }
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(trace.empty()); // resumed through the queue, not by the scheduler
    queue.Drain();
    EXPECT_EQ(trace, std::vector<std::string>{"routine over"});
    EXPECT_TRUE(waiter(RoutineHandle{}, trace).IsCompleted()); // no handle: nothing to wait for
}

} // namespace
} // namespace pf
