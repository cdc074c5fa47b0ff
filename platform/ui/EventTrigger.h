#pragma once
// Lists of event delegates run on the object's UI events: the inspector
// side counterpart of EventListener. Each list may be replaced wholesale
// (EventDelegate::Set) or added to. Lists run only while the trigger is
// enabled; `current` is the trigger whose list is running.
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

class EventTrigger : public ScriptBehaviour, public UiEvents {
public:
    EventTrigger() = default;
    EventTrigger(const EventTrigger& other) = default;

    static EventTrigger* current;

    std::vector<EventDelegate> onHoverOver;
    std::vector<EventDelegate> onHoverOut;
    std::vector<EventDelegate> onPress;
    std::vector<EventDelegate> onRelease;
    std::vector<EventDelegate> onSelect;
    std::vector<EventDelegate> onDeselect;
    std::vector<EventDelegate> onClick;
    std::vector<EventDelegate> onDoubleClick;
    std::vector<EventDelegate> onDragStart;
    std::vector<EventDelegate> onDragEnd;
    std::vector<EventDelegate> onDragOver;
    std::vector<EventDelegate> onDragOut;
    std::vector<EventDelegate> onDrag;

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnDragStart() override;
    void OnDragEnd() override;
    void OnDragOver(SceneObject* dragged) override;
    void OnDragOut(SceneObject* dragged) override;
    void OnDrag(Vector2 delta) override;

    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

private:
    void Run(std::vector<EventDelegate>& list);
};

} // namespace pf::ui
