/*
 * Drives the routine scheduler frame by frame with a fake host and clock, and checks when each
 * kind of wait resumes, what ends a routine and where its faults go. Frame() advances the clock
 * and then runs the fixed passes, an optional update callback, the update phase and the
 * end-of-frame phase, in that order. Routines push words into a trace, and the tests read order
 * and timing from its contents. The first step of a routine runs inside Start, so a trace usually
 * has an entry before any frame has passed. Routines hold references to traces and hosts, so they
 * must be stopped before those are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineFakes.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/MainThreadQueue.h"

namespace pf {
namespace {

using test::FakeClock;
using test::FakeHost;
using test::LogLine;

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() : scheduler(clock) {
        // The flag tells a routine's fault from a plain message, such as the one for a refused
        // start.
        scheduler.SetLogSink([this](bool isException, const std::string& text) { log.push_back({isException, text}); });
    }

    // One frame as the engine runs it: clocks, fixed passes, Update,
    // routines, end of frame.
    void Frame(double dt = 0.1, int fixedPasses = 0) {
        // The clock moves first, so that waits checked in this frame's phases already see the new
        // time.
        clock.NextFrame(dt);
        for (int i = 0; i < fixedPasses; ++i) scheduler.RunFixedPhase();
        // Calling an empty std::function throws, and many tests leave the callback unset.
        if (onUpdate) onUpdate();
        scheduler.RunUpdatePhase();
        scheduler.RunEndOfFramePhase();
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // Declared before the scheduler: routines still running at the end
    // write to them while the scheduler drops them.
    std::vector<LogLine> log;
    std::vector<std::string> trace;
    FakeClock clock;
    RoutineScheduler scheduler;
    FakeHost host;
    std::function<void()> onUpdate;
};

// Counts frames until the routine passes its single wait.
template <class W>
Routine WaitOnce(std::vector<std::string>& trace, W wait) {
    // While the routine waits the trace has one entry, and once it has resumed there are two. The
    // tests below use the size alone to tell these states apart.
    trace.push_back("before");
    // The wait was passed by value, so it lives in the coroutine's frame across the suspension.
    // The trace is a reference and has to outlive the routine.
    co_await wait;
    trace.push_back("after");
}

TEST_F(RoutineTest, BodyRunsOnlyWhenStartedAndFirstStepRunsInsideStart) {
    // The trace is a parameter and not a capture. A coroutine copies its parameters into its
    // frame, while captures stay in the lambda object and are lost if that goes before the routine
    // resumes.
    auto body = [](std::vector<std::string>& t) -> Routine {
        t.push_back("step 1");
        co_yield nullptr;
        t.push_back("step 2");
    };
    {
        Routine dropped = body(trace);
        EXPECT_TRUE(trace.empty()); // never started: never runs
    }
    // Checked again after the scope, since destroying a routine that never started must not run
    // its body either.
    EXPECT_TRUE(trace.empty());

    RoutineHandle h = scheduler.Start(host, body(trace), "Body");
    EXPECT_EQ(trace, std::vector<std::string>{"step 1"});
    EXPECT_TRUE(h);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(h.Name(), "Body");

    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"step 1", "step 2"}));
    EXPECT_TRUE(h); // the handle stays set after the end
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveHostFailsLoggedAndNeverRuns) {
    host.Deactivate();
    // An inactive host is not a programming error: the caller gets an empty handle, and a plain
    // log line names the routine.
    RoutineHandle h = scheduler.Start(host, WaitOnce(trace, NextFrame{}), "Late");
    EXPECT_FALSE(h);
    EXPECT_TRUE(trace.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FALSE(log[0].isException);
    EXPECT_NE(log[0].text.find("Late"), std::string::npos);
    // An empty Routine is a caller's mistake and throws, even though the host is still inactive
    // here.
    EXPECT_THROW(scheduler.Start(host, Routine{}), ArgumentNullException);
}

TEST_F(RoutineTest, NextFrameStartedDuringUpdateResumesNextFrameNotThisPhase) {
    onUpdate = [&] {
        // The fake clock starts at frame 1 and advances before the callback, so the first Frame()
        // call is frame 2.
        if (clock.frame == 2) scheduler.Start(host, WaitOnce(trace, NextFrame{}));
    };
    Frame(); // frame 2: started in Update, routine phase of the same frame must not resume it
    EXPECT_EQ(trace, std::vector<std::string>{"before"});
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, ScaledAndRealSecondsFollowTheirClocks) {
    struct Case {
        double scale;
        bool real;
        int expectedFrames; // -1: still waiting after 50 frames
    };
    // Frames last 0.1 s, so one scaled second takes 10 frames at scale 1, one at scale 10 and 20
    // at scale 0.5, and never passes at scale 0. Real time ignores the scale. Ten additions of 0.1
    // in doubles come to slightly less than 1, so the first case also needs a comparison that
    // absorbs rounding.
    const Case cases[] = {
        {1, false, 10}, {10, false, 1}, {0, false, -1}, {0.5, false, 20},
        {1, true, 10},  {10, true, 10}, {0, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << (c.real ? " real" : " scaled"));
        clock.scale = c.scale;
        trace.clear();
        if (c.real)
            scheduler.Start(host, WaitOnce(trace, WaitForSecondsRealtime(1.0f)));
        else
            scheduler.Start(host, WaitOnce(trace, WaitForSeconds(1.0f)));
        int frames = 0;
        while (trace.size() < 2 && frames < 50) {
            Frame(0.1);
            ++frames;
        }
        EXPECT_EQ(trace.size() == 2 ? frames : -1, c.expectedFrames);
        // The case with scale 0 is still waiting. Left alive, it would resume under a later case's
        // scale and write into the shared trace.
        scheduler.StopEverything();
    }
}

TEST_F(RoutineTest, DegenerateWaitsStillLastOneFrame) {
    std::shared_ptr<ManualAsyncOperation> doneOp = std::make_shared<ManualAsyncOperation>();
    doneOp->Complete();
    // This routine ends inside Start, which gives a handle that is set but no longer running, for
    // the "ended handle" case below.
    RoutineHandle finished = scheduler.Start(host, [] () -> Routine { co_return; }());
    ASSERT_FALSE(finished.IsRunning());

    struct Case {
        const char* name;
        std::function<Routine()> make;
    };
    // Each of these waits is already satisfied, or has nothing to wait for. None may continue
    // inside Start, or a loop around such a wait would never give control back.
    std::vector<Case> cases = {
        {"zero seconds", [&] { return WaitOnce(trace, WaitForSeconds(0)); }},
        {"negative seconds", [&] { return WaitOnce(trace, WaitForSeconds(-3)); }},
        {"zero real seconds", [&] { return WaitOnce(trace, WaitForSecondsRealtime(0)); }},
        {"no handle", [&] { return WaitOnce(trace, RoutineHandle{}); }},
        {"ended handle", [&] { return WaitOnce(trace, finished); }},
        {"true condition", [&] { return WaitOnce(trace, WaitUntil([] { return true; })); }},
        {"false while", [&] { return WaitOnce(trace, WaitWhile([] { return false; })); }},
        {"done operation", [&] { return WaitOnce(trace, doneOp); }},
        {"null operation", [&] { return WaitOnce(trace, std::shared_ptr<AsyncOperation>()); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // A new routine is built for each case, because Start takes it over.
        scheduler.Start(host, c.make());
        EXPECT_EQ(trace.size(), 1u);
        Frame(0.0); // a frame with no time passing at all
        EXPECT_EQ(trace.size(), 2u);
    }
}

TEST_F(RoutineTest, WaitObjectsAreReusable) {
    auto body = [](std::vector<std::string>& t, double& scaled) -> Routine {
        // One wait object is awaited three times, so the start time must be taken at each await
        // and not when the object is built.
        WaitForSeconds half(0.5f);
        for (int i = 0; i < 3; ++i) {
            co_await half;
            t.push_back(std::to_string(scaled));
        }
    };
    double now = 0;
    onUpdate = [&] { now = clock.scaled; };
    scheduler.Start(host, body(trace, clock.scaled));
    Frames(16, 0.1);
    ASSERT_EQ(trace.size(), 3u);
    // Each await measures from its own start: 0.5, 1.0, 1.5 (within a frame).
    EXPECT_NEAR(std::stod(trace[0]), 0.5, 0.11);
    EXPECT_NEAR(std::stod(trace[1]), 1.0, 0.21);
    EXPECT_NEAR(std::stod(trace[2]), 1.5, 0.31);
}

TEST_F(RoutineTest, ConditionsArePolledOncePerFrameAfterUpdate) {
    int polls = 0;
    bool ready = false;
    // Counting the calls matters for conditions with side effects: one call per frame, none inside
    // Start, and the call that returns true is the last.
    scheduler.Start(host, WaitOnce(trace, WaitUntil([&] {
                                       ++polls;
                                       return ready;
                                   })));
    EXPECT_EQ(polls, 0); // first poll is next frame's
    Frames(3);
    EXPECT_EQ(polls, 3);
    ready = true;
    Frame();
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(trace.size(), 2u);

    trace.clear();
    bool busy = true;
    // WaitWhile is the reverse of WaitUntil and resumes on the first poll that returns false.
    scheduler.Start(host, WaitOnce(trace, WaitWhile([&] { return busy; })));
    Frames(2);
    EXPECT_EQ(trace.size(), 1u);
    busy = false;
    Frame();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(RoutineTest, EndOfFrameResumesThisFrameAndLoopsOncePerFrame) {
    int ends = 0;
    auto body = [](int& n) -> Routine {
        // The loop waits again as soon as it is resumed. If that new wait were served in the same
        // phase, the phase would never end.
        for (;;) {
            co_await WaitForEndOfFrame{};
            ++n;
        }
    };
    scheduler.Start(host, body(ends));
    // The phases are run by hand here instead of through Frame(), so that the count can be checked
    // between them.
    clock.NextFrame(0.1);
    scheduler.RunUpdatePhase();
    EXPECT_EQ(ends, 0);
    scheduler.RunEndOfFramePhase();
    EXPECT_EQ(ends, 1); // same frame, after the update phase
    Frames(3);
    EXPECT_EQ(ends, 4);
}

TEST_F(RoutineTest, FixedUpdateWaitsForTheNextFixedPass) {
    int steps = 0;
    auto body = [](int& n) -> Routine {
        // As with the end of frame, a wait made during a fixed pass belongs to the next pass.
        // Three passes in one frame therefore give three steps.
        for (;;) {
            co_await WaitForFixedUpdate{};
            ++n;
        }
    };
    scheduler.Start(host, body(steps));
    Frame(0.1, 0); // no fixed pass this frame (time scale 0, say)
    EXPECT_EQ(steps, 0);
    Frame(0.1, 3);
    EXPECT_EQ(steps, 3); // once per pass, not three times in the first
}

TEST_F(RoutineTest, FocusWaitHoldsWhileUnfocused) {
    clock.focus = false;
    // The wait begins without focus, so frames alone do not release it. It ends in the first frame
    // that finds the focus back.
    scheduler.Start(host, WaitOnce(trace, WaitForFocus{}));
    Frames(3);
    EXPECT_EQ(trace.size(), 1u);
    clock.focus = true;
    Frame();
    EXPECT_EQ(trace.size(), 2u);
}

// Placed in a routine as a local, it records when the coroutine frame is destroyed, also when that
// happens at a suspension point. The trace it points to must still exist then.
struct Probe {
    std::vector<std::string>* trace;
    ~Probe() { trace->push_back("frame destroyed"); }
};

// Ticks once inside Start and once per frame after that, so n frames leave n + 1 ticks.
Routine Forever(std::vector<std::string>& trace) {
    Probe probe{&trace};
    for (;;) {
        trace.push_back("tick");
        co_yield nullptr;
    }
}

TEST_F(RoutineTest, RoutinesEndSilentlyWithTheirHost) {
    struct Case {
        const char* name;
        std::function<void(FakeHost&)> kill;
    };
    // The second case is the subtle one: the host is active again before the scheduler looks, so
    // the flag alone would show no change. Deactivate also raises the routine epoch in the life
    // record, and that is what marks older routines as ended.
    const Case cases[] = {
        {"deactivated", [](FakeHost& h) { h.Deactivate(); }},
        {"deactivated and shown again in the frame", [](FakeHost& h) { h.Deactivate(); h.Activate(); }},
        {"destroyed", [](FakeHost& h) { h.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost h;
        trace.clear();
        RoutineHandle handle = scheduler.Start(h, Forever(trace));
        Frame();
        c.kill(h);
        Frames(3);
        // One tick comes from Start and one from the first frame. The three frames after the host
        // went add no tick, just the release of the routine's locals.
        EXPECT_EQ(trace, (std::vector<std::string>{"tick", "tick", "frame destroyed"}));
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(RoutineTest, RoutineBelongsToItsHostNotItsStarter) {
    FakeHost other;
    auto starter = [](RoutineScheduler& s, FakeHost& target, std::vector<std::string>& t) -> Routine {
        s.Start(target, Forever(t));
        co_yield nullptr;
    };
    scheduler.Start(host, starter(scheduler, other, trace));
    // Ends the starter, which runs on this host, while the loop it started on the other host goes
    // on.
    host.Destroy();
    Frames(2);
    EXPECT_EQ(scheduler.RunningCount(other), 1u);
    EXPECT_EQ(trace.size(), 3u); // three ticks, still going
    // The loop still belongs to a host that is local to this test, so it is stopped before that
    // host is destroyed.
    scheduler.StopEverything();
}

TEST_F(RoutineTest, StoppingByHandleByNameAndAll) {
    std::vector<std::string> a, b, c;
    RoutineHandle ha = scheduler.Start(host, Forever(a), "Loop");
    scheduler.Start(host, Forever(b), "Loop");
    scheduler.Start(host, Forever(c), "Other");
    FakeHost otherHost;
    std::vector<std::string> d;
    scheduler.Start(otherHost, Forever(d), "Loop");

    // Stopping a suspended routine destroys its frame at once, so the probe has written before any
    // further frame runs.
    scheduler.Stop(ha);
    EXPECT_EQ(a.back(), "frame destroyed");
    // The first "Loop" is already gone, so the name now matches the second one on this host.
    // "Other" keeps running.
    scheduler.Stop(host, "Loop");
    EXPECT_EQ(b.back(), "frame destroyed");
    EXPECT_EQ(scheduler.RunningCount(host), 1u);
    EXPECT_EQ(scheduler.RunningCount(otherHost), 1u); // names are per host
    scheduler.StopAll(host);
    EXPECT_EQ(c.back(), "frame destroyed");
    scheduler.Stop(RoutineHandle{}); // no handle: nothing
    EXPECT_EQ(scheduler.RunningCount(), 1u);
    // The loop on the other host writes to a local vector when its frame is destroyed, so it must
    // not live on until the fixture is torn down.
    scheduler.StopEverything();
}

TEST_F(RoutineTest, StopFromInsideOwnStepFinishesTheStepThenEnds) {
    auto body = [](RoutineScheduler& s, FakeHost& h, std::vector<std::string>& t) -> Routine {
        Probe probe{&t};
        t.push_back("stopping");
        // A coroutine cannot be destroyed while it is running. The stop is therefore carried out
        // when the step next suspends, which here is still inside Start.
        s.StopAll(h);
        t.push_back("rest of step");
        co_yield nullptr;
        t.push_back("never");
    };
    RoutineHandle handle = scheduler.Start(host, body(scheduler, host, trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"stopping", "rest of step", "frame destroyed"}));
    EXPECT_FALSE(handle.IsRunning());
    Frames(2);
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndIsLogged) {
    auto faulty = [](std::vector<std::string>& t) -> Routine {
        t.push_back("faulty");
        co_yield nullptr;
        throw InvalidDataException("bad row");
    };
    std::vector<std::string> healthy;
    scheduler.Start(host, faulty(trace), "Faulty");
    scheduler.Start(host, Forever(healthy));
    // The faulty routine throws in the first of these frames. The healthy one has four ticks in
    // the end, one from Start and three from the frames, so the fault did not disturb the phase.
    Frames(3);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].isException);
    EXPECT_NE(log[0].text.find("Faulty"), std::string::npos);
    // The log line carries the full exception type name as well as the message.
    EXPECT_NE(log[0].text.find("System.IO.InvalidDataException: bad row"), std::string::npos);
    EXPECT_EQ(healthy.size(), 4u);
    EXPECT_EQ(scheduler.RunningCount(), 1u);
    // The healthy loop refers to a local vector, so it is ended before the test returns.
    scheduler.StopEverything();

    // A condition that throws counts as the routine's own fault.
    log.clear();
    scheduler.Start(host, WaitOnce(trace, WaitUntil([]() -> bool { throw std::runtime_error("predicate"); })));
    // The condition is first polled in this frame, so its exception surfaces here and not in
    // Start.
    Frame();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].text.find("predicate"), std::string::npos);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// Spends the given number of frames suspended. With 0 it never suspends and ends within its first
// step.
Routine Child(std::vector<std::string>& t, int frames) {
    t.push_back("child start");
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    t.push_back("child end");
}

TEST_F(RoutineTest, NestedRoutineEndingAtOnceContinuesTheSameFrame) {
    auto parent = [](std::vector<std::string>& t) -> Routine {
        // The child never suspends, so the parent goes on within the same step, and the whole
        // trace is there when Start returns.
        co_await Child(t, 0);
        t.push_back("parent after");
    };
    scheduler.Start(host, parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child end", "parent after"}));
}

TEST_F(RoutineTest, NestedRoutineWaitsAreThoseOfTheParent) {
    auto parent = [](std::vector<std::string>& t) -> Routine {
        // The child's two yields suspend the parent with it. Start reaches the first yield, frame
        // 1 the second, and in frame 2 the child ends and the parent continues at once without
        // losing a frame.
        co_await Child(t, 2);
        t.push_back("parent after");
        co_yield nullptr;
        t.push_back("parent end");
    };
    RoutineHandle h = scheduler.Start(host, parent(trace));
    Frame();
    EXPECT_EQ(trace.size(), 1u);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child end", "parent after"}));
    Frame();
    EXPECT_EQ(trace.back(), "parent end");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, NestedFaultReachesTheParentAndStoppingParentEndsChild) {
    auto thrower = []() -> Routine {
        co_yield nullptr;
        throw ArgumentException("child failed");
    };
    auto catcher = [&](std::vector<std::string>& t) -> Routine {
        try {
            // The child's exception is rethrown from this co_await. Because it is caught here, the
            // scheduler sees no fault and logs nothing.
            co_await thrower();
        } catch (const ArgumentException& e) {
            t.push_back(std::string("caught ") + e.what());
        }
    };
    scheduler.Start(host, catcher(trace));
    Frame();
    EXPECT_EQ(trace, std::vector<std::string>{"caught child failed"});
    EXPECT_TRUE(log.empty());

    trace.clear();
    auto parent = [](std::vector<std::string>& t) -> Routine { co_await Forever(t); };
    RoutineHandle h = scheduler.Start(host, parent(trace));
    // Destroying the parent's frame destroys the child it is awaiting, so the child's locals are
    // released as well.
    scheduler.Stop(h);
    EXPECT_EQ(trace, (std::vector<std::string>{"tick", "frame destroyed"}));
}

TEST_F(RoutineTest, WaitingOnAHandleStartedElsewhere) {
    RoutineHandle worker = scheduler.Start(host, Child(trace, 2));
    auto waiter = [](RoutineHandle h, std::vector<std::string>& t) -> Routine {
        co_await h;
        t.push_back("waiter resumed");
    };
    FakeHost other;
    // The waiter runs on a different host from the worker, and waiting on a handle works across
    // hosts.
    scheduler.Start(other, waiter(worker, trace));
    Frame();
    EXPECT_EQ(trace.size(), 1u);
    Frame(); // the worker ends first in this phase; the waiter sees it
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child end", "waiter resumed"}));

    // A handle stopped from outside releases its waiter too.
    trace.clear();
    RoutineHandle loop = scheduler.Start(host, Forever(trace));
    scheduler.Start(other, waiter(loop, trace));
    scheduler.Stop(loop);
    Frame();
    EXPECT_EQ(trace.back(), "waiter resumed");
}

// Has no base class: a KeepWaiting() method is enough to be awaited. With until set to 3, polls 1
// and 2 keep waiting and poll 3 resumes.
struct CountingWait {
    int polls = 0;
    int until = 0;
    bool KeepWaiting() { return ++polls < until; }
};

// Derives from the library's base class and is awaited through a shared_ptr. Starting at 2, the
// first poll leaves 1 and waits, and the second leaves 0 and resumes.
class Countdown : public CustomYieldInstruction {
public:
    explicit Countdown(int n) : n_(n) {}
    bool KeepWaiting() override { return --n_ > 0; }

private:
    int n_;
};

TEST_F(RoutineTest, CustomWaitablesArePolledOncePerFrame) {
    CountingWait wait{0, 3};
    auto body = [](CountingWait& w, std::vector<std::string>& t) -> Routine {
        co_await w;
        t.push_back("done");
    };
    scheduler.Start(host, body(wait, trace));
    Frames(2);
    // The count is read from the test's own object, so the await must poll that object and not a
    // copy of it.
    EXPECT_EQ(wait.polls, 2);
    EXPECT_TRUE(trace.empty());
    Frame();
    EXPECT_EQ(wait.polls, 3);
    EXPECT_EQ(trace, std::vector<std::string>{"done"});

    auto shared = std::make_shared<Countdown>(2);
    scheduler.Start(host, WaitOnce(trace, shared));
    Frames(2);
    EXPECT_EQ(trace.back(), "after");
    EXPECT_EQ(shared->Current(), nullptr);
    // The countdown cannot be rewound through Reset(), so waiting again needs a new object.
    EXPECT_THROW(shared->Reset(), NotSupportedException);
}

TEST_F(RoutineTest, AsyncOperationWaitAndCompletedEvent) {
    auto op = std::make_shared<ManualAsyncOperation>();
    std::vector<float> seen;
    // The handler must find the operation already done, with its progress at 1, whatever value was
    // set before completion.
    op->AddCompleted([&](AsyncOperation& o) { seen.push_back(o.Progress()); EXPECT_TRUE(o.IsDone()); });
    scheduler.Start(host, WaitOnce(trace, op));
    op->SetProgress(1.7f);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f); // clamped
    op->SetProgress(0.4f);
    // Progress does not end the wait, not even after it has touched 1.0; that takes Complete().
    Frames(3);
    EXPECT_EQ(trace.size(), 1u);
    // Complete() calls the handler right away, while the waiting routine resumes in the next
    // frame's update phase.
    op->Complete();
    op->Complete(); // once only
    EXPECT_EQ(seen, std::vector<float>{1.0f});
    Frame();
    EXPECT_EQ(trace.size(), 2u);
    // Subscribing late still hears about it.
    op->AddCompleted([&](AsyncOperation&) { seen.push_back(-1); });
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(RoutineTest, RoutineAwaitsATaskAndItsFault) {
    MainThreadQueue queue;
    // The task queue is a global pointer to a local object, so it is set back to null at the end,
    // before the queue is destroyed.
    SetTaskQueue(&queue);
    TaskCompletionSource<int> source;
    auto body = [](Task<int> task, std::vector<std::string>& t) -> Routine {
        // The await yields the task's value, or throws its exception into the routine.
        int value = co_await task;
        t.push_back("value " + std::to_string(value));
    };
    scheduler.Start(host, body(source.Task(), trace));
    Frame();
    source.SetResult(7);
    // Setting the result does not run the routine on the spot; the scheduler notices the finished
    // task in the next frame.
    EXPECT_TRUE(trace.empty());
    Frame();
    EXPECT_EQ(trace, std::vector<std::string>{"value 7"});

    TaskCompletionSource<int> failing;
    scheduler.Start(host, body(failing.Task(), trace), "TaskWaiter");
    // The body does not catch this exception, so it ends the routine and is logged like one thrown
    // by the routine itself.
    failing.SetException(std::make_exception_ptr(TimeoutException("slow")));
    Frame();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].text.find("System.TimeoutException: slow"), std::string::npos);
    SetTaskQueue(nullptr);
}

TEST_F(RoutineTest, RoutinesStartedFromRoutinesAndDestructionDuringPhase) {
    // A routine that starts another, and one that kills its own host mid-phase.
    auto spawner = [](RoutineScheduler& s, FakeHost& h, std::vector<std::string>& t) -> Routine {
        co_yield nullptr;
        // The child's first step runs here, nested in the spawner's own step, so "child start"
        // comes first in the trace.
        s.Start(h, Child(t, 1));
        // Killing the host does not cut the current step short. The spawner runs on to its next
        // yield, and after that neither it nor the child resumes, so "child end" and "never" do
        // not appear.
        h.Destroy();
        t.push_back("spawner after destroy");
        co_yield nullptr;
        t.push_back("never");
    };
    FakeHost doomed;
    scheduler.Start(doomed, spawner(scheduler, doomed, trace));
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "spawner after destroy"}));
    Frames(2);
    EXPECT_EQ(trace.size(), 2u);
    // Both routines must have been dropped from the scheduler as well, not merely left suspended.
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

} // namespace
} // namespace pf
