/*
 * Registers the team alert entries, the panels for showing and selecting alerts, and the selector,
 * by type name alone; this group registers no templates.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include <string>

#include "battle/panels/TeamAlert.h"
#include "platform/engine/TypeRegistry.h"

void RegisterTeamAlerts() {
    pf::TypeRegistry::Register<TeamAlertEntry>("TeamAlertEntry");
    pf::TypeRegistry::Register<PanelTeamAlert>("PanelTeamAlert");
    pf::TypeRegistry::Register<SelectTeamAlertEntry>("SelectTeamAlertEntry");
    pf::TypeRegistry::Register<PanelSelectTeamAlert>("PanelSelectTeamAlert");
    pf::TypeRegistry::Register<TeamAlertSelector>("TeamAlertSelector");
}
