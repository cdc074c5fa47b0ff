#pragma once
// A size clamp for sprite and texture widgets that keeps their aspect ratio
// (the lobby goods card fits its pictures into a box with it).
#include "platform/engine/Vector.h"

namespace pf::ui {
class BasicSprite;
}

class UIBasicSpriteExtend {
public:
    UIBasicSpriteExtend() = delete;

    // minSize and maxSize: x bounds the width, y the height, in UI units.
    // A width outside its range is clamped into it and rounded (half to
    // even), with the aspect mode width-based so the kit derives the height
    // from the widget's aspect ratio; then the height, as it now is, the same
    // way with the mode height-based. The mode ends free. When both ranges
    // cannot be met at the widget's ratio, the height range wins, since it is
    // applied last.
    static void Clamp(pf::ui::BasicSprite& uiBasicSprite, pf::Vector2 minSize, pf::Vector2 maxSize);
};
