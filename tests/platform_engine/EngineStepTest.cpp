/*
 * Drives the engine one Step at a time and compares the callbacks it makes with an expected list
 * of strings. The marker behaviour, the routine and the phase hooks append to the shared list
 * behind Calls(), and Take() hands that list over and empties it. A test therefore calls Take()
 * after its set-up to drop entries it does not want to measure. The cases cover frame order,
 * fixed-step accumulation, failing hooks, refused steps, engine reset and objects that wait for
 * destruction.
 */
#include "CoreTestSupport.h"

#include "platform/engine/Routine.h"

using namespace coretest;
using pf::FramePhase;
using pf::SceneObject;

namespace {

class EngineStepTest : public EngineTest {};

// Logs the name of each callback it receives, so a missing, repeated or misplaced call shows up in
// the compared list.
class StepMarker : public pf::ScriptBehaviour {
public:
    void Update() override { Calls().push_back("Update"); }
    void LateUpdate() override { Calls().push_back("LateUpdate"); }
    void FixedUpdate() override { Calls().push_back("FixedUpdate"); }
    void OnGUI() override { Calls().push_back("OnGUI"); }
    void Start() override { Calls().push_back("Start"); }
    void OnDestroy() override { Calls().push_back("OnDestroy"); }
};

// Has no end of its own: each resume logs one entry and suspends again at the co_yield, so the
// entries count how often the routine was resumed.
pf::Routine EveryFrame() {
    for (;;) {
        Calls().push_back("routine");
        co_yield nullptr;
    }
}

} // namespace

TEST_F(EngineStepTest, PhasesRunInFrameOrder) {
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "input"},          {FramePhase::FixedStep, "fixed-step"},
        {FramePhase::Routines, "routines"},    {FramePhase::CanvasLayout, "layout"},
        {FramePhase::Render, "render"},        {FramePhase::Gui, "gui"},
        {FramePhase::EndOfFrame, "end-of-frame"}, {FramePhase::SceneLoad, "scene-load"},
    };
    // The pointer is copied into each hook, because the hooks run long after the loop variables
    // are gone.
    for (auto [phase, name] : phases) engine->AddPhaseHook(phase, [n = name] { Calls().push_back(n); });
    engine->MainThread().Post([] { Calls().push_back("queue"); });
    auto* o = SceneObject::Create("O");
    auto* m = o->AddComponent<StepMarker>();
    // Uses up the posted "queue" entry and the marker's Start, and puts the engine in play so that
    // the Destroy below is deferred.
    engine->Step(0.02f);
    m->StartRoutine(EveryFrame()); // first step inside the call
    pf::Destroy(o);
    // Drops the first step's entries and the "routine" logged inside StartRoutine, leaving the
    // second step alone in the list.
    Take();
    engine->Step(0.02f);
    // "routine" comes before "routines", so the hook of that phase runs after the routines
    // themselves. OnDestroy sits between the last two hooks, which places the destroy pass after
    // end-of-frame and before scene-load.
    EXPECT_EQ(Take(), (Strings{"input", "fixed-step", "routine", "routines",
                               "layout", "render", "gui", "end-of-frame", "OnDestroy", "scene-load"}));
    // The dying object got no FixedUpdate/Update/LateUpdate/OnGUI, but its
    // routine ran until the destroy pass.
}

TEST_F(EngineStepTest, FrameOneStartsThenUpdatesAndTheQueueDrainsOncePerFrame) {
    SceneObject::Create("O")->AddComponent<StepMarker>();
    int drained = 0;
    // Each run posts itself again, so a queue that drained until empty would never return from
    // Step. A count of 1 shows that work posted during the drain is left for later.
    std::function<void()> repost = [&] {
        ++drained;
        engine->MainThread().Post(repost); // waits for the next frame
    };
    engine->MainThread().Post(repost);
    engine->Step(0.01f); // no fixed pass yet (0.01 < 0.02)
    EXPECT_EQ(Take(), (Strings{"Start", "Update", "LateUpdate", "OnGUI"}));
    EXPECT_EQ(drained, 1);
    EXPECT_EQ(engine->FrameCount(), 1);
    EXPECT_TRUE(pf::Application::IsPlaying());
}

TEST_F(EngineStepTest, FixedPassesFollowAccumulatedScaledTime) {
    SceneObject::Create("O")->AddComponent<StepMarker>();
    struct Case {
        float dt;
        float scale;
        std::size_t passes;
    };
    // 0.02 s steps: 0.05 gives 2 (0.01 left), then 0.03 gives 2, scale 0 none.
    const Case cases[] = {{0.05f, 1.f, 2}, {0.03f, 1.f, 2}, {0.1f, 0.f, 0}, {0.02f, 0.5f, 0}, {0.02f, 0.5f, 1}};
    // The remainder carries from row to row, so the order of the rows matters. In the last two,
    // 0.02 at scale 0.5 adds 0.01, which is short of a step, and the next 0.01 completes it.
    for (const auto& c : cases) {
        pf::Time::SetTimeScale(c.scale);
        Take();
        engine->Step(c.dt);
        EXPECT_EQ(Only(Take(), "FixedUpdate").size(), c.passes) << c.dt << " at scale " << c.scale;
    }
}

TEST_F(EngineStepTest, HooksMayBeRemovedDuringTheirPhaseAndFailuresAreContained) {
    pf::Engine::HookId second = 0;
    // Captures by reference because the id of the second hook is assigned only after this hook is
    // registered.
    engine->AddPhaseHook(FramePhase::Render, [&] {
        Calls().push_back("first");
        engine->RemovePhaseHook(second);
        throw std::runtime_error("render failed");
    });
    second = engine->AddPhaseHook(FramePhase::Render, [] { Calls().push_back("second"); });
    engine->AddPhaseHook(FramePhase::Render, [] { Calls().push_back("third"); });
    engine->Step(0.01f);
    engine->Step(0.01f);
    EXPECT_EQ(Take(), (Strings{"first", "third", "first", "third"}));
    // One message for each step's throw: the exception is logged, does not leave Step and does not
    // keep the third hook from running.
    EXPECT_EQ(logs.size(), 2u);
}

TEST_F(EngineStepTest, BadStepsAreRefused) {
    EXPECT_THROW(engine->Step(-0.1f), pf::ArgumentException);
    EXPECT_THROW(engine->Step(std::numeric_limits<float>::infinity()), pf::ArgumentException);
    // Step must not be re-entered. The check sits inside a hook, so it is the outer Step below
    // that runs it.
    engine->AddPhaseHook(FramePhase::Input, [&] { EXPECT_THROW(engine->Step(0.01f), pf::InvalidOperationException); });
    engine->Step(0.01f);
}

TEST_F(EngineStepTest, ResetDestroysEverythingAndRunsStaticResetHooks) {
    // Static, because the hook is registered on the class and not on this engine, so it must not
    // refer to locals of the test.
    static int resets = 0;
    static pf::Ref<StepMarker> instance;
    pf::Engine::AddStaticResetHook([] {
        ++resets;
        instance.Reset();
    });
    auto* kept = SceneObject::Create("Kept");
    instance = kept->AddComponent<StepMarker>();
    pf::DontDestroyOnLoad(kept);
    SceneObject::Create("Plain")->AddComponent<StepMarker>();
    engine->Step(0.01f);
    Take();
    // The counter may already be above zero, so the test measures the change across one reset.
    const int before = resets;
    engine->ResetForTests();
    // Both objects go: DontDestroyOnLoad does not protect "Kept" from a reset.
    EXPECT_EQ(Take(), (Strings{"OnDestroy", "OnDestroy"}));
    EXPECT_EQ(resets, before + 1);
    EXPECT_EQ(engine->FrameCount(), 0);
    EXPECT_EQ(engine->BehaviourCount(), 0u);
    EXPECT_EQ(SceneObject::Find("Kept"), nullptr);
    EXPECT_FALSE(pf::Application::IsPlaying());
    EXPECT_NE(engine->ActiveScene(), nullptr);
    // The engine must stay usable after a reset, with a scene to create in and a working Step.
    SceneObject::Create("Again");
    engine->Step(0.01f);
}

TEST_F(EngineStepTest, ABehaviourAddedToADyingObjectNeverTicks) {
    auto* o = SceneObject::Create("O");
    auto* survivor = SceneObject::Create("Survivor");
    engine->Step(0.02f); // playing: Destroy waits for the end of the frame
    pf::Destroy(o);
    // The object is already marked for destruction but still exists, so adding to it is allowed.
    o->AddComponent<StepMarker>();
    engine->Step(0.02f);
    const Strings calls = Take();
    for (const char* tick : {"Update", "LateUpdate", "FixedUpdate", "OnGUI"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), tick), 0) << tick;
    // The late component still gets its one OnDestroy when the object goes, although it never
    // ticked.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnDestroy"), 1);
    // The same class on a live object ticks as usual.
    survivor->AddComponent<StepMarker>();
    engine->Step(0.02f);
    const Strings live = Take();
    EXPECT_EQ(std::count(live.begin(), live.end(), "Update"), 1);
}
