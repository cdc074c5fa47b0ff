/*
 * Checks two links between the core and the tutorial code: the UI manager creates the opening cut
 * scene from a template, and the core asks about the back key through the CoreTutorial role.
 * RegisterTutorial runs first in each test, and the resource role's instantiate hook is served by
 * engine templates.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "tutorial/ZuTutorialOpening.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tutorial/TutorialRegistration.h"
#include "core/app/Roles.h"
#include "core/app/CoreTutorial.h"

namespace {

class ZuTutorialOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        RegisterTutorial();
        // The resource manager's instantiation, played by the engine's templates.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            // An unknown name yields null instead of instantiating nothing, so a missing template
            // fails at the test's ASSERT.
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
    }
    void TearDown() override {
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    pf::Engine engine;
};

TEST_F(ZuTutorialOpeningTest, TheUIManagerMakesTheCutSceneFromItsTemplateOnce) {
    ZuUIManager& ui = ZuUIManager::Instance();
    pf::SceneObject* root = pf::SceneObject::Create("Camera");
    // Set before the first p_cutScene call, because the opening is parented to this root when it
    // is made.
    ui.set_p_goUIRoot(root);
    ZuTutorialOpening* opening = ui.p_cutScene();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->gameObject()->Name(), "Tutorial_Opening");
    EXPECT_EQ(opening->transform()->parent()->gameObject(), root);
    // The second call must hand back the same object, not build another.
    EXPECT_EQ(ui.p_cutScene(), opening);
}

TEST_F(ZuTutorialOpeningTest, TheBackKeyLockComesFromTheTutorialManager) {
    dw::CoreTutorial* tutorial = dw::RoleOf<dw::CoreTutorial>();
    ASSERT_NE(tutorial, nullptr);
    // No tutorial has been started, so nothing holds the lock.
    EXPECT_FALSE(tutorial->IsOnBackLock());
}

} // namespace
