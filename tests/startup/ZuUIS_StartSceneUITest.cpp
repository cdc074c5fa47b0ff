// The start scene's step queue, frame by frame on the manual clock, in the
// scene the game builds, with fake steps (tests/startup/StartSceneFixture.h).
#include "startup/ZuUIS_StartSceneUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuUIS_MessageBox.h"
#include "startup/ZuUIS_ProgressMessage.h"
#include "platform/ui/Panel.h"
#include "ui/ZuMessageBoxInfo.h"
#include "tests/startup/StartSceneFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using dwtest::FakeStepBase;
using dwtest::StepJournal;
using Step = E_STEP_TYPE;

// Builds the lines that the fake steps write to the journal when they start, one "run " entry for
// each child name.
std::vector<std::string> Runs(const std::vector<const char*>& children) {
    std::vector<std::string> runs;
    for (const char* child : children) runs.push_back(std::string("run ") + child);
    return runs;
}
// Derived from the screen's own table, so a change to the queue changes the expectation with it.
std::vector<std::string> FullQueueRuns() {
    std::vector<const char*> children;
    for (const auto& entry : ZuUIS_StartSceneUI::kFullQueue) children.push_back(entry.childName);
    return Runs(children);
}

// SetUp only registers the scene with its fake steps; a test calls Load itself once the session,
// player or texts it needs are in place, because the start-up begins on the first frame. The fakes
// write to the journal when they run and end when the test calls Finish, so the queue moves under
// the test's control. Frames moves time for fades, waits and scene changes.
class ZuUIS_StartSceneUITest : public ::testing::Test, public dwtest::StartSceneFixture {
protected:
    void SetUp() override { RegisterStartScene(); }
    void TearDown() override {
        // Static data that the progress message test fills; emptied so that its texts do not show
        // up elsewhere.
        LocalizationDB::localData.clear();
        UnregisterStartScene();
    }
    // Loads the start scene and runs its first frame (the screen's start).
    void Load() {
        LoadStartScene();
        Frames(1);
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_NE(screen(), nullptr);
    }
    // At the default step ten frames make one second, which the waits below count on.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Ends the running steps one by one until `child` runs.
    void FinishUntil(const char* child) {
        while (current() && current()->gameObject()->Name() != child) current()->Finish();
        // The loop also stops when no fake step is current, as after a missing step; this check
        // tells that end from reaching the child.
        ASSERT_NE(current(), nullptr) << child << " never ran";
    }
    // The queue holds only the steps still waiting. When it is empty the last step is still
    // running, so one more Finish is needed to end the start-up.
    void FinishAll() {
        while (current() && !screen()->p_stepQueue().empty()) current()->Finish();
        ASSERT_NE(current(), nullptr);
        current()->Finish();
    }
    std::string Label(const char* child) {
        pf::SceneObject* object = ZuObjectFinder::FindChild(screen()->gameObject(), child);
        auto* label = object ? object->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : "<none>";
    }

    pf::Engine engine; // its static reset empties the slots, the UI manager and the player
};

TEST_F(ZuUIS_StartSceneUITest, RunsTheFullQueueOneStepAtATimeInOrder) {
    ApiConstants::AppClientVersion = "1.2.3";
    Load();
    EXPECT_EQ(Label("GameVersion_Label"), "Version " + ApiConstants::GetServerCode() + ".1.2.3");
    const std::vector<std::string> expected = FullQueueRuns();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Finish starts the next step within the same call, so the journal grows by one each round
        // without a frame being stepped.
        ASSERT_EQ(StepJournal().size(), i + 1) << "one step at a time";
        FakeStepBase* running = current();
        ASSERT_NE(running, nullptr);
        EXPECT_TRUE(running->gameObject()->ActiveSelf()) << "shown while it runs";
        running->Finish();
        EXPECT_FALSE(running->gameObject()->ActiveSelf()) << "hidden once it ended";
    }
    EXPECT_EQ(StepJournal(), expected);
    EXPECT_TRUE(screen()->p_stepQueue().empty());
    EXPECT_EQ(current()->gameObject()->Name(), "Step_Push") << "the last step stays current";
}

TEST_F(ZuUIS_StartSceneUITest, StepsAreHiddenUntilTheyRun) {
    Load();
    for (const auto& entry : ZuUIS_StartSceneUI::kFullQueue) {
        FakeStepBase* waiting = step(entry.childName);
        ASSERT_NE(waiting, nullptr) << entry.childName;
        // Compares two truth values: a step has to be active exactly when it is the current one.
        EXPECT_EQ(waiting->gameObject()->ActiveSelf(), waiting == current()) << entry.childName;
    }
}

TEST_F(ZuUIS_StartSceneUITest, OnlyTheRunningStepsReportStartsTheNext) {
    Load();
    FinishUntil("Step_DetermineServer");
    // Emptied so that the loop below can demand that stale reports start nothing at all.
    StepJournal().clear();
    // Every other type, None included, is a stale report.
    for (Step other : {Step::OBB, Step::Logo, Step::VersionCheck, Step::IntializePlugin, Step::LoginRequest,
                       Step::Push, Step::None}) {
        SCOPED_TRACE(PfEnumTable(other).ToString(other));
        screen()->NextStep(other);
        EXPECT_TRUE(StepJournal().empty());
        EXPECT_EQ(current()->GetStepType(), Step::DetermineServer);
    }
    screen()->NextStep(Step::DetermineServer);
    EXPECT_EQ(StepJournal(), Runs({"Step_IntializePlugin"}));
}

TEST_F(ZuUIS_StartSceneUITest, AStepThatEndsTwiceAdvancesOnce) {
    Load();
    FakeStepBase* logo = current();
    logo->Finish();
    // By now Step_VersionCheck is current, so the second report of type Logo no longer matches and
    // is dropped.
    logo->Finish();
    EXPECT_EQ(StepJournal(), Runs({"Step_Logo", "Step_VersionCheck"}));
    EXPECT_EQ(current()->GetStepType(), Step::VersionCheck);
}

TEST_F(ZuUIS_StartSceneUITest, WithASignedInSessionTheNineStepsRunAndTheVersionLabelStays) {
    // Set before Load, since the choice between the full and the short queue falls when the screen
    // starts.
    ZuNetworkManager::Instance().isSigninSession = true;
    Load();
    EXPECT_EQ(Label("GameVersion_Label"), "") << "RestoreSession leaves the label";
    FinishAll();
    // Compared with the full queue, Step_Logo and Step_IntializePlugin are among those left out.
    EXPECT_EQ(StepJournal(), Runs({"Step_VersionCheck", "Step_DetermineServer", "Step_InitMobtech",
                                   "Step_LoginRequest", "Step_TermsAgree", "Step_GameDBLoad",
                                   "Step_PromotionInfoLoad", "Step_ScenarioRequest", "Step_Push"}));
    // The flag is on a singleton; left set, it would give later tests the short queue.
    ZuNetworkManager::Instance().isSigninSession = false;
}

TEST_F(ZuUIS_StartSceneUITest, GameStartAgainDropsTheOldQueueAndIgnoresItsLateReport) {
    Load();
    FinishUntil("Step_LoginRequest");
    FakeStepBase* login = current();
    StepJournal().clear();
    screen()->GameStart();
    EXPECT_EQ(StepJournal(), Runs({"Step_Logo"}));
    // One less than the table, because the first step has been taken out of the queue to run.
    EXPECT_EQ(screen()->p_stepQueue().size(), std::size(ZuUIS_StartSceneUI::kFullQueue) - 1);
    login->Finish(); // the old run's step ends late
    EXPECT_EQ(StepJournal(), Runs({"Step_Logo"}));
    EXPECT_FALSE(login->gameObject()->ActiveSelf()) << "its End still hides it";
    EXPECT_EQ(current()->GetStepType(), Step::Logo);

    // The old run's report of the new queue's first step's type is taken.
    screen()->GameStart();
    FakeStepBase* logo = current();
    StepJournal().clear();
    screen()->GameStart();
    // Reports are matched by type alone and carry no mark of their run. The restarted queue also
    // stands at Logo, so this one counts and Step_VersionCheck starts.
    logo->Finish();
    EXPECT_EQ(StepJournal(), Runs({"Step_Logo", "Step_VersionCheck"}));
}

TEST_F(ZuUIS_StartSceneUITest, TheRestartRequestOfTheGameManagerRunsGameStart) {
    Load();
    FinishUntil("Step_TermsAgree");
    StepJournal().clear();
    // With the start scene already loaded the request restarts the queue inside this call, which
    // is why the journal is checked before any frame.
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
    EXPECT_EQ(StepJournal(), Runs({"Step_Logo"}));
    // Gives a scene load, had one been requested, the frames it needs to take effect.
    Frames(2);
    EXPECT_EQ(ActiveScene(), dwtest::kStartScene) << "the loaded start scene is not loaded again";
}

TEST_F(ZuUIS_StartSceneUITest, TheStateLabelIsClearedForEachStep) {
    Load();
    current()->SetStateUI("checking");
    EXPECT_EQ(Label("State_Label"), "checking");
    current()->Finish();
    EXPECT_EQ(Label("State_Label"), "");
}

TEST_F(ZuUIS_StartSceneUITest, TheEmptyQueueFadesOutAndLeavesOnlyWhenTheFadeCompletes) {
    // A player with a nickname is an existing account, so the start-up leaves for the lobby and
    // not for the tutorial.
    ZuPlayerInfo::Get().UpdateUserData([] {
        ZuPlayerInfo::User user;
        user.nickname = "dev";
        return user;
    }());
    Load();
    ASSERT_NE(fadeTween(), nullptr);
    EXPECT_FLOAT_EQ(fadeTween()->delay, 0.5f) << "the fade-in at the start";
    EXPECT_FLOAT_EQ(fadeTween()->duration, 1.0f);
    EXPECT_FALSE(fade()->gameObject()->ActiveSelf()) << "and the overlay hidden at once";

    FinishAll();
    EXPECT_TRUE(fade()->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(fadeTween()->delay, 0.3f);
    EXPECT_FLOAT_EQ(fadeTween()->duration, 1.5f);
    Frames(18); // the tween starts a frame later: 1.7 s of its 1.8 s
    EXPECT_EQ(ActiveScene(), dwtest::kStartScene);
    EXPECT_NE(screen(), nullptr);
    // The first of these frames brings the tween to its full 1.8 s, 0.3 s of delay plus 1.5 s of
    // fading, and the change of scene follows.
    Frames(2);
    EXPECT_EQ(ActiveScene(), dwtest::kLobbyScene);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(ZuUIS_StartSceneUITest, ALateSecondReportOfTheLastStepOnlyReplaysTheFade) {
    ZuPlayerInfo::Get().UpdateUserData([] {
        ZuPlayerInfo::User user;
        user.nickname = "dev";
        return user;
    }());
    Load();
    FinishAll();
    // One second into a fade of 1.8 s, so the next report arrives while the fade is still running.
    Frames(10);
    int loads = 0;
    auto token = pf::SceneManager::SceneLoaded().Add([&](pf::Scene*, pf::LoadSceneMode) { ++loads; });
    current()->Finish(); // the same type as the current step: taken, the fade starts over
    // Three seconds are enough for the restarted fade, and also for the first one, whose
    // completion would have shown up as a second load.
    Frames(30);
    // The handler refers to the local counter, so it has to be gone before the test returns.
    pf::SceneManager::SceneLoaded().Remove(token);
    EXPECT_EQ(loads, 1) << "the replaced fade's completion was dropped";
    EXPECT_EQ(ActiveScene(), dwtest::kLobbyScene);
}

// How FinishStartScene leaves: by nickname, and the per-user navigator option.
TEST_F(ZuUIS_StartSceneUITest, LeavesForTheTutorialOrTheLobbyByNickname) {
    // One row for each combination of nickname and stored options, with the state expected after
    // leaving. The value -1 stands for an entry that is never written, which differs from an entry
    // written as off.
    struct Case {
        const char* nickname;
        int perUserNavi;  // -1: no per-user entry
        int deviceNavi;   // -1: no device-wide entry
        int scene;
        bool navi;        // the per-user option afterwards
        bool isNewUser;
    };
    const Case cases[] = {
        {"", -1, -1, dwtest::kTutorialScene, true, true},
        {"", 0, 0, dwtest::kTutorialScene, true, true},     // a new account always gets the new navigator
        {"dev", 0, 1, dwtest::kLobbyScene, false, false},   // an existing per-user entry stays
        {"dev", 1, 0, dwtest::kLobbyScene, true, false},
        {"dev", -1, 1, dwtest::kLobbyScene, true, false},   // none: the device-wide one is copied
        {"dev", -1, 0, dwtest::kLobbyScene, false, false},
        {"dev", -1, -1, dwtest::kLobbyScene, false, false}, // neither: off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("nickname '") + c.nickname + "' per-user " + std::to_string(c.perUserNavi) +
                     " device " + std::to_string(c.deviceNavi));
        // Empties the stored options for each row; otherwise a row with -1 would find the entry of
        // the row before.
        pf::PlayerPrefs::DeleteAll();
        ZuUserConfig& config = ZuUserConfig::Instance();
        // The second argument chooses the entry: true for the one of the user, false for the one
        // of the device.
        if (c.perUserNavi >= 0) config.SetUseNewNavi(c.perUserNavi == 1, true);
        if (c.deviceNavi >= 0) config.SetUseNewNavi(c.deviceNavi == 1, false);
        ZuPlayerInfo& player = ZuPlayerInfo::Create();
        ZuPlayerInfo::User user;
        user.nickname = c.nickname;
        player.UpdateUserData(user);
        int tutorialMarks = 0, scenarioSessions = 0;
        dwtest::CoreRoles().Tutorial().tutorialMarkRunning = [&] { ++tutorialMarks; };
        dwtest::CoreRoles().Session().initScenarioSession = [&] { ++scenarioSessions; };

        // Loaded anew for each row, because the row before has left the start scene.
        Load();
        auto* loading = ZuUIManager::Instance().p_s_loading<pf::Component>();
        ASSERT_NE(loading, nullptr);
        // Called directly, so the steps and the fade are skipped and two frames are enough for the
        // scene change.
        screen()->FinishStartScene();
        Frames(2);
        EXPECT_EQ(ActiveScene(), c.scene);
        // Whichever branch was taken, the user has an entry of their own afterwards, so the
        // device-wide one is consulted only once.
        EXPECT_TRUE(config.HasKeyUseNewNavi(true));
        EXPECT_EQ(config.GetUseNewNavi(true), c.navi);
        EXPECT_EQ(ZuPlayerInfo::Get().isNewUser, c.isNewUser);
        EXPECT_EQ(tutorialMarks, c.isNewUser ? 1 : 0);
        EXPECT_EQ(scenarioSessions, c.isNewUser ? 1 : 0);
        EXPECT_EQ(screen(), nullptr);
    }
}

TEST_F(ZuUIS_StartSceneUITest, WithoutAPlayerStateTheAccountIsNew) {
    // No player state is created before this, so the screen has to cope with its absence and treat
    // it like an empty nickname.
    Load();
    screen()->FinishStartScene();
    Frames(2);
    EXPECT_EQ(ActiveScene(), dwtest::kTutorialScene);
}

TEST_F(ZuUIS_StartSceneUITest, TheStartScenesOwnOverlaysAreHandedOutWhileItIsLoaded) {
    Load();
    ZuUIManager& ui = ZuUIManager::Instance();
    // These getters give only the overlays of the loaded start scene and return null once it is
    // gone, as the end of the test shows. Checking them first also protects the dereferences that
    // follow.
    ASSERT_NE(ui.p_s_fadeInOut<pf::Component>(), nullptr);
    ASSERT_NE(ui.p_s_messageBox<pf::Component>(), nullptr);
    ASSERT_NE(ui.p_s_loading<pf::Component>(), nullptr);
    EXPECT_EQ(ui.p_fadeInOut<pf::Component>()->gameObject()->Name(), "UIS_FadeInOut");
    EXPECT_EQ(ui.p_messageBox<pf::Component>()->gameObject()->Name(), "UIS_MessageBox");
    EXPECT_EQ(ui.p_loading<pf::Component>()->gameObject()->Name(), "UIS_Loading");
    EXPECT_EQ(ui.p_loading<pf::Component>()->transform()->parent()->gameObject(), screen()->gameObject());
    EXPECT_FALSE(ui.p_fadeInOut<pf::Component>()->gameObject()->ActiveSelf()) << "hidden at the start";

    screen()->FinishStartScene();
    Frames(2);
    EXPECT_EQ(ui.p_s_fadeInOut<pf::Component>(), nullptr);
    EXPECT_EQ(ui.p_s_messageBox<pf::Component>(), nullptr);
    EXPECT_EQ(ui.p_s_loading<pf::Component>(), nullptr);
}

TEST_F(ZuUIS_StartSceneUITest, TheBackKeyGoesToTheRunningStepElseToTheQuitBox) {
    Load();
    FinishUntil("Step_VersionCheck");
    // Makes the fake accept the back key. The next step is left as it is, so it is asked,
    // declines, and the quit box opens.
    current()->takesBack = true;
    StepJournal().clear();
    ZuUIManager::Instance().OnBack();
    EXPECT_EQ(StepJournal(), std::vector<std::string>{"back Step_VersionCheck"});
    EXPECT_TRUE(box()->shown.empty());

    current()->Finish();
    StepJournal().clear();
    ZuUIManager::Instance().OnBack();
    EXPECT_EQ(StepJournal(), std::vector<std::string>{"back Step_DetermineServer"});
    ASSERT_EQ(box()->shown.size(), 1u);
    EXPECT_EQ(box()->shown[0].message, "게임을 종료하시겠습니까?");
}

TEST_F(ZuUIS_StartSceneUITest, BeforeAnyStepTheScreenDoesNotTakeTheBackKey) {
    pf::SceneObject* object = pf::SceneObject::Create("Bare");
    // Deactivated before the component is added, so that its start does not run and no step is
    // ever current.
    object->SetActive(false);
    auto* bare = object->AddComponent<ZuUIS_StartSceneUI>();
    EXPECT_FALSE(bare->OnBack());
}

TEST_F(ZuUIS_StartSceneUITest, AMissingStepLeavesTheStartUpStanding) {
    // SetUp has already registered the complete scene; it is taken back before one without the
    // terms step is registered.
    UnregisterStartScene();
    RegisterStartScene({"ZuUIS_Step_TermsAgree"});
    Load();
    FinishUntil("Step_LoginRequest");
    current()->Finish();
    EXPECT_EQ(screen()->p_curStep(), nullptr);
    // Three seconds, longer than the whole fade-out of 1.8 s, so a fade begun by mistake would
    // have left the scene by now.
    Frames(30);
    EXPECT_EQ(StepJournal().back(), "run Step_LoginRequest");
    EXPECT_FALSE(fade()->gameObject()->ActiveSelf()) << "no fade-out";
    EXPECT_EQ(ActiveScene(), dwtest::kStartScene);
}

TEST_F(ZuUIS_StartSceneUITest, TheLeastStepsEndAtOnceWithTheirOwnTypes) {
    // Replaces the registration of SetUp by one in which the four named steps are real and the
    // rest stay fakes.
    UnregisterStartScene();
    // The version check asks the server (VersionCheckStepTest); here it is a fake.
    RegisterRealStartScene({"ZuUIS_Step_DetermineServer", "ZuUIS_Step_InitalizePlugin", "ZuUIS_Step_InitMobtech",
                            "ZuUIS_Step_Push"});
    Load();
    EXPECT_EQ(StepJournal(), Runs({"Step_Logo"}));
    current()->Finish();
    EXPECT_EQ(StepJournal(), Runs({"Step_Logo", "Step_VersionCheck"}));
    current()->Finish();
    Frames(1); // the plug-in step ends at the frame's late update
    Frames(31); // the SMS kit's set-up takes 3 s
    // Real steps do not write to the journal, so it jumps from Step_VersionCheck to
    // Step_LoginRequest although three steps ran between them.
    EXPECT_EQ(StepJournal(), Runs({"Step_Logo", "Step_VersionCheck", "Step_LoginRequest"}))
        << "the server choice and the plug-in passed within the frame, the SMS kit in 3 s";
    FinishUntil("Step_ScenarioRequest");
    current()->Finish();
    // Asks the screen and not the fixture's current(), which deals in fakes, while the push step
    // is a real one here.
    EXPECT_EQ(screen()->p_curStep()->GetStepType(), Step::Push);
    EXPECT_FALSE(screen()->p_curStep()->gameObject()->ActiveSelf());
    EXPECT_TRUE(fade()->gameObject()->ActiveSelf()) << "the push step ended the queue: the fade-out";
    EXPECT_FLOAT_EQ(fadeTween()->duration, 1.5f);
}

// The retry wait of the steps: the delay three times, the third only once
// the application has focus.
TEST_F(ZuUIS_StartSceneUITest, TheDelayedCallWaitsItsDelayThriceAndForFocus) {
    struct Case {
        float loseFocusAt; // seconds after the failure; < 0: keeps focus
        float regainAt;
        float earliest;    // no call before this
    };
    // With a delay of 1 s the waits end at 1, 2 and 3 s. In the last row there is no focus at 2 s,
    // so the third wait starts at 4 s and the call comes at 5 s.
    const Case cases[] = {
        {-1.0f, 0.0f, 3.0f},
        {0.5f, 1.5f, 3.0f}, // focus back before the second wait ends: no extra wait
        {1.5f, 4.0f, 5.0f}, // no focus when the second wait ends: the third starts on its return
    };
    constexpr float kFrame = 0.05f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loseFocusAt);
        pf::Application::SetFocused(true);
        Load();
        int calls = 0;
        current()->DelayCall([&] { ++calls; }, 1.0f);
        float calledAt = -1.0f;
        // At 0.05 s a frame this gives up after 8 s, well past the latest expected call.
        for (int frame = 0; frame < 160 && calls == 0; ++frame) {
            const float t = frame * kFrame;
            // The 0.001 s margin absorbs the rounding of frame * kFrame, so that focus changes on
            // the intended frame.
            pf::Application::SetFocused(c.loseFocusAt < 0.0f || t < c.loseFocusAt - 0.001f ||
                                        t >= c.regainAt - 0.001f);
            engine.Step(kFrame);
            // The call happens during the step, so the time taken is that of the frame's end.
            if (calls) calledAt = (frame + 1) * kFrame;
        }
        EXPECT_EQ(calls, 1);
        EXPECT_GE(calledAt, c.earliest - 0.001f);
        // Allows about two frames of lateness, since each wait can only end on a frame.
        EXPECT_LT(calledAt, c.earliest + 0.11f);
    }
    pf::Application::SetFocused(true);
}

TEST_F(ZuUIS_StartSceneUITest, HidingTheStepStopsItsDelayedCall) {
    Load();
    int calls = 0;
    FakeStepBase* logo = current();
    logo->DelayCall([&] { ++calls; }, 1.0f);
    // Stops after about one of the three seconds; the 40 frames after Finish would cover the rest
    // if the call were still pending.
    Frames(10);
    logo->Finish();
    Frames(40);
    EXPECT_EQ(calls, 0);
}

TEST_F(ZuUIS_StartSceneUITest, TheProgressMessageCyclesItsDotsAndWaitingTexts) {
    // Only the numbers 1 and 2 exist, so the search for waiting texts ends there and the cycle
    // returns to the first.
    LocalizationDB::localData.Set("Net_Title_Wv1", "first");
    LocalizationDB::localData.Set("Net_Title_Wv2", "second");
    Load();
    pf::SceneObject* object = ZuObjectFinder::FindChild(screen()->gameObject(), "ProgressMessage");
    auto* progress = object->GetComponent<ZuUIS_ProgressMessage>();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(object->ActiveSelf()) << "hidden when created";
    EXPECT_EQ(progress->p_lblLoading()->Text(), "Loading");

    object->SetActive(true);
    std::vector<std::string> dots{progress->p_lblLoading()->Text()};
    std::vector<std::string> texts{progress->p_lblMessage()->Text()};
    // Ten frames make one second: the dots are sampled every second, the message every fifth.
    for (int second = 1; second <= 10; ++second) {
        Frames(10);
        dots.push_back(progress->p_lblLoading()->Text());
        if (second % 5 == 0) texts.push_back(progress->p_lblMessage()->Text());
    }
    // Showing the object already counts one dot, and the count then runs 1, 2, 3, 0. Eleven
    // samples therefore end at three dots.
    EXPECT_EQ(dots, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading", "Loading.",
                                              "Loading..", "Loading...", "Loading", "Loading.", "Loading..",
                                              "Loading..."}));
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second", "first"})) << "up to the first missing number";

    object->SetActive(false);
    Frames(30);
    EXPECT_EQ(progress->p_lblLoading()->Text(), "Loading...") << "stopped while hidden";
    object->SetActive(true);
    // Showing it again moves both cycles on by one: three dots wrap to none, and "first" gives way
    // to "second".
    EXPECT_EQ(progress->p_lblLoading()->Text(), "Loading") << "the count carries on";
    EXPECT_EQ(progress->p_lblMessage()->Text(), "second");
}

TEST_F(ZuUIS_StartSceneUITest, TheStartScenesMessageBoxKeepsTheTopLayerAndTheRequestsDepth) {
    UnregisterStartScene();
    RegisterRealStartScene({}, false); // the real start-scene box
    Load();
    auto* box = ZuUIManager::Instance().p_s_messageBox<ZuUIS_MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ZuUIManager::Instance().p_messageBox<ZuUIS_MessageBox>(), box);
    auto request = std::make_shared<ZuMessageBoxInfo>();
    request->message = "message";
    request->type = ZuE_MESSAGE_BOX_TYPE::OK;
    // The request asks for both a depth and a layer. The box takes the depth of 1700 but stays on
    // "Top", so a request cannot put it below the other layers.
    request->customDepth = 1700;
    request->customSortingLayer = "Default";
    box->ShowMessage(request);
    // The argument true includes inactive objects, so the panel is found whether or not it is
    // shown.
    auto* panel = box->gameObject()->GetComponentInChildren<pf::ui::Panel>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SortingLayerName(), "Top");
    EXPECT_EQ(panel->Depth(), 1700);
    ASSERT_NE(box->p_messageBoxInfo(), nullptr);
    EXPECT_EQ(box->p_messageBoxInfo()->message, "message");
}

} // namespace
