/*
 * Holds the drawing settings of sprites and resolves which atlas supplies a sprite's picture.
 * Setters store a value and call MarkAsChanged, most of them after checking that it differs. In
 * Sprite, the border, pixel size, texture and material are derived from GetAtlas on each call, and
 * the base class's minimum sizes build on those through virtual calls. The name lookup behind
 * GetAtlas is cached in mutable members, so const getters can change them.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Atlas.h"

namespace pf::ui {

namespace {

// Rounds to whole pixels first and then up to even: borders adding up to 17 give 18.
int EvenMinimum(float pixels) {
    int min = Mathf::RoundToInt(pixels);
    return (min & 1) ? min + 1 : min;
}

// Odd sizes would put the centre between pixels; the kit rounds them up.
int EvenUp(int pixels) { return (pixels & 1) ? pixels + 1 : pixels; }

// The slot is created on first use. The second static's initialiser runs once, so the reset hook
// is registered a single time however often the slot is read.
std::unique_ptr<SpriteAtlasSource>& SpriteAtlasSourceSlot() {
    static std::unique_ptr<SpriteAtlasSource> source;
    static const bool resetWithEngine = [] {
        Engine::AddStaticResetHook([] { source.reset(); });
        return true;
    }();
    (void)resetWithEngine;
    return source;
}

} // namespace

// --- BasicSprite ---

void BasicSprite::SetType(SpriteType type) {
    if (type_ == type) return;
    type_ = type;
    MarkAsChanged();
}

void BasicSprite::SetFlip(SpriteFlip flip) {
    if (flip_ == flip) return;
    flip_ = flip;
    MarkAsChanged();
}

void BasicSprite::SetFillDirection(FillDirection direction) {
    if (fillDirection_ == direction) return;
    fillDirection_ = direction;
    MarkAsChanged();
}

void BasicSprite::SetFillAmount(float amount) {
    // NaN is replaced before the comparison below; stored as it is, it would never equal itself
    // and each call would count as a change.
    float clamped = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
    if (fillAmount_ == clamped) return;
    fillAmount_ = clamped;
    MarkAsChanged();
}

void BasicSprite::SetInvert(bool invert) {
    if (invert_ == invert) return;
    invert_ = invert;
    MarkAsChanged();
}

void BasicSprite::SetCenterType(AdvancedType type) {
    if (centerType_ == type) return;
    centerType_ = type;
    MarkAsChanged();
}

void BasicSprite::SetApplyGradient(bool apply) {
    if (applyGradient_ == apply) return;
    applyGradient_ = apply;
    MarkAsChanged();
}

// Unlike the other setters, the two gradient colours are marked as changed even when the colour is
// the same.
void BasicSprite::SetGradientTop(Color c) {
    gradientTop_ = c;
    MarkAsChanged();
}

void BasicSprite::SetGradientBottom(Color c) {
    gradientBottom_ = c;
    MarkAsChanged();
}

bool BasicSprite::HasBorder() const {
    Vector4 b = Border();
    return b.x != 0.f || b.y != 0.f || b.z != 0.f || b.w != 0.f;
}

int BasicSprite::MinWidth() const {
    int base = Widget::MinWidth();
    if (type_ != SpriteType::Sliced && type_ != SpriteType::Advanced) return base;
    Vector4 b = Border();
    // Left and right borders of 12 and 9 at pixel size 1 need 21, rounded up to 22, unless the
    // widget's own minimum is larger.
    return std::max(base, EvenMinimum((b.x + b.z) * PixelSize()));
}

int BasicSprite::MinHeight() const {
    int base = Widget::MinHeight();
    if (type_ != SpriteType::Sliced && type_ != SpriteType::Advanced) return base;
    Vector4 b = Border();
    return std::max(base, EvenMinimum((b.y + b.w) * PixelSize()));
}

// --- Sprite ---

Sprite::Sprite(const Sprite& other)
    : BasicSprite(other),
      atlas_(other.atlas_),
      spriteName_(other.spriteName_),
      foundAtlas_(other.foundAtlas_),
      lookedUp_(other.lookedUp_),
      found_(other.found_) {}

void Sprite::SetAtlasSource(std::unique_ptr<SpriteAtlasSource> source) { SpriteAtlasSourceSlot() = std::move(source); }

SpriteAtlasSource* Sprite::AtlasSource() { return SpriteAtlasSourceSlot().get(); }

// Tries the atlas given, then the cached find, then the source. lookedUp_ with found_ false is a
// remembered miss; lookedUp_ with found_ true but an empty reference means the atlas found is
// gone, so the search runs again.
Atlas* Sprite::GetAtlas() const {
    if (Atlas* given = atlas_.Get()) return given;
    if (spriteName_.empty()) return nullptr;
    if (Atlas* found = foundAtlas_.Get()) return found;
    // Once for a name no atlas holds; again when the atlas found was destroyed.
    if (lookedUp_ && !found_) return nullptr;
    // A lookup made while no source is set also counts as a miss and lasts until the name changes,
    // so the source has to be set before sprites are first read.
    SpriteAtlasSource* source = AtlasSource();
    Atlas* found = source ? source->AtlasHolding(spriteName_) : nullptr;
    foundAtlas_ = found;
    lookedUp_ = true;
    found_ = found != nullptr;
    return found;
}

void Sprite::SetAtlas(Atlas* atlas) {
    // Setting the atlas it already has does nothing, not even repeat the missing-name warning.
    if (atlas_ == atlas) return;
    atlas_ = atlas;
    if (atlas && !spriteName_.empty()) atlas->GetSprite(spriteName_); // warns when the name is missing
    MarkAsChanged();
}

void Sprite::SetSpriteName(std::string name) {
    if (spriteName_ == name) return;
    spriteName_ = std::move(name);
    // The cache belongs to the old name and must be dropped before GetAtlas runs below, or that
    // call would return the old name's atlas.
    foundAtlas_ = nullptr;
    lookedUp_ = found_ = false;
    // The result is ignored; the call brings the warning for a missing name at the time it is set,
    // and fills the lookup cache.
    if (Atlas* atlas = GetAtlas(); atlas && !spriteName_.empty()) atlas->GetSprite(spriteName_);
    MarkAsChanged();
}

const SpriteData* Sprite::GetAtlasSprite() const {
    Atlas* atlas = GetAtlas();
    if (!atlas || spriteName_.empty()) return nullptr;
    return atlas->GetSprite(spriteName_);
}

Vector2 Sprite::AtlasTextureSize() const {
    Atlas* atlas = GetAtlas();
    Texture* tex = atlas ? atlas->GetTexture() : nullptr;
    return tex ? Vector2{float(tex->Width()), float(tex->Height())} : Vector2{0.f, 0.f};
}

Vector4 Sprite::Border() const {
    const SpriteData* sp = GetAtlasSprite();
    if (!sp) return {};
    // The order matters to the callers: MinWidth adds x and z, MinHeight adds y and w.
    return {float(sp->borderLeft), float(sp->borderBottom), float(sp->borderRight), float(sp->borderTop)};
}

float Sprite::PixelSize() const {
    Atlas* atlas = GetAtlas();
    return atlas ? atlas->PixelSize() : 1.f;
}

Texture* Sprite::MainTexture() const {
    Atlas* atlas = GetAtlas();
    return atlas ? atlas->GetTexture() : nullptr;
}

Material* Sprite::GetMaterial() const {
    // An atlas without a material of its own falls through to the widget's material.
    if (Atlas* atlas = GetAtlas())
        if (Material* m = atlas->SpriteMaterial()) return m;
    return Widget::GetMaterial();
}

void Sprite::MakePixelPerfect() {
    Widget::MakePixelPerfect();
    if (type_ == SpriteType::Tiled) return;
    const SpriteData* sp = GetAtlasSprite();
    if (!sp) return;
    // Sliced and Advanced sprites are resized here just when they have no borders; with borders
    // they are meant to stretch, so their size is kept.
    if (type_ == SpriteType::Simple || type_ == SpriteType::Filled || !sp->HasBorder()) {
        float ps = PixelSize();
        // Paddings count towards the size: 61 pixels plus paddings of 1 and 1 at pixel size 1
        // gives 63, rounded up to 64.
        int w = EvenUp(Mathf::RoundToInt(ps * float(sp->width + sp->paddingLeft + sp->paddingRight)));
        int h = EvenUp(Mathf::RoundToInt(ps * float(sp->height + sp->paddingTop + sp->paddingBottom)));
        SetDimensions(w, h);
    }
}

std::unique_ptr<Component> Sprite::CloneComponent() const { return std::unique_ptr<Component>(new Sprite(*this)); }

void Sprite::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    BasicSprite::RemapClonedReferences(remap);
    RemapClonedRef(atlas_, remap);
    // The cached atlas is translated too, so a clone doesn't hold on to the source's find when
    // remap supplies a counterpart.
    RemapClonedRef(foundAtlas_, remap);
}

} // namespace pf::ui
