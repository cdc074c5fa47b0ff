#pragma once
// The transform of UI objects: a rectangle placed by anchors in its parent's
// rectangle, in its simplest faithful form (no layout drivers).
//
// - The anchored position, anchors, pivot and size delta are the stored
//   values; the local x/y is derived: the anchor reference point (the
//   anchors' box interpolated at the pivot, inside the parent's rect) plus
//   the anchored position. So a parent that changes size moves and
//   stretches its children as their anchors say. z stays the local z.
// - A parent that is not a RectTransform (or none) counts as a zero-size
//   rectangle at its origin.
// - Rect(): size = parent size * (anchorMax - anchorMin) + sizeDelta, with
//   its origin at -pivot * size (local coordinates).
#include <cstdint>

#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"

namespace pf {

class RectTransform : public Transform {
public:
    RectTransform();
    RectTransform(const RectTransform& other);
    ~RectTransform() override;
    std::unique_ptr<Component> CloneComponent() const override;

    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) {
        anchorMin_ = v;
        InvalidateRects();
    }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) {
        anchorMax_ = v;
        InvalidateRects();
    }
    Vector2 Pivot() const { return pivot_; }
    // Keeps the anchored position (the rect moves around the new pivot).
    void SetPivot(Vector2 v) {
        pivot_ = v;
        InvalidateRects();
    }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) {
        sizeDelta_ = v;
        InvalidateRects();
    }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector3 AnchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
    void SetAnchoredPosition3D(Vector3 v);

    // Corner offsets from the anchors (lower-left and upper-right).
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // In local coordinates.
    Rect GetRect() const;
    // Makes the rect `size` long on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // World positions of the corners: lower-left, upper-left, upper-right,
    // lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    void GetLocalCorners(Vector3 corners[4]) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // Every rect is computed again on its next read. Called by each change
    // that can move one (a rect transform's anchors, pivot or size, one made
    // or gone, an object moved to another parent), so that a rect read again
    // and again without a change, as the canvas reads every graphic's each
    // frame, is computed once.
    static void InvalidateRects() { ++s_rectEpoch; }

private:
    inline static std::uint64_t s_rectEpoch = 1;
    mutable std::uint64_t rectEpoch_ = 0;
    mutable Rect rect_{};

    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 anchoredPosition_;
};

} // namespace pf
