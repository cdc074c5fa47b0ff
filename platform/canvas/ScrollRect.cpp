/*
 * Moves a content rect behind a viewport by changing its anchored position. Drag and wheel
 * handlers place the content directly, while LateUpdate springs it back, coasts, samples drag
 * velocity and reports movement. They share two cached bounds, both in the viewport's local space,
 * which UpdateBounds must refresh before CalculateOffset can measure how far a move overshoots an
 * edge. OnBeginDrag records the start points that OnDrag measures from.
 */
#include "platform/canvas/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/canvas/Canvas.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"

namespace pf::canvas {

namespace {
// Turns an overshoot into the smaller distance shown past the edge. The result keeps the sign and
// approaches viewSize without reaching it: 100 over a view of 200 gives (1 - 1 / 1.275) × 200,
// about 43. The zero check avoids a division by zero.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.f) return 0.f;
    float sign = overStretching < 0.f ? -1.f : 1.f;
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * sign;
}
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

// Copies settings only: velocity, drag state, previous position and listeners start fresh. The
// content and viewport references still name the source's objects until RemapClonedReferences
// runs.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_) {}

RectTransform* ScrollRect::content() const { return content_.Get(); }
void ScrollRect::SetContent(RectTransform* rect) { content_ = rect; }
RectTransform* ScrollRect::viewport() const {
    if (viewport_) return viewport_.Get();
    return dynamic_cast<RectTransform*>(transform());
}
void ScrollRect::SetViewport(RectTransform* rect) { viewport_ = rect; }

// Without a viewport both bounds keep their last values; without content only the content bounds
// are reset.
void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    if (!view) return;
    Rect vr = view->GetRect();
    viewBounds_ = Bounds(Vector3(vr.Center().x, vr.Center().y, 0.f), Vector3(vr.width, vr.height, 0.f));
    RectTransform* c = content_.Get();
    if (!c) {
        contentBounds_ = Bounds();
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // All four corners are needed because rotated content may have its extremes at any of them;
    // the result is the box around them.
    Vector3 lo = view->InverseTransformPoint(corners[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vector3 p = view->InverseTransformPoint(corners[i]);
        lo = Vector3(std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), 0.f);
        hi = Vector3(std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), 0.f);
    }
    Bounds b;
    b.SetMinMax(Vector3(lo.x, lo.y, 0.f), Vector3(hi.x, hi.y, 0.f));
    // Content smaller than the view is placed by its pivot within the view.
    Vector3 size = b.Size(), center = b.Center();
    Vector2 pivot = c->Pivot();
    Vector3 excess = viewBounds_.Size() - size;
    if (excess.x > 0.f) {
        // Growing the bounds to the view size keeps the pivot's side in place. With content 60
        // wide, a view of 100 and pivot 0, the centre moves by +20 and the half width grows from
        // 30 to 50, so the left edge stays put. Bounds no smaller than the view also mean that
        // CalculateOffset has at most one edge to correct per axis.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.Size().x;
    }
    if (excess.y > 0.f) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.Size().y;
    }
    contentBounds_ = Bounds(center, Vector3(size.x, size.y, 0.f));
}

// Returns the correction to add to a move of delta so that no gap opens between a content edge and
// the view edge. For a view of 0 to 100 and content of 0 to 300, a delta of 20 gives -20, and a
// delta of -220 puts the far edge at 80 and gives 20. Axes that are switched off give zero, and
// the 0.001 tolerance ignores rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector3 mn = contentBounds_.Min(), mx = contentBounds_.Max();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal_) || (axis == 1 && !vertical_)) continue;
        float lo = At(mn, axis) + At(delta, axis), hi = At(mx, axis) + At(delta, axis);
        float vlo = At(viewBounds_.Min(), axis), vhi = At(viewBounds_.Max(), axis);
        float maxOffset = vhi - hi, minOffset = vlo - lo;
        if (minOffset < -0.001f) At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    // An axis that is switched off keeps its current coordinate, so callers may pass a full
    // position.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (!(position == current)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    // Reading the position refreshes the cached bounds, so this const getter does write to
    // members.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    float hidden = contentBounds_.Size().x - viewBounds_.Size().x;
    if (hidden <= 0.f) return viewBounds_.Min().x > contentBounds_.Min().x ? 1.f : 0.f;
    // With a view of 0 to 100 and content of -50 to 250, 200 units are hidden and the result is 50
    // / 200 = 0.25.
    return (viewBounds_.Min().x - contentBounds_.Min().x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    float hidden = contentBounds_.Size().y - viewBounds_.Size().y;
    if (hidden <= 0.f) return viewBounds_.Min().y > contentBounds_.Min().y ? 1.f : 0.f;
    return (viewBounds_.Min().y - contentBounds_.Min().y) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c || std::isnan(value)) return;
    UpdateBounds();
    float hidden = At(contentBounds_.Size(), axis) - At(viewBounds_.Size(), axis);
    if (hidden <= 0.f) return;
    // Inverse of the getters: 0.25 with 200 hidden units puts the content's lower edge 50 below
    // the view's. The value isn't limited to 0..1, so 1.5 places the content past its edge.
    float contentMin = At(viewBounds_.Min(), axis) - value * hidden;
    float shift = contentMin - At(contentBounds_.Min(), axis);
    Vector2 pos = c->AnchoredPosition();
    At(pos, axis) += shift;
    if (std::fabs(shift) > 0.0001f) {
        // Set directly: a normalized position applies on either axis.
        c->SetAnchoredPosition(pos);
        UpdateBounds();
    }
    // Clears both axes, even though one was set, so leftover inertia can't carry the content away
    // from the requested position.
    velocity_ = Vector2();
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position,
                                                                    eventData.pressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Stops coasting content before OnBeginDrag, whether or not a drag follows.
    velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // dragging_ is set last, so OnDrag does nothing unless both start points were recorded.
    if (!LocalCursor(eventData, pointerStartLocalCursor_)) return;
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_)
        return;
    Vector2 local;
    if (!LocalCursor(eventData, local)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so the rubber reduction isn't
    // compounded from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    // The full offset has already put the content back at its edge. Elastic movement then lets it
    // out again by the reduced distance; Clamped stays at the edge.
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept, so LateUpdate can coast with it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // A positive wheel y lowers the content's anchored y.
    delta.y *= -1.f;
    if (vertical_ && !horizontal_) {
        // With one axis enabled, the larger component drives it. In vertical mode a scrollDelta of
        // (3, -1) becomes y = 1 after the flip, then y = 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Only Clamped is limited here; Elastic may overshoot and is pulled back in LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2());
    if (!dragging_ && dt > 0.f && (!(offset == Vector2()) || !(velocity_ == Vector2()))) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring handles an axis only while it is past its edge; otherwise that axis
            // coasts below. SmoothDamp updates speed in place, so it is written back for the next
            // frame.
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0.f) {
                float speed = At(velocity_, axis);
                float smooth = elasticity_;
                At(position, axis) = Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                                       smooth, std::numeric_limits<float>::infinity(), dt);
                if (std::fabs(speed) < 1.f) speed = 0.f;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second however many frames it took.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::fabs(At(velocity_, axis)) < 1.f) At(velocity_, axis) = 0.f;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Corrects the planned position before it is applied to the content.
            Vector2 clampOffset = CalculateOffset(position - c->AnchoredPosition());
            position += clampOffset;
            // Hitting the edge stops the motion on that axis.
            if (clampOffset.x != 0.f) velocity_.x = 0.f;
            if (clampOffset.y != 0.f) velocity_.y = 0.f;
        }
        SetContentAnchoredPosition(position);
    }
    // Blends towards the measured drag speed, which smooths out uneven frames. With dt 0.02 the
    // weight is 0.2, so going from 0 towards 500 gives 100.
    if (dragging_ && inertia_ && dt > 0.f && hasPrev_) {
        Vector2 newVelocity = (c->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.f);
    }
    Vector2 now = c->AnchoredPosition();
    if (hasPrev_ && !(now == prevPosition_)) onValueChanged_.Raise(normalizedPosition());
    // Stores the position read before the event was raised, so a listener that moves the content
    // causes another event in the next LateUpdate.
    prevPosition_ = now;
    hasPrev_ = true;
}

// Forgets the old position, so movement while disabled causes neither an event nor a velocity
// jump.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
    // Later OnDrag calls are ignored until a new OnBeginDrag.
    dragging_ = false;
    velocity_ = Vector2();
}

// Passes the copied references through remap; a clone still holding the source's content would
// scroll that instead of its own.
void ScrollRect::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    RemapClonedRef(content_, remap);
    RemapClonedRef(viewport_, remap);
}

} // namespace pf::canvas
