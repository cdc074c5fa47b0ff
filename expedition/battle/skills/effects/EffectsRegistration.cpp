#include "expedition/battle/skills/effects/EffectsRegistration.h"

#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/skills/effects/ZuPvEEffectSkillTypes.h"
#include "expedition/session/ExpeditionHooks.h"

void RegisterExpeditionBattleEffects() {
    dw::ExpeditionHooks::Get().effectSkillTypeCreate = [](std::int32_t subType) {
        return Duskwarden::PvE::CreateEffectSkillType(subType);
    };
    // The battle controller's operations on units and effects.
    Duskwarden::PvE::ZuPvEBattleController::RegisterActions();
}
