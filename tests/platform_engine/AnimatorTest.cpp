/*
 * Runs animator controllers and legacy clips frame by frame and checks states, clip events,
 * blended values and log messages. A test builds a controller in code, binds it through
 * MakeAnimator, then alternates calls on the animator with engine steps of a chosen length. Clip
 * events reach EventProbe by method name and state changes reach StateLog; both append to one
 * shared list, so the order among them can be compared. TakeHeard empties that list, which
 * separates what one step caused from the next.
 */
#include "platform/engine/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace pf {
namespace {

// A function-level static, because the engine creates the probes and behaviours that write here
// and they know nothing of the fixture. It outlives a test, so the fixture clears it on
// construction.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Receives clip events by name, as game scripts do.
class EventProbe : public ScriptBehaviour {
public:
    void Begin() { Heard().push_back("Begin"); }
    void End() { Heard().push_back("End"); }
    void Sfx(int id) { Heard().push_back("Sfx(" + std::to_string(id) + ")"); }
    void Say(const std::string& text) { Heard().push_back("Say(" + text + ")"); }
    // Logs tenths as a whole number, 1.5 as 15, to keep float formatting out of the comparisons.
    void Scale(float f) { Heard().push_back("Scale(" + std::to_string(static_cast<int>(f * 10)) + ")"); }
    // Starts another state from inside an event, while the animator is still working through the
    // span that fired it.
    void Jump() {
        Heard().push_back("Jump");
        GetComponent<Animator>()->Play("Idle");
    }
    // Destroys the object, and the animator calling this with it, in the middle of the animator's
    // update.
    void Vanish() {
        Heard().push_back("Vanish");
        DestroyImmediate(gameObject());
    }
    // Written by animation curves through the setters that tests register with AnimatedProperty.
    float value = 0.f;
};

// Logs state entries and exits.
class StateLog : public StateMachineBehaviour {
public:
    // Names the state being entered, which during a transition is not yet the animator's current
    // one.
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        Heard().push_back("enter " + Name(info));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Heard().push_back("exit " + Name(info)); }
    void OnStateMachineEnter(Animator&, int) override { Heard().push_back("machine"); }
    // A state info offers hashes and no name, so known names are tried in turn. A state missing
    // from this list is logged as "?"; a test that logs a new state must add it here.
    static std::string Name(const AnimatorStateInfo& info) {
        for (const char* n : {"Idle", "Attack", "Close", "Open", "Rank", "Slow", "A", "B", "Run"})
            if (info.IsName(n)) return n;
        return "?";
    }
};

// Sets up a fresh engine, clock and type registry for each test and collects log lines. Much of
// this is process-wide state, so the destructor undoes what would leak into the next test.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        SetLogEcho(false);
        Time::Reset();
        Time::SetMaximumDeltaTime(10.f); // frames here are long on purpose
        Application::Reset();
        engine = std::make_unique<Engine>();
        RegisterAnimatorTypes();
        RegisterAnimationTypes();
        // Clip events find their receiver by these strings. A probe method that is not listed here
        // has no receiver, even though it exists in C++.
        TypeRegistry::Register<EventProbe, ScriptBehaviour>("test.EventProbe")
            .Method("Begin", &EventProbe::Begin)
            .Method("End", &EventProbe::End)
            .Method("Sfx", &EventProbe::Sfx)
            .Method("Say", &EventProbe::Say)
            .Method("Scale", &EventProbe::Scale)
            .Method("Jump", &EventProbe::Jump)
            .Method("Vanish", &EventProbe::Vanish);
        Heard().clear();
        logId = AddLogHandler([this](const std::string& text, const std::string&, LogType type) {
            // The prefix keeps the severity next to the text; tests search the line for a fragment
            // and so need not match it.
            logs.push_back((type == LogType::Error ? "E: " : type == LogType::Warning ? "W: " : "L: ") + text);
        });
    }
    ~AnimatorTest() override {
        // The engine goes first, while the log handler is still in place for anything logged
        // during teardown. The handler refers to this fixture and must be gone before the logs
        // member is.
        engine.reset();
        RemoveLogHandler(logId);
        AnimatedProperty::Clear();
        Resources::ResetForTests();
        Time::Reset();
        SetLogEcho(true);
    }

    // Idle (no clip) is the default; Attack plays a 2 s clip.
    AnimatorController* Basic() {
        auto* c = AnimatorController::Create("Basic");
        c->Layer(0).AddState("Idle").defaultState = true;
        c->Layer(0).AddState("Attack", AnimationClip::Create("attack", 2.f));
        return c;
    }
    // Setting the controller binds it and enters the default state at once, so behaviours have
    // already logged before the first Step. A null controller is allowed. The probe member is
    // updated only when a probe is added.
    Animator* MakeAnimator(AnimatorController* controller, bool withProbe = true) {
        SceneObject* o = SceneObject::Create("Char");
        if (withProbe) probe = o->AddComponent<EventProbe>();
        Animator* a = o->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(controller);
        return a;
    }
    static bool In(const Animator* a, const char* state, int layer = 0) {
        return a->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    std::vector<std::string> TakeHeard() {
        // A moved-from vector has no guaranteed content, so the shared list is cleared explicitly.
        std::vector<std::string> out = std::move(Heard());
        Heard().clear();
        return out;
    }

    std::unique_ptr<Engine> engine;
    EventProbe* probe = nullptr;
    LogHandlerId logId = 0;
    std::vector<std::string> logs;
};

using Strings = std::vector<std::string>;

TEST_F(AnimatorTest, StateInfoRightAfterPlayReportsTheNewState) {
    AnimatorController* c = Basic();
    // Speed shortens the reported length: the 2 s clip then lasts 1 s.
    c->Layer(0).State("Attack")->speed = 2.f;
    Animator* a = MakeAnimator(c);
    EXPECT_TRUE(In(a, "Idle"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1.f); // an empty state lasts 1 s

    a->Play("Attack");
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Attack"));
    // A state answers to its short name and to the name qualified by its layer; the two have
    // separate hashes.
    EXPECT_TRUE(info.IsName("Base Layer.Attack"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Attack"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Attack"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.f);
    EXPECT_FLOAT_EQ(info.length, 1.f); // 2 s at speed 2

    // The third argument is a normalized start time, so 1 begins at the very end. The clip does
    // not loop, and the step below carries the time on past 1 instead of wrapping it.
    a->Play("Base Layer.Attack", 0, 1.f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
    // Playing the same state again restarts it.
    engine->Step(0.5f);
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
    a->Play(Animator::StringToHash("Attack"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);

    logs.clear();
    // An unknown state leaves the current one running and logs a single line naming it.
    a->Play("Missing");
    EXPECT_TRUE(In(a, "Attack"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("Missing"), std::string::npos);
}

TEST_F(AnimatorTest, WithoutAControllerCallsWarnAndReadersAnswerZero) {
    Animator* a = MakeAnimator(nullptr);
    // Each of the two calls logs one message that names the object, so it can be found in a scene.
    // The readers below return zeroed values instead.
    a->Play("Idle");
    a->SetTrigger("Close");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("has no animator controller"), std::string::npos);
    EXPECT_NE(logs[0].find("Char"), std::string::npos);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, 0);
    EXPECT_EQ(info.length, 0.f);
    EXPECT_EQ(a->ParameterCount(), 0);
    // An animator with nothing bound must also get through a frame.
    engine->Step(0.1f);
}

TEST_F(AnimatorTest, TransitionsFireOnTheirConditionsAndUseUpTheirTriggers) {
    auto* c = AnimatorController::Create("Door");
    c->AddParameter("Close", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Opened", AnimatorControllerParameterType::Bool);
    c->AddParameter("Rank", AnimatorControllerParameterType::Int);
    // The default of 1 matters: at 0 the Less 0.5 condition would already hold and the animator
    // would leave Idle in cases that expect it to stay.
    c->AddParameter("Speed", AnimatorControllerParameterType::Float).defaultFloat = 1.f;
    auto& base = c->Layer(0);
    base.AddState("Idle");
    for (const char* s : {"Close", "Open", "Rank", "Slow"}) base.AddState(s);
    AnimatorState& idle = *base.State("Idle");
    idle.AddTransition("Close").When(AnimatorConditionMode::If, "Close");
    idle.AddTransition("Open").When(AnimatorConditionMode::If, "Opened");
    // Conditions on one transition must all hold: a rank of 3 passes, 2 is not greater than 2, and
    // 5 is excluded by the second one.
    idle.AddTransition("Rank").When(AnimatorConditionMode::Greater, "Rank", 2).When(AnimatorConditionMode::NotEqual,
                                                                                    "Rank", 5);
    idle.AddTransition("Slow").When(AnimatorConditionMode::Less, "Speed", 0.5f);
    idle.AddTransition("Open"); // neither exit time nor condition: ignored
    Animator* a = MakeAnimator(c);

    struct Case {
        const char* what;
        // Changes parameters on a freshly bound animator; lands is the state expected one step
        // later.
        std::function<void(Animator*)> set;
        const char* lands;
    } cases[] = {
        {"nothing set", [](Animator*) {}, "Idle"},
        {"trigger", [](Animator* x) { x->SetTrigger("Close"); }, "Close"},
        {"trigger set then reset", [](Animator* x) { x->SetTrigger("Close"); x->ResetTrigger("Close"); }, "Idle"},
        {"bool", [](Animator* x) { x->SetBool("Opened", true); }, "Open"},
        {"int above", [](Animator* x) { x->SetInteger("Rank", 3); }, "Rank"},
        {"int equal to the excluded value", [](Animator* x) { x->SetInteger("Rank", 5); }, "Idle"},
        {"int at the threshold", [](Animator* x) { x->SetInteger("Rank", 2); }, "Idle"},
        {"float below", [](Animator* x) { x->SetFloat("Speed", 0.25f); }, "Slow"},
        {"first listed wins", [](Animator* x) { x->SetBool("Opened", true); x->SetTrigger("Close"); }, "Close"},
    };
    for (const Case& k : cases) {
        // Rebind returns to Idle and restores the default parameters, so the cases do not depend
        // on their order.
        a->Rebind();
        k.set(a);
        engine->Step(0.1f);
        EXPECT_TRUE(In(a, k.lands)) << k.what;
    }
    // The trigger that took the transition is used up; one nothing listens to stays set.
    a->Rebind();
    a->SetTrigger("Close");
    engine->Step(0.1f);
    EXPECT_FALSE(a->GetBool("Close"));
    // The animator is in Close now, which has no transitions, so nothing takes the trigger this
    // time.
    a->SetTrigger("Close");
    engine->Step(0.1f);
    EXPECT_TRUE(In(a, "Close"));
    EXPECT_TRUE(a->GetBool("Close"));

    logs.clear();
    // A wrong type and an unknown name are each logged and change nothing. Clearing the trigger
    // through SetBool is accepted silently, which is why exactly two lines are expected.
    a->SetInteger("Opened", 1);
    a->SetFloat("Nope", 1.f);
    a->SetBool("Close", false); // a trigger may be set as a bool
    EXPECT_FALSE(a->GetBool("Close"));
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("is a Bool, not a Int"), std::string::npos);
    EXPECT_NE(logs[1].find("'Nope' does not exist"), std::string::npos);
    ASSERT_EQ(a->Parameters().size(), 4u);
    // Parameters keep the order in which they were added. Speed reads 1 again, although a case
    // above had set it to 0.25, because of the later Rebind.
    EXPECT_EQ(a->Parameters()[3].name, "Speed");
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.f);
}

TEST_F(AnimatorTest, ExitTimesCrossOnTimeAndHandTheRestOfTheFrameOn) {
    auto* c = AnimatorController::Create("Chain");
    c->AddParameter("Go", AnimatorControllerParameterType::Bool);
    auto& base = c->Layer(0);
    // Exit times are normalized to the state's length: 1 is the end of A after 1 s, while 0.5 in B
    // is reached after 1 s of its 2 s and again in each loop.
    base.AddState("A", AnimationClip::Create("a", 1.f)).AddTransition("B").ExitTime(1.f);
    base.AddState("B", AnimationClip::Create("b", 2.f, true))
        .AddTransition("A")
        .ExitTime(0.5f)
        .When(AnimatorConditionMode::If, "Go");
    Animator* a = MakeAnimator(c);

    engine->Step(0.3f);
    engine->Step(0.3f);
    engine->Step(0.3f);
    EXPECT_TRUE(In(a, "A"));
    engine->Step(0.3f); // 1.2 s: A ended at 1.0, B got 0.2 s of its 2 s
    ASSERT_TRUE(In(a, "B"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);

    // Time scale 2 doubles the state's progress.
    Time::SetTimeScale(2.f);
    // 0.25 s at scale 2 is 0.5 s of the 2 s clip, which adds 0.25 to the 0.1 reached before.
    engine->Step(0.25f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.35f, 1e-4f);
    Time::SetTimeScale(1.f);

    // Past this cycle's exit point the condition waits for the next cycle's.
    engine->Step(0.4f); // 0.55
    // The point at 0.5 went by while Go was still false. Being past it with the condition now true
    // is not enough: the transition is taken when time crosses an exit point, next at 1.5.
    a->SetBool("Go", true);
    engine->Step(0.4f); // 0.75
    engine->Step(0.4f); // 0.95
    EXPECT_TRUE(In(a, "B"));
    engine->Step(0.4f); // 1.15
    EXPECT_TRUE(In(a, "B"));
    engine->Step(0.8f); // would be 1.55: crosses 1.5
    EXPECT_TRUE(In(a, "A"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-3f); // 0.05 of B = 0.1 s
}

TEST_F(AnimatorTest, ClipEventsFireAtTheirClipPointsEachCycleWithTheirArgument) {
    AnimationClip* clip = AnimationClip::Create("swing", 1.f, true);
    // The events are added out of time order and still fire in order. AtNormalized(1) puts this
    // one at the clip's end.
    clip->AddEvent(AnimationEvent::AtNormalized(1.f, "End"));
    // Sfx takes an int, so the receiver's parameter type picks the 7 and leaves the string unused.
    clip->AddEvent(AnimationEvent::At(0.5f, "Sfx").WithInt(7).WithString("ignored"));
    clip->AddEvent(AnimationEvent::At(0.f, "Begin"));
    clip->AddEvent(AnimationEvent::At(0.6f, "Say").WithString("hi"));
    clip->AddEvent(AnimationEvent::At(0.7f, "Scale").WithFloat(1.5f));
    auto* c = AnimatorController::Create("Swing");
    c->Layer(0).AddState("Swing", clip);
    Animator* a = MakeAnimator(c);

    std::vector<Strings> frames;
    // Steps of 0.25 s on a 1 s loop. Begin at 0 fires in the first frame, and an event exactly at
    // a frame's end, as Sfx at 0.5, belongs to that frame. The fourth frame reaches 1.0, firing
    // End and then the next cycle's Begin, so the fifth must not repeat Begin.
    for (int i = 0; i < 5; ++i) {
        engine->Step(0.25f);
        frames.push_back(TakeHeard());
    }
    EXPECT_EQ(frames[0], Strings{"Begin"});
    EXPECT_EQ(frames[1], Strings{"Sfx(7)"});
    EXPECT_EQ(frames[2], (Strings{"Say(hi)", "Scale(15)"}));
    EXPECT_EQ(frames[3], (Strings{"End", "Begin"}));
    EXPECT_EQ(frames[4], Strings{});

    // Half time scale: the 0.5 s point is reached in the second frame of 0.5 s, not the first.
    Time::SetTimeScale(0.5f);
    a->Play("Swing");
    // 0.5 s at half scale moves the clip only to 0.25.
    engine->Step(0.5f);
    EXPECT_EQ(TakeHeard(), Strings{"Begin"});
    engine->Step(0.5f);
    EXPECT_EQ(TakeHeard(), Strings{"Sfx(7)"});
    Time::SetTimeScale(1.f);

    // Disabled: frozen, nothing fires, time stands.
    float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    a->SetEnabled(false);
    engine->Step(0.5f);
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    a->SetEnabled(true);
    // Resumes from 0.5 and reaches 0.65, past Say at 0.6 but short of Scale at 0.7. The half
    // second spent disabled is not made up for.
    engine->Step(0.15f);
    EXPECT_EQ(TakeHeard(), Strings{"Say(hi)"});

    // Speed scales too; speed 0 stops.
    a->SetSpeed(0.f);
    engine->Step(1.f);
    EXPECT_TRUE(TakeHeard().empty());
}

TEST_F(AnimatorTest, EventsWithoutReceiverLogAndEventsMayRestartOrDestroyTheirObject) {
    AnimationClip* clip = AnimationClip::Create("jump", 1.f);
    // The probe has no such method. The event is logged and the ones after it still fire.
    clip->AddEvent(AnimationEvent::At(0.1f, "Nobody"));
    clip->AddEvent(AnimationEvent::At(0.2f, "Jump"));
    clip->AddEvent(AnimationEvent::At(0.3f, "End"));
    AnimatorController* c = Basic();
    c->Layer(0).AddState("Jump", clip);
    Animator* a = MakeAnimator(c);
    a->Play("Jump");
    // One step spans all three event times, so the drop of End is decided while events are being
    // fired and not by a later frame.
    engine->Step(0.5f);
    // The jump restarted the animator: the rest of the span is dropped.
    EXPECT_EQ(TakeHeard(), Strings{"Jump"});
    EXPECT_TRUE(In(a, "Idle"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("AnimationEvent 'Nobody' on animation 'jump'"), std::string::npos);
    EXPECT_NE(logs[0].find("has no receiver"), std::string::npos);

    AnimationClip* gone = AnimationClip::Create("gone", 1.f);
    gone->AddEvent(AnimationEvent::At(0.1f, "Vanish"));
    gone->AddEvent(AnimationEvent::At(0.2f, "End"));
    // Added to a layer that is already bound; Play still finds it there.
    c->Layer(0).AddState("Gone", gone);
    // The reference turns false when the animator is destroyed. The raw pointer a must not be used
    // after the step that fires Vanish.
    Ref<Animator> held(a);
    a->Play("Gone");
    engine->Step(0.5f);
    EXPECT_EQ(TakeHeard(), Strings{"Vanish"});
    EXPECT_FALSE(held);
    // A further frame shows that the engine no longer updates the destroyed animator.
    engine->Step(0.5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsBothStatesThenSettles) {
    AnimationClip* idleClip = AnimationClip::Create("idle", 1.f, true);
    // Constant curves of 0 and 10 make the probe's value show the blend weight directly: 5 means
    // half of each. The empty path is the animator's own object.
    idleClip->SetCurve("", "EventProbe", "value", AnimationCurve::Constant(0, 1, 0.f));
    AnimationClip* runClip = AnimationClip::Create("run", 1.f, true);
    runClip->SetCurve("", "EventProbe", "value", AnimationCurve::Constant(0, 1, 10.f));
    runClip->AddEvent(AnimationEvent::At(0.f, "Begin"));
    auto* c = AnimatorController::Create("Move");
    c->Layer(0).AddState("Idle", idleClip);
    c->Layer(0).AddState("Run", runClip);
    Animator* a = MakeAnimator(c);
    // Ties the component and property names used in the curves to a setter. The cast relies on the
    // name "EventProbe" standing for exactly this type.
    AnimatedProperty::Register("EventProbe", "value",
                               [](Component& comp, float v) { static_cast<EventProbe&>(comp).value = v; });

    engine->Step(0.1f);
    // The fade length is relative to the current state. Until it ends, Idle remains the current
    // state and Run is reported as the next one.
    a->CrossFade("Run", 0.5f); // half of Idle's 1 s
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(In(a, "Idle"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Run"));
    engine->Step(0.25f);
    EXPECT_TRUE(a->IsInTransition(0));
    // 0.25 s into a fade of 0.5 s gives 0 x 0.5 + 10 x 0.5. Run's events already fire while it
    // fades in.
    EXPECT_NEAR(probe->value, 5.f, 1e-4f);
    EXPECT_EQ(TakeHeard(), Strings{"Begin"});
    engine->Step(0.25f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(In(a, "Run"));
    engine->Step(0.1f);
    EXPECT_FLOAT_EQ(probe->value, 10.f);
}

TEST_F(AnimatorTest, CurvesDriveRegisteredPropertiesAndActivity) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* badge = SceneObject::Create("Badge");
    badge->transform()->SetParent(root->transform());
    probe = root->AddComponent<EventProbe>();
    AnimatedProperty::Register("EventProbe", "value",
                               [](Component& comp, float v) { static_cast<EventProbe&>(comp).value = v; });
    AnimationClip* clip = AnimationClip::Create("fill", 1.f);
    clip->SetCurve("", "EventProbe", "value", AnimationCurve::Linear(0, 0, 1, 10));
    // Paths are relative to the animator's object, so "Badge" is its child. The activity curve is
    // 1 up to 0.4 and 0 from 0.5; the steps land at 0.25 and 0.75, clear of the slope between.
    clip->SetCurve("Badge", "GameObject", "m_IsActive", AnimationCurve{Keyframe(0.f, 1.f), Keyframe(0.4f, 1.f), Keyframe(0.5f, 0.f)});
    // No child has this name. The curve finds no target, and the other two must play regardless.
    clip->SetCurve("Missing", "EventProbe", "value", AnimationCurve::Linear(0, 0, 1, 1));
    auto* c = AnimatorController::Create("Fill");
    c->Layer(0).AddState("Fill", clip);
    Animator* a = root->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(c);

    engine->Step(0.25f);
    EXPECT_NEAR(probe->value, 2.5f, 1e-4f);
    EXPECT_TRUE(badge->ActiveSelf());
    engine->Step(0.5f);
    EXPECT_NEAR(probe->value, 7.5f, 1e-4f);
    EXPECT_FALSE(badge->ActiveSelf());
    // 1.75 s into a clip of 1 s that does not loop.
    engine->Step(1.f);
    EXPECT_FLOAT_EQ(probe->value, 10.f); // held at the end
}

TEST_F(AnimatorTest, StateBehavioursSeeEnterAndExitAndDeactivationResets) {
    auto* c = AnimatorController::Create("Logged");
    c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    c->Layer(0).AddBehaviour<StateLog>();
    // A fade of 0.2 separates the two calls: B is entered when the transition begins, and A is
    // left only when it completes.
    c->Layer(0).AddState("A").AddBehaviour<StateLog>().AddTransition("B").When(AnimatorConditionMode::If, "Go").Duration(0.2f);
    c->Layer(0).AddState("B").AddBehaviour<StateLog>();
    Animator* a = MakeAnimator(c);
    // Binding alone has entered the layer and its default state; no frame has run yet.
    EXPECT_EQ(TakeHeard(), (Strings{"machine", "enter A"}));
    EXPECT_NE(a->GetBehaviour<StateLog>(), nullptr);

    a->SetTrigger("Go");
    engine->Step(0.1f);
    EXPECT_EQ(TakeHeard(), Strings{"enter B"});
    // 0.3 s since the trigger, beyond the fade's end.
    engine->Step(0.2f);
    EXPECT_EQ(TakeHeard(), Strings{"exit A"});
    EXPECT_TRUE(In(a, "B"));

    // Switching the object off and on starts over; keeping the state does not.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(In(a, "A"));
    EXPECT_EQ(TakeHeard(), (Strings{"machine", "enter A"}));
    // B is not the default state, so finding it again after the toggle shows that the state was
    // kept. The log of this Play is dropped to leave only what the toggle causes.
    a->Play("B");
    TakeHeard();
    a->SetKeepAnimatorStateOnDisable(true);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(In(a, "B"));
    EXPECT_TRUE(TakeHeard().empty());
}

TEST_F(AnimatorTest, LayersHaveNamesAndWeightsAndTheirOwnStates) {
    AnimatorController* c = Basic();
    auto& upper = c->AddLayer("Upper");
    // Weight 0 at binding, yet the layer keeps its own current state and can be played and
    // queried.
    upper.defaultWeight = 0.f;
    upper.AddState("Wave", AnimationClip::Create("wave", 0.5f));
    Animator* a = MakeAnimator(c);
    EXPECT_EQ(a->LayerCount(), 2);
    EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(a->GetLayerName(1), "Upper");
    EXPECT_EQ(a->GetLayerWeight(1), 0.f);
    a->SetLayerWeight(1, 0.7f);
    a->SetLayerWeight(0, 0.2f); // the base layer stays at 1
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.7f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.f);
    // Without a layer argument the layers are searched for the state. Only the layer that has it
    // changes, so the base layer stays in Idle.
    a->Play("Wave"); // found on layer 1
    EXPECT_TRUE(In(a, "Wave", 1));
    EXPECT_TRUE(In(a, "Idle", 0));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(1).length, 0.5f);
    ASSERT_EQ(a->GetCurrentAnimatorClipInfo(1).size(), 1u);
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(1)[0].clip->Name(), "wave");
    // Rebinding brings back the controller's default weight, discarding the 0.7 set above.
    a->Rebind();
    EXPECT_EQ(a->GetLayerWeight(1), 0.f);
    logs.clear();
    // Layer 2 does not exist: one log line and a zeroed info instead of an access past the end.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(2).fullPathHash, 0);
    EXPECT_EQ(logs.size(), 1u);
}

// A controller may grow while an animator runs it: what the animator bound is
// all it has (per-state behaviours, layers) until it binds again.
TEST_F(AnimatorTest, StatesAndLayersAddedAfterBindingWaitForTheNextBinding) {
    AnimatorController* c = Basic(); // two states bound
    c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    Animator* a = MakeAnimator(c);

    // The late state is reached by a transition (enter, then per-frame
    // updates once current) and by Play (exit and enter again): it plays,
    // without the behaviours this animator never made.
    c->Layer(0).AddState("Run").AddBehaviour<StateLog>();
    // A transition added to a bound state is seen as well. Its fade of 0.2 is still running after
    // the first step of 0.1 and over after the second.
    c->Layer(0).State("Idle")->AddTransition("Run").When(AnimatorConditionMode::If, "Go").Duration(0.2f);
    a->SetTrigger("Go");
    engine->Step(0.1f);
    EXPECT_TRUE(a->IsInTransition(0));
    engine->Step(0.5f);
    EXPECT_TRUE(In(a, "Run"));
    a->Play("Run");
    engine->Step(0.1f);
    EXPECT_TRUE(In(a, "Run"));
    // Run has been entered by transition and by Play, but its StateLog was added after binding and
    // so has heard nothing.
    EXPECT_TRUE(TakeHeard().empty());

    // A late layer is not this animator's: its states are not found, by any
    // layer argument, and nothing changes.
    c->AddLayer("Upper").AddState("Wave");
    logs.clear();
    a->Play("Wave");
    a->Play("Wave", 1);
    a->CrossFade("Wave", 0.5f);
    a->PlayInFixedTime("Wave", -1, 0.f);
    // One message for each of the four attempts, whether the layer was left out, given as 1 or
    // given as -1.
    EXPECT_EQ(logs.size(), 4u);
    EXPECT_EQ(a->LayerCount(), 1);
    EXPECT_FALSE(a->HasState(1, Animator::StringToHash("Wave")));
    EXPECT_TRUE(In(a, "Run"));

    // Rebinding over a changed layer count takes everything in.
    a->Rebind();
    EXPECT_EQ(a->LayerCount(), 2);
    // Playing Wave on its own layer leaves layer 0 in Idle, so the Play of Run below is a real
    // entry and the behaviour, made by the rebinding, reports it.
    a->Play("Wave");
    EXPECT_TRUE(In(a, "Wave", 1));
    TakeHeard();
    a->Play("Run");
    EXPECT_EQ(TakeHeard(), Strings{"enter Run"});
}

TEST_F(AnimatorTest, LegacyAnimationPlaysNamedClipsToTheirEnd) {
    SceneObject* o = SceneObject::Create("Legacy");
    o->AddComponent<EventProbe>();
    AnimationClip* wave = AnimationClip::Create("wave", 1.f);
    // Exactly at the clip's end: it must fire although playback stops in the same frame.
    wave->AddEvent(AnimationEvent::At(1.f, "End"));
    AnimationClip* spin = AnimationClip::Create("spin", 0.5f);
    spin->AddEvent(AnimationEvent::At(0.f, "Begin"));
    auto* anim = o->AddComponent<Animation>();
    // The default clip counts as one of the component's clips and can be played by its own name,
    // hence the count of 2.
    anim->SetClip(wave);
    anim->AddClip(spin, "spin");
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_FALSE(anim->Play("missing"));

    EXPECT_TRUE(anim->Play("wave"));
    EXPECT_TRUE(anim->IsPlaying("wave"));
    // The second step goes from 0.6 past the end at 1.0. End fires once, playback stops, and the
    // third step must add nothing.
    engine->Step(0.6f);
    engine->Step(0.6f);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(TakeHeard(), Strings{"End"});
    engine->Step(0.6f);
    EXPECT_TRUE(TakeHeard().empty());

    // Forced to loop, a clip's events repeat each cycle.
    anim->SetWrapMode(WrapMode::Loop);
    anim->Play("spin");
    engine->Step(0.3f);
    engine->Step(0.3f);
    engine->Step(0.3f);
    EXPECT_EQ(TakeHeard(), (Strings{"Begin", "Begin"}));
    EXPECT_TRUE(anim->IsPlaying("spin"));
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
}

} // namespace
} // namespace pf
