/*
 * Lends out short-lived screen effects and takes them back for reuse. GetEffect takes the oldest
 * idle effect of a type or builds one from that type's template, then places it under the caller's
 * parent. The effect later hands itself in through ReturnPool, which hides it below the manager
 * and queues it. Both sides find the queue by effect type, so the type given to Init decides where
 * an effect ends up.
 */
#include "expedition/explore/scene/ZuPvEEffectManager.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"

namespace Duskwarden::PvE {

namespace {
// A particle born at the very end of the 0.5 s burst lives 0.3 s more, so such an effect can stay
// out for about 0.8 s before it returns itself.
constexpr float kEffectBurstSeconds = 0.5f;
constexpr float kEffectParticleSeconds = 0.3f;
} // namespace

void ZuPvEEffectManager::BuildParticleTemplate(pf::SceneObject& root) {
    // The particle system wakes before the effect finds it: it is a child.
    auto* system = pf::CreateChild(root, "Particle", pf::TemplateRoot::UI)->AddComponent<pf::ParticleSystem>();
    system->Main().loop = false;
    // The burst waits for the effect's Play, so taking an effect from the pool does not start it.
    system->Main().playOnAwake = false;
    system->Main().duration = kEffectBurstSeconds;
    system->Main().startLifetime = kEffectParticleSeconds;
    root.AddComponent<ZuUIP_EffectRecycle_Particle>();
}

void ZuPvEEffectManager::OnCreateSingleton() {
    _hpUITemplate = pf::Resources::Load<pf::Template>(HP_UI_TEMPLATE);
    _hitParticleTemplate = pf::Resources::Load<pf::Template>(HIT_TEMPLATE);
    _killedParticleTemplate = pf::Resources::Load<pf::Template>(KILLED_TEMPLATE);
    _battleResultUILevelUpEffectTemplate = pf::Resources::Load<pf::Template>(LEVEL_UP_TEMPLATE);
    _cardSynthesis_3Template = pf::Resources::Load<pf::Template>(CARD_SYNTHESIS_3_TEMPLATE);
    _cardSynthesis_2Template = pf::Resources::Load<pf::Template>(CARD_SYNTHESIS_2_TEMPLATE);
    _poolQueue.clear();
    // Indexing the map creates an empty queue for each listed type. None gets no queue, and
    // GetEffect and ReturnPool both stop when they find no queue. A new effect type needs an entry
    // here as well as a template in TemplateOf.
    for (ZuE_EFFECT_TYPE type :
         {ZuE_EFFECT_TYPE::HpUI, ZuE_EFFECT_TYPE::Hit, ZuE_EFFECT_TYPE::Killed,
          ZuE_EFFECT_TYPE::BattleUI_ResultUI_LevelUp, ZuE_EFFECT_TYPE::CardSynthesis_2, ZuE_EFFECT_TYPE::CardSynthesis_3})
        _poolQueue[type];
}

const pf::Template* ZuPvEEffectManager::TemplateOf(ZuE_EFFECT_TYPE type) const {
    switch (type) {
    case ZuE_EFFECT_TYPE::HpUI: return _hpUITemplate;
    case ZuE_EFFECT_TYPE::Hit: return _hitParticleTemplate;
    case ZuE_EFFECT_TYPE::Killed: return _killedParticleTemplate;
    case ZuE_EFFECT_TYPE::BattleUI_ResultUI_LevelUp: return _battleResultUILevelUpEffectTemplate;
    case ZuE_EFFECT_TYPE::CardSynthesis_2: return _cardSynthesis_2Template;
    case ZuE_EFFECT_TYPE::CardSynthesis_3: return _cardSynthesis_3Template;
    default: return nullptr;
    }
}

// Returns none when the type has no queue or template, when the build fails, or when the built
// object lacks the effect component. With A returned before B, the next call gives A and the one
// after it B.
ZuUIP_EffectRecycle* ZuPvEEffectManager::GetEffect(ZuE_EFFECT_TYPE type, pf::Transform* parent) {
    auto queue = _poolQueue.find(type);
    if (queue == _poolQueue.end()) return nullptr;
    ZuUIP_EffectRecycle* effect = nullptr;
    // An idle effect destroyed with its holder reads as none and is skipped.
    while (!effect && !queue->second.empty()) {
        effect = queue->second.front().Get();
        queue->second.pop_front();
    }
    if (!effect) {
        const pf::Template* source = TemplateOf(type);
        if (!source) return nullptr;
        pf::SceneObject* copy = pf::BuildTemplate(source, gameObject());
        if (!copy) return nullptr;
        effect = copy->GetComponent<ZuUIP_EffectRecycle>();
        // Without the component the copy could neither return itself nor be queued, so it is
        // destroyed instead of being left under the manager.
        if (!effect) {
            ZuLogger::LogError("[ZuPvEEffectManager.GetEffect] " + copy->Name() + " has no ZuUIP_EffectRecycle");
            pf::Destroy(copy);
            return nullptr;
        }
        // Needed once per built effect: Return passes this type back to ReturnPool, and with None
        // the effect would never be queued.
        effect->Init(type);
    }
    pf::Transform* at = effect->transform();
    at->SetParent(parent, false);
    at->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
    at->SetLocalScale(pf::Vector3(1.0f, 1.0f, 1.0f));
    // Shown only after it is placed, so it does not wake at the pool's position.
    effect->gameObject()->SetActive(true);
    return effect;
}

void ZuPvEEffectManager::ReturnPool(ZuE_EFFECT_TYPE type, ZuUIP_EffectRecycle* clone) {
    if (!clone) return;
    auto queue = _poolQueue.find(type);
    if (queue == _poolQueue.end()) return;
    pf::Transform* at = clone->transform();
    at->SetParent(transform(), false);
    at->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
    at->SetLocalScale(pf::Vector3(1.0f, 1.0f, 1.0f));
    // Hiding also ends a delayed return still running on the effect.
    clone->gameObject()->SetActive(false);
    // A second return of an idle effect must not queue it twice: two callers
    // would later be handed the same effect.
    for (const pf::Ref<ZuUIP_EffectRecycle>& idle : queue->second)
        if (idle.Get() == clone) return;
    queue->second.emplace_back(clone);
}

// Counts queue entries, including effects destroyed while idle; those leave the queue only when
// GetEffect skips them.
std::size_t ZuPvEEffectManager::p_idle(ZuE_EFFECT_TYPE type) const {
    auto queue = _poolQueue.find(type);
    return queue == _poolQueue.end() ? 0 : queue->second.size();
}

} // namespace Duskwarden::PvE
