/*
 * Arranges a transform's children in cells. GetChildList collects and orders them, ResetPosition
 * computes each place and PlaceChild sets it or starts a spring towards it. Reposition runs this
 * whole path, then applies the panel constraint and calls onReposition last. Start and Update lead
 * into Reposition, the latter only when repositionNow is set.
 */
#include "platform/ui/Grid.h"

#include <algorithm>

#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPosition.h"

namespace pf::ui {

// onReposition, initDone_ and panel_ are left out, so a clone looks up the panel above its own
// object and does not call the original's listener.
Grid::Grid(const Grid& other)
    : ScriptBehaviour(other),
      arrangement(other.arrangement),
      sorting(other.sorting),
      pivot(other.pivot),
      maxPerLine(other.maxPerLine),
      cellWidth(other.cellWidth),
      cellHeight(other.cellHeight),
      animateSmoothly(other.animateSmoothly),
      hideInactive(other.hideInactive),
      keepWithinPanel(other.keepWithinPanel),
      onCustomSort(other.onCustomSort),
      repositionNow(other.repositionNow) {}

std::unique_ptr<Component> Grid::CloneComponent() const { return std::make_unique<Grid>(*this); }

bool Grid::SortByName(Transform* a, Transform* b) { return a->Name() < b->Name(); }
bool Grid::SortHorizontal(Transform* a, Transform* b) { return a->LocalPosition().x < b->LocalPosition().x; }
// A larger y comes first, which lists children from top to bottom.
bool Grid::SortVertical(Transform* a, Transform* b) { return a->LocalPosition().y > b->LocalPosition().y; }

std::vector<Transform*> Grid::GetChildList() {
    // Snapped cells keep their own places: no order applies.
    return LayoutChildren(transform(), hideInactive, arrangement == Arrangement::CellSnap ? Sorting::None : sorting,
                          onCustomSort, [this](std::vector<Transform*>& list) { Sort(list); });
}

Transform* Grid::GetChild(int index) {
    auto list = GetChildList();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

int Grid::GetIndex(Transform* t) {
    auto list = GetChildList();
    auto it = std::find(list.begin(), list.end(), t);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Grid::AddChild(Transform* t, bool sort) {
    if (!t) return;
    t->SetParent(transform(), false);
    // Both branches order the children by `sorting`; passing false only skips the panel constraint
    // and the onReposition call.
    if (sort) Reposition();
    else {
        auto list = GetChildList();
        ResetPosition(list);
    }
}

bool Grid::RemoveChild(Transform* t) {
    auto list = GetChildList();
    auto it = std::find(list.begin(), list.end(), t);
    if (it == list.end()) return false;
    // Only the list loses the child, so the others close the gap; its parent is not changed here.
    list.erase(it);
    ResetPosition(list);
    return true;
}

void Grid::Sort(std::vector<Transform*>&) {}

void Grid::PlaceChild(Transform* t, Vector3 pos) {
    // The limit is a squared distance: moves shorter than 0.01 units are placed directly, without
    // a spring.
    if (animateSmoothly && (pos - t->LocalPosition()).SqrMagnitude() >= 0.0001f) {
        SpringPosition* sp = SpringPosition::Begin(t->gameObject(), pos, 15.f);
        sp->updateScrollView = true;
        sp->ignoreTimeScale = true;
    } else {
        // A spring left running from an earlier layout would drag it away.
        SpringPosition::Stop(t->gameObject());
        t->SetLocalPosition(pos);
    }
}

// Here x counts along a line and y counts lines, whichever way the lines run. With maxPerLine 3
// and 200 by 200 cells, the fourth child has x 0 and y 1: Horizontal puts it at (0, -200),
// Vertical at (200, 0).
void Grid::ResetPosition(std::vector<Transform*>& list) {
    repositionNow = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (Transform* t : list) {
        Vector3 pos = t->LocalPosition();
        float depth = pos.z;
        if (arrangement == Arrangement::CellSnap) {
            // With a width of 200, an x of 290 gives 1.45, rounds to 1 and snaps to 200. A size of
            // zero or less leaves that axis alone and avoids dividing by zero.
            if (cellWidth > 0.f) pos.x = Mathf::Round(pos.x / cellWidth) * cellWidth;
            if (cellHeight > 0.f) pos.y = Mathf::Round(pos.y / cellHeight) * cellHeight;
        } else if (arrangement == Arrangement::Horizontal) {
            pos = Vector3{cellWidth * float(x), -cellHeight * float(y), depth};
        } else {
            pos = Vector3{cellWidth * float(y), -cellHeight * float(x), depth};
        }
        PlaceChild(t, pos);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // With maxPerLine 0 the line never wraps, so y stays 0.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }

    if (pivot == Pivot::TopLeft) return;
    Vector2 po = PivotOffset(pivot);
    float fx, fy;
    // maxX and maxY are the highest indices, not counts, so the span runs between cell origins.
    // Three columns and two rows of 200 by 200 cells span 400 by 200; a pivot offset of (0.5, 0.5)
    // gives fx 200 and fy -100.
    if (arrangement == Arrangement::Horizontal) {
        fx = Mathf::Lerp(0.f, float(maxX) * cellWidth, po.x);
        fy = Mathf::Lerp(-float(maxY) * cellHeight, 0.f, po.y);
    } else {
        fx = Mathf::Lerp(0.f, float(maxY) * cellWidth, po.x);
        fy = Mathf::Lerp(-float(maxX) * cellHeight, 0.f, po.y);
    }
    // This needs a second pass, as the block's extent is known only once every child has been
    // visited.
    for (Transform* t : list) ShiftLaidOutChild(t, fx, fy);
}

void Grid::ConstrainWithinPanel() {
    // Covers a direct call made before any Reposition, and retries when no panel was found
    // earlier.
    if (!panel_) panel_ = Ref<Panel>(gameObject()->GetComponentInParent<Panel>(true));
    KeepWithinPanel(panel_.Get(), transform());
}

void Grid::Reposition() {
    if (!initDone_) {
        initDone_ = true;
        panel_ = Ref<Panel>(gameObject()->GetComponentInParent<Panel>(true));
    }
    repositionNow = false;
    auto list = GetChildList();
    ResetPosition(list);
    if (keepWithinPanel) ConstrainWithinPanel();
    // The flag is cleared before this call, so a callback that sets repositionNow gets another
    // layout at the next Update. Calling a copy lets the callback replace onReposition.
    if (auto cb = onReposition) cb();
}

void Grid::Start() {
    ScriptBehaviour::Start();
    bool smooth = animateSmoothly;
    // The first layout places at once: nothing was shown yet to animate from.
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
}

void Grid::Update() {
    ScriptBehaviour::Update();
    // Setting the flag several times between two updates costs only one layout.
    if (repositionNow) Reposition();
}

} // namespace pf::ui
