// The battle UI manager's overlays: the reconnect count-down and the
// connection sign through the connection watch's slots, the character panel
// and its item popup, the tap-outside close, the door when the battle scene
// appears, and the facade's clock kept by many routines at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/client/ConnectionBattleScreens.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameReconnectUIControl.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/panels/PanelReviveGage.h"
#include "battle/facade/BattleTutorial.h"
#include "core/app/Roles.h"
#include "battle/session/panels/IngameLoading.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "tests/support/BattleSessionDouble.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_Door.h"

namespace {

// The scene type as the plain number the scene manager takes.
constexpr int IngameUIManagerIngameScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);

// Stands in for the character panel, and ItemPanel for the item popup. They are two types because
// each panel class is registered under its own name and both must exist side by side.
class OverlayPanel : public Ingame_Panel<OverlayPanel> {
protected:
    // Closable puts the panel among those the shown closer shuts. The tests read IsOpened straight
    // after a close, with no frame between.
    void _OnCreate() override { SetOption(Options::Closable | Options::FadeOff); }
};
class ItemPanel : public Ingame_Panel<ItemPanel> {
protected:
    void _OnCreate() override { SetOption(Options::Closable | Options::FadeOff); }
};

class IngameUIManagerTest : public ::testing::Test {
protected:
    // The registrations come before the scene load, so the battle scene is entered with its panels
    // already known.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(IngameUIManagerIngameScene, "Ingame", [](pf::Scene&) {});
        RegisterBattleSession();
        RegisterIngamePanel<OverlayPanel>("Test.OverlayPanel");
        RegisterIngamePanel<ItemPanel>("Test.ItemPanel");
        pf::SceneManager::LoadScene(IngameUIManagerIngameScene);
        engine.Step(0.02f);
        // Collects the log from here on, so lines written while the scene loads are left out.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // The view captured this fixture and must not outlive it.
        ZuFirebase::SetLineView({});
        pf::Time::Reset();
    }

    IngameUIManager* Manager() {
        // Builds the manager from its registered template, so it comes with its count-down and
        // connection sign, unlike the bare component in AManagerWithoutItsPartsLogsAndGoesOn.
        pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameUIManager"));
        return object->GetComponentInChildren<IngameUIManager>(true);
    }
    std::string Countdown(IngameUIManager* manager) {
        return manager->ingameReconnectUIControl()->progressTimeLabel->Text();
    }
    bool CountdownShown(IngameUIManager* manager) {
        // ActiveSelf is the object's own switch; it does not depend on whether its parents are
        // active.
        return manager->ingameReconnectUIControl()->gameObject()->ActiveSelf();
    }
    template <class T>
    T* Panel(const char* name) {
        // Creates a panel under a given object name. The tests pass the names of the game's own
        // panels, such as "Ingame_CharInfo", so the manager works on these test types instead.
        pf::SceneObject* object = pf::SceneObject::CreateUI(name);
        object->AddComponent<pf::ui::Panel>();
        return object->AddComponent<T>();
    }
    // The battle scene as the registration set it for the battle client.
    dw::ConnectionBattleScreens& Screens() {
        auto* screens = dw::RoleOf<dw::ConnectionBattleScreens>();
        EXPECT_NE(screens, nullptr);
        return *screens;
    }
    // Looks for the text anywhere in a line, among all lines kept since SetUp or the last clear.
    bool Logged(std::string_view text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    pf::Engine engine;
    std::vector<std::string> lines;
};

// The label shows the whole part of the time left: 20 - 0.3 = 19.7 reads "19", and after 78 frames
// of 0.25 s (19.5 s) the remaining 0.2 reads "0". The time itself goes on below zero while the
// text stays.
TEST_F(IngameUIManagerTest, TheReconnectCountdownShowsWholeSecondsAndFreezesBelowZero) {
    IngameUIManager* manager = Manager();
    EXPECT_FALSE(CountdownShown(manager)) << "hidden until a reconnect starts";
    Screens().ShowReconnect(true, 20);
    EXPECT_TRUE(CountdownShown(manager));
    engine.Step(0.3f);
    EXPECT_EQ(Countdown(manager), "19");
    // Many short frames rather than one long one, because the scaled clock takes in only a limited
    // time per frame.
    Frames(78, 0.25f); // 0.2 s left
    EXPECT_EQ(Countdown(manager), "0");
    engine.Step(0.25f); // -0.05 s: the label keeps its text
    EXPECT_EQ(Countdown(manager), "0");
    EXPECT_LT(manager->ingameReconnectUIControl()->progressTime, 0.f);

    // Called while the old count is below zero: the new time replaces it, and 5.5 - 0.1 = 5.4
    // reads "5".
    manager->ShowReconnectUI(5.5f);
    engine.Step(0.1f);
    EXPECT_EQ(Countdown(manager), "5") << "a second reconnect starts afresh";
    // With false the count-down is hidden, whatever number of seconds comes with it.
    Screens().ShowReconnect(false, 20);
    EXPECT_FALSE(CountdownShown(manager));
}

// The sign is off in the freshly built manager and follows each call at once, with no frame
// needed.
TEST_F(IngameUIManagerTest, TheBadConnectionSignFollowsTheWatch) {
    IngameUIManager* manager = Manager();
    pf::SceneObject* sign = manager->ingameWifiQualityCheck();
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->ActiveSelf());
    Screens().ShowBadConnection(true);
    EXPECT_TRUE(sign->ActiveSelf());
    Screens().ShowBadConnection(false);
    EXPECT_FALSE(sign->ActiveSelf());
}

TEST_F(IngameUIManagerTest, AManagerWithoutItsPartsLogsAndGoesOn) {
    // The component is added to an empty object, so neither the reconnect control nor the sign
    // exists. Each call has to notice that, log it and return.
    auto* manager = pf::SceneObject::CreateUI("IngameUIManager")->AddComponent<IngameUIManager>();
    manager->ShowReconnectUI(20);
    manager->HideReconnectUI();
    EXPECT_TRUE(Logged("[IngameUIManager] Failed to get ingameReconnectUIControl"));
    manager->ShowWifiQualityUI();
    manager->HideWifiQualityUI();
    EXPECT_TRUE(Logged("[IngameUIManager] Failed to get ingameWifiQualityCheck"));
    // No tooltip, character panel or item popup in the scene: nothing happens.
    manager->ShowTooltip("text", 0, 0, 1, 0, {});
    manager->HideTooltip();
    manager->OpenCharInfo();
    manager->CloseCharInfo();
    // Runs a frame as well, so that work the calls left for later would also meet the missing
    // parts.
    engine.Step(0.1f);
}

// The item popup is closed as a part of closing the character panel. If that panel is not open,
// CloseCharInfo leaves the popup alone, even when it is open.
TEST_F(IngameUIManagerTest, ClosingTheCharacterPanelClosesTheItemPopupOnlyWhenItWasOpen) {
    Manager();
    auto* charInfo = Panel<OverlayPanel>("Ingame_CharInfo");
    auto* itemPopup = Panel<ItemPanel>("Ingame_ItemPopup");
    // Gives the new panels a frame to come up before they are opened.
    engine.Step(0.02f);
    itemPopup->open();
    ASSERT_TRUE(itemPopup->IsOpened());

    IngameUIManager::Instance()->CloseCharInfo();
    EXPECT_TRUE(itemPopup->IsOpened()) << "the character panel was not open";

    // Same popup, still open, but now with the character panel open too: one call closes both.
    IngameUIManager::Instance()->OpenCharInfo();
    ASSERT_TRUE(charInfo->IsOpened());
    IngameUIManager::Instance()->CloseCharInfo();
    EXPECT_FALSE(charInfo->IsOpened());
    EXPECT_FALSE(itemPopup->IsOpened());
}

// There are two ways to close. With the closer hidden, the manager logs that and closes just the
// panel it was given. With the closer shown, the call goes through it, and every open closable
// panel closes.
TEST_F(IngameUIManagerTest, ClosingAPanelGoesThroughTheShownCloserElseThePanelItself) {
    IngameUIManager* manager = Manager();
    auto* collider = pf::SceneObject::CreateUI("MainCollider")->AddComponent<Ingame_MainCollider>();
    auto* first = Panel<OverlayPanel>("First");
    auto* second = Panel<ItemPanel>("Second");
    engine.Step(0.02f);

    first->open();
    second->open();
    // Forces the first way, whatever opening the panels did to the closer.
    collider->SetActiveMainCollider(false);
    manager->CloseIngamePanel(*first);
    EXPECT_TRUE(Logged("[IngameUIManager.CloseIngamePanel] ingame_MainColiider is deactive"));
    EXPECT_FALSE(first->IsOpened());
    EXPECT_TRUE(second->IsOpened()) << "only the panel asked for";

    first->openPopup(); // a closable popup shows the closer
    ASSERT_TRUE(collider->gameObject()->ActiveSelf());
    // Drops the line logged by the first close, so the last check speaks only of the second.
    lines.clear();
    manager->CloseIngamePanel(*first);
    EXPECT_FALSE(first->IsOpened());
    EXPECT_FALSE(second->IsOpened()) << "the closer closes every open closable panel";
    EXPECT_FALSE(Logged("ingame_MainColiider is deactive"));
}

// --- the facade's clock, on the real clock moved by hand ---

class IngameUIManagerClockTest : public IngameUIManagerTest {
protected:
    // Builds on the base set-up and then swaps in the manual clock; the base TearDown resets it.
    void SetUp() override {
        IngameUIManagerTest::SetUp();
        clock = pf::Time::UseManualClock(100.0);
        // Frames leave this clock alone, so real time passes only through After.
        clock->SetFollowFrames(false);
        // The scene is loaded again once the manual clock is in place, and before the HUD is made,
        // since a load would remove it.
        pf::SceneManager::LoadScene(IngameUIManagerIngameScene);
        engine.Step(0.016f);
        dwtest::BattleSession().sessionExists = [] { return true; };
        MakeHud();
        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        engine.Step(0.016f);
        NoteShown();
    }
    // The main HUD whose clock the countdown sets (a scene load takes it
    // away); each change it shows is noted in `shown`.
    static Ingame_Basic* MakeHud() {
        if (Ingame_Basic* live = Ingame_Basic::inst()) return live;
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*root);
        return root->GetComponent<Ingame_Basic>();
    }
    void NoteShown() {
        const Ingame_Basic* live = Ingame_Basic::inst();
        // Notes a value only when it differs from the last one, so a count that stands still adds
        // nothing.
        if (live && live->GetTimer() != lastShown) shown.push_back(lastShown = live->GetTimer());
    }
    void After(double seconds) {
        // The clock jumps first and one frame follows, so the whole time is seen in a single tick.
        clock->Advance(seconds);
        engine.Step(0.016f);
        NoteShown();
    }

    std::shared_ptr<pf::ManualClock> clock;
    Ingame_Socket* facade = nullptr;
    int lastShown = 0;
    std::vector<int> shown;
};

// The manager keeps one routine for the facade's clock. The fraction carries over: 1.0 s takes 30
// to 29, 0.5 s takes nothing, and 2.5 s more completes three seconds and takes 29 to 26 in one
// change.
TEST_F(IngameUIManagerClockTest, OneClockRoutineRunsOnTheManagerAndTakesOneSecondPerSecond) {
    IngameUIManager* manager = Manager();
    facade->SetLeftTime(30);
    // Cleared so that the first tick can be seen: the clock sets the flag when it takes a whole
    // second.
    facade->set_p_isTimerStart(false);
    shown.clear();
    // Ten frames give the manager ten chances to start another routine, while the manual clock
    // stands still and no second can pass.
    Frames(10, 0.016f); // no whole second yet: the clock has not ticked
    EXPECT_FALSE(facade->p_isTimerStart());
    EXPECT_EQ(engine.Routines().RunningCount(*manager), 1u) << "not one more every frame";
    After(1.0);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 29);
    EXPECT_TRUE(facade->p_isTimerStart());
    After(0.5);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 29);
    After(2.5);
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 26);
    EXPECT_EQ(shown, (std::vector<int>{29, 26}));
}

// A routine started for a facade must end when that facade is destroyed, or it would go on with a
// dead object and hold the place of the next one's clock.
TEST_F(IngameUIManagerClockTest, RoutinesOfAGoneFacadeEndWithoutTouchingIt) {
    IngameUIManager* manager = Manager();
    facade->SetLeftTime(50);
    facade->set_p_isTimerStart(false);
    Frames(5, 0.016f);
    pf::Destroy(facade->gameObject());
    // Destruction takes effect with the frame, so the facade is really gone only after this step.
    engine.Step(0.016f);
    // From here on anything in the list could only come from a routine that outlived its facade.
    shown.clear();
    After(2.0);
    After(2.0);
    EXPECT_TRUE(shown.empty()) << "the gone facade's count-down is never shown again";
    auto* next = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    engine.Step(0.016f);
    next->SetLeftTime(10);
    next->set_p_isTimerStart(false);
    // Lets the manager take up the new facade before real time moves, so that the next second
    // counts in full: 10 to 9.
    engine.Step(0.016f);
    After(1.0);
    EXPECT_EQ(next->p_fieldRestrictRemainSec(), 9) << "the manager keeps the new facade's clock";
    EXPECT_EQ(engine.Routines().RunningCount(*manager), 1u) << "the gone facade's routine has ended";
}

// --- the door when the battle scene appears ---

class IngameUIManagerDoorTest : public ::testing::Test {
protected:
    // The order matters: the templates are registered first, the global screens are made from
    // them, and CreateGlobalUI comes last, once the lobby has been asked for.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterBattleSession();
        dwtest::InstantiateGlobalsFromRegisteredTemplates();
        for (auto scene : {ZuE_GAMESCENE_TYPE::LobbyScene, ZuE_GAMESCENE_TYPE::Ingame, ZuE_GAMESCENE_TYPE::Observer,
                           ZuE_GAMESCENE_TYPE::PrologueTutorial})
            pf::SceneManager::RegisterScene(static_cast<int>(scene), "Scene" + std::to_string(static_cast<int>(scene)),
                                            [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene));
        ZuUIManager::Instance().CreateGlobalUI();
    }
    void TearDown() override {
        // The scenes registered here would otherwise stay listed for the tests that follow.
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    pf::Engine engine;
};

// Building the manager is what closes the door, and which scene is loaded decides whether it does.
// In the spectator's and the prologue's scene the door stays as it was.
TEST_F(IngameUIManagerDoorTest, TheDoorClosesInTheBattleSceneButNotForTheSpectatorOrThePrologue) {
    const struct {
        ZuE_GAMESCENE_TYPE scene;
        bool doorShown;
    } cases[] = {
        {ZuE_GAMESCENE_TYPE::Ingame, false},
        {ZuE_GAMESCENE_TYPE::Observer, true},
        {ZuE_GAMESCENE_TYPE::PrologueTutorial, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        ZuUIG_Door* door = ZuUIManager::Instance().p_door();
        ASSERT_NE(door, nullptr);
        door->PlayStart(0.1f, [] {});
        // Each case must begin with a visible door, or a hidden one after the build would prove
        // nothing.
        ASSERT_TRUE(door->gameObject()->ActiveSelf());
        pf::SceneManager::LoadScene(static_cast<int>(c.scene));
        engine.Step(0.02f);
        // The check follows with no frame between, so the door must be closed during the build
        // itself.
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameUIManager"));
        EXPECT_EQ(door->gameObject()->ActiveSelf(), c.doorShown);
        // Shuts the door in the two cases that left it shown, so the next case starts from the
        // same state.
        door->Close();
    }
}

} // namespace

namespace {

// --- the loading overlay ---

TEST_F(IngameUIManagerTest, TheLoadingOverlayRestartsItsSpinnerAtEveryOpening) {
    Manager();
    // Hidden until its first opening, the overlay is found under the main camera.
    pf::SceneObject* eye = pf::SceneObject::Create("MainCamera");
    // The main camera is found by this tag, and the hidden overlay is looked for below it.
    eye->SetTag("MainCamera");
    eye->AddComponent<pf::Camera>();
    pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameLoading"), eye);
    auto* loading = object->GetComponentInChildren<IngameLoading>(true);
    ASSERT_NE(loading, nullptr);
    dw::ConnectionBattleScreens& screens = Screens();

    screens.ShowLoading(true);
    engine.Step(0.02f); // the first opening reaches the panel on its first frame
    ASSERT_TRUE(loading->IsOpened());
    EXPECT_TRUE(loading->backShade->ActiveSelf());
    EXPECT_TRUE(loading->spinner->ActiveSelf());
    EXPECT_TRUE(loading->spinnerTween->IsPlaying());
    // The options are compared whole: the overlay may open after the game's end and is not
    // Closable, so the closer that shuts closable panels passes it by.
    EXPECT_EQ(loading->p_options(), Ingame_PanelBase::Options::OpenableAfterEndGame);
    Frames(3, 0.1f);
    // Read after three frames, when the spinner has moved; the check that it is above 0 keeps the
    // comparison with the second opening meaningful.
    const float midway = loading->spinnerTween->TweenFactor();

    screens.ShowLoading(false);
    Frames(3, 0.1f);
    EXPECT_FALSE(loading->IsOpened());
    EXPECT_FALSE(loading->backShade->ActiveSelf());
    EXPECT_FALSE(loading->spinner->ActiveSelf());

    // No frame runs before the checks, unlike at the first opening: the overlay has been reached
    // once and now opens at once.
    screens.ShowLoading(true);
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(loading->spinnerTween->TweenFactor(), midway) << "the spinner starts from its beginning again";
    EXPECT_TRUE(loading->spinner->ActiveSelf());
}

} // namespace

namespace {

// The tutorial as the battle screens see it, counting its resets.
class IngameUIManagerTutorialDouble : public dw::BattleTutorial {
public:
    // The answers are fixed and the other calls do nothing, since only the resets matter to the
    // test.
    int Code() const override { return 0; }
    void Set(int, bool) override {}
    void SetTutorialStep(int) override {}
    void ClearRunning() override {}
    bool IsIngameTutorialCleared() const override { return false; }
    // Counts instead of setting a flag, so that a second reset would show as well.
    void ResetBattleTutorial() override { ++resets; }
    void HideTutorialUI() override {}
    void ReleaseScenario() override {}
    int resets = 0;
};

TEST_F(IngameUIManagerTest, LeavingTheBattleSceneResetsTheBattleTutorial) {
    auto tutorial = std::make_unique<IngameUIManagerTutorialDouble>();
    // Taken before the double is handed over. The pointer moves but the object stays where it is,
    // so the reference remains valid as long as the role holds the double.
    const int& resets = tutorial->resets;
    dw::SetRole<dw::BattleTutorial>(std::move(tutorial));
    IngameUIManager* manager = Manager();
    engine.Step(0.02f);
    // Neither building the manager nor running it resets the tutorial; only its destruction below
    // does.
    EXPECT_EQ(resets, 0);
    pf::Destroy(manager->gameObject());
    // The destruction is carried out in this frame, and with it the single reset.
    engine.Step(0.02f);
    EXPECT_EQ(resets, 1);
}

} // namespace

namespace {

// --- the built battle scene ---

TEST_F(IngameUIManagerTest, InTheBuiltBattleSceneTheHiddenPanelsAreFoundUnderItsCamera) {
    // Registers the real builder under the same number in place of the empty scene from SetUp; the
    // load that follows then builds the full battle scene.
    pf::SceneManager::RegisterScene(IngameUIManagerIngameScene, "Ingame", BuildBattleScene);
    pf::SceneManager::LoadScene(IngameUIManagerIngameScene);
    engine.Step(0.02f);
    pf::Camera* camera = pf::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The camera hangs directly below the UI root, and the panels below the camera, which is where
    // a hidden one is looked for.
    EXPECT_EQ(camera->gameObject()->transform()->parent()->gameObject()->Name(), "UI_Root");

    // Here nobody created the overlay by hand: it must come with the scene and be found although
    // it is inactive.
    IngameLoading* loading = IngameLoading::inst();
    ASSERT_NE(loading, nullptr) << "hidden until its first opening";
    EXPECT_FALSE(loading->gameObject()->ActiveSelf());
    Screens().ShowLoading(true);
    engine.Step(0.02f);
    EXPECT_TRUE(loading->IsOpened());

    // The revive gauge belongs to the battle panels: the manager hands the
    // call on to the gauge the scene holds.
    pf::SceneObject* gaugeObject = pf::SceneObject::CreateUI("PanelReviveGage");
    PanelReviveGage::BuildTemplate(*gaugeObject);
    PanelReviveGage* gauge = gaugeObject->GetComponent<PanelReviveGage>();
    // A frame for the new gauge to come up before the manager is asked to start it.
    engine.Step(0.02f);
    int full = 0;
    IngameUIManager::Instance()->ShwoReviveGage(5.f, "부활중", [&full] { ++full; });
    EXPECT_TRUE(gauge->IsRunning());
    // Stops as soon as the callback has run. Five seconds are 250 frames of 0.02 s; the limit of
    // 400, or 8 s, only keeps a gauge that never fills from hanging the test.
    for (int frame = 0; frame < 400 && full == 0; ++frame) engine.Step(0.02f);
    EXPECT_EQ(full, 1) << "the gauge filled over its five seconds";
    EXPECT_FALSE(gauge->IsRunning());

    // Once the manager is destroyed and a frame has run, Instance gives null, so callers in the
    // battle have to check it before use.
    pf::Destroy(IngameUIManager::Instance()->gameObject());
    engine.Step(0.02f);
    EXPECT_EQ(IngameUIManager::Instance(), nullptr) << "a revival then has no manager to show the gauge";
    EXPECT_FALSE(gauge->IsRunning());
}

} // namespace
