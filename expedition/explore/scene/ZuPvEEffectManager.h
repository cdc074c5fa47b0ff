#pragma once
// One pool per kind of short-lived screen effect of the expedition (HP
// numbers, hit and kill particles, the result screen's level-up flash, the
// card merge flashes), so effects are reused instead of made and destroyed.
//
// - The templates are loaded when the manager wakes; nothing is made in
//   advance. A pool has no upper bound: it holds as many idle effects as
//   were in use at the same time, oldest returned first out.
// - Idle effects are hidden children of the manager's object and belong to
//   the pool; an effect in use belongs to the parent it was given to until
//   it returns itself.
//
// Decided: the typed GetEffect gives an effect that is not of the asked
// component type back to its pool before answering none, instead of leaving
// it shown under the caller's parent with nobody to return it.
#include <deque>
#include <map>

#include "core/app/SingletonComponent.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
class Template;
class Transform;
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvEEffectManager : public SingletonComponent<ZuPvEEffectManager> {
public:
    // The template names, in the order they are loaded.
    static constexpr const char* HP_UI_TEMPLATE = "UIP_HpUI";
    static constexpr const char* HIT_TEMPLATE = "UIP_Battle_Hit_FX";
    static constexpr const char* KILLED_TEMPLATE = "UIP_Battle_Killed_FX";
    static constexpr const char* LEVEL_UP_TEMPLATE = "UIP_Battle_ResultUI_LevelUpEffect";
    static constexpr const char* CARD_SYNTHESIS_3_TEMPLATE = "UIP_Battle_CardUI_comp_FX_3";
    static constexpr const char* CARD_SYNTHESIS_2_TEMPLATE = "UIP_Battle_CardUI_comp_FX_2";

    // The hit, kill and card merge bursts: a particle effect whose one short
    // burst (no loop) ends it, so it returns itself once the burst is over.
    static void BuildParticleTemplate(pf::SceneObject& root);

    // An effect shown under the parent at zero position and unit scale; none
    // for a type without template (None).
    ZuUIP_EffectRecycle* GetEffect(ZuE_EFFECT_TYPE type, pf::Transform* parent);
    template <class T>
    T* GetEffect(ZuE_EFFECT_TYPE type, pf::Transform* parent) {
        ZuUIP_EffectRecycle* effect = GetEffect(type, parent);
        if (!effect) return nullptr;
        if (T* typed = dynamic_cast<T*>(effect)) return typed;
        ReturnPool(type, effect);
        return nullptr;
    }
    void ReturnPool(ZuE_EFFECT_TYPE type, ZuUIP_EffectRecycle* clone);

    // Idle effects of the type.
    std::size_t p_idle(ZuE_EFFECT_TYPE type) const;

protected:
    void OnCreateSingleton() override;

private:
    const pf::Template* TemplateOf(ZuE_EFFECT_TYPE type) const;

    const pf::Template* _hpUITemplate = nullptr;
    const pf::Template* _hitParticleTemplate = nullptr;
    const pf::Template* _killedParticleTemplate = nullptr;
    const pf::Template* _battleResultUILevelUpEffectTemplate = nullptr;
    const pf::Template* _cardSynthesis_2Template = nullptr;
    const pf::Template* _cardSynthesis_3Template = nullptr;
    std::map<ZuE_EFFECT_TYPE, std::deque<pf::Ref<ZuUIP_EffectRecycle>>> _poolQueue;
};

} // namespace Duskwarden::PvE
