#pragma once
// Opacity of sprite renderers. A missing renderer is neither transparent nor
// opaque, and setting its opacity does nothing.
#include "platform/engine/Mathf.h"
#include "platform/engine/SpriteRenderer.h"

namespace Kestrova {

class SpriteUtils {
public:
    SpriteUtils() = delete;
    static void SetOpacity(pf::SpriteRenderer* renderer, float opacity) {
        if (!pf::IsValid(renderer)) return;
        pf::Color color = renderer->GetColor();
        color.a = opacity;
        renderer->SetColor(color);
    }
    static bool IsTransparent(const pf::SpriteRenderer* renderer) {
        return pf::IsValid(renderer) && pf::Mathf::Approximately(renderer->GetColor().a, 0.0f);
    }
    static bool IsOpaque(const pf::SpriteRenderer* renderer) {
        return pf::IsValid(renderer) && pf::Mathf::Approximately(renderer->GetColor().a, 1.0f);
    }
};

} // namespace Kestrova
