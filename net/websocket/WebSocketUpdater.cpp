/*
 * Keeps the singleton's object across scene loads, counts application pause callbacks and starts
 * the given polling routines on this component.
 */
#include "net/websocket/WebSocketUpdater.h"

#include "platform/engine/Engine.h"

namespace Tolvane::WebSocket {

void WebSocketUpdater::OnCreateSingleton() { pf::DontDestroyOnLoad(gameObject()); }

void WebSocketUpdater::OnApplicationPause(bool) { ++PauseCount; }

pf::RoutineHandle WebSocketUpdater::UpdateState(pf::Routine routine) {
    return StartRoutine(std::move(routine), "UpdateState");
}

} // namespace Tolvane::WebSocket
