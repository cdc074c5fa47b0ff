#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include <functional>
#include <utility>

#include "battle/facade/IngameActionHooks.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/presentation/effects/LandEffectPosition.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "battle/presentation/effects/Live2DHelpers.h"
#include "battle/presentation/effects/ShaderLinkers.h"
#include "battle/presentation/effects/TextureAnimators.h"
#include "battle/session/skills/SearchHooks.h"
#include "battle/session/skills/SearchManager.h"
#include "core/config/GlobalConfig.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

using Duskwarden::Model::ItemGrade;

namespace {

BackGroundMapEffect* Background() { return BackGroundMapEffect::Instance(); }

void FindItemSparkle(ItemGrade grade) {
    if (EffectManager* effects = EffectManager::inst()) effects->OnStartFindItem(grade);
}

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

    // --- SearchManager: the walk over the area picture ---
    auto& search = dw::SearchHooks::Get();
    search.backgroundSequence = [] {
        BackGroundMapEffect* live = Background();
        return live ? static_cast<int>(live->currentSequence) : 0;
    };
    // A scene without the picture has no walk: it is over at once.
    search.backgroundSearch = [](float searchTimeScale, float lanternTimeScale) {
        if (BackGroundMapEffect* live = Background())
            live->Search(searchTimeScale, lanternTimeScale);
        else if (SearchManager* manager = SearchManager::Instance())
            manager->End();
    };
    search.backgroundInterrupt = [] {
        if (BackGroundMapEffect* live = Background())
            live->Interrupt();
        else if (SearchManager* manager = SearchManager::Instance(); manager && !manager->IsReTryPending())
            manager->End();
    };
    search.backgroundCancelSearch = [] {
        if (BackGroundMapEffect* live = Background()) live->CancelSearch();
    };
    search.backgroundInit = [] {
        if (BackGroundMapEffect* live = Background()) live->Init();
    };
    search.backgroundSetBlurEffect = [](bool on) {
        if (BackGroundMapEffect* live = Background()) live->SetBlurEffect(on);
    };

    // --- The facade's and the notices' shakes of the picture ---
    dw::IngameActionHooks::Get().backGroundMapEffectMoveLeftRight = [](bool strong) {
        if (BackGroundMapEffect* live = Background()) live->MoveLeftRight(strong);
    };

    // --- The effect layer: the found item's sparkle, the lantern ---
    search.effectManagerOnStartFindItem = [](int grade) { FindItemSparkle(static_cast<ItemGrade>(grade)); };

}

void BuildBackgroundObjects() {
    pf::SceneObject* background = pf::SceneObject::Create("BackGroundMapEffect");
    pf::SceneObject* picture = pf::SceneObject::Create("BackGround");
    picture->transform()->SetParent(background->transform(), false);
    picture->transform()->SetLocalPosition(GlobalConfig::InitBGPos);
    picture->AddComponent<pf::SpriteRenderer>()->SetSharedMaterial(
        pf::Material::Create(pf::Shader::Find(BackgroundShader::SearchShaderName)));
    background->AddComponent<BackGroundMapEffect>();

    // The layer wakes once its layout is complete.
    pf::SceneObject* effects = pf::SceneObject::Create("EffectManager");
    effects->SetActive(false);
    EffectManager::BuildLayout(*effects);
    effects->SetActive(true);
}
