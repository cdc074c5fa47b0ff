#pragma once
// The sides and slots of the expedition's teams, which every unit carries.
//
// Still to come: the team itself (its slots, user mark and AI machine) and
// its builders.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

class ZuPvETeam {
public:
    PF_ENUM_IN_CLASS(TeamID, std::int32_t, (RED, 0), (BLUE, 1));
    PF_ENUM_IN_CLASS(CharacterID, std::int32_t, (FIRST, 0), (SECOND, 1), (THIRD, 2), (NONE, 999));
};

} // namespace Duskwarden::PvE
