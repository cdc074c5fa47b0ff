#include "platform/ui/KitTweens.h"

#include "platform/engine/ColorMath.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectBase.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

void RepositionTableAbove(Component& from) {
    if (Table* table = from.GetComponentInParent<Table>(true)) table->repositionNow = true;
}

// --- TweenAlpha ---

TweenAlpha::TweenAlpha(const TweenAlpha& other) : Tweener(other), from(other.from), to(other.to) {}

bool TweenAlpha::Cache() const {
    if (rect_ || spriteRenderer_ || material_) return true;
    if (auto* rect = GetComponent<RectBase>()) {
        rect_ = rect;
        return true;
    }
    if (auto* sr = GetComponent<SpriteRenderer>()) {
        spriteRenderer_ = sr;
        return true;
    }
    if (auto* ren = GetComponent<Renderer>())
        if (Material* m = ren->GetMaterial()) {
            material_ = m;
            return true;
        }
    if (auto* rect = GetComponentInChildren<RectBase>(true)) {
        rect_ = rect;
        return true;
    }
    return false;
}

float TweenAlpha::Value() const {
    if (!Cache()) {
        WarnTargetMissing("rect, sprite renderer or material");
        return 1.f;
    }
    if (RectBase* r = rect_.Get()) return r->Alpha();
    if (SpriteRenderer* sr = spriteRenderer_.Get()) return sr->GetColor().a;
    return material_->GetColor().a;
}

void TweenAlpha::SetValue(float alpha) {
    if (!Cache()) {
        WarnTargetMissing("rect, sprite renderer or material");
        return;
    }
    if (RectBase* r = rect_.Get()) {
        r->SetAlpha(alpha);
    } else if (SpriteRenderer* sr = spriteRenderer_.Get()) {
        Color c = sr->GetColor();
        c.a = alpha;
        sr->SetColor(c);
    } else if (Material* m = material_.Get()) {
        Color c = m->GetColor();
        c.a = alpha;
        m->SetColor(c);
    }
}

void TweenAlpha::OnUpdate(float factor, bool) { SetValue(Mathf::Lerp(from, to, factor)); }

TweenAlpha* TweenAlpha::Begin(SceneObject* go, float duration, float alpha, float delay) {
    TweenAlpha* comp = Tweener::Begin<TweenAlpha>(go, duration, delay);
    if (!comp) return nullptr;
    comp->from = comp->Value();
    comp->to = alpha;
    if (!(duration > 0.f)) comp->Sample(1.f, false);
    return comp;
}

// --- TweenColor ---

TweenColor::TweenColor(const TweenColor& other) : Tweener(other), from(other.from), to(other.to) {}

bool TweenColor::Cache() const {
    if (widget_ || spriteRenderer_ || material_) return true;
    if (auto* w = GetComponent<Widget>()) {
        widget_ = w;
        return true;
    }
    if (auto* sr = GetComponent<SpriteRenderer>()) {
        spriteRenderer_ = sr;
        return true;
    }
    if (auto* ren = GetComponent<Renderer>())
        if (Material* m = ren->GetMaterial()) {
            material_ = m;
            return true;
        }
    return false;
}

Color TweenColor::Value() const {
    if (!Cache()) {
        WarnTargetMissing("widget, sprite renderer or material");
        return {1.f, 1.f, 1.f, 1.f};
    }
    if (Widget* w = widget_.Get()) return w->GetColor();
    if (SpriteRenderer* sr = spriteRenderer_.Get()) return sr->GetColor();
    return material_->GetColor();
}

void TweenColor::SetValue(Color c) {
    if (!Cache()) {
        WarnTargetMissing("widget, sprite renderer or material");
        return;
    }
    if (Widget* w = widget_.Get())
        w->SetColor(c);
    else if (SpriteRenderer* sr = spriteRenderer_.Get())
        sr->SetColor(c);
    else if (Material* m = material_.Get())
        m->SetColor(c);
}

void TweenColor::OnUpdate(float factor, bool) { SetValue(ColorMath::Lerp(from, to, factor)); }

TweenColor* TweenColor::Begin(SceneObject* go, float duration, Color color) {
    TweenColor* comp = Tweener::Begin<TweenColor>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->Value();
    comp->to = color;
    if (!(duration > 0.f)) comp->Sample(1.f, false);
    return comp;
}

// --- TweenScale ---

Vector3 TweenScale::Value() const { return transform()->LocalScale(); }

void TweenScale::SetValue(Vector3 scale) {
    transform()->SetLocalScale(scale);
    if (updateTable) RepositionTableAbove(*this);
}

void TweenScale::OnUpdate(float factor, bool) { SetValue(from * (1.f - factor) + to * factor); }

TweenScale* TweenScale::Begin(SceneObject* go, float duration, Vector3 scale) {
    TweenScale* comp = Tweener::Begin<TweenScale>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->Value();
    comp->to = scale;
    if (!(duration > 0.f)) comp->Sample(1.f, false);
    return comp;
}

// --- TweenPosition ---

Vector3 TweenPosition::Value() const { return worldSpace ? transform()->Position() : transform()->LocalPosition(); }

void TweenPosition::SetValue(Vector3 position) {
    if (worldSpace)
        transform()->SetPosition(position);
    else
        transform()->SetLocalPosition(position);
}

void TweenPosition::OnUpdate(float factor, bool) { SetValue(from * (1.f - factor) + to * factor); }

TweenPosition* TweenPosition::Begin(SceneObject* go, float duration, Vector3 position, bool worldSpace) {
    TweenPosition* comp = Tweener::Begin<TweenPosition>(go, duration);
    if (!comp) return nullptr;
    comp->worldSpace = worldSpace;
    comp->from = comp->Value();
    comp->to = position;
    if (!(duration > 0.f)) comp->Sample(1.f, false);
    return comp;
}

// --- TweenRotation ---

Quaternion TweenRotation::Value() const { return transform()->LocalRotation(); }
void TweenRotation::SetValue(Quaternion rotation) { transform()->SetLocalRotation(rotation); }
void TweenRotation::SetStartToCurrentValue() { from = Value().EulerAngles(); }
void TweenRotation::SetEndToCurrentValue() { to = Value().EulerAngles(); }

void TweenRotation::OnUpdate(float factor, bool) {
    if (quaternionLerp)
        SetValue(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor));
    else
        SetValue(Quaternion::Euler(Mathf::Lerp(from.x, to.x, factor), Mathf::Lerp(from.y, to.y, factor),
                                   Mathf::Lerp(from.z, to.z, factor)));
}

TweenRotation* TweenRotation::Begin(SceneObject* go, float duration, Quaternion rotation) {
    TweenRotation* comp = Tweener::Begin<TweenRotation>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->Value().EulerAngles();
    comp->to = rotation.EulerAngles();
    if (!(duration > 0.f)) comp->Sample(1.f, false);
    return comp;
}

// --- TweenWidth / TweenHeight ---

TweenWidth::TweenWidth(const TweenWidth& other)
    : Tweener(other), from(other.from), to(other.to), updateTable(other.updateTable) {}

Widget* TweenWidth::Target() const {
    if (!widget_) widget_ = GetComponent<Widget>();
    if (!widget_) WarnTargetMissing("widget");
    return widget_.Get();
}

int TweenWidth::Value() const {
    Widget* w = Target();
    return w ? w->Width() : 0;
}

void TweenWidth::SetValue(int width) {
    Widget* w = Target();
    if (!w) return;
    w->SetWidth(width);
    if (updateTable) RepositionTableAbove(*this);
}

void TweenWidth::OnUpdate(float factor, bool) {
    SetValue(Mathf::RoundToInt(float(from) * (1.f - factor) + float(to) * factor));
}

TweenWidth* TweenWidth::Begin(Widget* widget, float duration, int width) {
    if (!widget) return nullptr;
    TweenWidth* comp = Tweener::Begin<TweenWidth>(widget->gameObject(), duration);
    comp->widget_ = widget;
    comp->from = widget->Width();
    comp->to = width;
    if (!(duration > 0.f)) comp->Sample(1.f, false);
    return comp;
}

TweenHeight::TweenHeight(const TweenHeight& other)
    : Tweener(other), from(other.from), to(other.to), updateTable(other.updateTable) {}

Widget* TweenHeight::Target() const {
    if (!widget_) widget_ = GetComponent<Widget>();
    if (!widget_) WarnTargetMissing("widget");
    return widget_.Get();
}

int TweenHeight::Value() const {
    Widget* w = Target();
    return w ? w->Height() : 0;
}

void TweenHeight::SetValue(int height) {
    Widget* w = Target();
    if (!w) return;
    w->SetHeight(height);
    if (updateTable) RepositionTableAbove(*this);
}

void TweenHeight::OnUpdate(float factor, bool) {
    SetValue(Mathf::RoundToInt(float(from) * (1.f - factor) + float(to) * factor));
}

TweenHeight* TweenHeight::Begin(Widget* widget, float duration, int height) {
    if (!widget) return nullptr;
    TweenHeight* comp = Tweener::Begin<TweenHeight>(widget->gameObject(), duration);
    comp->widget_ = widget;
    comp->from = widget->Height();
    comp->to = height;
    if (!(duration > 0.f)) comp->Sample(1.f, false);
    return comp;
}

// --- TweenTransform ---

TweenTransform::TweenTransform(const TweenTransform& other)
    : Tweener(other), from(other.from), to(other.to), includeScale(other.includeScale) {}

void TweenTransform::OnRunStart() { haveStart_ = false; }

void TweenTransform::OnUpdate(float factor, bool) {
    Transform* target = to.Get();
    if (!target) {
        WarnTargetMissing("destination transform");
        return;
    }
    Transform* t = transform();
    Vector3 fromPos, fromScale;
    Quaternion fromRot;
    if (Transform* f = from.Get()) {
        fromPos = f->Position();
        fromRot = f->Rotation();
        fromScale = f->LocalScale();
    } else {
        if (!haveStart_) {
            startPos_ = t->Position();
            startRot_ = t->Rotation();
            startScale_ = t->LocalScale();
            haveStart_ = true;
        }
        fromPos = startPos_;
        fromRot = startRot_;
        fromScale = startScale_;
    }
    t->SetPosition(fromPos * (1.f - factor) + target->Position() * factor);
    t->SetRotation(Quaternion::Slerp(fromRot, target->Rotation(), factor));
    if (includeScale) t->SetLocalScale(fromScale * (1.f - factor) + target->LocalScale() * factor);
}

TweenTransform* TweenTransform::Begin(SceneObject* go, float duration, Transform* to) {
    return Begin(go, duration, nullptr, to);
}

TweenTransform* TweenTransform::Begin(SceneObject* go, float duration, Transform* from, Transform* to) {
    TweenTransform* comp = Tweener::Begin<TweenTransform>(go, duration);
    if (!comp) return nullptr;
    comp->from = from;
    comp->to = to;
    if (!(duration > 0.f)) comp->Sample(1.f, false);
    return comp;
}

void TweenTransform::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    Tweener::RemapClonedReferences(remap);
    RemapClonedRef(from, remap);
    RemapClonedRef(to, remap);
}

} // namespace pf::ui
