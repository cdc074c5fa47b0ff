#pragma once
// Item rows and recipes of the expedition for the item popups' table fixtures.
#include <cstdint>

#include "core/config/ModelEnums.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"

namespace dwtest {

// An expedition item stacking to 5, found one at a time.
inline ItemData ExpeditionItemRow(std::int32_t code,
                                  Duskwarden::Model::ItemType type = Duskwarden::Model::ItemType::MATERIAL,
                                  Duskwarden::Model::ItemGrade grade = Duskwarden::Model::ItemGrade::COMMON) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.itemGrade = grade;
    row.initialBundleQty = 1;
    row.maxInventorOverlapQty = 5;
    row.mapTypeList = {Duskwarden::Model::MapType::EXPEDITION};
    return row;
}

// The expedition's recipe `code`: `augend` and `addend` make `result`.
inline ItemCombinationData ExpeditionRecipe(std::int32_t code, std::int32_t augend, std::int32_t addend,
                                            std::int32_t result) {
    ItemCombinationData recipe;
    recipe.code = code;
    recipe.augend = augend;
    recipe.addend = addend;
    recipe.result = result;
    recipe.mapType = {Duskwarden::Model::MapType::EXPEDITION};
    return recipe;
}

} // namespace dwtest
