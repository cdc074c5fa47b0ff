// A battle joined again from the title plays no door intro: against the
// battle peer, the ready request goes at once; a match not yet started
// plays the intro from its start step while waiting for the others, a
// running one opens on the area-move transition's dark screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/session/state/Ingame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace {

class IntroFromTitle : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattle();
        dwtest::AnswerPingsAtOnce();
        ASSERT_NE(Ingame::InitScenario(), nullptr);
        peer.LoadSample("intro-from-title");
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        client = object->AddComponent<IngameClient>();
        object->AddComponent<Ingame_Socket>(); // joined from the title: not started from the lobby
        engine.Step(0.016f);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    IntroEffect& StartIntro() {
        IntroEffect* intro = pf::SceneObject::Create("IntroEffect")->AddComponent<IntroEffect>();
        engine.Step(0.016f);
        return *intro;
    }
    bool Answered(std::size_t n) {
        return dwtest::StepUntilReal(engine,
                                     [&] { return peer.Requests().size() >= n && client->PendingRequests().empty(); });
    }

    dw::test::CapturedLog log;
    pf::Engine& engine = *pf::Engine::Current();
    dwtest::BattlePeer peer{*server};
    IngameClient* client = nullptr;
};

TEST_F(IntroFromTitle, TheReadyGoesAtOnceAndOnlyARunningMatchOpensOnTheDarkScreen) {
    IntroEffect& waiting = StartIntro();
    // No door intro: it plays only once the answer says the match waits.
    EXPECT_TRUE(!waiting.isPlaying() || waiting.IsWaitingOtherPlayers());
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(peer.Requests()[0]["mtd"], "ready2Move");
    const std::vector<std::string> lines = log.Texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "IntroEffect Ready"), lines.end());
    EXPECT_TRUE(waiting.IsWaitingOtherPlayers());
    EXPECT_TRUE(waiting.isPlaying()) << "a waiting match plays the intro from its start step";
    EXPECT_EQ(MoveMapEffect::Live(), nullptr) << "no dark screen before the match runs";
    pf::DestroyImmediate(waiting.gameObject());

    IntroEffect& running = StartIntro();
    ASSERT_TRUE(Answered(2));
    EXPECT_FALSE(running.IsWaitingOtherPlayers());
    MoveMapEffect* effect = MoveMapEffect::Live();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsRunningMoveEffect()) << "the dark screen blocks taps while it opens";
    // It opens by itself, in half the transition's base time.
    for (int i = 0; i < 60 && effect->IsRunningMoveEffect(); ++i) engine.Step(0.016f);
    EXPECT_FALSE(effect->IsRunningMoveEffect());
    EXPECT_EQ(effect->FieldType(), 0) << "the area stays";
}

} // namespace
