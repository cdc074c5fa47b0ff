#pragma once
// Sprite renderers and sprite masks.
//
// Decided:
// - A new sprite renderer draws with a shared default material over the
//   "Sprites/Default" shader (one for all renderers, never unloaded); the
//   colour is white and separate from the material's.
// - Size() in Simple draw mode follows the sprite (its world size, zero
//   without one); setting the sprite in Simple mode also stores that size.
//   In Sliced and Tiled modes the size is whatever was set.
// - Local bounds: the sprite's bounds (zero-size at the origin without a
//   sprite); in Sliced and Tiled modes centred the same way with Size().
//   Flipping mirrors the centre.
#include "platform/engine/Renderer.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

namespace pf {

class Sprite;

// Numbered as game code expects.
enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other) = default;

    ::pf::Sprite* GetSprite() const;
    void SetSprite(::pf::Sprite* sprite);
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    Vector2 Size() const;
    void SetSize(Vector2 size) { size_ = size; }
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

    ::pf::Bounds LocalBounds() const override;

    // The shared default sprite material (made again after a test reset
    // destroyed the assets).
    static Material* DefaultMaterial();

private:
    Ref<::pf::Sprite> sprite_;
    Color color_{1.f, 1.f, 1.f, 1.f};
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

// Masks sprites whose mask interaction asks for it; the headless mask keeps
// its settings only.
class SpriteMask : public Renderer {
public:
    SpriteMask() = default;
    SpriteMask(const SpriteMask& other) = default;

    ::pf::Sprite* GetSprite() const;
    void SetSprite(::pf::Sprite* sprite);
    float AlphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }
    bool IsCustomRangeActive() const { return customRange_; }
    void SetIsCustomRangeActive(bool active) { customRange_ = active; }
    int FrontSortingOrder() const { return frontOrder_; }
    void SetFrontSortingOrder(int order) { frontOrder_ = order; }
    int BackSortingOrder() const { return backOrder_; }
    void SetBackSortingOrder(int order) { backOrder_ = order; }

    ::pf::Bounds LocalBounds() const override;

private:
    Ref<::pf::Sprite> sprite_;
    float alphaCutoff_ = 0.2f;
    bool customRange_ = false;
    int frontOrder_ = 0;
    int backOrder_ = 0;
};

} // namespace pf
