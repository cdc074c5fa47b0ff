#pragma once
// Opacity of canvas graphics. A missing graphic is neither transparent nor
// opaque, and setting its opacity does nothing.
#include "platform/canvas/Graphic.h"
#include "platform/engine/Mathf.h"

namespace Kestrova {

class GraphicUtils {
public:
    GraphicUtils() = delete;
    static void SetOpacity(pf::canvas::Graphic* graphic, float opacity) {
        if (!pf::IsValid(graphic)) return;
        pf::Color color = graphic->color();
        color.a = opacity;
        graphic->SetColor(color);
    }
    static bool IsTransparent(const pf::canvas::Graphic* graphic) {
        return pf::IsValid(graphic) && pf::Mathf::Approximately(graphic->color().a, 0.0f);
    }
    static bool IsOpaque(const pf::canvas::Graphic* graphic) {
        return pf::IsValid(graphic) && pf::Mathf::Approximately(graphic->color().a, 1.0f);
    }
};

} // namespace Kestrova
