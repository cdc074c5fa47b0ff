/*
 * Draws one texture over the graphic's rect as a four-vertex quad. Setters mark the graphic dirty,
 * and OnPopulateMesh rebuilds the quad from the current rect, colour and uv rectangle.
 */
#include "platform/canvas/RawImage.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/Texture.h"

namespace pf::canvas {

RawImage::RawImage(const RawImage& other)
    : MaskableGraphic(other), texture_(other.texture_), uvRect_(other.uvRect_) {}

Texture* RawImage::texture() const { return texture_.Get(); }

void RawImage::SetTexture(Texture* texture) {
    if (texture_.Get() == texture) return;
    texture_ = texture;
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetNativeSize() {
    Texture* t = texture_.Get();
    RectTransform* rt = rectTransform();
    if (!t || !rt) return;
    // Collapsed anchors span no part of the parent, so the size delta is the whole size. A 256×128
    // texture with uv size 0.5×1 gives 128×128.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({static_cast<float>(t->Width()) * uvRect_.width, static_cast<float>(t->Height()) * uvRect_.height});
    SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    Color32 c = color().ToColor32();
    // Corners run bottom left, top left, top right, bottom right; the triangle indices below
    // depend on this order.
    vh.AddVert({r.XMin(), r.YMin(), 0.f}, c, {uvRect_.XMin(), uvRect_.YMin()});
    vh.AddVert({r.XMin(), r.YMax(), 0.f}, c, {uvRect_.XMin(), uvRect_.YMax()});
    vh.AddVert({r.XMax(), r.YMax(), 0.f}, c, {uvRect_.XMax(), uvRect_.YMax()});
    vh.AddVert({r.XMax(), r.YMin(), 0.f}, c, {uvRect_.XMax(), uvRect_.YMin()});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace pf::canvas
