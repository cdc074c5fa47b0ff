/*
 * Turns a pointer position or a number into a bar value and shows that value on the widgets. A
 * press or drag reaches FollowPointer, which asks ScreenToValue for a value and passes it to Set;
 * Set stores it, refreshes the widgets through ForceUpdate and then may run the change list.
 * rawValue_ keeps the unsnapped number, while drawing and change detection go through Value(), so
 * snapping happens on reading. Start lets the subclass attach its listeners through OnStart before
 * the first ForceUpdate.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

// Doubles as a lock shared by every bar: while it is set, FireOnChange returns at once.
ProgressBar* ProgressBar::current = nullptr;

namespace {
// A widget already marked as dying counts as absent, so callers need just one null test.
Widget* Live(const Ref<Widget>& r) {
    Widget* w = r.Get();
    return w && !w->IsDying() ? w : nullptr;
}
} // namespace

float ProgressBar::Value() const {
    // With 5 steps a raw 0.3 becomes round(1.2) / 4 = 0.25. Counts of 0 and 1 skip this branch,
    // which also keeps the divisor from being zero.
    if (numberOfSteps > 1) return std::round(rawValue_ * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    return rawValue_;
}

void ProgressBar::Set(float value, bool notify) {
    // NaN has to be refused before the clamp, since comparisons with it are false and it would
    // pass through into rawValue_.
    if (std::isnan(value)) throw ArgumentException("ProgressBar value is NaN");
    value = std::clamp(value, 0.f, 1.f);
    // Compares raw values, so a move too small to reach another step is still stored. With 5
    // steps, going from 0.30 to 0.35 keeps Value() at 0.25 and runs no callbacks; going on to 0.40
    // gives 0.5 and does.
    if (value == rawValue_) return;
    float before = Value();
    rawValue_ = value;
    // Widgets are refreshed before the callbacks run, so a listener finds the bar already showing
    // the new value.
    ForceUpdate();
    if (notify && before != Value()) FireOnChange();
}

void ProgressBar::FireOnChange() {
    // A callback that sets this or another bar still updates that bar, but the nested notification
    // is dropped, which stops bars that drive each other from recursing.
    if (current || onChange.empty()) return;
    current = this;
    // Clears the sender in a destructor so that an exception from a callback can't leave it set
    // and silence later notifications.
    struct Reset {
        ~Reset() { ProgressBar::current = nullptr; }
    } reset;
    EventDelegate::Execute(onChange);
}

float ProgressBar::Alpha() const {
    // The foreground's alpha wins and the background's is the fallback; the thumb isn't consulted,
    // although SetAlpha writes to it as well.
    if (Widget* w = Live(foregroundWidget)) return w->Alpha();
    if (Widget* w = Live(backgroundWidget)) return w->Alpha();
    return 1.f;
}

void ProgressBar::SetAlpha(float alpha) {
    for (const Ref<Widget>* r : {&foregroundWidget, &backgroundWidget, &thumb})
        if (Widget* w = Live(*r)) w->SetAlpha(alpha);
}

void ProgressBar::ForceUpdate() {
    float v = Value();
    // For a value of 0.25, LeftToRight shows x from 0 to 0.25 and RightToLeft shows x from 0.75 to
    // 1; the vertical cases do the same on y.
    switch (fillDirection) {
    case FillDirection::LeftToRight: drawRegion_ = {0.f, 0.f, v, 1.f}; break;
    case FillDirection::RightToLeft: drawRegion_ = {1.f - v, 0.f, 1.f, 1.f}; break;
    case FillDirection::BottomToTop: drawRegion_ = {0.f, 0.f, 1.f, v}; break;
    case FillDirection::TopToBottom: drawRegion_ = {0.f, 1.f - v, 1.f, 1.f}; break;
    }
    if (Widget* fg = Live(foregroundWidget)) {
        if (auto* sprite = dynamic_cast<BasicSprite*>(fg)) {
            // A filled sprite shows the value by its fill; a straight fill
            // also follows the bar's axis and end. Other sprites keep their
            // look (the draw region stays readable on the bar).
            if (sprite->Type() == SpriteType::Filled) {
                auto dir = sprite->GetFillDirection();
                // Radial fills keep their own direction and inversion and take just the amount.
                if (dir == BasicSprite::FillDirection::Horizontal || dir == BasicSprite::FillDirection::Vertical) {
                    sprite->SetFillDirection(IsHorizontal() ? BasicSprite::FillDirection::Horizontal
                                                            : BasicSprite::FillDirection::Vertical);
                    sprite->SetInvert(IsInverted());
                }
                sprite->SetFillAmount(v);
            }
        } else if (FindNamedMethod(*fg, "SetFillAmount")) {
            CallNamedMethod(*fg, "SetFillAmount", MessageArg(v));
        }
    }
    Widget* track = Live(backgroundWidget);
    if (!track) track = Live(foregroundWidget);
    Widget* th = Live(thumb);
    if (th && track) {
        Vector3 c[4];
        track->GetWorldCorners(c);  // bottom-left, top-left, top-right, bottom-right
        // The lerp runs from left to right or bottom to top, between the midpoints of opposite
        // edges, so inverted bars flip the fraction: RightToLeft at 0.25 puts the thumb at 0.75
        // from the left.
        float t = IsInverted() ? 1.f - v : v;
        Vector3 pos = IsHorizontal() ? Vector3::Lerp((c[0] + c[1]) * 0.5f, (c[2] + c[3]) * 0.5f, t)
                                     : Vector3::Lerp((c[0] + c[3]) * 0.5f, (c[1] + c[2]) * 0.5f, t);
        SetThumbPosition(pos);
    }
}

void ProgressBar::SetThumbPosition(Vector3 worldPos) {
    Widget* th = Live(thumb);
    if (!th) return;
    Transform* t = th->transform();
    if (Transform* parent = t->parent()) {
        Vector3 local = parent->InverseTransformPoint(worldPos);
        // Keeps the thumb's own depth, so following the track doesn't change its z relative to its
        // parent.
        local.z = t->LocalPosition().z;
        t->SetLocalPosition(local);
    } else {
        t->SetPosition(Vector3(worldPos.x, worldPos.y, t->Position().z));
    }
}

// Works in the track's local space, which cancels the track's position, rotation and scale.
// Without a track, a camera or any track length it returns the current Value(), so a pointer event
// then leaves the shown value alone. The result isn't snapped to steps.
float ProgressBar::ScreenToValue(Vector2 screenPos) const {
    Widget* track = Live(backgroundWidget);
    if (!track) track = Live(foregroundWidget);
    if (!track) return Value();
    Camera* cam = UiCamera::CurrentCamera();
    // Outside event handling there may be no current camera, so the one for this object's layer is
    // used.
    if (!cam) {
        UiCamera* uc = UiCamera::FindCameraForLayer(gameObject()->Layer());
        cam = uc ? uc->CachedCamera() : nullptr;
    }
    if (!cam) return Value();
    Vector3 world = cam->ScreenToWorldPoint(Vector3(screenPos.x, screenPos.y, 0.f));
    Vector3 local = track->transform()->InverseTransformPoint(world);
    Vector3 c[4];
    track->GetLocalCorners(c);
    float lo = IsHorizontal() ? c[0].x : c[0].y;
    float hi = IsHorizontal() ? c[2].x : c[2].y;
    float p = IsHorizontal() ? local.x : local.y;
    if (hi == lo) return Value();
    // With corners at -100 and 100, a local position of 50 gives 150 / 200 = 0.75, or 0.25 on an
    // inverted bar. Positions beyond the ends clamp to 0 or 1.
    float v = std::clamp((p - lo) / (hi - lo), 0.f, 1.f);
    return IsInverted() ? 1.f - v : v;
}

void ProgressBar::Start() {
    ScriptBehaviour::Start();
    if (started_) return;
    started_ = true;
    OnStart();
    ForceUpdate();
}

std::unique_ptr<Component> ProgressBar::CloneComponent() const {
    return std::unique_ptr<Component>(new ProgressBar(*this));
}

// The copied component still refers to the source's widgets and callback targets; this pass
// translates them through remap.
void ProgressBar::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    RemapClonedRef(foregroundWidget, remap);
    RemapClonedRef(backgroundWidget, remap);
    RemapClonedRef(thumb, remap);
    for (auto& d : onChange) d.Remap(remap);
}

// ---------------- Slider ----------------

void Slider::OnStart() {
    // The callbacks capture a reference instead of `this`, because a listener sits on another
    // object and may outlive the slider; they then find null and do nothing.
    Ref<Slider> self(this);
    auto hook = [&](Widget* w, bool background) {
        // A widget on the slider's own object is skipped, since that object's events already
        // arrive through OnPress and OnDrag.
        if (!w || w->gameObject() == gameObject()) return;
        EventListener* l = EventListener::Get(w->gameObject());
        if (!l) return;
        // Assignment replaces whatever press callback the listener held before; onDrag below does
        // the same.
        l->onPress = [self, background](SceneObject* go, bool pressed) {
            if (Slider* s = self.Get()) background ? s->OnPressBackground(go, pressed) : s->OnPressForeground(go, pressed);
        };
        l->onDrag = [self, background](SceneObject* go, Vector2 delta) {
            if (Slider* s = self.Get()) background ? s->OnDragBackground(go, delta) : s->OnDragForeground(go, delta);
        };
    };
    hook(Live(backgroundWidget), true);
    if (Widget* fg = Live(foregroundWidget); fg && fg != Live(backgroundWidget)) hook(fg, false);
}

void Slider::FollowPointer() {
    if (!IsActiveAndEnabled()) return;
    // Uses the absolute pointer position, not the drag delta, so rounding doesn't build up over a
    // long drag.
    SetValue(ScreenToValue(UiCamera::LastEventPosition()));
}

void Slider::OnPress(bool isPressed) {
    if (!IsActiveAndEnabled()) return;
    // A release doesn't move the value; it just reports the end of the drag.
    if (isPressed) FollowPointer();
    else if (onDragFinished) onDragFinished();
}

void Slider::OnDrag(Vector2) { FollowPointer(); }
void Slider::OnPressBackground(SceneObject*, bool isPressed) { OnPress(isPressed); }
void Slider::OnDragBackground(SceneObject*, Vector2 delta) { OnDrag(delta); }
void Slider::OnPressForeground(SceneObject*, bool isPressed) { OnPress(isPressed); }
void Slider::OnDragForeground(SceneObject*, Vector2 delta) { OnDrag(delta); }

std::unique_ptr<Component> Slider::CloneComponent() const { return std::unique_ptr<Component>(new Slider(*this)); }

} // namespace pf::ui
