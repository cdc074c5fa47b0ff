/*
 * Follows a scene change from the request through door, clean-up and load to the manager's record
 * of current and previous scene, and also checks the game manager's version number, links, web
 * view and quitting. Fake screens and hooks note what they are asked to do in one journal, so the
 * order of the steps can be compared as a list. Time runs on a manual clock: routines and scene
 * loads that wait for a frame move on only when a test steps the engine, and many checks depend on
 * the exact frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGameSceneTypeExtension.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuSceneManager.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/kits/Kits.h"
#include "platform/kits/WebView.h"
#include "platform/lib/Exceptions.h"
#include "tests/support/CoreRoleDoubles.h"

using Scene = ZuE_GAMESCENE_TYPE;

namespace {

// Points at the running fixture's `notes`. It is a file-level pointer because the fakes and most
// of the hook lambdas have no access to the fixture.
std::vector<std::string>* journal = nullptr;
void Note(std::string what) {
    if (journal) journal->push_back(std::move(what));
}

// The door as the UI layer builds it: calls back after game-time seconds.
class FakeDoor : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::IDoorScreen {
public:
    // Registering itself here means that adding the component is enough for the game to have a
    // door.
    void Awake() override { ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Door, this); }
    void PlayStart(float delay, Callback callback) override {
        // std::to_string gives six decimals, so 1 second becomes "1.000000" and is cut to "1.0".
        Note("door " + std::to_string(delay).substr(0, 3));
        StartRoutine(After(delay, std::move(callback)));
    }

private:
    // The callback is taken by value because the coroutine outlives the call that started it; a
    // reference would dangle after the first wait.
    pf::Routine After(float delay, Callback callback) {
        co_await pf::WaitForSeconds(delay);
        callback();
    }
};

class SceneFlowLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    // The close time is cut to whole seconds in the note, as in "loading hide 10".
    void Show(bool show, float closeTime) override {
        Note(std::string("loading ") + (show ? "show " : "hide ") + std::to_string(static_cast<int>(closeTime)));
    }
    bool p_isLoading() const override { return false; }
};

class SceneFlowStartUI : public dw::IStartScreen {
public:
    // This note is how a test sees that the start UI was restarted.
    void GameStart() override { Note("GameStart"); }
};

class FakeLobbyScreen : public pf::ScriptBehaviour, public dw::IUIScene {
public:
    void ChangeScene(ZuE_UI_PART, ZuE_UI_PART) override {}
    void CloseScene() override { Note("CloseScene"); }
    bool OnBack() override { return false; }
};

// Does nothing itself; it stands for a global screen where a test only asks whether its object
// survives.
class FakeGlobal : public pf::ScriptBehaviour, public dw::IUIGlobal {};

class SceneFlowLinks : public dw::IUrlTable {
public:
    explicit SceneFlowLinks(std::map<std::string, std::string> urls) : urls_(std::move(urls)) {}
    // A name that is not in the table gives an empty address, not an error. The view is turned
    // into a string because the map's default comparison cannot look up a string_view.
    std::string GetUrl(std::string_view name) const override {
        auto it = urls_.find(std::string(name));
        return it == urls_.end() ? std::string() : it->second;
    }

private:
    std::map<std::string, std::string> urls_;
};

class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        // The managers and hook slots of the previous test went with its
        // engine's static reset.
        journal = &notes;

        pf::SceneManager::ClearBuildList();
        // The numbers of the scene type serve as build indexes, for example 1 for the lobby, 2 for
        // Ingame and 8 for PvE. Index 7 is not registered.
        for (int index : {0, 1, 2, 3, 4, 5, 6, 8})
            pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});
        // Puts the game in the start scene, from which the tests make their first request.
        pf::SceneManager::LoadScene(0);

        dwtest::CoreRoles().Resources().clearAllPreload = [] { Note("clearAllPreload"); };
        dwtest::CoreRoles().Resources().clearAsyncList = [] { Note("clearAsyncList"); };
        dwtest::CoreRoles().Resources().clearPool = [] { Note("clearPool"); };
        // The size of the team list is noted here and in destroyIngameSession, so the journal also
        // shows between which steps the list is emptied.
        dwtest::CoreRoles().Resources().clearAtlas = [] {
            Note("clearAtlas team=" + std::to_string(ZuNetworkManager::Instance().p_teamRoomUserList().size()));
        };
        dwtest::CoreRoles().Session().destroyIngameSession = [] {
            Note("destroyIngame team=" + std::to_string(ZuNetworkManager::Instance().p_teamRoomUserList().size()));
        };
        dwtest::CoreRoles().Sockets().destroyBattleSocket = [](float delay) { Note("destroySocket " + std::to_string(delay).substr(0, 3)); };

        ZuUIManager::Instance().SetStartSceneUI(startOwner(), &startUI);
    }
    void TearDown() override {
        // Cut off first, so that whatever still runs during the resets or while the engine ends no
        // longer writes to `notes`.
        journal = nullptr;
        LocalizationDB::language = SupportLanguage{};
        pf::SceneManager::ClearBuildList();
        pf::kits::Kits::ResetToDefaults();
        pf::android::Bridge::Reset();
        pf::Application::Reset();
        pf::Time::Reset();
    }

    // Registrations need a live owner; the persistent scene keeps it.
    pf::Object* startOwner() { return Persistent("StartUIOwner"); }
    // The object has to survive the scene loads that the tests trigger, or the screens registered
    // with it would go with the start scene.
    pf::SceneObject* Persistent(const std::string& name) {
        pf::SceneObject* object = pf::SceneObject::Create(name);
        pf::DontDestroyOnLoad(object);
        return object;
    }
    // Left out of SetUp because it changes the flow: without a door a battle scene is cleaned up
    // for and loaded at once, with one both wait for its callback.
    void AddDoor() { Persistent("UIG_Door")->AddComponent<FakeDoor>(); }
    // Also makes the lobby the current UI scene, so that the next scene change has a screen to
    // close and the journal starts with "CloseScene".
    void AddLobbyScreen() {
        auto* lobbyScreen = Persistent("Lobby")->AddComponent<FakeLobbyScreen>();
        ZuUIManager::Instance().RegisterSceneUI(ZuE_UI_SCENE::L_Lobby, lobbyScreen);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    }
    // With the default step ten frames make one second, the time the door takes.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // The scene the engine has loaded. The manager's p_currentGameScene follows a frame later, so
    // the two can differ.
    int Active() { return pf::SceneManager::GetActiveScene()->BuildIndex(); }
    ZuGameManager& gm() { return ZuGameManager::Instance(); }

    // Declared ahead of `notes` and therefore destroyed after it, which is why `journal` must be
    // null by then.
    pf::Engine engine;
    std::vector<std::string> notes;
    SceneFlowStartUI startUI;
};

TEST_F(SceneFlowTest, BattleScenesAreExactlyTwoThreeFourSixAndEight) {
    // The range reaches one past both ends and takes in the gaps, 5 and 7, which are not battle
    // scenes.
    for (int n = -1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const bool battle = n == 2 || n == 3 || n == 4 || n == 6 || n == 8;
        EXPECT_EQ(ZuGameManager::IsBattleSecne(static_cast<Scene>(n)), battle);
    }
    // Values far outside the enum must give false as well; a mask shifted by such a number would
    // be undefined without a range check first.
    EXPECT_FALSE(ZuGameManager::IsBattleSecne(static_cast<Scene>(100)));
    EXPECT_FALSE(ZuGameManager::IsBattleSecne(static_cast<Scene>(-100)));

    // The start scene comes last, because asking for it while it is current only restarts its UI
    // and loads nothing.
    for (int n : {1, 2, 3, 4, 5, 6, 8, 0}) {
        SCOPED_TRACE(n);
        gm().ChangeScene(static_cast<Scene>(n));
        // With no door the scene is loaded when ChangeScene returns; this frame lets the manager
        // take the number over as current.
        Frames(1);
        EXPECT_EQ(static_cast<int>(gm().p_currentGameScene()), n);
        EXPECT_EQ(gm().IsLoadedBattleScene(), ZuGameManager::IsBattleSecne(static_cast<Scene>(n)));
    }
}

TEST_F(SceneFlowTest, LobbyFromStartCleansUpTheBattleSideAndMovesTheScenesOnLoad) {
    AddLobbyScreen();
    // Two entries, so that the counts in the journal can show the list being emptied.
    ZuNetworkManager::Instance().p_teamRoomUserList().resize(2);
    ZuNetworkManager::Instance().isGameWin = true;

    auto operation = gm().ChangeSceneAsync(Scene::LobbyScene);
    ASSERT_NE(operation, nullptr);
    // The whole clean-up has run inside the call, before a frame passes. The counts go from 2 to
    // 0, so the team list is emptied after the atlas is cleared and before the ingame session is
    // destroyed.
    EXPECT_EQ(notes, (std::vector<std::string>{"CloseScene", "clearAllPreload", "clearAsyncList", "clearPool",
                                               "clearAtlas team=2", "destroyIngame team=0", "destroySocket 0.1"}));
    EXPECT_TRUE(ZuNetworkManager::Instance().isGameWin); // only a battle target clears it
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::None);

    Frames(1); // the load completes at this frame's end
    EXPECT_EQ(Active(), 1);
    // The engine has changed scenes but the manager has not: code that reads the current scene in
    // this frame still gets the old one. The next frame moves current to previous and sets the new
    // scene.
    EXPECT_EQ(gm().p_currentGameScene(), Scene::StartScene);
    Frames(1);
    EXPECT_EQ(gm().p_prevGameScene(), Scene::StartScene);
    EXPECT_EQ(gm().p_currentGameScene(), Scene::LobbyScene);
}

TEST_F(SceneFlowTest, BattleTargetClearsTheWinFlagAndTheUnusedGlobalScreens) {
    pf::SceneObject* cameraObject = Persistent("Main Camera");
    cameraObject->SetTag("MainCamera");
    pf::Camera* camera = cameraObject->AddComponent<pf::Camera>();
    // None of the four channels matches opaque black, so the check below proves that each one was
    // set, alpha included.
    camera->SetBackgroundColor(pf::Color{0.2f, 0.3f, 0.4f, 0.5f});
    // Refs are used because most of these objects are expected to be destroyed; a Ref then tests
    // false where a raw pointer would dangle.
    std::vector<pf::Ref<pf::SceneObject>> globals;
    for (int id = 1; id <= 9; ++id) {
        globals.emplace_back(Persistent("Global" + std::to_string(id)));
        ZuUIManager::Instance().RegisterGlobalUI(static_cast<ZuE_UI_SCENE>(id),
                                                 globals.back()->AddComponent<FakeGlobal>());
    }
    ZuNetworkManager::Instance().isGameWin = true;
    ZuNetworkManager::Instance().p_teamRoomUserList().resize(1);
    AddLobbyScreen();

    gm().ChangeScene(Scene::Observer);
    // For a battle target the list ends at the atlas: the ingame session and the battle socket are
    // left alone, unlike on the way to the lobby.
    EXPECT_EQ(notes, (std::vector<std::string>{"CloseScene", "clearAllPreload", "clearAsyncList", "clearPool",
                                               "clearAtlas team=1"}));
    EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin);
    EXPECT_TRUE(ZuNetworkManager::Instance().p_teamRoomUserList().empty());
    EXPECT_EQ(camera->BackgroundColor(), (pf::Color{0, 0, 0, 1}));
    // Gives the removal of the global screens a frame to take effect before the Refs are read.
    Frames(1);
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        // Only screens 4, 6 and 8 outlive the change. The ids start at 1 and the vector at 0,
        // hence the subtraction.
        EXPECT_EQ(static_cast<bool>(globals[id - 1]), id == 4 || id == 6 || id == 8);
    }
}

TEST_F(SceneFlowTest, DoorHoldsTheCleanUpAndTheLoadForOneSecond) {
    AddDoor();
    gm().ChangeScene(Scene::Ingame);
    // Only the door has been asked so far; clean-up and load both wait for its callback, so the
    // old scene stays intact while the door plays.
    EXPECT_EQ(notes, (std::vector<std::string>{"door 1.0"}));
    // Nine steps of 0.1 make 0.9 seconds, just short of the door's delay.
    Frames(9);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(Active(), 0);
    Frames(1); // 1.0 s: the door calls back, the load completes at the frame's end
    EXPECT_EQ(notes, (std::vector<std::string>{"door 1.0", "clearAllPreload", "clearAsyncList", "clearPool",
                                               "clearAtlas team=0"}));
    EXPECT_EQ(Active(), 2);
    EXPECT_EQ(gm().p_currentGameScene(), Scene::StartScene);
    Frames(1);
    EXPECT_EQ(gm().p_currentGameScene(), Scene::Ingame);
    EXPECT_EQ(gm().p_prevGameScene(), Scene::StartScene);
}

TEST_F(SceneFlowTest, PvEThroughTheDoorHidesTheLoadingScreenOnlyOnTheDirectLoad) {
    // From the lobby, where the loading overlay is the global one (the start
    // scene has its own).
    gm().ChangeScene(Scene::LobbyScene);
    Frames(1);
    AddDoor();
    auto* loading = Persistent("Loading")->AddComponent<SceneFlowLoading>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
    // Drops the notes of the trip to the lobby, so that the list holds only what the PvE change
    // does.
    notes.clear();

    gm().ChangeScene(Scene::PvE);
    Frames(10);
    ASSERT_FALSE(notes.empty());
    // The hide request is the last note of the direct load, after the clean-up steps, and it
    // carries a close time of 10.
    EXPECT_EQ(notes.back(), "loading hide 10");
    Frames(1);
    EXPECT_EQ(gm().p_currentGameScene(), Scene::PvE);

    notes.clear();
    // Goes back to the lobby so that the second request starts from the same scene as the first,
    // with the same overlay in place.
    gm().ChangeScene(Scene::LobbyScene);
    Frames(1);
    notes.clear();
    EXPECT_EQ(gm().ChangeSceneAsync(Scene::PvE), nullptr); // door path: no operation handed out
    // Ten frames for the door and two more for the load that starts behind it.
    Frames(12);
    EXPECT_EQ(Active(), 8);
    // Searching backwards from position 0 can only match at the start, so this is a test for the
    // prefix "loading".
    for (const std::string& n : notes) EXPECT_EQ(n.rfind("loading", 0), std::string::npos) << n;
}

TEST_F(SceneFlowTest, ZovuzaStoryTakesTheNonBattleBranchWithoutTheDoor) {
    AddDoor();
    gm().ChangeScene(Scene::ZovuzaStory);
    ASSERT_FALSE(notes.empty());
    // The first note is a clean-up step although a door is registered, and the last is the battle
    // socket, which a battle target leaves alone.
    EXPECT_EQ(notes.front(), "clearAllPreload");
    EXPECT_EQ(notes.back(), "destroySocket 0.1");
    // Already active without a frame in between, since this is the direct load.
    EXPECT_EQ(Active(), 5);
}

TEST_F(SceneFlowTest, StartSceneRequestRestartsTheStartUIOnlyWhenItIsCurrent) {
    // The start scene is both loaded and current, so there is no load and no operation to return,
    // only the call to GameStart.
    EXPECT_EQ(gm().ChangeSceneAsync(Scene::StartScene), nullptr);
    EXPECT_EQ(notes, (std::vector<std::string>{"GameStart"}));
    EXPECT_EQ(ZuGlobalObject::Instance(), nullptr); // no routine was started

    gm().ChangeScene(Scene::LobbyScene);
    Frames(1);
    // Loads past the manager, which is how the engine's scene and the manager's current scene come
    // to disagree.
    pf::SceneManager::LoadScene(0); // the start scene active, the lobby still current
    notes.clear();
    gm().ChangeScene(Scene::StartScene);
    // With the start scene loaded but not current, the request does nothing: no restart, no
    // clean-up, and the lobby stays current.
    EXPECT_TRUE(notes.empty());
    Frames(2);
    EXPECT_EQ(gm().p_currentGameScene(), Scene::LobbyScene);
}

TEST_F(SceneFlowTest, FailedLoadBehindTheDoorIsLoggedAndStopsWaiting) {
    AddDoor();
    // Leaves only scene 0 registered, so the load of Story must fail, and only after the door has
    // called back.
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(0, "Scene0", [](pf::Scene&) {});
    std::vector<std::string> lines;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    gm().ChangeScene(Scene::Story);
    // The exception arises while the engine steps, where no caller could catch it. It is logged,
    // and the manager goes on without a change of scene.
    EXPECT_NO_THROW(Frames(12));
    EXPECT_EQ(gm().p_currentGameScene(), Scene::StartScene);
    bool logged = false;
    for (auto& l : lines) logged = logged || l.find("ArgumentException") != std::string::npos;
    EXPECT_TRUE(logged);
    // The lobby takes the direct path, where the same failure reaches the caller as an exception.
    EXPECT_THROW(gm().ChangeScene(Scene::LobbyScene), pf::ArgumentException);
}

TEST_F(SceneFlowTest, VersionNumberIsCachedOnceComputed) {
    pf::Application::SetVersion("2.10.1");
    // The dots are dropped and the digits read as one number: "2.10.1" becomes 2101.
    EXPECT_EQ(gm().p_gameVersionInt(), 2101);
    pf::Application::SetVersion("3.0.0");
    // The number keeps its first value for the life of the manager, while p_gameVersion follows
    // the application.
    EXPECT_EQ(gm().p_gameVersionInt(), 2101);
    EXPECT_EQ(gm().p_gameVersion(), "3.0.0");

    // A letter, no digits at all and a leading sign are each refused, although "-12" would be a
    // valid number.
    for (const char* bad : {"1.a", "", "..", "-1.2"}) {
        SCOPED_TRACE(bad);
        // A new manager is needed because the old one would answer with the cached 2101 and never
        // read the bad text.
        ZuGameManager::ResetInstanceForTests();
        pf::Application::SetVersion(bad);
        EXPECT_THROW(gm().p_gameVersionInt(), pf::FormatException);
    }
    ZuGameManager::ResetInstanceForTests();
    // Eleven nines are well-formed but exceed a 32-bit int, so the exception is a different one.
    pf::Application::SetVersion("99999999999");
    EXPECT_THROW(gm().p_gameVersionInt(), pf::OverflowException);
}

TEST_F(SceneFlowTest, HostDeltaIsRealTimeWhateverTheTimeScale) {
    ZuGlobalObject* host = pf::SceneObject::CreateWith<ZuGlobalObject>("Host")->GetComponent<ZuGlobalObject>();
    Frames(1);
    ASSERT_EQ(ZuGlobalObject::Instance(), host);
    // A scaled delta would be 0, 0.25 and 2.5 for these; the host must report the real 0.25 each
    // time.
    for (float scale : {0.0f, 1.0f, 10.0f}) {
        SCOPED_TRACE(scale);
        pf::Time::SetTimeScale(scale);
        Frames(1, 0.25f);
        EXPECT_FLOAT_EQ(host->p_deltaTime(), 0.25f);
    }
    pf::Time::SetTimeScale(1.0f);
}

TEST_F(SceneFlowTest, SecondHostRemovesItsOwnObjectAndTheFirstSurvivesLoads) {
    int tutorialUpdates = 0, focusLost = 0;
    dwtest::CoreRoles().Tutorial().tutorialUpdate = [&] { ++tutorialUpdates; };
    dwtest::CoreRoles().Server().applicationFocusLost = [&] { ++focusLost; };
    ZuGlobalObject* first = pf::SceneObject::CreateWith<ZuGlobalObject>("Host")->GetComponent<ZuGlobalObject>();
    Frames(1);
    // Held in a Ref because the second host is expected to destroy its whole object, not just the
    // component.
    pf::Ref<pf::SceneObject> second(pf::SceneObject::CreateWith<ZuGlobalObject>("Host2"));
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ZuGlobalObject::Instance(), first);
    pf::SceneManager::LoadScene(1);
    EXPECT_EQ(ZuGlobalObject::Instance(), first);
    // Two frames were stepped in all, and the second host added nothing in the one it was created
    // for.
    EXPECT_EQ(tutorialUpdates, 2); // one per frame from the first host only

    // Gaining the focus is not passed on; only losing it calls the hook.
    engine.SendApplicationFocus(true);
    EXPECT_EQ(focusLost, 0);
    engine.SendApplicationFocus(false);
    EXPECT_EQ(focusLost, 1);
}

TEST_F(SceneFlowTest, TutorialStoryTypeBySceneNumber) {
    // Only the lobby, Ingame and the prologue have a tutorial story; the other scenes listed give
    // NONE.
    const std::pair<Scene, ZuE_StoryType> cases[] = {
        {Scene::LobbyScene, ZuE_StoryType::LOBBY_TUTORIAL_STORY},
        {Scene::Ingame, ZuE_StoryType::INGAME_TUTORIAL_STORY},
        {Scene::PrologueTutorial, ZuE_StoryType::PROLOGUE_TUTORIAL_STORY},
        {Scene::Observer, ZuE_StoryType::NONE},
        {Scene::StartScene, ZuE_StoryType::NONE},
        {Scene::PvE, ZuE_StoryType::NONE},
    };
    for (auto [scene, story] : cases) EXPECT_EQ(ZuGameSceneTypeExtension::GetTutorialStoryType(scene), story);
}

TEST_F(SceneFlowTest, LinksFollowTheTextLanguage) {
    // The manager gets its link table through this hook, so the addresses given to SetURLData are
    // looked up in a SceneFlowLinks.
    dwtest::CoreRoles().Player().makeUrlTable = [](const std::map<std::string, std::string>& urls) {
        return std::make_shared<SceneFlowLinks>(urls);
    };
    gm().SetURLData({{"cafeNaver", "naver"}, {"cafeJapan", "japan"}, {"cafeQQ", "qq"}, {"cafeDefault", "default"},
                     {"helpShift", "help"}, {"chinaCS", "cs"}, {"storeChina", "store"}});
    // Three languages have a link of their own; English stands for the rest, which take
    // cafeDefault.
    const std::pair<SupportLanguage, const char*> cafes[] = {{SupportLanguage::Korean, "naver"},
                                                             {SupportLanguage::Japanese, "japan"},
                                                             {SupportLanguage::ChineseSimplified, "qq"},
                                                             {SupportLanguage::English, "default"}};
    for (auto [lang, url] : cafes) {
        LocalizationDB::language = lang;
        gm().GoToCafe();
        EXPECT_EQ(pf::Application::LastOpenedUrl(), url);
    }
    LocalizationDB::language = SupportLanguage::ChineseSimplified;
    // With a player's name the Chinese text language leads to the chinaCS link; the form without
    // arguments opens helpShift in the same language.
    gm().GoToWebHelpShift("nick", 5);
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "cs");
    gm().GoToWebHelpShift();
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "help");
    gm().GoToPandrel(); // not sent by the server: an empty address
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "");
}

TEST_F(SceneFlowTest, CustomerServiceLinkEncodesEachValue) {
    pf::Application::SetVersion("1.2.3");
    // The base already contains a query, so the values are joined on with "&".
    dwtest::CoreRoles().Server().customerServiceBaseUrl = [] { return std::string("https://cs.example/?app=1"); };
    gm().GoToPandrelCS(); // nobody signed in: nothing opens
    EXPECT_TRUE(pf::Application::OpenedUrls().empty());
    dwtest::CoreRoles().Player().signedInPlayer = [] {
        // The name holds characters with a meaning in a query: "&" must become %26, or the value
        // would end after "A"; the space becomes "+". The id is too large for 32 bits and must
        // come through whole.
        return std::optional<dw::SignedInPlayer>(dw::SignedInPlayer{1234567890123, "A&B =?"});
    };
    gm().GoToPandrelCS();
    EXPECT_EQ(pf::Application::LastOpenedUrl(),
              "https://cs.example/?app=1&roleId=1234567890123&nickName=A%26B+%3D%3F&gameVersion=1.2.3");
}

TEST_F(SceneFlowTest, WebViewShowsThePageOrFallsBack) {
    auto factory = std::make_shared<pf::kits::ScriptedWebViewFactory>();
    // The test keeps its share of the factory, so it can inspect the view the manager creates and
    // make it fail.
    pf::kits::Kits::SetWeb(factory);
    gm().OpenWebView("https://a.example/");
    EXPECT_EQ(factory->createCount, 1);
    ASSERT_FALSE(factory->view->calls.empty());
    EXPECT_EQ(factory->view->calls.back(), "Show None 0.4");
    EXPECT_TRUE(pf::Application::OpenedUrls().empty());

    // The failure is set on the view already in use. The page then opens through the application
    // instead, and no second view is made.
    factory->view->error = "no network";
    gm().OpenWebView("https://b.example/");
    EXPECT_EQ(factory->createCount, 1); // kept
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://b.example/");

    // The manager keeps its view once made, so only a new manager asks the factory that is set
    // next.
    ZuGameManager::ResetInstanceForTests();
    pf::kits::Kits::SetWeb(std::make_shared<pf::kits::UnavailableWebViewFactory>());
    // Clears the list of opened addresses, which still holds the fallback from the step before.
    pf::Application::Reset();
    gm().OpenWebView("https://c.example/");
    EXPECT_TRUE(pf::Application::OpenedUrls().empty()); // logged, nothing opens
}

TEST_F(SceneFlowTest, QuitOffAndroidQuitsTheOrdinaryWay) {
    // No quit helper is registered with the bridge yet, so the request goes to the application.
    gm().GotoCummunityAndQuit();
    EXPECT_TRUE(gm().requestOpencommunity);
    EXPECT_TRUE(pf::Application::IsQuitRequested());

    // Withdraws the quit request, so that the last check can show that the helper's path makes
    // none.
    pf::Application::Reset();
    int exits = 0;
    // The bridge needs both halves: a static Instance that returns the helper object and the
    // AN_Exit method called on it.
    pf::android::Bridge::RegisterStatic("AN_QuitHelper", "Instance", [](pf::android::JavaCall&) {
        return pf::android::JavaValue(pf::android::Bridge::NewInstance("AN_QuitHelper"));
    });
    pf::android::Bridge::RegisterInstance("AN_QuitHelper", "AN_Exit", [&](pf::android::JavaCall&) {
        ++exits;
        return pf::android::JavaValue();
    });
    // With the helper in place the quit goes to AN_Exit alone.
    gm().QuitApplication();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(pf::Application::IsQuitRequested());
}

TEST_F(SceneFlowTest, SceneStackIsLastInFirstOutAndRefusesEmptyReads) {
    ZuSceneManager& stack = ZuSceneManager::Instance();
    // Reading an empty stack throws instead of returning null, so callers have to know that a
    // scene was pushed.
    EXPECT_THROW(stack.Pop(), pf::InvalidOperationException);
    EXPECT_THROW(stack.p_TopScene(), pf::InvalidOperationException);
    // The stack is given only their addresses, and both are popped before these locals go out of
    // scope.
    Duskwarden::IScene a, b;
    stack.Push(&a);
    stack.Push(&b);
    // Looking at the top does not remove it: the Pop that follows returns the same scene.
    EXPECT_EQ(stack.p_TopScene(), &b);
    EXPECT_EQ(stack.Pop(), &b);
    EXPECT_EQ(stack.Pop(), &a);
}

} // namespace
