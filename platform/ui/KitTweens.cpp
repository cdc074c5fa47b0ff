/*
 * Implements the tweeners that animate alpha, colour, scale, position, rotation, widget size and
 * whole transforms. A Begin obtains the component from Tweener::Begin, sets its two ends and, when
 * no time is given, samples the end at once; after that OnUpdate receives a factor, blends the
 * ends and writes the result to the target. Alpha, colour and size tweens look their target up
 * when first needed and keep it in mutable Refs, so even the const Value can fill that cache.
 */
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

// Only raises a flag on the table, which does its layout on its own; without a table above,
// nothing happens.
void RepositionTableAbove(Component& from) {
    if (Table* table = from.GetComponentInParent<Table>(true)) table->repositionNow = true;
}

namespace {

// A tween begun with no time left lands on its end value at once.
void SampleIfInstant(Tweener& comp, float duration) {
    // Written as a negated test so that a NaN duration counts as instant too. The false says the
    // run is not finished yet, which leaves the finish to a later update.
    if (!(duration > 0.f)) comp.Sample(1.f, false);
}

// Starts `comp` from its target's current value towards `to`.
template <class T, class V>
T* StartTowards(T* comp, float duration, V to) {
    if (!comp) return nullptr;
    // Read before the sample below, which may already write the end value to the target.
    comp->from = comp->Value();
    comp->to = to;
    SampleIfInstant(*comp, duration);
    return comp;
}

// Without a kit widget, colour and alpha tweens drive a sprite renderer, else
// the renderer's material.
bool CacheRendererColor(const Component& self, Ref<SpriteRenderer>& spriteRenderer, Ref<Material>& material) {
    // Fills exactly one of the two refs on success; the colour helpers below use the sprite
    // renderer if it is set and the material otherwise.
    if (auto* sr = self.GetComponent<SpriteRenderer>()) {
        spriteRenderer = sr;
        return true;
    }
    if (auto* ren = self.GetComponent<Renderer>())
        if (Material* m = ren->GetMaterial()) {
            material = m;
            return true;
        }
    return false;
}

Color RendererColor(const Ref<SpriteRenderer>& spriteRenderer, const Ref<Material>& material) {
    if (SpriteRenderer* sr = spriteRenderer.Get()) return sr->GetColor();
    // Dereferenced without a check: callers must have had success from Cache and found no rect or
    // widget, which leaves one of the two refs set.
    return material->GetColor();
}

void SetRendererColor(const Ref<SpriteRenderer>& spriteRenderer, const Ref<Material>& material, Color c) {
    if (SpriteRenderer* sr = spriteRenderer.Get())
        sr->SetColor(c);
    else if (Material* m = material.Get())
        m->SetColor(c);
}

} // namespace

// --- TweenAlpha ---

TweenAlpha::TweenAlpha(const TweenAlpha& other) : Tweener(other), from(other.from), to(other.to) {}

bool TweenAlpha::Cache() const {
    // A target once found is kept while it lives, so a rect added later does not take over from a
    // cached renderer.
    if (rect_ || spriteRenderer_ || material_) return true;
    if (auto* rect = GetComponent<RectBase>()) {
        rect_ = rect;
        return true;
    }
    if (CacheRendererColor(*this, spriteRenderer_, material_)) return true;
    // Searched last, so a rect on a child cannot win over a renderer on the object itself.
    if (auto* rect = GetComponentInChildren<RectBase>(true)) {
        rect_ = rect;
        return true;
    }
    return false;
}

float TweenAlpha::Value() const {
    if (!Cache()) {
        WarnTargetMissing("rect, sprite renderer or material");
        // Without a target the value reads as fully opaque, which gives Begin a usable start.
        return 1.f;
    }
    if (RectBase* r = rect_.Get()) return r->Alpha();
    return RendererColor(spriteRenderer_, material_).a;
}

void TweenAlpha::SetValue(float alpha) {
    if (!Cache()) {
        WarnTargetMissing("rect, sprite renderer or material");
        return;
    }
    if (RectBase* r = rect_.Get()) {
        r->SetAlpha(alpha);
    } else {
        // The colour is read afresh on each write and only its alpha replaced, so changes made to
        // the other channels during the fade survive. TweenColor writes all four, so the two on
        // one renderer overwrite each other's alpha.
        Color c = RendererColor(spriteRenderer_, material_);
        c.a = alpha;
        SetRendererColor(spriteRenderer_, material_, c);
    }
}

void TweenAlpha::OnUpdate(float factor, bool) { SetValue(Mathf::Lerp(from, to, factor)); }

TweenAlpha* TweenAlpha::Begin(SceneObject* go, float duration, float alpha, float delay) {
    return StartTowards(Tweener::Begin<TweenAlpha>(go, duration, delay), duration, alpha);
}

// --- TweenColor ---

TweenColor::TweenColor(const TweenColor& other) : Tweener(other), from(other.from), to(other.to) {}

bool TweenColor::Cache() const {
    if (widget_ || spriteRenderer_ || material_) return true;
    if (auto* w = GetComponent<Widget>()) {
        widget_ = w;
        return true;
    }
    return CacheRendererColor(*this, spriteRenderer_, material_);
}

Color TweenColor::Value() const {
    if (!Cache()) {
        WarnTargetMissing("widget, sprite renderer or material");
        return {1.f, 1.f, 1.f, 1.f};
    }
    if (Widget* w = widget_.Get()) return w->GetColor();
    return RendererColor(spriteRenderer_, material_);
}

// Replaces the whole colour, alpha included; `from` and `to` must carry the alpha wanted.
void TweenColor::SetValue(Color c) {
    if (!Cache()) {
        WarnTargetMissing("widget, sprite renderer or material");
        return;
    }
    if (Widget* w = widget_.Get())
        w->SetColor(c);
    else
        SetRendererColor(spriteRenderer_, material_, c);
}

void TweenColor::OnUpdate(float factor, bool) { SetValue(ColorMath::Lerp(from, to, factor)); }

TweenColor* TweenColor::Begin(SceneObject* go, float duration, Color color) {
    return StartTowards(Tweener::Begin<TweenColor>(go, duration), duration, color);
}

// --- TweenScale ---

Vector3 TweenScale::Value() const { return transform()->LocalScale(); }

void TweenScale::SetValue(Vector3 scale) {
    transform()->SetLocalScale(scale);
    if (updateTable) RepositionTableAbove(*this);
}

// The weighted sum does not clamp: from 1 to 2, a factor of 1.1 gives -0.1 + 2.2 = 2.1, so a
// factor outside 0..1 overshoots the ends.
void TweenScale::OnUpdate(float factor, bool) { SetValue(from * (1.f - factor) + to * factor); }

TweenScale* TweenScale::Begin(SceneObject* go, float duration, Vector3 scale) {
    return StartTowards(Tweener::Begin<TweenScale>(go, duration), duration, scale);
}

// --- TweenPosition ---

Vector3 TweenPosition::Value() const { return worldSpace ? transform()->Position() : transform()->LocalPosition(); }

// `from` and `to` are plain numbers read in the space chosen by worldSpace, so switching it during
// a run makes the object jump if its parent is not at the origin.
void TweenPosition::SetValue(Vector3 position) {
    if (worldSpace)
        transform()->SetPosition(position);
    else
        transform()->SetLocalPosition(position);
}

void TweenPosition::OnUpdate(float factor, bool) { SetValue(from * (1.f - factor) + to * factor); }

TweenPosition* TweenPosition::Begin(SceneObject* go, float duration, Vector3 position, bool worldSpace) {
    TweenPosition* comp = Tweener::Begin<TweenPosition>(go, duration);
    // The space is set first: the start value is read in it.
    if (comp) comp->worldSpace = worldSpace;
    return StartTowards(comp, duration, position);
}

// --- TweenRotation ---

Quaternion TweenRotation::Value() const { return transform()->LocalRotation(); }
void TweenRotation::SetValue(Quaternion rotation) { transform()->SetLocalRotation(rotation); }
void TweenRotation::SetStartToCurrentValue() { from = Value().EulerAngles(); }
void TweenRotation::SetEndToCurrentValue() { to = Value().EulerAngles(); }

// The angle lerp treats each axis as a plain number: from 0 to 720 it passes 180 at a quarter and
// turns twice, while the slerp sees two equal rotations and stays still.
void TweenRotation::OnUpdate(float factor, bool) {
    if (quaternionLerp)
        SetValue(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor));
    else
        SetValue(Quaternion::Euler(Mathf::Lerp(from.x, to.x, factor), Mathf::Lerp(from.y, to.y, factor),
                                   Mathf::Lerp(from.z, to.z, factor)));
}

// Cannot use StartTowards, as the value is a quaternion but the ends are Euler angles.
// quaternionLerp is left as it was; without it, ends of 350 and 10 degrees are joined the long
// way, through 180.
TweenRotation* TweenRotation::Begin(SceneObject* go, float duration, Quaternion rotation) {
    TweenRotation* comp = Tweener::Begin<TweenRotation>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->Value().EulerAngles();
    comp->to = rotation.EulerAngles();
    SampleIfInstant(*comp, duration);
    return comp;
}

// --- TweenWidth / TweenHeight ---

TweenWidgetSize::TweenWidgetSize(const TweenWidgetSize& other)
    : Tweener(other), from(other.from), to(other.to), updateTable(other.updateTable) {}

// Looks the widget up again whenever the ref is empty, and may return null, which callers must
// check.
Widget* TweenWidgetSize::Target() const {
    if (!widget_) widget_ = GetComponent<Widget>();
    if (!widget_) WarnTargetMissing("widget");
    return widget_.Get();
}

int TweenWidgetSize::Value() const {
    Widget* w = Target();
    return w ? Side(*w) : 0;
}

void TweenWidgetSize::SetValue(int size) {
    Widget* w = Target();
    if (!w) return;
    SetSide(*w, size);
    if (updateTable) RepositionTableAbove(*this);
}

void TweenWidgetSize::OnUpdate(float factor, bool) {
    // Going from 100 to 105, a factor of 0.5 gives 102.5, which rounds to the even 102.
    SetValue(Mathf::RoundToInt(float(from) * (1.f - factor) + float(to) * factor));
}

// Shared start of both size tweens; the type parameter decides which component is begun and,
// through Side, which dimension is read.
template <class T>
T* TweenWidgetSize::BeginSize(Widget* widget, float duration, int size) {
    if (!widget) return nullptr;
    T* comp = Tweener::Begin<T>(widget->gameObject(), duration);
    if (!comp) return nullptr;
    // Access goes through the base type: widget_ is private to it, and the overrides of Side are
    // protected in the derived classes.
    TweenWidgetSize& tween = *comp;
    // Ties the tween to the widget passed in, where Target would look one up on the object itself.
    tween.widget_ = widget;
    tween.from = tween.Side(*widget);
    tween.to = size;
    SampleIfInstant(tween, duration);
    return comp;
}

TweenWidth* TweenWidth::Begin(Widget* widget, float duration, int width) {
    return BeginSize<TweenWidth>(widget, duration, width);
}
int TweenWidth::Side(const Widget& w) const { return w.Width(); }
void TweenWidth::SetSide(Widget& w, int size) const { w.SetWidth(size); }

TweenHeight* TweenHeight::Begin(Widget* widget, float duration, int height) {
    return BeginSize<TweenHeight>(widget, duration, height);
}
int TweenHeight::Side(const Widget& w) const { return w.Height(); }
void TweenHeight::SetSide(Widget& w, int size) const { w.SetHeight(size); }

// --- TweenTransform ---

TweenTransform::TweenTransform(const TweenTransform& other)
    : Tweener(other), from(other.from), to(other.to), includeScale(other.includeScale) {}

// Forgets the start of the previous run, so a tween without `from` begins again from wherever the
// object is by then.
void TweenTransform::OnRunStart() { haveStart_ = false; }

// Both ends are read anew on each update, so the motion follows transforms that move during the
// run. Position and rotation are in world space, but the scale is local.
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
        // Taken once per run and before the first write below. Read on each update instead, it
        // would follow the object's own movement. If `from` is destroyed during a run, the
        // object's placement at that moment becomes the start.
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

// A null `from` is allowed and selects the start captured in OnUpdate; a null `to` makes the run
// warn and move nothing.
TweenTransform* TweenTransform::Begin(SceneObject* go, float duration, Transform* from, Transform* to) {
    TweenTransform* comp = Tweener::Begin<TweenTransform>(go, duration);
    if (!comp) return nullptr;
    comp->from = from;
    comp->to = to;
    SampleIfInstant(*comp, duration);
    return comp;
}

void TweenTransform::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    Tweener::RemapClonedReferences(remap);
    // Ends that lie inside the cloned objects must point at the copies, or the clone would move
    // between the original's transforms.
    RemapClonedRef(from, remap);
    RemapClonedRef(to, remap);
}

} // namespace pf::ui
