#pragma once
// Gives a kit texture a masked material ("Unlit/Transparent Masked" with the
// mask texture "256") and sets the mask's UV rectangle. The shader and the
// mask are loaded once per run, on first use; ResetForTests() forgets them.
//
// - Decided: a mask texture that does not load is logged and the material
//   is still made without a mask, so the picture shows; the load is tried
//   again on the next call. A shader that is not found is logged and the
//   kit texture keeps its material.
#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"

namespace pf {
class Shader;
class Texture;
} // namespace pf
namespace pf::ui {
class TextureWidget;
}

class OvikTextureHelper {
public:
    OvikTextureHelper() = delete;

    static pf::Shader* maskShader();
    static pf::Texture* maskTex();
    static bool initializeMask();

    static void CreateMaskingMaterial(pf::ui::TextureWidget* uiTexture, pf::Texture* texture);
    static void UpdateMaskingShaderProperties(pf::ui::TextureWidget* uiTexture, pf::Rect rect);

    static void ResetForTests();
};
