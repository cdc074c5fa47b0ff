#pragma once
// What the scenario interpreter's tests share: the game log caught (every
// line, and the errors apart but for the text database's reports of a
// missing key, which are the content's and not the interpreter's), the
// manual clock, the scene list emptied
// before and after, and playing method elements on the interpreter a test
// builds into `manager`. A fixture derives, calls ScenarioStage::SetUp()
// before building its scene and ScenarioStage::TearDown() after its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"

class ScenarioStage : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            lines.emplace_back(text);
            if (level == dw::LogLevel::Error && !text.starts_with("[LocalizationDB]")) errors.emplace_back(text);
        });
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    // Plays `body`'s elements as a scenario's contents, with the log caught
    // afresh.
    void Play(const std::string& body) {
        lines.clear();
        errors.clear();
        manager->BindQueue(std::make_shared<Scenario::JobQueue>("<contents>" + body + "</contents>"));
    }
    // Frames of `frameStep` seconds: a binary fraction by default, so times
    // add up exactly.
    void Frames(int count) { Frames(count, frameStep); }
    void Frames(int count, float step) {
        for (int i = 0; i < count; ++i) engine.Step(step);
    }
    bool Running() const {
        for (int i = 0; i < manager->ContextCount(); ++i)
            if (manager->ContextAt(i).Active()) return true;
        return false;
    }
    static bool Holds(const std::vector<std::string>& caught, std::string_view part) {
        for (const std::string& line : caught)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // A log line of any level since the last Play holds `part`.
    bool Logged(std::string_view part) const { return Holds(lines, part); }
    // An error line since the last Play holds `part`.
    bool LoggedError(std::string_view part) const { return Holds(errors, part); }

    pf::Engine engine;
    float frameStep = 0.125f;
    Scenario::ScenarioManager* manager = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};
