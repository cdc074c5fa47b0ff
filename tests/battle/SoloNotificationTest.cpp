// The solo receiver's match-flow handlers, reached through its table by name
// with the development server's sample params (content/battle/), applied to
// a real battle session: the start, restricted areas, deaths, the win, chat,
// and what a name outside the table reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/notifications/NotificationDelivery.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/LogThrottle.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "core/text/SupportLanguage.h"
#include "core/text/SwearWordData.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/MatchSideRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using Duskwarden::Model::PlayMode;

// The scene manager takes plain ints, so the enum values are cast once here.
constexpr int SoloNotificationLobbyScene = static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene);
constexpr int SoloNotificationIngameScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);

// Reads a sample by its path under content/. A file that can't be opened gives an empty string,
// which Push then sends as a notification without "prm".
std::string ContentFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The texts the handlers format, each its own key (the Korean source).
const std::vector<std::string> TextKeys = {
    "{0}회차 금지구역이 지정되었다.", "새로운 금지구역", "지금부터 금지구역은 재개방되지 않는다.",
    "[C9C9C9]남아 있는 생존자는 [FFFFFF]{0}명[-]입니다.[-]",
    "{0}분동안 게임 시작조건을 만족하지 못해\\n로비로 돌아왔습니다.", "알림", "{0}님이 방에서 나갔습니다."};

// Runs the handlers against a real session but without a socket or a peer: Push stands in for the
// pump and delivers within the call. What the handlers do is read back from the log lines, the
// session's action log, the recording message box and the defeat screen.
class SoloNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(SoloNotificationLobbyScene, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(SoloNotificationIngameScene, "Ingame", [](pf::Scene&) {});
        RegisterBattleConnection();
        RegisterBattleSession();
        std::vector<LocalizationDataRawData> records;
        // Each key is stored as its own text in all 16 columns, so the tests expect the Korean
        // source with its placeholders filled in.
        for (const std::string& key : TextKeys) records.push_back({key, std::vector<std::string>(16, key)});
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean, records);
        // The view holds a pointer to this fixture, so TearDown has to take it out again.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The tests load scenes after this point and read the box through the same pointer, so its
        // object must outlive a load.
        pf::DontDestroyOnLoad(box->gameObject());
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        NewSocket();
    }
    // Replaces the facade and the receiver that Push uses. The receiver is fetched after
    // Notification has been called for the play mode, and must not be null.
    void NewSocket() {
        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        engine.Step(0.016f); // the socket starts: it stays across scene loads
        facade->Notification(PlayMode::NORMAL, false);
        receiver = facade->notification();
        ASSERT_NE(receiver, nullptr);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
    }
    // The frame after the request lets the load go through before the test uses the scene.
    void Load(int scene) {
        pf::SceneManager::LoadScene(scene);
        engine.Step(0.016f);
    }
    // What the pump does with a notification not held: the receiver's param,
    // then delivery by handler name to the socket object; whether any
    // component answered.
    bool Push(const std::string& method, const std::string& param) {
        WebSocketMessage message;
        message.method = method;
        // An empty param leaves "prm" out, while "null" sends an explicit null: Push("dead", "")
        // builds {"mtd":"dead","tme":0}. The name and the param are spliced in unescaped, so a
        // name must hold no quote or backslash.
        message.json = R"({"mtd":")" + method + R"(","tme":0)" + (param.empty() ? "" : ",\"prm\":" + param) + "}";
        const std::string decided = receiver->DeserializeParam(message);
        return DeliverNotification(*receiver->gameObject(), NotificationHandlerName(method), decided) > 0;
    }
    // A session in the battle scene from the sample join record.
    void StartBattle() {
        Load(SoloNotificationIngameScene);
        ASSERT_TRUE(Push("startGame", ContentFile("battle/myInfoData.json")));
        ASSERT_NE(Ingame::inst(), nullptr);
        // The subscription needs the session, so it comes after "startGame"; lines written while
        // the session was being built are not in actionLog. Other log types are left out.
        Ingame::inst()->eventManager->OnActionLog.Subscribe(
            this, [this](AllLogType type, const std::string& text, const std::string&) {
                if (type == AllLogType::LOG) actionLog.push_back(text);
            });
        // The mode is set by hand. The tests of the player's own death and win look for the change
        // to PLAYEND, so play must be under way first.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        dwtest::BuildDefeatScreen();
    }
    // Compares whole lines: a line with anything added, such as a folded-in count, does not match.
    bool Logged(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
    int Count(const std::string& text) const { return static_cast<int>(std::count(lines.begin(), lines.end(), text)); }
    // The announcements played (the ban's, the laboratory's, ...): the test has
    // no announcer, so each one leaves the sound manager's line.
    int Announcements() const { return Count("_soundAnnounce is Null"); }
    // The facade's win sequences started for the player.
    int Wins() const { return Count("[WIN] WinStart : _UserNick = Wren"); }

    pf::Engine engine;
    // Plain pointers to components that live on scene objects. NewSocket overwrites the first two,
    // so a test should not keep copies across it.
    Ingame_Socket* facade = nullptr;
    Ingame_Socket_Notification* receiver = nullptr;
    dwtest::RecordingMessageBox* box = nullptr;
    std::vector<std::string> lines, actionLog;
};

TEST_F(SoloNotificationTest, StartGameBuildsTheSessionFromTheJoinRecordAndLoadsTheBattleScene) {
    Load(SoloNotificationLobbyScene);
    ASSERT_TRUE(Push("startGame", ContentFile("battle/myInfoData.json")));
    ASSERT_NE(Ingame::inst(), nullptr);
    EXPECT_EQ(Ingame::inst()->player->GetMyNickname(), "Wren");
    EXPECT_EQ(Ingame::inst()->game->GetAliveCount(), 2) << "the two others of the sample";
    // The session is there as soon as the push returns, but the scene is checked after a frame has
    // run.
    engine.Step(0.016f);
    EXPECT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame));
}

TEST_F(SoloNotificationTest, StartGameWithoutItsRecordLogsAndBuildsNothing) {
    Load(SoloNotificationLobbyScene);
    // Both pushes return true, because the handler is reached even without a usable record. Each
    // leaves the same line, hence the count of 2.
    EXPECT_TRUE(Push("startGame", "null"));
    EXPECT_TRUE(Push("startGame", R"({"averageLeague": "not a league"})")) << "undecodable: delivered without it";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[StartGame] _Data is null"), 2);
    EXPECT_EQ(Ingame::inst(), nullptr);
}

TEST_F(SoloNotificationTest, RestrictFieldSetsNightTheCountdownTheAreasAndTheStepLine) {
    StartBattle();
    // Opened by hand so that the handler's choice to leave it open or close it can be seen.
    Ingame::inst()->game->isOpenLab = true;
    ASSERT_TRUE(Push("restrictField", ContentFile("battle/notices/restrictField.json")));
    GameContext& game = *Ingame::inst()->game;
    EXPECT_TRUE(game.IsNight());
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 150);
    // The notice carries step 2, and the line checked below names round 1: the text shows the step
    // less one, 2 - 1 = 1.
    EXPECT_EQ(game.GetRestrictionFieldStep(), 2);
    EXPECT_TRUE(game.IsRestrictedField(11));
    EXPECT_TRUE(game.IsWarningField(21));
    EXPECT_TRUE(game.IsOpenLab()) << "the player stands in the underground area: the laboratory stays open";
    EXPECT_EQ(Ingame::inst()->player->ability->health, 650);
    ASSERT_FALSE(actionLog.empty());
    EXPECT_EQ(actionLog.back(), "1회차 금지구역이 지정되었다.\n새로운 금지구역");
    EXPECT_EQ(Announcements(), 1) << "the first step's ban: the laboratory stays open, so no other";
}

TEST_F(SoloNotificationTest, RestrictFieldStepOneWithoutAbilityAddsAnEmptyLineAndNoAnnouncement) {
    StartBattle();
    // Moves the player out of the underground area, which the sample session starts in.
    Ingame::inst()->player->currentFieldType = 3;
    Ingame::inst()->game->isOpenLab = true;
    // This notice differs from the sample in three ways: it is step 1, it has no ability record,
    // and its remaining time is negative.
    ASSERT_TRUE(Push("restrictField", R"({"restrictedFieldTypes": [11], "restrictionFieldStep": 1,
                                          "fieldRestrictRemainSec": -5})"));
    // One entry that is an empty string, not an empty list: the handler still writes to the action
    // log at step 1, with no text.
    EXPECT_EQ(actionLog, std::vector<std::string>{""});
    EXPECT_TRUE(Logged("[SceneState.RestrictField] characterAbility is null"));
    EXPECT_EQ(Announcements(), 1) << "the laboratory's closing only; no ban before the second step";
    EXPECT_FALSE(Ingame::inst()->game->IsOpenLab()) << "outside the underground area the laboratory closes";
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 0) << "a negative remainder leaves the countdown";
}

TEST_F(SoloNotificationTest, RestrictFieldWithoutASessionOnlyWarns) {
    // The battle scene is loaded without "startGame", so there is no session for the handler to
    // change.
    Load(SoloNotificationIngameScene);
    ASSERT_TRUE(Push("restrictField", ContentFile("battle/notices/restrictField.json")));
    EXPECT_TRUE(Logged("[Notification.RestrictField] null Ingame.inst"));
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 0);
    // A null param is told apart from a missing session by its own line, although both hold here.
    ASSERT_TRUE(Push("restrictField", "null"));
    EXPECT_TRUE(Logged("[Notification.RestrictField] null parameter"));
}

TEST_F(SoloNotificationTest, AnotherPlayersDeathMarksThemDeadAndCountsTheSurvivors) {
    StartBattle();
    // The HUD is built before the push, since its label is what the death has to update.
    pf::SceneObject* hud = pf::SceneObject::Create("Ingame_Basic");
    Ingame_Basic::BuildTemplate(*hud);
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/deadOther.json")));
    EXPECT_EQ(Ingame::inst()->game->GetAliveCount(), 1);
    const pf::Transform* alive = hud->transform()->Find("InfoCommand/Buttons/Btn_Alive/label");
    ASSERT_NE(alive, nullptr);
    EXPECT_EQ(alive->gameObject()->GetComponent<pf::ui::Label>()->Text(), "1명") << "the HUD's survivor count";
    // The death and the survivor count arrive as one entry joined by a newline, so a single search
    // covers the second half.
    ASSERT_EQ(actionLog.size(), 1u);
    EXPECT_NE(actionLog[0].find("\n[C9C9C9]남아 있는 생존자는 [FFFFFF]1명[-]입니다.[-]"), std::string::npos)
        << actionLog[0];
    EXPECT_EQ(dwtest::DefeatShown(), "");
    EXPECT_NE(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
}

TEST_F(SoloNotificationTest, ThePlayersOwnDeathShowsTheDefeatOnceAndEndsPlay) {
    StartBattle();
    // Set to true first, so that the false checked below must come from the death.
    facade->SetStartAtLobby(true);
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/deadMine.json")));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_EQ(dwtest::DefeatShown(), "defeat 3 Moss");
    EXPECT_FALSE(facade->IsStartedFromLobby());
    // Play has ended, so neither push may change anything. The same other player's death takes the
    // count from 2 to 1 during play; here it has to stay at 2.
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/deadMine.json")));
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/deadOther.json")));
    EXPECT_EQ(dwtest::DefeatShown(), "defeat 3 Moss");
    // A repeated GameLose would leave this line. Its absence shows that the second death was
    // stopped before that call, not inside it.
    EXPECT_FALSE(Logged("[GameLose] This method was already called"))
        << "after the end of play a death changes nothing";
    EXPECT_EQ(Ingame::inst()->game->GetAliveCount(), 2);
}

// A death while the lobby is loaded: the match never started.
struct LobbyDeathCase {
    // The play mode, the raw "prm" text and the expected message; the param also serves as the
    // trace label of a failure.
    PlayMode mode;
    const char* param;
    const char* box; // the message asked for; empty: none
};

TEST_F(SoloNotificationTest, ADeathInTheLobbySendsTheRoomBackByPlayMode) {
    // AI and LABYRINTH share one text, with 30 or 3 put in for {0}, and need no reason. NORMAL
    // goes by "drt": 7 shows the text without a time and 3 shows nothing. The \\n stays a
    // backslash and an n in the message; it is not a line break.
    const LobbyDeathCase cases[] = {
        {PlayMode::AI, R"({"deathInformations": []})", "30분동안 게임 시작조건을 만족하지 못해\\n로비로 돌아왔습니다."},
        {PlayMode::LABYRINTH, R"({"deathInformations": []})",
         "3분동안 게임 시작조건을 만족하지 못해\\n로비로 돌아왔습니다."},
        {PlayMode::NORMAL, R"({"deadReasonResult": {"drt": 7}})", "시작조건을 만족하지 못해\\n로비로 돌아왔습니다."},
        {PlayMode::NORMAL, R"({"deadReasonResult": {"drt": 3}})", ""},
    };
    Load(SoloNotificationLobbyScene);
    dwtest::BuildDefeatScreen();
    for (const LobbyDeathCase& c : cases) {
        SCOPED_TRACE(c.param);
        // The box is shared by the cases, so its record is emptied before each one.
        box->shown.clear();
        NewSocket(); // the last case's connection was closed
        // Set after NewSocket, which passes NORMAL for each case.
        ZuPlayerInfo::Get().p_PlayMode = c.mode;
        ASSERT_TRUE(Push("dead", c.param));
        if (*c.box) {
            ASSERT_EQ(box->shown.size(), 1u);
            EXPECT_EQ(box->Last().message, c.box);
            EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        } else {
            EXPECT_TRUE(box->shown.empty());
        }
    }
    // The log is not cleared between cases, so this line may come from any of them.
    EXPECT_TRUE(Logged("[Notification.Dead] deadReason is NoAction"));
    EXPECT_EQ(dwtest::DefeatShown(), "");
}

TEST_F(SoloNotificationTest, AWinOfAnotherPlayerIsTheLastWinOfTheSession) {
    StartBattle();
    // The session's player is "Wren", so this is somebody else's win. It takes the mode from
    // PLAYING to NONE and not to PLAYEND.
    ASSERT_TRUE(Push("win", R"({"userNick": "Moss"})"));
    ZuNetworkManager& network = ZuNetworkManager::Instance();
    EXPECT_TRUE(network.isGameWin);
    EXPECT_EQ(network.previousPlayMode, PlayMode::NORMAL);
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::NONE);
    // The handler is still reached, so the push returns true, but no win sequence starts.
    ASSERT_TRUE(Push("win", ContentFile("battle/notices/win.json")));
    EXPECT_EQ(Wins(), 0) << "the player's own win after it is ignored";
}

TEST_F(SoloNotificationTest, ThePlayersOwnWinEndsPlayUnlessThePassCodeRuns) {
    StartBattle();
    // The ignored win must leave no mark: the same push in the same session works as soon as the
    // mode is back to PLAYING.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PASSCODE);
    ASSERT_TRUE(Push("win", ContentFile("battle/notices/win.json")));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PASSCODE);
    EXPECT_EQ(Wins(), 0);
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    ASSERT_TRUE(Push("win", ContentFile("battle/notices/win.json")));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(SoloNotificationTest, AMutedSendersPlainAndEmojiLinesAreDroppedAndEmojiIsNeverFiltered) {
    StartBattle();
    std::vector<std::string> chat;
    // Muting is by nickname, so lines from "Ash" are not affected.
    Ingame::inst()->player->Mute("Moss", true);
    dw::RegisterSwearWordTemplate();
    ASSERT_NE(dwtest::BuildBattleChat(), nullptr);
    // The panel writes each line into the session's log; an emoji as itself.
    Ingame::inst()->eventManager->OnActionLog.Subscribe(
        this, [&](AllLogType type, const std::string& text, const std::string& emoji) {
            chat.push_back(type == AllLogType::EMOJI ? emoji : text);
        });
    // Type 4 is neither plain (0) nor emoji (10), so the muted sender's line passes, with the
    // swear word masked letter for letter. The next two lines, types 0 and 10, are dropped.
    Push("userChat", R"({"userNick": "Moss", "message": "shit team", "chatType": 4})");
    Push("userChat", R"({"userNick": "Moss", "message": "plain", "chatType": 0})");
    Push("userChat", R"({"userNick": "Moss", "message": "smile", "chatType": 10})");
    // An emoji reaches the log as the message itself, with no sender in front and no masking,
    // although the same word is masked in a plain line.
    Push("userChat", R"({"userNick": "Ash", "message": "shit", "chatType": 10})");
    Push("userChat", R"({"userNick": "Ash", "message": "hello bitch", "chatType": 0})");
    // Three of five lines are left, in the order sent. The mask keeps the length: four stars for
    // the first word, five for the last.
    EXPECT_EQ(chat, (std::vector<std::string>{"Moss : **** team", "shit", "Ash : hello *****"}));
}

TEST_F(SoloNotificationTest, OnlyTheTablesNamesAreReachable) {
    // The unknown-name line is limited by time, so the clock is held still; otherwise real time
    // passing between two pushes could decide whether a line is folded.
    const auto clock = pf::Time::UseManualClock();
    EXPECT_FALSE(Push("closeSocket", "")) << "a facade operation is no handler";
    EXPECT_TRUE(Logged("Unknown Notification method = closeSocket"));
    EXPECT_FALSE(Push("destroySocket", ""));
    EXPECT_FALSE(Logged("Unknown Notification method = destroySocket")) << "folded into the second's line";
    lines.clear();
    // These two names are known, so they leave no line, yet no component answers and the push
    // returns false.
    EXPECT_FALSE(Push("readyTeamGame", ""));
    EXPECT_FALSE(Push("forceChangeStance", "{}")) << "decoded and dropped";
    EXPECT_TRUE(lines.empty());
    int status = -1;
    dwtest::WaitingRoomDouble room;
    room.setStatus = [&](dw::BattleWaitingRoom::State s) { status = static_cast<int>(s); };
    // The double holds the waiting room's role from here to the end of the test.
    const dwtest::ScopedRole<dw::BattleWaitingRoom> playing(room);
    // A full second makes room for a new line; its count of 1 is the "destroySocket" push from
    // above.
    clock->Advance(1.0);
    EXPECT_TRUE(Push("exitBan", ""));
    EXPECT_TRUE(Logged("Unknown Notification method = exitBan (1 more folded in since the last line)"))
        << "outside the name table, still delivered";
    // The room's state and the screen's state are different enum types, so they are compared as
    // ints.
    EXPECT_EQ(status, static_cast<int>(dw::IGameWaitingScreen::ZuE_STATE::EXIT_BAN));
}

TEST_F(SoloNotificationTest, AnUnknownNameIsLoggedClippedAndOnceASecondWithTheCountFoldedIn) {
    const auto clock = pf::Time::UseManualClock();
    // Picks the lines that begin with the prefix: searching backwards from position 0 can match
    // just at the start.
    const auto unknowns = [this] {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.rfind("Unknown Notification method = ", 0) == 0) found.push_back(line);
        return found;
    };
    // A name of exactly the limit is logged whole. One byte more makes 65, and then the first 64
    // bytes are followed by the full length.
    const std::string at(dw::kLogNameLimit, 'q');
    const struct {
        std::string name;
        std::string logged;
    } cases[] = {
        {"closeSocket", "closeSocket"},
        {at, at},
        {at + "r", at + "...(65 bytes)"},
        {std::string(100000, 'z'), std::string(dw::kLogNameLimit, 'z') + "...(100000 bytes)"},
    };
    for (const auto& c : cases) {
        // A second passes before each case, so each name gets its own line, with no count left
        // over from the case before.
        clock->Advance(1.0);
        lines.clear();
        // The size is printed on a failure in place of the name, which can be 100000 bytes long.
        EXPECT_FALSE(Push(c.name, "")) << c.name.size();
        EXPECT_EQ(unknowns(), std::vector<std::string>{"Unknown Notification method = " + c.logged}) << c.name.size();
        // Checks every line the push left, not just the unknown-name one, so no other log line may
        // carry the long name either.
        for (const std::string& line : lines) EXPECT_LT(line.size(), 200u) << c.name.size();
    }

    clock->Advance(1.0);
    lines.clear();
    // All 20 come at the same instant: "unknown0" is logged and the other 19 are counted.
    for (int i = 0; i < 20; ++i) Push("unknown" + std::to_string(i), "");
    EXPECT_EQ(unknowns(), std::vector<std::string>{"Unknown Notification method = unknown0"});
    // Half a second is too early for a new line, so this push brings the count to 19 + 1 = 20.
    clock->Advance(0.5);
    Push("stillInTheSecond", "");
    EXPECT_EQ(unknowns().size(), 1u);
    // Now 0.5 + 0.5 = 1.0 s have passed since the logged line. Exactly one second is enough, and
    // "later" reports the 20.
    clock->Advance(0.5);
    Push("later", "");
    EXPECT_EQ(unknowns(), (std::vector<std::string>{
                              "Unknown Notification method = unknown0",
                              "Unknown Notification method = later (20 more folded in since the last line)"}));
}

// Survivors left, known enemies, the variant of "alarm_survivor" (-1: none).
TEST(SurvivorAnnouncementTest, TheVariantFollowsTheSurvivorsLeft) {
    // Exactly half of the known enemies left gives 2, as with 5 of 10 or 6 of 12; 5 of 9 is not
    // half and gives none. Of 10, three left give 1 and two left give 0. With one or none left
    // there is no announcement, even though 1 of 2 and 0 of 0 are halves too.
    const int cases[][3] = {{5, 10, 2}, {5, 9, -1}, {4, 8, 2}, {4, 10, -1}, {3, 10, 1},
                            {2, 10, 0}, {1, 2, -1}, {0, 0, -1}, {6, 12, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Ingame_Socket_Notification::SurvivorAnnounceVariant(c[0], c[1]), c[2]) << c[0] << " of " << c[1];
}

} // namespace
