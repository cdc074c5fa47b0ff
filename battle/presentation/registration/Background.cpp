/*
 * Registers the background and effect component types and builds the two scene objects that use
 * them. RegisterBackground only enters types and the properties that clips can animate.
 * BuildBackgroundObjects creates the area picture with its map effect, then the effect layer,
 * adding the components directly instead of looking them up by name.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/presentation/effects/LandEffectPosition.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "battle/presentation/effects/Live2DHelpers.h"
#include "battle/presentation/effects/ShaderLinkers.h"
#include "battle/presentation/effects/TextureAnimators.h"
#include "core/config/GlobalConfig.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace {

void RegisterEffectTypes() {
    pf::TypeRegistry::Register<FindItemEffect>("FindItemEffect");
    pf::TypeRegistry::Register<LanternFX_PlayControl>("LanternFX_PlayControl");
    pf::TypeRegistry::Register<LanternFx_Linker>("LanternFx_Linker");
    pf::TypeRegistry::Register<ShaderLinker>("ShaderLinker");
    pf::TypeRegistry::Register<LandEffectPosition>("LandEffectPosition");
    pf::TypeRegistry::Register<TexUVFlow>("TexUVFlow");
    pf::TypeRegistry::Register<TextureColorAnimation>("TextureColorAnimation");
    pf::TypeRegistry::Register<FillAmount_Animation>("FillAmount_Animation");
    pf::TypeRegistry::Register<Live2D_Title_Resize>("Live2D_Title_Resize");
    pf::TypeRegistry::Register<Live2D_VertexPosition>("Live2D_VertexPosition");
    pf::TypeRegistry::Register<Live2D_Parts_SetActive>("Live2D_Parts_SetActive");
    // Their clips drive `value`.
    pf::AnimatedProperty::Register("TextureColorAnimation", "value", [](pf::Component& c, float v) {
        // The cast is unchecked, so the type name given to AnimatedProperty::Register has to be
        // that of the class cast to here. The same holds for the fill amount below.
        static_cast<TextureColorAnimation&>(c).value = v;
    });
    pf::AnimatedProperty::Register("FillAmount_Animation", "value", [](pf::Component& c, float v) {
        static_cast<FillAmount_Animation&>(c).value = v;
    });
}

} // namespace

void RegisterBackground() {
    RegisterEffectTypes();
    pf::TypeRegistry::Register<BackGroundMapEffect>("BackGroundMapEffect");
    RegisterIngamePanel<EffectManager>("EffectManager");
}

// Each call creates new objects and looks for no earlier ones, so it belongs to the building of a
// scene and runs once for it.
void BuildBackgroundObjects() {
    pf::SceneObject* background = pf::SceneObject::Create("BackGroundMapEffect");
    pf::SceneObject* picture = pf::SceneObject::Create("BackGround");
    picture->transform()->SetParent(background->transform(), false);
    picture->transform()->SetLocalPosition(GlobalConfig::InitBGPos);
    picture->AddComponent<pf::SpriteRenderer>()->SetSharedMaterial(
        pf::Material::Create(pf::Shader::Find(BackgroundShader::SearchShaderName)));
    // The map effect is added last, when its child picture already has its position, renderer and
    // material.
    background->AddComponent<BackGroundMapEffect>();

    // The layer wakes once its layout is complete.
    pf::SceneObject* effects = pf::SceneObject::Create("EffectManager");
    // Switched off before anything is built into it; otherwise the components that BuildLayout
    // adds could wake while the rest of the layout is still missing.
    effects->SetActive(false);
    EffectManager::BuildLayout(*effects);
    effects->SetActive(true);
}
