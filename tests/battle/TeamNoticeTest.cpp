// The team receiver's handlers, reached by name through its table with the
// development server's sample params (content/battle/notices/), with what
// they reach above the battle connection recorded through the slots: the
// calm-screen wait, death and revival, the team result by its end result,
// the team panel's lines, and what the solo receiver does with team names.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/notifications/NotificationDelivery.h"
#include "battle/notifications/Team_Socket_Notification.h"
#include "battle/panels/TeamAlert.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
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
#include "tests/battle/BannerPanel.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/battle/FightOnScreen.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using Duskwarden::Model::PlayMode;

constexpr int TeamNoticeLobbyScene = static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene);
constexpr int TeamNoticeIngameScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
// GameContext.IngameStatus.
constexpr int Idle = 1;
constexpr int Searching = 2;
constexpr int Battle = 3;

std::string ContentFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::vector<std::string> TextKeys = {"{0}님이 방에서 나갔습니다.", "사망하여 지하통로로 옮겨졌습니다.",
                                           "부활중", "피해 [{1}]{0}[-]", "monster_debuff_3",
                                           "[{0}]{1}[-](이)가 실험체를 학살하고 있습니다."};

// Tells when its object is hidden (not when it is destroyed, shown).
struct TeamNoticeHiddenWatch : pf::Behaviour {
    std::function<void()> hidden;
    void OnDisable() override {
        if (hidden && !gameObject()->ActiveSelf()) hidden();
    }
};

class TeamNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Time::UseManualClock();
        pf::SceneManager::RegisterScene(TeamNoticeLobbyScene, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(TeamNoticeIngameScene, "Ingame", [](pf::Scene&) {});
        RegisterBattleConnection();
        std::vector<LocalizationDataRawData> records;
        for (const std::string& key : TextKeys) records.push_back({key, std::vector<std::string>(16, key)});
        records.push_back({"actionlog/skill_field/2509", std::vector<std::string>(16, "infrared: {0}")});
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean, records);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        FillSlots();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        pf::DontDestroyOnLoad(box->gameObject());
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        engine.Step(0.016f);
        facade->Notification(PlayMode::TEAM, false);
        receiver = dynamic_cast<Team_Socket_Notification*>(facade->notification());
        ASSERT_NE(receiver, nullptr);
        Load(TeamNoticeIngameScene);
        // The session whose game status the waits read and the revive sets.
        WatchSession(*Ingame::InitScenario());
        SetStatus(Idle);
        Ingame_Basic::BuildTemplate(*pf::SceneObject::Create("Ingame_Basic"));
        // The touch area behind the popups, shown: closing every popup hides it.
        collider = pf::SceneObject::CreateUI("MainCollider");
        collider->AddComponent<Ingame_MainCollider>();
        collider->SetActive(true);
        collider->AddComponent<TeamNoticeHiddenWatch>()->hidden = [this] { Record("close popups"); };
        banners = dwtest::BuildBannerPanel(true);
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
    }
    void FillSlots() {
        auto& ingame = dwtest::BattleSession();
        ingame.sessionExists = [this] { return session; };
        ingame.myNickname = [] { return std::string("Wren"); };
        ingame.playMode = [] { return 40; };
        // The victory screen a team win asks for its result.
        GameWinEffect::BuildTemplate(*pf::SceneObject::Create("GameWinEffect"));
        dw::IngameRequestFailedHooks::Get().makeActionLog = [this](const std::string& text) {
            actionLog.push_back(text);
        };
        auto& hooks = dw::IngameSocketHooks::Get();
        hooks.teamContextExists = [this] { return team; };
        hooks.teamGameContextSetWinTeamNumber = [this](int n) {
            Record("win team " + std::to_string(n));
            return endResult;
        };
        hooks.teamGameContextUpdateTeamScore = [this](int red, int blue) {
            Record("score " + std::to_string(red) + ":" + std::to_string(blue));
        };
        hooks.teamGameContextGetTeamNumber = [](const std::string& nick) { return nick == "Ash" ? 2 : 0; };
        hooks.teamGameContextEnemySlayerUpdated = [this](const std::string& nick, bool slayer, const std::string& text) {
            Record("slayer " + nick + (slayer ? " on " : " off ") + text);
        };
        hooks.teamGameContextUpdateMe = [this](const auto&) { Record("team me"); };
        hooks.teamPlayerSetDead = [this](bool dead) { Record(dead ? "dead" : "alive"); };
        hooks.hudHealthEffectProgress = [this] { return healthEffect; };
        hooks.hudStopCheckMove = [this] { Record("stop check move"); };
        hooks.hudStartCheckNoMove = [this](int f, int d) {
            Record("check no move " + std::to_string(f) + " " + std::to_string(d));
        };
        hooks.battleManagerCancelEncounterSequence = [this] { Record("cancel encounter"); };
        hooks.panelManagerCloseAllPopupPanelExceptReviveGage = [this] { Record("close popups but the gauge"); };
        hooks.panelAllTeamPlayersShowLog = [this](const Duskwarden::Model::TeamPlayerLog& log) {
            Record("team log " + std::to_string(static_cast<int>(log.alertType)) + " " + log.desc + " " + log.nickName +
                   " " + std::to_string(log.fieldType));
        };
        hooks.moveMapEffectOnStartMoveEffectThen = [this](int f, std::function<void()> done) {
            Record("move effect " + std::to_string(f));
            moveDone = std::move(done);
        };
        hooks.uiManagerShwoReviveGage = [this](float duration, const std::string& text, std::function<void()> full) {
            Record("gauge " + std::to_string(static_cast<int>(duration)) + " " + text);
            gaugeFull = std::move(full);
        };
    }
    // The player's area and character as the session's player takes them.
    void WatchSession(Ingame& live) {
        PlayerContext* player = live.player.get();
        const Duskwarden::Model::FieldCharacter* held = player->fieldCharacter.get();
        live.eventManager->OnFieldUpdate.Subscribe(
            this, [this, player] { Record("field " + std::to_string(player->currentFieldType)); });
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
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    bool Logged(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
    void Load(int scene) {
        pf::SceneManager::LoadScene(scene);
        engine.Step(0.016f);
    }
    // The pump's delivery of a notification not held: the receiver's param,
    // then the handler by name; whether any component answered.
    bool Push(Socket_Notification& to, const std::string& method, const std::string& param) {
        WebSocketMessage message;
        message.method = method;
        message.json = R"({"mtd":")" + method + R"(","tme":0)" + (param.empty() ? "" : ",\"prm\":" + param) + "}";
        const std::string decided = to.DeserializeParam(message);
        return DeliverNotification(*to.gameObject(), NotificationHandlerName(method), decided) > 0;
    }
    bool Push(const std::string& method, const std::string& param) { return Push(*receiver, method, param); }
    void Frames(float seconds, float step = 0.25f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) engine.Step(step);
    }

    pf::Engine engine;
    pf::SceneObject* collider = nullptr;
    Ingame_Socket* facade = nullptr;
    Team_Socket_Notification* receiver = nullptr;
    dwtest::RecordingMessageBox* box = nullptr;
    EventEffect* banners = nullptr;
    bool session = true, team = true;
    int endResult = 0;
    float healthEffect = 0;
    std::function<void()> moveDone, gaugeFull;
    std::vector<std::string> lines, actionLog, calls;
};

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

TEST_F(TeamNoticeTest, ATeamNoticeInSoloPlayIsDroppedWithoutEffect) {
    Ingame_Socket* solo = pf::SceneObject::Create("Ingame_Socket solo")->AddComponent<Ingame_Socket>();
    solo->Notification(PlayMode::NORMAL, false);
    Ingame_Socket_Notification* soloReceiver = solo->notification();
    ASSERT_EQ(dynamic_cast<Team_Socket_Notification*>(soloReceiver), nullptr);
    for (const char* name : {"winTeam", "revive", "updateTeamScore", "alertTeam"}) {
        EXPECT_FALSE(Push(*soloReceiver, name, ContentFile("battle/notices/teamWin.json"))) << name;
        EXPECT_TRUE(Logged(std::string("Unknown Notification method = ") + name));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
}

TEST_F(TeamNoticeTest, TheReviveTimeIsCutToTwoDecimals) {
    const std::pair<float, const char*> cases[] = {{12.349f, "12.34"}, {12.35f, "12.35"}, {0.29f, "0.29"},
                                                   {5.0f, "5"},         {0.004f, "0"},     {9.999f, "9.99"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Team_Socket_Notification::ReviveTimeText(seconds), text);
}

TEST_F(TeamNoticeTest, TheOwnDeathWaitsForACalmScreenThenMovesThePlayerUndergroundWithoutADefeat) {
    dwtest::BuildDefeatScreen();
    SetStatus(Battle);
    facade->set_p_isTimerStart(true);
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/teamDeadMine.json")));
    EXPECT_TRUE(Called("cancel encounter"));
    EXPECT_TRUE(Called("stop check move"));
    EXPECT_FALSE(Called("close popups but the gauge")) << "the fight is still on screen";
    Frames(1);
    EXPECT_TRUE(actionLog.empty());

    SetStatus(Idle);
    healthEffect = 0.5f;
    Frames(0.5f);
    EXPECT_TRUE(actionLog.empty()) << "the health bar still moves";
    healthEffect = 0;
    engine.Step(0.016f);
    EXPECT_EQ(actionLog, std::vector<std::string>{"사망하여 지하통로로 옮겨졌습니다."});
    EXPECT_TRUE(Called("close popups but the gauge"));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
    EXPECT_EQ(dwtest::DefeatShown(), "") << "no solo defeat";
    EXPECT_FALSE(GameOverEffect::inst()->IsDoingEffect()) << "no team defeat";

    facade->SetLeftTime(10);
    Frames(2, 0.5f);
    EXPECT_LT(facade->p_fieldRestrictRemainSec(), 10) << "the area countdown runs again";
}

TEST_F(TeamNoticeTest, AFightThatKillsThePlayerLeadsUndergroundAndTeamCastsRaiseNoDamage) {
    // Three cast skills: the two a team fight keeps silent and a plain one.
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[
        {"rid":3007,"sid":3007,"stp":2,"shd":1,"slnt":1},
        {"rid":5068,"sid":5068,"stp":2,"shd":1,"slnt":1},
        {"rid":5070,"sid":5070,"stp":2,"shd":1,"slnt":1}]})")));
    dwtest::BuildDefeatScreen();
    ASSERT_TRUE(Push("fight", ContentFile("battle/notices/fightDeath.json")));
    EXPECT_EQ(dwtest::DefeatShown(), "") << "no solo defeat";
    EXPECT_TRUE(Called("stop check move")) << "the team death began";
    ASSERT_FALSE(actionLog.empty());
    EXPECT_EQ(actionLog.back(), "사망하여 지하통로로 옮겨졌습니다.") << "the screen was calm";
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);

    // The session's hub hears which casts raise a Damaged.
    Ingame::InitScenario()->eventManager->OnDamaged.Subscribe(
        this, [this](int id) { Record("damaged " + std::to_string(id)); });
    const std::string casts[] = {"3007", "5068", "5070"};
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
    Frames(4.75f);
    EXPECT_TRUE(actionLog.empty()) << "five seconds are not yet above the longest wait";
    engine.Step(0.25f);
    EXPECT_TRUE(Logged("[Revive] time out / desc = DeadInTeam"));
    EXPECT_EQ(actionLog, std::vector<std::string>{"사망하여 지하통로로 옮겨졌습니다."});
}

TEST_F(TeamNoticeTest, AReviveThatOutwaitsABusyScreenStillLeavesTheGameIdle) {
    SetStatus(Searching);
    engine.Step(0.25f); // the wait counts the frame it starts in
    ASSERT_TRUE(Push("revive", ContentFile("battle/notices/teamRevive.json")));
    Frames(4.75f);
    EXPECT_FALSE(Called("field 4"));
    engine.Step(0.25f);
    EXPECT_TRUE(Called("field 4"));
    EXPECT_EQ(Status(), Idle);
}

TEST_F(TeamNoticeTest, AReviveDuringAFightWaitsThenMovesThePlayerAndShowsTheGaugeAfterTheTransition) {
    SetStatus(Battle);
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    ASSERT_TRUE(Push("revive", ContentFile("battle/notices/teamRevive.json")));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
    EXPECT_FALSE(Called("field 4"));
    Frames(1);
    EXPECT_FALSE(Called("field 4"));

    SetStatus(Idle);
    engine.Step(0.016f);
    const std::vector<std::string> applied = {"alive", "field 4", "update me", "team me", "move effect 4"};
    for (const std::string& call : applied) EXPECT_TRUE(Called(call)) << call;
    EXPECT_LT(std::find(calls.begin(), calls.end(), "alive"), std::find(calls.begin(), calls.end(), "field 4"));
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 90);
    EXPECT_FALSE(Called("gauge 12 부활중")) << "the gauge follows the transition";

    ASSERT_TRUE(moveDone);
    moveDone();
    EXPECT_TRUE(Called("gauge 12 부활중"));
    ASSERT_TRUE(gaugeFull);
    gaugeFull();
    EXPECT_TRUE(Called("check no move 4 1")) << "the area and the character's death count";
}

TEST_F(TeamNoticeTest, ReviveAndTheTeamHandlersChangeNothingWithoutATeamContext) {
    team = false;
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
    struct Case {
        int endResult;
        int status;
        std::vector<std::string> expected;
        bool win;
        bool endsFight;
    };
    const Case cases[] = {
        {1, Battle, {"close popups", "win team 1", "score 12:7"}, true, false},
        {3, Battle, {"close popups", "win team 1", "score 12:7"}, true, true},
        {3, Idle, {"close popups", "win team 1", "score 12:7"}, true, false},
        {2, Battle, {"close popups", "win team 1", "score 12:7"}, false, true},
        {0, Battle, {"close popups", "win team 1", "score 12:7"}, false, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        BattleManager* fight = dwtest::FightOnScreen();
        endResult = c.endResult;
        SetStatus(c.status);
        ZuNetworkManager::Instance().isGameWin = false;
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        GameOverEffect* defeat = dwtest::BuildDefeatScreen();
        collider->SetActive(true);
        ASSERT_TRUE(Push("winTeam", ContentFile("battle/notices/teamWin.json")));
        EXPECT_EQ(calls, c.expected) << "end result " << c.endResult;
        EXPECT_EQ(defeat->IsDoingEffect(), c.endResult == 2) << "the team's defeat, end result " << c.endResult;
        pf::Destroy(defeat->gameObject());
        engine.Step(0.016f);
        EXPECT_EQ(ZuNetworkManager::Instance().isGameWin, c.win) << "end result " << c.endResult;
        EXPECT_EQ(!fight->IsBattle(), c.endsFight) << "end result " << c.endResult;
        EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    }
    EXPECT_EQ(ZuNetworkManager::Instance().previousPlayMode, PlayMode::TEAM);
}

TEST_F(TeamNoticeTest, AnotherPlayersDeathGoesToTheTeamPanelUndergroundWithTheBannerAndNoSurvivorCount) {
    // Fen is known alive; the team's dead are no survivors' count.
    Ingame* live = Ingame::InitScenario();
    ASSERT_NE(live, nullptr);
    Duskwarden::Model::EnemyInfomation fen;
    fen.userNickname = "Fen";
    live->game->EnemyUpdated({fen});
    const int survivors = live->game->GetAliveCount();
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/teamDeadOther.json")));
    const std::string desc = TeamAlertTypeExtension::GetDesc(Duskwarden::Model::TeamAlertType(21), 0, "");
    EXPECT_EQ(calls, (std::vector<std::string>{"team log 21 " + desc + " Fen 23"}));
    EXPECT_EQ(dwtest::BannersTaken(banners), (std::vector<std::string>{"banner 7 Fen"}));
    EXPECT_TRUE(Logged("[DEAD INFOMATION] killer = Moss"));
    EXPECT_EQ(live->game->GetAliveCount(), survivors);
    EXPECT_TRUE(actionLog.empty());

    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    calls.clear();
    ASSERT_TRUE(Push("dead", ContentFile("battle/notices/teamDeadMine.json")));
    Frames(0.5f);
    EXPECT_TRUE(calls.empty()) << "after the end of play a death changes nothing";
    EXPECT_EQ(dwtest::BannersTaken(banners).size(), 1u);
}

TEST_F(TeamNoticeTest, ATeamAlertShowsItsOwnTextEscapedSoNoPlayerCanColourTheLine) {
    ASSERT_TRUE(Push("alertTeam", ContentFile("battle/notices/teamAlert.json")));
    const std::string desc = TeamAlertTypeExtension::GetDesc(Duskwarden::Model::TeamAlertType(30), 0, "[[]FF0000]9.5");
    EXPECT_EQ(calls, std::vector<std::string>{"team log 30 " + desc + " Moss 4"});
}

TEST_F(TeamNoticeTest, ASlayerLineCarriesTheTeamColourAndTheEscapedNickname) {
    ASSERT_TRUE(Push("appearNewSlayer", ContentFile("battle/notices/teamNewSlayer.json")));
    EXPECT_EQ(calls, std::vector<std::string>{"slayer Ash on [3380E8]Ash[-]가 실험체를 학살하고 있습니다."});
    calls.clear();
    ASSERT_TRUE(Push("appearNewSlayer", R"({"newSlayerNickName": "[FF0000]Moss"})"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("[FFFFFF][[]FF0000]Moss[-]"), std::string::npos) << calls[0];
}

TEST_F(TeamNoticeTest, InfraredPlacesAddOneLineAndAnEmptyListNone) {
    ASSERT_TRUE(Push("infraredDetectPlaces", R"({"infraredDetectPlaces": []})"));
    EXPECT_TRUE(actionLog.empty());
    ASSERT_TRUE(Push("infraredDetectPlaces", R"({"infraredDetectPlaces": [4, 11]})"));
    ASSERT_EQ(actionLog.size(), 1u);
    EXPECT_NE(actionLog[0].find("[EE82EE]"), std::string::npos);
    EXPECT_NE(actionLog[0].find("[-], [EE82EE]"), std::string::npos) << actionLog[0];
}

TEST_F(TeamNoticeTest, AMonsterDebuffShowsTheDamageAndRaisesItsEffectOnlyWhenItHitThePlayer) {
    Ingame::InitScenario()->eventManager->OnMonsterEffectActivate.Subscribe(
        this, [this](auto debuff) { Record("monster effect " + std::to_string(static_cast<int>(debuff))); });
    ASSERT_TRUE(Push("monsterSkill", R"({"index": 3, "damage": 40, "userList": ["Moss"]})"));
    EXPECT_EQ(actionLog, std::vector<std::string>{"monster_debuff_3"});
    EXPECT_TRUE(calls.empty());
    actionLog.clear();
    ASSERT_TRUE(Push("monsterSkill", R"({"index": 3, "damage": 40, "userList": ["Moss", "Wren"]})"));
    EXPECT_EQ(actionLog, std::vector<std::string>{"monster_debuff_3 [b](피해 [FF4500]40[-])"});
    EXPECT_EQ(calls, std::vector<std::string>{"monster effect 3"});
}

TEST_F(TeamNoticeTest, MissingParamsLogTheirLineAndChangeNothing) {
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
    for (const char* silent : {"alertTeam", "updateTeamScore", "revive", "monsterSkill", "changeTeamUser"})
        EXPECT_TRUE(Push(silent, "null")) << silent;
    Frames(0.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(actionLog.empty());
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
}

TEST_F(TeamNoticeTest, AMateLeavingTheTeamPreparationCancelsTheMatchingAndStillWritesTheBattleLine) {
    Load(TeamNoticeLobbyScene);
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM;
    int leftRoom = 0;
    dwtest::WaitingRoomDouble room;
    room.leave = [&] { ++leftRoom; };
    room.leftUser = [this](const auto&) { Record("room left user"); };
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
    facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    facade->Notification(PlayMode::TEAM_PRIVATE, false);
    receiver = dynamic_cast<Team_Socket_Notification*>(facade->notification());
    ASSERT_NE(receiver, nullptr);
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM_PRIVATE;
    session = false;
    actionLog.clear();
    ASSERT_TRUE(Push("userLeft", ContentFile("battle/notices/userLeft.json")));
    EXPECT_TRUE(Called("room left user")) << "a private team room only loses the member";
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_TRUE(actionLog.empty()) << "no session: no battle line";
}

} // namespace
