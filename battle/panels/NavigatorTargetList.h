#pragma once
// The picker in which the player chooses the crafting navigator's target.
// What the navigator panel needs of it: the current target it marks, its
// redraw of the item marks, its shown state and its close.
#include <cstdint>

#include "platform/engine/ScriptBehaviour.h"

class NavigatorTargetList : public pf::ScriptBehaviour {
public:
    // The navigator's current target (0: none), written by the panel.
    std::int32_t selectedItemCode = 0;

    // Redraws the marks of the shown items against selectedItemCode.
    void UpdateIconState();
    // Closes the picker.
    void OnClckClose();
};
