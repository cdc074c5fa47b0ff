/*
 * Computes local bounds for sprite renderers and masks through one shared helper, and supplies the
 * material each new renderer starts with. The renderer's stored size counts in the Sliced and
 * Tiled modes; in Simple mode the size is read from the sprite.
 */
#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Sprite.h"

namespace pf {

namespace {

Ref<Material>& DefaultSpriteMaterial() {
    static Ref<Material> material;
    return material;
}

::pf::Bounds SpriteBounds(const Sprite* sprite, SpriteDrawMode mode, Vector2 size, bool flipX, bool flipY) {
    if (!sprite) return {};
    ::pf::Bounds b = sprite->Bounds();
    if (mode != SpriteDrawMode::Simple) b.SetSize({size.x, size.y, 0.f});
    Vector3 c = b.Center();
    if (flipX) c.x = -c.x;
    // The pivot is the local origin, so a flip negates the centre and keeps the size: centre (0.5,
    // 0) becomes (-0.5, 0) under flipX.
    if (flipY) c.y = -c.y;
    b.SetCenter(c);
    return b;
}

} // namespace

Material* SpriteRenderer::DefaultMaterial() {
    Ref<Material>& material = DefaultSpriteMaterial();
    // The Ref tests false both before first use and once the material has been destroyed; either
    // way a new one is made.
    if (!material) {
        Material* made = Material::Create(Shader::Find("Sprites/Default"));
        made->SetName("Sprites-Default");
        made->SetDontUnload(true);
        material = made;
    }
    return material.Get();
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterial()); }

Sprite* SpriteRenderer::GetSprite() const { return sprite_.Get(); }

void SpriteRenderer::SetSprite(Sprite* sprite) {
    sprite_ = sprite;
    // SetDrawMode leaves size_ alone, so the value stored here is what a later switch to Sliced or
    // Tiled starts from.
    if (drawMode_ == SpriteDrawMode::Simple) size_ = sprite ? Vector2(sprite->Bounds().Size()) : Vector2();
}

Vector2 SpriteRenderer::Size() const {
    if (drawMode_ != SpriteDrawMode::Simple) return size_;
    const Sprite* sprite = sprite_.Get();
    return sprite ? Vector2(sprite->Bounds().Size()) : Vector2();
}

::pf::Bounds SpriteRenderer::LocalBounds() const {
    return SpriteBounds(sprite_.Get(), drawMode_, size_, flipX_, flipY_);
}

Sprite* SpriteMask::GetSprite() const { return sprite_.Get(); }
void SpriteMask::SetSprite(Sprite* sprite) { sprite_ = sprite; }

::pf::Bounds SpriteMask::LocalBounds() const {
    return SpriteBounds(sprite_.Get(), SpriteDrawMode::Simple, {}, false, false);
}

} // namespace pf
