/*
 * Forwards the skin camera rig's calls to the SkinRenderer on the same object. The renderer is
 * looked up again on every call and not kept, so the adapter holds no pointer that could go stale.
 */
#include "expedition/explore/scene/SkinCameraRenderer.h"

#include "battle/presentation/SkinRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/TextureWidget.h"

namespace Duskwarden::PvE {

void SkinCameraRenderer::BuildSlot(pf::SceneObject& slot) {
    // The picture child and the SkinRenderer come before the adapter, so both are in place once
    // the adapter can be called.
    pf::CreateChild(slot, "Texture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    slot.AddComponent<SkinRenderer>();
    slot.AddComponent<SkinCameraRenderer>();
}

SkinRenderer* SkinCameraRenderer::p_renderer() const {
    pf::SceneObject* object = gameObject();
    return object ? object->GetComponent<SkinRenderer>() : nullptr;
}

void SkinCameraRenderer::ClearSkin() {
    if (SkinRenderer* renderer = p_renderer()) renderer->ClearSkin();
}

void SkinCameraRenderer::SetSkin(int skinCode, bool isLive2D, int transformMode, bool fullTexture) {
    if (SkinRenderer* renderer = p_renderer()) renderer->SetSkin(skinCode, isLive2D, transformMode != 0, fullTexture);
}

void SkinCameraRenderer::SetPvEMonsterSkin(int skinCode) {
    if (SkinRenderer* renderer = p_renderer()) renderer->SetPvEMonsterSkin(skinCode);
}

// The cast drops the fraction: a value of 2.7 reaches the renderer as 2.
void SkinCameraRenderer::GrayScale(bool isGray, float value) {
    if (SkinRenderer* renderer = p_renderer()) renderer->GrayScale(isGray, static_cast<int>(value));
}

void SkinCameraRenderer::PlayMotion(const std::string& stateName, float fadeTime) {
    if (SkinRenderer* renderer = p_renderer()) renderer->PlayMotion(stateName, fadeTime);
}

} // namespace Duskwarden::PvE
