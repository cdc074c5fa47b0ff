#pragma once
// The story engine as the application registers it (the stock panels and
// menus, the story commands), on a data folder of the stage's own, stepped
// on the manual clock at 60 frames a second. A benchmark derives, prepares
// its data folder, then calls Register(); waits are frames until a
// condition holds, under a wall-clock cap so a hang ends the run.
#include <chrono>
#include <string>
#include <thread>

#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Task.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/engine/Engine.h"
#include "story/engine/ServiceTable.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace dwbench {

class StoryEngineStage {
public:
    static constexpr float kStep = 1.f / 60.f;

    explicit StoryEngineStage(double capSeconds) : capSeconds_(capSeconds) {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetPersistentDataPath(data.path());
    }
    ~StoryEngineStage() {
        Kestrova::Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(kStep);
        Kestrova::ServiceTable::Clear();
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Input::Reset();
    }
    StoryEngineStage(const StoryEngineStage&) = delete;
    StoryEngineStage& operator=(const StoryEngineStage&) = delete;

    // Frames until `done` holds; a worker's result reaches the main thread a
    // frame later, so the loop only gives the core away between frames.
    template <class Done>
    bool StepUntil(Done&& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds_);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine.Step(kStep);
            ++frames;
            if (!done()) std::this_thread::yield();
        }
        return true;
    }
    template <class T>
    bool Finish(const pf::Task<T>& task) {
        return StepUntil([&] { return task.IsCompleted(); }) && task.IsCompletedSuccessfully();
    }

    dwtest::TempDir data;
    pf::Engine engine;
    int frames = 0;

protected:
    void Register() {
        Kestrova::ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        engine.Step(kStep);
        RegisterStoryMode();
    }

private:
    double capSeconds_;
};

} // namespace dwbench
