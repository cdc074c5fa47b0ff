#pragma once
// A sprite drawn in its rect: simple, sliced (nine-slice by the sprite's
// border), tiled (drawn as simple headless) or filled.
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Layout.h"

namespace pf {
class Sprite;
}

namespace pf::canvas {

class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Image() = default;
    Image(const Image& other);

    Sprite* sprite() const;
    void SetSprite(Sprite* sprite);
    // Shown in place of sprite() while set (selection sprite swaps use it).
    Sprite* overrideSprite() const;
    void SetOverrideSprite(Sprite* sprite);
    // overrideSprite() when set, else sprite().
    Sprite* activeSprite() const;

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; SetVerticesDirty(); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; SetVerticesDirty(); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN is ignored.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; SetVerticesDirty(); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int v) { fillOrigin_ = v; SetVerticesDirty(); }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; SetVerticesDirty(); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; SetVerticesDirty(); }
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float v) { ppuMultiplier_ = v > 0.01f ? v : 0.01f; SetVerticesDirty(); }
    bool hasBorder() const;

    // The sprite's pixels per unit over the canvas's reference (1 without a sprite).
    float pixelsPerUnit() const override;
    Texture* mainTexture() const override;
    // Rect size = sprite size / pixelsPerUnit, anchors collapsed; nothing
    // without a sprite.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float ppuMultiplier_ = 1.f;
};

} // namespace pf::canvas
