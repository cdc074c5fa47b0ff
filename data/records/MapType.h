#pragma once
// The map a match, a table row or a recipe belongs to.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

// TARSEL is the island, SEOUL the city map of the team modes; ALL marks rows
// that hold on every map.
PF_ENUM(MapType, std::int32_t, (NONE, 0), (TARSEL, 1), (SEOUL, 2), (EXPEDITION, 3), (ALL, 10));

} // namespace Duskwarden::Model
