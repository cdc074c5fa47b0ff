#pragma once
// The one channel through which the spectator's model and play clock tell
// the views that something changed. Made with the spectator root and gone
// with it. Nothing is queued: a raise calls the subscribers at once, in the
// order they subscribed (pf::Event's delegate rules: a handler added twice
// is called twice and must be removed twice; removing one not there changes
// nothing).
//
// OnUpdateTime is a single handler the common bar assigns and clears; the
// other members are events. A subscriber that unsubscribes on its removal
// first checks Spectator::inst(): once the root is gone, so is this hub.
#include <cstdint>
#include <functional>

#include "platform/lib/DateTime.h"
#include "platform/lib/Event.h"

namespace Duskwarden::Model {
struct BattleActionSet;
}

class PlayerSkillContext;
class SpectatorContext;

class SpectateEventManager {
public:
    using UpdateHandler = void();
    using ReceiveLogHandler = void(const Duskwarden::Model::BattleActionSet& action);
    using UpdateFieldHandler = void(std::int32_t fieldType);
    using UpdateServerTimeHandler = void(double playMs);
    using UpdateTimeHandler = void(pf::DateTime time);
    using UpdateSkillStatusHandler = void(std::int64_t userNum, PlayerSkillContext& skill);
    using RemoveSkillStatusHandler = void(std::int64_t userNum, std::int32_t skillId);

    pf::Event<> OnUpdate;
    pf::Event<const Duskwarden::Model::BattleActionSet&> OnReceiveLog;
    pf::Event<std::int32_t> OnFieldUpdate;
    pf::Event<double> OnUpdateServerTime;
    // Assigned, not subscribed: a new assignment replaces the old handler.
    std::function<UpdateTimeHandler> OnUpdateTime;
    pf::Event<std::int64_t, PlayerSkillContext&> OnUpdatePlayerSkillStatus;
    pf::Event<std::int64_t, std::int32_t> OnRemovePlayerSkillStatus;

    // The hub reads the followed player of this model; none until bound.
    void Bind(const SpectatorContext* context) { context_ = context; }

    void UpdateAll();
    // OnFieldUpdate with the followed player's area; nothing while no player
    // is followed.
    void UpdateFiled();
    void UpdateServerTime(double playMs);
    // OnUpdateTime with the zero date-time plus the play clock.
    void UpdateTime(double playMs);
    void UpdatePlayerSkillStatus(std::int64_t userNum, PlayerSkillContext& skill);
    void RemovePlayerSkillStatus(std::int64_t userNum, std::int32_t skillId);
    void ReceiveLog(const Duskwarden::Model::BattleActionSet& action);

private:
    const SpectatorContext* context_ = nullptr;
};
