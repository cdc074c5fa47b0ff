/*
 * Maps each UI event to a list of delegates and runs that list through Run. Events with a bool
 * state choose between two lists, such as onPress and onRelease. The static `current` is shared by
 * all triggers and doubles as a guard against nesting.
 */
#include "platform/ui/EventTrigger.h"

namespace pf::ui {

EventTrigger* EventTrigger::current = nullptr;

void EventTrigger::Run(std::vector<EventDelegate>& list) {
    // While one trigger's list runs, an event raised by a handler is dropped for every trigger,
    // not queued.
    if (!IsActiveAndEnabled() || current) return;
    current = this;
    // The destructor clears `current` even when a handler throws; otherwise no trigger could run
    // again.
    struct Reset {
        ~Reset() { EventTrigger::current = nullptr; }
    } reset;
    EventDelegate::Execute(list);
}

void EventTrigger::OnHover(bool isOver) { Run(isOver ? onHoverOver : onHoverOut); }
void EventTrigger::OnPress(bool isPressed) { Run(isPressed ? onPress : onRelease); }
void EventTrigger::OnSelect(bool selected) { Run(selected ? onSelect : onDeselect); }
void EventTrigger::OnClick() { Run(onClick); }
void EventTrigger::OnDoubleClick() { Run(onDoubleClick); }
void EventTrigger::OnDragStart() { Run(onDragStart); }
void EventTrigger::OnDragEnd() { Run(onDragEnd); }
void EventTrigger::OnDragOver(SceneObject*) { Run(onDragOver); }
void EventTrigger::OnDragOut(SceneObject*) { Run(onDragOut); }
void EventTrigger::OnDrag(Vector2) { Run(onDrag); }

std::unique_ptr<Component> EventTrigger::CloneComponent() const {
    return std::unique_ptr<Component>(new EventTrigger(*this));
}

void EventTrigger::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    // A new list must be added here too, or a clone's delegates would keep calling the original's
    // targets.
    for (auto* list : {&onHoverOver, &onHoverOut, &onPress, &onRelease, &onSelect, &onDeselect, &onClick,
                       &onDoubleClick, &onDragStart, &onDragEnd, &onDragOver, &onDragOut, &onDrag})
        for (auto& d : *list) d.Remap(remap);
}

} // namespace pf::ui
