/*
 * Registers the fight player, the area-move transition and the revive gauge directly, then runs
 * one registration function for each remaining widget group.
 */
#include "battle/panels/BattlePanelsRegistration.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_EnemyInfo.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/panels/PanelReviveGage.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "battle/session/skills/SearchManager.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBattlePanels() {
    pf::TypeRegistry::Register<BattleManager>("BattleManager");
    pf::TypeRegistry::Register<MoveMapEffect>("MoveMapEffect");

    // --- The revive gauge: its template, placed by the battle scene ---
    RegisterIngamePanel<PanelReviveGage>("PanelReviveGage");
    pf::RegisterTemplate("UI/PanelReviveGage", &PanelReviveGage::BuildTemplate, pf::TemplateRoot::UI);

    // These functions come from registration/BattlePanelsRegistrationParts.h. Nothing else in
    // RegisterBattlePanels reaches their groups, so a new group needs its own call here, and a
    // dropped call leaves that group out.
    RegisterNavigator();
    RegisterUiService();
    RegisterSupplies();
    RegisterCorpse();
    RegisterItemPopup();
    RegisterFight();
    RegisterCrafting();
    RegisterChat();
    RegisterIslandMap();
    RegisterCharacterPanel();
    RegisterSurvivorList();
    RegisterSkillSubPanels();
    RegisterStartingSet();
    RegisterTeamHud();
    RegisterFieldSkillPanel();
    RegisterTeamAlerts();
    RegisterTeamInventory();
}
