// Routines, tasks, real-time delays and asynchronous loads driven through a
// real Engine's frames, with nothing pumped by hand.
#include "CoreTestSupport.h"

#include "platform/engine/Cancellation.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Task.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Wait.h"

using namespace coretest;
using pf::SceneObject;

namespace {

// Records each Update with the frame number, so resumptions can be placed
// before or after it.
class Marker : public pf::ScriptBehaviour {
public:
    void Update() override { Calls().push_back("Update@" + std::to_string(pf::Time::FrameCount())); }
};

// The frame number is read at the moment of the call, so a coroutine has to call this after it
// resumes to record the frame of its resumption.
std::string At(const std::string& what) { return what + "@" + std::to_string(pf::Time::FrameCount()); }

class EngineIntegrationTest : public EngineTest {
protected:
    ~EngineIntegrationTest() override {
        // The load length and the timers are static and would carry over into the next test. The
        // engine still exists here, since the base fixture destroys it afterwards.
        pf::AssetLoader::SetLoadFrames(1);
        pf::RealTimeTimers::Reset();
    }
};

} // namespace

TEST_F(EngineIntegrationTest, RoutineWaitForSecondsFollowsScaledFrameTime) {
    struct Case {
        float scale;
        int resumeFrame;
    };
    // Each step adds 0.25 times the scale, so one second takes 4 frames at scale 1, 2 frames at
    // scale 2 and 8 frames at scale 0.5. The ten steps below cover the slowest case.
    for (Case c : {Case{1.0f, 4}, Case{2.0f, 2}, Case{0.5f, 8}}) {
        SCOPED_TRACE(c.scale);
        engine->ResetForTests();
        Take();
        pf::Time::UseManualClock();
        pf::Time::SetTimeScale(c.scale);
        auto* host = SceneObject::Create("Host")->AddComponent<Marker>();
        // The lambda captures nothing, so the coroutine does not depend on the closure object,
        // which could be gone by the time it resumes.
        auto body = []() -> pf::Routine {
            Calls().push_back(At("before"));
            co_await pf::WaitForSeconds(1.0f);
            Calls().push_back(At("after"));
        };
        ASSERT_TRUE(host->StartRoutine(body()));
        for (int i = 0; i < 10; ++i) engine->Step(0.25f);
        auto calls = Take();
        auto after = std::find(calls.begin(), calls.end(), "after@" + std::to_string(c.resumeFrame));
        ASSERT_NE(after, calls.end());
        // StartRoutine runs the body up to its first co_await at once, before any frame has been
        // stepped, hence frame 0.
        EXPECT_EQ(calls.front(), "before@0");
        // Resumed in the routine phase, after that frame's Update.
        EXPECT_EQ(*(after - 1), "Update@" + std::to_string(c.resumeFrame));
    }
}

TEST_F(EngineIntegrationTest, TaskContinuationResumesInTheNextFramesQueueDrain) {
    pf::TaskCompletionSource<int> source;
    SceneObject::Create("Host")->AddComponent<Marker>();
    auto waiter = [](pf::Task<int> task) -> pf::Task<void> {
        int value = co_await task;
        Calls().push_back(At("continued " + std::to_string(value)));
    };
    pf::Task<void> running = waiter(source.Task());
    engine->Step(0.016f);
    // Setting the result queues the continuation instead of running it inside this call, so the
    // waiter is still incomplete on the next line.
    source.SetResult(7); // between frames, as a worker's hand-back would
    EXPECT_FALSE(running.IsCompleted());
    engine->Step(0.016f);
    EXPECT_TRUE(running.IsCompleted());
    // Drained before the frame's Update.
    EXPECT_EQ(Take(), (Strings{"Update@1", "continued 7@2", "Update@2"}));
}

TEST_F(EngineIntegrationTest, DelayCompletesOnTheFrameItsRealTimeIsReachedAndResetDropsTimers) {
    auto clock = pf::Time::UseManualClock();
    auto waiter = []() -> pf::Task<void> {
        co_await pf::Delay(500);
        Calls().push_back(At("delayed"));
    };
    pf::Task<void> running = waiter();
    // Three steps reach 0.375 of the 0.5 seconds. A step of 0.125 is exact in binary, so the
    // fourth lands on 0.5 without rounding error.
    for (int i = 0; i < 3; ++i) engine->Step(0.125f);
    EXPECT_FALSE(running.IsCompleted());
    engine->Step(0.125f); // real time 0.5: the timer fires, its continuation drains
    EXPECT_TRUE(running.IsCompleted());
    EXPECT_EQ(Take(), Strings{"delayed@4"});

    bool fired = false;
    pf::RealTimeTimers::After(0.1, [&] { fired = true; });
    engine->ResetForTests();
    EXPECT_EQ(pf::RealTimeTimers::PendingCount(), 0u);
    // One second is well past the 0.1 deadline, so the timer would fire here if the reset had kept
    // it.
    engine->Step(1.0f);
    EXPECT_FALSE(fired);
}

TEST_F(EngineIntegrationTest, AsyncResourceLoadCompletesOnALaterFrameOncePerFrame) {
    pf::Resources::Register(std::string("Texts/Greeting"), pf::TextAsset::Create("Greeting", std::string_view("hi")));
    pf::AssetLoader::SetLoadFrames(3);
    auto request = pf::Resources::LoadAsync<pf::TextAsset>("Texts/Greeting");
    auto* host = SceneObject::Create("Host")->AddComponent<Marker>();
    // The request is taken by value, so the coroutine holds its own share of it while it is
    // suspended.
    auto body = [](std::shared_ptr<pf::ResourceRequest> r) -> pf::Routine {
        co_await r;
        Calls().push_back(At("loaded " + r->GetAsset<pf::TextAsset>()->Text()));
    };
    ASSERT_TRUE(host->StartRoutine(body(request)));
    EXPECT_FALSE(request->IsDone());
    engine->Step(0.016f);
    // One pump a frame: an engine that pumped twice would be at 2/3.
    EXPECT_NEAR(request->Progress(), 1.0f / 3.0f, 1e-4);
    engine->Step(0.016f);
    EXPECT_FALSE(request->IsDone());
    engine->Step(0.016f);
    EXPECT_TRUE(request->IsDone());
    // Frame 3 holds both the Update and the loaded entry. The loaded one coming last shows that
    // the routine resumed after Update in the same frame that finished the load.
    EXPECT_EQ(Only(Take(), "@3").back(), "loaded hi@3");
}

TEST_F(EngineIntegrationTest, EngineOwnsTheTaskQueueForItsLifetime) {
    EXPECT_EQ(pf::TaskQueue(), &engine->MainThread());
    // Destroying the engine must also clear the global queue pointer, which would otherwise refer
    // to a destroyed object. The fixture's own reset later finds an empty pointer and does
    // nothing.
    engine.reset();
    EXPECT_EQ(pf::TaskQueue(), nullptr);
}
