/*
 * Plans what a target still needs: updateNaviInfo walks the target's recipe tree against the held
 * items and fills existItems, needItems and valueSortItems, and the later steps work from those
 * maps. The constructor shows the full order: SetTarget, the walk, sortByValue, checkMakeItem,
 * then the area questions, which use the lacking items and their ranking. walkPath_ holds the
 * recipes now being expanded; the walk and checkMakeItem share it, and each leaves it as it found
 * it.
 */
#include "battle/panels/NaviInfo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/panels/NavigatorMatch.h"
#include "core/log/ZuLogger.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"

using namespace Duskwarden::Model;

namespace {

void Raise(NaviInfo::ItemCounts& counts, const ItemData* row, int by) { counts[row] += by; }

// Takes one unit of `row` out of the pool; a key at 0 leaves it.
void TakeOne(NaviInfo::ItemCounts& pool, const ItemData* row) {
    std::int32_t* count = pool.Find(row);
    if (!count) return;
    if (--*count <= 0) pool.Remove(row);
}

} // namespace

NaviInfo::NaviInfo(std::int32_t currentFieldType, std::int32_t targetCode, const FieldItems& held)
    : haveItems(held), mapType_(navigator::CurrentMapType()) {
    // Comes first, since the walk treats the target's own code specially and MaterialFit scores
    // against the weapon and item type set here.
    SetTarget(targetCode);
    updateNaviInfo(targetItemCode, HeldOf(haveItems), 0);
    sortByValue();
    checkMakeItem(targetItemCode, existItems);

    const ItemCounts lacking = getLackingItems();
    if (const FieldTypeDB* areas = GameDB::fieldType()) {
        if (auto found = areas->getCanFoundItemList(currentFieldType, lacking)) foundItemDic = std::move(*found);
        nextRecommandFieldDic = areas->getRecommandFieldDic(mapType_, 0, getValuableItems(), valueSortItems);
    }
}

void NaviInfo::SetTarget(std::int32_t code) {
    targetItemCode = code;
    const ItemData* target = navigator::ItemRow(code);
    weaponType = target ? target->weaponType : ZuE_WEAPON_TYPE::NONE;
    itemType = target ? target->itemType() : ItemType::NONE;
}

void NaviInfo::setTargetItem(std::int32_t targetCode, const FieldItems& leftItems) {
    SetTarget(targetCode);
    haveItems = leftItems;
    updateNaviInfo(targetItemCode, HeldOf(haveItems), 0);
    checkMakeItem(targetItemCode, existItems);
}

void NaviInfo::updateInfo(const FieldItems& leftItems) {
    haveItems = leftItems;
    updateNaviInfo(targetItemCode, HeldOf(haveItems), 0);
}

NaviInfo::HeldList NaviInfo::HeldOf(const FieldItems& items) {
    HeldList held;
    held.reserve(items.size());
    for (const FieldItem& item : items) held.push_back(Held{item.item, item.quantity});
    return held;
}

// ---- the walk ----

NaviInfo::HeldList NaviInfo::updateNaviInfo(std::int32_t code, HeldList held, int value) {
    const ItemData* row = navigator::ItemRow(code);
    if (!row) {
        ZuLogger::LogError("[NaviInfo.updateNaviInfo] no item row for " + std::to_string(code));
        return held;
    }

    // A target that stacks is not ticked off by units already held, so its recipe is planned
    // again; a stackable material lower down is.
    const bool stackableTarget = code == targetItemCode && row->maxInventorOverlapQty > 1;
    if (!stackableTarget) {
        const auto entry = std::find_if(held.begin(), held.end(), [code](const Held& h) { return h.code == code; });
        if (entry != held.end()) {
            Raise(existItems, row, 1);
            Held rest = *entry;
            held.erase(entry);
            // What is left of the stack goes to the back, behind the other entries.
            if (rest.quantity > 1) held.push_back(Held{rest.code, rest.quantity - 1});
            Raise(needItems, row, 1);
            return held;
        }
    }

    const ItemData* first = row->GetMaterialData1(mapType_);
    const ItemData* second = row->GetMaterialData2(mapType_);
    // An item that can be found in an open area ends the branch even if it also has a recipe: it
    // is planned as something to pick up.
    if (IsFindable(*row) || !row->IsExsitMaterial(mapType_)) {
        AddMissing(*row, value + 1);
        return held;
    }
    if (!first || !second || std::find(walkPath_.begin(), walkPath_.end(), code) != walkPath_.end()) {
        ZuLogger::LogWarning("[NaviInfo.updateNaviInfo] the recipe of " + std::to_string(code) +
                             " cannot be walked: planned as missing");
        AddMissing(*row, value + 1);
        return held;
    }

    // For a weapon target with two equipable materials, the first fitting its weapon type and the
    // second not, firstScore is (3 + 5) + (2 + 1) = 11 and secondScore is 3 + 2 = 5. At the top of
    // the tree, with neither held, the first goes on with 11 + 0 + 7 = 18 and, if missing, is
    // stored at 19; the second ends at 13.
    int firstScore = (first->IsEquipable() ? 3 + MaterialFit(*first) : 0) +
                     (second->IsEquipable() ? 2 + MaterialFit(*second) : 0);
    int secondScore = (second->IsEquipable() ? 3 : 0) + (first->IsEquipable() ? 2 : 0);
    // A material whose sibling is already held gets ahead: the recipe is half done.
    for (const Held& entry : held) {
        if (entry.code == first->code) secondScore += 13;
        if (entry.code == second->code) firstScore += 13;
    }

    // The path holds ancestors only: popping the code lets the same item appear in both branches,
    // while a recipe that leads back to itself is stopped above.
    walkPath_.push_back(code);
    // The held list is handed from the first branch to the second, so one unit serves one place:
    // with a single unit held and a recipe that needs it twice, the second branch still has to
    // plan it.
    held = updateNaviInfo(first->code, std::move(held), firstScore + value + 7);
    held = updateNaviInfo(second->code, std::move(held), secondScore + value + 7);
    walkPath_.pop_back();
    return held;
}

void NaviInfo::AddMissing(const ItemData& row, int value) {
    Raise(needItems, &row, 1);
    // Two places worth 19 and 13 store 32 for equipment, but 19 for anything else.
    std::int32_t& stored = valueSortItems[&row];
    // Equipment needed in several places adds up: each place is one more item to find.
    stored = row.IsEquipable() ? stored + value : std::max(stored, value);
}

int NaviInfo::MaterialFit(const ItemData& material) const {
    if (itemType == ItemType::WEAPON) return material.isContainWeaponType(weaponType) ? 5 : 1;
    return material.itemType() == itemType ? 5 : 3;
}

// One unrestricted area is enough. With no area table nothing is findable, so the walk goes on
// into the recipes.
bool NaviInfo::IsFindable(const ItemData& row) const {
    if (navigator::IsHeldBackOnSeoul(row)) return false;
    const FieldTypeDB* areas = GameDB::fieldType();
    if (!areas) return false;
    const auto placed = areas->FindPlacedItemData(mapType_, row.code);
    return std::any_of(placed->entries.begin(), placed->entries.end(), [](const PlacedItemData::Entry& entry) {
        return !navigator::IsRestrictedField(entry.fieldTypeCode);
    });
}

// ---- after the walk ----

void NaviInfo::sortByValue() {
    std::vector<std::pair<const ItemData*, std::int32_t>> byValue(valueSortItems.begin(), valueSortItems.end());
    std::stable_sort(byValue.begin(), byValue.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    ItemCounts sorted;
    for (const auto& [row, value] : byValue) sorted.Set(row, value);
    valueSortItems = std::move(sorted);

    ItemCounts need;
    for (const auto& entry : valueSortItems)
        if (const std::int32_t* count = needItems.Find(entry.first)) need.Set(entry.first, *count);
    for (const auto& [row, count] : needItems)
        if (!need.ContainsKey(row)) need.Set(row, count);
    needItems = std::move(need);
}

std::optional<NaviInfo::ItemCounts> NaviInfo::checkMakeItem(std::int32_t code, const std::optional<ItemCounts>& pool) {
    if (!pool || pool->empty()) return std::nullopt;
    if (code == targetItemCode) makeItems.clear();

    ItemCounts left = *pool;
    const ItemData* row = navigator::ItemRow(code);
    if (!row || !row->IsExsitMaterial(mapType_)) return left;
    const ItemData* first = row->GetMaterialData1(mapType_);
    const ItemData* second = row->GetMaterialData2(mapType_);
    if (!first || !second || std::find(walkPath_.begin(), walkPath_.end(), code) != walkPath_.end()) return left;

    const std::int32_t* haveFirst = left.Find(first);
    const std::int32_t* haveSecond = left.Find(second);
    // When both materials are the same item, one unit would satisfy both lookups, so two are asked
    // for.
    const bool both = first == second ? haveFirst && *haveFirst >= 2 : haveFirst && haveSecond;
    if (both) {
        Raise(makeItems, row, 1);
        TakeOne(left, first);
        TakeOne(left, second);
    }

    // Goes on with what is left, so a unit used for this recipe is not counted again below. The
    // made item is not put back into the pool, and a parent is judged before its children.
    walkPath_.push_back(code);
    std::optional<ItemCounts> rest = checkMakeItem(first->code, left);
    rest = checkMakeItem(second->code, rest);
    walkPath_.pop_back();
    return rest;
}

NaviInfo::ItemCounts NaviInfo::getLackingItems() const {
    ItemCounts lacking;
    for (const auto& [row, need] : needItems) {
        const std::int32_t* held = existItems.Find(row);
        // Needed 3 with 1 held leaves 2; a row fully covered is left out.
        const std::int32_t missing = held ? need - *held : need;
        if (missing > 0) lacking.Set(row, missing);
    }
    return lacking;
}

NaviInfo::ItemCounts NaviInfo::getValuableItems() const {
    const ItemCounts lacking = getLackingItems();
    ItemCounts valuable;
    for (const auto& entry : valueSortItems) {
        // Takes the two best-ranked items still lacking, which relies on sortByValue having put
        // valueSortItems in descending order.
        if (valuable.size() == 2) break;
        if (const std::int32_t* missing = lacking.Find(entry.first)) valuable.Set(entry.first, *missing);
    }
    return valuable;
}
