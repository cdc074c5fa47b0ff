/*
 * Runs ZuTutorialManager through engine frames and checks which tutorial it picks, what holds it
 * back and what it records when one ends. The fixture registers one probe UI class under each
 * template name in the tutorial table, and test and probes talk through the static Probes() map.
 * Template loads go through a hook that counts them and can report a name as missing. The
 * conditions read singletons such as player info, GameDB, the user config and the scene and UI
 * managers, so a test first puts those into a state, then steps frames to let the manager search,
 * and only then looks at the current tutorial.
 */
#include "tutorial/ZuTutorialManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/TutorialDB.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/TempDir.h"
#include "tutorial/TutorialRegistration.h"

namespace {

using Model = Duskwarden::Model::User;

// A tutorial whose answers the test sets, per key.
struct ProbeBehaviour {
    // Answer to _IsRun. True by default, so a probe the test never touched starts as soon as its
    // conditions hold.
    bool isRun = true;
    // Answer to _SkipCondition. When true, the manager marks the tutorial done without calling
    // StartTutorial.
    bool skip = false;
    // Counts StartTutorial calls, which tells a second run from a first one and a skipped tutorial
    // from a started one.
    int started = 0;
};
// Static because the probes are built from templates and hold no pointer to the fixture.
// operator[] makes a default entry for an unknown key, so asking for the start count of a tutorial
// that never ran gives 0 instead of failing. The map outlives a test, hence the clear() in SetUp.
std::map<int, ProbeBehaviour>& Probes() {
    static std::map<int, ProbeBehaviour> probes;
    return probes;
}

// One class serves all keys. _IsRun is handed its key, but the other two overrides read p_key, so
// that must be set on the component before they are called; otherwise they would use another
// tutorial's entry.
class ProbeTutorialUI : public ZuTutorialUI {
public:
    bool _IsRun(int key) override { return Probes()[key].isRun; }
    bool _SkipCondition() override { return Probes()[p_key].skip; }
    void StartTutorial() override { ++Probes()[p_key].started; }
};

// A box or popup that shows while its object is active.
class ShownBox : public pf::ScriptBehaviour, public dw::IUIGlobal {};
class ShownPopup : public pf::ScriptBehaviour, public dw::IUIPopup {
public:
    void Initialize() override {}
    bool OnBack() override { return false; }
};

// Each test gets a fresh engine, but the managers it drives are singletons that live on between
// tests. What a test changes in them must therefore be undone in TearDown or set anew in SetUp.
class TutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both data paths point into the test's temporary folder, so files written there do not
        // mix with real user data.
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetPersistentDataPath(dir.path());
        pf::SetLogEcho(false);
        // Wiped here and again in TearDown, so stored values from another test cannot influence
        // this one.
        pf::PlayerPrefs::DeleteAll();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        // Registers each game scene under its enum value and its enum name, with an empty builder.
        // The name matters: the GameScene condition compares it as text with entries such as
        // "LobbyScene".
        for (auto scene : {ZuE_GAMESCENE_TYPE::LobbyScene, ZuE_GAMESCENE_TYPE::Ingame,
                           ZuE_GAMESCENE_TYPE::PrologueTutorial})
            pf::SceneManager::RegisterScene(static_cast<int>(scene), PfEnumTable(scene).ToString(scene),
                                            [](pf::Scene&) {});
        // Scene 0 is none of the three game scenes above, so a test begins where the lobby
        // condition fails and has to call GoTo to change that.
        pf::SceneManager::LoadScene(0);
        // Templates of earlier tests are gone: a real one registered before would be found first.
        pf::Resources::ResetForTests();
        Probes().clear();
        // The probes stand in for the real templates: registered first, they are the ones a load finds.
        pf::TypeRegistry::Register<ProbeTutorialUI>("ProbeTutorialUI");
        // The names come from the manager's own table, so a tutorial added there gets a probe
        // without a change here.
        for (const ZuTutorialData& entry : ZuTutorialManager::GetTutorialData())
            pf::RegisterTemplate(entry.p_preName(), [](pf::SceneObject& root) { root.AddComponent<ProbeTutorialUI>(); });
        RegisterTutorial();
        // Counts before it looks at `missing`, so failed attempts are counted too; the retry test
        // depends on that order. The lambda captures the fixture and is dropped by the role reset
        // in TearDown.
        dwtest::CoreRoles().Resources().loadTemplateAsset = [this](const std::string& name) -> pf::Template* {
            ++loads[name];
            if (missing.count(name)) return nullptr;
            return pf::Resources::Load<pf::Template>(name);
        };
        // Keeps only Error entries, so tests can compare exact counts without warnings or plain
        // messages getting in.
        logs = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Error) errors.push_back(text);
        });
        ZuGlobalObject::EnsureHost();
        // A started tutorial's object is parented to this root, so the UI manager has to know it
        // before frames run.
        uiRoot = pf::SceneObject::Create("UI_Root");
        ZuUIManager::Instance().set_p_goUIRoot(uiRoot);
        // Comes after the prefs are wiped, because Initialize builds the list from the stored done
        // flags: a leftover flag for key 2 would drop that tutorial from the list.
        manager().Initialize();
    }
    // The log handler and the load hook both capture `this`, so they must be gone before the
    // fixture is destroyed. Player info and the tutorial table are cleared because the condition
    // test starts by checking that nothing holds without them.
    void TearDown() override {
        pf::RemoveLogHandler(logs);
        pf::PlayerPrefs::DeleteAll();
        dwtest::CoreRoles().Reset();
        ZuPlayerInfo::Clear();
        GameDB::set_tutorial(nullptr);
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    static ZuTutorialManager& manager() { return ZuTutorialManager::Instance(); }
    // Steps 0.02 s per frame. The default of three leaves a margin, so tests do not hang on the
    // exact frame in which the manager reacts.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }
    // Changes the scene and waits for it to arrive. The ASSERT at its end leaves only this helper,
    // not the calling test, so after a failure the test carries on in the wrong scene and may
    // report further errors.
    void GoTo(ZuE_GAMESCENE_TYPE scene) {
        ZuGameManager::Instance().ChangeScene(scene);
        // The change takes effect over later frames. The cap of 50 frames, one second of manual
        // time, turns a change that never arrives into a failure instead of an endless loop.
        for (int i = 0; i < 50 && ZuGameManager::Instance().p_currentGameScene() != scene; ++i) Frames(1);
        ASSERT_EQ(ZuGameManager::Instance().p_currentGameScene(), scene);
        // The screen root belongs to the scene; the lobby's start-up makes a new one.
        uiRoot = pf::SceneObject::Create("UI_Root");
        ZuUIManager::Instance().set_p_goUIRoot(uiRoot);
    }
    // The lobby with every lobby condition holding but the server's clear
    // marks: a live character, rabbit league, the lobby screen, its start-up
    // and log-in events over.
    void EnterReadyLobby() {
        GoTo(ZuE_GAMESCENE_TYPE::LobbyScene);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        ZuPlayerInfo& player = ZuPlayerInfo::Create();
        Model user;
        // RABBIT5 is exactly the limit that a PlayerGrade check of 6 accepts; MOUSE1 falls short
        // of it.
        user.league = Duskwarden::Model::League::RABBIT5;
        player.UpdateUserData(user);
        Duskwarden::Model::Character character;
        character.characterStatus = Duskwarden::Model::CharacterStatus::NORMAL;
        player.p_enterCharacter = character;
        // The manager does not search in the lobby until both flags are true. Tests that need a
        // closed gate switch one of them back off before stepping frames.
        manager().p_finishLobbyLoad = true;
        manager().finishLoginOpenEvent = true;
    }
    // Builds a new table in which just these codes are marked cleared and swaps it in whole. Calls
    // do not add up: after {201} and then {101}, only 101 is cleared.
    void ClearOnServer(std::vector<int> codes) {
        auto table = std::make_shared<TutorialDB>();
        TutorialDB::Tutorial_List list;
        // The list is optional and has to exist before the loop reaches through it. Without any
        // codes this leaves an empty list, not an absent one.
        list.userTutorialList.emplace();
        for (int code : codes) list.userTutorialList->push_back({1, code, true});
        table->Set_UserTutorial(&list);
        GameDB::set_tutorial(table);
    }
    // Gives 0 when no tutorial is current. That cannot be mistaken for a real one, since the keys
    // in the table start at 2.
    int Current() const {
        const auto& current = manager().p_curTutorial();
        return current ? current->p_key() : 0;
    }
    // Keeps the manager's order, so comparing the result checks the search order as well as the
    // contents.
    std::vector<int> Listed() const {
        std::vector<int> keys;
        for (const auto& tutorial : manager().p_tutorialList()) keys.push_back(tutorial->p_key());
        return keys;
    }

    // Declared before the engine and thus destroyed after it, so the folder still exists while the
    // engine shuts down.
    dwtest::TempDir dir;
    pf::Engine engine;
    pf::LogHandlerId logs{};
    pf::SceneObject* uiRoot = nullptr;
    // Load attempts per template name, failed ones included.
    std::map<std::string, int> loads;
    // Names the load hook answers with null, as if the template did not exist. Tests may change
    // the set between frames.
    std::set<std::string> missing;
    std::vector<std::string> errors;
};

// Works on ZuTutorial objects built straight from the table, without the manager, so a changed row
// shows up here by its key.
TEST_F(TutorialManagerTest, TheTableGivesEachTutorialItsTemplateMarksAndChecks) {
    struct Row {
        int key;
        const char* templateName;
        // `again` keeps a finished tutorial listed so it can run once more; `lock` blocks the back
        // key while the tutorial runs.
        bool again, lock;
        std::size_t checks;
    };
    const std::vector<Row> rows{
        {2, "TutorialUI_Research", false, true, 4},
        {3, "TutorialUI_Prologue", true, true, 1},
        {4, "TutorialUI_Advanced_FirstClass", true, false, 2},
        {5, "TutorialUI_Advanced_SecondClass", true, false, 2},
        {6, "TutorialUI_Advanced_FirstClassGuide", false, true, 4},
        {7, "TutorialUI_Advanced_SecondClassGuide", false, true, 4},
        {8, "TutorialUI_NickNameItemGuide", false, true, 3},
        {9, "TutorialUI_PVEGuide", false, true, 4},
    };
    const std::vector<ZuTutorialData> table = ZuTutorialManager::GetTutorialData();
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ZuTutorial tutorial(table[i]);
        EXPECT_EQ(tutorial.p_key(), rows[i].key);
        EXPECT_EQ(tutorial.p_data().p_preName(), rows[i].templateName);
        EXPECT_EQ(tutorial.p_isPlayAgainTutorial(), rows[i].again) << rows[i].key;
        EXPECT_EQ(tutorial.p_isLockOnBack(), rows[i].lock) << rows[i].key;
        EXPECT_EQ(tutorial.ConditionCount(), rows[i].checks) << rows[i].key;
        EXPECT_EQ(tutorial.p_state(), ZuE_TUTORIAL_STATE::Ready);
    }
    // A None entry makes no check; an entry without checks always passes.
    EXPECT_EQ(ZuTutorial::CreateCondition(TutorialConditionData()), nullptr);
    // The None entry is left out instead of being stored as a null check, so the count is 0 and
    // Update has nothing that could fail.
    ZuTutorial empty(ZuTutorialData(1, "x", {TutorialConditionData()}));
    EXPECT_EQ(empty.ConditionCount(), 0u);
    EXPECT_TRUE(empty.Update());
}

// Takes the condition types one by one, moving the source behind each from failing to holding (the
// new-user check the other way round), so a check wired to the wrong source is noticed.
TEST_F(TutorialManagerTest, EachCheckHoldsOnlyOnItsSourceAndFailsWithoutIt) {
    using T = E_TUTORIAL_CONDITION_TYPE;
    // Makes a new condition for each question, so no earlier answer is remembered. The result is
    // dereferenced at once, so `data` must not be of type None, for which CreateCondition gives
    // null.
    auto holds = [](TutorialConditionData data) { return ZuTutorial::CreateCondition(data)->Update(); };
    const TutorialConditionData grade(T::PlayerGrade, 6), alive(T::AliveMainCharacter),
        cleared(T::TutorialClear, 101), code(T::TrutorialCode, 201), local(T::ClientTutorialClear, 7),
        newUser(T::NewUser), lobby(T::GameScene, std::string("LobbyScene")),
        lobbyUI(T::UIScene, std::string("L_Lobby"));

    // No player, no table: nothing that needs them holds.
    for (const auto& data : {grade, alive, cleared}) EXPECT_FALSE(holds(data)) << static_cast<int>(data.p_type());
    // The player now exists but has neither a user record nor a character, a second kind of
    // absence the checks must bear.
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    EXPECT_FALSE(holds(grade)) << "no user record";
    EXPECT_FALSE(holds(alive)) << "no chosen character";

    // The grade at its limit and one below it.
    Model user;
    user.league = Duskwarden::Model::League::MOUSE1;
    player.UpdateUserData(user);
    EXPECT_FALSE(holds(grade));
    user.league = Duskwarden::Model::League::RABBIT5;
    player.UpdateUserData(user);
    EXPECT_TRUE(holds(grade));

    Duskwarden::Model::Character character;
    character.characterStatus = Duskwarden::Model::CharacterStatus::DEAD;
    player.p_enterCharacter = character;
    EXPECT_FALSE(holds(alive));
    // Only the status changes from DEAD to NORMAL, so the check is shown to read the status and
    // not just whether a character is set.
    player.p_enterCharacter->characterStatus = Duskwarden::Model::CharacterStatus::NORMAL;
    EXPECT_TRUE(holds(alive));

    // The table exists and has a cleared entry, but for 201 while the check asks for 101: the code
    // itself must match.
    ClearOnServer({201});
    EXPECT_FALSE(holds(cleared)) << "another code cleared";
    ClearOnServer({101});
    EXPECT_TRUE(holds(cleared));

    EXPECT_FALSE(holds(code));
    // The check holds the number 201, and AT_First is the enum value that satisfies it.
    manager().p_TutorialCode = ZuE_TUTORIAL_CODE::AT_First;
    EXPECT_TRUE(holds(code));
    // Set back to None because GoTo below steps frames, in which the manager could otherwise act
    // on the code.
    manager().p_TutorialCode = ZuE_TUTORIAL_CODE::None;

    EXPECT_FALSE(holds(local));
    // The local flag is read back straight away; no Initialize is needed for the condition to see
    // it.
    manager().SaveDB(7, true);
    EXPECT_TRUE(holds(local));

    // Holds without any preparation: a user counts as new until marked as old.
    EXPECT_TRUE(holds(newUser));
    ZuUserConfig::Instance().SetOldUser(true);
    EXPECT_FALSE(holds(newUser));

    EXPECT_FALSE(holds(lobby));
    EXPECT_FALSE(holds(lobbyUI));
    GoTo(ZuE_GAMESCENE_TYPE::LobbyScene);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    EXPECT_TRUE(holds(lobby));
    EXPECT_TRUE(holds(lobbyUI));
    EXPECT_FALSE(holds(TutorialConditionData(T::GameScene, std::string("lobbyscene")))) << "names compare exactly";
}

TEST_F(TutorialManagerTest, DoneFlagsKeepOnlyPlayAgainTutorialsListedAndResetBringsAllBack) {
    EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    // Of the four finished here, 3 and 4 may be played again and stay listed, while 2 and 6 drop
    // out. That leaves 3, 4, 5, 7, 8, 9 once Initialize has read the flags.
    for (int key : {2, 3, 4, 6}) manager().SaveDB(key, true);
    EXPECT_EQ(ZuUserConfig::Instance().GetTutorialInfo(2), true) << "stored under Tutotial_<key>";
    manager().Initialize();
    EXPECT_EQ(Listed(), (std::vector<int>{3, 4, 5, 7, 8, 9}));
    EXPECT_TRUE(manager().IsCompleteTutorial(3));
    // Key 7 was not done, so its reset changes nothing; above all it must not bring 2 and 6 back.
    manager().ResetDB(7);
    EXPECT_EQ(Listed(), (std::vector<int>{3, 4, 5, 7, 8, 9}));
    // Without a key, all done flags are cleared and the list is filled again in table order.
    manager().ResetDB();
    EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    for (int key = 2; key <= 9; ++key) EXPECT_FALSE(manager().IsCompleteTutorial(key)) << key;
    // Entry 0 is key 2, which the reset has just put back on the list.
    manager().AddTutorial(ZuTutorialManager::GetTutorialData()[0]);
    EXPECT_EQ(Listed().size(), 8u) << "a listed key is not added twice";
}

// Closes one gate at a time with the others open, so a current key of 0 can only come from the
// gate under test. When the last one opens, tutorial 2 must start, which proves that nothing else
// was holding it.
TEST_F(TutorialManagerTest, TheLobbyWaitsForItsLoadAndLogInEventsAndForBoxesAndPopupsToClose) {
    EnterReadyLobby();
    manager().p_finishLobbyLoad = false;
    Frames();
    EXPECT_EQ(Current(), 0) << "lobby still loading";
    manager().p_finishLobbyLoad = true;
    manager().finishLoginOpenEvent = false;
    Frames();
    EXPECT_EQ(Current(), 0) << "log-in events still open";
    manager().finishLoginOpenEvent = true;

    pf::SceneObject* boxObject = pf::SceneObject::Create("Box");
    auto* box = boxObject->AddComponent<ShownBox>();
    ZuUIManager::Instance().set_p_s_messageBox(box);
    Frames();
    EXPECT_EQ(Current(), 0) << "message box shows";
    // Deactivating the object is what closes the box; the UI manager still holds the pointer to
    // it.
    boxObject->SetActive(false);

    pf::SceneObject* popupObject = pf::SceneObject::Create("Popup");
    auto* popup = popupObject->AddComponent<ShownPopup>();
    ZuUIPopupManager::Instance().ActivePopup(popup, true);
    Frames();
    EXPECT_EQ(Current(), 0) << "popup shows";
    ZuUIPopupManager::Instance().ActivePopup(popup, false);

    manager().ActiveTutorial(false);
    Frames();
    EXPECT_EQ(Current(), 0) << "searching switched off";
    manager().ActiveTutorial(true);
    Frames();
    // Key 2 is first in the list and its four checks hold in the ready lobby.
    EXPECT_EQ(Current(), 2);
    EXPECT_TRUE(manager().IsOnBackLock());
    EXPECT_EQ(Probes()[2].started, 1);
    ZuTutorialUI* ui = manager().p_curTutorial()->p_tutorialUI();
    ASSERT_NE(ui, nullptr);
    // The object is named "Tutorial" whatever the key, which lets other tests look it up by that
    // name. Its parent is the root made by GoTo, not the one from SetUp.
    EXPECT_EQ(ui->gameObject()->Name(), "Tutorial");
    ASSERT_NE(ui->transform()->parent(), nullptr);
    EXPECT_EQ(ui->transform()->parent()->gameObject(), uiRoot);
    EXPECT_EQ(ui->p_key, 2);
}

TEST_F(TutorialManagerTest, OnlyTheFirstPassingTutorialRunsAndSixComesBeforeNine) {
    // Tutorial 2 would win in this lobby. It cannot be played again, so marking it done and
    // calling Initialize takes it off the list and leaves the way free for 6.
    manager().SaveDB(2, true);
    manager().Initialize();
    ClearOnServer({101});
    EnterReadyLobby();
    Frames();
    EXPECT_EQ(Current(), 6);
    EXPECT_EQ(Probes()[9].started, 0) << "nine passes too but waits";
    bool called = false;
    manager().p_endCallBack = [&] { called = true; };
    // Called without a key, it ends the current tutorial. The callback runs once and is then
    // emptied, so it cannot fire again for the next tutorial.
    manager().EndTutorial();
    EXPECT_TRUE(called);
    EXPECT_FALSE(manager().p_endCallBack);
    EXPECT_TRUE(manager().IsCompleteTutorial(6));
    EXPECT_EQ(manager().GetTutorial(6), nullptr) << "a done tutorial leaves the list";
    Frames();
    // Keys 7 and 8 stand before 9 in the list, so reaching 9 also shows that they do not pass with
    // only code 101 cleared.
    EXPECT_EQ(Current(), 9);
    // Both tutorials use the same object name, so finding the object of 9 shows that the one of 6
    // is gone.
    EXPECT_EQ(pf::SceneObject::Find("Tutorial"), manager().p_curTutorial()->p_tutorialUI()->gameObject());
}

TEST_F(TutorialManagerTest, APlayAgainTutorialWaitsInPlaceUntilTheLobbyThenRunsAgain) {
    GoTo(ZuE_GAMESCENE_TYPE::Ingame);
    manager().p_TutorialCode = ZuE_TUTORIAL_CODE::AT_First;
    Frames();
    ASSERT_EQ(Current(), 4);
    EXPECT_FALSE(manager().IsOnBackLock()) << "class battles leave the back key free";
    // Tutorial 4 may be played again, so ending it moves it to WaitingForReuse instead of removing
    // it. It also keeps the current slot, which stops the manager from searching.
    manager().EndTutorial(4);
    EXPECT_TRUE(manager().IsCompleteTutorial(4));
    ASSERT_NE(manager().GetTutorial(4), nullptr);
    EXPECT_EQ(manager().GetTutorial(4)->p_state(), ZuE_TUTORIAL_STATE::WaitingForReuse);
    EXPECT_EQ(Current(), 4) << "stays current: nothing else starts";
    EXPECT_EQ(pf::SceneObject::Find("Tutorial"), nullptr) << "its object went";
    // This code would let tutorial 5 start in the same scene, as a later test shows; here the
    // waiting 4 blocks it.
    manager().p_TutorialCode = ZuE_TUTORIAL_CODE::AT_Second;
    Frames();
    EXPECT_EQ(Current(), 4);

    // Reaching the lobby is what releases the slot and turns the waiting tutorial back to Ready.
    GoTo(ZuE_GAMESCENE_TYPE::LobbyScene);
    Frames();
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(manager().GetTutorial(4)->p_state(), ZuE_TUTORIAL_STATE::Ready);
    GoTo(ZuE_GAMESCENE_TYPE::Ingame);
    manager().p_TutorialCode = ZuE_TUTORIAL_CODE::AT_First;
    Frames();
    EXPECT_EQ(Current(), 4);
    // Its done flag was set after the first run, yet it started again: the flag does not bar
    // play-again tutorials.
    EXPECT_EQ(Probes()[4].started, 2);
}

TEST_F(TutorialManagerTest, AMissingTemplateIsRetriedEachFrameLoggedOnceAndTheNextTutorialRuns) {
    // Tutorial 6 passes its checks in this lobby but cannot be loaded. It must neither block the
    // list nor count as done.
    missing = {"TutorialUI_Advanced_FirstClassGuide"};
    manager().SaveDB(2, true);
    manager().Initialize();
    ClearOnServer({101});
    EnterReadyLobby();
    Frames(4);
    EXPECT_EQ(Current(), 9) << "the same pass goes on with the next";
    // Frees the current slot. While 9 was running there was no search, so the retries for 6 can
    // only be seen from here on.
    manager().EndTutorial(9);
    // Taken after the earlier attempts, so the difference covers just the next four frames; at
    // least three of them must try again.
    const int before = loads["TutorialUI_Advanced_FirstClassGuide"];
    Frames(4);
    EXPECT_GE(loads["TutorialUI_Advanced_FirstClassGuide"] - before, 3) << "tried again every frame";
    int logged = 0;
    // Adds 1 for each error line that names the template. Many failed loads must still give a
    // single line.
    for (const std::string& line : errors) logged += line.find("TutorialUI_Advanced_FirstClassGuide") != std::string::npos;
    EXPECT_EQ(logged, 1);
    ASSERT_NE(manager().GetTutorial(6), nullptr);
    EXPECT_EQ(manager().GetTutorial(6)->p_state(), ZuE_TUTORIAL_STATE::Ready);
    missing.clear();
    Frames();
    EXPECT_EQ(Current(), 6) << "runs once its template comes";
}

TEST_F(TutorialManagerTest, RunsHiddenSkippedOrRefusedTutorialsAndEndsUnknownKeysByTheRules) {
    GoTo(ZuE_GAMESCENE_TYPE::PrologueTutorial);
    // The checks pass and the template is loaded, but the tutorial itself refuses to run. Its
    // object is then kept inactive instead of being destroyed.
    Probes()[3].isRun = false;
    Frames();
    EXPECT_EQ(Current(), 0);
    ASSERT_NE(manager().GetTutorial(3), nullptr);
    ZuTutorialUI* hidden = manager().GetTutorial(3)->p_tutorialUI();
    ASSERT_NE(hidden, nullptr) << "kept for the next attempt";
    EXPECT_FALSE(hidden->gameObject()->ActiveSelf());
    const int loadsBefore = loads["TutorialUI_Prologue"];
    Probes()[3].isRun = true;
    Frames();
    EXPECT_EQ(Current(), 3);
    // The same pointer and an unchanged load count prove that the hidden object was reused.
    EXPECT_EQ(manager().p_curTutorial()->p_tutorialUI(), hidden);
    EXPECT_EQ(loads["TutorialUI_Prologue"], loadsBefore) << "no second load";
    EXPECT_TRUE(manager().IsOnBackLock());
    EXPECT_TRUE(manager().p_isRunning());

    // Drops the running tutorial and sets it back to Ready. The scene still satisfies its check,
    // so the next frames start it anew.
    manager().ResetTutorial();
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(manager().GetTutorial(3)->p_state(), ZuE_TUTORIAL_STATE::Ready);
    Frames();
    EXPECT_EQ(Current(), 3) << "a reset tutorial may run again";

    // Skipped: done without being shown.
    manager().ResetDB();
    GoTo(ZuE_GAMESCENE_TYPE::Ingame);
    manager().p_TutorialCode = ZuE_TUTORIAL_CODE::AT_Second;
    // Unlike a tutorial that ran to its end, a skipped one goes to Success, not WaitingForReuse,
    // and does not hold the current slot.
    Probes()[5].skip = true;
    Frames();
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Probes()[5].started, 0);
    EXPECT_TRUE(manager().IsCompleteTutorial(5));
    ASSERT_NE(manager().GetTutorial(5), nullptr) << "a skipped play-again tutorial stays listed";
    EXPECT_EQ(manager().GetTutorial(5)->p_state(), ZuE_TUTORIAL_STATE::Success);

    // Emptied so that the count below covers only the call with the unknown key.
    errors.clear();
    // No tutorial has key 42. The call must log the key and must not store a done flag for it.
    manager().EndTutorial(42);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[ZuTutorialManager.EndTutorial data is Null] key - 42");
    EXPECT_FALSE(manager().IsCompleteTutorial(42));
    EXPECT_FALSE(manager().Run(nullptr));
}

} // namespace
