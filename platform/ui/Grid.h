#pragma once
// Grids: lay their children out in cells of a fixed size, maxPerLine per
// line (0 = one endless line).
//
// - Horizontal arrangement fills rows left to right, rows going down;
//   Vertical fills columns top to bottom, columns going right. CellSnap only
//   snaps each child to the nearest cell.
// - Children are those of the grid's object, active ones only when
//   hideInactive, in sibling order unless sorted: Alphabetic by name,
//   Horizontal/Vertical by local x/y (y descending), Custom by onCustomSort
//   or, without one, by the overridable Sort(). Sorts are stable.
// - The pivot shifts the whole block so that the pivot point of the block
//   sits at the grid's origin (TopLeft leaves it where the first cell is at
//   the origin).
// - animateSmoothly springs children (SpringPosition, ignoring time scale)
//   instead of placing them.
// - Reposition() lays out now; repositionNow = true lays out at the next
//   Update (the flag then clears). Start lays out once, without animation.
//   The grid stays enabled after laying out, so setting the flag is enough.
#include <functional>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/ChildLayout.h"
#include "platform/ui/Widget.h"

namespace pf {
class Transform;
}

namespace pf::ui {

class Panel;

class Grid : public ScriptBehaviour {
public:
    enum class Arrangement { Horizontal, Vertical, CellSnap };
    using Sorting = ChildOrder;

    Grid() = default;
    Grid(const Grid& other);

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.f;
    float cellHeight = 200.f;
    bool animateSmoothly = false;
    bool hideInactive = false;
    bool keepWithinPanel = false;
    // Strict-weak "a before b" for Sorting::Custom.
    std::function<bool(Transform*, Transform*)> onCustomSort;
    std::function<void()> onReposition;

    bool repositionNow = false;
    void SetRepositionNow(bool value) { repositionNow = value; }
    bool RepositionNow() const { return repositionNow; }

    // Children to lay out, sorted.
    std::vector<Transform*> GetChildList();
    Transform* GetChild(int index);
    int GetIndex(Transform* t);
    void AddChild(Transform* t, bool sort = true);
    bool RemoveChild(Transform* t);

    virtual void Reposition();
    // Keeps the grid's content inside its panel's clip region.
    void ConstrainWithinPanel();

    void Start() override;
    void Update() override;
    std::unique_ptr<Component> CloneComponent() const override;

    // Orders: names by byte order, x ascending, y descending.
    static bool SortByName(Transform* a, Transform* b);
    static bool SortHorizontal(Transform* a, Transform* b);
    static bool SortVertical(Transform* a, Transform* b);

protected:
    // Orders the list for Sorting::Custom (and any sort a subclass wants).
    virtual void Sort(std::vector<Transform*>& list);
    // Places the children; clears repositionNow.
    virtual void ResetPosition(std::vector<Transform*>& list);
    void PlaceChild(Transform* t, Vector3 pos);

    bool initDone_ = false;
    Ref<Panel> panel_;
};

} // namespace pf::ui
