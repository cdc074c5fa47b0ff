#pragma once
// What a weapon, quiver or magazine loads, and the kind of an ammunition
// item. The item row carries it, so it lives below the battle's inventory
// records, which reuse it.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(LoadableType, std::int32_t, (NONE, 0), (BULLET, 1), (ARROW, 2));

} // namespace Duskwarden::Model
