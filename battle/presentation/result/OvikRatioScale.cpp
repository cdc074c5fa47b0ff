/*
 * Computes a scale that stretches one axis to make up for the difference between the screen's
 * aspect ratio and the reference one, and applies it on every enable.
 */
#include "battle/presentation/result/OvikRatioScale.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

pf::Vector3 OvikRatioScale::ScaleFor(float screenWidth, float screenHeight) const {
    // A degenerate size (a minimised window) changes nothing.
    if (width <= 0.f || height <= 0.f || screenWidth <= 0.f || screenHeight <= 0.f) return transform()->LocalScale();
    const float reference = width / height;
    const float screen = screenWidth / screenHeight;
    // Against 1280x720, a 2560x1080 screen gives a = 0.75 and an x scale of about 1.33; a 1024x768
    // screen gives a = 1.33, used as the y scale.
    const float a = reference / screen;
    if (a < 1.f) return {screen / reference, 1.f, 0.f};
    return {1.f, a, 0.f};
}

void OvikRatioScale::OnEnable() {
    transform()->SetLocalScale(
        ScaleFor(static_cast<float>(pf::Screen::Width()), static_cast<float>(pf::Screen::Height())));
}
