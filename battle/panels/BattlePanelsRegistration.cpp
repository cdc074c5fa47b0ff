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
#include "battle/facade/IngameSocketHooks.h"
#include "core/app/SlotCalls.h"
#include "battle/session/skills/SearchManager.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBattlePanels() {
    pf::TypeRegistry::Register<BattleManager>("BattleManager");
    pf::TypeRegistry::Register<MoveMapEffect>("MoveMapEffect");

    // --- The facade's fights and area moves ---
    using Fights = BattleManager::FightList;
    using Fight = Duskwarden::Model::FightInfo;
    using Items = BattleManager::Items;
    auto& actions = dw::IngameActionHooks::Get();
    actions.moveMapEffectOnStartMoveEffect = [](int fieldType) {
        MoveMapEffect::Instance()->OnStartMoveEffect(fieldType, nullptr);
    };
    // The team receiver's revival: the revive gauge follows the area transition.
    dw::IngameSocketHooks::Get().moveMapEffectOnStartMoveEffectThen = [](int fieldType, std::function<void()> onFinished) {
        MoveMapEffect::Instance()->OnStartMoveEffect(fieldType, std::move(onFinished));
    };
    actions.battleManagerEncounter = [](const Fights& fights, const Fight* mine, const Fight* theirs,
                                        const Items& items, const BattleUserInfo& enemy) {
        BattleManager::Instance()->Encounter(fights, mine, theirs, items, enemy);
    };
    actions.battleManagerCounter = [](const Fights& fights, const Fight* mine, const Fight* theirs,
                                      const Items& items, const BattleUserInfo& enemy) {
        BattleManager::Instance()->Counter(fights, mine, theirs, items, enemy);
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
