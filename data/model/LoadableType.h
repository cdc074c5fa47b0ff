#pragma once
// What a weapon, quiver or magazine loads, and what a round of ammunition
// is. Kept apart from the inventory records so the item row can name it
// without pulling them in.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(LoadableType, std::int32_t, (NONE, 0), (BULLET, 1), (ARROW, 2));

} // namespace Duskwarden::Model
