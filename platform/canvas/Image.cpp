/*
 * Turns a sprite and the object's rect into quads for the canvas. Setters store a value and mark
 * the graphic dirty; OnPopulateMesh later reads those values and emits one quad, a nine-slice grid
 * or a partial quad, depending on the type. Texture and sizes come from activeSprite(), so an
 * override changes the drawing and the preferred size together. pixelsPerUnit() converts sprite
 * pixels to canvas units for native size, preferred size and slice borders.
 */
#include "platform/canvas/Image.h"

#include <cmath>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"

namespace pf::canvas {

// The override sprite is not taken over, so a copy starts out showing its own sprite.
Image::Image(const Image& other)
    : MaskableGraphic(other),
      sprite_(other.sprite_),
      type_(other.type_),
      fillMethod_(other.fillMethod_),
      fillAmount_(other.fillAmount_),
      fillClockwise_(other.fillClockwise_),
      fillOrigin_(other.fillOrigin_),
      fillCenter_(other.fillCenter_),
      preserveAspect_(other.preserveAspect_),
      ppuMultiplier_(other.ppuMultiplier_) {}

Sprite* Image::sprite() const { return sprite_.Get(); }

void Image::SetSprite(Sprite* sprite) {
    if (sprite_.Get() == sprite) return;
    sprite_ = sprite;
    // Everything is dirtied, since texture, mesh and preferred size all depend on the sprite.
    SetAllDirty();
}

Sprite* Image::overrideSprite() const { return overrideSprite_.Get(); }

void Image::SetOverrideSprite(Sprite* sprite) {
    if (overrideSprite_.Get() == sprite) return;
    overrideSprite_ = sprite;
    SetAllDirty();
}

Sprite* Image::activeSprite() const { return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get(); }

void Image::SetFillAmount(float amount) {
    // NaN fails both comparisons of the clamp and would otherwise be stored.
    if (std::isnan(amount)) return;
    float v = amount < 0.f ? 0.f : (amount > 1.f ? 1.f : amount);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    SetVerticesDirty();
}

bool Image::hasBorder() const {
    Sprite* s = activeSprite();
    if (!s) return false;
    Vector4 b = s->Border();
    return b.x != 0.f || b.y != 0.f || b.z != 0.f || b.w != 0.f;
}

float Image::pixelsPerUnit() const {
    float spritePpu = 100.f;
    if (Sprite* s = activeSprite()) spritePpu = s->PixelsPerUnit();
    float reference = 100.f;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
    // The negated test also catches NaN. A sprite at 200 with a reference of 100 gives 2, so 64
    // sprite pixels become 32 units.
    if (!(reference > 0.f)) return 1.f;
    return spritePpu / reference;
}

Texture* Image::mainTexture() const {
    Sprite* s = activeSprite();
    return s ? static_cast<Texture*>(s->GetTexture()) : nullptr;
}

void Image::SetNativeSize() {
    Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    float ppu = pixelsPerUnit();
    if (!(ppu > 0.f)) return;
    Vector2 size = s->GetRect().Size() / ppu;
    // Anchors are collapsed first because size delta is measured against the anchor span; with no
    // span it is the size itself.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
    SetAllDirty();
}

float Image::preferredWidth() const {
    Sprite* s = activeSprite();
    if (!s) return 0.f;
    // Only the borders count here, as the middle can stretch from nothing: borders of 12 and 20 at
    // a ratio of 2 give 16.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().x + s->Border().z) / pixelsPerUnit();
    return s->GetRect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    Sprite* s = activeSprite();
    if (!s) return 0.f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().y + s->Border().w) / pixelsPerUnit();
    return s->GetRect().height / pixelsPerUnit();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // Cleared up front so that the early returns leave an empty mesh, not the previous one.
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    Sprite* s = activeSprite();
    if (s && preserveAspect_ && (type_ == Type::Simple || type_ == Type::Filled)) {
        Rect sr = s->GetRect();
        if (sr.width > 0.f && sr.height > 0.f && r.width > 0.f && r.height > 0.f) {
            float spriteRatio = sr.width / sr.height, rectRatio = r.width / r.height;
            Vector2 pivot = rt->Pivot();
            // A sprite wider in shape than the rect keeps the full width and loses height; the
            // pivot places the spare space. A 200x100 sprite in a 100x100 rect with pivot y 0.5
            // gets h = 50 and moves up by 25.
            if (spriteRatio > rectRatio) {
                float h = r.width / spriteRatio;
                r.y += (r.height - h) * pivot.y;
                r.height = h;
            } else {
                float w = r.height * spriteRatio;
                r.x += (r.width - w) * pivot.x;
                r.width = w;
            }
        }
    }
    Color32 c = color().ToColor32();
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        UIVertex q[4];
        q[0].position = {x0, y0, 0.f};
        q[1].position = {x0, y1, 0.f};
        q[2].position = {x1, y1, 0.f};
        q[3].position = {x1, y0, 0.f};
        q[0].uv0 = {u0, v0};
        q[1].uv0 = {u0, v1};
        q[2].uv0 = {u1, v1};
        q[3].uv0 = {u1, v0};
        for (auto& v : q) v.color = c;
        vh.AddQuad(q);
    };
    if (type_ == Type::Sliced && s && hasBorder()) {
        // Nine slices: the border keeps its size, the middle stretches.
        Vector4 b = s->Border();
        float ppu = pixelsPerUnit() * ppuMultiplier_;
        if (!(ppu > 0.f)) ppu = 1.f;
        float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
        // A rect smaller than its borders shrinks them in proportion.
        float sumX = left + right, sumY = bottom + top;
        // Borders of 10 and 30 in a width of 20 give k = 0.5, so 5 and 15: the inner edges meet
        // but do not cross.
        if (sumX > r.width && sumX > 0.f) {
            float k = r.width / sumX;
            left *= k;
            right *= k;
        }
        if (sumY > r.height && sumY > 0.f) {
            float k = r.height / sumY;
            bottom *= k;
            top *= k;
        }
        float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
        float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
        Rect sr = s->GetRect();
        // Texture cuts use the unshrunk border in sprite pixels, so shrunken corners still show
        // their whole artwork.
        float us[4] = {0.f, sr.width > 0 ? b.x / sr.width : 0.f, sr.width > 0 ? 1.f - b.z / sr.width : 1.f, 1.f};
        float vs[4] = {0.f, sr.height > 0 ? b.y / sr.height : 0.f, sr.height > 0 ? 1.f - b.w / sr.height : 1.f, 1.f};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                if (!fillCenter_ && x == 1 && y == 1) continue;
                quad(xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1]);
            }
        return;
    }
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0.f) return;
        if (fillMethod_ == FillMethod::Horizontal) {
            float w = r.width * fillAmount_;
            // The uv range is cut along with the rect, so the sprite is revealed, not squeezed.
            // Width 200 at 0.25 with origin 1 covers the right 50 units with u from 0.75 to 1.
            if (fillOrigin_ == 1) quad(r.XMax() - w, r.YMin(), r.XMax(), r.YMax(), 1.f - fillAmount_, 0.f, 1.f, 1.f);
            else quad(r.XMin(), r.YMin(), r.XMin() + w, r.YMax(), 0.f, 0.f, fillAmount_, 1.f);
            return;
        }
        if (fillMethod_ == FillMethod::Vertical) {
            float h = r.height * fillAmount_;
            if (fillOrigin_ == 1) quad(r.XMin(), r.YMax() - h, r.XMax(), r.YMax(), 0.f, 1.f - fillAmount_, 1.f, 1.f);
            else quad(r.XMin(), r.YMin(), r.XMax(), r.YMin() + h, 0.f, 0.f, 1.f, fillAmount_);
            return;
        }
        // Radial fills are drawn whole headless; fillAmount is kept for readers.
    }
    // Simple and Tiled end here, as does Sliced when there is no sprite or no border.
    quad(r.XMin(), r.YMin(), r.XMax(), r.YMax(), 0.f, 0.f, 1.f, 1.f);
}

} // namespace pf::canvas
