#include "battle/panels/BattleManager.h"

#include <algorithm>
#include <utility>

#include "battle/panels/BattlePanelsHooks.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Wait.h"

namespace {

void SetGameStatus(GameContext::IngameStatus status) {
    Ingame* session = Ingame::inst();
    if (session && session->game) session->game->gameStatus = status;
}

IngameEventManager* Hub() {
    Ingame* session = Ingame::inst();
    return session ? session->eventManager.get() : nullptr;
}

} // namespace

BattleManager* BattleManager::Live() {
    if (!instance) instance = pf::Ref<BattleManager>(pf::FindObjectOfType<BattleManager>());
    return instance.Get();
}

void BattleManager::StartBattle(const FightList& fightInfoList, const FightInfo*, const FightInfo*, const Items&,
                                Duskwarden::Model::ZuE_WEAPON_TYPE) {
    Begin(BattleMode::NormalAttack, BattleSequence::Fighting, fightInfoList.size());
    play_ = StartRoutine(Play(this, false, fightInfoList.size()), "Play");
}

void BattleManager::Encounter(const FightList& fightInfoList, const FightInfo*, const FightInfo*, const Items&,
                              BattleUserInfo enemy) {
    enemyInfo = std::move(enemy);
    // Exchanges in a search's reply mean the opponent struck before the player could act.
    Begin(fightInfoList.empty() ? BattleMode::NormalAttack : BattleMode::SurpriseAttack, BattleSequence::Encounter,
          fightInfoList.size());
    play_ = StartRoutine(Play(this, true, fightInfoList.size()), "Play");
}

void BattleManager::Counter(const FightList& fightInfoList, const FightInfo*, const FightInfo*, const Items&,
                            BattleUserInfo enemy) {
    enemyInfo = std::move(enemy);
    Begin(BattleMode::CounterAttack, BattleSequence::Fighting, fightInfoList.size());
    play_ = StartRoutine(Play(this, false, fightInfoList.size()), "Play");
}

void BattleManager::Begin(BattleMode mode, BattleSequence first, std::size_t exchanges) {
    const bool announce = !IsBattle();
    StopRoutine(play_);
    battleMode = mode;
    currentSequence = first;
    played_ = 0;
    SetGameStatus(GameContext::IngameStatus::Battle);
    ZuLogger::Log("[BattleManager] fight " + PfEnumTable(mode).ToString(mode) + " against \"" +
                  enemyInfo.BattleTargetName() + "\", " + std::to_string(exchanges) + " exchange(s)");
    if (!announce) return;
    if (IngameEventManager* hub = Hub()) hub->StartBattle(battleMode, &enemyInfo);
    if (const auto& hud = dw::BattlePanelsHooks::Get().hudOnStartBattle) hud(battleMode, enemyInfo);
    ZuUIB_SupplyDrone::SetHideIfActive(true);
}

pf::Routine BattleManager::Play(BattleManager* self, bool encounter, std::size_t exchanges) {
    // The routine ends with its host, so self is alive at every step.
    if (encounter) {
        co_await pf::WaitForSeconds(kEncounterSeconds);
        self->currentSequence = BattleSequence::Fighting;
    }
    // A fight of the player's own shows at least one step, even for a list the server left empty.
    const std::size_t steps = encounter ? exchanges : std::max<std::size_t>(exchanges, 1);
    for (std::size_t i = 0; i < steps; ++i) {
        co_await pf::WaitForSeconds(kExchangeSeconds);
        ++self->played_;
    }
    if (encounter) {
        self->currentSequence = BattleSequence::Attack;
        co_return;
    }
    self->currentSequence = BattleSequence::PostProcess;
    co_await pf::WaitForSeconds(kPostProcessSeconds);
    self->EndBattle();
}

void BattleManager::ForceEndBattle() {
    if (!IsBattle()) return;
    StopRoutine(play_);
    EndBattle();
}

void BattleManager::CancelEncounterSequence() {
    if (currentSequence == BattleSequence::Encounter) ForceEndBattle();
}

void BattleManager::EndBattle() {
    currentSequence = BattleSequence::None;
    SetGameStatus(GameContext::IngameStatus::Idle);
    ZuLogger::Log("[BattleManager] fight ended after " + std::to_string(played_) + " exchange(s)");
    if (IngameEventManager* hub = Hub()) hub->EndBattle(battleMode, &enemyInfo);
    if (const auto& hud = dw::BattlePanelsHooks::Get().hudOnEndBattle) hud();
    ZuUIB_SupplyDrone::SetHideIfActive(false);
    if (NotificationsQueueMananger* held = NotificationsQueueMananger::Live()) held->ExecuteNotification();
}
