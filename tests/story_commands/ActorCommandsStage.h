#pragma once
// The engine fixture of the engine-command tests: a fresh engine on the
// manual clock in an empty scene, the story's actors and commands
// registered, the story engine started on a real root object with the
// services a test gives, commands built from script lines, and the
// logger's lines kept by level.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "core/app/Roles.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/pictures/StoryPictureNames.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/RuntimeBehaviour.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlaylist.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::enginecommandstest {

// Every actor in every appearance has a picture named "<id>_<appearance>",
// so the tests see the commands' own lines only.
class PlainPictureNames : public dw::StoryPictureNames {
public:
    std::string TextureNameFor(const std::string& objectName, const std::string& appearance) override {
        return objectName + "_" + appearance;
    }
};

class EngineCommandsStage : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Screen::Reset();
        ZuFirebase::SetLineView(
            [this](std::string_view text, dw::LogLevel level) { lines.emplace_back(std::string(text), level); });
        engine.Step(0.1f);
        RegisterStoryActors();
        RegisterStoryCommands();
        dw::SetRole<dw::StoryPictureNames>(std::make_unique<PlainPictureNames>());
        ServiceTable::Clear();
        dwtest::CoreRoles().Resources().loadTexture2D = [](const std::string& name, bool) -> pf::Texture2D* {
            if (name.empty()) return nullptr;
            pf::Texture2D* texture = pf::Texture2D::Create(4, 4);
            texture->SetName(name);
            return texture;
        };
    }
    void TearDown() override {
        Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        playlists_.clear();
        ZuFirebase::SetLineView({});
        pf::Time::SetTimeScale(1);
        pf::Screen::Reset();
        pf::Resources::ResetForTests();
    }

    void Start(std::vector<std::unique_ptr<IEngineService>> services) {
        if (!behaviour) behaviour = RuntimeBehaviour::Create();
        Finish(Engine::InitializeAsync(EngineConfiguration{}, behaviour, std::move(services)));
    }
    // Frames until the task completes; past `frames`, a little real time
    // each for worker file work (saves).
    template <class T>
    void Finish(const pf::Task<T>& task, int frames = 60) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine.Step(0.1f);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
            engine.Step(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.GetResult();
    }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }

    // The command of one script line ("@char Mira"), kept alive by the fixture.
    template <class T = Command>
    T& Make(const std::string& line) {
        playlists_.push_back(std::make_unique<ScriptPlaylist>(Script("Test", line)));
        Command* command = playlists_.back()->GetCommandByIndex(0);
        T* typed = dynamic_cast<T*>(command);
        if (!typed) throw std::runtime_error("`" + line + "` is not a command of the expected class");
        return *typed;
    }
    // Built and executed to its end.
    template <class T = Command>
    T& Run(const std::string& line) {
        T& command = Make<T>(line);
        Finish(command.ExecuteAsync());
        return command;
    }

    std::vector<std::string> Of(dw::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& [text, lineLevel] : lines) {
            if (lineLevel == level) texts.push_back(text);
        }
        return texts;
    }
    std::vector<std::string> Warnings() const { return Of(dw::LogLevel::Warning); }
    std::vector<std::string> Errors() const { return Of(dw::LogLevel::Error); }
    bool Logged(dw::LogLevel level, const std::string& text) const {
        for (const auto& [line, lineLevel] : lines) {
            if (lineLevel == level && line == text) return true;
        }
        return false;
    }

    pf::Engine engine;
    RuntimeBehaviour* behaviour = nullptr;
    std::vector<std::pair<std::string, dw::LogLevel>> lines;

private:
    std::vector<std::unique_ptr<ScriptPlaylist>> playlists_;
};

} // namespace Kestrova::enginecommandstest
