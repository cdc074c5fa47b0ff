/*
 * Sorts the caller's list of weapon-row pointers in place, by the class's own mastery order when a
 * stat block exists at the grade, else by a fixed comparison of weapon types.
 */
#include "data/tables/StartingSetOrder.h"

#include <algorithm>

#include "data/model/ItemTypeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"

namespace dw::startingset {

using Duskwarden::Model::WeaponTypeExtension;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

void SortWeaponRows(std::vector<const StartingItemData*>& rows, Duskwarden::Model::ZuE_CharacterClass characterClass,
                    Duskwarden::Model::CharacterGrade grade) {
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* classRow = nullptr;
    if (!characters || !characters->TryFind(characterClass, classRow) || !classRow) return;
    if (const Duskwarden::Model::CharacterStat* stat = classRow->GetSelectLevelAbilityData(grade)) {
        const std::vector<ZuE_WEAPON_TYPE> order = stat->GetSortingMastery();
        const auto place = [&order](const StartingItemData* row) {
            const auto found = std::find(order.begin(), order.end(), row->weaponType);
            // The place is the type's index in the mastery order, and -1 puts a missing type ahead
            // of index 0: with the order A, B, the rows B, C, A become C, A, B.
            return found == order.end() ? -1 : static_cast<int>(found - order.begin());
        };
        // Rows can share a place, as all missing types share -1, so only a stable sort keeps their
        // incoming order.
        std::stable_sort(rows.begin(), rows.end(),
                         [&place](const auto* a, const auto* b) { return place(a) < place(b); });
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return WeaponTypeExtension::StartingSetCompareTo(a->weaponType, b->weaponType) < 0;
    });
}

} // namespace dw::startingset
