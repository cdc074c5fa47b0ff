#pragma once
// A texture drawn in its rect through a uv rectangle.
#include "platform/canvas/Graphic.h"
#include "platform/engine/Rect.h"

namespace pf::canvas {

class RawImage : public MaskableGraphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other);

    Texture* texture() const;
    void SetTexture(Texture* texture);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect rect) { uvRect_ = rect; SetVerticesDirty(); }
    Texture* mainTexture() const override { return texture(); }
    // Rect size = texture size × uv size, anchors collapsed; nothing without
    // a texture.
    void SetNativeSize();
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Texture> texture_;
    Rect uvRect_{0.f, 0.f, 1.f, 1.f};
};

} // namespace pf::canvas
