#pragma once
// Kinds named by the sub types of owned goods: memberships, tickets and
// boosters. Their member names are the sub type texts the server sends
// ("LABYRINTH_TICKET"), so neither names nor values may change.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(MembershipType, std::int32_t, (NONE, 0), (REVIVE, 1), (RESEARCH_SUPPORT, 2), (EXPERT_RESEARCH_SUPPORT, 3),
        (TOURNAMENT_TICKET_SUPPORT, 4), (LABYRINTH_MEMBERSHIP, 5), (LABYRINTH_BOOSTER, 6));

PF_ENUM(TicketType, std::int32_t, (CHARACTER_EXP_25, 0), (LABYRINTH_TICKET, 1), (LABYRINTH_MEMBERSHIP_TICKET, 2));

PF_ENUM(BoosterType, std::int32_t, (NONE, 0), (GOLD, 1), (VORNPOINT, 2), (RANKPOINT, 3), (CHARACTER_EXP, 4),
        (GOLD_10, 5), (VORNPOINT_10, 6), (CHARACTER_EXP_20, 7), (LABYRINTH, 8));

} // namespace Duskwarden::Model
