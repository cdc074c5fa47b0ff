// A solo match from the room join to the reward, against the development
// server's battle peer and its "/battle/result": the pump drives the solo
// receiver, "startGame" builds the session and loads the battle scene, the
// restricted areas and another player's death reach the session, the
// player's own death waits through a fight in the held queue, and the
// defeat screen's result request is sent once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/panels/BattleManager.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/RoomResults.h"
#include "data/records/BattleRecords.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using nlohmann::json;

// Logs in over HTTP in SetUp and leaves the engine in the lobby scene, with one engine and one
// battle peer shared by the helpers below. Frames run just when Step or StepUntil is called, so a
// wait on a socket or a request has to step the engine until its answer has been handled.
class SoloMatchRoadTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "Lobby", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        RegisterBattleConnection();
        RegisterBattleSession();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        // The root is static, so it outlives the test; it is kept here before SetServerUrl points
        // it at the development server, and TearDown puts it back.
        savedRoot = ApiConstants::apiRoot;
        ApiConstants::SetServerUrl(server->url("/"));
        bool done = false;
        // An ASSERT inside the callback returns from the callback alone. On a login error "done"
        // therefore stays false, and the wait below fails as well once its cap is reached.
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::login("ENC-88001"), false,
            [&](std::optional<RequestDelegateError> error, std::optional<UserApi::LoginResult> login) {
                ASSERT_FALSE(error) << error->message;
                ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
                done = true;
            });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        // The match starts from the lobby, so finding the Ingame scene loaded later shows that
        // "startGame" loaded it.
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene));
        engine.Step(0.016f);
    }
    void TearDown() override {
        // A test that stopped before "startGame" has no session to destroy.
        if (Ingame::inst()) Ingame::Destroy();
        ApiConstants::apiRoot = savedRoot;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
    }
    // Real sockets need real time: frames until the condition holds.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // Counts the result requests the peer has logged: each comparison adds 0 or 1. The log is read
    // afresh on each call, so a later call sees later requests.
    int ResultsPosted() const {
        int n = 0;
        const json log = peer.Log();
        for (const json& entry : log["rest"]) n += entry["path"] == "/battle/result";
        return n;
    }

    pf::Engine engine;
    // The initializer dereferences the suite's server, which must exist before the fixture is
    // constructed. Being declared after the engine, the peer is destroyed before it.
    dwtest::BattlePeer peer{*server};
    std::string savedRoot;
};

TEST_F(SoloMatchRoadTest, FromTheJoinToOneRewardWithThePlayersDeathHeldThroughAFight) {
    // The delays fix the order of the pushes. After "ready2Move" the restriction comes at 10 ms
    // and the other player's death at 20 ms, so once the death has been applied the test can check
    // the restriction without a wait of its own.
    peer.Load(json::parse(R"({
      "methods": {
        "joinMatchedRoom": {"rst": {"characters": [], "battleMode": 20, "myTeamNumber": 0},
                            "push": [{"mtd": "userJoin", "prmFile": "battle/notices/userJoin.json", "afterMs": 10},
                                     {"mtd": "startGame", "prmFile": "battle/myInfoData.json", "afterMs": 30}]},
        "ready2Move": {"rst": {"wasStarted": false},
                       "push": [{"mtd": "readyGame", "prmFile": "battle/notices/readyGame.json"},
                                {"mtd": "restrictField", "prmFile": "battle/notices/restrictField.json", "afterMs": 10},
                                {"mtd": "dead", "prmFile": "battle/notices/deadOther.json", "afterMs": 20}]}
      },
      "result": {"rstFile": "battle/battleReward.json"}
    })"));

    pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket_Matched");
    Ingame_Socket* facade = object->AddComponent<Ingame_Socket>();
    IngameClient* client = object->AddComponent<IngameClient>();
    engine.Step(0.016f);
    // The client was added after the facade, and one frame is enough for the facade to hold it.
    ASSERT_EQ(facade->ingameClientComp(), client);

    int rewards = 0;
    std::shared_ptr<Duskwarden::Model::BattleResult> reward;

    bool connected = false;
    client->Connect(peer.Address(), [&] { connected = true; });
    ASSERT_TRUE(StepUntil([&] { return connected; }));
    ASSERT_EQ(client->State(), IngameClientStates::Connected);
    // The solo receiver is chosen before the join, because the join's own pushes follow its reply
    // within milliseconds.
    facade->Notification(Duskwarden::Model::PlayMode::NORMAL, false);

    client->JoinMatchedRoom(3, "room-1", "seat-1", [](auto&&, auto&&) {});
    // The session pointer is null until "startGame" has been handled. Both conditions are awaited,
    // since the lines below use the session and the battle scene.
    ASSERT_TRUE(StepUntil([&] {
        return Ingame::inst() && ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame);
    }));
    EXPECT_EQ(Ingame::inst()->player->GetMyNickname(), "Wren");
    ASSERT_EQ(Ingame_Socket::instance(), facade) << "the socket lives on in the battle scene";
    // The screen has to stand before Ready, whose script ends in a death.
    dwtest::BuildDefeatScreen();

    client->Ready([](auto&&, auto&&) {});
    // The sample session starts with two others alive; the scripted death takes the count from 2
    // to 1.
    ASSERT_TRUE(StepUntil([&] { return Ingame::inst()->game->GetAliveCount() == 1; }));
    // The wait above is capped at 5 s, so even a slow run leaves about 145 of the 150 s, still
    // over 140.
    EXPECT_GT(facade->p_fieldRestrictRemainSec(), 140) << "150 s less the real time since";
    EXPECT_TRUE(Ingame::inst()->game->IsRestrictedField(11));
    EXPECT_EQ(dwtest::DefeatShown(), "");

    // A fight is on screen: the player's own death waits for its end.
    Ingame::inst()->game->gameStatus = GameContext::IngameStatus::Battle;
    // Status and sequence are set by hand, as the script holds no fight; both are put back below
    // before the queue is executed.
    BattleManager::Instance()->currentSequence = BattleSequence::Fighting;
    ASSERT_TRUE(peer.Push({{"mtd", "dead"}, {"prmFile", "battle/notices/deadMine.json"}}));
    // Live can return null, so the pointer is tested before the count is read.
    ASSERT_TRUE(StepUntil([] {
        NotificationsQueueMananger* held = NotificationsQueueMananger::Live();
        return held && held->HeldCount() == 1;
    }));
    // The condition is false on purpose: this runs frames for 0.3 s, and its result means nothing.
    // A held death that slipped out by itself would show in the two checks below.
    StepUntil([] { return false; }, 0.3);
    EXPECT_EQ(dwtest::DefeatShown(), "");
    EXPECT_NE(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);

    BattleManager::Instance()->currentSequence = BattleSequence::None;
    Ingame::inst()->game->gameStatus = GameContext::IngameStatus::Idle;
    // No frame is stepped between this call and the check, so the defeat must be shown within the
    // call itself.
    NotificationsQueueMananger::Live()->ExecuteNotification();
    EXPECT_NE(dwtest::DefeatShown(), "");
    // The defeat screen asked for the result as it showed; a later caller
    // gets that request's answer.
    facade->GetGameResult([&](std::shared_ptr<Duskwarden::Model::BattleResult> result) {
        ++rewards;
        reward = std::move(result);
    });
    ASSERT_TRUE(StepUntil([&] { return rewards > 0; }));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->showRank, 2);
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    // Half a second more of frames gives a second request time to reach the peer's log before the
    // count is taken.
    StepUntil([] { return false; }, 0.5);
    EXPECT_EQ(ResultsPosted(), 1);
}

} // namespace
