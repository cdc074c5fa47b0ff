/*
 * Makes a small set of children act as a long list by moving those that leave one end of the panel
 * to the other. Collect finds the panel and scroll view, sorts the children and lays them out in a
 * row or column. Wrap then runs once from Start and again whenever the panel's clip region moves,
 * shifting children, reporting their new index through onInitializeItem and optionally hiding
 * distant ones. The shared state is the child list and the axis, both set by Collect.
 */
#include "platform/ui/WrapContent.h"

#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/SafeSort.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiCamera.h"

namespace pf::ui {

// Only settings are copied. The clone collects its own children and hooks its own panel in Start,
// instead of moving the original's items.
WrapContent::WrapContent(const WrapContent& other)
    : ScriptBehaviour(other),
      itemSize(other.itemSize),
      cullContent(other.cullContent),
      minIndex(other.minIndex),
      maxIndex(other.maxIndex),
      hideInactive(other.hideInactive),
      onInitializeItem(other.onInitializeItem) {}

std::unique_ptr<Component> WrapContent::CloneComponent() const { return std::make_unique<WrapContent>(*this); }

// Fails without a scroll view or when its movement is neither purely horizontal nor vertical. The
// panel and scroll handles are replaced even then, while the axis keeps its last value and Collect
// leaves the child list alone.
bool WrapContent::CacheScrollView() {
    Panel* p = gameObject()->GetComponentInParent<Panel>(true);
    panel_ = Ref<Panel>(p);
    ScrollView* sv = p ? p->gameObject()->GetComponent<ScrollView>() : nullptr;
    scroll_ = Ref<ScrollView>(sv);
    if (!sv) return false;
    if (sv->movement == ScrollView::Movement::Horizontal) horizontal_ = true;
    else if (sv->movement == ScrollView::Movement::Vertical) horizontal_ = false;
    else return false;
    return true;
}

std::vector<Transform*> WrapContent::Children() const {
    std::vector<Transform*> out;
    for (const auto& c : children_)
        if (Transform* t = c.Get()) out.push_back(t);
    return out;
}

void WrapContent::Collect(bool byName) {
    if (!CacheScrollView()) return;
    std::vector<Transform*> list;
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (hideInactive && !c->gameObject()->ActiveInHierarchy()) continue;
        list.push_back(c);
    }
    if (byName) SafeStableSort(list, &Grid::SortByName);
    else if (horizontal_) SafeStableSort(list, &Grid::SortHorizontal);
    else SafeStableSort(list, &Grid::SortVertical);
    children_.assign(list.begin(), list.end());
    ResetChildPositions();
}

void WrapContent::SortBasedOnScrollMovement() { Collect(false); }

void WrapContent::SortAlphabetically() { Collect(true); }

void WrapContent::ResetChildPositions() {
    for (size_t i = 0; i < children_.size(); ++i) {
        Transform* t = children_[i].Get();
        if (!t) continue;
        // With an item size of 100 the third child lands at x 200, or at y -200 in a vertical
        // list, which grows downwards.
        float at = float(i) * float(itemSize);
        t->SetLocalPosition(horizontal_ ? Vector3{at, 0.f, 0.f} : Vector3{0.f, -at, 0.f});
        UpdateItem(t, static_cast<int>(i));
    }
}

void WrapContent::UpdateItem(Transform* item, int index) {
    if (!onInitializeItem || itemSize == 0) return;
    ScrollView* sv = scroll_.Get();
    bool vertical = sv && sv->movement == ScrollView::Movement::Vertical;
    Vector3 p = item->LocalPosition();
    // The real index comes from the position, not the slot, so it changes as a child wraps. In a
    // vertical list y -200 at size 100 gives -2, and minIndex and maxIndex are compared with
    // values of that sign.
    int realIndex = Mathf::RoundToInt((vertical ? p.y : p.x) / float(itemSize));
    onInitializeItem(item->gameObject(), index, realIndex);
}

namespace {
bool IsPressedByAnyPointer(SceneObject* go) {
    for (int id = -3; id < 10; ++id)
        if (const PointerState* s = UiCamera::GetTouch(id); s && s->pressed.Get() == go) return true;
    return false;
}
} // namespace

void WrapContent::CullChild(Transform* child, float distance, float lo, float hi) {
    SceneObject* go = child->gameObject();
    // A child under a press keeps its active state, so culling does not switch it off in the
    // middle of a click or drag.
    if (IsPressedByAnyPointer(go)) return;
    bool show = distance > lo && distance < hi;
    if (go->ActiveSelf() != show) go->SetActive(show);
}

void WrapContent::Wrap() {
    Panel* panel = panel_.Get();
    ScrollView* sv = scroll_.Get();
    if (!panel || !sv || itemSize == 0) return;
    // Children destroyed since the last collection are dropped, never touched.
    std::erase_if(children_, [](const Ref<Transform>& t) { return !t; });

    const float size = float(itemSize);
    // Five children of size 100 give extents 250 and span 500: a child at distance -260 moves to
    // 240, while one at exactly 250 stays.
    const float extents = size * float(children_.size()) * 0.5f;
    const float span = extents * 2.f;
    Transform* me = transform();
    Vector3 corners[4];
    panel->GetWorldCorners(corners);
    // The corners go into this transform's space because the children's local positions are
    // measured there.
    for (auto& c : corners) c = me->InverseTransformPoint(c);
    Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);

    bool allWithinRange = true;
    const int axis = horizontal_ ? 0 : 1;
    // The visible range is widened by one item at each end, so a child is shown before it reaches
    // the edge.
    const float lo = corners[0][axis] - size;
    const float hi = corners[2][axis] + size;
    const float shift = (horizontal_ ? panel->ClipOffset().x : panel->ClipOffset().y) - me->LocalPosition()[axis];

    for (size_t i = 0; i < children_.size(); ++i) {
        Transform* t = children_[i].Get();
        // An item handler may destroy a child outright during this walk.
        if (!t) continue;
        float distance = t->LocalPosition()[axis] - center[axis];
        if (distance < -extents || distance > extents) {
            Vector3 pos = t->LocalPosition();
            pos[axis] += distance < -extents ? span : -span;
            int realIndex = Mathf::RoundToInt(pos[axis] / size);
            // Equal limits mean an endless list. Otherwise a move is made only if the new index
            // stays within them, both ends included.
            if (minIndex == maxIndex || (minIndex <= realIndex && realIndex <= maxIndex)) {
                // Culling below judges the child where it really is: a refused
                // move leaves it (and its distance) unchanged.
                distance = pos[axis] - center[axis];
                t->SetLocalPosition(pos);
                UpdateItem(t, static_cast<int>(i));
            } else {
                allWithinRange = false;
            }
        } else if (firstTime_) {
            UpdateItem(t, static_cast<int>(i));
        }
        if (cullContent) CullChild(t, distance + shift, lo, hi);
    }
    // A refused move means an end of the list was reached, so the scroll view is held within the
    // panel; otherwise it may scroll on.
    sv->restrictWithinPanel = !allWithinRange;
    sv->InvalidateBounds();
}

void WrapContent::OnMove(Panel&) { Wrap(); }

void WrapContent::Start() {
    ScriptBehaviour::Start();
    // Must come first: it fills panel_ and scroll_, which Wrap and the hook below depend on.
    SortBasedOnScrollMovement();
    Wrap();
    if (Panel* p = panel_.Get(); p && scroll_ && !hooked_) {
        hooked_ = true;
        // Chain behind whoever listened before; a destroyed wrap content
        // drops out of the chain by itself.
        auto previous = p->onClipMove;
        p->onClipMove = [previous, self = Ref<WrapContent>(this)](Panel& panel) {
            if (previous) previous(panel);
            if (auto* w = self.Get(); w && w->IsActiveAndEnabled()) w->OnMove(panel);
        };
    }
    // Cleared only after the first Wrap, so that pass also reports the children it did not move.
    firstTime_ = false;
}

void WrapContent::OnDestroy() { ScriptBehaviour::OnDestroy(); }

} // namespace pf::ui
