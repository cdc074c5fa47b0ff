#pragma once
// Progress bars and sliders.
//
// - The value is 0..1 (clamped; NaN is refused with ArgumentException).
//   With `numberOfSteps` > 1 it snaps to the nearest of that many evenly
//   spaced values.
// - `ForceUpdate()` (virtual) applies the value to the widgets: the shown
//   part of the foreground (fill) is `DrawRegion()`; a foreground that is a
//   sprite (BasicSprite) gets the value as its fill amount, other widgets
//   through their named method "SetFillAmount" when their class has one;
//   the thumb is placed at the fill's end along the background.
// - Decide: the foreground's size is left alone (the widget kit crops the
//   drawing instead of resizing the widget).
// - Setting the value runs the onChange list when the value changed, with
//   `ProgressBar::current` set to the sender; `FireOnChange()` runs it on
//   demand (code fires it after setting state by hand).
// - Slider: a press or drag on the slider's object or on the background or
//   foreground widget's object sets the value from the pointer position
//   along the fill axis; `onDragFinished` runs when the press ends.
#include <functional>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

class Widget;

class ProgressBar : public ScriptBehaviour, public UiEvents {
public:
    ProgressBar() = default;
    ProgressBar(const ProgressBar& other) = default;

    // Nested, as the sprite's fill direction (Sprite.h) has the same name.
    enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static ProgressBar* current;

    Ref<Widget> foregroundWidget;
    Ref<Widget> backgroundWidget;
    Ref<Widget> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;
    std::vector<EventDelegate> onChange;
    std::function<void()> onDragFinished;

    float Value() const;
    void SetValue(float value) { Set(value, true); }
    virtual void Set(float value, bool notify);
    // Alpha of the foreground, background and thumb together.
    float Alpha() const;
    void SetAlpha(float alpha);
    bool IsHorizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool IsInverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }
    // Portion of the foreground shown (x0, y0, x1, y1 in 0..1).
    Vector4 DrawRegion() const { return drawRegion_; }

    virtual void ForceUpdate();
    void FireOnChange();

    void Start() override;
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    // The value for a screen point, from the background's (else the
    // foreground's) world corners.
    float ScreenToValue(Vector2 screenPos) const;
    virtual void OnStart() {}
    void SetThumbPosition(Vector3 worldPos);

    float rawValue_ = 1.f;
    Vector4 drawRegion_{0.f, 0.f, 1.f, 1.f};
    bool started_ = false;
};

class Slider : public ProgressBar {
public:
    Slider() = default;
    Slider(const Slider& other) = default;

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

    std::unique_ptr<Component> CloneComponent() const override;

protected:
    void OnStart() override;
    // Listener callbacks on the background and foreground objects.
    void OnPressBackground(SceneObject* go, bool isPressed);
    void OnDragBackground(SceneObject* go, Vector2 delta);
    void OnPressForeground(SceneObject* go, bool isPressed);
    void OnDragForeground(SceneObject* go, Vector2 delta);
    void FollowPointer();
};

} // namespace pf::ui
