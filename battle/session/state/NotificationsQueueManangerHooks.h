#pragma once
// What the held queue of "Dead" and "Win" reads of the fight view
// (BattleManager, in the battle panels). Filled by the module that has the
// fight view; empty, no fight view is there and nothing is held for a fight.
#include <cstdint>
#include <functional>
#include <optional>

#include "battle/connection/records/BattleUserInfo.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(BattleSequence, std::int32_t, (None, 0), (Encounter, 1), (Fighting, 2), (Attack, 3), (Attacked, 4),
        (PostProcess, 5));

namespace dw {

struct NotificationsQueueManangerHooks {
    struct FightView {
        BattleMode battleMode = BattleMode::NormalAttack;
        BattleSequence currentSequence = BattleSequence::None;
    };
    // BattleManager's battleMode and currentSequence; none without a fight view.
    std::function<std::optional<FightView>()> fightView;

    static NotificationsQueueManangerHooks& Get();
};

} // namespace dw
