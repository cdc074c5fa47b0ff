#pragma once
// Sizes a backdrop to cover the whole screen whatever its aspect, when its
// object is created: ratio = max(1280 / screen width, 720 / screen height);
// its widget (sprite, texture or plain) gets the screen's size in UI units,
// ratio x width by ratio x height cut to whole numbers. An object without a
// widget has its local scale multiplied by k + 0.01, k being the ratio when
// it is above 1, else the smaller of the two quotients plus 1.
// Decided: a screen of no size changes nothing.
#include "platform/engine/ScriptBehaviour.h"

class ZuUIFullScreenSize : public pf::ScriptBehaviour {
public:
    void Awake() override;
};
