#include "platform/ui/Anchor.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

std::unique_ptr<Component> Anchor::CloneComponent() const { return std::unique_ptr<Component>(new Anchor(*this)); }

Camera* Anchor::UiCameraValue() const { return uiCamera.Get(); }
void Anchor::SetUiCamera(Camera* camera) { uiCamera = camera; }
Widget* Anchor::Container() const { return container.Get(); }
void Anchor::SetContainer(Widget* widget) { container = widget; }

void Anchor::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    RemapClonedRef(uiCamera, remap);
    RemapClonedRef(container, remap);
}

namespace {
// Where a side sits across an area, as fractions of its width and height
// from the bottom-left corner.
Vector2 SideFraction(Anchor::Side side) {
    switch (side) {
    case Anchor::Side::BottomLeft: return {0.f, 0.f};
    case Anchor::Side::Left: return {0.f, 0.5f};
    case Anchor::Side::TopLeft: return {0.f, 1.f};
    case Anchor::Side::Top: return {0.5f, 1.f};
    case Anchor::Side::TopRight: return {1.f, 1.f};
    case Anchor::Side::Right: return {1.f, 0.5f};
    case Anchor::Side::BottomRight: return {1.f, 0.f};
    case Anchor::Side::Bottom: return {0.5f, 0.f};
    case Anchor::Side::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}
} // namespace

void Anchor::UpdateAnchor() {
    Transform* t = transform();
    Vector2 f = SideFraction(side);
    Vector3 target;
    Vector3 xAxisPixel{1.f, 0.f, 0.f}, yAxisPixel{0.f, 1.f, 0.f};
    if (Widget* w = container.Get(); w && w->gameObject()->ActiveInHierarchy()) {
        Vector3 c[4];
        w->GetWorldCorners(c);
        Vector3 x = c[3] - c[0];
        Vector3 y = c[1] - c[0];
        target = c[0] + x * (f.x + relativeOffset.x) + y * (f.y + relativeOffset.y);
        // One pixel is one unit of the container's space.
        Transform* wt = w->transform();
        xAxisPixel = wt->TransformVector({1.f, 0.f, 0.f});
        yAxisPixel = wt->TransformVector({0.f, 1.f, 0.f});
    } else if (Camera* eye = uiCamera.Get(); eye && eye->IsActiveAndEnabled()) {
        // The camera's view is the screen, as wide and as high as it shows
        // it, at the object's own distance from the camera.
        const float depth = eye->WorldToScreenPoint(t->Position()).z;
        target = eye->ViewportToWorldPoint({f.x + relativeOffset.x, f.y + relativeOffset.y, depth});
    } else {
        Vector2 size = UiRoot::ScreenSizeInUnits();
        Vector3 local{size.x * (f.x + relativeOffset.x - 0.5f), size.y * (f.y + relativeOffset.y - 0.5f), 0.f};
        if (UiRoot* root = UiRoot::First()) {
            Transform* rt = root->transform();
            target = rt->TransformPoint(local);
            xAxisPixel = rt->TransformVector({1.f, 0.f, 0.f});
            yAxisPixel = rt->TransformVector({0.f, 1.f, 0.f});
        } else {
            target = local;
        }
    }
    target = target + xAxisPixel * pixelOffset.x + yAxisPixel * pixelOffset.y;
    // Only the plane moves; depth stays where it was.
    Transform* parent = t->parent();
    Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
    Vector3 keep = t->LocalPosition();
    local.z = keep.z;
    t->SetLocalPosition(local);
    ++placeCount_;
}

void Anchor::OnEnable() { UpdateAnchor(); }

void Anchor::Update() {
    UpdateAnchor();
    if (runOnlyOnce) SetEnabled(false);
}

} // namespace pf::ui
