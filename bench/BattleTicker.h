#pragma once
// The battle ticker of the benchmarks: the engine on the manual clock with
// its log quiet, one battle scene loaded, and the scene's IngameProgress.
#include "battle/session/IngameProgress.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace dwbench {

class BattleTicker {
public:
    BattleTicker() {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Battle", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        progress_ = IngameProgress::Instance();
    }
    ~BattleTicker() { pf::SceneManager::ClearBuildList(); }
    BattleTicker(const BattleTicker&) = delete;
    BattleTicker& operator=(const BattleTicker&) = delete;

    IngameProgress& progress() { return *progress_; }

private:
    pf::Engine engine_;
    IngameProgress* progress_ = nullptr;
};

// --- the battle frames ---
// The objects of every loaded scene, inactive ones too: what a frame walks.
inline int LoadedObjects() {
    int n = 0;
    pf::VisitLoadedObjects(true, [&n](pf::SceneObject*) {
        ++n;
        return true;
    });
    return n;
}

} // namespace dwbench
