/*
 * Builds a masked material from a shader and a mask texture that are cached in one static state
 * shared by all callers. CreateMaskingMaterial comes first; UpdateMaskingShaderProperties then
 * writes the rectangle into the material the widget has at that moment, and does nothing when it
 * has none.
 */
#include "ui/studio/OvikTextureHelper.h"

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/ui/TextureWidget.h"

namespace {

struct MaskState {
    pf::Ref<pf::Shader> shader;
    pf::Ref<pf::Texture> mask;
    // True once shader and mask were both found; until then each CreateMaskingMaterial call looks
    // again for what is missing.
    bool initialized = false;
};

MaskState& State() {
    static MaskState state;
    return state;
}

constexpr const char* kMaskShader = "Unlit/Transparent Masked";
constexpr const char* kMaskTexture = "256";

} // namespace

// These accessors only read the cache and load nothing, so they give null, null and false until
// CreateMaskingMaterial has filled it.
pf::Shader* OvikTextureHelper::maskShader() { return State().shader.Get(); }
pf::Texture* OvikTextureHelper::maskTex() { return State().mask.Get(); }
bool OvikTextureHelper::initializeMask() { return State().initialized; }

void OvikTextureHelper::ResetForTests() { State() = MaskState{}; }

void OvikTextureHelper::CreateMaskingMaterial(pf::ui::TextureWidget* uiTexture, pf::Texture* texture) {
    if (!uiTexture || !texture) return;
    MaskState& state = State();
    if (!state.initialized) {
        // Shader and mask are tested separately, so a retry for the mask keeps a shader that was
        // already found.
        if (!state.shader) state.shader = pf::Ref<pf::Shader>(pf::Shader::Find(kMaskShader));
        if (!state.mask) {
            auto* resources = dw::RoleOf<dw::CoreResources>();
            // Without a CoreResources role the mask is null, which is logged like a failed load.
            state.mask = pf::Ref<pf::Texture>(resources ? resources->LoadTexture(kMaskTexture, true) : nullptr);
            if (!state.mask)
                ZuLogger::LogError(std::string("[OvikTextureHelper.CreateMaskingMaterial] mask texture ") +
                                   kMaskTexture + " did not load");
        }
        state.initialized = state.shader && state.mask;
    }
    pf::Shader* shader = state.shader.Get();
    if (!shader) {
        ZuLogger::LogError(std::string("[OvikTextureHelper.CreateMaskingMaterial] shader ") + kMaskShader +
                           " not found");
        return;
    }
    if (uiTexture->GetMaterial()) uiTexture->SetMaterial(nullptr);
    // Each call makes a new material, so a UV rectangle set on the earlier one is not carried over
    // and has to be set again.
    pf::Material* material = pf::Material::Create(shader);
    material->SetTexture("_MainTex", texture);
    material->SetTexture("_Mask", state.mask.Get());
    uiTexture->SetMaterial(material);
}

void OvikTextureHelper::UpdateMaskingShaderProperties(pf::ui::TextureWidget* uiTexture, pf::Rect rect) {
    if (!uiTexture) return;
    pf::Material* material = uiTexture->GetMaterial();
    if (!material) return;
    material->SetFloat("_UVRectX", rect.x);
    material->SetFloat("_UVRectY", rect.y);
    material->SetFloat("_UVRectWidth", rect.width);
    material->SetFloat("_UVRectHeight", rect.height);
    // Tells the widget that it changed, since the floats were written to the material behind its
    // back.
    uiTexture->MarkAsChanged();
}
