#include "platform/ui/Button.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

const char* ButtonStateName(ButtonState state) {
    switch (state) {
    case ButtonState::Normal: return "Normal";
    case ButtonState::Hover: return "Hover";
    case ButtonState::Pressed: return "Pressed";
    case ButtonState::Disabled: return "Disabled";
    }
    return "Normal";
}

namespace {
Collider* ColliderOf(const SceneObject* go) { return go ? go->GetComponent<Collider>() : nullptr; }
} // namespace

// ---------------- ButtonColor ----------------

ButtonColor::ButtonColor() = default;

ButtonColor::ButtonColor(const ButtonColor& other)
    : ScriptBehaviour(other), UiEvents(), tweenTarget(other.tweenTarget), hover(other.hover),
      pressed(other.pressed), disabledColor(other.disabledColor), duration(other.duration) {}

SceneObject* ButtonColor::Target() const {
    SceneObject* t = tweenTarget.Get();
    return t && !t->IsDying() ? t : gameObject();
}

Widget* ButtonColor::TargetWidget() const {
    SceneObject* t = Target();
    return t ? t->GetComponent<Widget>() : nullptr;
}

void ButtonColor::OnInit() {
    if (initDone_) return;
    initDone_ = true;
    if (Widget* w = TargetWidget()) defaultColor_ = w->GetColor();
    startingColor_ = defaultColor_;
    targetColor_ = defaultColor_;
}

Color ButtonColor::DefaultColor() {
    OnInit();
    return defaultColor_;
}

void ButtonColor::SetDefaultColor(Color c) {
    OnInit();
    defaultColor_ = c;
    if (state_ == ButtonState::Normal) FadeTo(c, true);
}

void ButtonColor::CacheDefaultColor() {
    if (Widget* w = TargetWidget()) {
        initDone_ = true;
        defaultColor_ = w->GetColor();
    }
}

void ButtonColor::ResetDefaultColor() { SetDefaultColor(startingColor_); }

Color ButtonColor::StateColor(ButtonState state) {
    switch (state) {
    case ButtonState::Hover: return hover;
    case ButtonState::Pressed: return pressed;
    case ButtonState::Disabled: return disabledColor;
    default: return DefaultColor();
    }
}

void ButtonColor::FadeTo(Color c, bool immediate) {
    targetColor_ = c;
    Widget* w = TargetWidget();
    if (immediate || duration <= 0.f || !w) {
        fading_ = false;
        if (w) w->SetColor(c);
        return;
    }
    fromColor_ = w->GetColor();
    fadeElapsed_ = 0.f;
    fadeDuration_ = duration;
    fading_ = true;
}

void ButtonColor::SetState(ButtonState state, bool immediate) {
    OnInit();
    if (state_ == state && !immediate) return;
    state_ = state;
    FadeTo(StateColor(state), immediate);
}

bool ButtonColor::IsEnabled() const {
    if (!IsActiveAndEnabled()) return false;
    Collider* c = ColliderOf(gameObject());
    return !c || c->Enabled();
}

void ButtonColor::SetIsEnabled(bool enabled) {
    if (IsEnabled() == enabled) return;
    if (Collider* c = ColliderOf(gameObject())) c->SetEnabled(enabled);
    else SetEnabled(enabled);
    SetState(enabled ? ButtonState::Normal : ButtonState::Disabled, false);
}

void ButtonColor::OnHover(bool isOver) {
    if (!IsEnabled()) return;
    SetState(isOver ? ButtonState::Hover : ButtonState::Normal, false);
}

void ButtonColor::OnPress(bool isPressed) {
    if (!IsEnabled()) return;
    if (isPressed) SetState(ButtonState::Pressed, false);
    else if (UiCamera::IsHighlighted(gameObject())) SetState(ButtonState::Hover, false);
    else SetState(ButtonState::Normal, false);
}

void ButtonColor::OnDragOver(SceneObject*) {
    if (IsEnabled()) SetState(ButtonState::Pressed, false);
}

void ButtonColor::OnDragOut(SceneObject*) {
    if (IsEnabled()) SetState(ButtonState::Normal, false);
}

void ButtonColor::OnSelect(bool selected) {
    // Selection shows as hover only for keyboard/controller navigation,
    // which this kit does not drive; a deselect restores Normal.
    if (IsEnabled() && !selected && state_ == ButtonState::Hover && !UiCamera::IsHighlighted(gameObject()))
        SetState(ButtonState::Normal, false);
}

void ButtonColor::Awake() {
    ScriptBehaviour::Awake();
    OnInit();
}

void ButtonColor::Start() {
    ScriptBehaviour::Start();
    if (!IsEnabled()) SetState(ButtonState::Disabled, true);
}

void ButtonColor::OnEnable() {
    ScriptBehaviour::OnEnable();
    OnInit();
    if (UiCamera::IsHighlighted(gameObject())) SetState(ButtonState::Hover, true);
}

void ButtonColor::OnDisable() {
    // A disabled colour component leaves the widget in its Normal colour.
    if (initDone_ && TargetWidget()) {
        fading_ = false;
        TargetWidget()->SetColor(state_ == ButtonState::Disabled ? disabledColor : defaultColor_);
        if (state_ != ButtonState::Disabled) state_ = ButtonState::Normal;
    }
    ScriptBehaviour::OnDisable();
}

void ButtonColor::Update() {
    ScriptBehaviour::Update();
    if (!fading_) return;
    Widget* w = TargetWidget();
    if (!w) {
        fading_ = false;
        return;
    }
    fadeElapsed_ += Time::UnscaledDeltaTime();
    float t = fadeDuration_ > 0.f ? fadeElapsed_ / fadeDuration_ : 1.f;
    if (t >= 1.f) {
        fading_ = false;
        w->SetColor(targetColor_);
    } else {
        w->SetColor(ColorMath::Lerp(fromColor_, targetColor_, t));
    }
}

std::unique_ptr<Component> ButtonColor::CloneComponent() const {
    return std::unique_ptr<Component>(new ButtonColor(*this));
}

void ButtonColor::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    RemapClonedRef(tweenTarget, remap);
}

// ---------------- Button ----------------

Button* Button::current = nullptr;

Button::Button(const Button& other)
    : ButtonColor(other), onClick(other.onClick), dragHighlight(other.dragHighlight), hoverSprite(other.hoverSprite),
      pressedSprite(other.pressedSprite), disabledSprite(other.disabledSprite), normalSprite(other.normalSprite),
      pixelSnap(other.pixelSnap) {}

bool Button::IsEnabled() const { return ButtonColor::IsEnabled(); }

void Button::SetIsEnabled(bool enabled) { ButtonColor::SetIsEnabled(enabled); }

void Button::OnInit() {
    bool first = !initDone_;
    ButtonColor::OnInit();
    if (!first) return;
    // The name the target shows at start is the Normal one unless set.
    if (currentSprite_.empty())
        if (auto* sprite = dynamic_cast<Sprite*>(TargetWidget())) currentSprite_ = sprite->SpriteName();
    if (normalSprite.empty() && !currentSprite_.empty()) normalSprite = currentSprite_;
}

void Button::SetState(ButtonState state, bool immediate) {
    ButtonColor::SetState(state, immediate);
    const std::string* name = &normalSprite;
    switch (state) {
    case ButtonState::Hover: if (!hoverSprite.empty()) name = &hoverSprite; break;
    case ButtonState::Pressed: if (!pressedSprite.empty()) name = &pressedSprite; break;
    case ButtonState::Disabled: if (!disabledSprite.empty()) name = &disabledSprite; break;
    default: break;
    }
    if (!name->empty() && *name != currentSprite_) SetSprite(*name);
}

void Button::SetNormalSprite(const std::string& name) {
    normalSprite = name;
    if (state_ == ButtonState::Normal) SetSprite(name);
}

void Button::SetSprite(const std::string& name) {
    currentSprite_ = name;
    Widget* w = TargetWidget();
    if (!w) return;
    if (auto* sprite = dynamic_cast<Sprite*>(w)) {
        sprite->SetSpriteName(name);
    } else if (FindNamedMethod(*w, "SetSpriteName")) {
        CallNamedMethod(*w, "SetSpriteName", MessageArg(name));
    }
}

void Button::OnClick() {
    // One click list at a time: a click raised from inside a click handler
    // would otherwise overwrite `current` under the outer handler.
    if (current || !IsEnabled()) return;
    current = this;
    struct Reset {
        ~Reset() { Button::current = nullptr; }
    } reset;
    EventDelegate::Execute(onClick);
}

void Button::OnDragOver(SceneObject* dragged) {
    if (IsEnabled() && (dragHighlight || (UiCamera::CurrentTouch() && UiCamera::CurrentTouch()->pressed.Get() == gameObject())))
        ButtonColor::OnDragOver(dragged);
}

void Button::OnDragOut(SceneObject* dragged) {
    if (IsEnabled() && (dragHighlight || (UiCamera::CurrentTouch() && UiCamera::CurrentTouch()->pressed.Get() == gameObject())))
        ButtonColor::OnDragOut(dragged);
}

void Button::OnEnable() {
    ButtonColor::OnEnable();
    if (!IsEnabled()) SetState(ButtonState::Disabled, true);
    else if (state_ == ButtonState::Disabled) SetState(ButtonState::Normal, true);
}

std::unique_ptr<Component> Button::CloneComponent() const { return std::unique_ptr<Component>(new Button(*this)); }

void Button::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ButtonColor::RemapClonedReferences(remap);
    for (auto& d : onClick) d.Remap(remap);
}

// ---------------- ButtonScale / ButtonOffset ----------------

ButtonTransformTween::ButtonTransformTween(Vector3 hoverValue, Vector3 pressedValue)
    : hover(hoverValue), pressed(pressedValue) {}

ButtonTransformTween::ButtonTransformTween(const ButtonTransformTween& other)
    : ScriptBehaviour(other), UiEvents(), tweenTarget(other.tweenTarget), hover(other.hover),
      pressed(other.pressed), duration(other.duration) {}

Transform* ButtonTransformTween::Target() const {
    Transform* t = tweenTarget.Get();
    return t && !t->IsDying() ? t : transform();
}

void ButtonTransformTween::Init() {
    if (started_) return;
    started_ = true;
    if (Transform* t = Target()) rest_ = Read(*t);
}

void ButtonTransformTween::MoveTo(Vector3 value) {
    Init();
    Transform* t = Target();
    if (!t) return;
    to_ = value;
    if (duration <= 0.f) {
        Write(*t, value);
        moving_ = false;
        return;
    }
    from_ = Read(*t);
    elapsed_ = 0.f;
    moving_ = true;
}

void ButtonTransformTween::OnHover(bool isOver) {
    if (!Enabled()) return;
    Init();
    MoveTo(isOver ? Apply(rest_, hover) : rest_);
}

void ButtonTransformTween::OnPress(bool isPressed) {
    if (!Enabled()) return;
    Init();
    if (isPressed) MoveTo(Apply(rest_, pressed));
    else OnHover(UiCamera::IsHighlighted(gameObject()));
}

void ButtonTransformTween::OnSelect(bool selected) {
    if (Enabled() && !selected) OnHover(UiCamera::IsHighlighted(gameObject()));
}

void ButtonTransformTween::Start() {
    ScriptBehaviour::Start();
    Init();
}

void ButtonTransformTween::OnEnable() {
    ScriptBehaviour::OnEnable();
    if (started_ && UiCamera::IsHighlighted(gameObject())) OnHover(true);
}

void ButtonTransformTween::OnDisable() {
    if (started_)
        if (Transform* t = Target()) {
            moving_ = false;
            Write(*t, rest_);
        }
    ScriptBehaviour::OnDisable();
}

void ButtonTransformTween::Update() {
    ScriptBehaviour::Update();
    if (!moving_) return;
    Transform* t = Target();
    if (!t) {
        moving_ = false;
        return;
    }
    elapsed_ += Time::UnscaledDeltaTime();
    float k = duration > 0.f ? elapsed_ / duration : 1.f;
    if (k >= 1.f) moving_ = false;
    Write(*t, Vector3::Lerp(from_, to_, k));
}

void ButtonTransformTween::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    RemapClonedRef(tweenTarget, remap);
}

ButtonScale::ButtonScale() : ButtonTransformTween({1.1f, 1.1f, 1.1f}, {1.05f, 1.05f, 1.05f}) { rest_ = Vector3::one; }

std::unique_ptr<Component> ButtonScale::CloneComponent() const {
    return std::unique_ptr<Component>(new ButtonScale(*this));
}

Vector3 ButtonScale::Read(const Transform& t) const { return t.LocalScale(); }
void ButtonScale::Write(Transform& t, Vector3 value) const { t.SetLocalScale(value); }
Vector3 ButtonScale::Apply(Vector3 rest, Vector3 change) const { return Vector3::Scale(rest, change); }

ButtonOffset::ButtonOffset() : ButtonTransformTween({0.f, 0.f, 0.f}, {2.f, -2.f, 0.f}) {}

std::unique_ptr<Component> ButtonOffset::CloneComponent() const {
    return std::unique_ptr<Component>(new ButtonOffset(*this));
}

Vector3 ButtonOffset::Read(const Transform& t) const { return t.LocalPosition(); }
void ButtonOffset::Write(Transform& t, Vector3 value) const { t.SetLocalPosition(value); }
Vector3 ButtonOffset::Apply(Vector3 rest, Vector3 change) const { return rest + change; }

} // namespace pf::ui
