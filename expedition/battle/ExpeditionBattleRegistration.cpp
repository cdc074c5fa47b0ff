#include "expedition/battle/ExpeditionBattleRegistration.h"

// --- status effects ---
#include "expedition/battle/skills/effects/EffectsRegistration.h"
// --- cards in hand ---
#include "expedition/battle/cards/CardRegistration.h"
// --- skill controller and item card use ---
#include "expedition/battle/skills/ZuPvESkillController.h"
// --- skill type actions ---
#include "expedition/battle/skills/types/SkillTypesRegistration.h"

void RegisterExpeditionBattle() {
    // Each concern adds one call here, in its own block.
    // --- status effects ---
    RegisterExpeditionBattleEffects();
    // --- cards in hand ---
    RegisterCardController();
    // --- skill controller and item card use ---
    Duskwarden::PvE::RegisterSkillController();
    // --- skill type actions ---
    RegisterExpeditionSkillTypes();
}
