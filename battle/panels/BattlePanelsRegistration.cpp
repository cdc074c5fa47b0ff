#include "battle/panels/BattlePanelsRegistration.h"

#include <optional>

#include "battle/panels/BattleManager.h"
#include "battle/panels/MoveMapEffect.h"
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

    // --- The main HUD's part of a fight and of an area move ---
    // dw::BattlePanelsHooks' slots are the HUD's operations (Ingame_Basic
    // OnStartBattle, OnEndBattle, ActiveSearchCollider, the move button).
}
