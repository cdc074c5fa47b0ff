/*
 * Keeps a widget's rectangle, colour and depth, and keeps its panel informed of them. Size setters
 * clamp to the minimum, fit the aspect ratio and end in ApplyDimensions, while SetRect and
 * OnAnchor write size and position together themselves. Changes end in MarkAsChanged, which flags
 * the widget and dirties the panel held in panel_. That link is made in OnEnable, renewed by
 * GetPanel or ParentHasChanged, and dropped in OnDisable or OnDestroy; each change of it is paired
 * with the panel's AddWidget or RemoveWidget.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Material.h"
#include "platform/ui/Panel.h"

namespace pf::ui {

Vector2 PivotOffset(Pivot pivot) {
    switch (pivot) {
    case Pivot::TopLeft: return {0.f, 1.f};
    case Pivot::Top: return {0.5f, 1.f};
    case Pivot::TopRight: return {1.f, 1.f};
    case Pivot::Left: return {0.f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.f, 0.5f};
    case Pivot::BottomLeft: return {0.f, 0.f};
    case Pivot::Bottom: return {0.5f, 0.f};
    case Pivot::BottomRight: return {1.f, 0.f};
    }
    // Reached only by a value outside the enum, which is treated as the centre.
    return {0.5f, 0.5f};
}

// Snaps each axis to the nearest of 0, 0.5 and 1; exactly 0.25 or 0.75 counts as the middle. For
// example {0.8, 0.1} gives column 2, row 0, which is BottomRight. Table rows run from bottom to
// top.
Pivot PivotFromOffset(Vector2 offset) {
    int col = offset.x < 0.25f ? 0 : (offset.x > 0.75f ? 2 : 1);
    int row = offset.y < 0.25f ? 0 : (offset.y > 0.75f ? 2 : 1);
    static constexpr Pivot table[3][3] = {{Pivot::BottomLeft, Pivot::Bottom, Pivot::BottomRight},
                                          {Pivot::Left, Pivot::Center, Pivot::Right},
                                          {Pivot::TopLeft, Pivot::Top, Pivot::TopRight}};
    return table[row][col];
}

Widget::Widget() = default;

// Settings only: the change callback belongs to whoever set it on the original.
Widget::Widget(const Widget& other)
    : RectBase(other),
      keepAspectRatio(other.keepAspectRatio),
      aspectRatio(other.aspectRatio),
      autoResizeBoxCollider(other.autoResizeBoxCollider),
      fillGeometry(other.fillGeometry),
      color_(other.color_),
      pivot_(other.pivot_),
      width_(other.width_),
      height_(other.height_),
      depth_(other.depth_),
      changed_(true),
      gray_(other.gray_),
      material_(other.material_) {}

std::unique_ptr<Component> Widget::CloneComponent() const { return std::unique_ptr<Component>(new Widget(*this)); }

void Widget::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    MarkAsChanged();
}

void Widget::SetAlpha(float alpha) {
    if (color_.a == alpha) return;
    color_.a = alpha;
    Invalidate(true);
    MarkAsChanged();
}

float Widget::FinalAlpha() const {
    // A panel on the widget's own object is its nearest parent rect.
    for (auto* p : GetComponents<Panel>()) return Alpha() * p->FinalAlpha();
    return RectBase::FinalAlpha();
}

namespace {
// Non-finite input becomes 0, which callers then raise to the minimum size. The clamp to a billion
// either way keeps the result within int.
int RoundToInt(float v) {
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, -1e9f, 1e9f);
    return static_cast<int>(std::lround(v));
}
} // namespace

// Both sides are stored before anything is notified, so the hook, the collider and onChange see
// the final size. A handler that sets the same size again stops at the first check instead of
// recursing.
void Widget::ApplyDimensions(int w, int h) {
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    OnDimensionsChanged();
    MarkAsChanged();
    if (autoResizeBoxCollider) ResizeCollider();
    if (onChange) onChange(*this);
}

// The height follows the final width: at ratio 1.5 a width of 300 gives 200. The minimum still
// wins over the ratio, so at ratio 10 a width of 10 gives 1, raised to 2 by default.
void Widget::SetWidth(int w) {
    w = std::max(w, MinWidth());
    int h = height_;
    if (aspectRatio > 0.f && std::isfinite(aspectRatio) && keepAspectRatio != AspectRatioSource::Free)
        h = std::max(RoundToInt(static_cast<float>(w) / aspectRatio), MinHeight());
    ApplyDimensions(w, h);
}

void Widget::SetHeight(int h) {
    h = std::max(h, MinHeight());
    int w = width_;
    if (aspectRatio > 0.f && std::isfinite(aspectRatio) && keepAspectRatio != AspectRatioSource::Free)
        w = std::max(RoundToInt(static_cast<float>(h) * aspectRatio), MinWidth());
    ApplyDimensions(w, h);
}

void Widget::SetDimensions(int w, int h) {
    switch (keepAspectRatio) {
    case AspectRatioSource::Free: {
        w = std::max(w, MinWidth());
        h = std::max(h, MinHeight());
        ApplyDimensions(w, h);
        return;
    }
    case AspectRatioSource::BasedOnWidth: SetWidth(w); return;
    case AspectRatioSource::BasedOnHeight: SetHeight(h); return;
    }
}

// Measures the bottom-left corner under the old and the new pivot and moves the transform by the
// difference. An unscaled, unrotated 100x100 widget going from Center to BottomLeft has that
// corner jump from -50 to 0 on each axis, so it moves by -50. Working in world space keeps this
// right under rotation and scale.
void Widget::SetPivot(Pivot p) {
    if (p == pivot_) return;
    Vector3 before[4];
    GetWorldCorners(before);
    pivot_ = p;
    Vector3 after[4];
    GetWorldCorners(after);
    Transform* t = transform();
    Vector3 shift = before[0] - after[0];
    t->SetPosition(t->Position() + shift);
    MarkAsChanged();
}

// A centred 100x40 widget gives {-50, -20, 100, 40}: the corner lies at minus the pivot's share of
// the size.
Vector4 Widget::DrawingDimensions() const {
    Vector2 o = PivotOffset(pivot_);
    return {-o.x * static_cast<float>(width_), -o.y * static_cast<float>(height_), static_cast<float>(width_),
            static_cast<float>(height_)};
}

Vector3 Widget::LocalCenter() const {
    Vector4 d = DrawingDimensions();
    return {d.x + d.z * 0.5f, d.y + d.w * 0.5f, 0.f};
}

Vector3 Widget::WorldCenter() const { return transform()->TransformPoint(LocalCenter()); }

// Corners run bottom-left, top-left, top-right, bottom-right. SetPivot relies on index 0 being the
// bottom-left, so keep the order.
void Widget::GetLocalCorners(Vector3 corners[4]) const {
    Vector4 d = DrawingDimensions();
    float x0 = d.x, y0 = d.y, x1 = d.x + d.z, y1 = d.y + d.w;
    corners[0] = {x0, y0, 0.f};
    corners[1] = {x0, y1, 0.f};
    corners[2] = {x1, y1, 0.f};
    corners[3] = {x1, y0, 0.f};
}

void Widget::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Transform* t = transform();
    for (int i = 0; i < 4; ++i) corners[i] = t->TransformPoint(corners[i]);
}

// Takes the rectangle in the parent's space, so the stored size is divided by the local scale,
// with a zero scale counted as 1. The aspect ratio is not applied, and onChange fires even when
// nothing differs.
void Widget::SetRect(float x, float y, float width, float height) {
    Vector2 o = PivotOffset(pivot_);
    Vector3 scale = transform()->LocalScale();
    float sx = scale.x != 0.f ? scale.x : 1.f;
    float sy = scale.y != 0.f ? scale.y : 1.f;
    int w = std::max(RoundToInt(width / sx), MinWidth());
    int h = std::max(RoundToInt(height / sy), MinHeight());
    Vector3 pos = transform()->LocalPosition();
    // The transform sits at the pivot, not the corner: x 10, width 100 and a centred pivot give
    // floor(60.5) = 60.
    pos.x = std::floor(x + width * o.x + 0.5f);
    pos.y = std::floor(y + height * o.y + 0.5f);
    if (!std::isfinite(pos.x)) pos.x = 0.f;
    if (!std::isfinite(pos.y)) pos.y = 0.f;
    transform()->SetLocalPosition(pos);
    bool resized = w != width_ || h != height_;
    width_ = w;
    height_ = h;
    if (resized) OnDimensionsChanged();
    MarkAsChanged();
    if (autoResizeBoxCollider) ResizeCollider();
    if (onChange) onChange(*this);
}

void Widget::MakePixelPerfect() {
    Transform* t = transform();
    Vector3 pos = t->LocalPosition();
    pos.x = std::round(pos.x);
    pos.y = std::round(pos.y);
    pos.z = std::round(pos.z);
    // A centred odd size would put both edges on half pixels: shift by half.
    Vector2 o = PivotOffset(pivot_);
    // A 101 wide widget rounded to x 10 would span -40.5 to 60.5; at 10.5 its edges fall on -40
    // and 61. The low-bit test finds odd sizes.
    if (o.x == 0.5f && (width_ & 1) == 1) pos.x += 0.5f;
    if (o.y == 0.5f && (height_ & 1) == 1) pos.y += 0.5f;
    t->SetLocalPosition(pos);
    Vector3 s = t->LocalScale();
    t->SetLocalScale({std::round(s.x), std::round(s.y), 1.f});
    MarkAsChanged();
}

void Widget::SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    if (Panel* p = GetPanel()) p->SetDirty();
    MarkAsChanged();
}

// Panel 2 with widget depth 5 gives 2005. Panels stay apart only while widget depths span less
// than 1000: depth 1000 in panel 0 ties with depth 0 in panel 1.
int Widget::RaycastDepth() const {
    Panel* p = GetPanel();
    if (!p) return depth_;
    // Saturates: large panel depths must still sort, not overflow.
    const std::int64_t d = std::int64_t(p->Depth()) * 1000 + depth_;
    return static_cast<int>(std::clamp<std::int64_t>(d, INT_MIN, INT_MAX));
}

Panel* Widget::GetPanel() const {
    // The panel went away (destroyed): the next one up takes the widget.
    if (!panel_ && gameObject() && IsActiveAndEnabled()) {
        panel_ = Panel::Find(transform());
        // The new panel must list this widget even though the lookup is const, hence the mutable
        // panel_ and the const_cast.
        if (Panel* p = panel_.Get()) p->AddWidget(const_cast<Widget*>(this));
    }
    return panel_.Get();
}

// An inactive widget belongs to no panel, so it only leaves the old one here. Nothing happens when
// the panel is the same, which avoids a second AddWidget.
void Widget::ParentHasChanged() {
    Panel* now = IsActiveAndEnabled() ? Panel::Find(transform()) : nullptr;
    Panel* before = panel_.Get();
    if (now == before) return;
    if (before) before->RemoveWidget(this);
    panel_ = now;
    if (now) now->AddWidget(this);
    MarkAsChanged();
}

bool Widget::IsVisible() const {
    if (FinalAlpha() <= 0.001f) return false;
    Panel* p = GetPanel();
    return !p || p->IsVisible(*this);
}

void Widget::MarkAsChanged() {
    changed_ = true;
    // Reads panel_ directly rather than through GetPanel, so that marking a change never searches
    // for a panel or joins one.
    if (Panel* p = panel_.Get()) p->SetDirty();
}

void Widget::ResizeCollider() {
    auto* box = GetComponent<BoxCollider>();
    if (!box) return;
    Vector3 c = LocalCenter();
    box->SetCenter({c.x, c.y, 0.f});
    box->SetSize({static_cast<float>(width_), static_cast<float>(height_), 0.f});
}

void Widget::SetGray(bool gray) {
    if (gray == gray_) return;
    gray_ = gray;
    MarkAsChanged();
}

void Widget::SetMaterial(Material* m) {
    if (material_ == m) return;
    material_ = m;
    MarkAsChanged();
}

void Widget::OnInit() {
    if (autoResizeBoxCollider) ResizeCollider();
}

void Widget::OnEnable() {
    RectBase::OnEnable();
    panel_ = Panel::Find(transform());
    if (Panel* p = panel_.Get()) p->AddWidget(this);
    MarkAsChanged();
}

void Widget::OnDisable() {
    RectBase::OnDisable();
    if (Panel* p = panel_.Get()) p->RemoveWidget(this);
    panel_.Reset();
}

// After a normal disable panel_ is already empty and this does nothing; it matters when the widget
// is destroyed while still linked.
void Widget::OnDestroy() {
    if (Panel* p = panel_.Get()) p->RemoveWidget(this);
    panel_.Reset();
}

void Widget::OnAnchor() {
    Transform* t = transform();
    Transform* space = t->parent();
    Vector3 mine[4];
    // Sides without an anchor keep their present place, read in the parent's space so that they
    // can be mixed with the anchored ones.
    GetSides(space, mine);
    float lt = leftAnchor.IsSet() ? AnchorSide(leftAnchor, space, true) : mine[0].x;
    float rt = rightAnchor.IsSet() ? AnchorSide(rightAnchor, space, true) : mine[2].x;
    float bt = bottomAnchor.IsSet() ? AnchorSide(bottomAnchor, space, false) : mine[3].y;
    float tt = topAnchor.IsSet() ? AnchorSide(topAnchor, space, false) : mine[1].y;
    // One bad side drops the whole update before anything is written, leaving position and size as
    // they were.
    if (!std::isfinite(lt) || !std::isfinite(rt) || !std::isfinite(bt) || !std::isfinite(tt)) return;
    Vector3 before = t->LocalPosition();
    int w0 = width_, h0 = height_;
    Vector2 o = PivotOffset(pivot_);
    Vector3 scale = t->LocalScale();
    float sx = scale.x != 0.f ? scale.x : 1.f;
    float sy = scale.y != 0.f ? scale.y : 1.f;
    // With sides at 100 and 300, a centred pivot and scale 1, the width is 200 and x is 200; at
    // scale 2 the width is 100 and x stays.
    int w = std::max(RoundToInt((rt - lt) / sx), MinWidth());
    int h = std::max(RoundToInt((tt - bt) / sy), MinHeight());
    Vector3 pos = before;
    pos.x = lt + (rt - lt) * o.x;
    pos.y = bt + (tt - bt) * o.y;
    t->SetLocalPosition(pos);
    width_ = w;
    height_ = h;
    // The collider's centre and size are local to the widget, so a move alone leaves them valid.
    if (w != w0 || h != h0) {
        OnDimensionsChanged();
        if (autoResizeBoxCollider) ResizeCollider();
    }
    if (w != w0 || h != h0 || !(pos == before)) {
        MarkAsChanged();
        if (onChange) onChange(*this);
    }
}

} // namespace pf::ui
