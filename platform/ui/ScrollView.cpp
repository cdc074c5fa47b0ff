/*
 * Turns pointer drags, wheel steps and scroll bar changes into paired moves of the view's
 * transform and its panel's clip offset. Input arrives through PressAt, DragTo and Scroll, which
 * fill momentum_ and scroll_ and raise shouldMove_; LateUpdate then spends them frame by frame
 * until the view rests. Pointer and momentum moves end in MoveRelative, while bar values and
 * resets go through SetDragAmount. Both refresh the bars, and ignoreCallbacks_ stops the bars'
 * change events from moving the view again. The measurements rest on the cached bounds, which must
 * be invalidated when the content changes.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringMath.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Tools.h"
#include "platform/ui/UiCamera.h"

namespace pf::ui {

// Copies the settings and the handles only. The std::function callbacks, press state, momentum,
// cached panel and bounds start at their defaults, so a clone made in the middle of a drag is at
// rest. The bar handles still name the source's bars until RemapClonedReferences runs.
ScrollView::ScrollView(const ScrollView& other)
    : ScriptBehaviour(other),
      UiEvents(other),
      movement(other.movement),
      dragEffect(other.dragEffect),
      restrictWithinPanel(other.restrictWithinPanel),
      constrainOnDrag(other.constrainOnDrag),
      disableDragIfFits(other.disableDragIfFits),
      smoothDragStart(other.smoothDragStart),
      iOSDragEmulation(other.iOSDragEmulation),
      scrollWheelFactor(other.scrollWheelFactor),
      momentumAmount(other.momentumAmount),
      dampenStrength(other.dampenStrength),
      contentPivot(other.contentPivot),
      customMovement(other.customMovement),
      showScrollBars(other.showScrollBars),
      horizontalScrollBar(other.horizontalScrollBar),
      verticalScrollBar(other.verticalScrollBar),
      centerOnChild(other.centerOnChild) {}

std::unique_ptr<Component> ScrollView::CloneComponent() const { return std::make_unique<ScrollView>(*this); }

void ScrollView::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    RemapClonedRef(horizontalScrollBar, remap);
    RemapClonedRef(verticalScrollBar, remap);
    RemapClonedRef(centerOnChild, remap);
    // Forces the next GetPanel to look on the clone's own object.
    panel_.Reset();
}

// Looked up on first use and again for as long as the handle is empty, so a panel added later is
// still found. Callers must handle null.
Panel* ScrollView::GetPanel() const {
    if (!panel_) panel_ = Ref<Panel>(gameObject() ? gameObject()->GetComponent<Panel>() : nullptr);
    return panel_.Get();
}

Transform* ScrollView::CachedTransform() const { return transform(); }

Bounds ScrollView::GetBounds() const {
    if (!calculatedBounds_) {
        // Raised before measuring, so a nested call would get the old bounds_ instead of
        // recursing. Measuring the transform relative to itself keeps the result valid while the
        // view moves; only changes in the content make it stale.
        calculatedBounds_ = true;
        Transform* t = transform();
        bounds_ = Tools::CalculateRelativeWidgetBounds(t, t);
    }
    return bounds_;
}

bool ScrollView::CanMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0.f);
}

bool ScrollView::CanMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0.f);
}

namespace {
// The usable view along an axis: the clip size less the soft edges.
float ViewExtent(const Panel& panel, int axis) {
    Vector4 clip = panel.FinalClipRegion();
    float size = axis == 0 ? clip.z : clip.w;
    // Both edges fade, hence twice the softness: a 300 wide clip with softness 10 leaves 280.
    if (panel.ClippingMode() == Clipping::SoftClip) size -= 2.f * (axis == 0 ? panel.clipSoftness.x : panel.clipSoftness.y);
    return size;
}
} // namespace

bool ScrollView::ShouldMoveHorizontally() const {
    Panel* p = GetPanel();
    if (!p) return false;
    float size = GetBounds().Size().x;
    // The small slack keeps float rounding from making content of exactly the view's size
    // scrollable.
    return size > ViewExtent(*p, 0) + 0.001f;
}

bool ScrollView::ShouldMoveVertically() const {
    Panel* p = GetPanel();
    if (!p) return false;
    float size = GetBounds().Size().y;
    return size > ViewExtent(*p, 1) + 0.001f;
}

bool ScrollView::ShouldMove() const {
    if (!disableDragIfFits) return true;
    Panel* p = GetPanel();
    if (!p) return false;
    Bounds b = GetBounds();
    Vector3 off = p->CalculateConstrainOffset(Vector2{b.Min().x, b.Min().y}, Vector2{b.Max().x, b.Max().y});
    // Content that fits but lies outside the clip region still counts as movable, so the user can
    // bring it back.
    if (std::abs(off.x) > 0.01f || std::abs(off.y) > 0.01f) return true;
    return (CanMoveHorizontally() && ShouldMoveHorizontally()) || (CanMoveVertically() && ShouldMoveVertically());
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    return RestrictWithinBounds(instant, true, true);
}

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    Panel* p = GetPanel();
    if (!p) return false;
    Bounds b = GetBounds();
    Vector3 constraint =
        p->CalculateConstrainOffset(Vector2{b.Min().x, b.Min().y}, Vector2{b.Max().x, b.Max().y});
    if (!horizontal) constraint.x = 0.f;
    if (!vertical) constraint.y = 0.f;
    constraint.z = 0.f;
    // The limit is on the squared length, so corrections shorter than about 0.32 units are ignored
    // and the view can settle instead of correcting forever.
    if (constraint.SqrMagnitude() <= 0.1f) return false;
    // Only MomentumAndSpring eases back; the other effects move at once even when instant is
    // false. The spring's target is rounded to whole units so the content comes to rest on them.
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        Vector3 pos = transform()->LocalPosition() + constraint;
        pos.x = Mathf::Round(pos.x);
        pos.y = Mathf::Round(pos.y);
        SpringPanel* sp = SpringPanel::Begin(gameObject(), pos, 8.f);
        sp->ignoreTimeScale = true;
    } else {
        MoveRelative(constraint);
        // Momentum ends only on an axis that was corrected, so hitting the side edge does not stop
        // a vertical fling. The wheel amount is shared by both axes and is dropped altogether.
        if (std::abs(constraint.x) > 0.01f) momentum_.x = 0.f;
        if (std::abs(constraint.y) > 0.01f) momentum_.y = 0.f;
        momentum_.z = 0.f;
        scroll_ = 0.f;
    }
    return true;
}

void ScrollView::DisableSpring() {
    if (SceneObject* go = gameObject())
        if (auto* sp = go->GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

// A move of (10, 0) adds 10 to the local x and takes 10 from the clip offset's x; changing one
// without the other would shift the visible window. The bounds are relative to this transform, so
// the cached ones still serve for the bars.
void ScrollView::MoveRelative(Vector3 relative) {
    Transform* t = transform();
    t->SetLocalPosition(t->LocalPosition() + relative);
    if (Panel* p = GetPanel()) {
        Vector2 co = p->ClipOffset();
        co.x -= relative.x;
        co.y -= relative.y;
        p->SetClipOffset(co);
    }
    UpdateScrollbars(false);
}

void ScrollView::MoveAbsolute(Vector3 absolute) {
    Transform* t = transform();
    // Taking the difference of two transformed points cancels the translation and leaves the
    // offset with rotation and scale applied.
    Vector3 a = t->InverseTransformPoint(absolute);
    Vector3 b = t->InverseTransformPoint(Vector3{});
    MoveRelative(a - b);
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    Panel* p = GetPanel();
    if (!p) return;
    // A spring left running would go on pulling towards its own target and undo this placement.
    DisableSpring();
    Bounds b = GetBounds();
    if (b.Min().x == b.Max().x || b.Min().y == b.Max().y) return;

    Vector4 clip = p->FinalClipRegion();
    float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
    // These are the clip centres at which the view's edges meet the content's edges. With content
    // from 0 to 1000, a clip width of 300 and softness 10, left is 0 + 150 - 10 = 140 and right is
    // 1000 - 150 + 10 = 860, so x = 0.5 centres the clip at 500. UpdateScrollbars reads that back
    // as (500 - 140) / 720 = 0.5.
    float left = b.Min().x + hx, right = b.Max().x - hx;
    float bottom = b.Min().y + hy, top = b.Max().y - hy;
    if (p->ClippingMode() == Clipping::SoftClip) {
        left -= p->clipSoftness.x;
        right += p->clipSoftness.x;
        bottom -= p->clipSoftness.y;
        top += p->clipSoftness.y;
    }
    // Where the clip centre must be for these fractions.
    float ox = Mathf::Lerp(left, right, x);
    // Top comes first because y counts down from the top while local y grows upwards.
    float oy = Mathf::Lerp(top, bottom, y);

    // Position and clip offset always move together; the flag only decides
    // whether the bars follow.
    Transform* t = transform();
    Vector3 pos = t->LocalPosition();
    // The transform moves by the old centre minus the new one, the reverse of the clip's shift. An
    // axis that cannot move keeps both its position and its clip centre.
    if (CanMoveHorizontally()) pos.x += clip.x - ox;
    if (CanMoveVertically()) pos.y += clip.y - oy;
    t->SetLocalPosition(pos);
    if (CanMoveHorizontally()) clip.x = ox;
    if (CanMoveVertically()) clip.y = oy;
    // The panel stores an offset from its base region, so the base centre is taken off the wanted
    // centre.
    Vector4 base = p->BaseClipRegion();
    p->SetClipOffset(Vector2{clip.x - base.x, clip.y - base.y});
    if (updateScrollbars) UpdateScrollbars(false);
}

void ScrollView::ResetPosition() {
    if (!gameObject() || !gameObject()->ActiveInHierarchy()) return;
    // Content is often added or removed just before a reset, so the old bounds cannot be used.
    calculatedBounds_ = false;
    // The pivot's y is flipped because drag fractions start at the top: a pivot y of 1 becomes
    // fraction 0.
    Vector2 pv = PivotOffset(contentPivot);
    // First place the content, then let the bars follow the settled place.
    SetDragAmount(pv.x, 1.f - pv.y, false);
    SetDragAmount(pv.x, 1.f - pv.y, true);
}

void ScrollView::UpdateScrollbars() { UpdateScrollbars(true); }

void ScrollView::UpdateScrollbars(bool recalculateBounds) {
    Panel* p = GetPanel();
    if (!p) return;
    if (recalculateBounds) calculatedBounds_ = false;
    Bounds b = GetBounds();
    Vector4 clip = p->FinalClipRegion();
    auto axis = [&](int i, float& value, float& size) {
        float viewSize = ViewExtent(*p, i);
        float half = viewSize * 0.5f;
        float centre = i == 0 ? clip.x : clip.y;
        float contentMin = i == 0 ? b.Min().x : b.Min().y;
        float contentMax = i == 0 ? b.Max().x : b.Max().y;
        float contentSize = contentMax - contentMin;
        // How far the view has gone from the content's start (left, or top).
        float travelled = i == 0 ? (centre - half) - contentMin : contentMax - (centre + half);
        float range = contentSize - viewSize;
        // Content that fits has no range to divide by; the bar then reads as at the start and
        // fully visible.
        if (contentSize <= 0.f || range <= 0.f) {
            value = 0.f;
            size = 1.f;
            return;
        }
        // Not clamped, so it leaves 0..1 while the content is pulled past an edge. The size
        // shrinks by the overshoot: with a view of 280, content of 1000 and travelled at -20, the
        // value is about -0.028 and the size (280 - 20) / 1000 = 0.26 instead of 0.28.
        value = travelled / range;
        float over = std::max(0.f, -travelled) + std::max(0.f, travelled - range);
        size = Mathf::Clamp01((viewSize - over) / contentSize);
    };
    axis(0, hValue_, hSize_);
    axis(1, vValue_, vSize_);
    PushScrollbars();
}

float ScrollView::ReadScrollbar(ProgressBar* bar) const { return bar->Value(); }

void ScrollView::PushScrollbars() {
    // The old value is restored rather than false, because UpdatePosition calls this with the flag
    // already up and needs it to stay up until it has finished.
    bool was = ignoreCallbacks_;
    // The bars' change lists lead back here; setting them must not move us.
    ignoreCallbacks_ = true;
    if (ProgressBar* bar = horizontalScrollBar.Get()) bar->Set(hValue_, true);
    if (ProgressBar* bar = verticalScrollBar.Get()) bar->Set(vValue_, true);
    ignoreCallbacks_ = was;
}

void ScrollView::UpdatePosition() {
    if (ignoreCallbacks_ || (!horizontalScrollBar && !verticalScrollBar)) return;
    // Held for the whole update, so a bar that changes as a result cannot start a second one from
    // inside.
    ignoreCallbacks_ = true;
    calculatedBounds_ = false;
    Vector2 pv = PivotOffset(contentPivot);
    float x = horizontalScrollBar ? ReadScrollbar(horizontalScrollBar.Get()) : pv.x;
    float y = verticalScrollBar ? ReadScrollbar(verticalScrollBar.Get()) : 1.f - pv.y;
    SetDragAmount(x, y, false);
    UpdateScrollbars(true);
    ignoreCallbacks_ = false;
}

void ScrollView::OnScrollBar() {
    if (ignoreCallbacks_) return;
    UpdatePosition();
}

Vector3 ScrollView::ScreenToWorld(Vector2 screen) const {
    if (Camera* cam = UiCamera::CurrentCamera()) return cam->ScreenToWorldPoint(Vector3{screen.x, screen.y, 0.f});
    return Vector3{screen.x, screen.y, 0.f};
}

Vector3 ScrollView::DragPlanePoint(Vector2 screen) const {
    Vector3 w = ScreenToWorld(screen);
    // Project onto the view's plane so depth never leaks into the offset.
    w.z = transform()->Position().z;
    return w;
}

// Without a current touch the position falls back to a default, so a release still gets through to
// PressAt and ends the drag.
void ScrollView::Press(bool pressed) {
    PointerState* touch = UiCamera::CurrentTouch();
    PressAt(pressed, touch ? touch->pos : Vector2{}, UiCamera::CurrentTouchId());
}

void ScrollView::PressAt(bool pressed, Vector2 screenPos, int touchId) {
    if (!IsActiveAndEnabled()) return;
    if (pressed) {
        if (pressed_ && touchId != dragId_) return;  // a second finger does not take over
        if (disableDragIfFits) {
            // Measured afresh, as the answer decides whether the press is taken at all. A refused
            // press leaves pressed_ unset, so the drags and the release that follow it are ignored
            // too.
            calculatedBounds_ = false;
            if (!ShouldMove()) return;
        }
        shouldMove_ = true;
        pressed_ = true;
        dragStarted_ = false;
        dragId_ = touchId;
        // A new press catches moving content: momentum, wheel amount and spring all stop here.
        momentum_ = Vector3{};
        scroll_ = 0.f;
        dragStartOffset_ = Vector2{};
        DisableSpring();
        // The drag's reference point; DragTo measures its first offset from it.
        lastPos_ = DragPlanePoint(screenPos);
        calculatedBounds_ = false;
    } else {
        if (!pressed_ || touchId != dragId_) return;
        pressed_ = false;
        Panel* p = GetPanel();
        // Runs before the spring check below, so a spring started here keeps shouldMove_ up and
        // LateUpdate can report the stop once it ends.
        if (restrictWithinPanel && p && p->ClippingMode() != Clipping::None)
            RestrictWithinBounds(dragEffect == DragEffect::None, CanMoveHorizontally(), CanMoveVertically());
        if (dragStarted_ && onDragFinished) onDragFinished();
        if (!dragStarted_ && momentum_.SqrMagnitude() == 0.f) {
            // A tap that never dragged: nothing moves, so nothing to report.
            SpringPanel* sp = gameObject()->GetComponent<SpringPanel>();
            if (!sp || !sp->Enabled()) shouldMove_ = false;
        }
    }
}

void ScrollView::Drag() {
    PointerState* touch = UiCamera::CurrentTouch();
    if (!touch || !pressed_ || UiCamera::CurrentTouchId() != dragId_) return;
    // Once the content moves, a release counts as a click only for a small drag.
    touch->clickNotification = ClickNotification::BasedOnDelta;
    DragTo(touch->pos, touch->totalDelta, UiCamera::CurrentTouchId());
}

void ScrollView::DragTo(Vector2 screenPos, Vector2 totalDelta, int touchId) {
    if (!pressed_ || !IsActiveAndEnabled() || !shouldMove_ || touchId != dragId_) return;

    if (!dragStarted_) {
        dragStarted_ = true;
        if (smoothDragStart) {
            // Start from where the pointer is now, not from the press point, so
            // the content does not jump by the drag threshold.
            dragStartOffset_ = totalDelta;
        }
        if (onDragStarted) onDragStarted();
    }

    // With a press at x = 100 and a first drag at 112 whose total delta is 12, the point is 112 -
    // 12 = 100 and nothing moves; a next drag at 115 gives 103 and moves the content by 3.
    Vector3 newPos = DragPlanePoint(screenPos - dragStartOffset_);
    Vector3 offset = newPos - lastPos_;
    lastPos_ = newPos;
    if (offset.x == 0.f && offset.y == 0.f) return;

    Transform* t = transform();
    // The axis is locked in local space, so a rotated view scrolls along its own axes. The offset
    // then goes back to world space, which momentum_ and MoveAbsolute use.
    offset = t->InverseTransformDirection(offset);
    switch (movement) {
        case Movement::Horizontal: offset.y = 0.f; break;
        case Movement::Vertical: offset.x = 0.f; break;
        case Movement::Unrestricted: break;
        case Movement::Custom:
            offset.x *= customMovement.x;
            offset.y *= customMovement.y;
            break;
    }
    offset.z = 0.f;
    offset = t->TransformDirection(offset);

    // The lerp adds 0.67 of the scaled offset. With momentumAmount 35, a step of 10 adds 10 * 0.35
    // * 0.67, about 2.35.
    momentum_ = Vector3::Lerp(momentum_, momentum_ + offset * (0.01f * momentumAmount), 0.67f);

    Panel* p = GetPanel();
    bool clipped = p && p->ClippingMode() != Clipping::None;
    if (iOSDragEmulation && dragEffect == DragEffect::MomentumAndSpring && clipped) {
        Bounds b = GetBounds();
        Vector3 off = p->CalculateConstrainOffset(Vector2{b.Min().x, b.Min().y}, Vector2{b.Max().x, b.Max().y});
        if (off.Magnitude() > 1.f) {
            // Past an edge the content follows at half speed, like a rubber band.
            MoveAbsolute(offset * 0.5f);
            momentum_ = momentum_ * 0.5f;
        } else {
            MoveAbsolute(offset);
        }
    } else {
        MoveAbsolute(offset);
    }

    // Without the spring effect nothing eases the content back later, so it is held inside on
    // every drag step. With it, only constrainOnDrag asks for that.
    if (restrictWithinPanel && clipped && dragEffect != DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(true, CanMoveHorizontally(), CanMoveVertically());
    } else if (restrictWithinPanel && clipped && constrainOnDrag) {
        RestrictWithinBounds(true, CanMoveHorizontally(), CanMoveVertically());
    }
}

void ScrollView::Scroll(float delta) {
    if (!IsActiveAndEnabled() || scrollWheelFactor == 0.f || delta == 0.f) return;
    DisableSpring();
    // Wakes LateUpdate, which does nothing while shouldMove_ is down.
    shouldMove_ = shouldMove_ || ShouldMove();
    // Turning the wheel the other way takes effect at once: with a factor of 0.25, 0.5 left over
    // and a delta of -1 give -0.25, not 0.25.
    if ((scroll_ < 0.f) != (delta < 0.f)) scroll_ = 0.f;
    scroll_ += delta * scrollWheelFactor;
}

void ScrollView::Awake() {
    ScriptBehaviour::Awake();
    GetPanel();
}

void ScrollView::OnEnable() {
    ScriptBehaviour::OnEnable();
    // The content may have changed while the view was disabled.
    calculatedBounds_ = false;
}

void ScrollView::Start() {
    ScriptBehaviour::Start();
    // The delegate holds a Ref instead of this, because a bar can outlive the view; its changes
    // are then ignored.
    for (ProgressBar* bar : {horizontalScrollBar.Get(), verticalScrollBar.Get()})
        if (bar) EventDelegate::Add(bar->onChange, EventDelegate([self = Ref<ScrollView>(this)] {
                if (ScrollView* view = self.Get()) view->OnScrollBar();
            }));
    UpdateScrollbars(true);
}

// No release may reach a disabled view, so the press is dropped here; otherwise pressed_ would
// still be set after enabling and the content would wait for a finger that is gone.
void ScrollView::OnDisable() {
    pressed_ = false;
    dragStarted_ = false;
    ScriptBehaviour::OnDisable();
}

void ScrollView::LateUpdate() {
    ScriptBehaviour::LateUpdate();
    if (!shouldMove_) return;
    // Unscaled time keeps scrolling alive while the game is paused.
    float dt = Time::UnscaledDeltaTime();
    Transform* t = transform();

    if (pressed_) {
        // Momentum held under a still finger fades so a pause then release
        // does not fling.
        scroll_ = 0.f;
        // Called for its effect on momentum_; the returned offset is dropped because DragTo moves
        // the content while the finger is down.
        SpringMath::SpringDampen(momentum_, 9.f, dt);
        return;
    }

    if (momentum_.Magnitude() > 0.0001f || std::abs(scroll_) > 0.0001f) {
        // Each frame feeds a twentieth of the remaining wheel amount into the momentum, and
        // scroll_ itself eases to 0, so one wheel step is spread over several frames. The sign is
        // reversed: a positive amount pushes the content towards negative local x or y.
        float s = scroll_ * 0.05f;
        switch (movement) {
            case Movement::Horizontal: momentum_ = momentum_ - t->TransformDirection(Vector3{s, 0.f, 0.f}); break;
            case Movement::Vertical: momentum_ = momentum_ - t->TransformDirection(Vector3{0.f, s, 0.f}); break;
            case Movement::Unrestricted: momentum_ = momentum_ - t->TransformDirection(Vector3{s, s, 0.f}); break;
            case Movement::Custom:
                momentum_ = momentum_ -
                            t->TransformDirection(Vector3{s * customMovement.x, s * customMovement.y, 0.f});
                break;
        }
        scroll_ = SpringMath::SpringLerp(scroll_, 0.f, 20.f, dt);
        // Decays momentum_ in place and returns the distance for this frame.
        Vector3 offset = SpringMath::SpringDampen(momentum_, dampenStrength, dt);
        MoveAbsolute(offset);

        Panel* p = GetPanel();
        if (restrictWithinPanel && p && p->ClippingMode() != Clipping::None) {
            // Centring takes the place of the spring back and waits until the motion has almost
            // died, so a fling is not cut short. Clearing both amounts lets the next frame reach
            // the resting branch below.
            if (centerOnChild && centerOnChild->IsActiveAndEnabled()) {
                if (momentum_.Magnitude() < 0.01f && std::abs(scroll_) < 0.01f) {
                    momentum_ = Vector3{};
                    scroll_ = 0.f;
                    centerOnChild->Recenter();
                }
            } else {
                RestrictWithinBounds(false, CanMoveHorizontally(), CanMoveVertically());
            }
        }
        if (onMomentumMove) onMomentumMove();
        return;
    }

    scroll_ = 0.f;
    momentum_ = Vector3{};
    // A running spring still moves the content, so shouldMove_ stays up and this check repeats
    // each frame. Clearing it afterwards is what limits onStoppedMoving to one call per movement.
    if (auto* sp = gameObject()->GetComponent<SpringPanel>(); sp && sp->Enabled()) return;
    shouldMove_ = false;
    dragStarted_ = false;
    if (onStoppedMoving) onStoppedMoving();
}

} // namespace pf::ui
