#pragma once
// The base of everything that has a rectangle in the widget kit (widgets and
// panels): side anchors and the alpha chain.
//
// Anchors: each side may follow a target transform. A side's value is
// `relative` of the way across the target's matching axis (0 = its left or
// bottom edge, 1 = its right or top edge) plus `absolute` pixels. Targets
// with a RectBase use its world corners; other targets use their position
// (relative then has no effect). Anchors update on enable, on start or every
// update (`UpdateAnchorsMode`); ResetAnchors() keeps the relative values and
// recomputes the absolute ones from where the sides are now.
//
// Decided: "on enable" applies in OnEnable, in Start and once more in the
// first Update after each enable (targets enabled in the same pass are placed
// by then); "on start" applies in Start only; "on update" every Update.
// Unanchored sides stay where they are. A destroyed target reads as no
// anchor, leaving the rect in place.
#include <functional>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class Camera;
class Transform;
}

namespace pf::ui {

class Panel;
class UiRoot;

struct AnchorPoint {
    Ref<Transform> target;
    float relative = 0.f;
    int absolute = 0;

    bool IsSet() const { return static_cast<bool>(target); }
    void Set(Transform* t, float rel, int abs);
    void Set(float rel, int abs) { relative = rel; absolute = abs; }
};

enum class UpdateAnchorsMode { OnEnable = 0, OnUpdate = 1, OnStart = 2 };

class RectBase : public ScriptBehaviour {
public:
    AnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    UpdateAnchorsMode updateAnchors = UpdateAnchorsMode::OnUpdate;

    bool IsAnchored() const;
    bool IsFullyAnchored() const;
    // Every side to the matching side of `target` (relative 0, 1, 0, 1,
    // absolute 0): the rect fills the target.
    void SetAnchor(Transform* target);
    // Left and bottom relative 0, right and top relative 1, with these pixel
    // offsets (the widget kit's SetAnchor(go, left, bottom, right, top)).
    void SetAnchor(Transform* target, int left, int bottom, int right, int top);
    void SetAnchor(Transform* target, float leftRel, int left, float bottomRel, int bottom, float rightRel,
                   int right, float topRel, int top);
    // Clears the targets and keeps the rectangle where it is.
    void ClearAnchors();
    void ResetAnchors();
    void UpdateAnchors();

    // Alpha of this rect, own alpha times the nearest parent rect's.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual float FinalAlpha() const;

    // Corners in world and local space: bottom-left, top-left, top-right,
    // bottom-right.
    virtual void GetWorldCorners(Vector3 corners[4]) const = 0;
    virtual void GetLocalCorners(Vector3 corners[4]) const = 0;
    // Sides relative to `relativeTo` (left, top, right, bottom order as the
    // widget kit: x = left, y = top, z = right, w = bottom).
    virtual void GetSides(Transform* relativeTo, Vector3 sides[4]) const;
    // Moves/resizes to x, y, width, height in the parent's space.
    virtual void SetRect(float x, float y, float width, float height) = 0;

    // The nearest RectBase above this one, or null.
    RectBase* ParentRect() const;
    UiRoot* Root() const;
    // The camera that draws this rect's layer, or null.
    Camera* AnchorCamera() const;

    void Invalidate(bool includeChildren);

    // --- lifecycle (derived classes call the base first) ---
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    RectBase() = default;
    RectBase(const RectBase& other) = default;
    // Applies the anchors to this rect (widgets move sides, panels move the
    // clip region).
    virtual void OnAnchor() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnInit() {}
    // Where an anchored side lies along one axis of `space` (null: world):
    // the target's matching sides mixed by `relative`, plus `absolute`.
    static float AnchorSide(const AnchorPoint& a, Transform* space, bool horizontal);

    bool anchorsCached_ = false;
    mutable int alphaFrame_ = -1;
};

} // namespace pf::ui
