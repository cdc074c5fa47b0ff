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
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/panels/BattlePanelsHooks.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/SearchHooks.h"
#include "core/app/SlotCalls.h"
#include "battle/session/skills/SearchManager.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBattlePanels() {
    pf::TypeRegistry::Register<BattleManager>("BattleManager");
    pf::TypeRegistry::Register<MoveMapEffect>("MoveMapEffect");

    // --- IngameRequestFailed: a failed reply ends the fight being shown ---
    dw::IngameRequestFailedHooks::Get().forceEndBattle = [] {
        if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
    };

    // --- The facade's fights and area moves ---
    using Fights = BattleManager::FightList;
    using Fight = Duskwarden::Model::FightInfo;
    using Items = BattleManager::Items;
    auto& actions = dw::IngameActionHooks::Get();
    actions.moveMapEffectOnStartMoveEffect = [](int fieldType) {
        MoveMapEffect::Instance()->OnStartMoveEffect(fieldType, nullptr);
    };
    // The team receiver's revival: the encounter under way gives way, and the
    // revive gauge follows the area transition.
    auto& socket = dw::IngameSocketHooks::Get();
    socket.battleManagerCancelEncounterSequence = [] {
        if (BattleManager* fight = BattleManager::Live()) fight->CancelEncounterSequence();
    };
    socket.moveMapEffectOnStartMoveEffectThen = [](int fieldType, std::function<void()> onFinished) {
        MoveMapEffect::Instance()->OnStartMoveEffect(fieldType, std::move(onFinished));
    };
    actions.battleManagerSetEnemyInfo = [](const BattleUserInfo& enemy) { BattleManager::Instance()->enemyInfo = enemy; };
    actions.battleManagerStartBattle = [](const Fights& fights, const Fight* mine, const Fight* theirs,
                                          const Items& items, Duskwarden::Model::ZuE_WEAPON_TYPE weapon) {
        BattleManager::Instance()->StartBattle(fights, mine, theirs, items, weapon);
    };
    actions.battleManagerEncounter = [](const Fights& fights, const Fight* mine, const Fight* theirs,
                                        const Items& items, const BattleUserInfo& enemy) {
        BattleManager::Instance()->Encounter(fights, mine, theirs, items, enemy);
    };
    // The search sequence plays the fights a search ran into the same way.
    dw::SearchHooks::Get().battleManagerEncounter = actions.battleManagerEncounter;
    actions.battleManagerCounter = [](const Fights& fights, const Fight* mine, const Fight* theirs,
                                      const Items& items, const BattleUserInfo& enemy) {
        BattleManager::Instance()->Counter(fights, mine, theirs, items, enemy);
    };

    // --- The main HUD's part of a fight and of an area move ---
    auto& panels = dw::BattlePanelsHooks::Get();
    panels.hudOnStartBattle = [](BattleMode mode, const BattleUserInfo& target) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->OnStartBattle(mode, &target);
    };
    panels.hudOnEndBattle = [] {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->OnEndBattle();
    };
    panels.hudActiveSearchCollider = [](bool on) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ActiveSearchCollider(on);
    };
    panels.hudSetMoveButtonEnabled = [](bool on) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetMoveBtnColliderEnabled(on);
    };

    // --- The revive gauge: its template, placed by the battle scene ---
    RegisterIngamePanel<PanelReviveGage>("PanelReviveGage");
    pf::RegisterTemplate("UI/PanelReviveGage", &PanelReviveGage::BuildTemplate, pf::TemplateRoot::UI);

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
