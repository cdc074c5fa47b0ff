// What the tutorial answers for the battle socket client: whether a tutorial
// runs, and the names of its codes in the refusal of a step to save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/IngameClientHooks.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/session/BattleTutorial.h"
#include "battle/session/IngameUIManager.h"
#include "core/app/Roles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/ZuTutorialManager.h"

namespace {

TEST(TutorialBattleHooksTest, TheClientReadsTheTutorialStateAndNamesItsCodes) {
    dw::test::CapturedLog log;
    dwtest::StartInEmptyScene();
    RegisterTutorial();
    auto& hooks = dw::IngameClientHooks::Get();
    ASSERT_TRUE(hooks.tutorialRunning);
    EXPECT_FALSE(hooks.tutorialRunning());
    ZuTutorialManager::Instance().isTutorial = true;
    EXPECT_TRUE(hooks.tutorialRunning());

    auto* client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
    int calls = 0;
    client->SaveTutorialStep(101, 3, [&](const auto&, const auto&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client->LastRequestId(), 0);
    const auto errors = log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Invalid tutorial code : Basic"), errors.end());
}

TEST(TutorialBattleHooksTest, LeavingTheBattleSceneResetsTheBattleTutorial) {
    pf::Engine engine;
    dwtest::StartInEmptyScene();
    RegisterTutorial();
    ZuTutorialManager& tutorial = ZuTutorialManager::Instance();
    auto* manager = pf::SceneObject::CreateUI("IngameUIManager")->AddComponent<IngameUIManager>();
    engine.Step(0.02f);
    tutorial.p_TutorialCode = ZuE_TUTORIAL_CODE::Combat;
    tutorial.ingameTutorialClear = true;
    tutorial.p_TutorialStep = 4;
    tutorial.isTutorial = true;

    pf::Destroy(manager->gameObject());
    engine.Step(0.02f);
    EXPECT_EQ(tutorial.p_TutorialCode, ZuE_TUTORIAL_CODE::None);
    EXPECT_FALSE(tutorial.ingameTutorialClear);
    EXPECT_EQ(tutorial.p_TutorialStep, 0);
    EXPECT_TRUE(tutorial.isTutorial) << "only the battle tutorial's state";
}

TEST(TutorialBattleHooksTest, TheBattleRepliesSetTheTutorialStateTheGiveUpQuestionReads) {
    RegisterTutorial();
    ZuTutorialManager& tutorial = ZuTutorialManager::Instance();
    tutorial.ResetBattleTutorial();
    auto& socket = dw::IngameSocketHooks::Get();
    ASSERT_TRUE(socket.setTutorial && socket.tutorialCode);
    ASSERT_TRUE(dw::IngameActionHooks::Get().tutorialManagerSetTutorialStep);
    const dw::BattleTutorial* battleTutorial = dw::RoleOf<dw::BattleTutorial>();
    ASSERT_NE(battleTutorial, nullptr);
    socket.setTutorial(202, true);
    dw::IngameActionHooks::Get().tutorialManagerSetTutorialStep(5);
    EXPECT_EQ(socket.tutorialCode(), 202);
    EXPECT_EQ(tutorial.p_TutorialCode, ZuE_TUTORIAL_CODE::AT_Second);
    EXPECT_TRUE(battleTutorial->IsIngameTutorialCleared());
    EXPECT_EQ(tutorial.p_TutorialStep, 5);
    tutorial.ResetBattleTutorial();
}

} // namespace
