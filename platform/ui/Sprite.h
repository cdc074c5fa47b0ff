#pragma once
// Sprites: widgets that show a picture, either one sprite of an atlas
// (Sprite) or a whole texture (TextureWidget.h). BasicSprite holds what both
// share: the kind of drawing, flip, fill and gradient. Nothing is drawn; the
// settings stay readable for layouts, tests and the headless view.
//
// - Fill amount is kept in 0..1 (NaN reads as 0). It is used only when the
//   type is Filled; `invert` runs the fill from the other end.
// - Sliced and Advanced sprites are at least as wide and high as their
//   borders (times the pixel size), rounded up to an even number of pixels.
// - A sprite name the atlas lacks is not an error: the atlas logs a warning,
//   the sprite shows nothing (GetAtlasSprite() is null, IsValid() false) and
//   keeps its size; MakePixelPerfect then does only the position rounding.
// - MakePixelPerfect on a Simple or Filled sprite, or on one without
//   borders, sizes it to the sprite plus its paddings times the pixel size,
//   then rounds as every widget does. Sliced sprites with borders keep their
//   size.
// - A sprite that was given no atlas takes the one the content ships holding
//   its picture (SpriteAtlasSource, set where the atlases are registered),
//   as a template's sprite carries its atlas. It is looked up once for each
//   name, and again once the atlas found was destroyed (atlases are rebuilt
//   on a scene change). An atlas given (SetAtlas) is kept, whatever the name,
//   while it lives.
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Widget.h"

namespace pf::ui {

class Atlas;
struct SpriteData;

enum class SpriteType { Simple, Sliced, Tiled, Filled, Advanced };
enum class SpriteFlip { Nothing, Horizontally, Vertically, Both };
// How the centre (and, for Advanced, each side) of a sliced sprite is drawn.
enum class AdvancedType { Invisible, Sliced, Tiled };

class BasicSprite : public Widget {
public:
    // Nested, as the progress bar's fill direction (Slider.h) has the same name.
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    BasicSprite() = default;
    BasicSprite(const BasicSprite& other) = default;

    SpriteType Type() const { return type_; }
    void SetType(SpriteType type);
    SpriteFlip Flip() const { return flip_; }
    void SetFlip(SpriteFlip flip);
    FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool Invert() const { return invert_; }
    void SetInvert(bool invert);
    AdvancedType CenterType() const { return centerType_; }
    void SetCenterType(AdvancedType type);

    // Vertical gradient, multiplied into the colour when applyGradient is set.
    bool ApplyGradient() const { return applyGradient_; }
    void SetApplyGradient(bool apply);
    Color GradientTop() const { return gradientTop_; }
    void SetGradientTop(Color c);
    Color GradientBottom() const { return gradientBottom_; }
    void SetGradientBottom(Color c);

    // Nine-slice insets in pixels: x = left, y = bottom, z = right, w = top.
    virtual Vector4 Border() const { return {}; }
    virtual float PixelSize() const { return 1.f; }
    bool HasBorder() const;

    int MinWidth() const override;
    int MinHeight() const override;

protected:
    SpriteType type_ = SpriteType::Simple;
    SpriteFlip flip_ = SpriteFlip::Nothing;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1.f;
    bool invert_ = false;
    AdvancedType centerType_ = AdvancedType::Sliced;
    bool applyGradient_ = false;
    Color gradientTop_{1.f, 1.f, 1.f, 1.f};
    Color gradientBottom_{0.7f, 0.7f, 0.7f, 1.f};
};

// Where a sprite without an atlas of its own finds the one holding its
// picture: the shipped atlases, played by the resource manager.
class SpriteAtlasSource {
public:
    virtual ~SpriteAtlasSource() = default;
    // The atlas holding `spriteName`, or null when none does.
    virtual Atlas* AtlasHolding(std::string_view spriteName) = 0;
};

class Sprite : public BasicSprite {
public:
    // The source kept until the next one or the engine's static reset; null clears it.
    static void SetAtlasSource(std::unique_ptr<SpriteAtlasSource> source);
    static SpriteAtlasSource* AtlasSource();

    Sprite() = default;
    Sprite(const Sprite& other);

    // The atlas given, else the shipped one holding the picture (see above).
    Atlas* GetAtlas() const;
    // Keeps the sprite name; a name the new atlas lacks shows nothing. Null
    // lets the sprite find its atlas by name again.
    void SetAtlas(Atlas* atlas);
    const std::string& SpriteName() const { return spriteName_; }
    virtual void SetSpriteName(std::string name);
    // The atlas entry for the name, or null (no atlas, empty or missing name).
    const SpriteData* GetAtlasSprite() const;
    bool IsValid() const { return GetAtlasSprite() != nullptr; }
    // The atlas texture's size in pixels ((0, 0) without one).
    Vector2 AtlasTextureSize() const;

    Vector4 Border() const override;
    float PixelSize() const override;
    Texture* MainTexture() const override;
    Material* GetMaterial() const override;
    void MakePixelPerfect() override;

    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    Ref<Atlas> atlas_;
    std::string spriteName_;

private:
    // The atlas found by name while none is given; looked up lazily.
    mutable Ref<Atlas> foundAtlas_;
    mutable bool lookedUp_ = false;
    mutable bool found_ = false;
};

} // namespace pf::ui
