#pragma once
// The order in which the starting-set screens (the lobby's choice popup and
// the battle's panel) list the weapon rows for a class: by the class's weapon
// familiarity at a grade, a weapon type the class has no familiarity for
// first; without a stat block at that grade in the fixed starting-set weapon
// order (WeaponTypeExtension::StartingSetCompareTo); without a class row the
// rows stay in the table's order. Equal places keep the table's order.
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/Character.h"

struct StartingItemData;

namespace dw::startingset {

void SortWeaponRows(std::vector<const StartingItemData*>& rows, Duskwarden::Model::ZuE_CharacterClass characterClass,
                    Duskwarden::Model::CharacterGrade grade);

} // namespace dw::startingset
