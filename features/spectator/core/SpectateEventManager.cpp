/*
 * Passes changes on to the hub's subscribers, mostly by raising the matching event with the
 * arguments as given. UpdateFiled and UpdateTime first work out what to send.
 */
#include "features/spectator/core/SpectateEventManager.h"

#include "data/model/SpectatorRecords.h"
#include "features/spectator/model/SpectatorContext.h"

void SpectateEventManager::UpdateAll() { OnUpdate.Raise(); }

void SpectateEventManager::UpdateFiled() {
    // Stays silent until Bind has supplied a model.
    if (!context_) return;
    const Duskwarden::Model::PlayerInformation* followed = context_->current();
    if (!followed) return;
    OnFieldUpdate.Raise(followed->currentFieldType);
}

void SpectateEventManager::UpdateServerTime(double playMs) { OnUpdateServerTime.Raise(playMs); }

void SpectateEventManager::UpdateTime(double playMs) {
    // Calling an empty std::function would throw, so an unassigned handler ends the call here.
    if (!OnUpdateTime) return;
    // Copied first: the handler may clear or replace itself.
    const auto handler = OnUpdateTime;
    // A play clock of 90000 ms arrives as 00:01:30 on the minimum date, so only the time part has
    // meaning.
    handler(pf::DateTime::MinValue.AddMilliseconds(playMs));
}

void SpectateEventManager::UpdatePlayerSkillStatus(std::int64_t userNum, PlayerSkillContext& skill) {
    OnUpdatePlayerSkillStatus.Raise(userNum, skill);
}

void SpectateEventManager::RemovePlayerSkillStatus(std::int64_t userNum, std::int32_t skillId) {
    OnRemovePlayerSkillStatus.Raise(userNum, skillId);
}

void SpectateEventManager::ReceiveLog(const Duskwarden::Model::BattleActionSet& action) {
    OnReceiveLog.Raise(action);
}
