#include "net/websocket/WebSocketUpdater.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace Tolvane::WebSocket {

namespace {
pf::Ref<WebSocketUpdater>& Slot() {
    static pf::Ref<WebSocketUpdater> slot;
    return slot;
}
} // namespace

WebSocketUpdater* WebSocketUpdater::Instance() {
    if (auto* live = Slot().Get()) return live;
    auto* object = pf::SceneObject::Create("WebSocketUpdater");
    auto* updater = object->AddComponent<WebSocketUpdater>();
    Slot() = updater;
    updater->OnCreateSingleton();
    return updater;
}

void WebSocketUpdater::Awake() {
    if (!Slot().Get()) Slot() = this;
}

void WebSocketUpdater::OnDestroy() {
    if (Slot().Raw() == this) Slot().Reset();
}

void WebSocketUpdater::OnCreateSingleton() {
    pf::Engine::Require().DontDestroyOnLoad(gameObject());
}

void WebSocketUpdater::OnApplicationPause(bool) { ++PauseCount; }

pf::RoutineHandle WebSocketUpdater::UpdateState(pf::Routine routine) {
    return StartRoutine(std::move(routine), "UpdateState");
}

} // namespace Tolvane::WebSocket
