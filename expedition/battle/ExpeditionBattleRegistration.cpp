#include "expedition/battle/ExpeditionBattleRegistration.h"

// --- status effects (effects) ---
#include "expedition/battle/skills/effects/EffectsRegistration.h"
// --- (effects) ---

void RegisterExpeditionBattle() {
    // Each concern adds one call here, in its own block.
    // --- status effects (effects) ---
    RegisterExpeditionBattleEffects();
    // --- (effects) ---
}
