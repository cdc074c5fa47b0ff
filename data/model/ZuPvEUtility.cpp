/*
 * Builds the starting weapon of a mastery kind as a field item: the kind gives an item code, the
 * item table gives its row, and the row's values fill an item under a newly generated key.
 */
#include "data/model/ZuPvEUtility.h"

#include "core/log/RandomGenerator.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"

namespace Duskwarden::Model {

std::string ZuPvEUtility::GenerateFieldItemCode(std::int32_t itemCode) {
    return std::to_string(itemCode) + "-" + RandomGenerator::MakeRandomKey(12);
}

// --- default weapons ---
std::int32_t ZuPvEUtility::GetDefaultWeaponItemCode(Duskwarden::PvE::ZuE_MASTERY_TYPE type) {
    using Duskwarden::PvE::ZuE_MASTERY_TYPE;
    switch (type) {
    case ZuE_MASTERY_TYPE::BLUNT: return 12000;
    case ZuE_MASTERY_TYPE::BLADE: return 13000;
    case ZuE_MASTERY_TYPE::STAB: return 14000;
    case ZuE_MASTERY_TYPE::THROW: return 16000;
    case ZuE_MASTERY_TYPE::BOW: return 17000;
    case ZuE_MASTERY_TYPE::GUN: return 18000;
    default: return 11000;
    }
}

std::optional<FieldItem> ZuPvEUtility::GetDefaultWeaponCode(Duskwarden::PvE::ZuE_MASTERY_TYPE type) {
    const ItemDB* items = GameDB::item();
    if (!items) return std::nullopt;
    // Find returns a reference, so a missing row shows as code 0 and not as null.
    const ItemData& row = items->Find(GetDefaultWeaponItemCode(type));
    if (row.code == 0) return std::nullopt; // the table's answer for a code it lacks
    FieldItem item;
    item.fieldItemCode = GenerateFieldItemCode(row.code);
    item.item = row.code;
    item.quantity = row.initialBundleQty;
    // A stat the row lacks leaves the field at its FieldItem default; if one is listed twice, the
    // last value wins.
    for (const ItemBaseStat& stat : row.properties) {
        if (stat.baseAbility == ItemBaseAbility::ITEM_AP) item.offence = stat.value;
        if (stat.baseAbility == ItemBaseAbility::ITEM_DP) item.defence = stat.value;
    }
    // Other weapons keep the default loadingQuantity.
    if (row.IsPVEProjectileWeapon()) item.loadingQuantity = row.loadingCapacity;
    return item;
}

} // namespace Duskwarden::Model
