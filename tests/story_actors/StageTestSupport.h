#pragma once
// The engine fixture of the camera and actor tests: a fresh engine on the
// manual clock in an empty scene, already playing, the story engine started
// on a real root object with the services a test gives, and the logger's
// lines kept by level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/RuntimeBehaviour.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::stagetest {

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Screen::Reset();
        ZuFirebase::SetLineView(
            [this](std::string_view text, dw::LogLevel level) { lines.emplace_back(std::string(text), level); });
        engine.Step(0.1f); // the application plays from the first frame on
    }
    void TearDown() override {
        Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ZuFirebase::SetLineView({});
        pf::Time::SetTimeScale(1);
        pf::Screen::Reset();
        pf::Resources::ResetForTests();
    }

    // The engine started with these services in this order, on the root
    // object made beforehand for the services that take it, else a new one.
    void Start(std::vector<std::unique_ptr<IEngineService>> services, EngineConfiguration config = {}) {
        if (!behaviour) behaviour = RuntimeBehaviour::Create();
        pf::Task<void> started = Engine::InitializeAsync(config, behaviour, std::move(services));
        Finish(started);
    }
    // Frames until the task completes; its fault reaches the test.
    template <class T>
    void Finish(const pf::Task<T>& task, int frames = 30) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.GetResult();
    }
    // Frames until the task completes, faulted or not.
    template <class T>
    void Settle(const pf::Task<T>& task, int frames = 30) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
    }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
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

    pf::Engine engine;
    RuntimeBehaviour* behaviour = nullptr;
    std::vector<std::pair<std::string, dw::LogLevel>> lines;
};

} // namespace Kestrova::stagetest
