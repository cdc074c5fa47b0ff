/*
 * Builds sprites as checked rectangles over a texture, and atlases that hand out copies of the
 * sprites they hold. Create validates its input before calling the constructor, and CreateWhole
 * goes through it; atlas clones go straight to the constructor with values read from an existing
 * sprite. Textures and atlas entries are held by Ref, and ReleaseData lets go of them.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"

#include <cmath>

namespace pf {

// Checks nothing itself; Bounds() divides by pixelsPerUnit_ and relies on the test made in Create.
Sprite::Sprite(Texture2D* texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, std::uint32_t extrude,
               SpriteMeshType meshType, Vector4 border)
    : texture_(texture), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), extrude_(extrude),
      meshType_(meshType), border_(border) {}

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
                       std::uint32_t extrude, SpriteMeshType meshType, Vector4 border) {
    if (!IsValid(texture)) {
        LogError("Sprite.Create: the texture is none");
        return nullptr;
    }
    // Written as a negated comparison so that NaN is refused too; isfinite then refuses infinity.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        LogError("Sprite.Create: pixelsPerUnit must be greater than 0");
        return nullptr;
    }
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // The negation also refuses NaN. Touching the edge is allowed: on a texture 64 wide, x 32 with
    // width 32 reaches 64 and passes, while x 33 reaches 65 and fails. A rect of zero size passes.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.x + rect.width <= w &&
          rect.y + rect.height <= h)) {
        LogError("Could not create sprite (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                 std::to_string(rect.width) + ", " + std::to_string(rect.height) +
                 ") from a " + std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) +
                 " texture: the rect lies outside the texture");
        return nullptr;
    }
    Sprite* sprite = NewAsset<Sprite>(texture, rect, pivot, pixelsPerUnit, extrude, meshType, border);
    sprite->SetName(texture->Name());
    return sprite;
}

Sprite* Sprite::CreateWhole(Texture2D* texture, float pixelsPerUnit) {
    // Checked here as well because the texture's size is read before Create runs.
    if (!IsValid(texture)) {
        LogError("Sprite.Create: the texture is none");
        return nullptr;
    }
    return Create(texture, Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
                  Vector2(0.5f, 0.5f), pixelsPerUnit);
}

Texture2D* Sprite::GetTexture() const { return texture_.Get(); }

::pf::Bounds Sprite::Bounds() const {
    // A 100 x 50 rect at 100 pixels per unit with pivot (0, 0.5) gives size (1, 0.5) and centre
    // (0.5, 0), relative to the pivot.
    Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
    Vector3 center((0.5f - pivot_.x) * rect_.width / pixelsPerUnit_, (0.5f - pivot_.y) * rect_.height / pixelsPerUnit_,
                   0.0f);
    return ::pf::Bounds(center, size);
}

void Sprite::ReleaseData() { texture_.Reset(); }

// ---------------------------------------------------------------- SpriteAtlas

SpriteAtlas::SpriteAtlas(std::string name) : Asset(std::move(name)) {}

SpriteAtlas* SpriteAtlas::Create(std::string name) { return NewAsset<SpriteAtlas>(std::move(name)); }

void SpriteAtlas::Add(Sprite* sprite) {
    if (!IsValid(sprite)) return;
    // Duplicates are kept. GetSprite then finds the one added first, while GetSprites clones each.
    sprites_.emplace_back(sprite);
}

int SpriteAtlas::SpriteCount() const {
    int n = 0;
    // Entries whose sprite has been destroyed stay in the list but are not counted.
    for (const auto& s : sprites_)
        if (s) ++n;
    return n;
}

Sprite* SpriteAtlas::CloneOf(const Sprite& sprite) {
    // The pivot must be the normalised one; Pivot() is in pixels and would be scaled by the rect a
    // second time.
    Sprite* clone = NewAsset<Sprite>(sprite.GetTexture(), sprite.GetRect(), sprite.NormalizedPivot(),
                                     sprite.PixelsPerUnit(), sprite.Extrude(), sprite.MeshType(), sprite.Border());
    clone->SetName(sprite.Name() + "(Clone)");
    clone->SetPacked(true);
    return clone;
}

Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s && s->Name() == name) return CloneOf(*s);
    return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> out;
    for (const auto& s : sprites_)
        if (s) out.push_back(CloneOf(*s));
    return out;
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
    if (!IsValid(sprite)) return false;
    // Needs both name and texture to match, so a clone still named "icon(Clone)" does not match
    // the atlas's "icon".
    for (const auto& s : sprites_)
        if (s && s->Name() == sprite->Name() && s->GetTexture() == sprite->GetTexture()) return true;
    return false;
}

void SpriteAtlas::ReleaseData() { sprites_.clear(); }

} // namespace pf
