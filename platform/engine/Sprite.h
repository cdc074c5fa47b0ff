#pragma once
// Sprites over textures, and sprite atlases by name.
//
// Decided:
// - Create takes the pivot normalised to the rect (0..1); Pivot() reports it
//   in pixels from the rect's corner, NormalizedPivot() as given, as game
//   code reads them.
// - Bounds are in world units: size = rect size / pixelsPerUnit (z 0), centre
//   offset from the pivot: ((0.5 - pivot.x) * width, (0.5 - pivot.y) * height)
//   / pixelsPerUnit.
// - A rect outside the texture, a missing texture or pixelsPerUnit <= 0 gives
//   none and an error log.
// - A sprite holds its texture by Ref, so unloading unused assets keeps the
//   texture while the sprite lives.
// - SpriteAtlas::GetSprite(name) hands out a new sprite named
//   "name(Clone)" (a fresh clone on every call), or none; the clones
//   are marked packed and share the atlas sprite's texture.
#include "platform/engine/Bounds.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Vector.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Texture2D;

enum class SpriteMeshType { FullRect = 0, Tight = 1 };

class Sprite : public Asset {
public:
    static Sprite* Create(Texture2D* texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                          std::uint32_t extrude = 0, SpriteMeshType meshType = SpriteMeshType::Tight,
                          Vector4 border = Vector4());
    // A sprite over the whole texture with the pivot at the centre.
    static Sprite* CreateWhole(Texture2D* texture, float pixelsPerUnit = 100.0f);

    Sprite(Texture2D* texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, std::uint32_t extrude,
           SpriteMeshType meshType, Vector4 border);

    // Named GetTexture because a member named Texture would hide the class.
    Texture2D* GetTexture() const;
    Rect GetRect() const { return rect_; }
    Rect TextureRect() const { return rect_; }
    Vector2 Pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 NormalizedPivot() const { return pivot_; }
    // (left, bottom, right, top) in pixels.
    Vector4 Border() const { return border_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    std::uint32_t Extrude() const { return extrude_; }
    SpriteMeshType MeshType() const { return meshType_; }
    ::pf::Bounds Bounds() const;
    bool Packed() const { return packed_; }
    void SetPacked(bool packed) { packed_ = packed; }

protected:
    void ReleaseData() override;

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    std::uint32_t extrude_;
    SpriteMeshType meshType_;
    Vector4 border_;
    bool packed_ = false;
};

class SpriteAtlas : public Asset {
public:
    explicit SpriteAtlas(std::string name);
    static SpriteAtlas* Create(std::string name);

    void Add(Sprite* sprite);
    int SpriteCount() const;
    // A clone of the first sprite of that name, named "name(Clone)"; none when absent.
    Sprite* GetSprite(std::string_view name) const;
    // Clones of every sprite, in the order they were added.
    std::vector<Sprite*> GetSprites() const;
    bool CanBindTo(const Sprite* sprite) const;
    bool IsVariant() const { return false; }

protected:
    void ReleaseData() override;

private:
    static Sprite* CloneOf(const Sprite& sprite);
    std::vector<Ref<Sprite>> sprites_;
};

} // namespace pf
