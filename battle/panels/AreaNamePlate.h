#pragma once
// The name plate of an area on a map (the island map's tiles, the turret's
// area buttons): a long name widens its back, the warning back and red glow
// take the new size and the ban and warning marks move left with the back's
// edge. A marked area (closed for good, soon closed) shifts its name right
// to make room for the mark.
#include "platform/engine/Vector.h"

namespace pf {
class Transform;
}
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

struct AreaNamePlate {
    // How much the back grew on each side (24, the shift base, for a name
    // that fits) and where the name sits unshifted.
    int panelAppend = 24;
    pf::Vector3 namePosition{};

    // Measures the name, which already holds its text; widens when its
    // half-width is above 50. Missing parts are skipped.
    static AreaNamePlate Fit(pf::ui::Label* name, pf::ui::Sprite* back, pf::ui::Sprite* warningBack,
                             pf::ui::Sprite* redEffect, pf::Transform* ban, pf::Transform* warningIcon);
    // The name's local position; a marked area's is moved right by
    // 0.3 x panelAppend, z 0.
    pf::Vector3 NamePosition(bool marked) const;
};
