/*
 * Passes an object's UI events on to callbacks that other code assigns. Get finds or adds the
 * listener, and each event method then calls its matching callback with the object and any
 * payload. An event without a callback, or one that arrives while the listener is disabled, does
 * nothing.
 */
#include "platform/ui/EventListener.h"

#include "platform/engine/SceneObject.h"

namespace pf::ui {

// A callback field added later is left out of clones without further work, but a new setting must
// be listed here to be copied.
EventListener::EventListener(const EventListener& other) : ScriptBehaviour(other), UiEvents(), parameter(other.parameter) {}

EventListener* EventListener::Get(SceneObject* go) {
    if (!go || go->IsDying()) return nullptr;
    // Repeated calls return the same listener, so assigning a callback replaces the one another
    // caller set on this object.
    if (auto* l = go->GetComponent<EventListener>()) return l;
    return go->AddComponent<EventListener>();
}

// Each callback is copied before the call: a handler may clear or replace
// it, or destroy this listener.
#define PF_LISTENER_CALL(field, ...)            \
    do {                                        \
        if (!Enabled() || !field) return;       \
        auto fn = field;                        \
        fn(gameObject() __VA_OPT__(, ) __VA_ARGS__); \
    } while (0)

// The macro's return leaves the event method itself. For events without a payload, __VA_OPT__
// drops the comma after gameObject().
void EventListener::OnHover(bool isOver) { PF_LISTENER_CALL(onHover, isOver); }
void EventListener::OnPress(bool isPressed) { PF_LISTENER_CALL(onPress, isPressed); }
void EventListener::OnClick() { PF_LISTENER_CALL(onClick); }
void EventListener::OnDoubleClick() { PF_LISTENER_CALL(onDoubleClick); }
void EventListener::OnSelect(bool selected) { PF_LISTENER_CALL(onSelect, selected); }
void EventListener::OnDragStart() { PF_LISTENER_CALL(onDragStart); }
void EventListener::OnDrag(Vector2 delta) { PF_LISTENER_CALL(onDrag, delta); }
void EventListener::OnDragOver(SceneObject* dragged) { PF_LISTENER_CALL(onDragOver, dragged); }
void EventListener::OnDragOut(SceneObject* dragged) { PF_LISTENER_CALL(onDragOut, dragged); }
void EventListener::OnDragEnd() { PF_LISTENER_CALL(onDragEnd); }
void EventListener::OnDrop(SceneObject* dragged) { PF_LISTENER_CALL(onDrop, dragged); }
void EventListener::OnScroll(float delta) { PF_LISTENER_CALL(onScroll, delta); }
void EventListener::OnTooltip(bool show) { PF_LISTENER_CALL(onTooltip, show); }
void EventListener::OnSubmit() { PF_LISTENER_CALL(onSubmit); }

#undef PF_LISTENER_CALL

std::unique_ptr<Component> EventListener::CloneComponent() const {
    return std::unique_ptr<Component>(new EventListener(*this));
}

} // namespace pf::ui
