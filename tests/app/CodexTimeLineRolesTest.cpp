// The codex timeline's roles as the application plays them: the tutorial's
// opening replays the scene a play name and number ask for, and the pass
// archive, made when it is not yet, holds the episode before the change of
// screen to it begins.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/Registration.h"
#include "core/app/Roles.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/codex/codex/CodexCutScene.h"
#include "features/codex/codex/CodexPassArchive.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassArchive.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tutorial/ZuTutorialOpening.h"

namespace {

// Sets up a lobby scene and the application's registration, then looks up the two roles under
// test. What the roles make is checked through ZuUIManager, an instance shared by the process.
class CodexTimeLineRolesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The build list is static, so it is cleared to make index 1 mean this Lobby, whatever an
        // earlier test registered.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        app::RegisterGameModules({});
        // Screens and the player from the code-built templates, not from bundles.
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        cutScene = dw::RoleOf<dw::CodexCutScene>();
        passArchive = dw::RoleOf<dw::CodexPassArchive>();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_NE(cutScene, nullptr);
        ASSERT_NE(passArchive, nullptr);
    }
    void TearDown() override {
        // The loaders sit in shared doubles; left set, they would go on serving later tests.
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ZuUIPopupManager::Instance().Clear();
        pf::Application::Reset();
    }

    pf::Engine engine;
    // Borrowed from the role registry and not deleted here.
    dw::CodexCutScene* cutScene = nullptr;
    dw::CodexPassArchive* passArchive = nullptr;
};

// Names match exactly: a known name in lower case gives no type, and "2" is not read as the number
// of a type.
TEST_F(CodexTimeLineRolesTest, PlayNamesAreTheOpeningsPlayTypes) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> type;
    };
    for (const Case& c : {Case{"Codex_TimeLine_Issue_200811", 1}, Case{"Codex_TimeLine_Issue_201404", 2},
                          Case{"Codex_TimeLine_Issue_03", std::nullopt}, Case{"codex_timeline_issue_201404", std::nullopt},
                          Case{"2", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cutScene->PlayTypeOf(c.name), c.type);
    }
}

TEST_F(CodexTimeLineRolesTest, TheOpeningPlaysTheAskedSceneAndHidesWhenAsked) {
    int ended = 0;
    // Type 2 is the play type whose name ends in 201404, 3 is the scene to open, and true asks for
    // the event log, as the fields checked below show.
    ASSERT_TRUE(cutScene->Start(2, 3, true, [&ended] { ++ended; }));
    ZuTutorialOpening* opening = ZuUIManager::Instance().p_cutScene();
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->p_isRunning());
    EXPECT_TRUE(opening->gameObject()->ActiveSelf());
    EXPECT_EQ(opening->_data.playType, ZuTutorialOpening::ZuE_PLAY_TYPE::Codex_TimeLine_Issue_201404);
    EXPECT_EQ(opening->_data.openSceneNum, 3);
    EXPECT_TRUE(opening->_data.wantRecordEventLog);
    // Ends the scene by hand instead of playing it out. The callback must have run by the time the
    // call returns, as no frame is stepped before the check.
    opening->EndStoryScene();
    EXPECT_EQ(ended, 1);
    cutScene->Hide();
    EXPECT_FALSE(opening->gameObject()->ActiveSelf());
}

TEST_F(CodexTimeLineRolesTest, TheArchiveIsMadeHiddenAndHoldsTheEpisodeBeforeItIsEntered) {
    ZuUIManager& ui = ZuUIManager::Instance();
    ASSERT_EQ(ui.p_zovuzaPassArchive(), nullptr);
    // This first call makes the archive and registers it with ZuUIManager; the check above makes
    // sure that none existed before.
    passArchive->SetWantShowEpisode(7);
    ZuUIL_ZovuzaPassArchive* archive = ui.p_zovuzaPassArchive();
    ASSERT_NE(archive, nullptr) << "registered, so the change of screen enters this one";
    EXPECT_EQ(archive->p_wantShowEpisode(), 7);
    EXPECT_FALSE(archive->gameObject()->ActiveSelf()) << "hidden until the change shows it";

    // Going from 7 down to 3 shows that the latest episode replaces the earlier one even when its
    // number is lower.
    passArchive->SetWantShowEpisode(3);
    EXPECT_EQ(ui.p_zovuzaPassArchive(), archive) << "one archive";
    EXPECT_EQ(archive->p_wantShowEpisode(), 3);
}

} // namespace
