#pragma once
// What the UI camera delivers to the object under the pointer. Components
// that want these derive from UiEvents (alongside their component base) and
// override what they need. The camera calls every component of the hit
// object that implements it, enabled or not, in component order, as the
// engine's messages reached every script; components check their own
// enabled state where it matters.
#include "platform/engine/Vector.h"

namespace pf {
class SceneObject;
}

namespace pf::ui {

class UiEvents {
public:
    virtual ~UiEvents() = default;

    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(bool /*isPressed*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragOver(SceneObject* /*dragged*/) {}
    virtual void OnDragOut(SceneObject* /*dragged*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDrop(SceneObject* /*dragged*/) {}
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnTooltip(bool /*show*/) {}
};

} // namespace pf::ui
