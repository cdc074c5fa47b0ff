// The prologue scene as the client builds it: entered as the start scene
// enters it (the scenario session first), it holds the battle HUD and its
// panels under the UI manager's root, where the tutorial manager places the
// prologue, and no battle intro waits for a server.
#include "app/GameScenes.h"
#include "app/Registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/presentation/DoorAnimationManager.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/ScenarioGameContext.h"
#include "core/app/CoreBattleSession.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ActionResults.h"
#include "net/api/ApiConstants.h"
#include "net/api/CheckHeader.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"
#include "ui/studio/OvikUIRecyclePool.h"

namespace {

class PrologueSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetPersistentDataPath(dir.path());
        dwtest::StartInEmptyScene();
        app::RegisterGameModules({});
        app::RegisterGameScenes();
        // After the registration, which sets the game's own log view.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        ZuFirebase::SetLineView({});
        pf::SceneManager::ClearBuildList();
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        CheckHeader::p_forceRefresh = true;
        pf::Application::Reset();
    }
    bool Logged(const std::string& text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    dwtest::TempDir dir;
    pf::Engine engine;
    std::vector<std::string> lines;
};

TEST_F(PrologueSceneTest, TheSceneHoldsTheHudUnderTheUiRootWithTheScenarioSessionAndNoIntro) {
    dw::RoleOf<dw::CoreBattleSession>()->InitScenarioSession();
    Ingame* session = Ingame::inst();
    ASSERT_NE(session, nullptr);
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PrologueTutorial);
    for (int frame = 0; frame < 100 && !Logged("PrologueTutorial: tutorial root started"); ++frame)
        engine.Step(0.05f);
    ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::PrologueTutorial));
    EXPECT_TRUE(Logged("PrologueTutorial: tutorial root started"));

    // The battle HUD, on the scenario session the start scene made.
    Ingame_Basic* hud = Ingame_Basic::inst();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->gameObject()->Name(), "Ingame_Basic");
    EXPECT_EQ(Ingame::inst(), session);
    EXPECT_NE(session->game->Casting<ScenarioGameContext>(), nullptr);

    // The UI manager's root is the scene's UI root camera, the HUD's parent:
    // the tutorial manager puts the prologue there.
    pf::Camera* camera = pf::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(ZuUIManager::Instance().p_goUIRoot(), camera->gameObject());
    EXPECT_EQ(camera->gameObject()->transform()->parent()->gameObject()->Name(), "UI_Root");
    EXPECT_EQ(hud->transform()->parent(), camera->gameObject()->transform());
    // The item popup's "new" marks come from the recycle pool, which is
    // built under that root too and goes with the scene.
    OvikUIRecyclePool::ResetForTests();
    OvikUIRecyclePool* pool = OvikUIRecyclePool::instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->transform()->parent(), camera->gameObject()->transform());
    EXPECT_FALSE(Logged("[OvikUIRecyclePool.instance] no UI root; the pool is built as a scene root"));

    // The area picture, the effect layer and the door are there; no intro
    // waits for the other players.
    EXPECT_NE(pf::SceneObject::Find("BackGroundMapEffect"), nullptr);
    EXPECT_NE(pf::SceneObject::Find("EffectManager"), nullptr);
    ASSERT_NE(DoorAnimationManager::inst(), nullptr);
    EXPECT_EQ(DoorAnimationManager::inst()->gameObject()->Name(), "Ingame_Door");
    EXPECT_EQ(pf::FindObjectOfType<IntroEffect>(true), nullptr);

    // The prologue plays its fights itself: the attack button's own tap
    // neither takes a reserved fight nor locks the next tap.
    auto* game = session->game->Casting<ScenarioGameContext>();
    game->actionResultStack.push(std::make_shared<Duskwarden::Model::ActionResult>());
    game->gameStatus = GameContext::IngameStatus::Battle;
    hud->OnClickAttack1();
    EXPECT_EQ(game->actionResultStack.size(), 1u);
    EXPECT_FALSE(hud->GetActiveAction());
}

} // namespace
