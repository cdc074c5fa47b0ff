#pragma once
// The base of every pooled screen effect: it knows its effect type and gives
// itself back to the scene's effect pool (ZuPvEEffectManager).
//
// - Return(delay) cancels a pending delayed return of this effect before it
//   schedules the new one, so only the later schedule counts. The delay runs
//   on the scaled frame time and ends, unrun, when the effect is hidden.
// - ZuUIP_EffectRecycle_Particle gives itself back once the first particle
//   system below it (with its children) has died out, or at once, inside
//   Play, when it has none.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class ParticleSystem;
}

namespace Duskwarden::PvE {

PF_ENUM(ZuE_EFFECT_TYPE, std::int32_t, (None, 0), (HpUI, 1), (Hit, 2), (Killed, 3), (BattleUI_ResultUI_LevelUp, 4),
        (CardSynthesis_2, 5), (CardSynthesis_3, 6));

class ZuUIP_EffectRecycle : public pf::ScriptBehaviour {
public:
    void Init(ZuE_EFFECT_TYPE type) { _type = type; }
    ZuE_EFFECT_TYPE p_type() const { return _type; }

    virtual void Return();
    void Return(float delay);

protected:
    ZuE_EFFECT_TYPE _type = ZuE_EFFECT_TYPE::None;

private:
    pf::Routine ReturnAfter(float delay);
};

class ZuUIP_EffectRecycle_Particle : public ZuUIP_EffectRecycle {
public:
    void Awake() override;
    void Play(bool withChildren);
    // Stops every routine running on the effect, then returns it.
    void Return() override;

    pf::ParticleSystem* p_mainParticleSystem() const { return _mainParticleSystem.Get(); }

private:
    pf::Routine ReturnWhenDead(bool withChildren);

    pf::Ref<pf::ParticleSystem> _mainParticleSystem;
};

} // namespace Duskwarden::PvE
