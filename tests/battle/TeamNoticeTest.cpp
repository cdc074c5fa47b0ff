// The team receiver's handlers, reached by name through its table with the
// development server's sample params (content/battle/notices/), with the
// session's real team contexts, team players view, fight view, main HUD,
// area transition and popups: the calm-screen wait, death and revival, the
// team result by the winning team, the team panel's lines, and what the solo
// receiver does with team names.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/notifications/NotificationDelivery.h"
#include "battle/notifications/Team_Socket_Notification.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/PanelReviveGage.h"
#include "battle/panels/TeamAlert.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamReviveView.h"
#include "battle/panels/TeamViews.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "core/text/SupportLanguage.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/BattleNotifications.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Json.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/BannerPanel.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/battle/FightOnScreen.h"
#include "tests/battle/TeamHudFixture.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using Duskwarden::Model::PlayMode;

// Scene ids are the enum values as plain ints, because the scene manager here registers and loads
// scenes by int. SetUp registers both with empty builders, so loading one creates nothing that a
// test would have to account for.
constexpr int TeamNoticeLobbyScene = static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene);
constexpr int TeamNoticeIngameScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
// GameContext.IngameStatus.
constexpr int Idle = 1;
// A status that is neither idle nor a fight. The tests use it to keep a wait for a calm screen
// going until its time limit.
constexpr int Searching = 2;
constexpr int Battle = 3;
// FieldType.RIZERAD: the underground camp where the dead of a team wait.
constexpr int TeamNoticeCamp = 23;

// Returns the whole file below the source tree's content folder. A file that can't be opened gives
// an empty string and no error here; Push then sends the notice without a "prm", so a wrong path
// shows up as a failed expectation further on.
std::string ContentFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// SetUp stores each key as its own translation, so an expected text is the key with its
// placeholders filled: "피해 [{1}]{0}[-]" with damage 40 and colour FF4500 reads "피해 [FF4500]40[-]".
// A handler that looks up another key needs it added here.
const std::vector<std::string> TextKeys = {"{0}님이 방에서 나갔습니다.", "사망하여 지하통로로 옮겨졌습니다.",
                                           "부활중", "피해 [{1}]{0}[-]", "monster_debuff_3",
                                           "[{0}]{1}[-](이)가 실험체를 학살하고 있습니다."};

// Tells when its object is hidden (not when it is destroyed, shown).
struct TeamNoticeHiddenWatch : pf::Behaviour {
    // Set after the component is added, so it can still be empty when OnDisable runs; hence the
    // check before the call.
    std::function<void()> hidden;
    void OnDisable() override {
        if (hidden && !gameObject()->ActiveSelf()) hidden();
    }
};

// Fixture that feeds notices to a live team receiver through Push and gathers what follows in
// three lists: calls for session events and closed popups, actionLog for battle log lines, lines
// for the program's log. Tests compare calls as a whole in places, so a new Record in the shared
// setup changes their expectations.
class TeamNoticeTest : public ::testing::Test {
protected:
    // The order matters: the session double is filled before the socket exists, the socket starts
    // before the scene is loaded, and the session is built after the load. A fatal failure in
    // here, or in StartTeamSession, keeps the test body from running.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // Game time advances by the amounts given to engine.Step, so the waits, fades and
        // countdowns below can be checked to the frame without sleeping.
        pf::Time::UseManualClock();
        pf::SceneManager::RegisterScene(TeamNoticeLobbyScene, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(TeamNoticeIngameScene, "Ingame", [](pf::Scene&) {});
        RegisterBattleConnection();
        std::vector<LocalizationDataRawData> records;
        // The text is repeated across the whole row, so the result doesn't depend on which entry
        // the chosen language reads.
        for (const std::string& key : TextKeys) records.push_back({key, std::vector<std::string>(16, key)});
        records.push_back({"actionlog/skill_field/2509", std::vector<std::string>(16, "infrared: {0}")});
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean, records);
        // The callback captures the fixture; TearDown replaces it with an empty one so that no
        // later log line reaches a fixture that is gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        FillSlots();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The message box has to outlive the scene loads below and in the lobby test, which reads
        // what was shown after loading another scene.
        pf::DontDestroyOnLoad(box->gameObject());
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        // The socket needs this frame to start. Only then does it stay across scene loads, and the
        // Load a few lines down would otherwise take the receiver with it.
        engine.Step(0.016f);
        facade->Notification(PlayMode::TEAM, false);
        receiver = dynamic_cast<Team_Socket_Notification*>(facade->notification());
        ASSERT_NE(receiver, nullptr);
        Load(TeamNoticeIngameScene);
        // The session whose game status the waits read and the revive sets.
        StartTeamSession();
        // Must follow StartTeamSession, which swaps the player context: WatchSession keeps a raw
        // pointer to the session's current player and would otherwise watch the replaced one.
        WatchSession(*Ingame::inst());
        SetStatus(Idle);
        pf::SceneObject* hudRoot = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*hudRoot);
        hud = hudRoot->GetComponent<Ingame_Basic>();
        // Its health bar empty, as a dead player's is once it has settled:
        // the waits for a calm screen read it.
        hud->SetHealth(0, 100);
        engine.Step(0.25f);
        // The touch area behind the popups, shown: closing every popup hides it.
        collider = pf::SceneObject::CreateUI("MainCollider");
        collider->AddComponent<Ingame_MainCollider>();
        collider->SetActive(true);
        collider->AddComponent<TeamNoticeHiddenWatch>()->hidden = [this] { Record("close popups"); };
        banners = dwtest::BuildBannerPanel(true);
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    }
    // A session under the team contexts: Wren on red with his mates Fen and
    // Moss, Ash on blue; the team players view shows the mates.
    void StartTeamSession() {
        // Replaces the scenario's plain contexts with team ones. The raw pointers teamGame and
        // teamPlayer are taken before each unique_ptr is moved; moving leaves the object in place,
        // so they stay valid for as long as the session holds these contexts.
        Ingame* live = Ingame::InitScenario();
        auto game = std::make_unique<TeamGameContext>(*live->eventManager);
        game->mode = static_cast<int>(PlayMode::TEAM);
        game->teamNumber = 1;
        for (const char* mate : {"Fen", "Moss"}) game->teamPlayers.Set(mate, dwtest::TeamMate(mate, 60.f, 4));
        Duskwarden::Model::EnemyInfomation me, ash;
        me.userNickname = "Wren";
        me.teamNumber = 1;
        ash.userNickname = "Ash";
        ash.teamNumber = 2;
        // Makes Wren and Ash known to the game context, so that GetEnemyInfomation finds them
        // later: the slayer test reads Ash's flag and team colour, the revival test reads Wren's
        // level.
        game->EnemyUpdated({me, ash});
        teamGame = game.get();
        live->game = std::move(game);
        auto player = std::make_unique<TeamPlayerContext>(*live->eventManager);
        player->game = teamGame;
        teamPlayer = player.get();
        live->player = std::move(player);
        live->eventManager->OnUpdateTeamScore.Subscribe(
            this, [this](int mine, int other) { Record("score " + std::to_string(mine) + ":" + std::to_string(other)); });
        live->eventManager->OnSendNotiMsg.Subscribe(this, [this](const std::string& text) { Record("noti " + text); });
        // Built once the mates are in teamPlayers, then given a frame to start, so that MateEntry
        // and TeamLogs find an entry for Fen and for Moss.
        PanelAllTeamPlayers::BuildTemplate(*pf::SceneObject::Create("PanelAllTeamPlayers"));
        engine.Step(0.016f);
        ASSERT_NE(PanelAllTeamPlayers::Built("SetUp"), nullptr);
    }
    // Finds a mate's entry in the team players view by exact nickname. Gives null when the panel
    // or its view is missing as well as when nobody has that name.
    static TeamPlayerViewEntry* MateEntry(const std::string& nickname) {
        PanelAllTeamPlayers* view = PanelAllTeamPlayers::inst();
        if (!view || !view->GetView()) return nullptr;
        for (const auto& entry : view->GetView()->ViewEntries())
            if (entry->UserNickName() == nickname) return entry.Get();
        return nullptr;
    }
    // Without the team contexts: a plain session.
    void StartPlainSession() {
        // Both pointers are cleared before the new session is watched: the field callback tests
        // teamPlayer for null, and the old contexts must not be reached through them. Score and
        // "noti" recording is set up in StartTeamSession, not here.
        teamGame = nullptr;
        teamPlayer = nullptr;
        WatchSession(*Ingame::InitScenario());
        SetStatus(Idle);
    }
    // The logs the team players view holds in its mates' lanes, shown or
    // queued, as "team log TYPE DESC NICKNAME FIELD".
    static std::vector<std::string> TeamLogs() {
        // Walks the entries in view order and, within a lane, lists the banners on screen before
        // the queued logs. Hidden banners are passed over because the alert they hold is not being
        // shown. A death of Fen in the camp reads "team log 21 DESC Fen 23".
        std::vector<std::string> logs;
        const auto text = [](const Duskwarden::Model::TeamPlayerLog& log) {
            return "team log " + std::to_string(static_cast<int>(log.alertType)) + " " + log.desc + " " + log.nickName +
                   " " + std::to_string(log.fieldType);
        };
        PanelAllTeamPlayers* view = PanelAllTeamPlayers::inst();
        if (!view || !view->GetView()) return logs;
        for (const auto& entry : view->GetView()->ViewEntries()) {
            const PanelTeamAlert* lane = entry->Alert();
            for (const auto& banner : lane->alertEntries)
                if (banner->gameObject()->ActiveSelf()) logs.push_back(text(banner->alertLog));
            for (const auto& queued : lane->queueAlert) logs.push_back(text(queued));
        }
        return logs;
    }
    // Ends the session first, while the objects its events reach still exist, then resets the
    // static tables and the log view so that nothing from one test leaks into the next.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
    }
    void FillSlots() {
        auto& ingame = dwtest::BattleSession();
        // Reads the member at call time, so a test can end the session halfway by setting session
        // to false, as the private room case does.
        ingame.sessionExists = [this] { return session; };
        // This nickname decides whose death or hit a notice is about: "Wren" is the player
        // himself, other names are mates or enemies.
        ingame.myNickname = [] { return std::string("Wren"); };
        ingame.playMode = [] { return 40; };
        // The victory screen a team win asks for its result.
        GameWinEffect::BuildTemplate(*pf::SceneObject::Create("GameWinEffect"));
    }
    // The remembered items' popup, opened by the HUD's button and faded in.
    Ingame_RememberBox* OpenRememberBox() {
        engine.Step(0.016f); // the HUD starts: it puts every popup away
        Ingame_RememberBox::BuildTemplate(*pf::SceneObject::CreateUI("Ingame_RememberBox"));
        Ingame_RememberBox* box = Ingame_RememberBox::inst();
        box->openPopup();
        // Half a second is enough for the fade-in; the alpha check below makes sure the popup is
        // fully open before a test relies on it being closed by a notice.
        Frames(0.5f);
        EXPECT_EQ(box->getAlpha(), 1.f);
        return box;
    }
    // The area transition under way to that area.
    static bool Transition(int field) {
        // False as well when no transition is live; the null check has to come first because the
        // other two conditions read the object.
        const MoveMapEffect* transition = MoveMapEffect::Live();
        return transition && transition->IsRunningMoveEffect() && transition->FieldType() == field;
    }
    // The player's area and character as the session's player takes them.
    void WatchSession(Ingame& live) {
        // Subscribes to the session's hub for action log lines, area changes and a replaced
        // character. Entries of other log types are left out, so a test comparing actionLog sees
        // battle lines of type LOG alone.
        live.eventManager->OnActionLog.Subscribe(this,
                                                 [this](AllLogType type, const std::string& text, const std::string&) {
                                                     if (type == AllLogType::LOG) actionLog.push_back(text);
                                                 });
        PlayerContext* player = live.player.get();
        const Duskwarden::Model::FieldCharacter* held = player->fieldCharacter.get();
        // The dead flag is copied at the moment of the event. A test can thereby prove that a
        // revival clears isDead before the area changes, which looking at the flag afterwards
        // would not show.
        live.eventManager->OnFieldUpdate.Subscribe(this, [this, player] {
            Record("field " + std::to_string(player->currentFieldType));
            if (teamPlayer) deadAtFieldChange = teamPlayer->isDead;
        });
        // The event also fires for plain health changes, so "update me" is recorded only when the
        // character object itself is a different one from last time. The lambda is mutable because
        // it moves its own copy of held along; a second event for the same character records
        // nothing.
        live.eventManager->OnUpdateHealthStatus.Subscribe(this, [this, player, held](auto) mutable {
            if (player->fieldCharacter.get() == held) return;
            held = player->fieldCharacter.get();
            Record("update me");
        });
    }
    void Record(const std::string& call) { calls.push_back(call); }
    static int Status() { return static_cast<int>(Ingame::inst()->game->gameStatus); }
    static void SetStatus(int value) {
        Ingame::inst()->game->gameStatus = static_cast<GameContext::IngameStatus>(value);
    }
    // Matches the complete entry, not a part of it: "field 4" is not found in "field 40". Logged
    // compares log lines in the same way.
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    bool Logged(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
    void Load(int scene) {
        pf::SceneManager::LoadScene(scene);
        engine.Step(0.016f);
    }
    // The pump's delivery of a notification not held: the receiver's param,
    // then the handler by name; whether any component answered.
    bool Push(Socket_Notification& to, const std::string& method, const std::string& param) {
        // Builds the message as the server would send it: "dead" with a param becomes
        // {"mtd":"dead","tme":0,"prm":{...}}. An empty param leaves "prm" out altogether, while
        // the text "null" sends a JSON null, which is what the missing-param test needs.
        WebSocketMessage message;
        message.method = method;
        message.json = R"({"mtd":")" + method + R"(","tme":0)" + (param.empty() ? "" : ",\"prm\":" + param) + "}";
        // The receiver turns the message into the param its handler takes, then the handler is
        // called by its table name on the receiver's object. A true result says that something
        // answered, not that the notice had an effect.
        const std::string decided = to.DeserializeParam(message);
        return DeliverNotification(*to.gameObject(), NotificationHandlerName(method), decided) > 0;
    }
    bool Push(const std::string& method, const std::string& param) { return Push(*receiver, method, param); }
    // Steps until the time is covered, rounding up to whole steps: Frames(4.75f) is 19 steps of
    // 0.25 s, and 0.6 s would take three steps, 0.75 s in all. The small tolerance keeps float
    // error in the sum from adding one step too many.
    void Frames(float seconds, float step = 0.25f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) engine.Step(step);
    }

    // Declared first, so it is destroyed after the other members. A callback that runs during its
    // destruction must not touch the lists at the end of the class, which are gone by then.
    pf::Engine engine;
    // These pointers only observe; the fixture frees none of them. A test that closes the socket
    // has to set facade and receiver anew before the next Push.
    Ingame_Basic* hud = nullptr;
    pf::SceneObject* collider = nullptr;
    Ingame_Socket* facade = nullptr;
    Team_Socket_Notification* receiver = nullptr;
    dwtest::RecordingMessageBox* box = nullptr;
    EventEffect* banners = nullptr;
    bool session = true;
    TeamGameContext* teamGame = nullptr;
    TeamPlayerContext* teamPlayer = nullptr;
    // Empty until an area change has been seen, which keeps "no change yet" apart from "changed
    // while alive".
    std::optional<bool> deadAtFieldChange;
    std::vector<std::string> lines, actionLog, calls;
};

// Three kinds of name are told apart: one with a table row is handled, one that is a team name
// without a row is decoded and dropped without a log line, and one that is neither counts as
// unknown. A row added for either of the two dropped names would fail this test.
TEST_F(TeamNoticeTest, TheTableAddsTheTeamRowsToTheSoloOnesAndLeavesTheTwoDecodedNamesWithout) {
    const auto& table = Team_Socket_Notification::TeamTable();
    for (const char* row :
         {"AlertTeam", "AppearNewSlayer", "DisappearSlayers", "UpdateTeamScore", "WinTeam", "Revive", "UpdateTeamPlayer",
          "UpdateTeamExp", "DamagedTeamPlayer", "UpdateTeamEquipments", "UpdateTeamInventory", "InfraredDetectPlaces",
          "MonsterSkill", "ChangeTeamUser", "ChangedTeamCharacter", "UpdateTeamReady", "ReadyTeamGame",
          "StartGame", "Exception", "RestrictField", "Win"})
        EXPECT_TRUE(table.Knows(row)) << row;
    EXPECT_FALSE(table.Knows("UpdateTeamSearchResult"));
    EXPECT_FALSE(table.Knows("ReviveTeamPlayer"));
    EXPECT_TRUE(Team_Socket_Notification::IsTeamName("updateTeamSearchResult"));
    EXPECT_TRUE(Team_Socket_Notification::IsTeamName("reviveTeamPlayer"));

    EXPECT_FALSE(Push("reviveTeamPlayer", R"({"teamNumber": 1})")) << "decoded and dropped";
    EXPECT_FALSE(Logged("Unknown Notification method = reviveTeamPlayer"));
    EXPECT_TRUE(Push("readyTeamGame", ""));
    EXPECT_FALSE(Logged("Unknown Notification method = readyTeamGame"));
}

// The four names carry the same win sample on purpose: a solo receiver must turn them down by
// name, whatever the param holds. Nothing may reach the popups, the score or the play status.
TEST_F(TeamNoticeTest, ATeamNoticeInSoloPlayIsDroppedWithoutEffect) {
    Ingame_Socket* solo = pf::SceneObject::Create("Ingame_Socket solo")->AddComponent<Ingame_Socket>();
    solo->Notification(PlayMode::NORMAL, false);
    Ingame_Socket_Notification* soloReceiver = solo->notification();
    ASSERT_EQ(dynamic_cast<Team_Socket_Notification*>(soloReceiver), nullptr);
    // The cast is to a reference, so it throws if the clock is not the manual one that SetUp
    // installed, rather than letting the loop run without moving time.
    auto& clock = dynamic_cast<pf::ManualClock&>(pf::Time::GetRealClock());
    for (const char* name : {"winTeam", "revive", "updateTeamScore", "alertTeam"}) {
        clock.Advance(1.0); // a line a second
        EXPECT_FALSE(Push(*soloReceiver, name, ContentFile("battle/notices/teamWin.json"))) << name;
        EXPECT_TRUE(Logged(std::string("Unknown Notification method = ") + name));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
}

TEST_F(TeamNoticeTest, TheReviveTimeIsCutToTwoDecimals) {
    // The cases separate cutting from rounding: 12.349 gives "12.34", not "12.35". 0.29f is stored
    // slightly below 0.29, so plainly cutting its exact value would give "0.28"; the expected
    // "0.29" guards against that. Trailing zeros are not written, hence "5" and "0".
    const std::pair<float, const char*> cases[] = {{12.349f, "12.34"}, {12.35f, "12.35"}, {0.29f, "0.29"},
                                                   {5.0f, "5"},         {0.004f, "0"},     {9.999f, "9.99"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Team_Socket_Notification::ReviveTimeText(seconds), text);
}

// Walks the wait through both of its conditions in turn. While the status is Battle nothing
// happens; with the status idle, the moving health bar still holds the death back; only when the
// bar has settled are the steps run.
TEST_F(TeamNoticeTest, TheOwnDeathWaitsForACalmScreenThenMovesThePlayerUndergroundWithoutADefeat) {
    dwtest::BuildDefeatScreen();
    // An open popup, a revive gauge still running, and the camp's no-move
    // check of an earlier revival.
    Ingame_RememberBox* box = OpenRememberBox();
    IngameUIManager::BuildTemplate(*pf::SceneObject::Create("IngameUIManager"));
    pf::SceneObject* gaugeObject = pf::SceneObject::CreateUI("PanelReviveGage");
    PanelReviveGage::BuildTemplate(*gaugeObject);
    PanelReviveGage* gauge = gaugeObject->GetComponent<PanelReviveGage>();
    engine.Step(0.016f);
    IngameUIManager::Instance()->ShwoReviveGage(30.f, "부활중", [] {});
    ASSERT_TRUE(gauge->IsRunning());
    hud->StartCheckNoMove(TeamNoticeCamp, 1);
    ASSERT_TRUE(hud->p_isCheckingNoMove());
    // The player's health bar, full, drops to empty with the death.
    hud->SetHealth(100, 100);
    // Lets the bar settle at full. The later SetHealth(0, 100) then has a real distance to travel,
    // which is what the middle part of the test depends on.
    Frames(2);
    SetStatus(Battle);
    facade->set_p_isTimerStart(true);
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/teamDeadMine.json")));
    EXPECT_FALSE(hud->p_isCheckingNoMove()) << "the death stops the check";
    EXPECT_TRUE(box->IsOpened()) << "the fight is still on screen";
    Frames(1);
    EXPECT_TRUE(actionLog.empty());

    SetStatus(Idle);
    hud->SetHealth(0, 100);
    // Three frames of 16 ms are too few for the bar to empty, so the death must still be waiting
    // here. The loop after them allows at most 1.6 s, well below the wait's five-second limit, so
    // a timeout can't pass for a calm screen.
    for (int frame = 0; frame < 3; ++frame) engine.Step(0.016f);
    EXPECT_GT(hud->GetHealthEffectProgress(), 0.f);
    EXPECT_TRUE(actionLog.empty()) << "the health bar still moves";
    for (int frame = 0; frame < 100 && actionLog.empty(); ++frame) engine.Step(0.016f);
    EXPECT_EQ(actionLog, std::vector<std::string>{"사망하여 지하통로로 옮겨졌습니다."});
    Frames(0.5f); // the popup fades out before it reads closed
    EXPECT_FALSE(box->IsOpened()) << "the death closes the popups";
    EXPECT_TRUE(gauge->IsOpened() && gauge->IsRunning()) << "but the gauge";
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
    EXPECT_EQ(dwtest::DefeatShown(), "") << "no solo defeat";
    EXPECT_FALSE(GameOverEffect::inst()->IsDoingEffect()) << "no team defeat";

    // Sets a known countdown and lets two seconds pass; a timer that the death had left stopped
    // would still read 10.
    facade->SetLeftTime(10);
    Frames(2, 0.5f);
    EXPECT_LT(facade->p_fieldRestrictRemainSec(), 10) << "the area countdown runs again";
}

// Two fights that differ in how far they have got. One still in its encounter is ended by the
// death at once, with no frame in between; one set to the Fighting sequence keeps the screen and
// the death waits.
TEST_F(TeamNoticeTest, AnOwnDeathDuringAnEncounterEndsTheEncounterOnScreenAndGoesUndergroundAtOnce) {
    BattleManager* fight = dwtest::FightOnScreen();
    SetStatus(Battle);
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/teamDeadMine.json")));
    EXPECT_FALSE(fight->IsBattle()) << "the encounter under way gives way";
    EXPECT_EQ(Status(), Idle) << "its end leaves the game idle";
    engine.Step(0.016f);
    EXPECT_EQ(actionLog, std::vector<std::string>{"사망하여 지하통로로 옮겨졌습니다."});

    // A fight past its encounter is not cancelled: the death waits for its end.
    actionLog.clear();
    fight = dwtest::FightOnScreen();
    fight->currentSequence = BattleSequence::Fighting;
    SetStatus(Battle);
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/teamDeadMine.json")));
    // Half a second stays far below the wait's limit, so an empty action log means that the death
    // is still held back by the fight.
    Frames(0.5f);
    EXPECT_TRUE(fight->IsBattle());
    EXPECT_TRUE(actionLog.empty());
}

// A death can also arrive inside a fight notice. The running no-move check serves as the sign that
// the team death took over, since that is what stops it.
TEST_F(TeamNoticeTest, AFightThatKillsThePlayerLeadsUndergroundAndTeamCastsRaiseNoDamage) {
    // Three cast skills: the two a team fight keeps silent and a plain one.
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[
        {"rid":3007,"sid":3007,"stp":2,"shd":1,"slnt":1},
        {"rid":5068,"sid":5068,"stp":2,"shd":1,"slnt":1},
        {"rid":5070,"sid":5070,"stp":2,"shd":1,"slnt":1}]})")));
    dwtest::BuildDefeatScreen();
    hud->StartCheckNoMove(TeamNoticeCamp, 1);
    ASSERT_TRUE(Push("fight", ContentFile("battle/notices/fightDeath.json")));
    EXPECT_EQ(dwtest::DefeatShown(), "") << "no solo defeat";
    EXPECT_FALSE(hud->p_isCheckingNoMove()) << "the team death began";
    ASSERT_FALSE(actionLog.empty());
    EXPECT_EQ(actionLog.back(), "사망하여 지하통로로 옮겨졌습니다.") << "the screen was calm";
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);

    // The session's hub hears which casts raise a Damaged.
    Ingame::inst()->eventManager->OnDamaged.Subscribe(
        this, [this](int id) { Record("damaged " + std::to_string(id)); });
    const std::string casts[] = {"3007", "5068", "5070"};
    // Moss casts one skill per notice on Wren, with the id as the single entry of "hsl". Skills
    // 3007 and 5068 must stay silent; 5070 shows that the event does fire for an ordinary cast,
    // without which the other two checks would prove nothing.
    for (const std::string& code : casts)
        ASSERT_TRUE(Push("fight", R"({"enemyNickname":"Moss","fightInfoList":[{"aif":{"nn":"Moss","hsl":[)" + code +
                                      R"(]},"dif":{"nn":"Wren"},"fat":3,"frt":2}]})"));
    EXPECT_FALSE(Called("damaged 3007"));
    EXPECT_FALSE(Called("damaged 5068"));
    EXPECT_TRUE(Called("damaged 5070"));
}

TEST_F(TeamNoticeTest, AWaitThatNeverCalmsEndsAfterFiveSecondsAndRunsItsStepsAnyway) {
    SetStatus(Searching);
    engine.Step(0.25f); // the wait counts the frame it starts in
    receiver->DeadInTeam();
    // The starting frame counts 0.25 s and these 19 steps add 4.75 s, which makes exactly 5.0: at
    // the limit but not over it. The next step reaches 5.25 and ends the wait. Steps of a quarter
    // second add up without float error, so the border can be tested this closely.
    Frames(4.75f);
    EXPECT_TRUE(actionLog.empty()) << "five seconds are not yet above the longest wait";
    engine.Step(0.25f);
    EXPECT_TRUE(Logged("[Revive] time out / desc = DeadInTeam"));
    EXPECT_EQ(actionLog, std::vector<std::string>{"사망하여 지하통로로 옮겨졌습니다."});
}

TEST_F(TeamNoticeTest, AReviveThatOutwaitsABusyScreenStillLeavesTheGameIdle) {
    SetStatus(Searching);
    engine.Step(0.25f); // the wait counts the frame it starts in
    // The same timing as for the death, but the status is still Searching when the wait gives up.
    // The final check therefore shows that the revival itself sets the game to idle.
    ASSERT_TRUE(Push("revive", ContentFile("battle/notices/teamRevive.json")));
    Frames(4.75f);
    EXPECT_FALSE(Called("field 4"));
    engine.Step(0.25f);
    EXPECT_TRUE(Called("field 4"));
    EXPECT_EQ(Status(), Idle);
}

TEST_F(TeamNoticeTest, AReviveDuringAFightWaitsThenMovesThePlayerAndShowsTheGaugeAfterTheTransition) {
    // The battle UI manager and the revive gauge it shows.
    IngameUIManager::BuildTemplate(*pf::SceneObject::Create("IngameUIManager"));
    pf::SceneObject* gaugeObject = pf::SceneObject::CreateUI("PanelReviveGage");
    PanelReviveGage::BuildTemplate(*gaugeObject);
    PanelReviveGage* gauge = gaugeObject->GetComponent<PanelReviveGage>();
    engine.Step(0.016f);
    ASSERT_NE(IngameUIManager::Instance(), nullptr);
    SetStatus(Battle);
    teamPlayer->isDead = true;
    // Set to ended beforehand to show what the revival does at once and what it puts off: the play
    // status returns to PLAYING as soon as the notice arrives, while the move to area 4 waits for
    // the fight to end.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    ASSERT_TRUE(Push("revive", ContentFile("battle/notices/teamRevive.json")));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
    EXPECT_FALSE(Called("field 4"));
    Frames(1);
    EXPECT_FALSE(Called("field 4"));

    SetStatus(Idle);
    engine.Step(0.016f);
    const std::vector<std::string> applied = {"field 4", "update me"};
    for (const std::string& call : applied) EXPECT_TRUE(Called(call)) << call;
    EXPECT_TRUE(Transition(4)) << "the screen changes area";
    EXPECT_FALSE(teamPlayer->isDead);
    EXPECT_EQ(deadAtFieldChange, std::optional<bool>(false)) << "alive before the area changes";
    ASSERT_NE(teamGame->GetEnemyInfomation("Wren"), nullptr);
    EXPECT_EQ(teamGame->GetEnemyInfomation("Wren")->level, 1) << "the team context takes the revived character";
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 90);
    // The area changes in the frame after the status turns idle, but the gauge must not start
    // until the transition has covered the screen. The loop below gives it up to one second.
    EXPECT_FALSE(gauge->IsRunning()) << "the gauge follows the transition";

    for (int frame = 0; frame < 20 && !gauge->IsRunning(); ++frame) engine.Step(0.05f);
    EXPECT_TRUE(gauge->IsRunning()) << "once the screen is veiled";
    // The gauge shows whole seconds rounded up: 12.349 is cut to 12.34, and just after the start
    // that reads as 13.
    EXPECT_EQ(gauge->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<pf::ui::Label>()->Text(),
              "부활중...13") << "12.34 s left";
    // Up to 15 s in quarter-second steps, enough for the 12.34 s to run out, after which the end
    // of the gauge must not have started a no-move check.
    for (int frame = 0; frame < 60 && gauge->IsRunning(); ++frame) engine.Step(0.25f);
    EXPECT_FALSE(gauge->IsRunning());
    EXPECT_FALSE(hud->p_isCheckingNoMove()) << "area 4 is not the camp: nothing to check";
}

TEST_F(TeamNoticeTest, ARevivalInTheCampStartsTheNoMoveCheckOnceTheGaugeIsFull) {
    IngameUIManager::BuildTemplate(*pf::SceneObject::Create("IngameUIManager"));
    pf::SceneObject* gaugeObject = pf::SceneObject::CreateUI("PanelReviveGage");
    PanelReviveGage::BuildTemplate(*gaugeObject);
    PanelReviveGage* gauge = gaugeObject->GetComponent<PanelReviveGage>();
    engine.Step(0.016f);
    teamPlayer->isDead = true;
    std::string revive = ContentFile("battle/notices/teamRevive.json");
    // Edits the sample in place; the lengths 14 and 20 are those of the searched texts. If the
    // sample file is reworded and a text is no longer found, replace throws instead of quietly
    // testing the unedited notice.
    revive.replace(revive.find(R"("fieldType": 4)"), 14, R"("fieldType": 23)");
    revive.replace(revive.find(R"("reviveTime": 12.349)"), 20, R"("reviveTime": 1)");
    ASSERT_TRUE(Push("revive", revive));
    ASSERT_TRUE(Called("field 23"));
    for (int frame = 0; frame < 20 && !gauge->IsRunning(); ++frame) engine.Step(0.05f);
    ASSERT_TRUE(gauge->IsRunning());
    EXPECT_FALSE(hud->p_isCheckingNoMove()) << "not before the gauge is full";
    // The gauge needs one second, the loop allows five. The check must begin when the gauge ends,
    // not when the area changes, which is why it was still off a moment ago.
    for (int frame = 0; frame < 20 && gauge->IsRunning(); ++frame) engine.Step(0.25f);
    EXPECT_TRUE(hud->p_isCheckingNoMove()) << "the camp and a first death";
}

// Each handler is still found and answers, so Push is true throughout; what counts is that no area
// change and no new character shows up in calls. The status is idle, so the half second below also
// covers the revival's wait.
TEST_F(TeamNoticeTest, ReviveAndTheTeamHandlersChangeNothingWithoutATeamContext) {
    StartPlainSession();
    const std::pair<const char*, const char*> notices[] = {
        {"revive", "battle/notices/teamRevive.json"},       {"updateTeamScore", "battle/notices/teamScore.json"},
        {"appearNewSlayer", "battle/notices/teamNewSlayer.json"}, {"dead", "battle/notices/teamDeadOther.json"},
        {"winTeam", "battle/notices/teamWin.json"}};
    for (const auto& [name, file] : notices) EXPECT_TRUE(Push(name, ContentFile(file))) << name;
    Frames(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"close popups"})) << "the win still closes the popups";
    EXPECT_EQ(dwtest::BannersTaken(banners), (std::vector<std::string>{"banner 7 Fen"}))
        << "another's death still has its banner";
}

TEST_F(TeamNoticeTest, TheTeamResultFollowsTheEndResult) {
    using Result = TeamGameContext::TeamResult;
    // One row of the result table. A draw counts as won for the network manager. The fight on
    // screen is ended by a loss or a draw, and for the draw only while the status is Battle: the
    // two rows with team 3 differ in nothing else.
    struct Case {
        int winTeam; // the player's team is red, 1
        int status;
        Result result;
        bool win;
        bool endsFight;
    };
    const Case cases[] = {
        {1, Battle, Result::WIN, true, false},   {3, Battle, Result::DRAW, true, true},
        {3, Idle, Result::DRAW, true, false},    {2, Battle, Result::LOSE, false, true},
        {0, Battle, Result::LOSE, false, true}, // no playing team: a loss, as the context counts it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "winning team " << c.winTeam << ", status " << c.status);
        calls.clear();
        // The fight, the statuses, the defeat screen and the touch area are all set afresh per
        // row, because the notice changes them. Without showing the touch area again, closing the
        // popups would hide nothing and "close popups" would be missing from the second row on.
        BattleManager* fight = dwtest::FightOnScreen();
        SetStatus(c.status);
        ZuNetworkManager::Instance().isGameWin = false;
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        GameOverEffect* defeat = dwtest::BuildDefeatScreen();
        collider->SetActive(true);
        ASSERT_TRUE(Push("winTeam", R"({"winTeamNumber": )" + std::to_string(c.winTeam) +
                                        R"(, "scoreRed": 12, "scoreBlue": 7})"));
        // Compared as a whole list: the popups close first, then the score goes out once. The
        // player is on red, so 12 for red and 7 for blue arrive as "12:7".
        EXPECT_EQ(calls, (std::vector<std::string>{"close popups", "score 12:7"}));
        EXPECT_EQ(teamGame->winTeamNumber, c.winTeam);
        EXPECT_EQ(teamGame->endResult, c.result);
        EXPECT_EQ(defeat->IsDoingEffect(), c.result == Result::LOSE) << "the team's defeat";
        // Removes this row's defeat screen and gives the removal a frame, so that the next row
        // starts with one that has no effect running.
        pf::Destroy(defeat->gameObject());
        engine.Step(0.016f);
        EXPECT_EQ(ZuNetworkManager::Instance().isGameWin, c.win);
        EXPECT_EQ(!fight->IsBattle(), c.endsFight);
        EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    }
    EXPECT_EQ(ZuNetworkManager::Instance().previousPlayMode, PlayMode::TEAM);
}

TEST_F(TeamNoticeTest, AnotherPlayersDeathGoesToTheTeamPanelUndergroundWithTheBannerAndNoSurvivorCount) {
    // Fen is known alive; the team's dead are no survivors' count.
    Ingame* live = Ingame::inst();
    ASSERT_NE(live, nullptr);
    Duskwarden::Model::EnemyInfomation fen;
    fen.userNickname = "Fen";
    live->game->EnemyUpdated({fen});
    // Taken after Fen became known, so that a death which did lower the number of the living would
    // be noticed in the comparison below.
    const int survivors = live->game->GetAliveCount();
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/teamDeadOther.json")));
    // The expected wording is asked from the same function with the alert type alone, so the test
    // checks the lane, type, name and area without fixing the text.
    const std::string desc = TeamAlertTypeExtension::GetDesc(Duskwarden::Model::TeamAlertType(21), 0, "");
    EXPECT_EQ(TeamLogs(), (std::vector<std::string>{"team log 21 " + desc + " Fen 23"})) << "in Fen's lane";
    EXPECT_EQ(dwtest::BannersTaken(banners), (std::vector<std::string>{"banner 7 Fen"}));
    EXPECT_TRUE(Logged("[DEAD INFOMATION] killer = Moss"));
    EXPECT_EQ(live->game->GetAliveCount(), survivors);
    EXPECT_TRUE(actionLog.empty());

    // Once play has ended, even the player's own death is ignored. The notice is still answered,
    // but calls stays empty and the one banner from Fen's death remains the only one.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    calls.clear();
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/teamDeadMine.json")));
    Frames(0.5f);
    EXPECT_TRUE(calls.empty()) << "after the end of play a death changes nothing";
    EXPECT_EQ(dwtest::BannersTaken(banners).size(), 1u);
}

// The countdown belongs to the mate named in the alert, and runs only if "option2" reads as a
// time: "9.5" starts it for Moss and leaves Fen's alone.
TEST_F(TeamNoticeTest, AMatesReviveStartRunsHisCountdownAndAMarkedUpTimeRunsNone) {
    TeamPlayerViewEntry* moss = MateEntry("Moss");
    ASSERT_NE(moss, nullptr);
    // The alert's own text, escaped, is no time: nobody can colour the line.
    ASSERT_TRUE(Push("alertTeam", ContentFile("battle/notices/teamAlert.json")));
    EXPECT_FALSE(moss->ReviveView()->IsRunning());
    EXPECT_TRUE(TeamLogs().empty()) << "a revive start is no banner";
    ASSERT_TRUE(Push("alertTeam", R"({"alertType": 30, "nickName": "Moss", "fieldType": 4, "option1": 0,
                                     "option2": "9.5"})"));
    EXPECT_TRUE(moss->ReviveView()->IsRunning());
    EXPECT_FALSE(MateEntry("Fen")->ReviveView()->IsRunning());
}

TEST_F(TeamNoticeTest, ASlayerLineCarriesTheTeamColourAndTheEscapedNickname) {
    ASSERT_TRUE(Push("appearNewSlayer", ContentFile("battle/notices/teamNewSlayer.json")));
    // The key's first placeholder takes the team colour and the second the nickname, and "(이)가" is
    // settled to the particle that fits the name, here "가".
    EXPECT_EQ(calls, std::vector<std::string>{"noti [3380E8]Ash[-]가 실험체를 학살하고 있습니다."});
    EXPECT_TRUE(teamGame->GetEnemyInfomation("Ash")->isSlayer);
    calls.clear();
    ASSERT_TRUE(Push("appearNewSlayer", R"({"newSlayerNickName": "[FF0000]Moss"})"));
    ASSERT_EQ(calls.size(), 1u);
    // The marked-up name belongs to no known player, so the line takes white instead of a team
    // colour. Its opening bracket is written as "[[]", which shows it as text and keeps the name
    // from bringing in a colour of its own.
    EXPECT_NE(calls[0].find("[FFFFFF][[]FF0000]Moss[-]"), std::string::npos) << calls[0];
}

TEST_F(TeamNoticeTest, InfraredPlacesAddOneLineAndAnEmptyListNone) {
    ASSERT_TRUE(Push("infraredDetectPlaces", R"({"infraredDetectPlaces": []})"));
    EXPECT_TRUE(actionLog.empty());
    ASSERT_TRUE(Push("infraredDetectPlaces", R"({"infraredDetectPlaces": [4, 11]})"));
    ASSERT_EQ(actionLog.size(), 1u);
    EXPECT_NE(actionLog[0].find("[EE82EE]"), std::string::npos);
    // Both areas go into a single line, each in its own colour tags and joined by a comma; finding
    // the closing tag, the comma and the next opening tag together proves that there are two.
    EXPECT_NE(actionLog[0].find("[-], [EE82EE]"), std::string::npos) << actionLog[0];
}

TEST_F(TeamNoticeTest, AMonsterDebuffShowsTheDamageAndRaisesItsEffectOnlyWhenItHitThePlayer) {
    Ingame::inst()->eventManager->OnMonsterEffectActivate.Subscribe(
        this, [this](auto debuff) { Record("monster effect " + std::to_string(static_cast<int>(debuff))); });
    // The user list decides: without Wren in it the debuff's text is logged bare and no effect is
    // raised. With him, the damage is added in brackets and the effect is raised under the
    // notice's index, 3.
    ASSERT_TRUE(Push("monsterSkill", R"({"index": 3, "damage": 40, "userList": ["Moss"]})"));
    EXPECT_EQ(actionLog, std::vector<std::string>{"monster_debuff_3"});
    EXPECT_TRUE(calls.empty());
    actionLog.clear();
    ASSERT_TRUE(Push("monsterSkill", R"({"index": 3, "damage": 40, "userList": ["Moss", "Wren"]})"));
    EXPECT_EQ(actionLog, std::vector<std::string>{"monster_debuff_3 [b](피해 [FF4500]40[-])"});
    EXPECT_EQ(calls, std::vector<std::string>{"monster effect 3"});
}

TEST_F(TeamNoticeTest, MissingParamsLogTheirLineAndChangeNothing) {
    // The expected lines are compared letter for letter, odd spellings included, so a changed log
    // text in the receiver has to be changed here too.
    const std::pair<const char*, const char*> cases[] = {
        {"winTeam", "[Notification.WinTeam] result is null"},
        {"appearNewSlayer", "[Ingame_Soceket.Notification.AppearNewSlayer] result is null"},
        {"disappearSlayers", "[Ingame_Socket.Notification,DisappearSlayers] result is null"},
        {"updateTeamPlayer", "[UpdateTeamPlayer] resulit is null"},
        {"updateTeamExp", "[UpdateTeamExp] resulit is null"},
        {"damagedTeamPlayer", "[Notification.DamagedTeamPlayer] result is null"},
        {"updateTeamEquipments", "[Notification.UpdateTeamEquipments] result is null"},
        {"updateTeamInventory", "[Notification.UpdateTeamInventory] result is null"},
        {"infraredDetectPlaces", "[Notification.UpdateTeamInfraredDetectNoti] result is null"},
        {"informationAll", "[Ingame_Soceket.Notification.InformationAll] result is null"},
        {"userLeft", "[Ingame_Socket.Notification.UserLeft] result is null"},
        {"dead", "[Notification.Dead] null parameter"}};
    for (const auto& [name, line] : cases) {
        EXPECT_TRUE(Push(name, "null")) << name;
        EXPECT_TRUE(Logged(line)) << name;
    }
    // These names are only required to answer and leave no trace. The half second after the loop
    // gives a wait started by mistake the time to show itself in calls or actionLog.
    for (const char* silent : {"alertTeam", "updateTeamScore", "revive", "monsterSkill", "changeTeamUser"})
        EXPECT_TRUE(Push(silent, "null")) << silent;
    Frames(0.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(actionLog.empty());
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
}

// The same notice in two kinds of team play. With TEAM a leaving mate cancels the matching: the
// room is left, one message is shown and the socket is closed. With TEAM_PRIVATE the room just
// hears that a member has gone.
TEST_F(TeamNoticeTest, AMateLeavingTheTeamPreparationCancelsTheMatchingAndStillWritesTheBattleLine) {
    Load(TeamNoticeLobbyScene);
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM;
    int leftRoom = 0;
    dwtest::WaitingRoomDouble room;
    room.leave = [&] { ++leftRoom; };
    room.leftUser = [this](const auto&) { Record("room left user"); };
    // Puts the double in the waiting room's role for this scope. It is declared after room and so
    // is destroyed before it, which keeps the role from pointing at a room that no longer exists.
    const dwtest::ScopedRole<dw::BattleWaitingRoom> playing(room);
    ASSERT_TRUE(Push("userLeft", ContentFile("battle/notices/userLeft.json")));
    EXPECT_EQ(leftRoom, 1);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "게임 이탈자로 인하여 매칭이 취소되었습니다.");
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
    EXPECT_FALSE(Called("room left user"));
    EXPECT_EQ(actionLog, std::vector<std::string>{"Ash님이 방에서 나갔습니다."});

    engine.Step(0.016f);
    EXPECT_EQ(Ingame_Socket::instance(), nullptr) << "the socket is closed and gone";
    // The first half closed the socket, so the old facade and receiver pointers are dead. Both are
    // replaced here, and the play mode is set for the new receiver as well as in the player info.
    facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    facade->Notification(PlayMode::TEAM_PRIVATE, false);
    receiver = dynamic_cast<Team_Socket_Notification*>(facade->notification());
    ASSERT_NE(receiver, nullptr);
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM_PRIVATE;
    // FillSlots reads this member at each call, so from here on no session exists. The action log
    // is emptied too, so that its staying empty speaks for the second notice alone.
    session = false;
    actionLog.clear();
    ASSERT_TRUE(Push("userLeft", ContentFile("battle/notices/userLeft.json")));
    EXPECT_TRUE(Called("room left user")) << "a private team room only loses the member";
    // Still the single message from the first half: a member leaving a private room shows none.
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_TRUE(actionLog.empty()) << "no session: no battle line";
}

} // namespace
