// The area-move transition frame by frame on the manual clock: when the
// facade may move again and when the search area comes back.
#include <gtest/gtest.h>

#include <vector>

#include "battle/connection/facade/Ingame_Socket.h"
#include "battle/panels/BattlePanelsHooks.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EmptyScene.h"

namespace {

// Runs the area-move effect against a live Ingame session and records, through two HUD hooks, when
// the search area and the move button are switched. One test follows a single move across its
// boundaries, and the other interrupts a move with a second one. Time passes as the engine is
// stepped by hand, so the checks can sit at a fixed margin from the effect's own constants.
constexpr float kStep = 0.05f;

class BattlePanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(kStep);
        RegisterBattleSession();
        RegisterBattlePanels();
        ASSERT_NE(Ingame::InitScenario(), nullptr);
        auto& hud = dw::BattlePanelsHooks::Get();
        hud.hudActiveSearchCollider = [this](bool on) { searchArea = on; };
        hud.hudSetMoveButtonEnabled = [this](bool on) { moveButton = on; };
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    // Steps the manual clock by about `seconds`.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kStep) engine.Step(kStep);
    }

    pf::Engine engine;
    // Both flags start true, so a false seen right after OnStartMoveEffect must have come through
    // the hook.
    bool searchArea = true;
    bool moveButton = true;
};

TEST_F(BattlePanelsTest, AnAreaMoveFreesTheFacadeAfterTheFadeInAndTheSearchAreaAtTheEnd) {
    auto* facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    facade->SetMovingMap(true);
    int finished = 0;
    MoveMapEffect::Instance()->OnStartMoveEffect(23, [&finished] { ++finished; });
    EXPECT_FALSE(searchArea);
    EXPECT_FALSE(moveButton);
    // The moment at which the facade is freed. The first run stops 0.1 seconds short of it and the
    // second ends 0.1 seconds past it, so the checks stand on either side.
    const float free = MoveMapEffect::kFadeInSeconds + MoveMapEffect::kSettleSeconds;
    Run(free - 0.1f);
    EXPECT_TRUE(facade->GetMovingMap());
    Run(0.2f);
    EXPECT_FALSE(facade->GetMovingMap());
    EXPECT_TRUE(moveButton);
    EXPECT_FALSE(searchArea);
    Run(MoveMapEffect::kFadeOutSeconds);
    EXPECT_TRUE(searchArea);
    EXPECT_EQ(finished, 1);
}

TEST_F(BattlePanelsTest, ASecondMoveReplacesTheFirstWhoseCallbackNeverRuns) {
    std::vector<int> finished;
    MoveMapEffect::Instance()->OnStartMoveEffect(23, [&finished] { finished.push_back(23); });
    Run(0.3f);
    // Interrupts the first effect after 0.3 seconds. Three more seconds let the second one end,
    // and a surviving first callback would have added 23 to the list.
    MoveMapEffect::Instance()->OnStartMoveEffect(7, [&finished] { finished.push_back(7); });
    Run(3.0f);
    EXPECT_EQ(finished, std::vector<int>{7});
    EXPECT_EQ(MoveMapEffect::Live()->FieldType(), 7);
    EXPECT_TRUE(searchArea);
}

} // namespace
