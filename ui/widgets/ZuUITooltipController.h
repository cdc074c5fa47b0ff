#pragma once
// Closes the tooltip it sits on at the first release of the primary pointer
// button (or touch) after it was opened, wherever the release happens.
#include "platform/engine/ScriptBehaviour.h"

class ZuUITooltipController : public pf::ScriptBehaviour {
public:
    void Update() override;
};
