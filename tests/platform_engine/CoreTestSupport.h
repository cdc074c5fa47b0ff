/*
 * Records the engine's callbacks as strings in one shared list, so that a test can compare the
 * exact order of calls. A probe's callback first appends its entry, then looks up an action in a
 * shared map and runs it, which lets a test change the scene from inside a callback. The fixture
 * empties both stores before it builds an engine. A test then fills the map, steps the engine and
 * collects the list with Take.
 */
#pragma once
// A fresh engine per test and a probe component that records its calls as
// "object:Type.Call", with per-object-name actions to run inside them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace coretest {

// An empty function means that the probe records the call and does nothing more.
struct Actions {
    std::function<void(pf::Behaviour&)> awake, enable, start, update, lateUpdate, disable, destroy;
};

// Being a static inside an inline function, the list is one object for the whole program, so
// entries outlive a test unless they are cleared.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
// Keyed by "object" or "object:Type".
inline std::map<std::string, Actions>& ActionsFor() {
    static std::map<std::string, Actions> actions;
    return actions;
}

// Self is the deriving class, passed in so that the shared code can read its kName without a
// virtual call.
template <class Self>
class ProbeBase : public pf::ScriptBehaviour {
public:
    void Awake() override { Run("Awake", &Actions::awake); }
    void OnEnable() override { Run("OnEnable", &Actions::enable); }
    void Start() override { Run("Start", &Actions::start); }
    void Update() override { Run("Update", &Actions::update); }
    void LateUpdate() override { Run("LateUpdate", &Actions::lateUpdate); }
    // Counted, not recorded: fixed passes depend on accumulated time.
    void FixedUpdate() override { ++fixedUpdates; }
    int fixedUpdates = 0;
    void OnDisable() override { Run("OnDisable", &Actions::disable); }
    void OnDestroy() override { Run("OnDestroy", &Actions::destroy); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* call) { Calls().push_back(Name() + ":" + Self::kName + "." + call); }
    // which selects the member of Actions that belongs to this callback. Recording comes before
    // the action, so whatever the action triggers is listed after the call that caused it.
    void Run(const char* call, std::function<void(pf::Behaviour&)> Actions::*which) {
        Record(call);
        // Copy: the action may add actions.
        std::function<void(pf::Behaviour&)> fn;
        auto byType = ActionsFor().find(Name() + ":" + Self::kName);
        auto byName = ActionsFor().find(Name());
        // The typed key wins, but just for callbacks it fills in. If "A:P1" sets awake and "A"
        // sets update, a P1 on A takes its Awake from the first and its Update from the second.
        if (byType != ActionsFor().end() && byType->second.*which) fn = byType->second.*which;
        else if (byName != ActionsFor().end() && byName->second.*which) fn = byName->second.*which;
        if (fn) fn(*this);
    }
};

class P1 : public ProbeBase<P1> {
public:
    static constexpr const char* kName = "P1";
};
class P2 : public ProbeBase<P2> {
public:
    static constexpr const char* kName = "P2";
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Input::Reset();
        pf::Application::Reset();
        pf::Application::SetIsPlaying(false);
        Calls().clear();
        ActionsFor().clear();
        engine = std::make_unique<pf::Engine>();
        // Added after the engine is built, so messages logged by its constructor are not
        // collected.
        logId = pf::AddLogHandler([this](const std::string& text, const std::string& stack, pf::LogType type) {
            logs.push_back({text, stack, type});
        });
    }
    ~EngineTest() override {
        // The engine goes first, while the actions and the log handler are still in place for
        // callbacks that run during its teardown. The handler captures this, so it must be removed
        // before logs is destroyed.
        engine.reset();
        pf::RemoveLogHandler(logId);
        ActionsFor().clear();
        pf::Time::Reset();
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }

    // Calls recorded since the last Take, then forgotten.
    std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(Calls());
        // A moved-from vector has an unspecified content, so it is cleared explicitly before new
        // calls are recorded.
        Calls().clear();
        return out;
    }
    // Only the calls named `call` (".Update" etc.), in order.
    static std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& call) {
        std::vector<std::string> out;
        // This compares endings, which is why the dot matters: "Update" would also match
        // "LateUpdate". The size test comes first because the unsigned subtraction would wrap for
        // a shorter entry.
        for (const auto& c : calls)
            if (c.size() >= call.size() && c.compare(c.size() - call.size(), call.size(), call) == 0) out.push_back(c);
        return out;
    }

    struct Logged {
        std::string text, stack;
        pf::LogType type;
    };
    std::unique_ptr<pf::Engine> engine;
    std::vector<Logged> logs;
    pf::LogHandlerId logId = 0;
};

using Strings = std::vector<std::string>;

} // namespace coretest
