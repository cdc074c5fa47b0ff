/*
 * Registers the team widgets: the revive, score and search-result views, the status sender, the
 * player entries with their equipment, and two panels. The two panels have templates; the other
 * widgets are registered by type name, and some types also expose click handlers by name.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/PanelTeamStatus.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamReviveView.h"
#include "battle/panels/TeamScore.h"
#include "battle/panels/TeamSearchResultView.h"
#include "battle/panels/TeamStatusSender.h"
#include "battle/panels/TeamViews.h"
#include "data/model/Inventory.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterTeamHud() {
    pf::TypeRegistry::Register<TeamReviveView>("TeamReviveView");
    pf::TypeRegistry::Register<TeamScore>("TeamScore");
    pf::TypeRegistry::Register<TeamSearchResultView>("TeamSearchResultView");
    pf::TypeRegistry::Register<TeamEquipedItem>("TeamEquipedItem");
    pf::TypeRegistry::Register<TeamStatusSender>("TeamStatusSender");
    pf::TypeRegistry::Register<TeamPlayerStatusViewEntry>("TeamPlayerStatusViewEntry");
    // The handler is registered under a string, which stays as it is when the method is renamed,
    // so both must be changed together.
    pf::TypeRegistry::Register<TeamPlayerViewEntry>("TeamPlayerViewEntry")
        .Method("OnClickMoveMap", &TeamPlayerViewEntry::OnClickMoveMap);
    pf::TypeRegistry::Register<TeamPlayerEquipments>("TeamPlayerEquipments");
    pf::TypeRegistry::Register<TeamPlayerEquipIcon>("TeamPlayerEquipIcon");
    pf::TypeRegistry::Register<PanelAllTeamPlayers>("PanelAllTeamPlayers")
        .Method("OnClickDownToggle", &PanelAllTeamPlayers::OnClickDownToggle)
        .Method("OnClickUpToggle", &PanelAllTeamPlayers::OnClickUpToggle);
    // Takes its name from the class constant, whereas the status panel below spells its template
    // name out.
    pf::RegisterTemplate(PanelAllTeamPlayers::TemplateName, &PanelAllTeamPlayers::BuildTemplate, pf::TemplateRoot::UI);

    // Goes through RegisterIngamePanel, unlike PanelAllTeamPlayers, which is registered directly
    // with TypeRegistry so that its two toggle handlers can be chained on.
    RegisterIngamePanel<PanelTeamStatus>("PanelTeamStatus");
    pf::RegisterTemplate("UI/PanelTeamStatus", &PanelTeamStatus::BuildTemplate, pf::TemplateRoot::UI);
}
