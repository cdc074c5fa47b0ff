#pragma once
// A viewport over a larger content rect, dragged or scrolled, with elastic
// or clamped edges and inertia.
//
// Decided:
// - Movement is computed in LateUpdate from unscaled time; content bounds
//   are taken in the viewport's local space (content's corners through the
//   transforms).
// - A normalized position on an axis where the content is not larger than
//   the viewport reads 0 (1 when the content sits above its bottom edge),
//   and setting it does nothing.
// - onValueChanged(normalizedPosition) is raised when the content moved
//   since the last LateUpdate.
// - Velocity stops below 1 unit/s; decelerationRate is the velocity kept
//   per second.
#include "platform/canvas/EventSystem.h"
#include "platform/engine/Bounds.h"
#include "platform/lib/Event.h"

namespace pf {
class RectTransform;
}

namespace pf::canvas {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const;
    void SetContent(RectTransform* rect);
    // The own rect when none was set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rect);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity_ = Vector2(); }
    bool dragging() const { return dragging_; }

    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    // Moves the content (overridable: game code adjusts positions here).
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;

    Bounds viewBounds_;
    Bounds contentBounds_;

private:
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    Event<Vector2> onValueChanged_;
};

} // namespace pf::canvas
