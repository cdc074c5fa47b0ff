#include "expedition/battle/ExpeditionBattleRegistration.h"

void RegisterExpeditionBattle() {
    // Each concern adds one call here, in its own block.
}
