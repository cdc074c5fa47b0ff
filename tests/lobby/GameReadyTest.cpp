// The game-ready screen built from its template "UIL_GameReady", against the
// development server: the start buttons by play mode, the mode check, the
// start prelude's refusals, the normal queue reaching the matchmaking peer
// and the room-code entry.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/matching/MatchingSocket.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "data/tables/TutorialDB.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyRegistration.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_MultiPlay.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_SinglePlay.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReady_Perk.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_MatchingUI.h"
#include "net/NetRegistration.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_Loading.h"
#include "ui/ZuUIG_MessageBox_Input.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Box = dwtest::RecordingMessageBox;
using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::League;
using Duskwarden::Model::NormalMatchingMode;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::UserPotentialSkill;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// The fixture signs in a new player, builds the screen from its template and swaps in a message
// box that records instead of showing. A test sets ZuPlayerInfo, refreshes the screen, clicks a
// button and steps the engine until something arrives. It then reads the outcome from the recorded
// boxes, the development server's request list or the battle peers' logs. ZuPlayerInfo, GameDB,
// LocalizationDB, the scene list and the sockets are reached through static access, so what a test
// changes there outlives the objects it built. SetUp therefore puts down a known baseline, and
// some tests undo their own tables or sessions.
class GameReadyTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        pf::Time::UseManualClock();
        // Tests tell scenes apart by these build indices: 1 means the player is still in the
        // lobby, 0 that the game went back to the start. The list is cleared first so that the
        // indices mean the same in each test.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        // With an empty table a text comes out as its own key, which is why the tests expect
        // strings such as "SB_FM_001" or raw Korean keys. A test that needs a formatted text adds
        // just that one entry.
        LocalizationDB::localData.clear();
        // The registrations fill the registry that the template assets are then loaded from, and
        // the BuildTemplate calls further down look those templates up by name, so the three steps
        // keep this order.
        RegisterUi();
        RegisterNet();
        RegisterBattleConnection();
        RegisterLobbyGameReady();
        RegisterLobbyMatchingScreens();
        dwtest::LoadTemplateAssetsFromRegistry();
        matchPeer.Load(nlohmann::json::object());
        battlePeer.Load(nlohmann::json::object());

        // Signing in comes before the edits below because they write through p_user().
        SignInFreshUser();
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        player.p_user()->nickname = "Wren";
        // League 4 with a two-star, living character is the baseline in which a normal start meets
        // no refusal and no grade notice: the league's one difficulty is limited to two stars.
        // Tests change one of these values to provoke a box.
        player.p_user()->league = League::MOUSE2; // 4
        player.p_user()->leaguePoint = 1200;
        Duskwarden::Model::Character character;
        character.characterGrade = CharacterGrade::TWO_STAR;
        character.characterStatus = CharacterStatus::NORMAL;
        character.activeCharacterSkinType = 1001;
        player.p_enterCharacter = character;

        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        // Registered in the message box's global slot, the recorder receives the boxes the screen
        // raises. Nothing answers them by itself: a flow that waits for the player stays put until
        // the test calls AnswerLast.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        loading = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIG_Loading"))->GetComponent<ZuUIG_Loading>();
        ASSERT_NE(loading, nullptr);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        pf::SceneObject* input = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIG_MessageBox_Input"));
        inputBox = input->GetComponent<ZuUIG_MessageBox_Input>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox_Input, inputBox);

        // This copy is built straight from the template and is not opened through the UI manager.
        // Two tests at the end open a second one with ChangeScene, so there `screen` and
        // p_gameReadyUI() are different objects.
        screenObject = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_GameReady"));
        screen = screenObject->GetComponent<ZuUIL_GameReady>();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests use
        // `screen` without checking it again.
        ASSERT_NE(screen, nullptr);
    }
    // Undoes the static changes of SetUp, the texts and the manual clock, before the base class
    // takes its own part down.
    void TearDown() override {
        LocalizationDB::localData.clear();
        pf::Time::Reset();
        dwtest::RestSessionTest::TearDown();
    }

    // Returns true as soon as the condition holds and false once the cap has run out, so a
    // condition that can't come true costs the whole cap.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // The condition never holds, so this runs the full time. It stands before checks that
    // something did not happen, to give a stray request or socket the time to show up.
    void StepFor(double seconds) { StepUntil([] { return false; }, seconds); }

    // What a row shows: the visible buttons' captions ("" for a hidden one),
    // from the button's first label.
    std::vector<std::string> NormalRow() const {
        std::vector<std::string> row;
        // Each button keeps its place in the row even when hidden, so a comparison checks the
        // position as well as the text: {"", "X", ""} differs from {"X", "", ""}.
        for (int i = 0; i < ZuUIL_GameReady::kNormalButtons; ++i) row.push_back(Caption(screen->NormalButton(i), "Label"));
        return row;
    }
    // A limited button carries two labels, joined here as "difficulty / star limit", for example
    // "입문 start / ★★ LIMITED". A hidden button gives "" and not a lone separator.
    std::vector<std::string> LimitedRow() const {
        std::vector<std::string> row;
        for (int i = 0; i < ZuUIL_GameReady::kLimitedButtons; ++i) {
            ZuUIButton* button = screen->LimitedButton(i);
            const std::string label = Caption(button, "Label");
            row.push_back(label.empty() ? "" : label + " / " + Caption(button, "Label_Limited"));
        }
        return row;
    }
    // An empty result has several causes: no button, a button that is off or sits under a parent
    // that is off, no child of that name, or an empty text. ActiveInHierarchy is used so that
    // hiding the whole row counts as hiding its buttons.
    static std::string Caption(ZuUIButton* button, const char* child) {
        if (!button || !button->gameObject()->ActiveInHierarchy()) return "";
        pf::SceneObject* label = ZuObjectFinder::FindChild(button->gameObject(), child);
        return label ? label->GetComponent<pf::ui::Label>()->Text() : "";
    }
    // Calls the handler directly, without any hit test, so a button covered by another widget
    // would still react here; AFingerReachesEveryControlEachPlayModeShows covers that side. A
    // failed ASSERT leaves only this helper: the test is marked as failed but runs on after the
    // call.
    static void Click(ZuUIButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->ActiveInHierarchy());
        button->OnClick();
    }
    // A null object and an object without a ZuUIButton both end as a null button, which the other
    // overload reports as a failure.
    void Click(pf::SceneObject* object) { Click(object ? object->GetComponent<ZuUIButton>() : nullptr); }

    // Every request the development server noted, oldest first: {"path", "body", ...}.
    nlohmann::json Notes() {
        // Asks the server over HTTP and steps the engine until the answer is in, so the screen's
        // own pending work moves on too. Inside a StepUntil condition this becomes a nested
        // stepping loop. A missing response body counts as an empty list.
        auto request = Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"));
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        return nlohmann::json::parse(request->ResponseText().value_or("[]"));
    }
    std::vector<std::string> Received() {
        std::vector<std::string> paths;
        for (const nlohmann::json& note : Notes()) paths.push_back(note.value("path", ""));
        return paths;
    }
    // The last noted request of that path; null when none.
    nlohmann::json Noted(const std::string& path) {
        nlohmann::json last;
        for (const nlohmann::json& note : Notes())
            if (note.value("path", "") == path) last = note;
        return last;
    }
    // The server keeps the requests of earlier tests, so a check that a path was not received
    // needs a path that carries this player's number, as Own makes it.
    bool Received(const std::string& path) {
        for (const std::string& p : Received())
            if (p == path) return true;
        return false;
    }
    // Puts the player's number in place of "{u}": for user 17, "/gameplay/check/{u}/20" becomes
    // "/gameplay/check/17/20". The format must contain "{u}", since replace throws
    // std::out_of_range when find comes back empty-handed.
    std::string Own(const std::string& format) const {
        std::string path = format;
        path.replace(path.find("{u}"), 3, std::to_string(userNum));
        return path;
    }
    // The matching peer's socket requests name their method in "mtd" and carry the arguments under
    // "prm". HTTP calls are kept apart, in the log's "rest" list.
    std::vector<nlohmann::json> EnterMatching() const {
        std::vector<nlohmann::json> out;
        for (const auto& request : matchPeer.Requests())
            if (request.value("mtd", "") == "EnterMatching") out.push_back(request);
        return out;
    }
    // Searches every box recorded so far, not just the last one. A test that repeats a step has to
    // clear box->shown first, or the box of the earlier pass would satisfy it.
    bool Shown(const std::string& message) const {
        for (const Box::Shown& b : box->shown)
            if (b.message == message) return true;
        return false;
    }
    // The mode check the multi-play part's buttons use, run to its end.
    bool CheckMode(PlayMode mode, double capSeconds = 3) {
        // A refused check never calls back, so false means "no call within the cap". That is why
        // the test of a refusal passes a short cap while one that expects success leaves the
        // default.
        bool entered = false;
        screen->CheckMode(mode, [&] { entered = true; });
        StepUntil([&] { return entered; }, capSeconds);
        return entered;
    }
    // A potential skill the player holds: row `row` of the skill table,
    // whose skill id the server is sent.
    void SelectPotential(int row, int skillId, int battleMode) {
        // Two numbers are in play. The player's list and selection hold the table row, the request
        // carries the skill id behind it: with row 7002 and skill 702 the path ends in
        // /changePotentialSkill/702. The tests choose different numbers so that a mix-up of the
        // two would show.
        GameDB::set_skill(std::make_shared<SkillDB>(SkillDB::Model{{{row, skillId}}}));
        UserPotentialSkill potential;
        potential.skillId = row;
        potential.getBattleMode = battleMode;
        ZuPlayerInfo::Get().p_potentialList = std::vector<UserPotentialSkill>{potential};
        ZuPlayerInfo::Get().p_selectPotentialSkillId = row;
        // The loadout panel's potential slot selects the activated potential each time it is shown.
        ZuPlayerInfo::Get().p_user()->activatedPotentialSkillId = row;
    }
    // The single-play part's choice of a tutorial the player has a record of.
    void ChooseTutorial(int tutorialNum) {
        // The record goes into GameDB before the single-play part is told the number, so the part
        // meets a tutorial that already has its entry for this player.
        auto table = std::make_shared<TutorialDB>();
        TutorialDB::Tutorial_List list;
        list.userTutorialList = std::vector<UserTutorial>{{userNum, tutorialNum, false}};
        table->Set_UserTutorial(&list);
        GameDB::set_tutorial(table);
        screen->p_partSinglePlay()->SetScenarioData(tutorialNum);
    }
    void ShowButtonsFor(PlayMode mode) {
        // Sets the mode directly and does not go through CheckMode, so the setup needs no answer
        // from the server. UpdateData then lays the buttons out for that mode, so the order of the
        // two lines matters.
        ZuPlayerInfo::Get().p_PlayMode = mode;
        screen->UpdateData();
    }

    // Members are initialised after the base class but before SetUp runs, so `server` must already
    // exist when the fixture is constructed. The plain pointers below own nothing, and the fixture
    // never deletes what they point to.
    dwtest::BattlePeer matchPeer{*server, "matching"};
    dwtest::BattlePeer battlePeer{*server};
    Box* box = nullptr;
    ZuUIG_Loading* loading = nullptr;
    ZuUIG_MessageBox_Input* inputBox = nullptr;
    pf::SceneObject* screenObject = nullptr;
    ZuUIL_GameReady* screen = nullptr;
};

// Runs through the play modes with the conditions that change the start row, then through three
// leagues for the normal queue, which is the one mode here that fills the limited row.
TEST_F(GameReadyTest, TheStartButtonsFollowThePlayModeAndItsConditions) {
    LocalizationDB::localData["{0} 시작"] = "{0} start";
    ZuUIL_GameReadyPart_TeamRoom* room = screen->p_partTeamRoom();
    ASSERT_NE(room, nullptr);
    struct Case {
        const char* what;
        PlayMode mode;
        bool invited = false;
        bool together = false;
        bool roomShown = false;
        bool owner = false;
        bool readyRoom = false;
        std::vector<std::string> normal;
    };
    using Row = std::vector<std::string>;
    // The five flags stand in the order of the struct: invited, together, room shown, owner, ready
    // room. For the private mode an invitation cuts three buttons down to one, and a ready room in
    // progress changes that button's caption. In the together mode the start button in the room
    // belongs to the owner; a member sees an empty row.
    const Case cases[] = {
        {"private", PlayMode::HIDDEN, false, false, false, false, false,
         Row{"입장하기", "SB_FM_001", "LOBBY_START_READY_PRIVATE_01"}},
        {"private, invited", PlayMode::HIDDEN, true, false, false, false, false, Row{"SB_FM_015", "", ""}},
        {"private, ready room", PlayMode::HIDDEN, true, false, false, false, true, Row{"입장하기", "", ""}},
        {"team private", PlayMode::TEAM_PRIVATE, false, false, false, false, false, Row{"입장하기", "SB_FM_001", ""}},
        {"ai", PlayMode::AI, false, false, false, false, false, Row{"SB_FM_001", "", ""}},
        {"rank", PlayMode::RANK, false, false, false, false, false, Row{"LOBBY_START_READY_03", "", ""}},
        {"team", PlayMode::TEAM, false, false, false, false, false, Row{"SB_FM_031", "", ""}},
        {"together, invited", PlayMode::TEAM, true, true, false, false, false, Row{"SB_FM_015", "", ""}},
        {"together, invited, in the room", PlayMode::TEAM, true, true, true, false, false, Row{"", "", ""}},
        {"together", PlayMode::TEAM, false, true, false, false, false, Row{"SB_FM_001", "SB_FM_026", ""}},
        {"together, owner in the room", PlayMode::TEAM, false, true, true, true, false, Row{"SB_FM_031", "", ""}},
        {"together, member in the room", PlayMode::TEAM, false, true, true, false, false, Row{"", "", ""}},
        {"tutorial", PlayMode::TUTORIAL, false, false, false, false, false, Row{"출전하기", "", ""}},
        {"tournament", PlayMode::TOURNURMENT, false, false, false, false, false, Row{"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every condition is written again in each pass, so no case depends on what the one before
        // it left behind.
        ZuPlayerInfo::Get().p_Invited = c.invited;
        screen->p_selectedTeamTogetherMode = c.together;
        room->Show(c.roomShown);
        room->p_isOwner = c.owner;
        // The hook keeps a reference to the case, which lives in the array until the test ends, so
        // it is still valid when the league loop below refreshes the screen.
        dw::LobbyHooks::Get().zuBroadcastManagerIsReadyRoomProgress = [&c] { return c.readyRoom; };
        ShowButtonsFor(c.mode);
        EXPECT_EQ(NormalRow(), c.normal);
        // The extra parentheses keep the preprocessor from taking the comma inside the braces as
        // the end of a macro argument.
        EXPECT_EQ(LimitedRow(), (Row{"", ""}));
    }

    // The normal queue: the league's difficulties on the limited row, the higher one first.
    ZuPlayerInfo::Get().p_Invited = false;
    room->Show(false);
    struct LeagueCase {
        League league;
        Row limited;
    };
    // The position in the league sets how many buttons there are. MOUSE2 gets one with a two-star
    // limit, HORSE4 gets two, four stars before three, and FOX1 gets one without a limit. A place
    // that isn't used must read "", not keep the previous league's caption.
    const LeagueCase leagues[] = {
        {League::MOUSE2, Row{"입문 start / ★★ LIMITED", ""}},
        {League::HORSE4, Row{"견습 start / ★★★★ LIMITED", "초보 start / ★★★ LIMITED"}},
        {League::FOX1, Row{"숙련 start / UNLIMITED", ""}},
    };
    for (const LeagueCase& c : leagues) {
        SCOPED_TRACE(static_cast<int>(c.league));
        ZuPlayerInfo::Get().p_user()->league = c.league;
        ShowButtonsFor(PlayMode::NORMAL);
        EXPECT_EQ(LimitedRow(), c.limited);
        EXPECT_EQ(NormalRow(), (Row{"", "", ""}));
    }
}

TEST_F(GameReadyTest, TheLoadoutPanelShowsForEveryModeButTheTutorial) {
    // The ranked mode stands in for the modes that show the panel. Clear then runs with the panel
    // already off and must not bring it back, besides emptying the start row.
    ShowButtonsFor(PlayMode::RANK);
    EXPECT_TRUE(screen->p_gameReadySetting()->gameObject()->ActiveSelf());
    ShowButtonsFor(PlayMode::TUTORIAL);
    EXPECT_FALSE(screen->p_gameReadySetting()->gameObject()->ActiveSelf());
    screen->Clear();
    EXPECT_FALSE(screen->p_gameReadySetting()->gameObject()->ActiveSelf());
    EXPECT_EQ(NormalRow(), (std::vector<std::string>{"", "", ""}));
}

// A tutorial lays a copy of the whole screen over it and refreshes the copy:
// the copy's loadout slots show on the copy's own widgets, the screen's stay.
TEST_F(GameReadyTest, ACopyOfTheScreenShowsThePerkSetOnItsOwnSlot) {
    // The presets below name these three rows: 10000, 10101 and 10201 share the group 10000 and
    // differ in level.
    GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(
        R"({"perkData": [{"rid": 10000, "pcg": 10000, "plv": 1, "ski": 5000},
                         {"rid": 10101, "pcg": 10000, "plv": 100, "ski": 5002},
                         {"rid": 10201, "pcg": 10000, "plv": 200, "ski": 5003}]})")));
    // The types of every component on the screen, as the client registers them.
    pf::ui::RegisterUiTypes();
    RegisterLobby();
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // Both lookups start from the given root, so one helper can read either the screen or its
    // copy. The "(no label)" text turns a missing label into a readable mismatch.
    const auto name = [](pf::SceneObject* root) {
        pf::SceneObject* label = ZuObjectFinder::FindChild(ZuObjectFinder::FindChild(root, "Perk"), "Label_Name");
        return label ? label->GetComponent<pf::ui::Label>()->Text() : std::string("(no label)");
    };
    player.SetSelectPerkPreset(PerkApi::PerkPreset(1, userNum, "First", 10000, 10101, 10201));
    ZuUIL_GameReady_Perk* slot = screen->p_gameReadySetting()->p_perk();
    ASSERT_NE(slot, nullptr);
    slot->UpdateData();

    pf::SceneObject* copy = pf::Instantiate(screenObject);
    ASSERT_NE(copy, nullptr);
    auto* copySlot = ZuObjectFinder::FindChild(copy, "Perk")->GetComponent<ZuUIL_GameReady_Perk>();
    ASSERT_NE(copySlot, nullptr);
    // Only the copy is refreshed after the preset changes. If its slot still pointed at the
    // widgets it was copied from, "Second" would appear on the original screen and the copy would
    // keep "First".
    player.SetSelectPerkPreset(PerkApi::PerkPreset(2, userNum, "Second", 10000, 10101, 10201));
    copySlot->UpdateData();
    EXPECT_EQ(name(copy), "Second");
    EXPECT_EQ(name(screenObject), "First");
    // GameDB outlives the test, so the three-row table is taken out again.
    GameDB::set_perk(nullptr);
}

TEST_F(GameReadyTest, TheModeCheckSetsThePlayModeOnlyForALivingCharacter) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // RANK is a marker: it differs from the requested mode, so the check after the refusal can
    // tell that the play mode was left alone.
    player.p_PlayMode = PlayMode::RANK;
    player.p_enterCharacter->characterStatus = CharacterStatus::DEAD;
    EXPECT_FALSE(CheckMode(PlayMode::NORMAL, 0.3));
    // The doubled backslash is meant: the key holds a backslash and an "n" as two characters, not
    // a line break.
    EXPECT_EQ(box->Last().message, "회복 단계부터\\n출전이 가능합니다.");
    EXPECT_EQ(player.p_PlayMode, PlayMode::RANK);
    // The dead character is turned away on the client, before the server is asked. For the living
    // one the same path, whose last part is the mode's number 20, does arrive.
    EXPECT_FALSE(Received(Own("/gameplay/check/{u}/20")));

    player.p_enterCharacter->characterStatus = CharacterStatus::NORMAL;
    EXPECT_TRUE(CheckMode(PlayMode::NORMAL));
    EXPECT_EQ(player.p_PlayMode, PlayMode::NORMAL);
    EXPECT_TRUE(Received(Own("/gameplay/check/{u}/20")));

    // The private room is let in without asking for the mode.
    EXPECT_TRUE(CheckMode(PlayMode::HIDDEN));
    EXPECT_EQ(player.p_PlayMode, PlayMode::HIDDEN);
    // This holds for CheckMode alone. The create buttons of the private mode do ask the server
    // about mode 10, as EachCreateButtonAsksForItsRoom shows.
    EXPECT_FALSE(Received(Own("/gameplay/check/{u}/10")));
}

TEST_F(GameReadyTest, ANormalStartQueuesWithTheLeaguesDifficulty) {
    ShowButtonsFor(PlayMode::NORMAL);
    Click(screen->LimitedButton(0));
    // MatchingSocket has no instance until a queue starts, so the null test comes first. The
    // refusal tests rely on the same fact: there a null instance means that no queue was begun.
    ASSERT_TRUE(StepUntil([] { return MatchingSocket::Instance() &&
                                      MatchingSocket::Instance()->matchingStatus() == MatchingStatus::Matching; }));
    const nlohmann::json rest = matchPeer.Log()["rest"];
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0]["path"], "/ingame/matching/normal");
    const auto enter = EnterMatching();
    ASSERT_EQ(enter.size(), 1u);
    const nlohmann::json& param = enter[0]["prm"]["matchingParam"];
    EXPECT_EQ(param["userNum"], userNum);
    EXPECT_EQ(param["rankPoint"], 1200);
    EXPECT_EQ(param["battleMode"], 20);
    EXPECT_EQ(param["difficulty"], 2) << "league 4 enters Normal2";
    EXPECT_EQ(screen->p_selectedNormalMatchingMode(), NormalMatchingMode::Normal2);
    EXPECT_EQ(ZuPlayerInfo::Get().p_SelectedNormalMatching, NormalMatchingMode::Normal2);
    // The two-star character stays within the two-star limit of Normal2, so the grade notice does
    // not come up.
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(GameReadyTest, TheGradeNoticeInformsAndTheQueueFollowsItsAnswer) {
    LocalizationDB::localData["{0}성을 넘는 캐릭터는\\n모두 {0}성으로 바뀌어 출전해요!"] = "above {0}";
    // The second limited button stands for Normal3 at this league, and the five-star character
    // exceeds it, so the notice fills {0} with 3 and reads "above 3".
    ZuPlayerInfo::Get().p_user()->league = League::HORSE4; // 12: Normal4, then Normal3
    ZuPlayerInfo::Get().p_enterCharacter->characterGrade = CharacterGrade::FIVE_STAR;
    ShowButtonsFor(PlayMode::NORMAL);
    Click(screen->LimitedButton(1));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "above 3");
    EXPECT_EQ(box->Last().title, "출전 등급제한 안내");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    StepFor(0.3);
    EXPECT_EQ(MatchingSocket::Instance(), nullptr) << "nothing before the answer";

    box->AnswerLast(Confirm::ERROR_OK);
    ASSERT_TRUE(StepUntil([&] { return !EnterMatching().empty(); }));
    // A 3 here shows that the choice made before the notice survived it; the first button of the
    // row would have sent 4.
    EXPECT_EQ(EnterMatching()[0]["prm"]["matchingParam"]["difficulty"], 3);
}

TEST_F(GameReadyTest, ThePreludeRefusesADeadCharacterAndAMissingNickname) {
    ShowButtonsFor(PlayMode::NORMAL);
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    player.p_enterCharacter->characterStatus = CharacterStatus::DEAD;
    Click(screen->LimitedButton(0));
    // Read right after the click with no engine step between, so this refusal has to come at once
    // and not after a server answer. Its wording also differs from the one CheckMode gives for a
    // dead character.
    EXPECT_EQ(box->Last().message, "사망 상태인 캐릭터는\\n출전할 수 없습니다.");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);

    player.p_enterCharacter->characterStatus = CharacterStatus::NORMAL;
    player.p_user()->nickname.clear();
    ShowButtonsFor(PlayMode::RANK);
    // FOX1 leaves the league no ground to refuse a ranked start, so the box that follows comes
    // from the empty nickname.
    player.p_user()->league = League::FOX1;
    Click(screen->NormalButton(0));
    EXPECT_EQ(box->Last().message, "닉네임이 정상적으로 생성되지 않았습니다. \\n 튜토리얼 1막 1장을 다시 시작합니다.");
    EXPECT_EQ(box->Last().title, "알림");
    StepFor(0.3);
    EXPECT_EQ(MatchingSocket::Instance(), nullptr);
    EXPECT_TRUE(matchPeer.Log()["rest"].empty());

    // The box alone changes nothing; the answer is what loads the scene with build index 0.
    box->AnswerLast(Confirm::OK);
    EXPECT_TRUE(StepUntil([] { return pf::SceneManager::GetActiveScene()->BuildIndex() == 0; }))
        << "the start scene sends the player into the first tutorial";
}

// The development server refuses skill 7999 as not usable (9153), whose box
// is the request runner's; the start never hears back and sends nothing more.
TEST_F(GameReadyTest, ARefusedPotentialChangeStopsTheStart) {
    SelectPotential(7003, 7999, 20);
    ShowButtonsFor(PlayMode::NORMAL);
    Click(screen->LimitedButton(0));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "팀전 잠재력으로 참가할 수 없습니다.");
    EXPECT_TRUE(Received(Own("/users/{u}/changePotentialSkill/7999")));
    // The refused skill must not be taken over on the client: the player's activated potential may
    // change only when the server agrees.
    EXPECT_NE(ZuPlayerInfo::Get().p_user()->activatedPotentialSkillId, 7999);
    StepFor(0.3);
    EXPECT_EQ(MatchingSocket::Instance(), nullptr);
    EXPECT_TRUE(matchPeer.Log()["rest"].empty());
}

TEST_F(GameReadyTest, ATeamPotentialIsChangedThenRefusedForTheSoloQueues) {
    SelectPotential(7002, 702, 40);
    for (PlayMode mode : {PlayMode::NORMAL, PlayMode::RANK}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Shown looks through the whole history, so without this the ranked pass would be
        // satisfied by the box from the normal pass.
        box->shown.clear();
        ZuPlayerInfo::Get().p_user()->league = mode == PlayMode::RANK ? League::FOX1 : League::MOUSE2;
        ShowButtonsFor(mode);
        // Shown outside the team modes, the loadout panel selects the default potential in place
        // of a team one; the start flow still guards against one selected after that.
        ZuPlayerInfo::Get().p_selectPotentialSkillId = 7002;
        Click(mode == PlayMode::RANK ? screen->NormalButton(0) : screen->LimitedButton(0));
        ASSERT_TRUE(StepUntil([&] { return Shown("팀전 잠재력으로 참가할 수 없습니다."); }));
        EXPECT_EQ(ZuPlayerInfo::Get().p_user()->activatedPotentialSkillId, 702) << "the change went first";
        StepFor(0.3);
        EXPECT_EQ(MatchingSocket::Instance(), nullptr);
    }
    EXPECT_TRUE(Received(Own("/users/{u}/changePotentialSkill/702")));
}

TEST_F(GameReadyTest, ATypedRoomCodeIsFilteredThenJoinedOrRefused) {
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::HIDDEN;
    struct Case {
        const char* typed;
        const char* error; // none: the code is joined
        const char* title;
    };
    // Only the digits 0 to 9 count. "abc" and the full-width "１２" leave nothing, so the title ends
    // after the colon; "0" survives the filter but names no room, and the title repeats it.
    const Case refused[] = {
        {"abc", "최소 1글자 이상의 숫자 코드가 필요합니다.", "RoomKey : "},
        {"１２", "최소 1글자 이상의 숫자 코드가 필요합니다.", "RoomKey : "},
        {"0", "방을 찾을 수 없습니다.", "RoomKey : 0"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        // A leftover key shows whether a refusal clears it. If it stayed, a later join could go to
        // the old room.
        ZuNetworkManager::Instance().secretRoomKey = "stale";
        screen->ValidationRoomKey(c.typed);
        EXPECT_EQ(box->Last().message, c.error);
        EXPECT_EQ(box->Last().title, c.title);
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, "");
        box->AnswerLast(Confirm::ERROR_OK);
        engine.Step(0.016f);
        EXPECT_TRUE(inputBox->gameObject()->ActiveSelf()) << "the entry opens again";
        // Closed again so that the next case starts without the entry; otherwise its check for the
        // reopened box would pass on the one left open here.
        inputBox->Close();
        engine.Step(0.016f);
    }

    // The letter falls out of "12a3" and the rest closes up to "123". The code is treated as text,
    // not as a number: "00" keeps both zeros and is joined, although "0" alone is refused.
    for (const auto& [typed, code] : {std::pair{"12a3", "123"}, std::pair{"00", "00"}}) {
        SCOPED_TRACE(typed);
        screen->ValidationRoomKey(typed);
        EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, code);
        // The init capture `code = code` is needed because a lambda can't portably capture a
        // structured binding by name before C++20.
        EXPECT_TRUE(StepUntil([&, code = code] { return Received(std::string("/ingame/join/10/") + code); }));
        StepFor(0.6); // past the buttons' double-click guard
    }
}

TEST_F(GameReadyTest, TheRoomCodeEntryAsksForDigits) {
    screen->ShowPopUpInputRoomKey();
    engine.Step(0.016f);
    ASSERT_TRUE(inputBox->gameObject()->ActiveSelf());
    const ZuMessageBoxInfo* request = inputBox->p_current();
    ASSERT_NE(request, nullptr);
    // The queue hands out the base type, and the keyboard is a field of the input variant alone,
    // so the cast also proves that the right kind of box was asked for. The number pad is only a
    // hint to the device; ValidationRoomKey still filters what was typed.
    const auto* input = dynamic_cast<const ZuMessageBoxInfo_Input*>(request);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->message, "입장하실 방 코드를 입력하세요");
    EXPECT_EQ(input->keyboardType, static_cast<int>(pf::ui::InputField::KeyboardType::NumberPad));
    EXPECT_EQ(input->type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
}

TEST_F(GameReadyTest, OpeningTheTeamGroupWithTogetherChosenSetsTheTogetherMode) {
    ZuUIL_GameReadyPart_MultiPlay* part = screen->p_partMultiPlay();
    ASSERT_NE(part, nullptr);
    screen->ChangeScene(ZuE_UI_PART::None, ZuE_UI_PART::L_GameReady_MultiPlay);
    screen->ShowMultyPlayMode(ZuUIL_GameReadyPart_MultiPlay::ZuE_PLAY_MODE::Team_Together);
    // The mode is set only once the server has answered the mode check, so the test waits for it
    // before it looks at the marks and buttons.
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_PlayMode == PlayMode::TEAM; }));
    EXPECT_TRUE(screen->p_selectedTeamTogetherMode);
    EXPECT_TRUE(part->p_team().open);
    EXPECT_TRUE(part->p_team().marks[ZuUIL_GameReadyPart_MultiPlay::kTogether]->ActiveSelf());
    EXPECT_FALSE(part->p_team().marks[ZuUIL_GameReadyPart_MultiPlay::kTeamNormal]->ActiveSelf());
    // The same two captions as the "together" row of the start button table: create and enter,
    // with no room open yet.
    EXPECT_EQ(NormalRow(), (std::vector<std::string>{"SB_FM_001", "SB_FM_026", ""}));

    // The classic group closes the team one first; a herbivorous league opens on the normal mode.
    Click(part->p_classic().header.Get());
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_PlayMode == PlayMode::NORMAL; }));
    EXPECT_FALSE(part->p_team().open);
    EXPECT_TRUE(part->p_classic().open);
    EXPECT_TRUE(part->p_classic().marks[ZuUIL_GameReadyPart_MultiPlay::kNormal]->ActiveSelf());
}

TEST_F(GameReadyTest, TheRankedModeIsRefusedBelowTheCarnivorousLeagues) {
    ZuUIL_GameReadyPart_MultiPlay* part = screen->p_partMultiPlay();
    screen->ChangeScene(ZuE_UI_PART::None, ZuE_UI_PART::L_GameReady_MultiPlay);
    pf::SceneObject* rank = ZuObjectFinder::FindChild(part->gameObject(), "Btn_RankMode");
    ASSERT_NE(rank, nullptr);
    EXPECT_TRUE(ZuObjectFinder::FindChild(rank, "Sprite_LockIcon")->ActiveSelf());
    // Locked is shown in two ways, by the lock icon and by a title dimmed to a tenth of its
    // opacity. The button itself stays clickable and answers with a box.
    EXPECT_FLOAT_EQ(ZuObjectFinder::FindChild(rank, "Label_Title")->GetComponent<pf::ui::Label>()->Alpha(), 0.1f);

    // The classic group opens on the normal mode; ranked then asks nothing of the server.
    Click(part->p_classic().header.Get());
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_PlayMode == PlayMode::NORMAL; }));
    Click(rank);
    // The box shows the bare key because SetUp emptied the text table.
    EXPECT_EQ(box->Last().message, "Lobby_LUI/Common/Rank_Not_Available");
    StepFor(0.3);
    EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, PlayMode::NORMAL);
    EXPECT_FALSE(Received(Own("/gameplay/check/{u}/30")));
    EXPECT_FALSE(part->p_classic().marks[ZuUIL_GameReadyPart_MultiPlay::kRank]->ActiveSelf());
}

// The create buttons by mode: which request goes out, with which options,
// and whether the prelude ran (the potential change) and the mode was asked.
TEST_F(GameReadyTest, EachCreateButtonAsksForItsRoom) {
    struct Case {
        const char* what;
        PlayMode mode;
        int button; // on the normal row
        const char* path;
        bool observer;
        bool prelude;
        const char* modeCheck; // none: not asked
    };
    // The last number of each path is the mode's own: 10 private, 41 team private, 12 against the
    // AI. The observer room shares its path with the private one and differs only in the "uob"
    // option, and it skips the prelude.
    const Case cases[] = {
        {"private", PlayMode::HIDDEN, 1, "/ingame/create/10", false, true, "/gameplay/check/{u}/10"},
        {"observer", PlayMode::HIDDEN, 2, "/ingame/create/10", true, false, "/gameplay/check/{u}/10"},
        {"team private", PlayMode::TEAM_PRIVATE, 1, "/ingame/create/41", false, true, "/gameplay/check/{u}/41"},
        {"ai", PlayMode::AI, 0, "/ingame/create/12", false, true, nullptr},
    };
    // The potential belongs to mode 20 and not to the team modes, and its change request is the
    // sign by which the test sees that the prelude ran.
    SelectPotential(7002, 702, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The private and the observer case use the same path, so each pass has to count from
        // here; the previous pass's request would otherwise end the wait at once.
        const std::size_t before = Received().size();
        ShowButtonsFor(c.mode);
        Click(screen->NormalButton(c.button));
        // Waiting for the create request to be the newest one means that the potential change and
        // the mode check, which come before it, are already in the list when it is examined.
        ASSERT_TRUE(StepUntil([&] { return Received().size() > before && Received().back() == c.path; }))
            << (box->shown.empty() ? "" : box->Last().message);
        const nlohmann::json note = Noted(c.path);
        EXPECT_EQ(note["body"]["ht"], true) << "the creator hosts";
        EXPECT_EQ(note["body"]["uob"], c.observer);
        const std::vector<std::string> paths = Received();
        // Only this pass's requests are searched. The private case has already sent the potential
        // change, so over the full list the observer case would seem to have run the prelude too.
        const std::vector<std::string> sent(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end());
        const auto has = [&](const std::string& path) { return std::find(sent.begin(), sent.end(), path) != sent.end(); };
        EXPECT_EQ(has(Own("/users/{u}/changePotentialSkill/702")), c.prelude);
        if (c.modeCheck) EXPECT_TRUE(has(Own(c.modeCheck)));
        else EXPECT_FALSE(has(Own("/gameplay/check/{u}/12")));
        StepFor(0.6); // past the buttons' double-click guard
    }
}

// The lobby's busy guard: while a queue runs nothing more is asked of the
// servers. The overlay is the registered one, its matching overlay waiting
// as the matchmaking socket's queue start leaves it.
TEST_F(GameReadyTest, NoSecondQueueOrRoomWhileMatchingRuns) {
    RegisterLobbyOverlay();
    pf::SceneObject* overlayObject = dwtest::InstantiateRegisteredTemplate("UIL_LobbyGlobalUI");
    ASSERT_NE(overlayObject, nullptr);
    auto* overlay = overlayObject->GetComponent<ZuUIL_LobbyGlobalUI>();
    ASSERT_NE(overlay, nullptr);
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, overlay);
    ASSERT_NE(overlay->p_matchingUI(), nullptr);
    // Puts the overlay into its waiting state without starting a queue, so a MatchingSocket found
    // later could only come from one of the attempts below.
    overlay->p_matchingUI()->OnStartWaiting(PlayMode::NORMAL);
    ASSERT_TRUE(overlay->p_matchingUI()->IsWaiting(false));
    const std::size_t boxesBefore = box->shown.size();
    const std::size_t before = Received().size(); // the server keeps the suite's earlier requests
    ShowButtonsFor(PlayMode::NORMAL);
    Click(screen->LimitedButton(0));
    ShowButtonsFor(PlayMode::AI);
    Click(screen->NormalButton(0));
    screen->ValidationRoomKey("42");
    StepFor(0.3);
    // The matching overlay's blocking message: "{0}을 찾는 중엔\n이용할 수 없습니다." with the mode.
    std::size_t blocked = 0;
    // Each comparison adds 0 or 1. The three expected boxes belong to the normal queue, the AI
    // room and the typed room code, and counting from boxesBefore leaves earlier boxes out.
    for (std::size_t i = boxesBefore; i < box->shown.size(); ++i)
        blocked += box->shown[i].message.find("찾는 중엔") != std::string::npos;
    EXPECT_EQ(blocked, 3u) << "each refusal shows the blocking message";
    EXPECT_EQ(MatchingSocket::Instance(), nullptr);
    EXPECT_TRUE(matchPeer.Log()["rest"].empty());
    EXPECT_EQ(Received().size(), before) << "no room asked for";
}

TEST_F(GameReadyTest, LeavingTheScreenForgetsTheInvitation) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    player.p_Invited = true;
    player.p_invitationRegion = "JP";
    ShowButtonsFor(PlayMode::HIDDEN);
    EXPECT_EQ(NormalRow(), (std::vector<std::string>{"SB_FM_015", "", ""}));
    // Closing drops both the invited flag and the region. If the flag stayed, the next visit to
    // the private mode would still offer the single button of an invited player instead of all
    // three.
    screen->CloseScene();
    EXPECT_FALSE(player.p_Invited);
    EXPECT_EQ(player.p_invitationRegion, std::string());
    ShowButtonsFor(PlayMode::HIDDEN);
    EXPECT_EQ(NormalRow(), (std::vector<std::string>{"입장하기", "SB_FM_001", "LOBBY_START_READY_PRIVATE_01"}));
}

TEST_F(GameReadyTest, TheBasicTutorialStartsOnlyOnOk) {
    pf::SceneManager::RegisterScene(6, "PrologueTutorial", [](pf::Scene&) {});
    std::vector<bool> tutorialFlags;
    // The double notes each call, so the test can tell "never called" from "called with false".
    dwtest::Play<dw::LobbyTutorial, dwtest::TutorialDouble>().setIsTutorial = [&](bool on) {
        tutorialFlags.push_back(on);
    };
    ChooseTutorial(101);
    ShowButtonsFor(PlayMode::TUTORIAL);

    Click(screen->NormalButton(0));
    EXPECT_EQ(box->Last().message, "bt_mission_popup_main");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    // Cancelling must leave everything as it was: no tutorial flag, still scene 1 and no battle
    // session.
    box->AnswerLast(Confirm::CANCEL);
    StepFor(0.2);
    EXPECT_TRUE(tutorialFlags.empty());
    EXPECT_EQ(pf::SceneManager::GetActiveScene()->BuildIndex(), 1);
    EXPECT_EQ(Ingame::inst(), nullptr);

    // The recorder still holds the same box, so it can be answered a second time without another
    // click.
    box->AnswerLast(Confirm::OK);
    EXPECT_EQ(tutorialFlags, std::vector<bool>{true});
    EXPECT_NE(Ingame::inst(), nullptr) << "the scripted battle's session";
    EXPECT_TRUE(StepUntil([] { return pf::SceneManager::GetActiveScene()->BuildIndex() == 6; }));
    // The session is reached through a static instance and would otherwise still be there for the
    // next test. The check covers the case where the expectation above failed.
    if (Ingame::inst()) Ingame::Destroy();
}

// A room key from an invitation is not typed: it reaches the server as one
// path segment whatever it holds.
TEST_F(GameReadyTest, AnInvitedJoinSendsTheRoomKeyAsOnePathSegment) {
    // The waiting room the lobby scene holds learns that the player was invited.
    RegisterLobbyWaiting();
    // The UI manager loads screens through this role, so it is pointed at the registered templates
    // before LoadUI asks for one.
    dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) {
        return pf::BuildTemplate(pf::Resources::Load<pf::Template>(name));
    };
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.RegisterSceneUI(ZuE_UI_SCENE::L_GameWaiting, ui.LoadUI(ZuE_UI_SCENE::L_GameWaiting));
    ASSERT_NE(ui.p_gameWaitingUI<ZuUIL_GameWaiting>(), nullptr);
    ZuPlayerInfo::Get().p_Invited = true;
    // The key holds a slash, a parent step and a query mark, each of which would change the target
    // if it went into the URL as it is.
    ZuNetworkManager::Instance().secretRoomKey = "7/../x?y=1";
    ShowButtonsFor(PlayMode::HIDDEN);
    Click(screen->NormalButton(0));
    ASSERT_TRUE(StepUntil([&] { return !Noted("/ingame/join/10/7/../x?y=1").is_null(); }));
    const nlohmann::json note = Noted("/ingame/join/10/7/../x?y=1");
    // "path" is the decoded form, "rawPath" what was really sent. The slashes, the question mark
    // and the equals sign are escaped there, so the server sees a single segment; dots need no
    // escape.
    EXPECT_EQ(note["rawPath"], "/ingame/join/10/7%2F..%2Fx%3Fy%3D1");
    EXPECT_EQ(note["body"]["ht"], false) << "a joining player does not host";
    EXPECT_TRUE(ui.p_gameWaitingUI<ZuUIL_GameWaiting>()->p_isInvited());
}

// The screen as the lobby opens it: the UI manager builds it from its
// template on the part asked for, and its tabs switch parts.
TEST_F(GameReadyTest, TheUIManagerOpensTheScreenOnThePartWithItsTab) {
    ZuPlayerInfo::Get().IsHideLabyrinth = true;
    dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) {
        return pf::BuildTemplate(pf::Resources::Load<pf::Template>(name));
    };
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_MultiPlay);
    engine.Step(0.016f);
    ZuUIL_GameReady* opened = ui.p_gameReadyUI();
    ASSERT_NE(opened, nullptr);
    pf::SceneObject* root = opened->gameObject();
    // Looks at the whole parent chain, so a part counts as shown only if everything above it is
    // on. The `selected` helper reads just the tab's own mark.
    const auto active = [root](const char* name) { return ZuObjectFinder::FindChild(root, name)->ActiveInHierarchy(); };
    const auto selected = [root](const char* tab) {
        return ZuObjectFinder::FindChild(ZuObjectFinder::FindChild(root, tab), "Selected")->ActiveSelf();
    };
    EXPECT_TRUE(active("Part_MultiPlay"));
    EXPECT_FALSE(active("Part_SinglePlay"));
    EXPECT_FALSE(active("Part_TeamRoom"));
    EXPECT_TRUE(active("Tab"));
    EXPECT_TRUE(selected("UIL_Tab_01"));
    EXPECT_FALSE(active("UIL_Tab_02")) << "the expedition tab is hidden";
    EXPECT_EQ(ZuObjectFinder::FindChild(root, "UIL_Tab_03")->GetComponentInChildren<pf::ui::Label>(true)->Text(),
              "LOBBY_START_TAB_02") << "the single-play tab is object 03 with key 02";

    auto* tab = ZuObjectFinder::FindChild(root, "UIL_Tab_03")->GetComponent<ZuUITabButton>();
    ASSERT_NE(tab, nullptr);
    tab->OnClick();
    engine.Step(0.016f);
    // A tab has to move the manager's current part as well as the visible panels, or the two would
    // disagree about where the player is.
    EXPECT_EQ(ui.p_curUIPart(), ZuE_UI_PART::L_GameReady_SinglePlay);
    EXPECT_TRUE(active("Part_SinglePlay"));
    EXPECT_FALSE(active("Part_MultiPlay"));
    EXPECT_TRUE(selected("UIL_Tab_03"));
    EXPECT_FALSE(selected("UIL_Tab_01"));
}

// The screen as the UI manager opens it on the multi-play part: in each play
// mode a finger reaches every control it shows (the start row, the tabs, the
// mode groups, the loadout panel), none off the screen or under another.
TEST_F(GameReadyTest, AFingerReachesEveryControlEachPlayModeShows) {
    ZuPlayerInfo::Get().IsHideLabyrinth = true;
    dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) {
        return pf::BuildTemplate(pf::Resources::Load<pf::Template>(name));
    };
    pf::Camera* camera = dwtest::MakeTouchCamera();
    // Only the opened screen lies under the finger, not the fixture's own copy.
    screenObject->SetActive(false);
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_MultiPlay);
    engine.Step(0.016f);
    ZuUIL_GameReady* opened = ui.p_gameReadyUI();
    ASSERT_NE(opened, nullptr);
    struct Case {
        const char* what;
        PlayMode mode;
        League league = League::MOUSE2;
        bool together = false;
        int shown; // start buttons
    };
    const Case cases[] = {
        {"private: enter, create and the observer room", PlayMode::HIDDEN, League::MOUSE2, false, 3},
        {"together: create and enter", PlayMode::TEAM, League::MOUSE2, true, 2},
        {"normal: two difficulties", PlayMode::NORMAL, League::HORSE4, false, 2},
        {"rank", PlayMode::RANK, League::MOUSE2, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZuPlayerInfo::Get().p_user()->league = c.league;
        opened->p_selectedTeamTogetherMode = c.together;
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        opened->UpdateData();
        engine.Step(0.016f);
        // Counted across both rows before the finger check, because a screen that showed no
        // buttons at all would pass that check with nothing to complain about.
        int shown = 0;
        for (int i = 0; i < ZuUIL_GameReady::kNormalButtons; ++i)
            shown += opened->NormalButton(i) && opened->NormalButton(i)->gameObject()->ActiveInHierarchy();
        for (int i = 0; i < ZuUIL_GameReady::kLimitedButtons; ++i)
            shown += opened->LimitedButton(i) && opened->LimitedButton(i)->gameObject()->ActiveInHierarchy();
        EXPECT_EQ(shown, c.shown);
        // The helper returns the names of the controls it could not reach, so comparing with an
        // empty list prints the culprits when it fails.
        EXPECT_EQ(dwtest::ControlsNoFingerReaches(opened->gameObject(), camera), std::vector<std::string>{});
    }
    // Each mode group opened: its mode buttons lie clear of the loadout panel and the start row.
    for (const char* group : {"Table_MultiPlay/Btn_ClassicGame", "Table_MultiPlay/Btn_TeamGame"}) {
        SCOPED_TRACE(group);
        dwtest::TapWidget(opened->p_partMultiPlay(), group);
        // The group's mode check shows the loading screen until the server answers.
        pf::SceneObject* blackout = ZuObjectFinder::FindChild(loading->gameObject(), "Sprite_BlackBG");
        ASSERT_NE(blackout, nullptr);
        engine.Step(0.016f);
        // The black sheet would lie over every control, so the finger check has to wait until it
        // is gone.
        EXPECT_TRUE(StepUntil([&] { return !blackout->ActiveInHierarchy(); }));
        pf::Transform* header = opened->p_partMultiPlay()->transform()->Find(group);
        ASSERT_NE(header, nullptr);
        // Searched under this header only, since each group has a child of this name and the other
        // group's grid would say nothing about the one just tapped.
        pf::SceneObject* modes = ZuObjectFinder::FindChild(header->gameObject(), "Grid_Btns");
        ASSERT_NE(modes, nullptr);
        EXPECT_TRUE(modes->ActiveInHierarchy());
        EXPECT_EQ(dwtest::ControlsNoFingerReaches(opened->gameObject(), camera), std::vector<std::string>{});
    }
}

// The scripted tutorials: their box, the story where there is one, then the
// start request and the room on the battle server it names.
TEST_F(GameReadyTest, AScriptedTutorialStartsOnTheBattleServerItsStartNames) {
    struct Case {
        int tutorial;
        const char* box;
        const char* story; // "": none
    };
    const Case cases[] = {{202, "at2_mission_popup_main", "Expert_3"}, {301, "wt_mission_popup_main", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        std::vector<std::string> stories;
        dwtest::Play<dw::LobbyStories, dwtest::StoriesDouble>().startTutorialStory = [&](const std::string& name,
                                                                                         std::function<void()> onEnd) {
            stories.push_back(name);
            // Ends the story at once. The tutorial continues from this callback, so without the
            // call the start request would not follow.
            onEnd();
        };
        ChooseTutorial(c.tutorial);
        ShowButtonsFor(PlayMode::TUTORIAL);
        Click(screen->NormalButton(0));
        EXPECT_EQ(box->Last().message, c.box);
        box->AnswerLast(Confirm::OK);
        // An empty story name stands for "no story expected", so for 301 the double must not have
        // been called at all.
        EXPECT_EQ(stories, *c.story ? std::vector<std::string>{c.story} : std::vector<std::string>{});

        // The tutorial's number is part of the path, so the second pass can't mistake the first
        // one's request for its own.
        const std::string path = "/tutorial/startBattle/" + std::to_string(c.tutorial);
        ASSERT_TRUE(StepUntil([&] { return !Noted(path).is_null(); }));
        EXPECT_TRUE(Noted(path)["body"].contains("tll")) << "the battle options go with it";
        ASSERT_TRUE(StepUntil([&] {
            for (const auto& request : battlePeer.Requests())
                if (request.value("mtd", "") == "createTutorialRoom") return true;
            return false;
        }));
        Ingame_Socket* socket = Ingame_Socket::Instance();
        ASSERT_NE(socket, nullptr);
        EXPECT_EQ(socket->gameObject()->Name(), "Ingame_Socket_PrivateRoom");
        EXPECT_TRUE(socket->IsStartedFromLobby());
        StepFor(0.6); // past the button's double-click guard
    }
}

} // namespace
