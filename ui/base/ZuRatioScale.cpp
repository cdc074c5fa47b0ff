/*
 * Corrects an aspect mismatch by stretching one axis of the local scale and leaving the other at
 * 1.
 */
#include "ui/base/ZuRatioScale.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

void ZuRatioScale::OnEnable() {
    if (height == 0 || pf::Screen::Height() == 0 || pf::Screen::Width() == 0) return;
    const float d = float(width) / float(height);
    const float s = float(pf::Screen::Width()) / float(pf::Screen::Height());
    const float a = d / s;
    // For 1280 x 720 on a 2400 x 1080 screen, d is 1.778, s is 2.222 and a is 0.8, so x becomes
    // 1.25.
    transform()->SetLocalScale(a < 1.f ? pf::Vector3(s / d, 1.f, 0.f) : pf::Vector3(1.f, a, 0.f));
}
