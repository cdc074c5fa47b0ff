/*
 * Drives the UI manager through a real engine loop, with fake screens and overlays built from
 * registered templates. The fakes write their calls into a journal, and the tests compare it with
 * exact lists, so both the order of calls and the absence of calls are checked. The fixture enters
 * a scene, builds its UI, then changes screens or taps the back key and reads the manager's state.
 * Load hooks note each template they are asked for, which shows when the manager loads something.
 * Scene loads and object destruction need an engine frame to take effect, so tests step frames
 * between an action and its check.
 */
#include "core/ui/ZuUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/CoreStoryMode.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuNetworkManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/TechnologyDrawEvents.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/ui/Anchor.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Scene = ZuE_UI_SCENE;
using Part = ZuE_UI_PART;

// Points at the running test's journal and is null outside SetUp to TearDown, when notes are
// dropped. It is a global because the template builders create the fakes and have no fixture to
// hand them.
std::vector<std::string>* uiCallJournal = nullptr;
void NoteUiCall(std::string what) {
    if (uiCallJournal) uiCallJournal->push_back(std::move(what));
}
// Turns an enumerator into its name through the enum's table, so journal entries and failure
// traces read as "L_Shop" rather than as a number.
template <class E>
std::string UiEnumText(E value) {
    return PfEnumTable(value).ToString(value);
}

// A screen as the UI framework's base behaves toward the manager: it notes
// each call, with the manager's current screen at the time of ChangeScene.
class FakeScreen : public pf::ScriptBehaviour, public dw::IUIScene {
public:
    // The "while" part shows whether the manager has already switched: opening the shop from the
    // lobby gives "while L_Lobby", a tab change inside the shop gives "while L_Shop".
    void ChangeScene(Part prev, Part part) override {
        NoteUiCall(UiEnumText(sceneType) + " ChangeScene " + UiEnumText(prev) + "->" + UiEnumText(part) + " while " +
                   UiEnumText(ZuUIManager::Instance().p_curUIScene()));
    }
    void CloseScene() override { NoteUiCall(UiEnumText(sceneType) + " CloseScene"); }
    bool OnBack() override {
        NoteUiCall(UiEnumText(sceneType) + " OnBack");
        return takesBack;
    }
    // The answer OnBack gives. False lets the manager carry on with the key; true claims it, and
    // the manager neither asks anyone further nor changes screen.
    bool takesBack = false;
};

// Keeps the last exit flag it was given, so a test can see whether the manager asked the team room
// to close.
class FakeGameReady : public FakeScreen, public dw::IGameReadyScreen {
public:
    void SetTeamRoomExit(bool isExit) override { teamRoomExit = isExit; }
    bool teamRoomExit = false;
};

// Notes the UI manager's calls as "<label> told ..." and "<label> OnBack";
// takes the back key when asked to.
template <class Base>
class Noting : public Base {
public:
    void ChangeScene(Scene type, Part part) override {
        NoteUiCall(label + " told " + UiEnumText(type) + " " + UiEnumText(part));
    }
    bool OnBack() override {
        NoteUiCall(label + " OnBack");
        return takesBack;
    }
    // Prefixes each note and so tells apart the overlays that share one fake class. GlobalTemplate
    // sets it after AddComponent has returned.
    std::string label;
    bool takesBack = false;
};

// An empty global screen that gives Noting something to derive from. The message box needs a
// different base, the recording one, which is why Noting takes its base as a parameter.
class PlainGlobal : public pf::ScriptBehaviour, public dw::IUIGlobal {};
using ManagerFakeGlobal = Noting<PlainGlobal>;
// The message box records what it is asked to show as well.
using FakeMessageBox = Noting<dwtest::RecordingMessageBox>;

// Show stores the flag and ignores the float, so the loading state changes at once. Tests also set
// the flag directly to pretend that a load is running.
class ManagerFakeLoading : public ManagerFakeGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { loading = show; }
    bool p_isLoading() const override { return loading; }
    bool loading = false;
};

// Stands for the match search. The note tells whether IsWaiting was asked to show a popup, and
// CancelMatch only leaves a note, so waiting stays as the test set it.
class ManagerFakeMatching : public dw::IMatchingUI {
public:
    bool IsWaiting(bool isShowPopup) override {
        NoteUiCall(std::string("IsWaiting ") + (isShowPopup ? "with popup" : "quietly"));
        return waiting;
    }
    void CancelMatch() override { NoteUiCall("CancelMatch"); }
    bool waiting = false;
};

class ManagerFakeLobbyGlobal : public ManagerFakeGlobal, public dw::ILobbyGlobalUI {
public:
    // Hands out its own member, so the pointer is good only while this screen exists.
    dw::IMatchingUI* p_matchingUI() override { return &matching; }
    ManagerFakeMatching matching;
};

class FakeStart : public pf::ScriptBehaviour, public dw::IStartScreen {
public:
    // Registers itself with the manager as it wakes, so creating the template's instance is all a
    // test has to do to have a start screen.
    void Awake() override { ZuUIManager::Instance().SetStartSceneUI(this, this); }
    void GameStart() override {}
    bool OnBack() override {
        NoteUiCall("start OnBack");
        return takesBack;
    }
    bool takesBack = false;
};

// The lobby screens' templates, as the content names them.
const std::pair<Scene, const char*> kLobbyTemplates[] = {
    {Scene::L_Lobby, "UIL_Lobby"},
    {Scene::L_Character, "UIL_Character"},
    {Scene::L_Character_Detail, "UIL_CharacterDetail"},
    {Scene::L_Collection, "UIL_Collection"},
    {Scene::L_Community, "UIL_Community"},
    {Scene::L_Experiment, "UIL_Experiment"},
    {Scene::L_Experiment_Perk_Edit, "UIL_Experiment_Perk_Edit"},
    {Scene::L_Shop, "UIL_Shop"},
    {Scene::L_Technology, "UIL_Technology"},
    {Scene::L_TechnologyGacha, "UIL_TechnologyGacha"},
    {Scene::L_TechnologyVornPoint, "UIL_TechnologyVornPoint"},
    {Scene::L_TrainingRoom, "UIL_TrainingRoom"},
    {Scene::L_Dictionary, "UIL_Dictionary"},
    {Scene::L_Profile, "UIL_Profile"},
    {Scene::L_GameReady, "UIL_GameReady"},
    {Scene::L_GameWaiting, "UIL_GameWaiting"},
    {Scene::L_ResearchRoom, "UIL_ResearchRoom"},
    {Scene::L_SDRoom, "UIL_SDRoom"},
    {Scene::L_ZovuzaPass_Archive, "UIL_ZovuzaPass_Archives"},
    {Scene::L_ZovuzaPass_Detail, "UIL_ZovuzaPass"},
    {Scene::L_Tournament, "UIL_Tournament"},
    {Scene::L_TournamentRank, "UIL_TournamentRank"},
    {Scene::L_TournamentShop, "UIL_TournamentShop"},
    {Scene::L_Quest, "UIL_Quest"},
    {Scene::L_Ranking, "UIL_Ranking"},
    {Scene::L_MockTest, "UIL_MockTest"},
    {Scene::L_MailBox, "UIL_MailBox"},
    {Scene::L_YVLive, "UIL_YVLive"},
    {Scene::L_SkinCollection, "UIL_SkinCollection"},
    {Scene::L_Vote, "UIL_Vote"},
    {Scene::L_Vote_Voting, "UIL_Vote_Voting"},
    {Scene::L_Vote_Shop, "UIL_Vote_Shop"},
    {Scene::L_Vote_Ranking, "UIL_Vote_Ranking"},
    {Scene::L_Vote_Privilege, "UIL_Vote_Privilege"},
    {Scene::L_Vote_Result, "UIL_Vote_Result"},
    {Scene::L_PvE_Shop, "UIL_PvE_Shop"},
    {Scene::L_PvE_Ranking, "UIL_PvE_Ranking"},
};

// Registers a template whose root carries T with the given label. The lambda copies the label
// because it runs later, when the template is instantiated and the argument is gone.
template <class T>
void GlobalTemplate(const std::string& name, const std::string& label) {
    pf::RegisterTemplate(name, [label](pf::SceneObject& root) { root.AddComponent<T>()->label = label; });
}

// The lobby scene with its UI as the lobby's root builds it, frame by frame.
class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        uiCallJournal = &notes;

        // The build list is shared by the whole process, so it is emptied before this test's
        // scenes go in. The scenes build nothing themselves; all UI comes from the templates
        // below.
        pf::SceneManager::ClearBuildList();
        for (int index : {0, 1, 2, 5})
            pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});

        // The game-ready screen needs its own fake because the team-room tests reach it as a
        // FakeGameReady. The others share one class, which also lets a test ask for a screen under
        // the wrong type.
        for (auto [id, name] : kLobbyTemplates) {
            if (id == Scene::L_GameReady)
                pf::RegisterTemplate(name, [](pf::SceneObject& root) { root.AddComponent<FakeGameReady>(); });
            else
                pf::RegisterTemplate(name, [](pf::SceneObject& root) { root.AddComponent<FakeScreen>(); });
        }
        // The camera sits on a child, not on the root itself. The manager's UI root is that child,
        // so screens hang below "Camera" and not directly below "UI_Root".
        pf::RegisterTemplate("UI_Root", [](pf::SceneObject& root) {
            pf::SceneObject* camera = pf::CreateChild(root, "Camera");
            camera->AddComponent<pf::Camera>();
        });
        pf::RegisterTemplate("UI_Global", [](pf::SceneObject&) {});
        GlobalTemplate<FakeMessageBox>("UIG_MessageBox", "box");
        GlobalTemplate<ManagerFakeGlobal>("UIG_MessageBox_Input", "input");
        GlobalTemplate<ManagerFakeGlobal>("UIG_MessageBox_Input_Purchase", "purchase");
        GlobalTemplate<ManagerFakeGlobal>("UIG_TooltipBox", "tooltip");
        GlobalTemplate<ManagerFakeLoading>("UIG_Loading", "loading");
        GlobalTemplate<ManagerFakeGlobal>("UIG_FadeInOut", "fade");
        GlobalTemplate<ManagerFakeGlobal>("UIG_Door", "door");
        GlobalTemplate<ManagerFakeLobbyGlobal>("UIL_LobbyGlobalUI", "lobbyGlobal");
        pf::RegisterTemplate("UIS_StartSceneUI", [](pf::SceneObject& root) {
            root.AddComponent<FakeStart>();
            pf::CreateChild(root, "UIS_MessageBox")->AddComponent<FakeMessageBox>()->label = "startBox";
            pf::CreateChild(root, "UIS_Loading")->AddComponent<ManagerFakeLoading>()->label = "startLoading";
        });

        // The note is written before the lookup, so a request for an absent template is journaled
        // too. The result is null then, and an instance made here keeps the "(Clone)" ending in
        // its name.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            NoteUiCall("instantiate " + name);
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        // Differs from the loader above in two ways: the note starts with "global", and the
        // instance is renamed to the plain template name, without "(Clone)".
        dwtest::CoreRoles().Resources().loadGlobalInstantiate = [](const std::string& name) -> pf::SceneObject* {
            NoteUiCall("global " + name);
            auto* source = pf::Resources::Load<pf::Template>(name);
            pf::SceneObject* object = source ? pf::Instantiate(source) : nullptr;
            if (object) object->SetName(name);
            return object;
        };
        dwtest::LoadTemplateAssetsFromRegistry();

        pf::SceneObject* mainCamera = pf::SceneObject::Create("Main Camera");
        mainCamera->SetTag("MainCamera");
        mainCamera->AddComponent<pf::Camera>();
        // Enter changes scenes, and the main camera has to survive that.
        pf::DontDestroyOnLoad(mainCamera);
        // The host's update is what handles the back key, so it must exist before PressBack can
        // have any effect.
        host = ZuGlobalObject::EnsureHost();
    }
    void TearDown() override {
        // Must be cleared here: members are destroyed in reverse order, so notes is gone before
        // engine is. A fake called while the engine shuts down would otherwise write into a dead
        // vector.
        uiCallJournal = nullptr;
        // These settings are static and would otherwise carry over into the next test.
        pf::SceneManager::ClearBuildList();
        pf::android::Bridge::Reset();
        pf::Application::Reset();
        pf::Screen::Reset();
        pf::Time::Reset();
    }

    // Steps the engine n times by dt seconds. A single step is enough to carry out a requested
    // scene change or a pending destruction.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Loads the scene as ZuGameManager does, then builds its UI as the
    // scene's root does.
    void Enter(ZuE_GAMESCENE_TYPE scene) {
        // The order matters: ChangeScene only requests the load, the frame carries it out, and
        // CreateSceneUI then builds into the new scene. The journal is emptied last, so a test
        // sees only the calls it causes itself.
        game().ChangeScene(scene);
        Frames(1);
        ui().CreateSceneUI();
        notes.clear();
    }
    void PressBack() {
        pf::Input::Driver().TapKey(pf::KeyCode::Escape);
        Frames(2); // down, then up: the host's UI update sees the release
    }
    // Does not load anything: a screen that has not been shown or preloaded reads as null.
    FakeScreen* Screen(Scene id) { return ui().GetSceneUI<FakeScreen>(id); }
    // Unlike Screen, this creates the box on first use, and that leaves a "global UIG_MessageBox"
    // note in the journal if no box existed.
    FakeMessageBox* Box() { return ui().p_messageBox<FakeMessageBox>(); }
    ZuUIManager& ui() { return ZuUIManager::Instance(); }
    ZuGameManager& game() { return ZuGameManager::Instance(); }

    pf::Engine engine;
    std::vector<std::string> notes;
    ZuGlobalObject* host = nullptr;
};

using Notes = std::vector<std::string>;

// Walks the whole template table, so a wrong template name or a wrong id for any lobby screen
// fails under that screen's own trace.
TEST_F(UIManagerTest, EveryLobbyScreenLoadsFromItsTemplateOnFirstUse) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    for (auto [id, name] : kLobbyTemplates) {
        SCOPED_TRACE(name);
        // CreateSceneUI loads these three at once. Every other screen must still be null before
        // its first ChangeScene.
        const bool loadedWithTheScene =
            id == Scene::L_Lobby || id == Scene::L_GameWaiting || id == Scene::L_ZovuzaPass_Archive;
        EXPECT_EQ(Screen(id) != nullptr, loadedWithTheScene) << "an accessor never loads";
        // The tab is arbitrary. The fakes accept any part, and only the screen is checked here.
        ui().ChangeScene(id, Part::L_Shop_Item);
        FakeScreen* screen = Screen(id);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->sceneType, id);
        EXPECT_EQ(screen->gameObject()->Name(), std::string(name) + "(Clone)");
        EXPECT_EQ(screen->transform()->parent()->gameObject(), ui().p_goUIRoot());
        EXPECT_TRUE(screen->gameObject()->ActiveSelf());
        EXPECT_EQ(ui().p_curUIScene(), id);
        ui().ChangeScene(id, Part::L_Shop_Item);
        EXPECT_EQ(Screen(id), screen) << "loaded once";
    }
    EXPECT_EQ(ui().p_lobbyUI<FakeScreen>(), Screen(Scene::L_Lobby));
    EXPECT_EQ(ui().p_characterrUI<FakeScreen>(), Screen(Scene::L_Character));
    EXPECT_EQ(ui().p_zovuzaPassArchive<FakeScreen>(), Screen(Scene::L_ZovuzaPass_Archive));
    EXPECT_EQ(ui().p_gameReadyUI<FakeGameReady>(), Screen(Scene::L_GameReady));
    EXPECT_EQ(ui().p_shopUI<FakeGameReady>(), nullptr) << "a screen of another class reads as none";
}

// Spells out the steps of Enter instead of calling it, because Enter empties the journal after
// CreateSceneUI and the notes of that very call are what is compared.
TEST_F(UIManagerTest, TheLobbySceneLoadsItsFirstScreensAtOnceUnderTheRootsCamera) {
    game().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    Frames(1);
    notes.clear();
    ui().CreateSceneUI();
    // No overlay appears in this list: the message box, tooltip and the rest are loaded only when
    // something asks for them.
    EXPECT_EQ(notes, (Notes{"global UI_Global", "instantiate UIL_Lobby", "instantiate UIL_GameWaiting",
                            "instantiate UIL_ZovuzaPass_Archives"}));
    ASSERT_NE(ui().p_goUIRoot(), nullptr);
    EXPECT_EQ(ui().p_goUIRoot()->Name(), "Camera");
    EXPECT_EQ(ui().p_goUIRoot()->Parent()->Name(), "UI_Root");
    EXPECT_EQ(ui().p_uiRootCamera(), ui().p_goUIRoot()->GetComponent<pf::Camera>());
    EXPECT_EQ(ui().p_goUIGlobal()->Name(), "UI_Global");

    // A screen has to be current first, since a reservation made while none is current is ignored.
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    ui().SetReservationScene(Scene::L_Shop, Part::L_Shop_Item);
    EXPECT_EQ(ui().p_reservationScene(), Scene::L_Shop);
    EXPECT_EQ(ui().p_reservationPart(), Part::L_Shop_Item);

    // The next scene's set-up forgets the screens and the return target.
    Enter(ZuE_GAMESCENE_TYPE::StartScene);
    EXPECT_EQ(Screen(Scene::L_Lobby), nullptr);
    EXPECT_EQ(ui().p_reservationScene(), Scene::None);
}

TEST_F(UIManagerTest, ScreenChangeHidesClosesTellsThenShowsWhileTheOldScreenIsCurrent) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    ui().p_tooltipBox<ManagerFakeGlobal>(); // a global screen that hears of changes
    // The observer writes into the same journal as the fakes, which shows where its call falls
    // among theirs.
    ui().p_changeSceneCallBack() = [](int type) { NoteUiCall("observer " + UiEnumText(static_cast<Scene>(type))); };
    // Starts from a value other than the expected one, so that the NeverSleep check further down
    // cannot pass merely because nothing changed.
    pf::Screen::SetSleepTimeout(pf::SleepTimeout::SystemSetting);
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    notes.clear();

    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Skin);
    // The old screen closes before the new template is even loaded. The new screen is told while
    // L_Lobby is still current, and the observer hears last.
    EXPECT_EQ(notes, (Notes{"L_Lobby CloseScene", "tooltip told L_Shop L_Shop_Skin", "instantiate UIL_Shop",
                            "L_Shop ChangeScene None->L_Shop_Skin while L_Lobby", "observer L_Shop"}));
    EXPECT_FALSE(Screen(Scene::L_Lobby)->gameObject()->ActiveSelf());
    // The waiting screen was loaded with the scene but has not been chosen, so being loaded must
    // not make it visible.
    EXPECT_FALSE(Screen(Scene::L_GameWaiting)->gameObject()->ActiveSelf());
    EXPECT_TRUE(Screen(Scene::L_Shop)->gameObject()->ActiveSelf());
    EXPECT_EQ(ui().p_curUIPart(), Part::L_Shop_Skin);
    EXPECT_EQ(pf::Screen::GetSleepTimeout(), pf::SleepTimeout::NeverSleep);

    notes.clear();
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Item);
    // Within one screen there is neither a CloseScene nor a load; only the previous and the new
    // tab are passed on.
    EXPECT_EQ(notes, (Notes{"tooltip told L_Shop L_Shop_Item",
                            "L_Shop ChangeScene L_Shop_Skin->L_Shop_Item while L_Shop", "observer L_Shop"}))
        << "a tab change: the screen sees itself current, so it does not fade in again";

    notes.clear();
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Item);
    EXPECT_TRUE(notes.empty()) << "the same screen and tab do nothing";
}

// The requested tab is ignored. The cases fit this rule: preliminary if the tournament has ended,
// if the player takes no part, or if the player is in stage 1 and dropped out; otherwise final.
// Being dropped out without being in stage 1, as in the last case, still gives the final tab.
TEST_F(UIManagerTest, TheTournamentLandsOnThePreliminaryOrTheFinalTabOnly) {
    struct Case {
        bool ended, participated, inFirstStage, droppedOut;
        Part expected;
    };
    const Case cases[] = {
        {true, true, false, false, Part::L_Tournament_Preliminary},
        {false, false, false, false, Part::L_Tournament_Preliminary},
        {false, true, true, true, Part::L_Tournament_Preliminary},
        {false, true, true, false, Part::L_Tournament_Final},
        {false, true, false, true, Part::L_Tournament_Final},
    };
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    dw::CoreHooks& hooks = dw::CoreHooks::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(UiEnumText(c.expected) + (c.ended ? " ended" : "") + (c.participated ? " in" : "") +
                     (c.inFirstStage ? " stage1" : "") + (c.droppedOut ? " out" : ""));
        // The hooks capture the case by value, so they do not depend on the loop variable after
        // its iteration ends.
        hooks.tournamentIsEnd = [c] { return c.ended; };
        hooks.tournamentIsParticipated = [c] { return c.participated; };
        // Answers true for stage 1 only, so asking about any other stage would turn the third case
        // into a final tab.
        hooks.tournamentIsParticipatedInStage = [c](std::int64_t stage) { return stage == 1 && c.inFirstStage; };
        hooks.tournamentIsDropOutForPrevStage = [c] { return c.droppedOut; };
        // Leaves the tournament between cases. Otherwise a case could pass on the tab left by the
        // one before, as the first three expect the same tab.
        ui().ChangeScene(Scene::L_Lobby, Part::None);
        ui().ChangeScene(Scene::L_Tournament, Part::L_Quest_Daily);
        EXPECT_EQ(ui().p_curUIPart(), c.expected);
    }
    // Unset hooks are a case of their own: with nobody to ask, the manager falls back to the
    // preliminary tab even though the final one is requested.
    hooks.tournamentIsEnd = nullptr;
    hooks.tournamentIsParticipated = nullptr;
    hooks.tournamentIsParticipatedInStage = nullptr;
    hooks.tournamentIsDropOutForPrevStage = nullptr;
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    ui().ChangeScene(Scene::L_Tournament, Part::L_Tournament_Final);
    EXPECT_EQ(ui().p_curUIPart(), Part::L_Tournament_Preliminary) << "no tournament";
}

// The player state's answers as a case gives them.
class CaseDrawEvents : public dw::TechnologyDrawEvents {
public:
    bool IsActiveEventGacha() const override { return event; }
    bool IsActiveConfirmedPickUpEvent() const override { return pickUp; }
    bool event = false, pickUp = false;
};

// The search runs Event, ConfirmedPickUp, Season, Zovuza, VornPoint, starting at the requested
// tab, or at Event for None. It never turns back: a closed Season with Event and ConfirmedPickUp
// open ends at VornPoint. VornPoint needs no flag and ends every search. Parts outside this chain,
// such as Credit or another screen's tab, pass through unchanged.
TEST_F(UIManagerTest, TheTechnologyScreenSearchesItsOpenDrawTabsFromTheRequestedOne) {
    struct Case {
        Part requested;
        bool event, pickUp, season, zovuza;
        Part expected;
    };
    const Case cases[] = {
        {Part::None, false, false, false, false, Part::L_Technology_VornPoint},
        {Part::None, true, true, true, true, Part::L_Technology_Event},
        {Part::None, false, false, false, true, Part::L_Technology_Zovuza},
        {Part::L_Technology_Event, false, true, false, false, Part::L_Technology_ConfirmedPickUp},
        {Part::L_Technology_ConfirmedPickUp, true, false, true, false, Part::L_Technology_Season},
        {Part::L_Technology_Season, true, true, false, false, Part::L_Technology_VornPoint},
        {Part::L_Technology_Zovuza, true, true, true, true, Part::L_Technology_Zovuza},
        {Part::L_Technology_VornPoint, true, true, true, true, Part::L_Technology_VornPoint},
        {Part::L_Technology_Credit, true, true, true, true, Part::L_Technology_Credit},
        {Part::L_Character_All, true, true, true, true, Part::L_Character_All},
    };
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    CaseDrawEvents events;
    dw::SetRole<dw::TechnologyDrawEvents>(&events);
    for (const Case& c : cases) {
        SCOPED_TRACE(UiEnumText(c.requested) + " -> " + UiEnumText(c.expected));
        events.event = c.event;
        events.pickUp = c.pickUp;
        // Roulette type 1 opens the Season tab and type 2 the Zovuza tab; every other type counts
        // as closed.
        dwtest::CoreRoles().Player().rouletteOnSchedule = [c](int type) { return (type == 1 && c.season) || (type == 2 && c.zovuza); };
        ui().ChangeScene(Scene::L_Lobby, Part::None);
        ui().ChangeScene(Scene::L_Technology, c.requested);
        EXPECT_EQ(ui().p_curUIPart(), c.expected);
    }
}

// Starts each test on the team-room tab with two users listed and the signed-in player among them,
// the state in which the manager refuses to leave.
class TeamRoomTest : public UIManagerTest {
protected:
    void SetUp() override {
        UIManagerTest::SetUp();
        Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
        ui().ChangeScene(Scene::L_GameReady, Part::L_GameReady_TeamRoom);
        ZuNetworkManager::Instance().p_teamRoomUserList().resize(2); // the entries are the data model's
        // Captures the fixture and not a value, so a test can flip playerInRoom halfway and the
        // manager's next question sees it.
        dwtest::CoreRoles().Player().teamRoomHoldsSignedInUser = [this] { return playerInRoom; };
        notes.clear();
    }
    bool playerInRoom = true;
};

TEST_F(TeamRoomTest, LeavingForAnotherScreenIsRefusedWithABox) {
    ui().ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_GameReady);
    // The refusal comes before any loading, so the shop screen must not even exist afterwards.
    EXPECT_EQ(Screen(Scene::L_Shop), nullptr);
    ASSERT_EQ(Box()->shown.size(), 1u);
    EXPECT_EQ(Box()->shown[0].message, "LOBBY_START_READY_TEAM_SP_02");
    EXPECT_EQ(Box()->shown[0].type, ZuE_MESSAGE_BOX_TYPE::OK);
    // This box only informs. With no handler, pressing OK changes nothing.
    EXPECT_FALSE(Box()->shown[0].handler);

    ui().ChangeScene(Scene::L_GameReady, Part::L_GameReady_MultiPlay);
    EXPECT_EQ(ui().p_curUIPart(), Part::L_GameReady_MultiPlay) << "its own screen is always allowed";
}

TEST_F(TeamRoomTest, LeavingForTheLobbyAsksAndOKLeavesTheRoomAndCancelsMatching) {
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_GameReady);
    ASSERT_EQ(Box()->shown.size(), 1u);
    EXPECT_EQ(Box()->shown[0].message, "LOBBY_START_READY_TEAM_SP_01");
    EXPECT_EQ(Box()->shown[0].type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    auto* ready = ui().p_gameReadyUI<FakeGameReady>();

    // The recorder keeps what was shown, so both answers can be tried on the same box. Cancel goes
    // first because it must leave the exit flag untouched.
    Box()->shown[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_FALSE(ready->teamRoomExit);

    // With a match search running, OK has to do more than leave the room: it also cancels the
    // search. The question is put without a popup, hence "quietly" in the notes.
    ui().p_lobbyGlobalUI<ManagerFakeLobbyGlobal>()->matching.waiting = true;
    notes.clear();
    Box()->shown[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_TRUE(ready->teamRoomExit);
    EXPECT_EQ(notes, (Notes{"IsWaiting quietly", "CancelMatch"}));
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_GameReady) << "the room leaves first; the screen stays";
}

// Lifts one condition at a time: first the match has started, then the player is not in the room,
// then the tab is another one. Each alone is enough to let the change through.
TEST_F(TeamRoomTest, NoRefusalOnceTheTeamMatchStartedOrWithoutThePlayerInTheRoom) {
    dwtest::CoreRoles().Sockets().teamMatchingStarted = [] { return true; };
    ui().ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Shop);

    dwtest::CoreRoles().Sockets().teamMatchingStarted = nullptr;
    // Going back into the team room is not held up, as the current screen is the shop by then.
    ui().ChangeScene(Scene::L_GameReady, Part::L_GameReady_TeamRoom);
    playerInRoom = false;
    ui().ChangeScene(Scene::L_Quest, Part::None);
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Quest);

    playerInRoom = true;
    // The player is in the room again, so only the tab can explain why the next change is allowed.
    ui().ChangeScene(Scene::L_GameReady, Part::L_GameReady_SinglePlay);
    ui().ChangeScene(Scene::L_Quest, Part::None);
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Quest) << "only the team-room tab holds the player";
}

TEST_F(UIManagerTest, BackInTheLobbyScreenOffersToQuitAndElsewhereReturnsToIt) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    PressBack();
    ASSERT_EQ(Box()->shown.size(), 1u);
    // Copied out of the recorder, so the entry stays usable whatever is shown later.
    const FakeMessageBox::Shown quit = Box()->shown[0];
    EXPECT_EQ(quit.message, LocalizationDB::Dynamic("게임을 종료하시겠습니까?"));
    EXPECT_EQ(quit.title, LocalizationDB::Dynamic("종료"));
    EXPECT_EQ(quit.type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
    quit.handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_FALSE(pf::Application::IsQuitRequested());
    // OK only raises the quit request. The engine keeps running, so the test can go on in the same
    // session.
    quit.handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_TRUE(pf::Application::IsQuitRequested());

    ui().ChangeScene(Scene::L_Profile, Part::L_Profile_RankRecord);
    PressBack();
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Lobby);
    EXPECT_EQ(ui().p_curUIPart(), Part::None);
    // Still one box: returning to the lobby from another screen does not ask the player.
    EXPECT_EQ(Box()->shown.size(), 1u);
}

TEST_F(UIManagerTest, BackReturnsToTheReservedScreenOnce) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    ui().SetReservationScene(Scene::L_Shop, Part::L_Shop_Item);
    EXPECT_EQ(ui().p_reservationScene(), Scene::None) << "no screen is current yet";
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Item);
    // Without arguments, the current screen and tab are reserved, here L_Shop with L_Shop_Item.
    // The back key later restores both.
    ui().SetReservationScene();
    ui().ChangeScene(Scene::L_Character, Part::L_Character_All);
    PressBack();
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Shop);
    EXPECT_EQ(ui().p_curUIPart(), Part::L_Shop_Item);
    // The reservation is used up by the return, so the second press goes to the lobby and not to
    // the shop again.
    EXPECT_EQ(ui().p_reservationScene(), Scene::None);
    PressBack();
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Lobby);

    ui().ChangeScene(Scene::L_Quest, Part::None);
    ui().SetReservationScene(Scene::L_Vote, Part::None);
    // Drops the reservation, so the back key leads to the lobby and not to L_Vote.
    ui().ResetPrevScene();
    PressBack();
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Lobby);
}

TEST_F(UIManagerTest, BackGoesToTheFirstTakerInOrder) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    ui().ChangeScene(Scene::L_Shop, Part::None);
    // The flag is false already; the call matters because it creates the fade overlay. Overlays
    // that do not exist yet are not all made by the key, and the list below expects the fade to be
    // asked without being loaded.
    ui().p_fadeInOut<ManagerFakeGlobal>()->takesBack = false;
    ui().p_door<ManagerFakeGlobal>()->takesBack = true;
    notes.clear();
    PressBack();
    // Box, tooltip and loading were made by the back key itself.
    EXPECT_EQ(notes, (Notes{"global UIG_MessageBox", "box OnBack", "global UIG_TooltipBox", "tooltip OnBack",
                            "global UIG_Loading", "fade OnBack", "door OnBack"}));

    // With the door refusing, the key goes on to a second round: box and tooltip are asked again,
    // then the loading overlay, and finally the screen. The screen takes it, so the shop stays
    // current.
    ui().p_door<ManagerFakeGlobal>()->takesBack = false;
    Screen(Scene::L_Shop)->takesBack = true;
    notes.clear();
    PressBack();
    EXPECT_EQ(notes, (Notes{"box OnBack", "tooltip OnBack", "fade OnBack", "door OnBack", "box OnBack",
                            "tooltip OnBack", "loading OnBack", "L_Shop OnBack"}));
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Shop);

    ui().p_tooltipBox<ManagerFakeGlobal>()->takesBack = true;
    notes.clear();
    PressBack();
    // The tooltip takes the key on the first round, so nothing after it is asked.
    EXPECT_EQ(notes, (Notes{"box OnBack", "tooltip OnBack"}));
}

TEST_F(UIManagerTest, BackDoesNothingWhileLoadingLockedInStoryOrBattle) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    ui().ChangeScene(Scene::L_Shop, Part::None);
    // Counts as ignored if the shop screen did not hear the key and is still current. Overlays may
    // have been asked in between, so an empty journal is not required.
    auto backIsIgnored = [&] {
        notes.clear();
        PressBack();
        bool reachedScreen = false;
        for (const auto& n : notes) reachedScreen |= n == "L_Shop OnBack";
        return !reachedScreen && ui().p_curUIScene() == Scene::L_Shop;
    };
    ui().p_loading<ManagerFakeLoading>()->loading = true;
    EXPECT_TRUE(backIsIgnored());
    ui().p_loading<ManagerFakeLoading>()->loading = false;

    dwtest::CoreRoles().Tutorial().tutorialIsOnBackLock = [] { return true; };
    EXPECT_TRUE(backIsIgnored());
    dwtest::CoreRoles().Tutorial().tutorialIsOnBackLock = nullptr;

    // The role being set is not enough to block the key: the same object blocks it while
    // initialized and lets it through afterwards.
    struct StoryModeDouble final : dw::CoreStoryMode {
        bool initialized = true;
        bool IsInitialized() const override { return initialized; }
    } story;
    dw::SetRole<dw::CoreStoryMode>(&story);
    EXPECT_TRUE(backIsIgnored());
    story.initialized = false;
    // Has to be the last check that uses the shop: the key gets through here, the shop does not
    // take it, and the manager returns to the lobby.
    EXPECT_FALSE(backIsIgnored()) << "the story mode let go of the engine";
    dw::SetRole<dw::CoreStoryMode>(static_cast<dw::CoreStoryMode*>(nullptr));

    // Outside these scenes the key would load the message box and ask it.
    game().ChangeScene(ZuE_GAMESCENE_TYPE::ZovuzaStory);
    Frames(2);
    // Makes sure the silence that follows comes from the story scene and not from the battle rule
    // checked below.
    ASSERT_FALSE(game().IsLoadedBattleScene());
    notes.clear();
    PressBack();
    EXPECT_TRUE(notes.empty()) << "the Zovuza story";

    game().ChangeScene(ZuE_GAMESCENE_TYPE::Ingame);
    Frames(2);
    ASSERT_TRUE(game().IsLoadedBattleScene());
    notes.clear();
    PressBack();
    EXPECT_TRUE(notes.empty()) << "the battle's back key control answers there";
}

TEST_F(UIManagerTest, TheStartSceneUsesTheStartScreensOwnOverlays) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    // Creates the lobby overlay first. Without it, the null result in the start scene would not
    // show that the accessor looks at the scene.
    ASSERT_NE(ui().p_lobbyGlobalUI<ManagerFakeLobbyGlobal>(), nullptr);
    Enter(ZuE_GAMESCENE_TYPE::StartScene);
    // There is no parent to pass, and the cast gives the null a type. FakeStart registers itself
    // as the instance wakes, which switches the overlay accessors to the start screen's own
    // children.
    pf::SceneObject* start = ui().CreateUI(static_cast<pf::SceneObject*>(nullptr), "UIS_StartSceneUI");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(ui().p_lobbyGlobalUI<ManagerFakeLobbyGlobal>(), nullptr) << "outside the lobby";
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->label, "startBox");
    EXPECT_EQ(ui().p_loading<ManagerFakeLoading>()->label, "startLoading");
    EXPECT_EQ(ui().p_fadeInOut<ManagerFakeGlobal>(), nullptr) << "this start screen has no fade overlay";
    notes.clear();

    PressBack();
    // The tooltip is still loaded as a global one, as the start screen brings no tooltip of its
    // own. The start screen is asked last.
    EXPECT_EQ(notes, (Notes{"startBox OnBack", "global UIG_TooltipBox", "tooltip OnBack", "start OnBack"}));
    ASSERT_EQ(Box()->shown.size(), 1u) << "the start screen did not take it: the quit box";
    EXPECT_EQ(Box()->shown[0].type, ZuE_MESSAGE_BOX_TYPE::YES_NO);

    start->GetComponent<FakeStart>()->takesBack = true;
    // Now the start screen takes the key, so no second quit box is added.
    PressBack();
    EXPECT_EQ(Box()->shown.size(), 1u);
}

TEST_F(UIManagerTest, EnteringTheLobbyAgainRebuildsTheGlobalScreens) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    pf::Ref<ManagerFakeGlobal> tooltip(ui().p_tooltipBox<ManagerFakeGlobal>());
    pf::Ref<ManagerFakeGlobal> door(ui().p_door<ManagerFakeGlobal>());
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(ui().p_tooltipBox<ManagerFakeGlobal>(), tooltip.Get());

    // Toward a battle the door and the loading overlay stay.
    pf::Ref<ManagerFakeLoading> loading(ui().p_loading<ManagerFakeLoading>());
    game().ChangeScene(ZuE_GAMESCENE_TYPE::Ingame);
    Frames(1);
    // Of the three overlays held here, only the tooltip goes on the way to a battle.
    EXPECT_FALSE(tooltip);
    EXPECT_TRUE(door);
    EXPECT_TRUE(loading);

    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    // One more frame after the UI is built, so that objects marked for destruction are really
    // gone.
    Frames(1);
    EXPECT_FALSE(loading);
    EXPECT_FALSE(door) << "every global screen is rebuilt on entering the lobby";
    ManagerFakeGlobal* again = ui().p_tooltipBox<ManagerFakeGlobal>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->transform()->parent()->gameObject(), ui().p_goUIGlobal());

    // Destroys the tooltip behind the manager's back. The accessor must notice that its object is
    // gone and load a new one rather than return the old pointer.
    pf::Destroy(again->gameObject());
    Frames(1);
    ASSERT_NE(ui().p_tooltipBox<ManagerFakeGlobal>(), nullptr) << "a destroyed one is loaded again";
}

// LoadUI throws for an id that has no screen template. ChangeScene accepts such an id, makes it
// current and tells the observer, without any screen being shown.
TEST_F(UIManagerTest, AnIdWithoutAScreenTemplateIsRefusedByLoadUIButNotByChangeScene) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    for (Scene id : {Scene::None, Scene::G_MessageBox, Scene::S_EndCount, Scene::L_StartCount, Scene::L_EndCount,
                     Scene::B_Loading, Scene::B_Battle})
        EXPECT_THROW(ui().LoadUI(id), pf::ArgumentException) << UiEnumText(id);

    ui().p_changeSceneCallBack() = [](int type) { NoteUiCall("observer " + std::to_string(type)); };
    ui().ChangeScene(Scene::B_Battle, Part::None);
    EXPECT_EQ(ui().p_curUIScene(), Scene::B_Battle);
    // The callback receives the id as a plain int, so B_Battle arrives as 55.
    EXPECT_EQ(notes.back(), "observer 55");
}

TEST_F(UIManagerTest, AMissingTemplateShowsNothingButRecordsTheScreen) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    // Done after Enter, so the lobby screen already exists and can still be shown. Only the shop
    // and the tooltip have to be loaded, and both come back null.
    pf::Resources::ResetForTests(); // every template gone
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    ui().ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Shop);
    EXPECT_EQ(Screen(Scene::L_Shop), nullptr);
    EXPECT_EQ(ui().p_tooltipBox<ManagerFakeGlobal>(), nullptr);
}

TEST_F(UIManagerTest, ATemplateWithoutItsScreenLeavesNoObjectBehind) {
    // The instance will carry no IUIGlobal component. The load must then return null and also
    // remove the instance it made.
    pf::RegisterTemplate("UIG_TooltipBox_Plain", [](pf::SceneObject&) {});
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    EXPECT_EQ(ui().LoadSceneUI<dw::IUIGlobal>("UIG_TooltipBox_Plain", true), nullptr);
    // Destruction takes effect with the frame. UI_Global is otherwise empty here, as no overlay
    // accessor was called, so a child count of 0 proves the instance is gone.
    Frames(1);
    EXPECT_EQ(ui().p_goUIGlobal()->ChildCount(), 0);
}

TEST_F(UIManagerTest, ClosingTheUIForgetsTheScreenAndBothListeners) {
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_IAP);
    int heard = 0;
    // Both listeners raise the same counter, so it shows calls from either. The first notch change
    // brings it to 1, and neither CloseUI nor the second notch change may add to it.
    ui().p_updateNotchCallBack().Add([&](float) { ++heard; });
    ui().p_changeSceneCallBack() = [&](int) { ++heard; };
    ui().SetDisplayNotch(12.0f);
    EXPECT_EQ(heard, 1);
    notes.clear();
    ui().CloseUI();
    EXPECT_EQ(notes, (Notes{"L_Shop CloseScene"}));
    EXPECT_EQ(ui().p_curUIScene(), Scene::None);
    EXPECT_EQ(ui().p_curUIPart(), Part::None);
    ui().SetDisplayNotch(4.0f);
    // The notch value is still stored after closing; only the listeners are gone.
    EXPECT_EQ(ui().displayNotchValue, 4.0f);
    EXPECT_EQ(heard, 1);
}

TEST_F(UIManagerTest, ScreenAnchorsGetTheUICameraAndGlobalOnesNone) {
    pf::RegisterTemplate("UIL_Anchored", [](pf::SceneObject& root) {
        root.AddComponent<FakeScreen>();
        pf::SceneObject* inner = pf::CreateChild(root, "Inner");
        // The inner object is inactive and its anchor disabled, so the manager has to search
        // inactive children too. It must enable the anchor as well as give it the camera.
        inner->SetActive(false);
        inner->AddComponent<pf::ui::Anchor>()->SetEnabled(false);
    });
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    auto* screen = ui().LoadSceneUI<FakeScreen>("UIL_Anchored", false);
    ASSERT_NE(screen, nullptr);
    auto* anchor = screen->GetComponentInChildren<pf::ui::Anchor>(true);
    EXPECT_EQ(anchor->UiCameraValue(), ui().p_uiRootCamera());
    EXPECT_TRUE(anchor->Enabled());
    // The same template loaded as a global screen gets no camera, so the flag decides this and not
    // the template.
    auto* global = ui().LoadSceneUI<FakeScreen>("UIL_Anchored", true);
    EXPECT_EQ(global->GetComponentInChildren<pf::ui::Anchor>(true)->UiCameraValue(), nullptr);
}

TEST_F(UIManagerTest, TheCutScenePlayerIsMadeOnceAndGoesBeforeABattle) {
    struct Opening : pf::ScriptBehaviour {};
    Enter(ZuE_GAMESCENE_TYPE::LobbyScene);
    Opening* first = ui().p_cutScene<Opening>();
    ASSERT_EQ(first, nullptr) << "no template: none, and nothing is kept";
    // The template has no Opening component. The accessor adds it, and it can succeed now because
    // the earlier failure was not remembered.
    pf::RegisterTemplate("Tutorial_Opening", [](pf::SceneObject&) {});
    first = ui().p_cutScene<Opening>();
    ASSERT_NE(first, nullptr) << "the component is added to the template's instance";
    EXPECT_EQ(first->gameObject()->Name(), "Tutorial_Opening");
    EXPECT_EQ(first->transform()->parent()->gameObject(), ui().p_goUIRoot());
    EXPECT_EQ(ui().p_cutScene<Opening>(), first);

    pf::Ref<Opening> kept(first);
    // The cut-scene player must go with the rest of the UI before a battle. The Ref shows that the
    // object itself is destroyed, not just forgotten by the manager.
    ui().ClearUIWhenStartBattle();
    Frames(1);
    EXPECT_FALSE(kept);
}

} // namespace
