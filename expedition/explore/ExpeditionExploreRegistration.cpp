#include "expedition/explore/ExpeditionExploreRegistration.h"

void RegisterExpeditionExplore() {
    // Each concern adds one call here, in its own block.
}
