#pragma once
// The weapon-mastery kinds a unit record keys its mastery map by. A mastery
// kind and a weapon kind of the same name belong together; their numbers
// differ.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {
PF_ENUM(ZuE_MASTERY_TYPE, std::int32_t, (NONE, 0), (PUNCH, 1), (BLUNT, 2), (BLADE, 3), (STAB, 4), (THROW, 5),
        (BOW, 6), (GUN, 7));
} // namespace Duskwarden::PvE
