#pragma once
// The story engine's services started together on the manual clock, for
// tests that play scripts: the engine fixture with a data folder of its own,
// frames that also run the engine behaviour's per-frame event (input is
// sampled there), and waits that give worker file work real time.
// Header-only: test_support does not link the story engine.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "story/engine/Engine.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace dwtest {

// An engine behaviour without a root object; the test raises its frames.
class StoryFrameBehaviour : public Kestrova::IEngineBehaviour {
public:
    pf::SceneObject* GetRootObject() override { return nullptr; }
    void AddChildObject(pf::SceneObject*) override {}
    void Destroy() override {}
    pf::RoutineHandle StartRoutine(pf::Routine) override { return {}; }
    void StopRoutine(const pf::RoutineHandle&) override {}
};

class StoryEngineRun : public ::testing::Test {
protected:
    using MakeScripts = std::function<std::unique_ptr<Kestrova::ScriptManager>(
        Kestrova::ResourceProviderManager&, Kestrova::LocalizationManager&)>;

    void SetUp() override {
        StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetDataFolder(data.path());
        pf::Application::SetPersistentDataPath(data.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Log) infos.emplace_back(text);
        });
    }
    void TearDown() override {
        Shutdown();
        pf::Time::SetTimeScale(1);
        ZuFirebase::SetLineView({});
        pf::Application::Reset();
        pf::Input::Reset();
    }

    // Providers, localization, variables, input (without its event system),
    // the script manager `makeScripts` gives, the player, the state manager,
    // then `more`, started in that order.
    void StartEngine(const MakeScripts& makeScripts, Kestrova::ScriptPlayerConfiguration playerConfig,
                     std::vector<std::unique_ptr<Kestrova::IEngineService>> more) {
        using namespace Kestrova;
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        InputConfiguration inputConfig;
        inputConfig.SpawnEventSystem = false;
        auto input = std::make_unique<InputManager>(inputConfig, behaviour);
        std::unique_ptr<ScriptManager> scripts = makeScripts(*providers, *localization);
        auto player = std::make_unique<ScriptPlayer>(playerConfig, *scripts, *input, *providers);
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::make_unique<CustomVariableManager>());
        services.push_back(std::move(input));
        services.push_back(std::move(scripts));
        services.push_back(std::move(player));
        services.push_back(std::make_unique<StateManager>(StateConfiguration{}, EngineConfiguration{}));
        for (auto& service : more) services.push_back(std::move(service));
        Finish(Kestrova::Engine::InitializeAsync(EngineConfiguration{}, &behaviour, std::move(services)));
    }
    // Destroys the engine and lets the stopped routines end.
    void Shutdown() {
        Kestrova::Engine::Destroy();
        for (int i = 0; i < 5; ++i) Frame();
    }
    void Frame(float seconds = 0.1f) {
        engine.Step(seconds);
        behaviour.OnBehaviourUpdate.Raise();
    }
    // Frames until the task completes, with real time for worker file work;
    // a faulted task's error reaches the test.
    template <class T>
    void Finish(const pf::Task<T>& task) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
            Frame();
            if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.GetResult();
    }
    // Return pressed and released; the play routine resumes a few frames on.
    void Continue() {
        pf::Input::Driver().TapKey(pf::KeyCode::Return);
        for (int i = 0; i < 5; ++i) Frame();
    }
    // Frames (with a little real time each, for worker file work) until the
    // player waits for input or has played its last command.
    void UntilWaiting(double seconds = 10) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!Player().IsWaitingForInput && !PlayedToTheEnd() && std::chrono::steady_clock::now() < until) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool PlayedToTheEnd() {
        const Kestrova::ScriptPlayer& player = Player();
        return !player.Playlist || player.PlayedIndex >= player.Playlist->Count();
    }
    // Plays on, continuing every wait, until the last command has played.
    void PlayThrough(int waits = 50) {
        for (int i = 0; i < waits && !PlayedToTheEnd(); ++i) {
            UntilWaiting();
            if (Player().IsWaitingForInput) Continue();
        }
    }
    // One case of a script table: "Main" played through, then what was
    // printed (`printed` reads it) and the variables' values.
    struct PlayCase {
        const char* what;
        std::map<std::string, std::string> scripts;
        std::vector<std::string> printed;
        std::map<std::string, std::string> variables;
    };
    void RunPlayCase(const PlayCase& c, const std::function<void(const PlayCase&)>& start,
                     const std::function<std::vector<std::string>()>& printed) {
        SCOPED_TRACE(c.what);
        errors.clear();
        start(c);
        Finish(Player().PreloadAndPlayAsync("Main"));
        PlayThrough();
        EXPECT_EQ(printed(), c.printed);
        for (const auto& [name, value] : c.variables) EXPECT_EQ(Variables().GetVariableValue(name), value) << name;
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(Player().LastGosubReturnSpots.empty());
        Shutdown();
    }

    static Kestrova::ScriptPlayer& Player() { return *Kestrova::Engine::GetService<Kestrova::ScriptPlayer>(); }
    static Kestrova::CustomVariableManager& Variables() {
        return *Kestrova::Engine::GetService<Kestrova::CustomVariableManager>();
    }

    pf::Engine engine;
    TempDir data;
    StoryFrameBehaviour behaviour;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

} // namespace dwtest
