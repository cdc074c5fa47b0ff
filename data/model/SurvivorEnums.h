#pragma once
// The enumerations of a battle character's state, kept apart from the
// survivor records so the ability records can name them without pulling the
// records in. Values are the battle server's.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

// A character's health band.
PF_ENUM(HealthStatus, std::int32_t, (NONE, 0), (NORMAL, 1), (SCRATCHED, 2), (SLIGHT, 3), (SERIOUS, 4),
        (CRITICAL, 5));
// Where a character is wounded.
PF_ENUM(WoundType, std::int32_t, (NONE, 0), (HEAD, 1), (ARM, 2), (CHEST, 3), (LEG, 4));
// What a wound does.
PF_ENUM(WoundEffect, std::int32_t, (NONE, 0), (ACCURACY_DECLINE, 1), (ATTACK_DECLINE, 2), (SLOW_RECOVER, 3),
        (NEED_MORE_STAMINA, 4));
// One stat change inside a fight.
PF_ENUM(StatType, std::int32_t, (NONE, 0), (DAMAGE_HEALTH_POINT, 1), (DAMAGE_STAMINA_POINT, 2),
        (INCR_ATTACK_POINT, 3), (INCR_DFENSE_POINT, 4), (RECOVER_HEALTH_POINT, 5), (RECOVER_STAMINA_POINT, 6),
        (DECR_ATTACK_POINT, 7), (DECR_DFENSE_POINT, 8));
// The sides of the team modes.
PF_ENUM(TeamNumber, std::int32_t, (NONE, 0), (RED, 1), (BLUE, 2));

// The alerts of team play; their names come with the team panel.
enum class TeamAlertType : std::int32_t;

} // namespace Duskwarden::Model
