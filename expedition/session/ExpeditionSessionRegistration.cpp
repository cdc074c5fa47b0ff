#include "expedition/session/ExpeditionSessionRegistration.h"

#include <memory>

#include "core/app/CoreExpedition.h"
#include "core/app/Roles.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"

namespace {

// The expedition's unit rows as the core's boss voices read them.
class ExpeditionCoreUnits final : public dw::CoreExpedition {
public:
    int BossSkinCode(int unitClass, int unitGrade) const override {
        return static_cast<int>(Duskwarden::PvE::ZuPvE_MasteryTypeExtension::GetBossSkinCode(unitClass, unitGrade));
    }
};

} // namespace

void RegisterExpeditionSession() {
    // --- item skills ---
    RegisterExpeditionItemSkills();
    // --- enemy groups ---
    RegisterEnemyGroups();
    // --- the boss's voice: its skin by class and grade ---
    dw::SetRole<dw::CoreExpedition>(std::make_unique<ExpeditionCoreUnits>());
    // --- the headless view of a visit ---
    RegisterExpeditionSceneView();
}
