#pragma once
// Atlases: one texture holding many named sprites, as the kit's atlas
// templates carry them. An atlas is a component on an object (usually the
// root of a template registered under "Atlas/<name>" or similar); sprites
// and frame animations keep a handle to it.
//
// - Sprite rectangles are in texture pixels with y counted from the TOP of
//   the texture (as the atlas maker writes them); borders are the nine-slice
//   insets, paddings the transparent margin trimmed off around the sprite.
// - GetSprite(name) on a missing name gives null and logs one warning per
//   atlas and name (sprites ask again on every refresh; the log stays quiet).
// - Sprite names keep the order they were added in; GetListOfSprites sorts.
// - Load(path) builds an atlas template once and hands out its atlas after:
//   the copy lives under a hidden holder that survives scene loads, so the
//   template's atlas is shared by every sprite that names it, as the
//   widget kit shared its prefab. A template without an atlas gives null and
//   an error; a missing template gives null (Resources logs the miss).
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Material;
class Texture;
}

namespace pf::ui {

struct SpriteData {
    std::string name;
    int x = 0;
    int y = 0; // from the top of the texture
    int width = 0;
    int height = 0;
    int borderLeft = 0;
    int borderRight = 0;
    int borderTop = 0;
    int borderBottom = 0;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;

    bool HasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
    bool HasPadding() const { return (paddingLeft | paddingRight | paddingTop | paddingBottom) != 0; }
    void SetRect(int x_, int y_, int width_, int height_) { x = x_; y = y_; width = width_; height = height_; }
    void SetBorder(int left, int bottom, int right, int top) {
        borderLeft = left; borderBottom = bottom; borderRight = right; borderTop = top;
    }
    void SetPadding(int left, int bottom, int right, int top) {
        paddingLeft = left; paddingBottom = bottom; paddingRight = right; paddingTop = top;
    }
};

class Atlas : public ScriptBehaviour {
public:
    Atlas() = default;
    Atlas(const Atlas& other);

    Material* SpriteMaterial() const { return material_.Get(); }
    void SetSpriteMaterial(Material* material);
    // The material's main texture, else the texture set here.
    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    float PixelSize() const { return pixelSize_; }
    void SetPixelSize(float size);

    const std::vector<SpriteData>& SpriteList() const { return sprites_; }
    void SetSpriteList(std::vector<SpriteData> sprites);
    // Replaces a sprite of the same name, else appends.
    void AddSprite(SpriteData sprite);
    // Null (and one warning per name) when the atlas has no such sprite.
    const SpriteData* GetSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const;
    // Every sprite name, sorted ordinally.
    std::vector<std::string> GetListOfSprites() const;
    // Names containing `match` (case-insensitive), sorted.
    std::vector<std::string> GetListOfSprites(std::string_view match) const;

    // Tells the sprites using this atlas to refresh; counted for tests.
    void MarkAsChanged();
    int ChangeCount() const { return changeCount_; }

    // The atlas of the template at `path` (see the header note).
    static Atlas* Load(std::string_view path);
    // Forgets the built atlases (tests; they are destroyed with their holder).
    static void ClearLoaded();

    std::unique_ptr<Component> CloneComponent() const override;

private:
    Ref<Material> material_;
    Ref<Texture> texture_;
    float pixelSize_ = 1.f;
    std::vector<SpriteData> sprites_;
    int changeCount_ = 0;
    mutable std::unordered_set<std::string> warnedMissing_;
};

} // namespace pf::ui
