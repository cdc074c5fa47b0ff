#pragma once
// What the crafting navigator reads of the running match: the map whose
// recipes and areas apply, the restriction step, and the second map's early
// rule for rare items. Without a session the map is NONE (no recipe, no
// area), so the navigator plans nothing rather than failing.
#include <cstdint>
#include <vector>

#include "data/model/Inventory.h"
#include "data/records/MapType.h"

class ItemData;

namespace navigator {

Duskwarden::Model::MapType CurrentMapType();
int RestrictionStep();
// On SEOUL while the restriction step is 2 or less, epic and legendary
// items are not looked for in areas: they are crafted or found at random.
bool IsHeldBackOnSeoul(const ItemData& item);
// The area is closed in the current session.
bool IsRestrictedField(int area);
// The area the local player stands in; 0 without a session.
int CurrentFieldType();
// The item table's row of the code; none without a table or a row (code 0 included).
const ItemData* ItemRow(std::int32_t code);
// Copies of what the local player holds: the bag's items, then the worn
// ones; none without a session.
std::vector<Duskwarden::Model::FieldItem> HeldItems();

} // namespace navigator
