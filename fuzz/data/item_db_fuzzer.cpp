// The item table built from arbitrary JSON, as a downloaded or cached table
// reaches it, then asked every recipe question: a decode or build either
// succeeds or raises a pf::Exception (malformed text, two rows of one code),
// and no lookup may loop, crash or overflow the stack on what was built -
// cyclic recipes, recipes naming missing items, undefined values.
#include "data/tables/ItemDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Duskwarden::Model;
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<ItemDB> table;
    try {
        table = std::make_unique<ItemDB>(pf::FromJson<ItemDB::Model>(json));
    } catch (const pf::Exception&) {
        return 0;
    }
    const auto& items = table->GetItems();
    const auto& recipes = table->GetCombinationsData();
    // The trees list every material with its repeats, so their length grows
    // with the sharing of materials: only small tables are listed whole.
    const bool smallTree = recipes.size() <= 12;
    const MapType maps[] = {MapType::TARSEL, MapType::SEOUL, MapType::EXPEDITION};
    const ZuE_WEAPON_TYPE blade[] = {ZuE_WEAPON_TYPE::BLADE};
    for (const ItemData& row : items) {
        if (row.code != 0 && !table->IsMaterial(row.code, row.code)) __builtin_trap();
        if (table->IsMaterial(row.code, 0)) __builtin_trap();
        for (std::size_t i = 0; i < items.size() && i < 16; ++i) (void)table->IsMaterial(row.code, items[i].code);
        (void)table->GetUltimateItemList(row.code, blade);
        (void)table->Combine(row.code, row.code);
        for (MapType map : maps) {
            if (smallTree) {
                (void)row.GetTotalMaterials(map);
                (void)row.GetTotalMaterials(0, map);
            }
            (void)row.FindNonExistMaterialIn({}, map);
            (void)table->FindItemsByTypes(map, row.itemType(), row.weaponType);
            (void)table->GetStartingItemList(map, row);
        }
        (void)row.CheckMaterialInCodes(row.childItemList);
        (void)row.StatDescBrief(1);
    }
    return 0;
}
