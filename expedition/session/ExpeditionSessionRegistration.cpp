#include "expedition/session/ExpeditionSessionRegistration.h"

#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"

void RegisterExpeditionSession() {
    // --- enemy groups (team) ---
    RegisterEnemyGroups();
    // --- (team) ---
}
