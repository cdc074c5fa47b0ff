// Routine runners and timers on the manual clock: step counts, looping,
// hosts that cannot run them, and awaiters released by abandoned runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "story/engine/common/ApplicationBehaviour.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/ProxyBehaviour.h"
#include "story/engine/common/RoutineRunner.h"
#include "story/engine/common/Timer.h"
#include "tests/story_engine/HostTestSupport.h"

namespace Kestrova::hosttest {

// Adds a host maker to HostTest, whose `engine` the tests step by hand and whose `Finish` they use
// to see an awaited task through. Time moves only by those steps, so the frame counts below are
// exact.
class RunnerTest : public HostTest {
protected:
    // Makes a new scene object per call, so a test may destroy or deactivate one host without
    // touching another. The object holds the component; callers keep a plain pointer and do not
    // free it.
    ProbeComponent* MakeHost(const char* name = "Host") {
        return pf::SceneObject::Create(name)->AddComponent<ProbeComponent>();
    }
};

TEST_F(RunnerTest, AZeroTimerCompletesInsideRunAndRaisesOnce) {
    int completed = 0;
    // Argument order, as used throughout: duration, loop, ignore the time scale, host, then the
    // completed and loop callbacks. With duration 0 the elapsed 0 is already not below it, so the
    // run ends before its first wait.
    Timer timer(0, false, false, MakeHost(), [&] { ++completed; });
    timer.Run();
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(completed, 1);
    engine.Step(0.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(RunnerTest, ATimerCountsTheStartFrameAndEndsWhenElapsedIsNoLongerBelowTheDuration) {
    struct Case {
        float duration;
        float delta;
        int framesAfterStart; // frames stepped after Run() when it completes
    };
    const Case cases[] = {
        {1.0f, 0.4f, 3},  // 0.4 at the start, then 0.8, 1.2; the fourth advance finds 1.2
        {0.5f, 0.25f, 2}, // 0.25, 0.5; 0.5 is not below 0.5
        {1.0f, 0.25f, 4}, // 0.25 .. 1.0
        {0.1f, 0.3f, 1},  // past the duration in the start frame: one more advance to notice
    };
    for (const Case& c : cases) {
        // Run() counts the delta of the frame it is called in, so a frame of the case's own length
        // has to come first. For 0.5 / 0.25: Run() makes 0.25, the first step 0.5, and the second
        // finds 0.5 not below 0.5 and completes, giving 2.
        engine.Step(c.delta);
        Timer timer(c.duration, false, false, MakeHost());
        timer.Run();
        int frames = 0;
        // The cap turns a timer that never completes into a wrong count instead of a hang; the
        // longest case needs 4.
        while (!timer.IsCompleted() && frames < 20) {
            engine.Step(c.delta);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesAfterStart) << c.duration << " / " << c.delta;
        EXPECT_FALSE(timer.IsRunning());
    }
}

TEST_F(RunnerTest, ATimerIgnoringTheTimeScaleCountsRealTime) {
    pf::Time::SetTimeScale(0);
    // Stepped after the scale is set, so the start frame that Run() counts already has a scaled
    // delta of 0. A delta left from an earlier frame would break the exact 0 expected of `scaled`.
    engine.Step(0.1f);
    Timer scaled(0.3f, false, false, MakeHost());
    Timer unscaled(0.3f, false, true, MakeHost());
    scaled.Run();
    unscaled.Run();
    // The unscaled timer has 0.1 at the start and reaches about 0.3 after two steps; the remaining
    // frames leave room for the advance that notices it and for float rounding.
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FLOAT_EQ(scaled.ElapsedTime(), 0.0f);
    // The scale is set through a static call and belongs to neither timer, so it is put back by
    // hand. The checks above are EXPECTs, which do not leave the test early and skip this.
    pf::Time::SetTimeScale(1);
}

TEST_F(RunnerTest, ALoopingTimerLoopsUntilCompletedAndStopAloneLeavesItIdle) {
    int loops = 0;
    int completed = 0;
    engine.Step(0.25f);
    Timer timer(
        0.5f, true, false, MakeHost(), [&] { ++completed; }, [&] { ++loops; });
    timer.Run();
    // With 0.25 counted in Run(), the first step reaches 0.5 and the second loops, starting the
    // next cycle at 0.25 again. A cycle thus takes two steps, and six steps give 3 loops.
    for (int i = 0; i < 6; ++i) engine.Step(0.25f);
    EXPECT_EQ(loops, 3); // each new cycle counts the frame it starts in
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_TRUE(timer.IsRunning());

    // Stop ends the run without completing it and also clears the loop flag, which is why the
    // later Run passes duration and loop again.
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_FALSE(timer.Loop());
    const int loopsAtStop = loops;
    for (int i = 0; i < 4; ++i) engine.Step(0.25f);
    EXPECT_EQ(loops, loopsAtStop);

    timer.Run(0.5f, true);
    // Completing by hand ends even a looping run: the completed callback is raised, the loop
    // callback is not. The four frames that follow would add two loops if the run were still
    // alive.
    timer.CompleteInstantly();
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(completed, 1);
    for (int i = 0; i < 4; ++i) engine.Step(0.25f);
    EXPECT_EQ(loops, loopsAtStop);
    EXPECT_EQ(completed, 1);
}

// A cycle of length 0 is over in the moment it starts, so looping would restart without ever
// yielding a frame. The timer completes instead, and the loop callback stays silent.
TEST_F(RunnerTest, ALoopingTimerOfNoDurationCompletesInsteadOfRestartingForEver) {
    int loops = 0;
    Timer timer(0, true, false, MakeHost(), {}, [&] { ++loops; });
    timer.Run();
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(loops, 0);
}

TEST_F(RunnerTest, AHostThatCannotRunRoutinesCompletesTheRunnerAtOnce) {
    ProbeComponent* inactive = MakeHost("Inactive");
    inactive->gameObject()->SetActive(false);
    ProbeComponent* dying = MakeHost("Dying");
    // No frame is stepped after this, so the timer meets a host whose destruction has been
    // requested but whose pointer the test still uses.
    pf::Destroy(dying->gameObject());
    for (ProbeComponent* host : {inactive, dying}) {
        int completed = 0;
        Timer timer(5.0f, false, false, host, [&] { ++completed; });
        timer.Run();
        EXPECT_TRUE(timer.IsCompleted());
        EXPECT_FALSE(timer.IsRunning());
        // Zero elapsed out of 5 seconds shows that completion came from the refused host and not
        // from counted time.
        EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.0f);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(RunnerTest, CompleteInstantlyCompletesAnIdleRunnerOnceAndLeavesACompletedOneAlone) {
    int completed = 0;
    Timer timer(5.0f, false, false, MakeHost(), [&] { ++completed; });
    // The timer was never run, yet this completes it and raises the callback; the second call
    // finds it completed and raises nothing.
    timer.CompleteInstantly();
    EXPECT_TRUE(timer.IsCompleted());
    timer.CompleteInstantly();
    EXPECT_EQ(completed, 1);
}

// Stop, Reset and a second Run all drop the run that `awaited` belongs to. Its task then succeeds,
// neither canceled nor failed, so an awaiter must ask IsCompleted() to learn whether the timer
// really finished.
TEST_F(RunnerTest, AbandonedRunsReleaseTheirAwaitersWithoutCompletingTheRunner) {
    ProbeComponent* host = MakeHost();
    struct Case {
        const char* name;
        std::function<void(Timer&)> abandon;
    };
    const Case cases[] = {
        {"stop", [](Timer& t) { t.Stop(); }},
        {"reset", [](Timer& t) { t.Reset(); }},
        {"run again", [](Timer& t) { t.Run(); }},
    };
    for (const Case& c : cases) {
        Timer timer(5.0f, false, false, host);
        auto awaited = timer.RunAsync();
        engine.Step(0.1f);
        EXPECT_FALSE(awaited.IsCompleted()) << c.name;
        c.abandon(timer);
        engine.Step(0.1f);
        EXPECT_TRUE(awaited.IsCompletedSuccessfully()) << c.name;
        EXPECT_EQ(awaited.GetResult(), &timer) << c.name;
        EXPECT_FALSE(timer.IsCompleted()) << c.name;
        // The "run again" case leaves its second run going on the shared host, so it is ended
        // before the next case.
        timer.Stop();
    }
}

// Unlike a host that is unusable when Run() is called, which completes the timer, a host lost
// during the run only stops it: the awaiter is released and the timer stays uncompleted.
TEST_F(RunnerTest, AHostDestroyedOrDeactivatedMidRunReleasesTheAwaiter) {
    for (bool destroy : {true, false}) {
        ProbeComponent* host = MakeHost();
        Timer timer(5.0f, false, false, host);
        auto awaited = timer.RunAsync();
        engine.Step(0.1f);
        if (destroy) {
            pf::Destroy(host->gameObject());
        } else {
            host->gameObject()->SetActive(false);
        }
        Finish(awaited);
        EXPECT_FALSE(timer.IsCompleted()) << destroy;
        EXPECT_FALSE(timer.IsRunning()) << destroy;
    }
}

TEST_F(RunnerTest, ARunnerGoneBeforeItsRunEndsReleasesItsAwaiterWithNone) {
    auto timer = std::make_unique<Timer>(5.0f, false, false, MakeHost());
    auto awaited = timer->RunAsync();
    // The task outlives the timer here. Its result must then be null, since a pointer to the freed
    // timer would dangle.
    timer.reset();
    Finish(awaited);
    EXPECT_EQ(awaited.GetResult(), nullptr);
}

// Both parameters are references held across the wait, so the runner and the counter must outlive
// the routine.
pf::Routine WaitOnRunner(RoutineRunner& runner, int& resumedAtFrame) {
    co_await runner;
    resumedAtFrame = pf::Time::FrameCount();
}

TEST_F(RunnerTest, ARoutineYieldingARunnerWaitsUntilItCompletes) {
    ProbeComponent* host = MakeHost();
    engine.Step(0.25f);
    Timer timer(0.5f, false, false, host);
    timer.Run();
    int resumedAt = -1;
    host->StartRoutine(WaitOnRunner(timer, resumedAt));
    engine.Step(0.25f); // elapsed 0.5
    EXPECT_EQ(resumedAt, -1);
    engine.Step(0.25f); // the timer completes in this frame's routines
    const int completedAt = pf::Time::FrameCount();
    EXPECT_TRUE(timer.IsCompleted());
    engine.Step(0.25f);
    // The waiting routine may resume in the frame the timer completes or in the next, depending on
    // the order routines are advanced; both are accepted. A resumedAt still at -1 fails here.
    EXPECT_GE(resumedAt, completedAt);
    EXPECT_LE(resumedAt, completedAt + 1);
}

TEST_F(RunnerTest, RunnersWithoutAHostRunOnTheApplicationBehaviourAcrossSceneChanges) {
    Timer timer(0.3f);
    auto awaited = timer.RunAsync();
    ApplicationBehaviour* host = ApplicationBehaviour::Singleton();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->Name(), "ApplicationBehaviour");
    EXPECT_EQ(ApplicationBehaviour::Singleton(), host);
    // The scene changes in mid-run; the timer completes afterwards on the same behaviour, so that
    // object survives the load.
    pf::SceneManager::LoadScene(0);
    Finish(awaited);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(ApplicationBehaviour::Singleton(), host);

    // After DestroyImmediate the raw `host` dangles, and a new object might even reuse its
    // address. The Ref turns false once its target is gone, so it is checked instead of comparing
    // pointers.
    pf::Ref<ApplicationBehaviour> old = host;
    pf::DestroyImmediate(host->gameObject());
    ApplicationBehaviour* fresh = ApplicationBehaviour::Singleton();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(old);
}

TEST(ApplicationBehaviourStandalone, IsRefusedWhileTheApplicationIsNotRunning) {
    pf::Engine engine; // never stepped: not playing
    std::vector<std::string> warnings;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
    });
    EXPECT_EQ(ApplicationBehaviour::Singleton(), nullptr);
    // The view captures the local `warnings` by reference, so it is removed before that vector
    // goes out of scope.
    ZuFirebase::SetLineView({});
    EXPECT_EQ(warnings, (std::vector<std::string>{"ApplicationBehaviour doesn't work at edit time."}));
}

TEST_F(RunnerTest, WaitsAndOperationsBecomeAwaitable) {
    auto seconds = AsyncExtensions::WaitAsync(pf::WaitForSeconds(0.3f));
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_FALSE(seconds.IsCompleted());
    Finish(seconds);

    bool flag = false;
    auto until = AsyncExtensions::WaitAsync(pf::WaitUntil([&] { return flag; }));
    engine.Step(0.1f);
    EXPECT_FALSE(until.IsCompleted());
    // The predicate reads `flag` by reference, so setting it between frames is enough for a later
    // frame to end the wait.
    flag = true;
    Finish(until);

    auto done = std::make_shared<pf::ManualAsyncOperation>();
    done->Complete();
    auto already = AsyncExtensions::WaitAsync(done);
    EXPECT_TRUE(already.IsCompletedSuccessfully()); // no frame needed
    EXPECT_EQ(already.GetResult(), done);

    auto pending = std::make_shared<pf::ManualAsyncOperation>();
    auto later = AsyncExtensions::WaitAsync(pending);
    engine.Step(0.1f);
    EXPECT_FALSE(later.IsCompleted());
    pending->Complete();
    Finish(later);
    EXPECT_EQ(later.GetResult(), pending);
}

// The task is taken by value and kept in the routine, while the flags refer to the test's locals.
// `ended` is set on both paths, so ended without caught would reveal a swallowed failure.
pf::Routine CatchFromTask(pf::Task<void> task, bool& caught, bool& ended) {
    try {
        co_await AsyncExtensions::AsRoutine(std::move(task));
    } catch (const pf::InvalidOperationException&) {
        caught = true;
    }
    ended = true;
}

// The value is delivered through the pointer when the task completes, so the int must live as long
// as the routine.
pf::Routine ResultFromTask(pf::Task<int> task, int& result) {
    co_await AsyncExtensions::AsRoutine(std::move(task), &result);
}

TEST_F(RunnerTest, ATaskSteppedAsARoutineEndsWithItAndRaisesItsFailure) {
    ProbeComponent* host = MakeHost();
    pf::TaskCompletionSource<void> failing;
    bool caught = false;
    bool ended = false;
    host->StartRoutine(CatchFromTask(failing.Task(), caught, ended));
    engine.Step(0.1f);
    EXPECT_FALSE(ended);
    failing.SetException(std::make_exception_ptr(pf::InvalidOperationException("broken")));
    // Two frames are allowed for the failure to pass from the task through the inner routine to
    // the one awaiting it; the test does not ask that one be enough.
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(ended);

    pf::TaskCompletionSource<int> value;
    int result = 0;
    host->StartRoutine(ResultFromTask(value.Task(), result));
    value.SetResult(42);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(result, 42);
}

TEST_F(RunnerTest, AProxyForwardsTheEngineCallsOfItsObject) {
    pf::SceneObject* object = pf::SceneObject::Create("Actor");
    // Kept inactive while the handlers are added, which holds the create and enable calls back
    // until SetActive(true). On an active object they could come before anyone listens.
    object->SetActive(false);
    auto* proxy = object->AddComponent<ProxyBehaviour>();
    std::vector<std::string> calls;
    proxy->OnBehaviourCreate.Add([&] { calls.push_back("create"); });
    proxy->OnBehaviourEnable.Add([&] { calls.push_back("enable"); });
    proxy->OnBehaviourStart.Add([&] { calls.push_back("start"); });
    proxy->OnBehaviourUpdate.Add([&] { calls.push_back("update"); });
    proxy->OnBehaviourDisable.Add([&] { calls.push_back("disable"); });
    proxy->OnBehaviourDestroy.Add([&] { calls.push_back("destroy"); });
    object->SetActive(true);
    engine.Step(0.1f);
    // Disable and destroy are raised inside this call, as no frame is stepped before the list is
    // compared.
    pf::DestroyImmediate(object);
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "enable", "start", "update", "disable", "destroy"}));

    // Its tweens and timers stop with it: a deactivated proxy ends their runs.
    pf::SceneObject* other = pf::SceneObject::Create("Other");
    auto* host = other->AddComponent<ProxyBehaviour>();
    Timer timer(5.0f, false, false, host);
    timer.Run();
    other->SetActive(false);
    engine.Step(0.1f);
    EXPECT_FALSE(timer.IsRunning());
}

} // namespace Kestrova::hosttest
