/*
 * Keeps the widgets of each panel, works out the region they may show in, and refreshes the panel
 * when something in it changed. Enabled panels sit in one shared registry, from which List()
 * builds its sorted copy. Setters such as SetDepth mark the panel dirty instead of refreshing;
 * LateUpdate then checks that flag and the widgets' own changed flags and calls Refresh once. The
 * region is stored without the clip offset: FinalClipRegion adds it, so SetRect and OnAnchor,
 * which start from final edges, subtract it before storing.
 */
#include "platform/ui/Panel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Tools.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

namespace {
// Enabled panels; pruned of destroyed ones on every read.
std::vector<Ref<Panel>>& Registry() {
    static std::vector<Ref<Panel>> panels;
    return panels;
}
} // namespace

Panel::Panel() = default;

// Copies settings only. The widget list, its index, the onClipMove callback and the refresh count
// start empty in the copy, and dirty_ starts true. The copy's OnEnable then gathers the widgets
// under its own object.
Panel::Panel(const Panel& other)
    : RectBase(other),
      clipSoftness(other.clipSoftness),
      depth_(other.depth_),
      sortingOrder_(other.sortingOrder_),
      sortingLayerName_(other.sortingLayerName_),
      alpha_(other.alpha_),
      clipping_(other.clipping_),
      clipRegion_(other.clipRegion_),
      clipOffset_(other.clipOffset_) {}

std::unique_ptr<Component> Panel::CloneComponent() const { return std::unique_ptr<Component>(new Panel(*this)); }

void Panel::SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    dirty_ = true;
}

void Panel::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    dirty_ = true;
}

// Invalidate(true) also reaches the rects below this object, because their final alpha is a
// product that includes this panel's alpha.
void Panel::SetAlpha(float alpha) {
    if (alpha == alpha_) return;
    alpha_ = alpha;
    Invalidate(true);
    dirty_ = true;
}

float Panel::FinalAlpha() const { return RectBase::FinalAlpha(); }

void Panel::SetClipping(Clipping c) {
    if (c == clipping_) return;
    clipping_ = c;
    dirty_ = true;
}

bool Panel::HasCumulativeClipping() const {
    for (const Panel* p = this; p;) {
        if (p->HasClipping()) return true;
        // The search restarts from the parent object; starting from the panel's own object would
        // find the same panel again and never end.
        SceneObject* parent = p->gameObject()->Parent();
        p = parent ? Panel::Find(parent->transform()) : nullptr;
    }
    return false;
}

void Panel::SetBaseClipRegion(Vector4 region) {
    // The comparison is exact, so an anchor update that yields the same region again does not
    // cause another refresh.
    if (Vector4::ExactlyEqual(region, clipRegion_)) return;
    clipRegion_ = region;
    dirty_ = true;
}

void Panel::SetClipOffset(Vector2 offset) {
    if (Vector2::ExactlyEqual(offset, clipOffset_)) return;
    clipOffset_ = offset;
    dirty_ = true;
    FireClipMove();
}

// The position is recorded before the callback runs. LateUpdate therefore does not report the same
// move twice, while a callback that moves the panel again is still noticed by the next LateUpdate.
void Panel::FireClipMove() {
    lastPosition_ = transform()->LocalPosition();
    if (onClipMove) onClipMove(*this);
}

// Only Clipping::None falls back to the screen. ConstrainButDontClip still uses the stored region
// here, although HasClipping() is false for it.
Vector4 Panel::FinalClipRegion() const {
    if (clipping_ == Clipping::None) {
        Vector2 size = UiRoot::ScreenSizeInUnits();
        return {0.f, 0.f, size.x, size.y};
    }
    return {clipRegion_.x + clipOffset_.x, clipRegion_.y + clipOffset_.y, clipRegion_.z, clipRegion_.w};
}

Vector2 Panel::ViewSize() const {
    if (clipping_ != Clipping::None) return {clipRegion_.z, clipRegion_.w};
    return UiRoot::ScreenSizeInUnits();
}

// The corners run bottom-left, top-left, top-right, bottom-right, the order RectBase::GetSides
// depends on. This method and GetWorldCorners call each other, but in opposite modes: unclipped,
// the local corners come from the world ones, and clipped, the world corners come from the local
// ones. Changing the mode test in one of them alone would make the two recurse without end.
void Panel::GetLocalCorners(Vector3 corners[4]) const {
    if (clipping_ == Clipping::None) {
        Vector3 world[4];
        GetWorldCorners(world);
        for (int i = 0; i < 4; ++i) corners[i] = transform()->InverseTransformPoint(world[i]);
        return;
    }
    Vector4 r = FinalClipRegion();
    float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f;
    float y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
    corners[0] = {x0, y0, 0.f};
    corners[1] = {x0, y1, 0.f};
    corners[2] = {x1, y1, 0.f};
    corners[3] = {x1, y0, 0.f};
}

void Panel::GetWorldCorners(Vector3 corners[4]) const {
    if (clipping_ == Clipping::None) {
        // The screen: centred on the UI root, in its units.
        Vector2 size = UiRoot::ScreenSizeInUnits();
        float hx = size.x * 0.5f, hy = size.y * 0.5f;
        Vector3 local[4] = {{-hx, -hy, 0.f}, {-hx, hy, 0.f}, {hx, hy, 0.f}, {hx, -hy, 0.f}};
        UiRoot* root = Root();
        // A panel with no root above it borrows the first root; with no root at all, the corners
        // stay in plain UI units.
        if (!root) root = UiRoot::First();
        for (int i = 0; i < 4; ++i) corners[i] = root ? root->transform()->TransformPoint(local[i]) : local[i];
        return;
    }
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = transform()->TransformPoint(corners[i]);
}

void Panel::GetSides(Transform* relativeTo, Vector3 sides[4]) const { RectBase::GetSides(relativeTo, sides); }

// Turns a bottom-left corner and size into the stored centre and size. The size is rounded and
// kept at 2 or more. With x = 10, width = 100 and a clip offset of 5, the stored centre is 10 + 50
// - 5 = 55, and FinalClipRegion gives 60 again, so the left edge lies at 10.
void Panel::SetRect(float x, float y, float width, float height) {
    float w = std::max(std::round(width), 2.f);
    float h = std::max(std::round(height), 2.f);
    Vector4 r{x + w * 0.5f - clipOffset_.x, y + h * 0.5f - clipOffset_.y, w, h};
    SetBaseClipRegion(r);
}

// A point exactly on the edge counts as visible here, unlike in the widget overload. clipSoftness
// plays no part in either.
bool Panel::IsVisible(Vector3 worldPos) const {
    if (!HasClipping()) return true;
    Vector3 p = transform()->InverseTransformPoint(worldPos);
    Vector4 r = FinalClipRegion();
    return std::abs(p.x - r.x) <= r.z * 0.5f && std::abs(p.y - r.y) <= r.w * 0.5f;
}

// Compares axis-aligned bounds in the panel's space. For a rotated widget those bounds are larger
// than its shape, so it can count as visible when only an empty corner of the bounds overlaps the
// region.
bool Panel::IsVisible(const Widget& w) const {
    if (!HasClipping()) return true;
    Vector3 c[4];
    w.GetWorldCorners(c);
    Transform* t = transform();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (auto& p : c) {
        Vector3 l = t->InverseTransformPoint(p);
        minX = std::min(minX, l.x);
        maxX = std::max(maxX, l.x);
        minY = std::min(minY, l.y);
        maxY = std::max(maxY, l.y);
    }
    Vector4 r = FinalClipRegion();
    float rx0 = r.x - r.z * 0.5f, rx1 = r.x + r.z * 0.5f;
    float ry0 = r.y - r.w * 0.5f, ry1 = r.y + r.w * 0.5f;
    // Touching an edge is not showing anything.
    return maxX > rx0 && minX < rx1 && maxY > ry0 && minY < ry1;
}

Vector3 Panel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    Vector4 r = FinalClipRegion();
    float hx = r.z * 0.5f, hy = r.w * 0.5f;
    Vector2 areaMin{r.x - hx, r.y - hy};
    Vector2 areaMax{r.x + hx, r.y + hy};
    if (clipping_ == Clipping::SoftClip) {
        areaMin.x += clipSoftness.x;
        areaMin.y += clipSoftness.y;
        areaMax.x -= clipSoftness.x;
        areaMax.y -= clipSoftness.y;
    }
    // Content larger than the area may move within the difference.
    Vector3 offset{};
    for (int axis = 0; axis < 2; ++axis) {
        float cMin = min[axis], cMax = max[axis];
        float aMin = areaMin[axis], aMax = areaMax[axis];
        float content = cMax - cMin, area = aMax - aMin;
        // Oversized content gets a widened range, so it can scroll but leaves no gap. With an area
        // of 0..100 and content 150 long, the range becomes -50..150: content at 10..160 is moved
        // by -10 to 0..150, and content at -60..90 by +10 to -50..100.
        if (content > area) {
            float diff = content - area;
            aMin -= diff;
            aMax += diff;
        }
        // After the widening the range is at least as long as the content, so at most one of the
        // two corrections applies. Content at 90..120 in an area of 0..100 gets -20.
        float o = 0.f;
        if (cMin < aMin) o += aMin - cMin;
        if (cMax > aMax) o -= cMax - aMax;
        // Bounds that are not finite yield no movement on that axis instead of spreading into the
        // target's position.
        offset[axis] = std::isfinite(o) ? o : 0.f;
    }
    return offset;
}

// Returns true as soon as a correction is needed, so with a spring the target has not yet arrived
// when the call returns. A null target or one already inside gives false.
bool Panel::ConstrainTargetToBounds(Transform* target, bool immediate) {
    if (!target) return false;
    Bounds b = Tools::CalculateRelativeWidgetBounds(transform(), target);
    Vector3 offset = CalculateConstrainOffset(Vector2(b.Min()), Vector2(b.Max()));
    if (offset.SqrMagnitude() <= 0.f) return false;
    // The offset is in the panel's space; the target moves in its parent's.
    Vector3 worldNow = target->Position();
    // The offset is a displacement, so it goes through TransformVector, not TransformPoint, which
    // would add the panel's own position to it.
    Vector3 worldShift = transform()->TransformVector(offset);
    Transform* parent = target->parent();
    Vector3 goal = parent ? parent->InverseTransformPoint(worldNow + worldShift) : worldNow + worldShift;
    if (immediate) {
        target->SetLocalPosition(goal);
    } else {
        SpringPosition::Begin(target->gameObject(), goal, 13.f);
    }
    return true;
}

void Panel::AddWidget(Widget* w) {
    if (!w) return;
    // The index is keyed by address. A live entry means the widget is already listed, so adding it
    // twice changes nothing.
    if (const auto at = widgetIndex_.find(w); at != widgetIndex_.end()) {
        Ref<Widget>& slot = widgets_[at->second];
        if (slot) return;
        // The widget listed at this address is gone and a new one took its place.
        slot = Ref<Widget>(w);
        dirty_ = true;
        return;
    }
    // Widgets destroyed without leaving leave dead entries: dropped once the
    // list has doubled since the last sweep, so a sweep costs a constant per add.
    if (widgets_.size() >= sweepAt_) SweepDeadWidgets();
    widgetIndex_.emplace(w, widgets_.size());
    widgets_.emplace_back(w);
    dirty_ = true;
}

// Removes in constant time by moving the last entry into the freed slot. Removing slot 1 of 4
// moves entry 3 to slot 1 and rewrites its index to 1. Unknown widgets are ignored.
void Panel::RemoveWidget(Widget* w) {
    const auto at = widgetIndex_.find(w);
    if (at == widgetIndex_.end()) return;
    const std::size_t slot = at->second;
    widgetIndex_.erase(at);
    // The list's order does not matter: Widgets() sorts by depth and creation.
    if (slot + 1 != widgets_.size()) {
        widgets_[slot] = std::move(widgets_.back());
        widgetIndex_[widgets_[slot].Raw()] = slot;
    }
    widgets_.pop_back();
    dirty_ = true;
}

// Compacting the list shifts the remaining entries, so every stored slot is rebuilt. The next
// sweep is due at twice the surviving count, but never below kFirstSweepAt: 100 survivors give
// 200, 10 survivors give 64.
void Panel::SweepDeadWidgets() {
    std::erase_if(widgets_, [](const Ref<Widget>& r) { return !r; });
    widgetIndex_.clear();
    for (std::size_t i = 0; i < widgets_.size(); ++i) widgetIndex_.emplace(widgets_[i].Raw(), i);
    sweepAt_ = std::max<std::size_t>(kFirstSweepAt, widgets_.size() * 2);
}

std::vector<Widget*> Panel::Widgets() const {
    std::vector<Widget*> out;
    out.reserve(widgets_.size());
    for (auto& r : widgets_)
        if (Widget* w = r.Get()) out.push_back(w);
    // InstanceId breaks ties in depth, so the result does not depend on the list order, which
    // RemoveWidget disturbs.
    std::stable_sort(out.begin(), out.end(), [](const Widget* a, const Widget* b) {
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return a->InstanceId() < b->InstanceId();
    });
    return out;
}

// Clears both sources of work that LateUpdate looks at, the widgets' changed flags and dirty_.
// Leaving either set would refresh the panel again on the next LateUpdate.
void Panel::Refresh() {
    for (Widget* w : Widgets()) w->ClearChanged();
    dirty_ = false;
    ++rebuildCount_;
}

Panel* Panel::Find(Transform* t) {
    if (!t) return nullptr;
    for (SceneObject* o = t->gameObject(); o; o = o->Parent()) {
        // A dying object is passed over and the search goes on above it, so widgets are not
        // assigned to a panel that is about to vanish.
        if (o->IsDying()) continue;
        if (auto* p = o->GetComponent<Panel>()) return p;
    }
    return nullptr;
}

// Prunes dead and dying entries before any pointer is taken, so the result holds no nulls. It is a
// separate vector, and enabling or disabling panels while walking it does not disturb the loop.
std::vector<Panel*> Panel::List() {
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Ref<Panel>& r) { return !r || r->IsDying(); }), reg.end());
    std::vector<Panel*> out;
    for (auto& r : reg) out.push_back(r.Get());
    std::stable_sort(out.begin(), out.end(), [](const Panel* a, const Panel* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->InstanceId() < b->InstanceId();
    });
    return out;
}

int Panel::NextUnusedDepth() {
    auto list = List();
    if (list.empty()) return 0;
    // Starts from a real depth, not 0, so that negative depths work: if the highest is -5, the
    // result is -4. Panels that are not enabled are not in the list and do not count.
    int highest = list.front()->depth_;
    for (Panel* p : list) highest = std::max(highest, p->depth_);
    return highest == INT_MAX ? INT_MAX : highest + 1;
}

int Panel::CalculateNextDepth(SceneObject* root) {
    if (!root) return 0;
    auto widgets = root->GetComponentsInChildren<Widget>(true);
    if (widgets.empty()) return 0;
    int highest = widgets.front()->Depth();
    for (Widget* w : widgets) highest = std::max(highest, w->Depth());
    // At INT_MAX the value is returned as it is, since adding one would overflow a signed int.
    return highest == INT_MAX ? INT_MAX : highest + 1;
}

void Panel::OnEnable() {
    RectBase::OnEnable();
    auto& reg = Registry();
    // An entry counts as this panel only if it is still alive; a dead entry left by an earlier
    // object at the same address must not prevent registration.
    if (std::none_of(reg.begin(), reg.end(), [&](const Ref<Panel>& r) { return r.Raw() == this && r; }))
        reg.emplace_back(this);
    // Taking the current position as the baseline keeps LateUpdate from reporting a move made
    // while the panel was disabled.
    lastPosition_ = transform()->LocalPosition();
    // Widgets enabled before this panel existed (or was enabled) join it now.
    for (Widget* w : gameObject()->GetComponentsInChildren<Widget>(false))
        if (w->IsActiveAndEnabled() && Panel::Find(w->transform()) == this) w->ParentHasChanged();
    dirty_ = true;
}

void Panel::OnDisable() {
    RectBase::OnDisable();
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [&](const Ref<Panel>& r) { return !r || r.Raw() == this; }),
              reg.end());
}

void Panel::LateUpdate() {
    Vector3 pos = transform()->LocalPosition();
    // The move is reported before dirty_ is read, so changes the callback makes to this panel are
    // part of the same refresh.
    if (!Vector3::ExactlyEqual(pos, lastPosition_)) FireClipMove();
    bool changed = dirty_;
    // Scans the unsorted list directly and stops at the first changed widget, which spares the
    // sort in Widgets() on frames without changes.
    if (!changed)
        for (auto& r : widgets_)
            if (Widget* w = r.Get(); w && w->IsChanged()) {
                changed = true;
                break;
            }
    if (changed) Refresh();
}

void Panel::OnAnchor() {
    if (clipping_ == Clipping::None) return;
    // Anchors are measured in the panel's own space, since that is where the clip region lives. A
    // side without an anchor keeps its present edge.
    Transform* space = transform();
    Vector4 r = FinalClipRegion();
    float lt = leftAnchor.IsSet() ? AnchorSide(leftAnchor, space, true) : r.x - r.z * 0.5f;
    float rt = rightAnchor.IsSet() ? AnchorSide(rightAnchor, space, true) : r.x + r.z * 0.5f;
    float bt = bottomAnchor.IsSet() ? AnchorSide(bottomAnchor, space, false) : r.y - r.w * 0.5f;
    float tt = topAnchor.IsSet() ? AnchorSide(topAnchor, space, false) : r.y + r.w * 0.5f;
    if (!std::isfinite(lt) || !std::isfinite(rt) || !std::isfinite(bt) || !std::isfinite(tt)) return;
    // Edges at -100 and 300 with a clip offset of 20 store centre 100 - 20 = 80 and width 400.
    SetBaseClipRegion({(lt + rt) * 0.5f - clipOffset_.x, (bt + tt) * 0.5f - clipOffset_.y, rt - lt, tt - bt});
}

} // namespace pf::ui
