#pragma once
// What the state and slot tests share: an engine on the manual clock in an
// empty scene, the persistent data folder in a fresh temporary folder, the
// logger's lines, and a way to let a task with file work finish (the worker
// runs in real time; what awaits it resumes on frames).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/lib/Files.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace statetest {

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Application::SetPersistentDataPath(dir.path());
        pf::Application::SetDevelopmentBuild(false);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        pf::Files::SetBeforeRenameHookForTests(nullptr);
        pf::Application::Reset();
    }

    // Steps frames of `frameSeconds` game time until the task has completed.
    template <class T>
    void Finish(const pf::Task<T>& task, float frameSeconds = 0.016f) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
            engine.Step(frameSeconds);
            if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted());
    }
    template <class T>
    T Result(const pf::Task<T>& task) {
        Finish(task);
        return task.GetResult();
    }

    std::string Path(const std::string& relative) const { return dir.path() + "/" + relative; }
    std::string Text(const std::string& relative) const { return pf::Files::ReadAllText(Path(relative)); }
    void Write(const std::string& relative, std::string_view text) const {
        pf::Files::CreateDirectory(pf::Files::DirectoryName(Path(relative)));
        pf::Files::WriteAllText(Path(relative), text);
    }

    pf::Engine engine;
    dwtest::TempDir dir;
    std::vector<std::string> errors;
};

} // namespace statetest
