#include "expedition/explore/scene/SceneUIRegistration.h"

#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/session/ExpeditionHooks.h"
#include "platform/engine/SceneObject.h"

void RegisterSceneUI() {
    using namespace Duskwarden::PvE;
    dw::ExpeditionHooks& hooks = dw::ExpeditionHooks::Get();
    // --- card action playback (cards) ---
    hooks.effectPoolGetParticle = [](std::int32_t effectType, pf::Transform& parent) -> pf::SceneObject* {
        ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance();
        auto* effect =
            pool ? pool->GetEffect<ZuUIP_EffectRecycle_Particle>(static_cast<ZuE_EFFECT_TYPE>(effectType), &parent)
                 : nullptr;
        return effect ? effect->gameObject() : nullptr;
    };
    hooks.effectParticlePlay = [](pf::SceneObject& effect) {
        if (auto* particle = effect.GetComponent<ZuUIP_EffectRecycle_Particle>()) particle->Play(true);
    };
    hooks.effectReturn = [](pf::SceneObject& effect) {
        if (auto* recycle = effect.GetComponent<ZuUIP_EffectRecycle>()) recycle->Return();
    };
    // --- (cards) ---
}
