#pragma once
// Wrap content: a recycling list inside a scroll view. Its children are laid
// out itemSize apart along the view's movement (x to the right when
// horizontal, y downward when vertical). Whenever the panel's clip region
// moves, a child that has left the view's extents by more than half the span
// of all children jumps to the other end and onInitializeItem(object,
// childIndex, realIndex) tells who shows which entry. realIndex is the place
// along the axis, rounded: x / itemSize horizontally, y / itemSize
// vertically, so a vertical list counts 0, -1, -2... downward (set minIndex
// to -(count - 1) and maxIndex to 0 for it).
//
// - minIndex/maxIndex limit real indexes (both equal = unlimited); a move that
//   would leave them is refused and the scroll view's restrictWithinPanel is
//   switched on so it springs back at the ends.
// - cullContent hides children outside the view (plus one item).
// - firstTime: while set, Wrap() also binds every child that stays
//   where it is (set at construction, cleared after Start).
// - SortBasedOnScrollMovement / SortAlphabetically re-collect the children
//   and place them again from index 0.
#include <functional>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Transform;
}

namespace pf::ui {

class Panel;
class ScrollView;

class WrapContent : public ScriptBehaviour {
public:
    WrapContent() = default;
    WrapContent(const WrapContent& other);

    int itemSize = 100;
    bool cullContent = true;
    int minIndex = 0;
    int maxIndex = 0;
    bool hideInactive = false;
    std::function<void(SceneObject*, int wrapIndex, int realIndex)> onInitializeItem;

    // Re-collects the children ordered by their place along the movement.
    virtual void SortBasedOnScrollMovement();
    // Re-collects the children ordered by name.
    virtual void SortAlphabetically();
    // The wrap step (also runs on every clip move): the widget kit's
    // WrapContent(), renamed because a member may not share the class name.
    virtual void Wrap();

    ScrollView* GetScrollView() const { return scroll_.Get(); }
    Panel* GetPanel() const { return panel_.Get(); }
    bool IsHorizontal() const { return horizontal_; }
    // The collected children still alive, in list order.
    std::vector<Transform*> Children() const;
    bool FirstTime() const { return firstTime_; }
    void SetFirstTime(bool value) { firstTime_ = value; }

    void Start() override;
    void OnDestroy() override;
    std::unique_ptr<Component> CloneComponent() const override;

protected:
    // Caches the scroll view and panel and the horizontal flag; false when no
    // scroll view is found.
    bool CacheScrollView();
    virtual void ResetChildPositions();
    virtual void UpdateItem(Transform* item, int index);
    // Culling: shows the child when inside [lo, hi] along the axis, hides it
    // otherwise (a pressed child stays).
    void CullChild(Transform* child, float distance, float lo, float hi);
    void OnMove(Panel& panel);

    Ref<Panel> panel_;
    Ref<ScrollView> scroll_;
    bool horizontal_ = false;
    bool firstTime_ = true;
    bool hooked_ = false;
    // Handles: a child destroyed after collection reads as none, never dangles.
    std::vector<Ref<Transform>> children_;
    void Collect(bool byName);
};

} // namespace pf::ui
