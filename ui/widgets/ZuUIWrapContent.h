#pragma once
// The recycling container of ZuUIScrollView. It replaces the kit's placement
// and index rules so that items can sit on a grid, vertical lists count
// indices downward from 0 at the container's origin, every child can be
// rebound on demand (the first-time flag), and bottom-anchored lists open at
// their end.
#include "platform/ui/WrapContent.h"

namespace pf::ui {
class Grid;
}

class ZuUIWrapContent : public pf::ui::WrapContent {
public:
    ZuUIWrapContent() = default;
    ZuUIWrapContent(const ZuUIWrapContent& other) : pf::ui::WrapContent(other) {}

    void SetFirstTime(bool isFirstTime) { firstTime_ = isFirstTime; }
    pf::ui::Grid* p_grid() const { return _grid.Get(); }

    void Wrap() override;
    // The data index of a child at its place: along the axis / item size,
    // or from its grid cell; halves round to even.
    int DataIndexAt(const pf::Transform* item) const;

    void Awake() override;
    std::unique_ptr<pf::Component> CloneComponent() const override;
    // The scroll view's re-collection and placement, callable from the view.
    void ResetChildPositionsNow() { SortBasedOnScrollMovement(); }

protected:
    void ResetChildPositions() override;
    void UpdateItem(pf::Transform* item, int index) override;

private:
    pf::Ref<pf::ui::Grid> _grid;
};
