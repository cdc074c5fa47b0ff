/*
 * Derives a rectangle and local position from anchors, pivot, size delta and anchored position,
 * and converts back when a caller sets an edge, a size or a local position. GetRect asks the
 * parent for its rect, which may in turn ask its own parent, and caches the answer under a global
 * epoch. Whatever changes an input of that calculation has to call InvalidateRects, or stale rects
 * are returned throughout the subtree.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/SceneObject.h"

namespace pf {

// A rect transform made or gone changes what its children's parent rect is.
RectTransform::RectTransform() { InvalidateRects(); }

// The cached rect and its epoch are not copied, so the copy computes its own rect on first read.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other), anchorMin_(other.anchorMin_), anchorMax_(other.anchorMax_), pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_), anchoredPosition_(other.anchoredPosition_) {
    InvalidateRects();
}

RectTransform::~RectTransform() { InvalidateRects(); }

std::unique_ptr<Component> RectTransform::CloneComponent() const { return std::make_unique<RectTransform>(*this); }

Rect RectTransform::ParentRect() const {
    // The cast also yields null when there is no parent, so roots take the zero-size branch.
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->GetRect();
    return Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect();
    const Vector2 min = pr.Position() + Vector2::Scale(pr.Size(), anchorMin_);
    const Vector2 max = pr.Position() + Vector2::Scale(pr.Size(), anchorMax_);
    // With a parent rect from x -100 to 100, anchors 0 and 1 and pivot 0.25, the reference x is
    // -50.
    return min + Vector2::Scale(max - min, pivot_);
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 xy = AnchorReference() + anchoredPosition_;
    return {xy.x, xy.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Inverse of LocalPosition: only the offset from the anchor reference is stored, so a later
    // change of the parent's size still moves the object. No invalidation is needed, because
    // GetRect does not read the position.
    anchoredPosition_ = Vector2(position.x, position.y) - AnchorReference();
    localPosition_.z = position.z;
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = {v.x, v.y};
    localPosition_.z = v.z;
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 change = v - OffsetMin();
    sizeDelta_ -= change;
    // Moving the position by the share of the change beyond the pivot keeps OffsetMax fixed. With
    // size delta 100, pivot 0.5 and position 0, raising the minimum from -50 to -30 gives size
    // delta 80 and position 10, so the maximum stays 50.
    anchoredPosition_ += Vector2::Scale(change, Vector2::one - pivot_);
    InvalidateRects();
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 change = v - OffsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    InvalidateRects();
}

Rect RectTransform::GetRect() const {
    // The epoch starts at 1 and rectEpoch_ at 0, so the first read always computes.
    if (rectEpoch_ == s_rectEpoch) return rect_;
    const Vector2 parentSize = ParentRect().Size();
    // A parent 200 wide, anchors 0 and 1 and a size delta of -20 give width 180; with pivot 0.5
    // the rect starts at x -90.
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    rectEpoch_ = s_rectEpoch;
    return rect_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().Size();
    const int i = static_cast<int>(axis);
    // Solves GetRect's size formula for the size delta: for size 150 in a parent 200 wide with
    // anchors 0.25 and 0.75, it is 150 - 100 = 50.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    InvalidateRects();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = GetRect();
    corners[0] = {r.XMin(), r.YMin(), 0.f};
    corners[1] = {r.XMin(), r.YMax(), 0.f};
    corners[2] = {r.XMax(), r.YMax(), 0.f};
    corners[3] = {r.XMax(), r.YMin(), 0.f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    // Converts in place, so the caller's array briefly holds local corners.
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

} // namespace pf
