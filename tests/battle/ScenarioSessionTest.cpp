// The scenario session the start scene makes before the first tutorial: it
// becomes the current session and outlives the scene load that follows.
#include <gtest/gtest.h>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EmptyScene.h"
#include "core/app/Roles.h"
#include "core/app/CoreBattleSession.h"

namespace {

TEST(ScenarioSessionTest, TheNewSessionIsCurrentAndOutlivesTheSceneLoad) {
    pf::Engine engine;
    dwtest::StartInEmptyScene();
    // A scene with an empty builder is enough, as the test needs a load to happen and not its
    // content.
    pf::SceneManager::RegisterScene(6, "PrologueTutorial", [](pf::Scene&) {});
    RegisterBattleSession();
    ASSERT_EQ(Ingame::inst(), nullptr);

    dw::RoleOf<dw::CoreBattleSession>()->InitScenarioSession();
    // A Ref turns false once its object is destroyed, so the first session can still be asked
    // about after the second has replaced it.
    const pf::Ref<Ingame> first(Ingame::inst());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->p_isScenario());
    dw::RoleOf<dw::CoreBattleSession>()->InitScenarioSession();
    engine.Step(0.1f);
    EXPECT_FALSE(first) << "the first session ended: a new one each time";
    ASSERT_NE(Ingame::inst(), nullptr);
    EXPECT_TRUE(Ingame::inst()->p_isScenario());

    // Kept for its address: the same pointer after the load means the session was carried over and
    // not made anew.
    Ingame* session = Ingame::inst();
    pf::SceneManager::LoadScene(6);
    engine.Step(0.1f);
    EXPECT_EQ(Ingame::inst(), session);
    // The list of scenes is global, so it is emptied for later tests.
    pf::SceneManager::ClearBuildList();
}

} // namespace
