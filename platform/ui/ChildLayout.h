#pragma once
// What the grid and the table share when they lay out their children: which
// children take part and in what order, the shift that moves the laid-out
// block onto the pivot, and keeping the block inside the panel above.
#include <functional>
#include <vector>

namespace pf {
class Transform;
}

namespace pf::ui {

class Panel;

// The orders a layout can put its children in (the grid's and the table's
// Sorting enums list the same values).
enum class ChildOrder { None, Alphabetic, Horizontal, Vertical, Custom };

// The direct children of `parent`, leaving out inactive ones when
// `hideInactive`, stably sorted by `order`: Custom uses `custom`, or
// without one calls `fallback` on the list.
std::vector<Transform*> LayoutChildren(Transform* parent, bool hideInactive, ChildOrder order,
                                       const std::function<bool(Transform*, Transform*)>& custom,
                                       const std::function<void(std::vector<Transform*>&)>& fallback);

// Moves a laid-out child by (-dx, -dy): through its running spring when it
// has one enabled (so an animated layout lands shifted), else at once.
void ShiftLaidOutChild(Transform* child, float dx, float dy);

// Keeps `content` inside `panel`'s clip and refreshes the panel's scroll bars.
void KeepWithinPanel(Panel* panel, Transform* content);

} // namespace pf::ui
