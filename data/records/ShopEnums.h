#pragma once
// The ticket kinds named by the sub types of TICKET goods. Their member names
// are the sub type texts the server sends ("LABYRINTH_TICKET"), so neither
// names nor values may change. The other sub-type kinds are in
// data/records/GoodsSubTypes.h.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(TicketType, std::int32_t, (CHARACTER_EXP_25, 0), (LABYRINTH_TICKET, 1), (LABYRINTH_MEMBERSHIP_TICKET, 2));

} // namespace Duskwarden::Model
