#pragma once
// What the battle tooltip reaches above the battle session: the bouncing
// arrow (UpDownEffect, battle presentation), filled by the presentation's
// registration. An empty slot leaves the arrow as it is. The slots return
// to empty at every engine static reset.
#include <functional>

namespace pf {
class SceneObject;
} // namespace pf

namespace dw {

struct PanelTooltipHooks {
    // UpDownEffect.Play(x, y, direction) on the arrow object: shows it at the
    // local position, turned to the direction (UpDownEffect.Direction:
    // NONE 0, UP 1, DOWN 2, LEFT 3, RIGHT 4), and starts its bounce.
    std::function<void(pf::SceneObject& arrow, float x, float y, int direction)> upDownEffectPlay;

    static PanelTooltipHooks& Get();
};

} // namespace dw
