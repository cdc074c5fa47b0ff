#pragma once
// Where a Live2D test model stands when a test scene loads it
// (SkinRenderer::TestSetSkin): at (x, y), scaled by |scale| on both axes and
// turned half a turn about the vertical axis when scale is negative. A model
// that carries none is given one at y 134, so every test model stands alike.
#include "platform/engine/Component.h"

class Live2DPositionForTest : public pf::Component {
public:
    static constexpr float DEFAULT_Y = 134.f;

    float x = 0.f;
    float y = 0.f;
    float scale = 1.f;

    // Places `model` by the model's own entry, adding the default entry first
    // where it has none.
    static void Place(pf::Transform& model);
};
