// The restricted-area banner against the development server's battle peer: a
// pushed restriction that warns the player's area starts the banner and its
// siren.
#include <gtest/gtest.h>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/alerts/RestrictionAlertControl.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"

namespace {

// Runs the whole path from the peer's push through the client and the facade to the banner, with
// no direct call to the alert. The battle scene, session and effect objects have to stand before
// the connection opens.
class AreaAlertPeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleConnection();
        RegisterBattleSession();
        RegisterBackground();
        RegisterAreaAlerts();
        const int scene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
        pf::SceneManager::RegisterScene(scene, "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(scene);
        // One frame lets the scene load take effect before the session is created in it.
        engine.Step(0.016f);
        session = Ingame::InitScenario();
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        // The player's area has to be one that the sample's restriction warns, or the banner would
        // stay off.
        session->player->currentFieldType = 2;
        // Creates the effect layer with the banner and the siren that the test looks up.
        BuildBackgroundObjects();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        // Gives the new components a frame before they are used.
        engine.Step(0.016f);

        // The peer gets its sample before the client connects, so the answers are ready from the
        // first request on.
        peer.LoadSample("alerts-restrict");
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        // The connection runs over a real socket, so the wait goes by real time and not by a fixed
        // number of frames.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        pf::SetLogEcho(true);
    }

    pf::Engine engine;
    // Built on the suite's shared server, with a new peer for each test.
    dwtest::BattlePeer peer{*server};
    Ingame* session = nullptr;
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
};

TEST_F(AreaAlertPeerTest, APushedRestrictionWarningThePlayersAreaStartsTheBanner) {
    EffectManager* effects = EffectManager::inst();
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->restrictionAlert && effects->sirenObject);
    facade->Notification(Duskwarden::Model::PlayMode::NORMAL, false);
    // Reporting ready comes after the mode notification. From here on the test just steps frames,
    // and the push has to do the rest.
    facade->Ready([](bool) {});
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return effects->restrictionAlert->isPlaying; }));
    // Checks that the warning reached the session's state, not just the picture, since the banner
    // depends on it.
    EXPECT_TRUE(session->player->IsInWarningField());
    EXPECT_TRUE(effects->sirenObject->ActiveSelf());
}

} // namespace
