/*
 * Moves a target transform along with the pointer. OnPress arms the drag, each OnDrag turns the
 * pointer's step into a world offset and passes it to Move, and OnDragEnd disarms it. Move is
 * virtual, so a subclass can change how the offset is applied while the press handling stays the
 * same.
 */
#include "platform/ui/DragObject.h"

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

void DragObject::OnPress(bool isPressed) {
    if (!IsActiveAndEnabled() || !target.Get()) return;
    pressed_ = isPressed;
}

void DragObject::OnDragEnd() { pressed_ = false; }

void DragObject::OnDrag(Vector2 delta) {
    if (!IsActiveAndEnabled() || !pressed_ || !target.Get()) return;
    Camera* cam = UiCamera::CurrentCamera();
    if (!cam) return;
    // The screen movement as a world movement at the pointer.
    Vector2 now = UiCamera::LastEventPosition();
    // The event position already includes this step: at (110, 50) with a delta of (10, 0), the
    // step began at (100, 50).
    Vector2 before = now - delta;
    Vector3 a = cam->ScreenToWorldPoint(Vector3(before.x, before.y, 0.f));
    Vector3 b = cam->ScreenToWorldPoint(Vector3(now.x, now.y, 0.f));
    Vector3 d = b - a;
    // The default dragMovement of (1, 1, 0) drops the z part, so the target keeps its world depth.
    Move(Vector3(d.x * dragMovement.x, d.y * dragMovement.y, d.z * dragMovement.z));
}

void DragObject::Move(Vector3 worldDelta) {
    Transform* t = target.Get();
    if (!t || t->IsDying()) return;
    t->SetPosition(t->Position() + worldDelta);
    if (!restrictWithinPanel) return;
    Panel* panel = panelRegion.Get();
    if (!panel) panel = Panel::Find(t);
    Widget* rect = contentRect.Get();
    if (!rect) rect = t->gameObject()->GetComponent<Widget>();
    if (!panel || !rect) return;
    Vector3 c[4];
    // Read after the move, so that the correction is measured from the new position.
    rect->GetWorldCorners(c);
    Transform* pt = panel->transform();
    Vector3 lo = pt->InverseTransformPoint(c[0]);
    Vector3 hi = pt->InverseTransformPoint(c[2]);
    Vector3 offset = panel->CalculateConstrainOffset(Vector2(lo.x, lo.y), Vector2(hi.x, hi.y));
    if (offset.x != 0.f || offset.y != 0.f) {
        // The offset is a displacement in the panel's space, so it is converted as a vector;
        // converting it as a point would add the panel's own position.
        Vector3 worldOffset = pt->TransformVector(offset);
        t->SetPosition(t->Position() + worldOffset);
    }
}

std::unique_ptr<Component> DragObject::CloneComponent() const {
    return std::unique_ptr<Component>(new DragObject(*this));
}

// Without this, a cloned drag handle would go on moving the original's target.
void DragObject::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    RemapClonedRef(target, remap);
    RemapClonedRef(panelRegion, remap);
    RemapClonedRef(contentRect, remap);
}

} // namespace pf::ui
