// The client's start-up runs the story engine's application-load step, and
// the app's engine configuration keeps it from starting the engine there:
// the story mode starts it when a story begins.
#include "app/Registration.h"

#include <gtest/gtest.h>

#include <string>

#include "core/log/ZuFirebase.h"
#include "net/api/ApiConstants.h"
#include "net/api/CheckHeader.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "story/engine/Configuration.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/RuntimeBehaviour.h"
#include "story/engine/RuntimeInitializer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace {

class StoryEngineStartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Application::SetDataFolder(dir.path());
        dwtest::StartInEmptyScene();
    }
    void TearDown() override {
        Kestrova::Engine::Destroy();
        ZuFirebase::SetLineView({});
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        CheckHeader::p_forceRefresh = true;
        pf::Application::Reset();
    }
    static std::string ConfigurationPath() {
        return Kestrova::Configuration::ResourcePathOf(typeid(Kestrova::EngineConfiguration));
    }

    dwtest::TempDir dir;
    pf::Engine engine;
};

} // namespace

TEST_F(StoryEngineStartUpTest, TheClientsStartUpLeavesTheEngineForTheStoryModeToStart) {
    app::RegisterGameModules({});
    for (int frame = 0; frame < 5; ++frame) engine.Step(0.1f);
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    EXPECT_FALSE(Kestrova::Engine::IsInitializing());
    EXPECT_EQ(pf::SceneObject::Find(Kestrova::RuntimeBehaviour::ObjectName), nullptr);
    // The application-load step ran and read the app's configuration.
    EXPECT_FALSE(Kestrova::RuntimeInitializer::EngineConfig().InitializeOnApplicationLoad);
    // The game's stories start from its own screens, never from the engine's
    // title menu; the other switches keep their defaults.
    const Kestrova::EngineConfiguration loaded =
        Kestrova::Configuration::LoadOrDefault<Kestrova::EngineConfiguration>();
    const Kestrova::EngineConfiguration defaults{};
    EXPECT_FALSE(loaded.ShowTitleUI);
    EXPECT_EQ(loaded.GeneratedDataPath, defaults.GeneratedDataPath);
    EXPECT_EQ(loaded.EnableDevelopmentConsole, defaults.EnableDevelopmentConsole);
    EXPECT_EQ(loaded.ToggleConsoleKey, defaults.ToggleConsoleKey);
}

TEST_F(StoryEngineStartUpTest, TheBuiltInResourcesAreRegisteredOnceHoweverOftenTheModulesAre) {
    app::RegisterGameModules({});
    app::RegisterGameModules({});
    EXPECT_EQ(pf::Resources::PathsUnder(ConfigurationPath()).size(), 1u);
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
}
