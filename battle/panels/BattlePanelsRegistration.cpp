#include "battle/panels/BattlePanelsRegistration.h"

#include <optional>

#include "battle/panels/BattleManager.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/connection/facade/IngameRequestFailedHooks.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "battle/session/state/NotificationsQueueManangerHooks.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBattlePanels() {
    pf::TypeRegistry::Register<BattleManager>("BattleManager");
    pf::TypeRegistry::Register<MoveMapEffect>("MoveMapEffect");

    // --- NotificationsQueueMananger: the fight being shown ---
    dw::NotificationsQueueManangerHooks::Get().fightView =
        []() -> std::optional<dw::NotificationsQueueManangerHooks::FightView> {
        BattleManager* fight = BattleManager::Live();
        if (!fight) return std::nullopt;
        return dw::NotificationsQueueManangerHooks::FightView{fight->battleMode, fight->currentSequence};
    };

    // --- IngameRequestFailed: a failed reply ends the fight being shown ---
    auto& failed = dw::IngameRequestFailedHooks::Get();
    failed.isBattlePlaying = [] {
        BattleManager* fight = BattleManager::Live();
        return fight && fight->IsBattle();
    };
    failed.forceEndBattle = [] {
        if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
    };

    // --- PanelSkillCasting: a cast cut short during a fight ends it ---
    dw::IngameHudHooks::Get().battleManagerForceEndBattle = [] {
        if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
    };

    // --- The main HUD's part of a fight and of an area move ---
    // dw::BattlePanelsHooks' slots are the HUD's operations (Ingame_Basic
    // OnStartBattle, OnEndBattle, ActiveSearchCollider, the move button).
}
