#include "platform/ui/TextureWidget.h"

#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"

namespace pf::ui {

TextureWidget::TextureWidget(const TextureWidget& other)
    : BasicSprite(other), texture_(other.texture_), shader_(other.shader_), uvRect_(other.uvRect_),
      border_(other.border_) {}

Texture* TextureWidget::MainTexture() const {
    if (Texture* t = texture_.Get()) return t;
    if (Material* m = material_.Get()) return m->MainTexture();
    return nullptr;
}

void TextureWidget::SetMainTexture(Texture* texture) {
    if (texture_ == texture) return;
    texture_ = texture;
    MarkAsChanged();
}

void TextureWidget::SetMaterial(Material* m) { BasicSprite::SetMaterial(m); }

Shader* TextureWidget::GetShader() const {
    if (Shader* s = shader_.Get()) return s;
    if (Material* m = material_.Get()) return m->GetShader();
    return nullptr;
}

void TextureWidget::SetShader(Shader* shader) {
    if (shader_ == shader) return;
    shader_ = shader;
    MarkAsChanged();
}

void TextureWidget::SetUvRect(Rect rect) {
    if (uvRect_ == rect) return;
    uvRect_ = rect;
    MarkAsChanged();
}

void TextureWidget::SetBorder(Vector4 border) {
    border_ = border;
    MarkAsChanged();
}

void TextureWidget::MakePixelPerfect() {
    Widget::MakePixelPerfect();
    if (type_ == SpriteType::Tiled) return;
    Texture* tex = MainTexture();
    if (!tex) return;
    if (type_ == SpriteType::Simple || type_ == SpriteType::Filled || !HasBorder()) {
        int w = tex->Width(), h = tex->Height();
        if (w & 1) ++w;
        if (h & 1) ++h;
        SetDimensions(w, h);
    }
}

std::unique_ptr<Component> TextureWidget::CloneComponent() const {
    return std::unique_ptr<Component>(new TextureWidget(*this));
}

} // namespace pf::ui
