/*
 * Ties the four sides of a UI rectangle to other objects and supplies the geometry and alpha
 * shared by its subclasses. Setting anchors or reaching the configured lifecycle step leads to
 * UpdateAnchors, which calls the subclass's OnAnchor; that can ask AnchorSide for the coordinate
 * of each anchored side. AnchorSide reads the target through GetSides, which in turn rests on the
 * subclass's GetWorldCorners. Subclasses that override OnEnable need to call the base version,
 * since it arms the extra anchor pass in Update.
 */
#include "platform/ui/RectBase.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiRoot.h"

namespace pf::ui {

void AnchorPoint::Set(Transform* t, float rel, int abs) {
    target = t;
    relative = rel;
    absolute = abs;
}

bool RectBase::IsAnchored() const {
    return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
}

bool RectBase::IsFullyAnchored() const {
    return leftAnchor.IsSet() && rightAnchor.IsSet() && bottomAnchor.IsSet() && topAnchor.IsSet();
}

// Relative 0 for left and bottom and 1 for right and top, with no offsets, make the rect cover the
// target exactly.
void RectBase::SetAnchor(Transform* target) {
    leftAnchor.Set(target, 0.f, 0);
    rightAnchor.Set(target, 1.f, 0);
    bottomAnchor.Set(target, 0.f, 0);
    topAnchor.Set(target, 1.f, 0);
    UpdateAnchors();
}

// The offsets come in the order left, bottom, right, top, not in pairs of opposite sides.
void RectBase::SetAnchor(Transform* target, int left, int bottom, int right, int top) {
    SetAnchor(target, 0.f, left, 0.f, bottom, 1.f, right, 1.f, top);
}

void RectBase::SetAnchor(Transform* target, float leftRel, int left, float bottomRel, int bottom, float rightRel,
                         int right, float topRel, int top) {
    leftAnchor.Set(target, leftRel, left);
    bottomAnchor.Set(target, bottomRel, bottom);
    rightAnchor.Set(target, rightRel, right);
    topAnchor.Set(target, topRel, top);
    UpdateAnchors();
}

// Drops only the targets. The relative and absolute values remain, and the rect stays where it is
// because no anchor update follows.
void RectBase::ClearAnchors() {
    leftAnchor.target.Reset();
    rightAnchor.target.Reset();
    bottomAnchor.target.Reset();
    topAnchor.target.Reset();
}

namespace {

// The target's sides (left, top, right, bottom mid-points) in `space`, or its
// position repeated when it has no rect.
void TargetSides(Transform* target, Transform* space, Vector3 sides[4]) {
    if (auto* rect = target->GetComponent<RectBase>()) {
        rect->GetSides(space, sides);
        return;
    }
    // For a target without a rect all sides coincide, so the relative part of an anchor has no
    // effect and only the absolute offset counts. A null space leaves the point in world
    // coordinates.
    Vector3 p = target->Position();
    if (space) p = space->InverseTransformPoint(p);
    for (int i = 0; i < 4; ++i) sides[i] = p;
}

} // namespace

// Interpolates between the target's two opposite sides and adds the offset. With sides at -200 and
// 200, relative 0.25 and absolute 10, the result is -200 + 100 + 10 = -90. The target is used
// without a check, so callers test IsSet() first.
float RectBase::AnchorSide(const AnchorPoint& a, Transform* space, bool horizontal) {
    Vector3 sides[4];
    TargetSides(a.target.Get(), space, sides);
    float lo = horizontal ? sides[0].x : sides[3].y;
    float hi = horizontal ? sides[2].x : sides[1].y;
    return lo + (hi - lo) * a.relative + static_cast<float>(a.absolute);
}

// Recomputes the offsets so that the anchors describe the rect's present place; targets and
// relative values stay as they are.
void RectBase::ResetAnchors() {
    if (!IsAnchored()) return;
    Transform* space = transform()->parent();
    Vector3 mine[4];
    GetSides(space, mine);
    auto reset = [&](AnchorPoint& a, float now, bool horizontal) {
        if (!a.IsSet()) return;
        int saved = a.absolute;
        // With the offset at zero, AnchorSide yields the bare anchor position. If that is 100 and
        // the side is now at 112.6, the new offset is 13. A difference that is not finite puts the
        // old offset back.
        a.absolute = 0;
        float base = AnchorSide(a, space, horizontal);
        float diff = now - base;
        a.absolute = std::isfinite(diff) ? static_cast<int>(std::lround(diff)) : saved;
    };
    reset(leftAnchor, mine[0].x, true);
    reset(rightAnchor, mine[2].x, true);
    reset(bottomAnchor, mine[3].y, false);
    reset(topAnchor, mine[1].y, false);
}

void RectBase::UpdateAnchors() {
    if (IsAnchored()) OnAnchor();
}

// Multiplies up the chain of parent rects: 0.5 under 0.8 under 1 gives 0.4. Objects without a rect
// in between do not break the chain.
float RectBase::FinalAlpha() const {
    RectBase* parent = ParentRect();
    return parent ? Alpha() * parent->FinalAlpha() : Alpha();
}

// Expects corners in the order bottom-left, top-left, top-right, bottom-right; the mid-points then
// come out as left, top, right, bottom. A null relativeTo leaves them in world space.
void RectBase::GetSides(Transform* relativeTo, Vector3 sides[4]) const {
    Vector3 c[4];
    GetWorldCorners(c);
    sides[0] = (c[0] + c[1]) * 0.5f;
    sides[1] = (c[1] + c[2]) * 0.5f;
    sides[2] = (c[2] + c[3]) * 0.5f;
    sides[3] = (c[3] + c[0]) * 0.5f;
    if (relativeTo)
        for (int i = 0; i < 4; ++i) sides[i] = relativeTo->InverseTransformPoint(sides[i]);
}

RectBase* RectBase::ParentRect() const {
    // Starts at the parent object, so a rect never finds itself, which would make FinalAlpha
    // recurse forever.
    for (SceneObject* o = gameObject()->Parent(); o; o = o->Parent()) {
        if (o->IsDying()) continue;
        if (auto* r = o->GetComponent<RectBase>()) return r;
    }
    return nullptr;
}

UiRoot* RectBase::Root() const { return gameObject()->GetComponentInParent<UiRoot>(true); }

Camera* RectBase::AnchorCamera() const { return Camera::FindCameraForLayer(gameObject()->Layer()); }

void RectBase::Invalidate(bool includeChildren) {
    alphaFrame_ = -1;
    if (!includeChildren) return;
    for (auto* r : gameObject()->GetComponentsInChildren<RectBase>(true))
        if (r != this) r->alphaFrame_ = -1;
}

void RectBase::Awake() { OnInit(); }

void RectBase::OnEnable() {
    if (updateAnchors == UpdateAnchorsMode::OnEnable) UpdateAnchors();
    // Makes the first Update after each enable run the anchors once more in OnEnable mode.
    anchorsCached_ = false;
}

void RectBase::Start() {
    OnStart();
    // OnStart runs first, so anchors it sets are already applied by this update. OnEnable mode is
    // included here as well as in OnEnable and the first Update.
    if (updateAnchors == UpdateAnchorsMode::OnStart || updateAnchors == UpdateAnchorsMode::OnEnable) UpdateAnchors();
}

void RectBase::Update() {
    // Anchors set to follow "on enable" settle once more in the first update
    // after the enable, when targets enabled in the same pass are placed.
    if (updateAnchors == UpdateAnchorsMode::OnUpdate ||
        (updateAnchors == UpdateAnchorsMode::OnEnable && !anchorsCached_))
        UpdateAnchors();
    anchorsCached_ = true;
    // Comes after the anchors, so a subclass's OnUpdate works with the rect already placed for
    // this frame.
    OnUpdate();
}

void RectBase::OnDisable() {}

// Passes each anchor target through remap, so that a cloned rect can follow the cloned counterpart
// of its target.
void RectBase::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    RemapClonedRef(leftAnchor.target, remap);
    RemapClonedRef(rightAnchor.target, remap);
    RemapClonedRef(bottomAnchor.target, remap);
    RemapClonedRef(topAnchor.target, remap);
}

} // namespace pf::ui
