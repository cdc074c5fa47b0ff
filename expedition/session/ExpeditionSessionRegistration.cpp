#include "expedition/session/ExpeditionSessionRegistration.h"

#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"

void RegisterExpeditionSession() {
    // --- item skills (equipment) ---
    RegisterExpeditionItemSkills();
    // --- (equipment) ---
    // --- enemy groups (team) ---
    RegisterEnemyGroups();
    // --- (team) ---
    // --- the headless view of a visit (e2e) ---
    RegisterExpeditionSceneView();
    // --- (e2e) ---
}
