// A game save and load through the whole engine: the camera's view and the
// characters come back as they were saved, through the state manager's slot
// file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Transform.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/model/GenericActorBehaviour.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/state/StateManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::stagesavetest {

// Runs the real story engine over a temporary data folder, without the doubles a unit test would
// use, so saving and loading go through real files and real services.
class StageSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Screen::Reset();
        pf::Application::SetPersistentDataPath(data.path());
        // The callback captures this fixture and keeps error lines only. TearDown replaces it with
        // an empty one before the fixture dies.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        ServiceTable::Clear();
        engine.Step(0.1f);
        // The template's path joins the "Characters" prefix from the configuration below with the
        // actor's id, so the two have to agree for Mira to be created.
        pf::RegisterTemplate("Characters/Mira",
                             [](pf::SceneObject& root) { root.AddComponent<CharacterActorBehaviour>(); });
        pf::Resources::Register(
            "Kestrova/Configuration/CharactersConfiguration",
            pf::TextAsset::Create("CharactersConfiguration",
                                  R"({"DefaultMetadata": {"Implementation": "Kestrova.GenericCharacter",
                                                          "LoaderConfiguration": {"PathPrefix": "Characters"}}})"));
        RegisterStoryEngine();
        RegisterStoryActors();
        auto start = RuntimeInitializer::InitializeAsync();
        // The engine is stepped until the start-up task ends; a failed assertion here keeps the
        // test body from running on a half-started engine.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        ASSERT_TRUE(start.IsCompletedSuccessfully());
    }
    void TearDown() override {
        Engine::Destroy();
        // A few more frames after the shutdown let work that was put off to a later frame finish
        // before the services and resources are cleared.
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
    }
    template <class T>
    T Await(pf::Task<T> task) {
        // This is an EXPECT because the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(dwtest::StepUntilReal(engine, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    // Declared before the engine and therefore destroyed after it, so the folder outlives whatever
    // the engine does while closing.
    dwtest::TempDir data;
    pf::Engine engine;
    std::vector<std::string> errors;
};

TEST_F(StageSaveTest, TheCameraAndTheCharactersComeBackFromASavedGame) {
    auto* camera = Engine::GetService<CameraManager>();
    auto* characters = Engine::GetService<CharacterManager>();
    auto* states = Engine::GetService<StateManager>();
    ASSERT_TRUE(camera && characters && states);
    ASSERT_NE(camera->Camera(), nullptr);

    ICharacterActor* mira = Await(characters->AddActorAsync("Mira"));
    ASSERT_NE(mira, nullptr);
    mira->SetAppearance("Smile");
    mira->SetIsVisible(true);
    mira->SetPosition({-3, -5.4f, 0});
    mira->SetLookDirection(CharacterLookDirection::Left);
    camera->SetOffset({1, 0});
    pf::Task<void> zoom = camera->ChangeZoomAsync(0.5f, 2.0f); // still running when saved

    std::shared_ptr<GameStateMap> saved = Await(states->SaveGameAsync("GameSave001"));
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->thumbnailBase64.empty());

    // The stage is changed away from the saved state in every respect checked for the camera and
    // Mira, so a load that did nothing could not pass.
    characters->RemoveActor("Mira");
    camera->SetZoom(0);
    camera->SetOffset({});
    ASSERT_NE(Await(states->LoadGameAsync("GameSave001")), nullptr);

    ASSERT_TRUE(characters->ActorExists("Mira"));
    ICharacterActor* back = characters->GetActor("Mira");
    EXPECT_EQ(back->Appearance(), "Smile");
    EXPECT_TRUE(back->IsVisible());
    EXPECT_EQ(back->Position(), pf::Vector3(-3, -5.4f, 0));
    EXPECT_EQ(back->LookDirection(), CharacterLookDirection::Left);
    // The save happened during a two second zoom, yet the loaded value is exactly 0.5: what is
    // stored is the zoom's target, not the point it had reached.
    EXPECT_EQ(camera->Zoom(), 0.5f);
    EXPECT_NEAR(camera->Camera()->OrthographicSize(), 2.7f, 1e-5f);
    // The saved offset of 1 shows up in the camera's x, while its depth of -10 is unaffected.
    EXPECT_EQ(camera->Camera()->transform()->Position(), pf::Vector3(1, 0, -10));
    // The zoom begun before the save must have ended too, or it could go on changing the restored
    // camera.
    EXPECT_TRUE(zoom.IsCompleted());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace Kestrova::stagesavetest
