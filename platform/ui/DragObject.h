#pragma once
// Drags a target with the finger: each drag step moves the target by the
// pointer's movement in the UI camera's world space, scaled per axis by
// `dragMovement`. With `restrictWithinPanel` the target is kept inside the
// clip region of its panel (or of `panelRegion` when set) after each step.
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

class Panel;
class Widget;

class DragObject : public ScriptBehaviour, public UiEvents {
public:
    DragObject() = default;
    DragObject(const DragObject& other) = default;

    Ref<Transform> target;
    Ref<Panel> panelRegion;
    Vector3 dragMovement{1.f, 1.f, 0.f};
    bool restrictWithinPanel = false;
    // The rectangle kept inside (the target's own widget bounds when null).
    Ref<Widget> contentRect;

    bool IsDragging() const { return pressed_; }

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    virtual void Move(Vector3 worldDelta);
    bool pressed_ = false;
};

} // namespace pf::ui
