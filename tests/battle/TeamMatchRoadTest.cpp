// A team match against the development server's battle peer and its
// "/battle/result": "startGame" builds a team session, the score and a
// slayer reach the team context, another player's death goes to the team
// panel, the player's own death moves them underground without a defeat, a
// revival brings them back and tells the team, and "winTeam" ends the match
// with one reward and the team victory screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/notifications/Team_Socket_Notification.h"
#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ModelEnums.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "tests/battle/BannerPanel.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/support/BattleRoomTest.h"

namespace {

using nlohmann::json;

class TeamMatchRoadTest : public dwtest::BattleRoomTest {
protected:
    void FillSlots() override { RegisterBattleSession(); }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        BattleRoomTest::TearDown();
    }
    int ResultsPosted() const {
        int n = 0;
        const json log = peer.Log();
        for (const json& entry : log["rest"]) n += entry["path"] == "/battle/result";
        return n;
    }
    TeamGameContext* Team() const { return dynamic_cast<TeamGameContext*>(Ingame::inst()->game.get()); }
};

TEST_F(TeamMatchRoadTest, FromTheStartThroughDeathAndRevivalToTheTeamWin) {
    peer.LoadSample("team-match");
    ZuNetworkManager::Instance().isGameWin = false;
    pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket_Team");
    facade = object->AddComponent<Ingame_Socket>();
    IngameClient* client = object->AddComponent<IngameClient>();
    engine.Step(0.016f); // the socket starts: it stays across scene loads
    ASSERT_EQ(facade->ingameClientComp(), client);

    bool connected = false;
    client->Connect(peer.Address(), [&] { connected = true; });
    ASSERT_TRUE(StepUntil([&] { return connected; }));
    facade->Notification(Duskwarden::Model::PlayMode::TEAM, false);
    ASSERT_NE(dynamic_cast<Team_Socket_Notification*>(facade->notification()), nullptr);

    client->JoinMatchedRoom(3, "room-team", "seat-team", [](auto&&, auto&&) {});
    ASSERT_TRUE(StepUntil([&] {
        return Ingame::inst() && ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame);
    }));
    ASSERT_NE(Team(), nullptr) << "a team mode gets the team contexts";
    EXPECT_EQ(Team()->teamNumber, 1);
    dwtest::BuildDefeatScreen();
    EventEffect* banners = dwtest::BuildBannerPanel(true);
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    Ingame::inst()->game->gameStatus = GameContext::IngameStatus::Idle;

    std::vector<std::string> actionLog;
    Ingame::inst()->eventManager->OnActionLog.Add(
        [&](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
    int myScore = -1, otherScore = -1;
    Ingame::inst()->eventManager->OnUpdateTeamScore.Add([&](int mine, int other) {
        myScore = mine;
        otherScore = other;
    });
    client->Ready([](auto&&, auto&&) {});
    ASSERT_TRUE(StepUntil([&] { return !dwtest::BannersTaken(banners).empty(); }));
    EXPECT_EQ(myScore, 3) << "red is the player's team";
    EXPECT_EQ(otherScore, 5);
    ASSERT_NE(Team()->GetEnemyInfomation("Ash"), nullptr);
    EXPECT_TRUE(Team()->GetEnemyInfomation("Ash")->isSlayer);
    EXPECT_EQ(dwtest::BannersTaken(banners), std::vector<std::string>{"banner 7 Fen"}) << "another's death";

    // The player's own death: underground, the match goes on.
    ASSERT_TRUE(peer.Push({{"mtd", "dead"}, {"prmFile", "battle/notices/teamDeadMine.json"}}));
    ASSERT_TRUE(StepUntil([&] {
        return !actionLog.empty() && actionLog.back() == "사망하여 지하통로로 옮겨졌습니다.";
    }));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
    EXPECT_EQ(dwtest::DefeatShown(), "") << "no solo defeat";

    // The revival: back in the village hall, and the team hears how long it takes.
    dynamic_cast<TeamPlayerContext*>(Ingame::inst()->player.get())->isDead = true;
    ASSERT_TRUE(peer.Push({{"mtd", "revive"}, {"prmFile", "battle/notices/teamRevive.json"}}));
    ASSERT_TRUE(StepUntil([&] { return !Received("alertTeam").empty(); }));
    const json alert = Received("alertTeam").front()["prm"];
    EXPECT_EQ(alert.value("alertType", 0), 30);
    EXPECT_EQ(alert.value("option2", ""), "12.34");
    EXPECT_EQ(Ingame::inst()->player->currentFieldType, 4);
    EXPECT_FALSE(dynamic_cast<TeamPlayerContext*>(Ingame::inst()->player.get())->isDead);
    EXPECT_TRUE(Ingame::inst()->game->IsRestrictedField(11));
    EXPECT_EQ(Ingame::inst()->game->gameStatus, GameContext::IngameStatus::Idle);
    EXPECT_GT(facade->p_fieldRestrictRemainSec(), 80);

    // The team win: one reward, then the team victory screen, which the win
    // finds hidden under the battle scene's main camera before it asks for
    // the result.
    pf::SceneObject* camera = pf::SceneObject::Create("Camera");
    camera->AddComponent<pf::Camera>();
    camera->SetTag("MainCamera");
    pf::SceneObject* victory = pf::SceneObject::Create("GameWinEffect");
    victory->transform()->SetParent(camera->transform());
    GameWinEffect::BuildTemplate(*victory);
    client->KillEnemy([](auto&&, auto&&) {});
    GameWinEffect* screen = victory->GetComponent<GameWinEffect>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(StepUntil([&] {
        return screen->endGameAnimation && screen->endGameAnimation->gamemode == EndGameAnimation::GameMode::Team;
    })) << "the team victory screen";
    EXPECT_EQ(Team()->endResult, TeamGameContext::TeamResult::WIN);
    EXPECT_EQ(myScore, 12);
    EXPECT_EQ(otherScore, 7);
    EXPECT_TRUE(ZuNetworkManager::Instance().isGameWin);
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_EQ(ResultsPosted(), 1);
}

} // namespace
