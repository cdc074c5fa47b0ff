#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include <string>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/panels/TeamAlert.h"
#include "platform/engine/TypeRegistry.h"

void RegisterTeamAlerts() {
    pf::TypeRegistry::Register<TeamAlertEntry>("TeamAlertEntry");
    pf::TypeRegistry::Register<PanelTeamAlert>("PanelTeamAlert");
    pf::TypeRegistry::Register<SelectTeamAlertEntry>("SelectTeamAlertEntry");
    pf::TypeRegistry::Register<PanelSelectTeamAlert>("PanelSelectTeamAlert");
    pf::TypeRegistry::Register<TeamAlertSelector>("TeamAlertSelector");

    // --- The alert text of the own reply and of a mate's notice ---
    dw::IngameActionHooks::Get().teamAlertTypeGetDesc = &TeamAlertTypeExtension::GetDesc;
    dw::IngameSocketHooks::Get().teamAlertTypeGetDesc = [](int alertType, int option1, const std::string& option2) {
        return TeamAlertTypeExtension::GetDesc(static_cast<Duskwarden::Model::TeamAlertType>(alertType), option1,
                                               option2);
    };
}
