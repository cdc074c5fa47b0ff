#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include <string>

#include "battle/facade/IngameSocketHooks.h"
#include "battle/panels/TeamAlert.h"
#include "platform/engine/TypeRegistry.h"

void RegisterTeamAlerts() {
    pf::TypeRegistry::Register<TeamAlertEntry>("TeamAlertEntry");
    pf::TypeRegistry::Register<PanelTeamAlert>("PanelTeamAlert");
    pf::TypeRegistry::Register<SelectTeamAlertEntry>("SelectTeamAlertEntry");
    pf::TypeRegistry::Register<PanelSelectTeamAlert>("PanelSelectTeamAlert");
    pf::TypeRegistry::Register<TeamAlertSelector>("TeamAlertSelector");

    // --- The alert text of a mate's notice ---
    dw::IngameSocketHooks::Get().teamAlertTypeGetDesc = [](int alertType, int option1, const std::string& option2) {
        return TeamAlertTypeExtension::GetDesc(static_cast<Duskwarden::Model::TeamAlertType>(alertType), option1,
                                               option2);
    };
}
