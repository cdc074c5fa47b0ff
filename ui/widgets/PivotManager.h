#pragma once
// A layout tool on a texture widget: it shows a fixed window of its texture
// (UV rectangle 0, 0, 0.378, 0.555 at 194 x 284) and reports a pivot point
// measured from the window's origin. No screen calls it.
#include "platform/engine/Vector.h"
#include "platform/ui/TextureWidget.h"

class PivotManager : public pf::ui::TextureWidget {
public:
    static constexpr float PIVOT_OFFSET_X = 0.199f;
    static constexpr float PIVOT_OFFSET_Y = 0.3375f;

    // The window's origin plus the pivot offset, also logged.
    pf::Vector2 SavePivot();
    // Has the widget's panel rebuild all its draw lists.
    void RebuildPanel();

    std::unique_ptr<pf::Component> CloneComponent() const override;

protected:
    void OnInit() override;
};
