#include "expedition/battle/ExpeditionBattleRegistration.h"

// --- cards in hand ---
#include "expedition/battle/cards/CardRegistration.h"
// --- skill type actions ---
#include "expedition/battle/skills/types/SkillTypesRegistration.h"

void RegisterExpeditionBattle() {
    // Each concern adds one call here, in its own block.
    // --- cards in hand ---
    RegisterCardController();
    // --- skill type actions ---
    RegisterExpeditionSkillTypes();
}
