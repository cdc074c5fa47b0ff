#include "expedition/battle/ExpeditionBattleRegistration.h"

// --- status effects (effects) ---
#include "expedition/battle/skills/effects/EffectsRegistration.h"
// --- (effects) ---
// --- battle controller and states (spine) ---
#include "expedition/battle/ZuPvEBattleControllerRegistration.h"
// --- (spine) ---
// --- cards in hand (cards) ---
#include "expedition/battle/cards/CardRegistration.h"
// --- (cards) ---
// --- skill controller and item card use (controller) ---
#include "expedition/battle/skills/ZuPvESkillController.h"
// --- (controller) ---
// --- skill type actions (types) ---
#include "expedition/battle/skills/types/SkillTypesRegistration.h"
// --- (types) ---

void RegisterExpeditionBattle() {
    // Each concern adds one call here, in its own block.
    // --- status effects (effects) ---
    RegisterExpeditionBattleEffects();
    // --- (effects) ---
    // --- battle controller and states (spine) ---
    Duskwarden::PvE::RegisterBattleController();
    // --- (spine) ---
    // --- cards in hand (cards) ---
    RegisterCardController();
    // --- (cards) ---
    // --- skill controller and item card use (controller) ---
    Duskwarden::PvE::RegisterSkillController();
    // --- (controller) ---
    // --- skill type actions (types) ---
    RegisterExpeditionSkillTypes();
    // --- (types) ---
}
