#pragma once
// The kit's texture widget: a whole texture (or the part its UV rectangle
// names) drawn with the sprite settings of BasicSprite.
//
// - MakePixelPerfect (Simple, Filled, or without borders) sizes the widget
//   to the texture's native size, odd sides rounded up to even, after the
//   widget's own rounding. Without a texture it only rounds.
// - The material's main texture is used when no texture is set here.
// - Horizontal flip is BasicSprite's flip (Horizontally or Both).
#include "platform/engine/Rect.h"
#include "platform/ui/Sprite.h"

namespace pf {
class Shader;
}

namespace pf::ui {

class TextureWidget : public BasicSprite {
public:
    TextureWidget() = default;
    TextureWidget(const TextureWidget& other);

    Texture* MainTexture() const override;
    void SetMainTexture(Texture* texture);
    void SetMaterial(Material* m) override;
    Shader* GetShader() const;
    void SetShader(Shader* shader);
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect rect);
    Vector4 Border() const override { return border_; }
    void SetBorder(Vector4 border);
    bool FlipHorizontally() const { return flip_ == SpriteFlip::Horizontally || flip_ == SpriteFlip::Both; }

    void MakePixelPerfect() override;

    std::unique_ptr<Component> CloneComponent() const override;

protected:
    Ref<Texture> texture_;
    Ref<Shader> shader_;
    Rect uvRect_{0.f, 0.f, 1.f, 1.f};
    Vector4 border_{};
};

} // namespace pf::ui
