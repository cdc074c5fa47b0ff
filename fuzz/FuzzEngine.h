#pragma once
// The engine a fuzz target steps: one for the whole process, as a game's
// engine is, on the manual clock and with an empty scene loaded, so that
// routines and end-of-frame work run as they do in the client.
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace dwfuzz {

inline pf::Engine& EngineInEmptyScene() {
    static pf::Engine* engine = [] {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        auto* made = new pf::Engine(); // lives for the process, as the engine of a game does
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Scene0", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        made->Step(0.016f);
        return made;
    }();
    return *engine;
}

} // namespace dwfuzz
