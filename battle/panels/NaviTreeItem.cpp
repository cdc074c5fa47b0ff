/*
 * Orders the navigator's material lines and writes the text telling where a material lies. Sort
 * relies on CompareTo, while GetFieldDesc walks the item's placed areas on the current map and
 * keeps those present in the line's fields map. The fields are filled in by whoever builds the
 * line; the map and the player's area are read from the running match at call time.
 */
#include "battle/panels/NaviTreeItem.h"

#include <algorithm>
#include <memory>

#include "battle/panels/NavigatorMatch.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::FieldStatus;
using Duskwarden::Model::MapType;

namespace {

// From this many areas on a map, naming them all says less than "every area".
int EveryAreaCount(MapType map) {
    if (map == MapType::TARSEL) return 22;
    if (map == MapType::SEOUL) return 12;
    // 0 switches the shortcut off: GetFieldDesc tests for a number above 0 before comparing, since
    // otherwise an item with no placed areas would read as lying in all of them.
    return 0;
}

int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

bool NaviTreeItem::IsRandomDrop() const {
    return !IsDropable() && !ItemData::IsExsitMaterial(item, navigator::CurrentMapType());
}

int NaviTreeItem::CompareTo(const NaviTreeItem& other) const {
    if (const int byGrade = Compare(treeGrade, other.treeGrade)) return byGrade;
    // Reached only at equal depth, so a held item at depth 2 still comes after a missing one at
    // depth 1.
    if (isHaveItem != other.isHaveItem) return isHaveItem ? -1 : 1;
    const bool gear = item && item->IsWeaponOrArmor();
    const bool otherGear = other.item && other.item->IsWeaponOrArmor();
    if (gear != otherGear) return gear ? -1 : 1;
    return 0;
}

void NaviTreeItem::Sort(std::vector<NaviTreeItem>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const NaviTreeItem& a, const NaviTreeItem& b) { return a.CompareTo(b) < 0; });
}

std::string NaviTreeItem::GetFieldDesc() const {
    // Tested before the fields check, since a random find may have no fields at all and would
    // otherwise come back as empty text.
    if (IsRandomDrop()) return pf::Format("[FB0BFFFF]{0}[-]", LocalizationDB::Dynamic("발견 위치 불명"));
    if (!fields || !item) return std::string();

    const FieldTypeDB* areas = GameDB::fieldType();
    if (!areas) return std::string();
    const MapType map = navigator::CurrentMapType();
    const std::shared_ptr<PlacedItemData> placed = areas->FindPlacedItemData(map, item->code);
    const int everyArea = EveryAreaCount(map);
    if (everyArea > 0 && placed->Count() >= everyArea) return LocalizationDB::Dynamic("모든 지역");

    const int here = navigator::CurrentFieldType();
    std::string text;
    int written = 0;
    for (int i = 0; const PlacedItemData::Entry* entry = placed->AtIndex(i); ++i) {
        const auto state = fields->find(entry->fieldTypeCode);
        if (state == fields->end()) continue;
        const FieldTypeData* row = areas->Find(entry->fieldTypeCode);
        std::string name = row ? row->NaviName() : std::string();
        if (state->second == FieldStatus::Ban)
            name = pf::Format("[6E6765FF]{0}[-]", name);
        else if (state->second == FieldStatus::PreBan)
            name = pf::Format("[F08B2F]{0}[-]", name);
        // Applied after the colour, so the bold tags enclose the colour tags when the player's own
        // area is closed.
        if (entry->fieldTypeCode == here) name = pf::Format("[b]{0}[/b]", name);
        text += name;
        if (++written != static_cast<int>(fields->size())) text += ", ";
    }
    return text;
}
