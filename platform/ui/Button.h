#pragma once
// Buttons and their reactions to the pointer.
//
// - ButtonColor fades the tween target's widget colour to the colour of the
//   state (Normal = the colour it had at start, Hover, Pressed, Disabled)
//   over `duration` seconds of unscaled time; duration 0 (or an immediate
//   change) sets it at once.
// - Button adds the click list and the sprite per state. A disabled button
//   (`SetIsEnabled(false)`: its collider is switched off) shows the disabled
//   colour and runs no click list. `Button::current` is the button whose
//   click list is running, null otherwise.
// - Sprite names are applied through the virtual `SetSprite(name)`; by
//   default a target that is a Sprite gets the name, other widgets get it
//   through their named method "SetSpriteName" when their class has one.
//   `CurrentSpriteName()` records what was applied last.
// - ButtonScale and ButtonOffset (both a ButtonTransformTween) move the tween
//   target by hover/press in the same way as ButtonColor fades colours; the
//   resting scale or position is read before the first hover or press.
// - Decide: a hover and press colour change while the button is disabled is
//   ignored (the disabled colour stays), as the widget kit's state setter does.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

class Widget;

enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };
const char* ButtonStateName(ButtonState state);

class ButtonColor : public ScriptBehaviour, public UiEvents {
public:
    ButtonColor();
    ButtonColor(const ButtonColor& other);

    // The object whose widget is coloured (this object when null).
    Ref<SceneObject> tweenTarget;
    Color hover{225 / 255.f, 200 / 255.f, 150 / 255.f, 1.f};
    Color pressed{183 / 255.f, 163 / 255.f, 123 / 255.f, 1.f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.f};
    float duration = 0.2f;

    ButtonState State() const { return state_; }
    void SetState(ButtonState state) { SetState(state, false); }
    virtual void SetState(ButtonState state, bool immediate);
    // The colour of the Normal state (the widget's colour when first seen).
    Color DefaultColor();
    void SetDefaultColor(Color c);
    // Takes the widget's current colour as the Normal colour.
    void CacheDefaultColor();
    void ResetDefaultColor();
    // The colour the target is fading to.
    Color TargetColor() const { return targetColor_; }

    // Enabled: the behaviour is enabled and a collider, if any, too.
    virtual bool IsEnabled() const;
    virtual void SetIsEnabled(bool enabled);

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnDragOver(SceneObject* dragged) override;
    void OnDragOut(SceneObject* dragged) override;
    void OnSelect(bool selected) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    virtual void OnInit();
    SceneObject* Target() const;
    Widget* TargetWidget() const;
    Color StateColor(ButtonState state);
    void FadeTo(Color c, bool immediate);

    ButtonState state_ = ButtonState::Normal;
    Color defaultColor_{1.f, 1.f, 1.f, 1.f};
    Color startingColor_{1.f, 1.f, 1.f, 1.f};
    Color fromColor_{1.f, 1.f, 1.f, 1.f};
    Color targetColor_{1.f, 1.f, 1.f, 1.f};
    float fadeElapsed_ = 0.f;
    float fadeDuration_ = 0.f;
    bool fading_ = false;
    bool initDone_ = false;
};

class Button : public ButtonColor {
public:
    Button() = default;
    Button(const Button& other);

    // The button whose click list is running.
    static Button* current;

    std::vector<EventDelegate> onClick;
    // Highlight when something is dragged over it.
    bool dragHighlight = false;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    // Empty: the name the target had at start.
    std::string normalSprite;
    bool pixelSnap = false;

    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;
    // Disables the collider and the state in one go (the widget kit's
    // isEnabled setter with a false value).
    void SetState(ButtonState state, bool immediate) override;
    using ButtonColor::SetState;

    const std::string& NormalSprite() const { return normalSprite; }
    void SetNormalSprite(const std::string& name);
    const std::string& CurrentSpriteName() const { return currentSprite_; }

    void OnClick() override;
    void OnDragOver(SceneObject* dragged) override;
    void OnDragOut(SceneObject* dragged) override;
    void OnEnable() override;
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    void OnInit() override;
    // Applies a sprite name to the target widget (see the header note).
    virtual void SetSprite(const std::string& name);

    std::string currentSprite_;
};

// Shared by ButtonScale and ButtonOffset: eases one transform value of the
// tween target from its resting value towards a hover or pressed value,
// over `duration` seconds of unscaled time (0 or less: at once). The resting
// value is read on first use; disabling puts it back.
class ButtonTransformTween : public ScriptBehaviour, public UiEvents {
public:
    Ref<Transform> tweenTarget;
    Vector3 hover{};
    Vector3 pressed{};
    float duration = 0.2f;

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    ButtonTransformTween(Vector3 hoverValue, Vector3 pressedValue);
    ButtonTransformTween(const ButtonTransformTween& other);

    // The value this tween drives on a transform.
    virtual Vector3 Read(const Transform& t) const = 0;
    virtual void Write(Transform& t, Vector3 value) const = 0;
    // The resting value changed by the hover or pressed setting.
    virtual Vector3 Apply(Vector3 rest, Vector3 change) const = 0;

    Transform* Target() const;
    void Init();
    void MoveTo(Vector3 value);
    Vector3 rest_{};
    Vector3 from_{}, to_{};
    float elapsed_ = 0.f;
    bool moving_ = false;
    bool started_ = false;
};

// Scales the tween target on hover and press (the settings multiply the
// resting scale).
class ButtonScale : public ButtonTransformTween {
public:
    ButtonScale();
    ButtonScale(const ButtonScale& other) = default;
    std::unique_ptr<Component> CloneComponent() const override;

protected:
    Vector3 Read(const Transform& t) const override;
    void Write(Transform& t, Vector3 value) const override;
    Vector3 Apply(Vector3 rest, Vector3 change) const override;
};

// Offsets the tween target's local position on hover and press (the
// settings add to the resting position).
class ButtonOffset : public ButtonTransformTween {
public:
    ButtonOffset();
    ButtonOffset(const ButtonOffset& other) = default;
    std::unique_ptr<Component> CloneComponent() const override;

protected:
    Vector3 Read(const Transform& t) const override;
    void Write(Transform& t, Vector3 value) const override;
    Vector3 Apply(Vector3 rest, Vector3 change) const override;
};

} // namespace pf::ui
