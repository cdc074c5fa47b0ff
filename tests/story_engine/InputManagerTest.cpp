// Named inputs: bindings, taps on object triggers, blocking UIs, the saved
// processing flag and the awaitable waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/Image.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "story/engine/ActorServices.h"
#include "story/engine/input/InputManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/StoryEngineRun.h"

namespace Kestrova::inputtest {

using pf::KeyCode;

// A UI whose visibility is a bare flag. SetVisible raises the event on each call, even when the
// value stays the same, while writing the field directly changes the state without any event.
class ShownUI : public IManagedUI {
public:
    void Show() override { SetVisible(true); }
    bool IsVisible() const override { return visible; }
    void SetVisible(bool value) {
        visible = value;
        OnVisibilityChanged.Raise(value);
    }
    bool visible = false;
};

// Owns an engine, a frame behaviour and the manager under test. Input goes in through the
// platform's driver, Frame carries it to the samplers, and the handlers added by Watch write what
// they hear into one ordered list.
class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<pf::Engine>();
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Screen::SetSize(800, 600);
        Start(InputConfiguration{});
    }
    // The service is stopped while the engine still exists, and the manager goes before the
    // engine. The static input state is reset last so that held keys do not reach the next test.
    void TearDown() override {
        if (input) input->DestroyService();
        input.reset();
        engine.reset();
        pf::Input::Reset();
    }
    // Can be called again by a test that wants its own bindings: the running manager is stopped
    // before it is replaced. Samplers belong to the manager that made them, so Watch has to follow
    // the last Start. No frame is stepped before the assertion, so initialisation must complete
    // within the call.
    void Start(InputConfiguration config) {
        if (input) input->DestroyService();
        config.SpawnEventSystem = false;
        input = std::make_unique<InputManager>(config, behaviour);
        pf::Task<void> started = input->InitializeServiceAsync();
        ASSERT_TRUE(started.IsCompletedSuccessfully());
    }
    // One frame: the platform applies the queued input, the engine samples.
    void Frame(float seconds = 1.f / 60.f) {
        engine->Step(seconds);
        behaviour.OnBehaviourUpdate.Raise();
    }
    // Starts and ends of every sampler, "Name+" / "Name-", in order.
    void Watch(std::vector<const char*> names = {"Submit", "Cancel", "Continue", "Skip", "AutoPlay", "ToggleUI",
                                                 "ShowBacklog"}) {
        for (const char* name : names) {
            // The result is used unchecked, so a name must be bound in the current configuration.
            // The handlers keep the bare pointer, which string literals satisfy for the whole
            // test.
            InputSampler* sampler = input->GetSampler(name);
            sampler->OnStart.Add([this, name] { heard.push_back(std::string(name) + "+"); });
            sampler->OnEnd.Add([this, name] { heard.push_back(std::string(name) + "-"); });
        }
    }
    // Two frames, because a start and its end are reported in separate ones: the first yields
    // "Name+", the second "Name-".
    void Tap(KeyCode key) {
        pf::Input::Driver().TapKey(key);
        Frame();
        Frame();
    }

    // Declared first and so destroyed last: the manager is constructed with this object and must
    // not outlive it.
    dwtest::StoryFrameBehaviour behaviour;
    std::unique_ptr<pf::Engine> engine;
    std::unique_ptr<InputManager> input;
    std::vector<std::string> heard;
};

using Strings = std::vector<std::string>;

TEST_F(InputManagerTest, DefaultBindingsAndExactNames) {
    const std::vector<InputBinding> bindings = InputConfiguration::DefaultBindings();
    Strings names;
    for (const InputBinding& binding : bindings) names.push_back(binding.Name);
    EXPECT_EQ(names, (Strings{"Submit", "Cancel", "Continue", "Skip", "AutoPlay", "ToggleUI", "ShowBacklog"}));
    // The indexes follow the order checked just above: 1 is Cancel, 2 is Continue and 6 is
    // ShowBacklog.
    EXPECT_TRUE(bindings[1].AlwaysProcess);
    EXPECT_EQ(bindings[2].Keys, (std::vector<KeyCode>{KeyCode::Return, KeyCode::KeypadEnter, KeyCode::JoystickButton0}));
    EXPECT_EQ(static_cast<int>(bindings[6].Keys[1]), 334);

    EXPECT_NE(input->Continue(), nullptr);
    // Lookup is case-sensitive, and an unknown name gives null instead of an error.
    EXPECT_EQ(input->GetSampler("continue"), nullptr);
    EXPECT_EQ(input->ReturnBack(), nullptr); // no default binding
}

TEST_F(InputManagerTest, EachKeyStartsAndEndsItsInput) {
    struct Case {
        KeyCode key;
        const char* name;
    };
    const Case cases[] = {
        {KeyCode::Mouse0, "Submit"},          {KeyCode::Escape, "Cancel"},
        {KeyCode::Return, "Continue"},        {KeyCode::KeypadEnter, "Continue"},
        {KeyCode::JoystickButton0, "Continue"}, {KeyCode::LeftControl, "Skip"},
        {KeyCode::RightControl, "Skip"},      {KeyCode::JoystickButton1, "Skip"},
        {KeyCode::A, "AutoPlay"},             {KeyCode::JoystickButton2, "AutoPlay"},
        {KeyCode::Space, "ToggleUI"},         {KeyCode::B, "ShowBacklog"},
        {KeyCode::JoystickButton4, "ShowBacklog"},
    };
    // Listens to all seven inputs, so a key that also set off a second input would add entries and
    // fail its case.
    Watch();
    for (const Case& c : cases) {
        heard.clear();
        Tap(c.key);
        EXPECT_EQ(heard, (Strings{std::string(c.name) + "+", std::string(c.name) + "-"})) << c.name;
    }
}

TEST_F(InputManagerTest, WheelDownContinuesAndWheelUpShowsTheBacklog) {
    Watch();
    // The wheel has no release of its own: movement counts for one frame, and the next frame
    // without movement ends the input. The started and ended flags likewise hold for a single
    // frame, which is why the third frame clears the ended one.
    pf::Input::Driver().Scroll({0.f, -1.f});
    Frame();
    EXPECT_EQ(heard, Strings{"Continue+"});
    EXPECT_TRUE(input->Continue()->StartedDuringFrame());
    Frame(); // no movement
    EXPECT_EQ(heard, (Strings{"Continue+", "Continue-"}));
    EXPECT_TRUE(input->Continue()->EndedDuringFrame());
    Frame();
    EXPECT_FALSE(input->Continue()->EndedDuringFrame());

    heard.clear();
    pf::Input::Driver().Scroll({0.f, 1.f});
    Frame();
    Frame();
    EXPECT_EQ(heard, (Strings{"ShowBacklog+", "ShowBacklog-"}));
}

TEST_F(InputManagerTest, AxisTriggerSidesAndTolerance) {
    // Makes the name known to the platform; "NoSuchAxis" below is deliberately left undefined.
    pf::Input::DefineAxis("Pad");
    struct Case {
        InputAxisTriggerMode mode;
        float value;
        bool active;
    };
    const Case cases[] = {
        {InputAxisTriggerMode::Both, 0.5f, true},      {InputAxisTriggerMode::Both, -0.5f, true},
        {InputAxisTriggerMode::Positive, -0.5f, false}, {InputAxisTriggerMode::Negative, 0.5f, false},
        {InputAxisTriggerMode::Both, 0.1f, false},     // at the tolerance: not above it
        {InputAxisTriggerMode::Both, 0.1001f, true},
    };
    for (const Case& c : cases) {
        // A new trigger for each case starts out inactive. Sample reports changes only, so an
        // inactive case gives no value at all rather than false, and an active one gives true
        // once. With tolerance 0.1, the value 0.1 reports nothing and 0.1001 reports true.
        InputAxisTrigger trigger{"Pad", c.mode, 0.1f};
        pf::Input::Driver().SetAxis("Pad", c.value);
        Frame();
        EXPECT_EQ(trigger.Sample(), c.active ? std::optional<bool>(true) : std::nullopt) << c.value;
        // Unchanged activity reports nothing.
        EXPECT_EQ(trigger.Sample(), std::nullopt);
    }
    // A blank or undefined axis name is treated as no activity and does not throw.
    InputAxisTrigger blank{" ", InputAxisTriggerMode::Both};
    EXPECT_EQ(blank.Sample(), std::nullopt);
    InputAxisTrigger unknown{"NoSuchAxis", InputAxisTriggerMode::Both};
    EXPECT_EQ(unknown.Sample(), std::nullopt);

    // Equality compares the axis and the mode but leaves the tolerance out: 0.5 and 0.01 are equal
    // here, while Both and Positive are not.
    EXPECT_EQ((InputAxisTrigger{"Pad", InputAxisTriggerMode::Both, 0.5f}),
              (InputAxisTrigger{"Pad", InputAxisTriggerMode::Both, 0.01f}));
    EXPECT_FALSE((InputAxisTrigger{"Pad", InputAxisTriggerMode::Both}) ==
                 (InputAxisTrigger{"Pad", InputAxisTriggerMode::Positive}));
}

TEST_F(InputManagerTest, ALaterBindingOfTheSameNameReplacesTheEarlier) {
    InputConfiguration config;
    // The two Continue entries collapse into the last one, so C is its only key and Return is
    // gone. The list replaces the defaults entirely, which leaves Submit without a sampler.
    config.Bindings = {{"Continue", false, {KeyCode::Return}, {}}, {"Skip", false, {KeyCode::S}, {}},
                       {"Continue", false, {KeyCode::C}, {}}};
    Start(config);
    ASSERT_NE(input->Continue(), nullptr);
    EXPECT_EQ(input->Continue()->Binding().Keys, std::vector<KeyCode>{KeyCode::C});
    EXPECT_EQ(input->Submit(), nullptr);
}

TEST_F(InputManagerTest, VisibleBlockingUIKeepsOnlyItsAllowedInputs) {
    Watch();
    ShownUI popup;
    // The list names the inputs that stay usable while the popup is visible, not the ones it
    // blocks.
    input->AddBlockingUI(&popup, {"Skip"});
    Tap(KeyCode::Return);
    EXPECT_EQ(heard, (Strings{"Continue+", "Continue-"})) << "a hidden UI blocks nothing";

    heard.clear();
    // Now Return is swallowed, LeftControl passes because Skip is on the list, and Escape passes
    // because Cancel is bound as always processed.
    popup.SetVisible(true);
    Tap(KeyCode::Return);
    Tap(KeyCode::LeftControl);
    Tap(KeyCode::Escape); // always processed
    EXPECT_EQ(heard, (Strings{"Skip+", "Skip-", "Cancel+", "Cancel-"}));

    // A second registration keeps the first list; a second visible UI narrows further.
    input->AddBlockingUI(&popup, {"Continue"});
    ShownUI empty;
    // Set directly, without an event, before registration: the UI must block by its current state
    // and not only after a change.
    empty.visible = true;
    input->AddBlockingUI(&empty, {});
    // An input has to be allowed by every visible UI. The popup allows Skip but the empty list
    // does not, so Skip is blocked until that UI is removed. Continue stays blocked by the popup
    // too, as its second list was ignored.
    EXPECT_TRUE(input->IsBlocked("Skip"));
    EXPECT_TRUE(input->IsBlocked("Continue"));

    input->RemoveBlockingUI(&empty);
    input->RemoveBlockingUI(&empty); // not registered any more: ignored
    EXPECT_FALSE(input->IsBlocked("Skip"));
    heard.clear();
    popup.SetVisible(false);
    Tap(KeyCode::Return);
    EXPECT_EQ(heard, (Strings{"Continue+", "Continue-"}));
    // The UIs are locals registered by pointer, and TearDown stops the manager after they are
    // gone, so both are unregistered before the test ends.
    input->RemoveBlockingUI(&popup);
}

TEST_F(InputManagerTest, ProcessInputOffFreezesEverySamplerAndTravelsWithTheSave) {
    Watch();
    // Stronger than a blocking UI: even Cancel, which is always processed, stays silent below.
    input->SetProcessInput(false);
    Tap(KeyCode::Return);
    Tap(KeyCode::Escape);
    EXPECT_TRUE(heard.empty());

    GameStateMap saved;
    pf::Task<void> save = input->SaveServiceStateAsync(saved);
    // Flipped back after saving, so the false read after loading can only come from the saved map.
    input->SetProcessInput(true);
    pf::Task<void> load = input->LoadServiceStateAsync(saved);
    EXPECT_FALSE(input->ProcessInput());

    // A map without a record turns processing on again rather than keeping the current false.
    GameStateMap none;
    pf::Task<void> loadNone = input->LoadServiceStateAsync(none);
    EXPECT_TRUE(input->ProcessInput());
    EXPECT_TRUE(save.IsCompletedSuccessfully() && load.IsCompletedSuccessfully() && loadNone.IsCompletedSuccessfully());
}

TEST_F(InputManagerTest, WaitsAreSharedAndCompleteOnTheNextChange) {
    // The sampler is driven directly through SetInputActive, with no frames or keys, so each
    // effect follows at once from the call before it.
    InputSampler* sampler = input->Continue();
    pf::Task<bool> first = sampler->WaitForInputAsync();
    pf::Task<bool> second = sampler->WaitForInputAsync();
    pf::Task<void> ended = sampler->WaitForInputEndAsync();
    pf::CancellationToken onStart = sampler->GetInputStartCancellationToken();
    pf::CancellationToken onEnd = sampler->GetInputEndCancellationToken();
    int starts = 0;
    sampler->OnStart.Add([&] { ++starts; });

    // Completes both waits with true and cancels the start token, while the end wait and the end
    // token stay pending until the input goes inactive.
    sampler->SetInputActive(true);
    sampler->SetInputActive(true); // a repeated start raises again
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(onStart.IsCancellationRequested());
    EXPECT_FALSE(onEnd.IsCancellationRequested());
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    EXPECT_TRUE(second.GetResult());
    EXPECT_FALSE(ended.IsCompleted());

    // The input is already active here, yet a new wait is not satisfied by that. It completes at
    // the next change and yields the new state, here false.
    pf::Task<bool> next = sampler->WaitForInputAsync();
    EXPECT_FALSE(next.IsCompleted());
    sampler->SetInputActive(false);
    EXPECT_FALSE(next.GetResult());
    EXPECT_TRUE(ended.IsCompleted());
    EXPECT_TRUE(onEnd.IsCancellationRequested());
    // A fresh token after the change is a new one.
    EXPECT_FALSE(sampler->GetInputEndCancellationToken().IsCancellationRequested());
}

// Adds a canvas with two images: the printer is an object trigger of Continue, the other is not
// one at first.
class ObjectTriggerTest : public InputManagerTest {
protected:
    // The base set-up comes first because the scene objects need the engine and the trigger needs
    // the manager. Watching Continue alone keeps Submit, which the left mouse button also starts,
    // out of the list.
    void SetUp() override {
        InputManagerTest::SetUp();
        pf::canvas::RegisterCanvasTypes();
        canvasRoot = pf::SceneObject::CreateUI("Canvas");
        canvasRoot->AddComponent<pf::canvas::Canvas>();
        printer = MakeImage("Printer", {400, 300});
        other = MakeImage("Other", {100, 100});
        input->Continue()->AddObjectTrigger(printer);
        Watch({"Continue"});
    }
    pf::SceneObject* MakeImage(const std::string& name, pf::Vector2 center) {
        pf::SceneObject* object = pf::SceneObject::CreateUI(name);
        // Parented before it is placed, because the local position is relative to the canvas.
        object->SetParentObject(canvasRoot);
        auto* rect = dynamic_cast<pf::RectTransform*>(object->transform());
        rect->SetLocalScale({1.f, 1.f, 1.f});
        rect->SetSizeDelta({100.f, 100.f});
        // Turns the wanted screen point into the canvas's own space, so a test can touch the same
        // coordinates it passed as the centre. The two centres are 300 apart horizontally and the
        // images 100 wide, so they do not overlap.
        pf::Vector3 local = canvasRoot->transform()->InverseTransformPoint({center.x, center.y, 0.f});
        rect->SetLocalPosition({local.x, local.y, 0.f});
        object->AddComponent<pf::canvas::Image>();
        return object;
    }
    // A one-finger touch: began, then lifted after `held` seconds.
    void Touch(pf::Vector2 at, float held = 0.02f) {
        pf::Input::Driver().TouchBegin(0, at);
        Frame(0.01f);
        pf::Input::Driver().TouchEnd(0);
        Frame(held);
        Frame(0.01f);
    }
    pf::SceneObject* canvasRoot = nullptr;
    pf::SceneObject* printer = nullptr;
    pf::SceneObject* other = nullptr;
};

TEST_F(ObjectTriggerTest, TapOnTheTriggerContinuesAndATapWithinTheCooldownIsIgnored) {
    // Moves the clock well past the 0.1 s cooldown before the first tap.
    Frame(1.f);
    Touch({400, 300});
    EXPECT_EQ(heard, (Strings{"Continue+", "Continue-"}));

    heard.clear();
    // The first tap was sampled 0.01 s into its touch; this one is sampled after a further 0.02 +
    // 0.01 + 0.01 = 0.04 s, which is under 0.1.
    Touch({400, 300}); // well within 0.1 s of the first
    EXPECT_EQ(heard, Strings{"Continue-"}) << "lifting ends it, the start is not counted";

    heard.clear();
    Frame(0.2f);
    Touch({400, 300});
    EXPECT_EQ(heard, (Strings{"Continue+", "Continue-"}));
}

TEST_F(ObjectTriggerTest, OnlyTheTriggerObjectCountsAndLiftingAnywhereEnds) {
    Frame(1.f);
    // Lands on the other image, which is no trigger yet. The end is raised on lifting even though
    // no start came before it.
    Touch({100, 100});
    EXPECT_EQ(heard, Strings{"Continue-"}) << "a tap elsewhere does not start";

    heard.clear();
    Frame(1.f);
    pf::Input::Driver().TouchBegin(0, {400, 300});
    Frame(0.01f);
    // Sliding off the trigger while the finger is down does not end the input; only the lift does,
    // even over the other image.
    pf::Input::Driver().TouchMove(0, {100, 100});
    Frame(0.01f);
    EXPECT_EQ(heard, Strings{"Continue+"});
    pf::Input::Driver().TouchEnd(0);
    Frame(0.01f);
    EXPECT_EQ(heard, (Strings{"Continue+", "Continue-"}));

    // A mouse click counts as a tap; a removed trigger no longer does.
    heard.clear();
    pf::Input::Driver().MovePointer({400, 300});
    pf::Input::Driver().PressMouseButton(0);
    Frame();
    pf::Input::Driver().ReleaseMouseButton(0);
    Frame();
    EXPECT_EQ(heard, (Strings{"Continue+", "Continue-"}));
    input->Continue()->RemoveObjectTrigger(printer);
    heard.clear();
    pf::Input::Driver().PressMouseButton(0);
    Frame();
    EXPECT_TRUE(heard.empty());
    // Lets go of the button so the last part can press it afresh; what the release raises is
    // cleared before that press.
    pf::Input::Driver().ReleaseMouseButton(0);
    Frame();
    input->Continue()->AddObjectTrigger(other);
    pf::Destroy(other);
    Frame();
    heard.clear();
    // Points at the spot where the destroyed image stood.
    pf::Input::Driver().MovePointer({100, 100});
    pf::Input::Driver().PressMouseButton(0);
    Frame();
    EXPECT_TRUE(heard.empty()) << "a destroyed trigger is dropped";
}

} // namespace Kestrova::inputtest
