#pragma once
// The skin camera rig's picture renderer (ISkinCameraRenderer) over the
// battle presentation's SkinRenderer.
//
// The adapter sits on the slot object beside its SkinRenderer and passes each
// call on; without a renderer on its object every call does nothing.
#include <string>

#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "platform/engine/ScriptBehaviour.h"

class SkinRenderer;

namespace Duskwarden::PvE {

class SkinCameraRenderer : public pf::ScriptBehaviour, public ISkinCameraRenderer {
public:
    // A rig slot gets the renderer's "Texture" picture, the SkinRenderer and
    // the adapter.
    static void BuildSlot(pf::SceneObject& slot);

    void ClearSkin() override;
    // The rig names the transform mode by number, the renderer by flag: any
    // mode but 0 is the transformed look.
    void SetSkin(int skinCode, bool isLive2D, int transformMode, bool fullTexture) override;
    void SetPvEMonsterSkin(int skinCode) override;
    // The rig's value is the renderer's frame skip, in whole frames.
    void GrayScale(bool isGray, float value) override;
    void PlayMotion(const std::string& stateName, float fadeTime) override;

    SkinRenderer* p_renderer() const;
};

} // namespace Duskwarden::PvE
