// What the tutorial answers for the battle socket client: whether a tutorial
// runs, and the names of its codes in the refusal of a step to save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/session/IngameUIManager.h"
#include "core/app/Roles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/ZuTutorialManager.h"

namespace {

// The tutorial role is looked up only after RegisterTutorial has run, and the running flag is then
// flipped on the shared manager, so the second answer can only come from that manager's live
// state.
TEST(TutorialBattleHooksTest, TheClientReadsTheTutorialStateAndNamesItsCodes) {
    dw::test::CapturedLog log;
    dwtest::StartInEmptyScene();
    RegisterTutorial();
    ASSERT_NE(dw::RoleOf<dw::ConnectionTutorial>(), nullptr);
    EXPECT_FALSE(dw::TutorialRunning());
    ZuTutorialManager::Instance().isTutorial = true;
    EXPECT_TRUE(dw::TutorialRunning());

    auto* client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
    int calls = 0;
    // Code 101 is refused before a request goes out: the callback count and the last request id
    // both stay 0, and the logged error gives the code by its name, Basic, not its number.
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
    // Each field gets a value other than its reset one, so that an untouched field would show up
    // below.
    tutorial.p_TutorialCode = ZuE_TUTORIAL_CODE::Combat;
    tutorial.ingameTutorialClear = true;
    tutorial.p_TutorialStep = 4;
    tutorial.isTutorial = true;

    // The reset hangs on the end of the IngameUIManager component, and its result is read after
    // one more engine step.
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
    // The manager is one shared instance, so the battle state is reset before the test and again
    // at its end to keep 202 and step 5 out of other tests.
    tutorial.ResetBattleTutorial();
    dw::BattleTutorial* battleTutorial = dw::RoleOf<dw::BattleTutorial>();
    ASSERT_NE(battleTutorial, nullptr) << "the tutorial plays the battle's tutorial role";
    battleTutorial->Set(202, true);
    battleTutorial->SetTutorialStep(5);
    EXPECT_EQ(battleTutorial->Code(), 202);
    // The same 202 is read through the role, the free function and the manager's enum, which must
    // agree.
    EXPECT_EQ(dw::BattleTutorialCode(), 202);
    EXPECT_EQ(tutorial.p_TutorialCode, ZuE_TUTORIAL_CODE::AT_Second);
    EXPECT_TRUE(battleTutorial->IsIngameTutorialCleared());
    EXPECT_EQ(tutorial.p_TutorialStep, 5);
    tutorial.ResetBattleTutorial();
}

} // namespace
