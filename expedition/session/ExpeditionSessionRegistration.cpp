#include "expedition/session/ExpeditionSessionRegistration.h"

#include "core/Hooks.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"

void RegisterExpeditionSession() {
    // --- item skills (equipment) ---
    RegisterExpeditionItemSkills();
    // --- (equipment) ---
    // --- enemy groups (team) ---
    RegisterEnemyGroups();
    // --- (team) ---
    // --- the boss's voice: its skin by class and grade ---
    dw::CoreHooks::Get().bossSkinCode = [](int unitClass, int unitGrade) {
        return static_cast<int>(Duskwarden::PvE::ZuPvE_MasteryTypeExtension::GetBossSkinCode(unitClass, unitGrade));
    };
    // --- the headless view of a visit (e2e) ---
    RegisterExpeditionSceneView();
    // --- (e2e) ---
}
