// Scripts of ours played through the whole story engine on the manual clock,
// with the story commands: the texts printed and the variables left, the
// read-only skip, and a game saved to a slot, reset and loaded back.
#include <gtest/gtest.h>

#include <chrono>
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
#include "platform/lib/Files.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/engine/Engine.h"
#include "story/engine/commands/Command.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace Kestrova::scriptplaying_test {

using Strings = std::vector<std::string>;

class NoBehaviour : public IEngineBehaviour {
public:
    pf::SceneObject* GetRootObject() override { return nullptr; }
    void AddChildObject(pf::SceneObject*) override {}
    void Destroy() override {}
    pf::RoutineHandle StartRoutine(pf::Routine) override { return {}; }
    void StopRoutine(const pf::RoutineHandle&) override {}
};

class ScriptPlayingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetDataFolder(data.path());
        pf::Application::SetPersistentDataPath(data.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        RegisterStoryCommands();
    }
    void TearDown() override {
        Shutdown();
        pf::Time::SetTimeScale(1);
        ZuFirebase::SetLineView({});
        pf::Application::Reset();
        pf::Input::Reset();
    }
    void Start(const std::map<std::string, std::string>& scripts) {
        for (const auto& [name, text] : scripts) {
            const std::string path = data.path() + "/Resources/Scripts/" + name + ".kesto";
            pf::Files::CreateDirectory(pf::Files::DirectoryName(path));
            pf::Files::WriteAllText(path, text);
        }
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        InputConfiguration inputConfig;
        inputConfig.SpawnEventSystem = false;
        auto input = std::make_unique<InputManager>(inputConfig, behaviour);
        auto manager = std::make_unique<ScriptManager>(ScriptsConfiguration{}, *providers, *localization);
        auto player = std::make_unique<ScriptPlayer>(ScriptPlayerConfiguration{}, *manager, *input, *providers);
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::make_unique<CustomVariableManager>());
        services.push_back(std::move(input));
        services.push_back(std::move(manager));
        services.push_back(std::move(player));
        services.push_back(std::make_unique<StateManager>(StateConfiguration{}, EngineConfiguration{}));
        services.push_back(std::make_unique<TextPrinterManager>(TextPrintersConfiguration{}));
        Finish(Engine::InitializeAsync(EngineConfiguration{}, &behaviour, std::move(services)));
    }
    void Shutdown() {
        Engine::Destroy();
        for (int i = 0; i < 5; ++i) Frame();
    }
    void Frame(float seconds = 0.1f) {
        engine.Step(seconds);
        behaviour.OnBehaviourUpdate.Raise();
    }
    // Slot files and script files are read on a worker in real time.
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
    void Continue() {
        pf::Input::Driver().TapKey(pf::KeyCode::Return);
        for (int i = 0; i < 5; ++i) Frame();
    }
    // Frames until the player waits for input; a global variable's save runs
    // on a worker, so this gives real time too.
    void UntilWaiting(int frames = 20) {
        for (int f = 0; f < frames && !Player().IsWaitingForInput; ++f) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Plays on, continuing every wait, until nothing is left to play.
    void PlayThrough(int waits = 15) {
        for (int i = 0; i < waits; ++i) {
            UntilWaiting();
            if (Player().IsWaitingForInput) Continue();
        }
    }
    static ScriptPlayer& Player() { return *Engine::GetService<ScriptPlayer>(); }
    static CustomVariableManager& Variables() { return *Engine::GetService<CustomVariableManager>(); }
    static Strings Printed() { return Engine::GetService<TextPrinterManager>()->PrintedTexts(); }

    pf::Engine engine;
    dwtest::TempDir data;
    NoBehaviour behaviour;
    Strings errors;
};

TEST_F(ScriptPlayingTest, ScriptsToPrintedTextsAndVariables) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> scripts;
        Strings printed;
        std::map<std::string, std::string> variables;
    };
    const std::vector<Case> cases = {
        {"lines, braced values and set",
         {{"Main", "@set n=2\nMira: I count {n}.\n@set n=n*10\nNow {n}."}},
         {"I count 2.", "Now 20."},
         {{"n", "20"}}},
        {"false conditions are skipped",
         {{"Main", "@set x=1\n@print \"one\" if:x==1\n@print \"two\" if:x==2\n@set x=5 if:x>3\nend {x}"}},
         {"one", "end 1"},
         {{"x", "1"}}},
        {"a gosub to a label of its own script, guarded on the way down",
         {{"Main", "@set k=0\n# Aside\n@print \"aside {k}\" if:k==1\n@return if:k==1\n@set k=1\n@gosub .Aside\nlast"}},
         {"aside 1", "last"},
         {{"k", "1"}}},
        {"gosub into another script and return after the call",
         {{"Main", "before\n@gosub Side.Greet\nafter {g_met}"},
          {"Side", "ignored\n# Greet\nside greets\n@set g_met=true\n@return"}},
         {"before", "side greets", "after True"},
         {{"g_met", "True"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        Start(c.scripts);
        Finish(Player().PreloadAndPlayAsync("Main"));
        PlayThrough();
        EXPECT_EQ(Printed(), c.printed);
        for (const auto& [name, value] : c.variables) EXPECT_EQ(Variables().GetVariableValue(name), value) << name;
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(Player().LastGosubReturnSpots.empty());
        Shutdown();
        pf::Files::DeleteDirectory(data.path() + "/Resources", true);
    }
}

TEST_F(ScriptPlayingTest, SaveToSlotOneResetAndLoadGiveTheSameCommandAndVariables) {
    Start({{"Main", "@set n=7\n@set g_seen=true\none\n@gosub Side\ntwo {n}"}, {"Side", "side\n@return"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    UntilWaiting(200);
    Continue();
    UntilWaiting(200);
    ASSERT_EQ(Printed(), (Strings{"one", "side"}));
    const std::string script = Player().PlayedScript->Name();
    const int index = Player().PlayedIndex;

    StateManager& state = *Engine::GetService<StateManager>();
    Finish(state.SaveGameAsync("GameSave001"));
    Finish(state.ResetStateAsync());
    Variables().ResetLocalVariables();
    EXPECT_EQ(Player().PlayedScript, nullptr);
    Finish(state.LoadGameAsync("GameSave001"));
    ASSERT_NE(Player().PlayedScript, nullptr);
    EXPECT_EQ(Player().PlayedScript->Name(), script);
    EXPECT_EQ(Player().PlayedIndex, index);
    EXPECT_EQ(Variables().GetVariableValue("n"), "7");
    EXPECT_EQ(Variables().GetVariableValue("g_seen"), "True");

    Player().Play();
    PlayThrough(3);
    EXPECT_EQ(Printed().back(), "two 7");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace Kestrova::scriptplaying_test
