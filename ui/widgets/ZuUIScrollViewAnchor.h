#pragma once
// Stretches a scroll view on screens larger than the reference layout: the
// view's clip region grows by the extra height (Top) or width (Left), the
// view shifts by half of it, and the "ScrollViewDragger" child's collider
// follows. Acts once, when its object is created.
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

class ZuUIScrollViewAnchor : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(ZuE_PIVOT, int, (Left, 0), (Top, 1));

    ZuUIScrollViewAnchor() = default;
    ZuUIScrollViewAnchor(const ZuUIScrollViewAnchor& other) : pf::ScriptBehaviour(other), _pivot(other._pivot) {}

    ZuE_PIVOT _pivot = ZuE_PIVOT::Top;

    void Awake() override;
    std::unique_ptr<pf::Component> CloneComponent() const override;
};
