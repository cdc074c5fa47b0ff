#include "expedition/battle/skills/effects/EffectsRegistration.h"

#include "expedition/battle/ZuPvEBattleController.h"

void RegisterExpeditionBattleEffects() {
    // The battle controller's operations on units and effects.
    Duskwarden::PvE::ZuPvEBattleController::RegisterActions();
}
