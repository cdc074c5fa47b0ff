#pragma once
// Widgets: the visible rectangles of the kit (labels, sprites, textures, and
// plain widgets used as containers). Nothing is drawn; every setting is state
// that layouts, hit tests and the headless view read.
//
// - The rectangle is width x height around the transform's local position,
//   placed by the pivot: pivot offset (0,0) is bottom-left, (1,1) top-right.
//   Sizes are at least MinWidth()/MinHeight() (2 by default).
// - Depth orders widgets within their panel; the panel's depth orders panels.
// - Aspect: Free keeps both sides; BasedOnWidth derives height = width /
//   aspectRatio, BasedOnHeight width = height * aspectRatio. Decided: the
//   ratio is kept whichever side is set (setting the derived side moves the
//   other one); SetDimensions takes the source side and ignores the other.
//   A ratio of 0 or less derives nothing.
// - Registration: a widget joins the nearest panel at or above its object
//   when enabled and leaves when disabled; FinalAlpha multiplies the alpha of
//   a panel on the widget's own object, else of the nearest rect above.
// - MakePixelPerfect rounds the position and scale; a centred axis with an
//   odd size keeps the position on a half pixel so both edges are whole.
// - Changing anything visible marks the widget changed (`MarkAsChanged`),
//   which the panel's batch rebuild picks up; `changed_` stays readable.
// - With `autoResizeBoxCollider` the object's box collider is kept the size
//   of the widget (`ResizeCollider`).
#include <cstdint>
#include <functional>

#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/ui/RectBase.h"

namespace pf {
class Material;
class Texture;
}

namespace pf::ui {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// (0,0) bottom-left .. (1,1) top-right.
Vector2 PivotOffset(Pivot pivot);
Pivot PivotFromOffset(Vector2 offset);

enum class AspectRatioSource { Free, BasedOnWidth, BasedOnHeight };

class Widget : public RectBase {
public:
    Widget();
    Widget(const Widget& other);

    // --- colour and alpha ---
    Color GetColor() const { return color_; }
    virtual void SetColor(Color c);
    // The 8-bit form game code often assigns.
    void SetColor32(Color32 c) { SetColor(Color::FromColor32(c)); }
    float Alpha() const override { return color_.a; }
    void SetAlpha(float alpha) override;
    // Alpha times the panel's and the parent rects' (with clipping ignored).
    float FinalAlpha() const override;

    // --- geometry ---
    int Width() const { return width_; }
    int Height() const { return height_; }
    virtual void SetWidth(int w);
    virtual void SetHeight(int h);
    void SetDimensions(int w, int h);
    virtual int MinWidth() const { return 2; }
    virtual int MinHeight() const { return 2; }
    Pivot GetPivot() const { return pivot_; }
    // Keeps the rectangle in place (the transform moves to the new pivot).
    void SetPivot(Pivot p);
    // Changes the pivot only, leaving the transform (the rectangle moves).
    void SetRawPivot(Pivot p) { pivot_ = p; MarkAsChanged(); }
    Vector2 PivotOffsetValue() const { return PivotOffset(pivot_); }
    AspectRatioSource keepAspectRatio = AspectRatioSource::Free;
    float aspectRatio = 1.f;

    // x, y: bottom-left corner in local space; z, w: width and height.
    Vector4 DrawingDimensions() const;
    Vector2 LocalSize() const { return {float(width_), float(height_)}; }
    Vector3 LocalCenter() const;
    Vector3 WorldCenter() const;
    void GetWorldCorners(Vector3 corners[4]) const override;
    void GetLocalCorners(Vector3 corners[4]) const override;
    void SetRect(float x, float y, float width, float height) override;
    // Rounds the position to whole pixels and the size to even or whole
    // pixels as the widget kit's pixel-perfect pass does.
    virtual void MakePixelPerfect();

    // --- depth and panel ---
    int Depth() const { return depth_; }
    void SetDepth(int d);
    // Panel depth * 1000 + widget depth: the order hits are sorted by.
    int RaycastDepth() const;
    Panel* GetPanel() const;
    // Finds the panel again (after re-parenting).
    void ParentHasChanged();
    // Inside its panel's clip region and with a final alpha above 0.001.
    bool IsVisible() const;
    // Engine-side visibility flag the kit's culling keeps (true unless culled).
    bool HasVertices() const { return true; }

    // --- change tracking ---
    virtual void MarkAsChanged();
    bool IsChanged() const { return changed_; }
    void ClearChanged() { changed_ = false; }
    // Notified after the widget's size or position changed.
    std::function<void(Widget&)> onChange;

    // --- collider ---
    bool autoResizeBoxCollider = false;
    void ResizeCollider();

    // --- grey switch (a kit addition: sprites and textures grey out) ---
    bool IsGray() const { return gray_; }
    virtual void SetGray(bool gray);

    // --- drawing state (recorded, not drawn) ---
    virtual Material* GetMaterial() const { return material_.Get(); }
    virtual void SetMaterial(Material* m);
    virtual Texture* MainTexture() const { return nullptr; }
    bool fillGeometry = true;

    // --- lifecycle ---
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::unique_ptr<Component> CloneComponent() const override;

protected:
    void OnAnchor() override;
    void OnInit() override;
    // A size change after clamping and aspect; calls MarkAsChanged.
    virtual void OnDimensionsChanged() {}
    // Takes a size already clamped and fitted to the aspect: stores it and
    // tells the widget, its collider and onChange, unless nothing changed.
    void ApplyDimensions(int w, int h);

    Color color_{1.f, 1.f, 1.f, 1.f};
    Pivot pivot_ = Pivot::Center;
    int width_ = 100;
    int height_ = 100;
    int depth_ = 0;
    bool changed_ = true;
    bool gray_ = false;
    mutable Ref<Panel> panel_;
    Ref<Material> material_;
};

// Widgets of a panel in drawing order (panel depth, then widget depth, then
// creation order) are listed by Panel::Widgets().

} // namespace pf::ui
