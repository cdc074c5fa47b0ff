// The run's bag and storage as the screens and the battle ask about them, and
// crafting: a higher item from two materials by the item table's expedition
// recipes, the result going into the storage.
//
// Decided:
// - A material is used from the unit's equipment first, then the storage,
//   then the bag; the storage gives up its smallest stack first
//   (Inventory::UseItem), which is also the stack whose use frees a slot.
// - IsAddableItem works that out on a copy of the storage instead of looking
//   at the first stack of each material: a material held as a stack of three
//   and a stack of one frees the slot of the one.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/log/ZuLogger.h"
#include "data/tables/ItemData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::Inventory;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;

// Every recipe lookup in this file goes through this one map type, so the target checks, the held
// counts and the material use all read the same pair of materials.
constexpr MapType kCraftMap = MapType::EXPEDITION;

// Copies of that code over every stack of the inventory.
std::int64_t CraftHeldIn(const Inventory& inventory, std::int32_t itemCode) {
    // The sum is 64-bit, so many large 32-bit stacks cannot overflow it. A stack with a negative
    // quantity counts as 0 instead of lowering the others: stacks of 3, -1 and 1 give 4.
    std::int64_t count = 0;
    for (const FieldItem& item : inventory.FieldItems)
        if (item.item == itemCode) count += std::max(0, item.quantity);
    return count;
}

const char* CraftBoolText(bool value) { return value ? "True" : "False"; }

} // namespace

// Grades without a case give 0, which GiveCraftExp takes as no experience to hand out.
float ZuPvEGameManager::CraftExpOf(ItemGrade grade) {
    switch (grade) {
    case ItemGrade::UNCOMMON: return kCraftExpUncommon;
    case ItemGrade::RARE: return kCraftExpRare;
    case ItemGrade::EPIC: return kCraftExpEpic;
    case ItemGrade::LEGEND: return kCraftExpLegend;
    default: return 0;
    }
}

// Tells how many times the unit's worn item can serve as a material. A null unit or a code of 0 or
// less gives 0, so callers may pass an optional unit and an unset material without checking first.
std::int32_t ZuPvEGameManager::WornCount(const ZuPvECharacter* character, std::int32_t itemCode) {
    if (!character || itemCode <= 0) return 0;
    const FieldItem* worn = character->GetEquipments().FindFieldItem(itemCode);
    if (!worn) return 0;
    // A worn item of one (or a stack the record left at 0) is used once, by
    // taking it off.
    return std::max(1, worn->quantity);
}

// ---- bag and storage ----

std::vector<FieldItem*> ZuPvEGameManager::GetBattleItemListFromBag() {
    // The pointers lead into p_Bag's own stacks, so a caller can change a stack through them. They
    // must not be kept across a change of the bag; a craft from one unit's view, for example,
    // replaces the whole bag.
    std::vector<FieldItem*> items;
    for (FieldItem& item : p_Bag.FieldItems) {
        const ::ItemData* row = item.GetItemData();
        // A stack whose code has no table row has no type to judge by, so it is left out.
        if (!row) continue;
        const ItemType type = row->itemType();
        // Of the weapons, the throwing kind alone is listed; food and ammo pass on their item
        // type.
        const bool usable = type == ItemType::HEALTH_FOOD || type == ItemType::STAMINA_FOOD ||
                            type == ItemType::AMMO ||
                            (type == ItemType::WEAPON && row->weaponType == Duskwarden::Model::ZuE_WEAPON_TYPE::THROW);
        if (usable) items.push_back(&item);
    }
    return items;
}

// Answers for one unit plus the shared bag and storage; a null unit leaves just those two. It
// tells that a copy exists, not how many, so a recipe needing the same item twice has to count
// instead.
bool ZuPvEGameManager::IsHaveItem(std::int32_t itemCode, const ZuPvECharacter* character) const {
    if (itemCode <= 0) return false;
    if (character && character->IsEquipItem(itemCode)) return true;
    return p_Bag.HaveItem(itemCode) || p_Warehouse.HaveItem(itemCode);
}

// The same question for the whole team: one unit wearing the item is enough. Without a team, the
// bag and the storage alone decide.
bool ZuPvEGameManager::IsHaveItemFromAll(std::int32_t itemCode) const {
    if (itemCode <= 0) return false;
    if (p_Bag.HaveItem(itemCode) || p_Warehouse.HaveItem(itemCode)) return true;
    if (!myTeam) return false;
    for (const std::shared_ptr<ZuPvECharacter>& unit : myTeam->GetCharacters())
        if (unit && unit->IsEquipItem(itemCode)) return true;
    return false;
}

// ---- crafting ----

bool ZuPvEGameManager::IsCraftTarget(const ::ItemData* target) {
    if (!target) {
        ZuLogger::LogError("Target ItemData is null.");
        return false;
    }
    if (!target->IsHighRankItem(kCraftMap) && target->GetMaterial1(kCraftMap) > 0 &&
        target->GetMaterial2(kCraftMap) > 0) {
        ZuLogger::LogError(
            pf::Format("Target ItemData is not exist in MapType.EXPEDITION. ItemCode[{0}]", target->code));
        return false;
    }
    return true;
}

// Different materials need one copy of each, and IsHaveItem already refuses codes of 0 or less.
// Equal materials need a count, because a single copy would satisfy both lookups.
bool ZuPvEGameManager::IsCraftable(const ::ItemData* highRankItem, const ZuPvECharacter* character) const {
    if (!IsCraftTarget(highRankItem)) return false;
    const std::int32_t mat1 = highRankItem->GetMaterial1(kCraftMap);
    const std::int32_t mat2 = highRankItem->GetMaterial2(kCraftMap);
    if (mat1 != mat2) return IsHaveItem(mat1, character) && IsHaveItem(mat2, character);
    // Two unset codes are equal and so reach this point; without the check, stacks whose item is 0
    // would be counted as material.
    if (mat1 <= 0) return false;
    // The two copies may lie in different places: one worn and one in the bag make 1 + 0 + 1 = 2,
    // which is enough.
    return WornCount(character, mat1) + CraftHeldIn(p_Warehouse, mat1) + CraftHeldIn(p_Bag, mat1) >= 2;
}

// For a craft between two units, where both materials must be worn by them; the bag and the
// storage are not looked at. Unset codes fail here because WornCount gives 0 for them.
bool ZuPvEGameManager::IsCraftable(const ::ItemData* highRankItem, const ZuPvECharacter* character01,
                                   const ZuPvECharacter* character02) const {
    if (!IsCraftTarget(highRankItem)) return false;
    if (!character01 || !character02) {
        ZuLogger::LogError(pf::Format("character01 is {0} || character02 is {1}", CraftBoolText(!character01),
                                      CraftBoolText(!character02)));
        return false;
    }
    const std::int32_t mat1 = highRankItem->GetMaterial1(kCraftMap);
    const std::int32_t mat2 = highRankItem->GetMaterial2(kCraftMap);
    const auto worn = [&](std::int32_t code) {
        return WornCount(character01, code) > 0 || WornCount(character02, code) > 0;
    };
    if (mat1 != mat2) return worn(mat1) && worn(mat2);
    // Each use takes a whole slot off, so one item as both materials needs it
    // worn by both units.
    return character01 != character02 && WornCount(character01, mat1) > 0 && WornCount(character02, mat1) > 0;
}

// Returns a pointer into the inventory passed in, or null when the item could not be added. If
// that inventory is a working copy, the pointer must not outlive it.
FieldItem* ZuPvEGameManager::SuccessCraftInto(Inventory& storage, const ::ItemData& targetItem) {
    if (!storage.AddItem(targetItem, false)) return nullptr;
    return storage.Find(targetItem.code);
}

void ZuPvEGameManager::GiveCraftExp(const FieldItem& crafted) {
    const ::ItemData* row = crafted.GetItemData();
    const float exp = row ? CraftExpOf(row->itemGrade) : 0.f;
    if (exp > 0) AddTeamExp(exp);
}

// Works in two phases. Materials and result are first booked on copies of the storage and the bag,
// with the unit's share merely noted. The real inventories and equipment change after everything
// has succeeded, so each null return leaves the run as it was.
FieldItem* ZuPvEGameManager::CraftItem(const ::ItemData* targetItem, ZuPvECharacter* character) {
    if (!targetItem || !IsCraftable(targetItem, character)) return nullptr;
    Inventory storage = p_Warehouse;
    Inventory bag = p_Bag;
    // Worn copies still free to use, by item code. It is kept across both materials so that the
    // second one sees what the first took.
    std::map<std::int32_t, std::int32_t> wornLeft;
    std::vector<std::int32_t> takenFromUnit;
    for (const std::int32_t code : {targetItem->GetMaterial1(kCraftMap), targetItem->GetMaterial2(kCraftMap)}) {
        // try_emplace keeps an existing entry, so an item used as both materials is not counted
        // afresh. Worn once, it covers the first material and leaves 0, and the second must come
        // from the storage or the bag.
        auto left = wornLeft.try_emplace(code, WornCount(character, code)).first;
        if (left->second > 0) {
            left->second = left->second >= 2 ? left->second - 1 : 0;
            takenFromUnit.push_back(code);
            continue;
        }
        Inventory* from = storage.HaveItem(code) ? &storage : bag.HaveItem(code) ? &bag : nullptr;
        if (!from || !from->UseItem(code, 1)) {
            ZuLogger::LogError(pf::Format("[ZuPvEGameManager.CraftItem] material [{0}] is not held", code));
            return nullptr;
        }
    }
    // The result is added after the materials are used, so a slot they freed in a full storage can
    // take it. IsAddableItem reckons in the same order.
    if (!SuccessCraftInto(storage, *targetItem)) return nullptr;

    for (const std::int32_t code : takenFromUnit) {
        // Looked up again for each use, since the previous pass may have changed the item. A worn
        // stack of 2 used twice first drops to 1, then is taken off.
        FieldItem* worn = character->FindFieldItem(code);
        if (!worn) continue;
        if (worn->quantity >= 2) {
            --worn->quantity;
        } else if (const ::ItemData* row = worn->GetItemData()) {
            character->RemoveEquipItem(row->itemTypeCode);
        }
    }
    // From here the craft is final: the copies replace the real storage and bag.
    p_Warehouse = std::move(storage);
    p_Bag = std::move(bag);
    // The pointer from SuccessCraftInto belonged to the working copy, so the stack is looked up
    // again in the real storage before it is handed to the caller.
    FieldItem* crafted = p_Warehouse.Find(targetItem->code);
    if (crafted) GiveCraftExp(*crafted);
    return crafted;
}

FieldItem* ZuPvEGameManager::CraftItem(const ::ItemData* targetItem, ZuPvECharacter* character01,
                                       ZuPvECharacter* character02) {
    if (!targetItem || !IsCraftable(targetItem, character01, character02)) return nullptr;
    // Both materials are worn and free no storage slot, so the result can go in first. If the
    // storage refuses it, the units still wear everything.
    if (!SuccessCraftInto(p_Warehouse, *targetItem)) return nullptr;
    for (const std::int32_t code : {targetItem->GetMaterial1(kCraftMap), targetItem->GetMaterial2(kCraftMap)}) {
        // The holder is sought anew for each material. When one item is both materials,
        // character01 gives his up on the first pass and the second pass falls to character02.
        ZuPvECharacter* holder = character01->IsEquipItem(code)   ? character01
                                 : character02->IsEquipItem(code) ? character02
                                                                  : nullptr;
        if (!holder) continue;
        if (const ::ItemData* row = holder->FindFieldItem(code)->GetItemData())
            holder->RemoveEquipItem(row->itemTypeCode);
    }
    FieldItem* crafted = p_Warehouse.Find(targetItem->code);
    if (crafted) GiveCraftExp(*crafted);
    return crafted;
}

// Collects who and what holds each material right now. The entries point at the live storage and
// bag, so the info must not outlive this manager, and its lists do not follow later changes.
std::optional<ZuPvEGameManager::CraftInfo> ZuPvEGameManager::GetCraftInfo(const ::ItemData* highRankItem) {
    if (!IsCraftTarget(highRankItem)) return std::nullopt;
    CraftInfo info;
    info.targetItem = highRankItem;
    const std::pair<ZuE_MAT_TYPE, std::int32_t> slots[] = {
        {ZuE_MAT_TYPE::Mat01, highRankItem->GetMaterial1(kCraftMap)},
        {ZuE_MAT_TYPE::Mat02, highRankItem->GetMaterial2(kCraftMap)}};
    for (const auto& [slot, code] : slots) {
        // Indexing creates the entry for both slots even when nothing holds the material, which
        // the at() calls in CraftInfo::IsCraftable rely on.
        auto& units = info.hasMatCharacterDic[slot];
        auto& inventories = info.hasMatInventoryDic[slot];
        if (code <= 0) continue;
        if (myTeam)
            for (const std::shared_ptr<ZuPvECharacter>& unit : myTeam->GetCharacters())
                if (unit && unit->IsEquipItem(code)) units.push_back(unit);
        if (p_Warehouse.HaveItem(code)) inventories.push_back({ZuE_INVEN_TYPE::Warehouse, &p_Warehouse});
        if (p_Bag.HaveItem(code)) inventories.push_back({ZuE_INVEN_TYPE::Bag, &p_Bag});
    }
    return info;
}

bool ZuPvEGameManager::CraftInfo::IsCraftable() const {
    const auto held = [this](ZuE_MAT_TYPE slot) {
        const auto inventories = hasMatInventoryDic.find(slot);
        const auto units = hasMatCharacterDic.find(slot);
        return (inventories != hasMatInventoryDic.end() && !inventories->second.empty()) ||
               (units != hasMatCharacterDic.end() && !units->second.empty());
    };
    // Each slot needs at least one holder, whether an inventory or a unit. For two different
    // materials that is already enough.
    if (!targetItem || !held(ZuE_MAT_TYPE::Mat01) || !held(ZuE_MAT_TYPE::Mat02)) return false;
    const std::int32_t mat1 = targetItem->GetMaterial1(kCraftMap);
    if (mat1 != targetItem->GetMaterial2(kCraftMap)) return true;
    // One item as both materials: two copies among its holders.
    std::int64_t copies = 0;
    // Both slots list the same holders when the materials are equal, so Mat01 alone is counted;
    // adding Mat02 would count each copy twice.
    for (const ZuPvEInventory& entry : hasMatInventoryDic.at(ZuE_MAT_TYPE::Mat01))
        if (entry.inventory) copies += CraftHeldIn(*entry.inventory, mat1);
    for (const std::shared_ptr<ZuPvECharacter>& unit : hasMatCharacterDic.at(ZuE_MAT_TYPE::Mat01))
        copies += WornCount(unit.get(), mat1);
    return copies >= 2;
}

ZuPvEGameManager::ZuE_MAT_TYPE ZuPvEGameManager::CraftInfo::GetExistMatTypeFromInven() const {
    // Mat01 is tried first, so it is the answer when an inventory holds both materials.
    for (const ZuE_MAT_TYPE slot : {ZuE_MAT_TYPE::Mat01, ZuE_MAT_TYPE::Mat02}) {
        const auto it = hasMatInventoryDic.find(slot);
        if (it != hasMatInventoryDic.end() && !it->second.empty()) return slot;
    }
    return ZuE_MAT_TYPE::None;
}

ZuPvEGameManager::ZuE_MAT_TYPE ZuPvEGameManager::CraftInfo::GetExistMatTypeFromCharacter(
    std::int32_t characterID) const {
    for (const ZuE_MAT_TYPE slot : {ZuE_MAT_TYPE::Mat01, ZuE_MAT_TYPE::Mat02}) {
        const auto it = hasMatCharacterDic.find(slot);
        if (it == hasMatCharacterDic.end()) continue;
        // Finds the first material slot this unit can supply; a unit wearing both is reported as
        // Mat01.
        for (const std::shared_ptr<ZuPvECharacter>& unit : it->second)
            if (unit && static_cast<std::int32_t>(unit->p_characterID) == characterID) return slot;
    }
    return ZuE_MAT_TYPE::None;
}

bool ZuPvEGameManager::IsAddableItem(const ::ItemData* highRankItem) const {
    if (!highRankItem) return false;
    if (p_Warehouse.hasEmptyInven()) return true;
    // Using the materials on a copy shows which slots they would free without touching the real
    // storage. With 20 slots all full and one material a single item, 19 stacks remain and the
    // result fits.
    Inventory after = p_Warehouse;
    for (const std::int32_t code :
         {highRankItem->GetMaterial1(kCraftMap), highRankItem->GetMaterial2(kCraftMap)})
        if (code > 0 && after.HaveItem(code)) after.UseItem(code, 1);
    if (static_cast<std::int64_t>(after.FieldItems.size()) < after.capacity) return true;
    // With no slot to be freed, the result can still fit if the storage can stack it.
    return p_Warehouse.IsStackableItem(*highRankItem);
}

std::optional<std::vector<std::pair<const ::ItemData*, bool>>>
ZuPvEGameManager::GetHighRankItemsWithCraftCondition(const ::ItemData* itemData) {
    if (!itemData) {
        ZuLogger::LogError("Target ItemData is null.");
        return std::nullopt;
    }
    // Keeps the rows that list the expedition map; null rows are dropped.
    std::vector<const ::ItemData*> candidates;
    for (const ::ItemData* row : itemData->synthesizableItems)
        if (row && std::find(row->mapTypeList.begin(), row->mapTypeList.end(), kCraftMap) != row->mapTypeList.end())
            candidates.push_back(row);
    // Craftable items come first, then the rest, each group in table order. Holders are searched
    // across the whole team, not one unit. No candidates gives an empty list, while nullopt stands
    // for a null item.
    std::vector<std::pair<const ::ItemData*, bool>> result;
    std::vector<const ::ItemData*> others;
    for (const ::ItemData* row : candidates) {
        const std::optional<CraftInfo> info = GetCraftInfo(row);
        if (info && info->IsCraftable())
            result.emplace_back(row, true);
        else
            others.push_back(row);
    }
    for (const ::ItemData* row : others) result.emplace_back(row, false);
    return result;
}

} // namespace Duskwarden::PvE
