#pragma once
// The engine fixture of the service host's tests: a fresh engine on the
// manual clock in an empty scene, already playing, with the logger's lines
// kept, an empty service table and probe services that journal what the
// host does to them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "story/engine/Engine.h"
#include "story/engine/ServiceTable.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::hosttest {

// What the host did to the probes, in order ("new P1", "init P1", "reset P1", "destroy P1").
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
// Probes whose initialisation waits for a source the test completes, and probes that fail.
inline std::map<std::string, pf::TaskCompletionSource<void>>& Gates() {
    static std::map<std::string, pf::TaskCompletionSource<void>> gates;
    return gates;
}
inline std::set<std::string>& Failing() {
    static std::set<std::string> failing;
    return failing;
}

class IProbeMarker {
public:
    virtual ~IProbeMarker() = default;
};

template <int N, class... Dependencies>
class Probe : public IEngineService {
public:
    explicit Probe(Dependencies&... dependencies) : dependencies_{&dependencies...} {
        Journal().push_back("new " + Name());
    }
    static std::string Name() { return "P" + std::to_string(N); }
    pf::Task<void> InitializeServiceAsync() override {
        Journal().push_back("init " + Name());
        if (auto gate = Gates().find(Name()); gate != Gates().end()) {
            pf::Task<void> opened = gate->second.Task();
            co_await opened;
        }
        // Members after the wait: the probe must still be alive when it resumes.
        if (Failing().count(label_)) throw pf::InvalidOperationException(label_ + " cannot start");
        Journal().push_back("ready " + label_);
    }
    void ResetService() override { Journal().push_back("reset " + Name()); }
    void DestroyService() override {
        Journal().push_back("destroy " + Name());
        if (Failing().count("destroy " + Name())) throw pf::InvalidOperationException(Name() + " cannot stop");
    }

private:
    std::string label_ = Name();
    std::vector<IEngineService*> dependencies_;
};

// A plain host for routines and a component to create.
class ProbeComponent : public pf::ScriptBehaviour {};

template <int N>
class MarkedProbe : public Probe<N>, public IProbeMarker {};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        ZuFirebase::SetLineView(
            [this](std::string_view text, dw::LogLevel level) { lines.emplace_back(std::string(text), level); });
        ServiceTable::Clear();
        Journal().clear();
        Gates().clear();
        Failing().clear();
        engine.Step(0.1f); // the application is playing from the first frame on
    }
    void TearDown() override {
        Engine::Destroy();
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
    }

    std::vector<std::string> Errors() const { return Of(dw::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Of(dw::LogLevel::Warning); }
    std::vector<std::string> Of(dw::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& [text, lineLevel] : lines) {
            if (lineLevel == level) texts.push_back(text);
        }
        return texts;
    }
    static void AddConfiguration(const std::string& className, std::string_view json) {
        pf::Resources::Register("Kestrova/Configuration/" + className, pf::TextAsset::Create(className, json));
    }
    // Steps frames until the task completes (at most `frames`).
    template <class T>
    void Finish(const pf::Task<T>& task, int frames = 10) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
    }

    pf::Engine engine;
    std::vector<std::pair<std::string, dw::LogLevel>> lines;
};

} // namespace Kestrova::hosttest
