// The engine's eighteen services, registered by both modules, start in their
// fixed order against the actor stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/movies/MoviePlayer.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/state/StateManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::actorstest {

// The expected order for both the plan and the running engine. StateManager stands at index 16 and
// UIManager at 17, which the first test also checks by name.
const std::vector<std::string> kServiceOrder = {
    "CameraManager",       "BackgroundManager",    "ResourceProviderManager",
    "LocalizationManager", "TextManager",          "CustomVariableManager",
    "CharacterManager",    "ChoiceHandlerManager", "TextPrinterManager",
    "AudioManager",        "SpawnManager",         "InputManager",
    "MoviePlayer",         "ScriptManager",        "ScriptPlayer",
    "UnlockableManager",   "StateManager",         "UIManager",
};

// Runs the real start-up over an empty scene with a temporary data folder. Tests register the
// modules, call Start and then look at the running services and at problems, which gathers the log
// lines above plain level.
class ServiceOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The state manager reads and writes its slot files on a worker.
        pf::Application::SetPersistentDataPath(data.path());
        // Warnings and errors both count as problems here. The callback captures the fixture, so
        // TearDown has to detach it before the fixture goes away.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level != dw::LogLevel::Log) problems.emplace_back(text);
        });
        ServiceTable::Clear();
        engine.Step(0.1f);
    }
    // The engine is destroyed first, while the service table and the log callback are still in
    // place, so problems in its shutdown are still recorded.
    void TearDown() override {
        Engine::Destroy();
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
    }
    void Start() {
        auto start = RuntimeInitializer::InitializeAsync();
        // Steps the engine in real time until the start has finished. A fixed number of manual
        // frames would not do, since the state manager's file work runs on a worker thread.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        ASSERT_TRUE(start.IsCompletedSuccessfully());
    }
    static std::vector<std::string> RunningOrder() {
        std::vector<std::string> names;
        for (IEngineService* service : Engine::GetAllServices<IEngineService>()) {
            // typeid on the dereferenced pointer yields the concrete class, not IEngineService, so
            // the names can be compared with kServiceOrder.
            names.push_back(pf::ShortTypeName(typeid(*service)));
        }
        return names;
    }

    dwtest::TempDir data;
    pf::Engine engine;
    std::vector<std::string> problems;
};

TEST_F(ServiceOrderTest, BothModulesRegisteredInEitherOrderStartInTheFixedOrder) {
    for (bool actorsFirst : {false, true}) {
        // Each round begins without an engine or registrations, so the second round's order cannot
        // come from the first one's table.
        Engine::Destroy();
        ServiceTable::Clear();
        if (actorsFirst) {
            RegisterStoryActors();
            RegisterStoryEngine();
        } else {
            RegisterStoryEngine();
            RegisterStoryActors();
        }
        std::vector<std::string> planned;
        // Checks the plan before anything runs. If the plan is right and the running order is
        // wrong, the mistake lies in the start-up and not in the sorting.
        for (const auto& entry : RuntimeInitializer::OrderedEntries()) planned.push_back(entry.name);
        EXPECT_EQ(planned, kServiceOrder) << actorsFirst;
        Start();
        EXPECT_EQ(RunningOrder(), kServiceOrder) << actorsFirst;
        EXPECT_EQ(RunningOrder()[16], "StateManager");
        EXPECT_EQ(RunningOrder().back(), "UIManager");
    }
    EXPECT_TRUE(problems.empty());
}

// No resource is registered, so each value checked below is a built-in default, such as the 240 by
// 140 thumbnail. Falling back to defaults must not log a warning or an error either.
TEST_F(ServiceOrderTest, WithoutConfigurationResourcesEveryServiceStartsOnItsDefaults) {
    RegisterStoryEngine();
    RegisterStoryActors();
    Start();
    EXPECT_TRUE(problems.empty());
    auto* movies = Engine::GetService<MoviePlayer>();
    ASSERT_NE(movies, nullptr);
    EXPECT_FALSE(movies->PlayIntroMovie());
    auto* camera = Engine::GetService<IThumbnailCamera>();
    ASSERT_NE(camera, nullptr);
    pf::Texture2D* thumbnail = camera->CaptureThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->Width(), 240);
    EXPECT_EQ(thumbnail->Height(), 140);
    EXPECT_EQ(Engine::GetService<ITextPrinterManager>()->GetActivePrinter(), nullptr);
    EXPECT_EQ(Engine::GetService<IUIManager>()->GetUI<ITitleUI>(), nullptr);
    EXPECT_TRUE(Engine::Config().EnableDevelopmentConsole); // data: on unless the application's resource says otherwise
}

TEST_F(ServiceOrderTest, ConfigurationResourcesReachTheStandIns) {
    // Registered before Start, because the services take their configuration while they start.
    pf::Resources::Register(
        "Kestrova/Configuration/MoviesConfiguration",
        pf::TextAsset::Create("MoviesConfiguration", R"({"PlayIntroMovie": true, "IntroMovieName": "Dawn"})"));
    pf::Resources::Register(
        "Kestrova/Configuration/CameraConfiguration",
        pf::TextAsset::Create("CameraConfiguration", R"({"ThumbnailResolution": {"x": 320, "y": 140}})"));
    RegisterStoryEngine();
    RegisterStoryActors();
    Start(); // the intro movie is missing: logged, it ends after its fade
    auto* movies = Engine::GetService<MoviePlayer>();
    EXPECT_TRUE(movies->PlayIntroMovie());
    EXPECT_EQ(movies->IntroMovieName(), "Dawn");
    pf::Texture2D* thumbnail = Engine::GetService<CameraManager>()->CaptureThumbnail();
    // The width differs from the default 240 and so proves that the resource was read; the height
    // of 140 equals the default and proves nothing by itself. The problems list is not checked,
    // since the missing movie is logged.
    EXPECT_EQ(thumbnail->Width(), 320);
    EXPECT_EQ(thumbnail->Height(), 140);
}

} // namespace Kestrova::actorstest
