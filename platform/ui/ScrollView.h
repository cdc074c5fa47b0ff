#pragma once
// Scroll views: a clipped panel whose content (the children of the panel's
// object) is dragged around. Moving the content moves the panel's transform
// and shifts its clip offset the opposite way, so the clip region stays put
// on screen while the content appears to move.
//
// - Bounds() are the widget bounds of the content relative to the view's own
//   transform, measured on demand and cached until InvalidateBounds().
// - Dragging: the drag relay (DragScrollView) or the view's own object calls
//   Press(true/false) and Drag(). Drag reads UiCamera::CurrentTouch(): the
//   pointer's screen positions are taken to world space through the current
//   UI camera (pixels are used as world units when there is none).
// - Momentum: each drag adds to the momentum; after release the content keeps
//   moving and the momentum decays (dampenStrength per millisecond of frame
//   time). When it dies and no spring runs, onStoppedMoving is called once.
// - restrictWithinPanel: with MomentumAndSpring a drag past the edges moves at
//   half speed (iOSDragEmulation) and the release springs the content back
//   (SpringPanel, strength 8, in unscaled time); with the other effects the content is kept
//   inside at once.
// - Scroll bars: values are kept in HorizontalScrollValue()/VerticalScrollValue()
//   (0 = start, 1 = end; bar size is the visible fraction) and pushed to the
//   bars set.
// - The wheel adds scrollWheelFactor * delta to a scroll amount that becomes
//   momentum along the main axis.
#include <functional>

#include "platform/engine/Bounds.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widget.h"

namespace pf {
class Transform;
}

namespace pf::ui {

class Panel;
class ProgressBar;
class CenterOnChild;

class ScrollView : public ScriptBehaviour, public UiEvents {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };
    enum class ShowCondition { Always, OnlyIfNeeded, WhenDragging };

    ScrollView() = default;
    ScrollView(const ScrollView& other);

    // --- settings ---
    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    // Only with restrictWithinPanel: drags that would end outside are held back.
    bool constrainOnDrag = false;
    bool disableDragIfFits = false;
    bool smoothDragStart = true;
    bool iOSDragEmulation = true;
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35.f;
    float dampenStrength = 9.f;
    Pivot contentPivot = Pivot::TopLeft;
    Vector2 customMovement{1.f, 0.f};
    ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
    // Handles, so a destroyed bar or centring is simply absent.
    Ref<ProgressBar> horizontalScrollBar;
    Ref<ProgressBar> verticalScrollBar;
    // Set by a CenterOnChild on the content; recentring replaces the spring back.
    Ref<CenterOnChild> centerOnChild;

    // --- callbacks ---
    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    std::function<void()> onMomentumMove;
    std::function<void()> onStoppedMoving;

    // --- state ---
    Panel* GetPanel() const;
    Transform* CachedTransform() const;
    bool isDragging() const { return pressed_ && dragStarted_; }
    bool IsPressed() const { return pressed_; }
    Vector3 currentMomentum() const { return momentum_; }
    void SetCurrentMomentum(Vector3 m) { momentum_ = m; }

    // Widget bounds of the content in the view's local space (cached).
    Bounds GetBounds() const;
    Bounds bounds() const { return GetBounds(); }
    void InvalidateBounds() { calculatedBounds_ = false; }

    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;
    // The content is larger than the view along an axis that can move.
    bool ShouldMoveHorizontally() const;
    bool ShouldMoveVertically() const;
    bool ShouldMove() const;

    // --- moving ---
    // Keeps the content inside the clip region; returns whether it had to
    // move. Not instant with MomentumAndSpring: a SpringPanel does it.
    bool RestrictWithinBounds(bool instant);
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    // Moves the content by `relative` in the view's local space.
    virtual void MoveRelative(Vector3 relative);
    // Moves the content by a world-space offset.
    void MoveAbsolute(Vector3 absolute);
    // Scrolls to a fraction of the scrollable range on each axis (x: 0 left,
    // 1 right; y: 0 top, 1 bottom). Stops a running spring. Does nothing when
    // the content has no size on an axis. The content always moves with its
    // clip offset; updateScrollbars only tells whether the bars follow.
    virtual void SetDragAmount(float x, float y, bool updateScrollbars);
    // Back to the start given by the content pivot.
    virtual void ResetPosition();
    // Puts the scroll bars' values and sizes in line with the content.
    virtual void UpdateScrollbars();
    void UpdateScrollbars(bool recalculateBounds);
    // The position update: scrolls to where the bars say (or the content
    // pivot's start when a bar is missing). Game views override it.
    virtual void UpdatePosition();
    // Called by a scroll bar when its value changes.
    void OnScrollBar();
    void DisableSpring();

    float HorizontalScrollValue() const { return hValue_; }
    float VerticalScrollValue() const { return vValue_; }
    float HorizontalBarSize() const { return hSize_; }
    float VerticalBarSize() const { return vSize_; }

    // --- input (the drag relay calls these) ---
    // Read the pointer from UiCamera::CurrentTouch().
    void Press(bool pressed);
    void Drag();
    // The same with the pointer given: its screen position, its movement
    // since the press and its id (code that drives a view without the UI
    // camera, and tests).
    void PressAt(bool pressed, Vector2 screenPos, int touchId);
    void DragTo(Vector2 screenPos, Vector2 totalDelta, int touchId);
    void Scroll(float delta);
    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(Vector2) override { Drag(); }
    void OnScroll(float delta) override { Scroll(delta); }

    // --- lifecycle ---
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector3 DragPlanePoint(Vector2 screen) const;
    float ReadScrollbar(ProgressBar* bar) const;
    // Hands the values to the bars without their change lists moving the view.
    void PushScrollbars();

    mutable Ref<Panel> panel_;
    mutable Bounds bounds_;
    mutable bool calculatedBounds_ = false;
    bool pressed_ = false;
    bool dragStarted_ = false;
    bool ignoreCallbacks_ = false;
    bool shouldMove_ = false;
    int dragId_ = -10;
    Vector3 momentum_{};
    float scroll_ = 0.f;
    Vector3 lastPos_{};
    Vector2 dragStartOffset_{};
    float hValue_ = 0.f, vValue_ = 0.f, hSize_ = 1.f, vSize_ = 1.f;
};

} // namespace pf::ui
