#include "expedition/explore/ExpeditionExploreRegistration.h"

// --- search state machine (search) ---
#include "expedition/explore/search/SearchRegistration.h"
// --- (search) ---

void RegisterExpeditionExplore() {
    // Each concern adds one call here, in its own block.
    // --- search state machine (search) ---
    RegisterSearchController();
    // --- (search) ---
}
