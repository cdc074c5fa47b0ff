#pragma once
// Why a survivor died, as the battle server reports it; kept in a header of
// its own so the survivor records can hold it without the fight records.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// Why a survivor died. Read-only once decoded.
class DeadReasonResult {
public:
    PF_ENUM_IN_CLASS(Type, std::int32_t, (Unknown, 0), (BurnOut, 1), (Trap, 2), (Damage, 3), (RestrictedField, 4),
                     (Wound, 5), (HackingFailed, 6), (NoAction, 7), (GiveUp, 8), (SystemShutdown, 9),
                     (SkillDamage, 10), (Monster, 11), (Team_Lose, 12), (Hacking, 13), (Observer, 99));
    PF_ENUM_IN_CLASS(MsgType, std::int32_t, (EnemyDied, 0), (PlayerDied, 1), (GameOverMessage, 2));

    DeadReasonResult() = default;
    explicit DeadReasonResult(Type type) : type(type) {}
    DeadReasonResult(Type type, std::string killerNickName) : type(type), killerNickName(std::move(killerNickName)) {}

    Type type = Type::Unknown;
    std::int32_t item = 0; // the killing weapon's item code; 0 bare-handed
    std::string killerNickName;
    std::int32_t killerMonsterClass = 0; // 0: no wild animal
    std::int32_t skillId = 0;

    // A death without a killer.
    bool IsDeadAlone() const;
    // The spectator log key of a cause; empty for causes without one.
    static std::string GetDeadReasonObserver(Type type);
    // The death message under "dead_reason/<path>/<cause>" formatted with the
    // dead player, the killer, the weapon and the skill. For PlayerDied the
    // dead player is the local player whatever deadPlayer says.
    std::string GetDeadReasonString(MsgType msgType, std::string_view deadPlayer) const;
};
PF_JSON_FIELDS(DeadReasonResult, PF_JSON_KEY(type, "drt"), PF_JSON_KEY(item, "kwi"),
               PF_JSON_KEY(killerNickName, "knn"), PF_JSON_KEY(killerMonsterClass, "klm"),
               PF_JSON_KEY(skillId, "dsi"));

} // namespace Duskwarden::Model
