#pragma once
// The game-data table of items (GameDB::item, server key "item"): every item
// of every map, the recipes (two materials make one item on a set of maps),
// one option-colour row per base ability, and the starting-set rows the
// pre-match loadout offers per map, item type and weapon type. It never
// changes after construction; a new load replaces the whole object.
//
// Items by code go through an index built once at construction; the other
// lookups scan their lists from the front. Either way the first row of a
// key wins. A code without row is never an error: Find gives the shared
// empty row (code 0, no texts, no recipe), the Try forms answer false.
//
// Decided:
// - A row that names what does not exist or carries an undefined
//   enumeration value is skipped at construction with one log line naming
//   the table and the row's key: an item with an undefined type, sub type,
//   grade, weapon type, ammunition kind, map or stat ability; a recipe whose
//   materials or result are no item, or with an undefined map; an option row
//   with an undefined ability or colour; a starting-set row with an
//   undefined map, type or weapon type, or whose choices or default name no
//   item. Two item rows with one code still fail the whole table (the loader
//   reports it): which of them is meant cannot be told.
// - The recipe walks never loop on a cyclic recipe list in downloaded data:
//   IsMaterial and the ultimate items search each item once (iteratively, so
//   a long chain cannot overflow the stack either), and the recipe trees of
//   the rows do not expand an item again below itself.
// - TryGetStartingItem(map) and TryGetStartingItemList(itemType) answer
//   whether rows were found, as every other Try lookup does: an empty list
//   is not a success (callers would otherwise offer an empty starting set).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/ItemBaseStat.h"
#include "data/model/LoadableType.h"
#include "data/records/MapType.h"
#include "data/tables/ItemData.h"
#include "platform/lib/Json.h"

namespace pf {
class Texture2D;
}

// One recipe: augend and addend make result on the maps of mapType. The two
// materials may be given in either order.
class ItemCombinationData {
public:
    std::int32_t code = 0;                           // "cod"
    std::int32_t augend = 0;                         // "agd": the first material
    std::int32_t addend = 0;                         // "add": the second material
    std::int32_t result = 0;                         // "rst"
    std::vector<Duskwarden::Model::MapType> mapType; // "mtp"

    bool HasMaterial(std::int32_t itemCode) const { return augend == itemCode || addend == itemCode; }
    bool IsMaterialPair(std::int32_t a, std::int32_t b) const {
        return (augend == a && addend == b) || (augend == b && addend == a);
    }
    // Either material is placed in no area of that map (the area table), so
    // it can only be found at random.
    bool IsRandomMaterialItem(Duskwarden::Model::MapType map) const;
};
PF_JSON_FIELDS(ItemCombinationData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(augend, "agd"), PF_JSON_KEY(addend, "add"),
               PF_JSON_KEY(result, "rst"), PF_JSON_KEY(mapType, "mtp"));

// One choice of a starting-set row.
struct ChangedItemSet {
    std::int32_t itemId = 0; // "iid"
    std::int32_t count = 0;  // "cnt"
};
PF_JSON_FIELDS(ChangedItemSet, PF_JSON_KEY(itemId, "iid"), PF_JSON_KEY(count, "cnt"));

// One starting-set slot of a map: the items that may be chosen in it.
struct StartingItemData {
    Duskwarden::Model::MapType mapType = Duskwarden::Model::MapType::NONE;                    // "mtp"
    Duskwarden::Model::ItemType itemType = Duskwarden::Model::ItemType::NONE;                 // "itp"
    Duskwarden::Model::ZuE_WEAPON_TYPE weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE; // "wtp"
    std::vector<ChangedItemSet> changedItemSetList;                                           // "iil"
    std::int32_t defaultId = 0; // "did": given when nothing is chosen

    // The weapon type's name for a weapon slot, else the item type's.
    std::string GetTypeName() const;
    std::string GetTypeIcon() const;
    bool IsExistsItem(std::int32_t itemCode) const;
};
PF_JSON_FIELDS(StartingItemData, PF_JSON_KEY(mapType, "mtp"), PF_JSON_KEY(itemType, "itp"),
               PF_JSON_KEY(weaponType, "wtp"), PF_JSON_KEY(changedItemSetList, "iil"), PF_JSON_KEY(defaultId, "did"));

class ItemDB {
public:
    using MapType = Duskwarden::Model::MapType;
    using ItemType = Duskwarden::Model::ItemType;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using LoadableType = Duskwarden::Model::LoadableType;
    using ItemBaseAbility = Duskwarden::Model::ItemBaseAbility;
    using Items = std::vector<const ItemData*>;
    using StartingItems = std::vector<const StartingItemData*>;

    struct Model {
        std::vector<ItemData> items;
        std::vector<ItemCombinationData> itemCombination;
        std::vector<ItemOptionData> itemOptionColor;
        std::vector<StartingItemData> startingItems;
    };

    ItemDB();
    // Throws pf::ArgumentException when two item rows share a code.
    explicit ItemDB(Model model);
    // Rows point at each other: the table is never copied or moved.
    ItemDB(const ItemDB&) = delete;
    ItemDB& operator=(const ItemDB&) = delete;

    // The shared empty row the lookups give for a code without row.
    static const ItemData& EmptyRow();

    // ---- items ----
    const ItemData& Find(std::int32_t code) const;
    const ItemData& FindFast(std::int32_t code) const;
    bool TryFind(std::int32_t code, const ItemData*& out) const;
    bool TryFindFast(std::int32_t code, const ItemData*& out) const;
    // A row drawn uniformly (the engine's generator); none for an empty table.
    const ItemData* GetRandom() const;
    Items FindItemsByItemType(MapType mapType, ItemType itemType) const;
    Items FindLoadableItem(LoadableType loadableType) const;
    Items FindItemsByWeaponType(WeaponType weaponType) const;
    Items FindItemsByWeaponType(WeaponType weaponType, MapType mapType) const;
    // Sorted by CalcuratingItem: higher grade, then higher active point, then
    // higher code first.
    Items FindItemsByTypes(MapType mapType, ItemType itemType, WeaponType weaponType) const;
    static int CalcuratingItem(const ItemData& x, const ItemData& y);

    std::string GetItemName(std::int32_t code) const;
    std::string GetColorItemName(std::int32_t code) const;
    std::string GetDicItemName(std::int32_t code) const;
    std::string GetItemDesc(std::int32_t code) const;
    std::string GetItemConditionDesc(std::int32_t code) const;
    pf::Texture2D* GetIconTexture(std::int32_t code) const;

    // The first option row of the ability; none (logged) without one.
    const ItemOptionData* FindOption(ItemBaseAbility ability) const;

    // ---- recipes ----
    // The result of the first recipe of the two materials in either order;
    // the empty row without one.
    const ItemData& Combine(std::int32_t a, std::int32_t b) const;
    const std::vector<ItemCombinationData>& GetCombinationsData() const { return itemCombinations; }
    // The epic and legend items the item leads to, in the order the walk
    // first reaches them.
    Items GetUltimateItemList(std::int32_t itemCode) const;
    Items GetUltimateItemList(std::int32_t itemCode, std::span<const WeaponType> weaponTypes) const;
    bool TryGetUltimateItemList(std::int32_t itemCode, Items& out) const;
    bool TryGetUltimateItemList(std::int32_t itemCode, std::span<const WeaponType> weaponTypes, Items& out) const;
    // The material code is the item itself or occurs in its recipe tree on
    // TARSEL; a material code of 0 never is.
    bool IsMaterial(std::int32_t itemID, std::int32_t materialItemID) const;

    // ---- starting sets (table order) ----
    StartingItems GetStartingItemList(MapType mapType) const;
    bool TryGetStartingItem(MapType mapType, StartingItems& out) const;
    StartingItems GetStartingItemList(ItemType itemType) const;
    bool TryGetStartingItemList(ItemType itemType, StartingItems& out) const;
    StartingItems GetStartingItemList(MapType mapType, ItemType itemType) const;
    const StartingItemData* GetStartingItem(MapType mapType, ItemType itemType) const;
    bool TryGetStartingItem(MapType mapType, ItemType itemType, const StartingItemData*& out) const;
    bool TryGetStartingItemList(MapType mapType, ItemType itemType, StartingItems& out) const;
    // For BLADE_STAB the rows of STAB or BLADE (not of BLADE_STAB itself);
    // for any other weapon type the rows of exactly that type.
    StartingItems GetStartingItemList(MapType mapType, ItemType itemType, WeaponType weaponType) const;
    const StartingItemData* GetStartingItem(MapType mapType, ItemType itemType, WeaponType weaponType) const;
    bool TryGetStartingItem(MapType mapType, ItemType itemType, WeaponType weaponType,
                            const StartingItemData*& out) const;
    bool TryGetStartingItemList(MapType mapType, ItemType itemType, WeaponType weaponType, StartingItems& out) const;
    // A weapon row: the list of (map, WEAPON, its weapon type); any other:
    // the list of (map, its item type).
    StartingItems GetStartingItemList(MapType mapType, const ItemData& item) const;
    bool TryGetStartingItemList(MapType mapType, const ItemData& item, StartingItems& out) const;

    // Whether some area of the map holds the item (the area table's placed
    // items). Without an area table nothing can be told: every item counts
    // as placed, so none counts as found only at random.
    static bool IsPlacedItem(MapType mapType, std::int32_t itemCode);

    // The lists as the table keeps them.
    const std::vector<ItemData>& GetItems() const { return items; }
    const std::vector<ItemOptionData>& GetOptionDatas() const { return itemOptionDatas; }
    const std::vector<StartingItemData>& GetStartingItems() const { return startingItems; }

private:
    std::vector<ItemData> items;
    std::vector<ItemCombinationData> itemCombinations;
    std::vector<ItemOptionData> itemOptionDatas;
    std::vector<StartingItemData> startingItems;
    std::unordered_map<std::int32_t, const ItemData*> _itemDic;
};
PF_JSON_FIELDS(ItemDB::Model, items, itemCombination, itemOptionColor, startingItems);
