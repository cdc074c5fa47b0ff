// The spectator's scene as the client builds it: a start-observe notice
// changes to the scene Observer, which holds the door the observer log's
// poller counts down on and the spectator's UI root, under the main camera.
#include "app/GameScenes.h"
#include "app/Registration.h"

#include <gtest/gtest.h>

#include "battle/presentation/DoorAnimationManager.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/text/LocalizationDB.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "features/spectator/core/SpectatorUIManager.h"
#include "net/api/ApiConstants.h"
#include "net/api/CheckHeader.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace {

// The modules are registered before the scenes, and both before a test asks for a scene change.
// The temporary folder serves as data folder and persistent path, so files written by the client
// stay out of the real ones.
class ObserverSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetPersistentDataPath(dir.path());
        dwtest::StartInEmptyScene();
        app::RegisterGameModules({});
        app::RegisterGameScenes();
    }
    void TearDown() override {
        // The spectator goes first, then one frame of zero length runs while the scene list and
        // the application state still stand. Those are reset only after it.
        Spectator::Destroy();
        engine.Step(0.f);
        pf::SceneManager::ClearBuildList();
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        CheckHeader::p_forceRefresh = true;
        pf::Application::Reset();
    }

    dwtest::TempDir dir;
    pf::Engine engine;
};

TEST_F(ObserverSceneTest, TheSceneHoldsTheCurrentDoorAndTheSpectatorsUiRootUnderTheMainCamera) {
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::Observer);
    // The change of scene takes some frames. The loop gives it at most 20 of 0.05 s, one second of
    // frame time, and the assertion after it tells a finished load from a spent limit.
    for (int frame = 0; frame < 20 && !ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Observer); ++frame)
        engine.Step(0.05f);
    ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Observer));

    pf::Camera* camera = pf::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Read through inst(), not searched for by name, as being the current door is part of what is
    // tested.
    DoorAnimationManager* door = DoorAnimationManager::inst();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->gameObject()->Name(), "Ingame_Door");
    // Compares the parent itself, so the door must be a direct child of the camera.
    EXPECT_EQ(door->transform()->parent(), camera->gameObject()->transform());
    pf::Transform* ui = camera->gameObject()->transform()->Find("SpectatorUIManager");
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->gameObject()->GetComponent<SpectatorUIManager>(), nullptr);

    // The poller of a normal entry waits on this door.
    Spectator::Init();
    // Init comes before the log process is used. The door's text is then checked after a single
    // frame.
    SpectatorLogProcess::Instance()->StartProgress({});
    engine.Step(0.05f);
    // The expected text passes through LocalizationDB as well, so the check does not depend on the
    // wording in the table.
    EXPECT_EQ(door->doorLabel->Text(), LocalizationDB::Dynamic(SpectatorLogProcess::WAITING_TEXT));
}

} // namespace
