#pragma once
// Stretches its object to the screen's aspect ratio each time it is shown:
// horizontally on a screen wider than the reference size, vertically on a
// narrower one.
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

class OvikRatioScale : public pf::ScriptBehaviour {
public:
    // The reference size.
    float width = 1280.f;
    float height = 720.f;

    void OnEnable() override;
    // The scale for a screen of that size: (s / r, 1, 0) when the screen's
    // ratio s is above the reference ratio r, else (1, r / s, 0).
    pf::Vector3 ScaleFor(float screenWidth, float screenHeight) const;
};
