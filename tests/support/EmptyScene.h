#pragma once
// The start most core tests need: the engine's log kept quiet, the manual
// clock, and one empty scene (build index 0) loaded, so objects have a scene
// to live in. Header-only: test_support does not link the engine.
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace dwtest {

inline void StartInEmptyScene() {
    pf::SetLogEcho(false);
    pf::Time::UseManualClock();
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(0, "Scene0", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(0);
}

} // namespace dwtest
