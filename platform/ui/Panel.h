#pragma once
// Panels: groups of widgets drawn together, with a depth, an alpha that
// multiplies their widgets, and an optional clip region.
//
// - A widget belongs to the nearest panel at or above its object.
// - Clipping: the region is `BaseClipRegion()` (centre x, y and size z, w in
//   the panel's local space) moved by `ClipOffset()`; without clipping the
//   region is the screen in UI units. `clipSoftness` narrows it on each side.
// - `onClipMove` is called whenever the clip offset or the panel's position
//   moves the region (scroll views move both at once, the callback runs once).
// - Panels are listed by depth, then sorting order, then creation order.
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/ui/RectBase.h"

namespace pf::ui {

class Widget;

enum class Clipping { None = 0, TextureMask = 1, SoftClip = 3, ConstrainButDontClip = 4 };

class Panel : public RectBase {
public:
    Panel();
    Panel(const Panel& other);

    int Depth() const { return depth_; }
    void SetDepth(int d);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    float Alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override;
    float FinalAlpha() const override;

    // --- clipping ---
    Clipping ClippingMode() const { return clipping_; }
    void SetClipping(Clipping c);
    bool HasClipping() const { return clipping_ == Clipping::SoftClip || clipping_ == Clipping::TextureMask; }
    bool HasCumulativeClipping() const;
    Vector4 BaseClipRegion() const { return clipRegion_; }
    void SetBaseClipRegion(Vector4 region);
    Vector2 ClipOffset() const { return clipOffset_; }
    void SetClipOffset(Vector2 offset);
    Vector2 clipSoftness{4.f, 4.f};
    // Centre and size of the region after the offset (x, y, z = width, w = height).
    Vector4 FinalClipRegion() const;
    Vector2 ViewSize() const;
    // Without clipping, the whole screen in UI units.
    float Width() const { return ViewSize().x; }
    float Height() const { return ViewSize().y; }
    void GetWorldCorners(Vector3 corners[4]) const override;
    void GetLocalCorners(Vector3 corners[4]) const override;
    void GetSides(Transform* relativeTo, Vector3 sides[4]) const override;
    // The clip region becomes x, y (bottom-left) .. + width, height in the
    // panel's space, the clip offset included.
    void SetRect(float x, float y, float width, float height) override;
    // Fires at once from SetClipOffset, and from LateUpdate when the panel's
    // local position moved since the last call. Movers that change both
    // should move the position first, then the offset: the callback then
    // runs once.
    std::function<void(Panel&)> onClipMove;

    // A world point inside the final clip region (always true unclipped).
    bool IsVisible(Vector3 worldPos) const;
    // All four world corners of a widget inside, or the widget's bounds
    // overlapping the region (partly visible counts).
    bool IsVisible(const Widget& w) const;
    // How far the rectangle (min, max in the panel's space) lies outside the
    // clip region, to move it back in.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;
    // Moves the target so its bounds lie inside the clip region; returns
    // whether it moved. With `immediate` false a spring does it.
    bool ConstrainTargetToBounds(Transform* target, bool immediate);

    // --- widgets and batches ---
    // The panel's widgets in drawing order (depth, then creation).
    std::vector<Widget*> Widgets() const;
    // Rebuilds the draw lists now; the widget kit did this in LateUpdate.
    void Refresh();
    // The number of times the batches were rebuilt (tests read it).
    int RebuildCount() const { return rebuildCount_; }
    void RebuildAllDrawCalls() { Refresh(); }
    void SetDirty() { dirty_ = true; }
    // Widgets join on enable and leave on disable (Widget calls these).
    void AddWidget(Widget* w);
    void RemoveWidget(Widget* w);

    // --- finding ---
    // The nearest panel at or above `t`, or null.
    static Panel* Find(Transform* t);
    // Enabled panels in depth order (then sorting order, then creation).
    static std::vector<Panel*> List();
    // One above the highest panel depth there is (0 when none).
    static int NextUnusedDepth();
    // Highest widget depth under `root` plus one.
    static int CalculateNextDepth(SceneObject* root);

    // --- lifecycle ---
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> CloneComponent() const override;

private:
    void OnAnchor() override;

    int depth_ = 0;
    int sortingOrder_ = 0;
    std::string sortingLayerName_;
    float alpha_ = 1.f;
    Clipping clipping_ = Clipping::None;
    Vector4 clipRegion_{0.f, 0.f, 300.f, 200.f};
    Vector2 clipOffset_{0.f, 0.f};
    Vector3 lastPosition_{};
    bool dirty_ = true;
    int rebuildCount_ = 0;
    // The panel's widgets and where each sits in the list: a panel of
    // hundreds of widgets shows and hides cells by the dozen in a frame, so
    // adding and removing one must not search the list.
    std::vector<Ref<Widget>> widgets_;
    std::unordered_map<const Widget*, std::size_t> widgetIndex_;
    static constexpr std::size_t kFirstSweepAt = 64;
    std::size_t sweepAt_ = kFirstSweepAt;
    void SweepDeadWidgets();
    void FireClipMove();
};

} // namespace pf::ui
