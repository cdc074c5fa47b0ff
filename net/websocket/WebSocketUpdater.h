#pragma once
// The persistent component every WebSocket runs its polling routine on.
//
// Until the application core's singleton base exists, Instance() is its own
// narrow form of it: the live instance, or a new persistent object named
// "WebSocketUpdater" carrying one.
#include <cstdint>

#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace Tolvane::WebSocket {

class WebSocketUpdater : public pf::ScriptBehaviour {
public:
    static WebSocketUpdater* Instance();

    // Counts pauses and resumes: a pause and the following resume add 2.
    std::int64_t PauseCount = 0;

    pf::RoutineHandle UpdateState(pf::Routine routine);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnCreateSingleton();
};

} // namespace Tolvane::WebSocket
