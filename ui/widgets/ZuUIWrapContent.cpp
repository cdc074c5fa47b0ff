#include "ui/widgets/ZuUIWrapContent.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

using pf::Mathf;
using pf::Transform;
using pf::Vector3;

std::unique_ptr<pf::Component> ZuUIWrapContent::CloneComponent() const {
    // A derived class is copied through the type registry as itself.
    if (typeid(*this) != typeid(ZuUIWrapContent)) return pf::Component::CloneComponent();
    return std::make_unique<ZuUIWrapContent>(*this);
}

void ZuUIWrapContent::Awake() {
    pf::ui::WrapContent::Awake();
    _grid = pf::Ref<pf::ui::Grid>(gameObject()->GetComponent<pf::ui::Grid>());
}

namespace {
bool IsBottomPivot(pf::ui::Pivot p) {
    return p == pf::ui::Pivot::BottomLeft || p == pf::ui::Pivot::Bottom || p == pf::ui::Pivot::BottomRight;
}
} // namespace

void ZuUIWrapContent::ResetChildPositions() {
    if (!CacheScrollView()) return;
    pf::ui::Grid* grid = _grid.Get();
    if (grid) grid->Reposition();
    std::vector<Transform*> kids = Children();
    const int n = static_cast<int>(kids.size());
    // Decided: with no children there is nothing to place, even for a
    // bottom-anchored list whose count comes from the index limit (the
    // modulo below needs at least one child).
    if (n == 0) return;
    int count = n;
    if (maxIndex >= 1 && IsBottomPivot(scroll_->contentPivot)) count = maxIndex + 1;
    // Without a grid and with a bottom pivot every child is placed several
    // times and keeps its last place, so the children end on the last
    // indices and a bottom-anchored list opens at its end.
    for (int i = 0; i < count; ++i) {
        Transform* child = kids[static_cast<size_t>(i % n)];
        if (!grid) {
            const float at = float(i) * float(itemSize);
            child->SetLocalPosition(horizontal_ ? Vector3{at, 0.f, 0.f} : Vector3{0.f, -at, 0.f});
        }
        UpdateItem(child, i);
    }
}

int ZuUIWrapContent::DataIndexAt(const Transform* item) const {
    const Vector3 p = item->LocalPosition();
    if (const pf::ui::Grid* grid = _grid.Get()) {
        // A zero cell size counts as column / row 0 rather than dividing by it.
        const int column = grid->cellWidth != 0.f ? Mathf::RoundToInt(p.x / grid->cellWidth) : 0;
        const int row = grid->cellHeight != 0.f ? Mathf::RoundToInt(p.y / -grid->cellHeight) : 0;
        return horizontal_ ? row + column * grid->maxPerLine : column + row * grid->maxPerLine;
    }
    if (itemSize == 0) return 0;
    return horizontal_ ? Mathf::RoundToInt(p.x / float(itemSize)) : Mathf::RoundToInt(p.y / -float(itemSize));
}

void ZuUIWrapContent::UpdateItem(Transform* item, int index) {
    if (!onInitializeItem || !item) return;
    onInitializeItem(item->gameObject(), index, DataIndexAt(item));
}

void ZuUIWrapContent::Wrap() {
    pf::ui::Panel* panel = panel_.Get();
    pf::ui::ScrollView* sv = scroll_.Get();
    // An item size of 0 cannot place or index anything.
    if (!panel || !sv || itemSize == 0) return;
    std::vector<Transform*> kids = Children();
    const int n = static_cast<int>(kids.size());
    const float s = float(itemSize);
    const pf::Vector2 view = panel->ViewSize();
    const float h = (horizontal_ ? view.x : view.y) * 0.5f;
    const float e = s * float(n) * 0.5f;
    float extent = e;
    const pf::ui::Grid* grid = _grid.Get();
    if (h > e) extent = h;
    // Decided: a grid of 0 items per line is one endless line, so the
    // per-line extent does not apply (it would divide by zero).
    else if (grid && grid->maxPerLine > 0 && grid->maxPerLine < n)
        extent = std::ceil(float(n) / float(grid->maxPerLine)) * s * 0.5f;

    Transform* me = transform();
    Vector3 corners[4];
    panel->GetWorldCorners(corners);
    for (auto& c : corners) c = me->InverseTransformPoint(c);
    const Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
    const int axis = horizontal_ ? 0 : 1;
    const float lo = corners[0][axis] - s;
    const float hi = corners[2][axis] + s;
    const float shift = (horizontal_ ? panel->ClipOffset().x : panel->ClipOffset().y) - me->LocalPosition()[axis];

    bool allWithinRange = true;
    for (int i = 0; i < n; ++i) {
        Transform* t = kids[static_cast<size_t>(i)];
        // An item handler may destroy a child during this walk.
        if (!pf::IsValid(t) || t->gameObject()->IsDying()) continue;
        float d = t->LocalPosition()[axis] - center[axis];
        if (firstTime_) {
            UpdateItem(t, i);
        } else if (d < -extent || d > extent) {
            // Decided: a child more than one span away (after a jump such as
            // MoveToItemPos) goes straight to the place it wraps to, k spans
            // on, instead of one span per clip move: otherwise a far jump
            // leaves the view empty until the children catch up.
            const float span = extent * 2.f;
            const float steps = std::ceil(((d < -extent ? -d : d) - extent) / span);
            Vector3 pos = t->LocalPosition();
            pos[axis] += (d < -extent ? span : -span) * std::max(1.f, steps);
            const int r = horizontal_ ? Mathf::RoundToInt(pos[axis] / s) : Mathf::RoundToInt(pos[axis] / -s);
            if (minIndex == maxIndex || (minIndex <= r && r <= maxIndex)) {
                d = pos[axis] - center[axis];
                t->SetLocalPosition(pos);
                UpdateItem(t, i);
            } else {
                // Decided: culling judges a refused child where it stays,
                // not at the place it was refused.
                allWithinRange = false;
            }
        }
        if (cullContent) CullChild(t, d + shift, lo, hi);
    }
    sv->restrictWithinPanel = !allWithinRange;
    sv->InvalidateBounds();
}
