/*
 * Cleans the downloaded item table once at construction and then answers read-only queries over
 * four lists: items, recipes, option colours and starting sets. Construction filters the item rows
 * first, checks the other lists against the codes that survived, lets each item row initialise
 * itself from the filtered lists, and last builds the index from code to row. Lookups hand out
 * pointers and references into these lists, so they hold only while the table lives. Recipe walks
 * run over codes rather than pointers, upwards to results or downwards to materials. Whether an
 * item is placed on a map is asked of another table through GameDB at the time of the call.
 */
#include "data/tables/ItemDB.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "core/log/ZuLogger.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"

using namespace Duskwarden::Model;

namespace {

// The argument's type selects the enumeration table and its value is then looked up there, so one
// template serves the enumerations of every row kind checked below.
template <class E>
bool ItemEnumDefined(E value) {
    return PfEnumTable(value).IsDefined(value);
}

// A linear scan; an empty list holds no map, so an item row without maps is found by none of the
// lookups that filter by map.
bool Holds(const std::vector<MapType>& maps, MapType map) {
    return std::find(maps.begin(), maps.end(), map) != maps.end();
}

void LogSkipped(std::string_view list, std::string_view key, std::string_view why) {
    ZuLogger::LogError(pf::Format("[ItemDB] {0} row {1} skipped: {2}", list, key, why));
}

// The value is written as a number, since an undefined one has no name to print.
template <class E>
std::string Undefined(std::string_view field, E value) {
    return pf::Format("undefined {0} {1}", field, static_cast<long long>(value));
}

// Why an item row cannot be used; empty when it can.
std::string ItemRowFault(const ItemData& row) {
    // The checks run in order and the first failure is the one reported, so a row with several
    // faults logs a single reason. The type and sub type go through accessors for the check, while
    // the message prints the raw code the row carried.
    if (!ItemEnumDefined(row.itemType())) return Undefined("item type", row.itemTypeCode);
    if (!ItemEnumDefined(row.itemSubType())) return Undefined("sub type", row.itemSubTypeCode);
    if (!ItemEnumDefined(row.weaponType)) return Undefined("weapon type", row.weaponType);
    if (!ItemEnumDefined(row.itemGrade)) return Undefined("grade", row.itemGrade);
    if (!ItemEnumDefined(row.loadableType)) return Undefined("loadable type", row.loadableType);
    // One undefined map or stat ability rejects the whole row, not just that entry.
    for (MapType map : row.mapTypeList)
        if (!ItemEnumDefined(map)) return Undefined("map", map);
    for (const ItemBaseStat& stat : row.properties)
        if (!ItemEnumDefined(stat.baseAbility)) return Undefined("ability", stat.baseAbility);
    return {};
}

// Filters a list in place. The fault callback returns the row's key for the log and a reason, and
// an empty reason keeps the row. Kept rows stay in table order, which the lookups that answer with
// the first match rely on.
template <class Row, class Fault>
void Keep(std::vector<Row>& rows, std::string_view list, Fault fault) {
    std::vector<Row> kept;
    kept.reserve(rows.size());
    for (Row& row : rows) {
        // The callback runs before the move below and returns strings of its own, so the key and
        // reason do not depend on the row afterwards.
        const auto [key, why] = fault(row);
        if (why.empty())
            kept.push_back(std::move(row));
        else
            LogSkipped(list, key, why);
    }
    // The rows now lie in a new buffer, so a pointer to a row taken before this point would
    // dangle. The constructor takes its pointers only after the last filtering.
    rows = std::move(kept);
}

// Starting-set rows have no code of their own, so map, item type and weapon type together name the
// row in the log. They are printed as numbers, which also works for the undefined values that get
// a row skipped.
std::string StartingKey(const StartingItemData& row) {
    return pf::Format("({0}, {1}, {2})", static_cast<int>(row.mapType), static_cast<int>(row.itemType),
                      static_cast<int>(row.weaponType));
}

} // namespace

// ---- ItemCombinationData ----

bool ItemCombinationData::IsRandomMaterialItem(MapType map) const {
    // Depends on the area table being loaded: without it IsPlacedItem answers true for both
    // materials, and this answers false.
    return !ItemDB::IsPlacedItem(map, augend) || !ItemDB::IsPlacedItem(map, addend);
}

// ---- StartingItemData ----

std::string StartingItemData::GetTypeName() const {
    // The weapon type matters only for weapon slots; for other slots it is ignored here and in
    // GetTypeIcon.
    if (itemType == ItemType::WEAPON) return WeaponTypeExtension::GetName(weaponType);
    return ItemTypeExtension::GetItemTypeName(itemType);
}

std::string StartingItemData::GetTypeIcon() const {
    if (itemType == ItemType::WEAPON) return WeaponTypeExtension::GetIconName(weaponType);
    return ItemTypeExtension::GetTypeIcon(itemType);
}

// Looks at the choices only; a default item that is not also among them is not found.
bool StartingItemData::IsExistsItem(std::int32_t itemCode) const {
    return std::any_of(changedItemSetList.begin(), changedItemSetList.end(),
                       [itemCode](const ChangedItemSet& s) { return s.itemId == itemCode; });
}

// ---- ItemDB: construction ----

ItemDB::ItemDB() = default;

// The order of the steps matters: items are filtered before their codes are collected, and the
// codes are collected before the lists that refer to them are checked. An item dropped here
// therefore also drops the recipes and starting-set rows that name it.
ItemDB::ItemDB(Model model)
    : items(std::move(model.items)), itemCombinations(std::move(model.itemCombination)),
      itemOptionDatas(std::move(model.itemOptionColor)), startingItems(std::move(model.startingItems)) {
    Keep(items, "items", [](const ItemData& row) { return std::pair{std::to_string(row.code), ItemRowFault(row)}; });
    std::unordered_set<std::int32_t> codes;
    // Runs on the filtered rows, so a faulty row that shares its code with a good one is skipped
    // and does not fail the table.
    for (const ItemData& row : items)
        if (!codes.insert(row.code).second)
            throw pf::ArgumentException(pf::Format("[ItemDB] two item rows have the code {0}", row.code));
    const auto known = [&codes](std::int32_t code) { return codes.count(code) != 0; };

    // A recipe needs both materials and its result among the kept items. If item 205 was skipped
    // above, a recipe of 101 and 205 is skipped too, with the reason "no item 205".
    Keep(itemCombinations, "itemCombination", [&known](const ItemCombinationData& row) {
        std::string why;
        if (!known(row.augend))
            why = pf::Format("no item {0}", row.augend);
        else if (!known(row.addend))
            why = pf::Format("no item {0}", row.addend);
        else if (!known(row.result))
            why = pf::Format("no item {0}", row.result);
        // The test for an empty reason keeps the first fault found, so a later undefined map does
        // not overwrite a missing item.
        for (MapType map : row.mapType)
            if (why.empty() && !ItemEnumDefined(map)) why = Undefined("map", map);
        return std::pair{std::to_string(row.code), why};
    });
    Keep(itemOptionDatas, "itemOptionColor", [](const ItemOptionData& row) {
        std::string why;
        if (!ItemEnumDefined(row.itemBaseAbility))
            why = Undefined("ability", row.itemBaseAbility);
        else if (!ItemEnumDefined(row.itemOptionColor))
            why = Undefined("option colour", row.itemOptionColor);
        return std::pair{std::to_string(static_cast<int>(row.itemBaseAbility)), why};
    });
    // A default of 0 means the slot has none and is accepted without a lookup. A choice has no
    // such exception: its item must exist, and one unknown choice skips the whole row.
    Keep(startingItems, "startingItems", [&known](const StartingItemData& row) {
        std::string why;
        if (!ItemEnumDefined(row.mapType))
            why = Undefined("map", row.mapType);
        else if (!ItemEnumDefined(row.itemType))
            why = Undefined("item type", row.itemType);
        else if (!ItemEnumDefined(row.weaponType))
            why = Undefined("weapon type", row.weaponType);
        else if (row.defaultId != 0 && !known(row.defaultId))
            why = pf::Format("no item {0}", row.defaultId);
        for (const ChangedItemSet& choice : row.changedItemSetList)
            if (why.empty() && !known(choice.itemId)) why = pf::Format("no item {0}", choice.itemId);
        return std::pair{StartingKey(row), why};
    });

    // Init gets the final lists, so it must come after every Keep. Rows are initialised in table
    // order, which means that later rows are not yet initialised while an earlier one runs.
    for (ItemData& row : items) row.Init(items, itemCombinations);
    // The index stores addresses of elements of items, so that vector must not grow, shrink or be
    // reordered from here on.
    for (const ItemData& row : items) _itemDic.emplace(row.code, &row);
}

// A function-local static is built on first use and keeps one address for the rest of the program,
// so lookups can return a reference to it without owning anything.
const ItemData& ItemDB::EmptyRow() {
    static const ItemData empty;
    return empty;
}

// ---- items ----

// Screens look items up on every refresh (the battle's minimap among them):
// both forms go through the index, which holds each code's first row.
const ItemData& ItemDB::Find(std::int32_t code) const { return FindFast(code); }

const ItemData& ItemDB::FindFast(std::int32_t code) const {
    const auto it = _itemDic.find(code);
    return it == _itemDic.end() ? EmptyRow() : *it->second;
}

// The out pointer is set in either case and is never null: on false it points at the row Find
// gave, normally the empty one. Success means a code above 0, so callers must test the result, not
// the pointer.
bool ItemDB::TryFind(std::int32_t code, const ItemData*& out) const {
    out = &Find(code);
    return out->code > 0;
}

bool ItemDB::TryFindFast(std::int32_t code, const ItemData*& out) const {
    out = &FindFast(code);
    return out->code > 0;
}

const ItemData* ItemDB::GetRandom() const {
    if (items.empty()) return nullptr;
    // The upper bound passed is the row count, so the index stays in range because Range leaves
    // that bound out: for 3 rows it draws 0, 1 or 2.
    return &items[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(items.size())))];
}

ItemDB::Items ItemDB::FindItemsByItemType(MapType mapType, ItemType itemType) const {
    Items out;
    for (const ItemData& row : items)
        if (row.itemType() == itemType && Holds(row.mapTypeList, mapType)) out.push_back(&row);
    return out;
}

// The ammunition test is needed because rows of other item types carry a loadable type as well.
ItemDB::Items ItemDB::FindLoadableItem(LoadableType loadableType) const {
    Items out;
    for (const ItemData& row : items)
        if (row.itemType() == ItemType::AMMO && row.loadableType == loadableType) out.push_back(&row);
    return out;
}

ItemDB::Items ItemDB::FindItemsByWeaponType(WeaponType weaponType) const {
    Items out;
    for (const ItemData& row : items)
        if (row.weaponType == weaponType) out.push_back(&row);
    return out;
}

ItemDB::Items ItemDB::FindItemsByWeaponType(WeaponType weaponType, MapType mapType) const {
    Items out;
    for (const ItemData& row : items)
        if (row.weaponType == weaponType && Holds(row.mapTypeList, mapType)) out.push_back(&row);
    return out;
}

// The item type takes precedence: when it is given the weapon type is not looked at, and when both
// are NONE the result is empty.
ItemDB::Items ItemDB::FindItemsByTypes(MapType mapType, ItemType itemType, WeaponType weaponType) const {
    Items out;
    if (itemType != ItemType::NONE) {
        out = FindItemsByItemType(mapType, itemType);
        // Asking for materials also brings the map's ammunition. A row has one item type, so
        // joining the two lists adds no row twice.
        if (itemType == ItemType::MATERIAL) {
            const Items ammo = FindItemsByItemType(mapType, ItemType::AMMO);
            out.insert(out.end(), ammo.begin(), ammo.end());
        }
    } else if (weaponType != WeaponType::NONE) {
        out = FindItemsByWeaponType(weaponType);
        // Weapons of the combined type BLADE_STAB count for either single type, so asking for STAB
        // lists the STAB rows and the BLADE_STAB rows.
        if (weaponType == WeaponType::STAB || weaponType == WeaponType::BLADE) {
            const Items both = FindItemsByWeaponType(WeaponType::BLADE_STAB);
            out.insert(out.end(), both.begin(), both.end());
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ItemData* x, const ItemData* y) { return CalcuratingItem(*x, *y) < 0; });
    return out;
}

// Three-way comparison where a negative result puts x first. The arguments are handed to compare
// swapped, which turns its ascending order into a descending one: with equal grades and active
// points of 8 for x and 5 for y, compare(5, 8) gives -1 and x comes first. Codes are unique in a
// table, so two different rows of it never tie.
int ItemDB::CalcuratingItem(const ItemData& x, const ItemData& y) {
    const auto compare = [](auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); };
    if (x.itemGrade != y.itemGrade) return compare(static_cast<int>(y.itemGrade), static_cast<int>(x.itemGrade));
    const int xPoint = x.GetActivePoint();
    const int yPoint = y.GetActivePoint();
    if (xPoint != yPoint) return compare(yPoint, xPoint);
    return compare(y.code, x.code);
}

// This and the lookups below need no check for an unknown code, because Find then gives the empty
// row and that row answers.
std::string ItemDB::GetItemName(std::int32_t code) const { return Find(code).GetItemName(); }
std::string ItemDB::GetColorItemName(std::int32_t code) const { return Find(code).GetItemColorName(); }
std::string ItemDB::GetDicItemName(std::int32_t code) const { return Find(code).GetDicItemName(); }
std::string ItemDB::GetItemDesc(std::int32_t code) const { return Find(code).GetItemDesc(); }
std::string ItemDB::GetItemConditionDesc(std::int32_t code) const { return Find(code).GetItemConditionDesc(); }
pf::Texture2D* ItemDB::GetIconTexture(std::int32_t code) const { return Find(code).GetIconTexture(); }

const ItemOptionData* ItemDB::FindOption(ItemBaseAbility ability) const {
    for (const ItemOptionData& row : itemOptionDatas)
        if (row.itemBaseAbility == ability) return &row;
    ZuLogger::LogError(pf::Format("[ItemDB.FindOption] Failed to find ItemBaseAbility: {0}", ability));
    return nullptr;
}

// ---- recipes ----

const ItemData& ItemDB::Combine(std::int32_t a, std::int32_t b) const {
    // Table order decides when several recipes use the same pair. The maps of a recipe are not
    // consulted.
    for (const ItemCombinationData& recipe : itemCombinations)
        if (recipe.IsMaterialPair(a, b)) return Find(recipe.result);
    return Find(0);
}

// Breadth-first walk from a material up to everything it helps to make. With recipes 1+2=10,
// 1+4=11 and 10+3=20, starting at 1 queues 10 and 11, then 10 adds 20, so the visiting order is
// 10, 11, 20. The start itself is not marked as taken, so on a cyclic recipe list it can appear
// among its own results.
ItemDB::Items ItemDB::GetUltimateItemList(std::int32_t itemCode) const {
    std::deque<std::int32_t> queue;
    std::vector<std::int32_t> visited;
    std::unordered_set<std::int32_t> taken;
    // Scans the whole recipe list for each item expanded. A recipe using the material twice still
    // queues its result once.
    const auto enqueueResults = [this, &queue](std::int32_t material) {
        for (const ItemCombinationData& recipe : itemCombinations)
            if (recipe.HasMaterial(material)) queue.push_back(recipe.result);
    };
    enqueueResults(itemCode);
    while (!queue.empty()) {
        const std::int32_t m = queue.front();
        queue.pop_front();
        // A code taken once is not expanded again: this ends the walk on a
        // cyclic recipe list too.
        if (!taken.insert(m).second) continue;
        enqueueResults(m);
        visited.push_back(m);
    }
    Items out;
    // Grades are filtered only after the walk, since a low-grade item in the middle of a chain can
    // still lead to an epic or legend one.
    for (std::int32_t code : visited) {
        const ItemData& row = FindFast(code);
        if (row.code == ItemData::Item_None) continue;
        if (row.itemGrade == ItemGrade::EPIC || row.itemGrade == ItemGrade::LEGEND) out.push_back(&row);
    }
    return out;
}

// A row is kept when it fits at least one of the given weapon types; an empty span therefore gives
// an empty list.
ItemDB::Items ItemDB::GetUltimateItemList(std::int32_t itemCode, std::span<const WeaponType> weaponTypes) const {
    Items out;
    for (const ItemData* row : GetUltimateItemList(itemCode)) {
        const bool fits = std::any_of(weaponTypes.begin(), weaponTypes.end(), [row](WeaponType type) {
            return WeaponTypeExtension::IsContainsWeapon(row->weaponType, type);
        });
        if (fits) out.push_back(row);
    }
    return out;
}

// As in the other list forms of Try, the out list is replaced even when the answer is false, so
// earlier contents are lost.
bool ItemDB::TryGetUltimateItemList(std::int32_t itemCode, Items& out) const {
    out = GetUltimateItemList(itemCode);
    return !out.empty();
}

bool ItemDB::TryGetUltimateItemList(std::int32_t itemCode, std::span<const WeaponType> weaponTypes, Items& out) const {
    out = GetUltimateItemList(itemCode, weaponTypes);
    return !out.empty();
}

// Walks the opposite way to GetUltimateItemList, from an item down to its materials. If 20 is made
// of 10 and 3, and 10 of 1 and 2, then asking for 1 in 20 visits 20, 10 and 1 and answers true
// before 2 or 3 is looked at.
bool ItemDB::IsMaterial(std::int32_t itemID, std::int32_t materialItemID) const {
    if (materialItemID == 0) return false;
    // Whether the material is reachable from the item through the island's
    // recipes. Each item is searched once: a cyclic recipe list ends, and a
    // tree that shares materials is not searched again for each use.
    std::vector<std::int32_t> pending{itemID};
    std::unordered_set<std::int32_t> searched;
    while (!pending.empty()) {
        const std::int32_t code = pending.back();
        pending.pop_back();
        // A code of 0 stands for no material, so branches end here at items without a recipe.
        if (code == 0 || !searched.insert(code).second) continue;
        if (code == materialItemID) return true;
        const ItemData& row = FindFast(code);
        // The second material is pushed first, so the first one is popped and searched before it.
        pending.push_back(row.GetMaterial2(MapType::TARSEL));
        pending.push_back(row.GetMaterial1(MapType::TARSEL));
    }
    return false;
}

// The area table is fetched on each call, so the answer can change once that table is loaded. An
// entry for the item is not enough: its count must be above 0.
bool ItemDB::IsPlacedItem(MapType mapType, std::int32_t itemCode) {
    const FieldTypeDB* areas = GameDB::fieldType();
    if (!areas) return true;
    const std::shared_ptr<PlacedItemData> placed = areas->FindPlacedItemData(mapType, itemCode);
    return placed && placed->Count() > 0;
}

// ---- starting sets ----

ItemDB::StartingItems ItemDB::GetStartingItemList(MapType mapType) const {
    StartingItems out;
    for (const StartingItemData& row : startingItems)
        if (row.mapType == mapType) out.push_back(&row);
    // An empty result is logged only in this by-map form; the narrower lookups below return an
    // empty list silently. TryGetStartingItem(map) goes through here and logs as well.
    if (out.empty())
        ZuLogger::SimpleTraceError(pf::Format("{0} is Null or Empty || {1} == {2}", "outData", "MapType", mapType));
    return out;
}

bool ItemDB::TryGetStartingItem(MapType mapType, StartingItems& out) const {
    out = GetStartingItemList(mapType);
    return !out.empty();
}

// Gathers the slots of this item type across all maps.
ItemDB::StartingItems ItemDB::GetStartingItemList(ItemType itemType) const {
    StartingItems out;
    for (const StartingItemData& row : startingItems)
        if (row.itemType == itemType) out.push_back(&row);
    return out;
}

bool ItemDB::TryGetStartingItemList(ItemType itemType, StartingItems& out) const {
    out = GetStartingItemList(itemType);
    return !out.empty();
}

ItemDB::StartingItems ItemDB::GetStartingItemList(MapType mapType, ItemType itemType) const {
    StartingItems out;
    for (const StartingItemData& row : startingItems)
        if (row.mapType == mapType && row.itemType == itemType) out.push_back(&row);
    return out;
}

const StartingItemData* ItemDB::GetStartingItem(MapType mapType, ItemType itemType) const {
    const StartingItems rows = GetStartingItemList(mapType, itemType);
    // The temporary list goes away on return, but the pointer stays good because it refers to a
    // row kept in the table.
    return rows.empty() ? nullptr : rows.front();
}

bool ItemDB::TryGetStartingItem(MapType mapType, ItemType itemType, const StartingItemData*& out) const {
    out = GetStartingItem(mapType, itemType);
    return out != nullptr;
}

bool ItemDB::TryGetStartingItemList(MapType mapType, ItemType itemType, StartingItems& out) const {
    out = GetStartingItemList(mapType, itemType);
    return !out.empty();
}

ItemDB::StartingItems ItemDB::GetStartingItemList(MapType mapType, ItemType itemType, WeaponType weaponType) const {
    StartingItems out;
    for (const StartingItemData& row : startingItems) {
        if (row.mapType != mapType || row.itemType != itemType) continue;
        // A BLADE_STAB weapon is matched to the slots of its two single types: with rows for STAB,
        // BLADE and BLADE_STAB on the map, the first two are returned. FindItemsByTypes widens in
        // the other direction, from a single type to the combined one.
        const bool fits = weaponType == WeaponType::BLADE_STAB
                              ? row.weaponType == WeaponType::STAB || row.weaponType == WeaponType::BLADE
                              : row.weaponType == weaponType;
        if (fits) out.push_back(&row);
    }
    return out;
}

const StartingItemData* ItemDB::GetStartingItem(MapType mapType, ItemType itemType, WeaponType weaponType) const {
    const StartingItems rows = GetStartingItemList(mapType, itemType, weaponType);
    return rows.empty() ? nullptr : rows.front();
}

bool ItemDB::TryGetStartingItem(MapType mapType, ItemType itemType, WeaponType weaponType,
                                const StartingItemData*& out) const {
    // A miss leaves null in the out pointer, unlike TryFind, which gives the empty row.
    out = GetStartingItem(mapType, itemType, weaponType);
    return out != nullptr;
}

bool ItemDB::TryGetStartingItemList(MapType mapType, ItemType itemType, WeaponType weaponType,
                                    StartingItems& out) const {
    out = GetStartingItemList(mapType, itemType, weaponType);
    return !out.empty();
}

ItemDB::StartingItems ItemDB::GetStartingItemList(MapType mapType, const ItemData& item) const {
    // The weapon type is passed on only for weapons, so a BLADE_STAB item gets the STAB and BLADE
    // slots through the rule above.
    if (item.itemType() == ItemType::WEAPON) return GetStartingItemList(mapType, ItemType::WEAPON, item.weaponType);
    return GetStartingItemList(mapType, item.itemType());
}

bool ItemDB::TryGetStartingItemList(MapType mapType, const ItemData& item, StartingItems& out) const {
    out = GetStartingItemList(mapType, item);
    return !out.empty();
}
