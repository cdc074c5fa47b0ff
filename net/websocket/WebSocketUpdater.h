#pragma once
// The persistent component every WebSocket runs its polling routine on: the
// application core's singleton component over itself, whose object survives
// scene loads once the singleton is made.
#include <cstdint>

#include "core/app/SingletonComponent.h"
#include "platform/engine/Routine.h"

namespace Tolvane::WebSocket {

class WebSocketUpdater : public SingletonComponent<WebSocketUpdater> {
public:
    WebSocketUpdater() = default;
    WebSocketUpdater(const WebSocketUpdater& other)
        : SingletonComponent<WebSocketUpdater>(other), PauseCount(other.PauseCount) {}

    // Counts pauses and resumes: a pause and the following resume add 2.
    std::int64_t PauseCount = 0;

    pf::RoutineHandle UpdateState(pf::Routine routine);

    void OnApplicationPause(bool paused) override;

protected:
    void OnCreateSingleton() override;
};

} // namespace Tolvane::WebSocket
