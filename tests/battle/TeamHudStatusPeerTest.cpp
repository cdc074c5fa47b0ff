// The status sender against the battle peer (content/battle/scenarios/
// team-hud-status.json): in a team match the own health changes and the
// level-ups each send one "updateTeamStatus", repeated values none, and
// outside the team modes nothing goes out.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/TeamStatusSender.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "tests/battle/ChatSceneFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using Duskwarden::Model::PlayMode;

// Each test counts the status requests that reached the peer over a real connection. The count
// runs on from the start of the connection, so the numbers in a test are totals and not steps.
class TeamHudStatusPeer : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        session = dwtest::StartChatScene(engine, 0.016f, true);
        ASSERT_NE(session, nullptr);
        session->game->mode = static_cast<int>(PlayMode::TEAM);
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        dwtest::AnswerPingsAtOnce();
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        client->gameObject()->AddComponent<Ingame_Socket>();
        peer.LoadSample("team-hud-status");
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }, 5.0));
        // Made only once the client is connected, so that the first health change already has a
        // connection to go out on.
        sender = pf::SceneObject::Create("TeamStatusSender")->AddComponent<TeamStatusSender>();
        sender->Init();
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        pf::SetLogEcho(true);
    }
    std::size_t Sent() const {
        std::size_t n = 0;
        for (const std::string& method : peer.RequestMethods()) n += method == "updateTeamStatus";
        return n;
    }
    // Steps until the peer holds `n` status requests; the next event then
    // shows that nothing was sent in between, as requests arrive in order.
    bool ReachesSent(std::size_t n) {
        // Waits for at least n and then asks for exactly n, so one request too many fails at once
        // instead of passing as "enough". A surplus that arrives later is caught by the next call.
        return dwtest::StepUntilReal(engine, [&] { return Sent() >= n; }, 5.0) && Sent() == n;
    }
    // The first argument is -1 on every raise, so it cannot give a repeat away: the sender has to
    // compare the current value with what it had before.
    void Health(float current) { session->eventManager->OnUpdateCharacterHealth.Raise(-1.f, current, 100.f); }
    // Level and experience are the same on every raise, which leaves the flag as the only
    // difference between a level-up and plain experience.
    void Level(bool isLevelUp) { session->eventManager->OnUpdateCharacterLevelAndExp.Raise(3, 0.5f, isLevelUp); }

    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    Ingame* session = nullptr;
    IngameClient* client = nullptr;
    TeamStatusSender* sender = nullptr;
};

TEST_F(TeamHudStatusPeer, OneRequestPerChangeOfHealthAndPerLevelUp) {
    // Three equal values make one request, 79 the second, and each of the two level-ups one more.
    // The repeated 79 adds none and the fall to 0 makes the fifth.
    Health(80.f);
    Health(80.f); // the echo of the own entry
    Health(80.f);
    ASSERT_TRUE(ReachesSent(1));
    Health(79.f);
    ASSERT_TRUE(ReachesSent(2));
    Level(false); // experience alone
    Level(true);
    ASSERT_TRUE(ReachesSent(3));
    Level(true);
    ASSERT_TRUE(ReachesSent(4)) << "every level-up sends, whatever came before";
    Health(79.f);
    Health(0.f);
    ASSERT_TRUE(ReachesSent(5)) << "only the fall to 0 sent";
}

TEST_F(TeamHudStatusPeer, NothingGoesOutOfTheTeamModesOrOnceDisabled) {
    session->game->mode = static_cast<int>(PlayMode::NORMAL);
    Health(50.f);
    Level(true);
    // The mode changes without a new Init, so the sender has to look at it on each event. A total
    // of 1 after the 40 shows that neither solo event was sent.
    session->game->mode = static_cast<int>(PlayMode::TEAM_PRIVATE);
    Health(40.f);
    ASSERT_TRUE(ReachesSent(1)) << "the solo events sent nothing";

    sender->gameObject()->SetActive(false);
    // Had the disabled sender still listened, this change and the level-up would have gone out
    // ahead of the 20, and the total would be 4 instead of 2.
    Health(30.f);
    Level(true);
    sender->gameObject()->SetActive(true);
    // Called again after the object is back on, to set the sender listening anew.
    sender->Init();
    Health(20.f);
    ASSERT_TRUE(ReachesSent(2)) << "a disabled sender listens to nothing";
}

} // namespace
