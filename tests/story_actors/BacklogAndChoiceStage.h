/*
 * Gives tests a complete story engine that they drive frame by frame. SetUp prepares an empty
 * scene, a temporary data folder and the log capture, but starts nothing, so a test can still
 * register settings with Configure. Start then registers the services and steps until the engine's
 * start-up task has ended. After that Frames and Run move time on, while Shows and Count search
 * the rendered text view. TearDown ends the engine and clears the global tables for the next test.
 */
#pragma once
// The whole story engine as the story registration makes it (stock panels
// and choice handler templates included), started on the manual clock, for
// the backlog and choice handler tests; the logger's lines kept by level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/backlog/BacklogPanel.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::choicestage {

class BacklogAndChoiceStage : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetDataFolder(data.path());
        pf::Application::SetPersistentDataPath(data.path());
        // The callback captures the fixture, so TearDown has to replace it before the fixture is
        // gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
        ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        engine.Step(0.1f);
    }
    void TearDown() override {
        // Comes before the clearing below, so the services end while the tables and resources are
        // still there.
        Engine::Destroy();
        Frames(5);
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        LocalizationDB::localData.clear();
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Input::Reset();
        pf::Time::SetTimeScale(1);
    }
    // Call it before Start, so that the settings are there when the engine starts.
    void Configure(const std::string& type, const std::string& json) {
        pf::Resources::Register("Kestrova/Configuration/" + type, pf::TextAsset::Create(type, json));
    }
    void Start() {
        RegisterStoryEngine();
        RegisterStoryActors();
        // The stock backlog, as the application registers it.
        BacklogPanel::RegisterStockTemplate();
        pf::Task<void> start = RuntimeInitializer::InitializeAsync();
        // A failed assertion leaves only Start; the test body goes on.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        if (start.IsFaulted()) start.GetResult();
    }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }
    // Frames until the task completes; its fault or result reaches the test.
    template <class T>
    T Run(pf::Task<T> task) {
        EXPECT_TRUE(dwtest::StepUntilReal(engine, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    void Run(pf::Task<void> task) {
        EXPECT_TRUE(dwtest::StepUntilReal(engine, [&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    static bool Shows(const std::string& part) { return pf::HeadlessView::Render().find(part) != std::string::npos; }
    static int Count(const std::string& part) {
        const std::string view = pf::HeadlessView::Render();
        int found = 0;
        // The search resumes one character after each match, so overlapping matches count too:
        // "aa" is found twice in "aaa".
        for (auto at = view.find(part); at != std::string::npos; at = view.find(part, at + 1)) ++found;
        return found;
    }

    pf::Engine engine;
    dwtest::TempDir data;
    std::vector<std::string> errors, warnings;
};

} // namespace Kestrova::choicestage
