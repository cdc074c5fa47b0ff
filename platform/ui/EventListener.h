#pragma once
// Per-object event callbacks: code that wants an object's UI events without
// writing a component attaches one with EventListener::Get(go) and sets the
// callbacks it needs. Each callback receives the object (and the event's
// payload); `parameter` is a free value the handler may read back.
#include <functional>

#include "platform/engine/MethodTable.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

class EventListener : public ScriptBehaviour, public UiEvents {
public:
    using VoidDelegate = std::function<void(SceneObject*)>;
    using BoolDelegate = std::function<void(SceneObject*, bool)>;
    using FloatDelegate = std::function<void(SceneObject*, float)>;
    using VectorDelegate = std::function<void(SceneObject*, Vector2)>;
    using ObjectDelegate = std::function<void(SceneObject*, SceneObject*)>;

    EventListener() = default;
    EventListener(const EventListener& other);

    // A free user value (the widget kit's `parameter`).
    MessageArg parameter;

    VoidDelegate onSubmit;
    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onHover;
    BoolDelegate onPress;
    BoolDelegate onSelect;
    FloatDelegate onScroll;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    ObjectDelegate onDragOver;   // the dragged object
    ObjectDelegate onDragOut;
    VoidDelegate onDragEnd;
    ObjectDelegate onDrop;       // the dropped object
    BoolDelegate onTooltip;

    // The object's listener, added when it has none. Null for a null or
    // dying object.
    static EventListener* Get(SceneObject* go);

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnSelect(bool selected) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragOver(SceneObject* dragged) override;
    void OnDragOut(SceneObject* dragged) override;
    void OnDragEnd() override;
    void OnDrop(SceneObject* dragged) override;
    void OnScroll(float delta) override;
    void OnTooltip(bool show) override;
    // Called by input fields on submit.
    void OnSubmit();

    // Callbacks are code, not settings: a clone starts without them (the
    // widget kit's delegates were not serialised either).
    std::unique_ptr<Component> CloneComponent() const override;
};

} // namespace pf::ui
