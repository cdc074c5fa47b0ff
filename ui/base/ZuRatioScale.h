#pragma once
// Stretches its object so an image drawn for width x height fills a screen
// of another aspect, each time the object is enabled: with d = width /
// height, s = the screen's width / height and a = d / s, the local scale
// becomes (s / d, 1, 0) on a wider screen (a < 1), else (1, a, 0).
// Decided: a zero height (here or of the screen) leaves the scale alone,
// as no ratio exists to fit.
#include "platform/engine/ScriptBehaviour.h"

class ZuRatioScale : public pf::ScriptBehaviour {
public:
    void OnEnable() override;

    int width = 1280;
    int height = 720;
};
