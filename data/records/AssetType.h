#pragma once
// The currencies. Each value names one balance of the player's asset record,
// and its name is the sub type of an ASSET goods entry and the suffix of the
// reply header that reports a new balance ("X-Yv-GOLD"). There is no 4.
#include <cstdint>

#include "platform/lib/EnumTable.h"

PF_ENUM(AssetType, std::int32_t, (NONE, 0), (GOLD, 1), (GEM, 2), (VORNPOINT, 3), (CREDIT, 5), (MILEAGE, 6),
        (EXPERIMENT_MEMORY, 7), (TOURNAMENT_POINT, 8), (TOURNAMENT_TICKET, 9), (VOTE_TICKET, 10),
        (VOTE_STAMP, 11), (LABYRINTH_POINT, 12));
