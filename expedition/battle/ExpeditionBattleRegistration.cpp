#include "expedition/battle/ExpeditionBattleRegistration.h"

// --- battle formulas (records) ---
#include "expedition/battle/ZuFormula.h"
// --- (records) ---

void RegisterExpeditionBattle() {
    // Each concern adds one call here, in its own block.
    // --- battle formulas (records) ---
    Duskwarden::PvE::RegisterBattleFormulas();
    // --- (records) ---
}
