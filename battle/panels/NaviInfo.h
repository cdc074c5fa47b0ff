#pragma once
// The crafting navigator's one-shot plan for a target item: it walks the
// target's two-material recipe tree against what the player holds, uses up
// held items where they fit, gives every missing material a priority value,
// and from that derives what can be crafted at once, which missing items lie
// in the current area and which areas are worth visiting next. The summary
// view builds a new one on each refresh.
//
// The walk: a held item of a node's code ends that branch (one unit per
// visit; a non-stacking target counts, a stacking one is planned as if none
// were held); an item that can be looked for in an open area of the map, or
// that has no recipe, is missing and gets value (parent's value + 1); any
// other item is expanded into its two materials, each walked with value
// (parent's value + 7 + a local score). The local score favours equipment,
// equipment that fits the target (weapon kind, or item type), and a material
// whose sibling is already held (13 per held entry of the sibling's code).
// A missing equipable item adds up its values over the places it occurs; any
// other keeps the largest.
//
// Every map below keeps the order its keys were first added in; the order
// is part of the result (the views list entries in map order).
//
// Decided:
// - The player's items are never changed: the plan keeps copies.
// - A recipe tree that leads back to an item already being expanded
//   (a cycle in downloaded data) treats that item as missing there instead of
//   walking for ever; a recipe whose material has no row does the same.
// - A recipe of one material twice needs two of it to be crafted at once.
// - setTargetItem and updateInfo walk again without emptying the maps, as
//   the planner always did; nothing in the client calls them.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "data/tables/FieldTypeDB.h"

class ItemData;

class NaviInfo {
public:
    // Item row -> count (or value), in the order keys were first added.
    using ItemCounts = NeedItemMap;
    using FieldItems = std::vector<Duskwarden::Model::FieldItem>;

    // Plans for the target from the held items, in the current area.
    NaviInfo(std::int32_t currentFieldType, std::int32_t targetItemCode, const FieldItems& haveItems);

    std::int32_t targetItemCode = 0;
    Duskwarden::Model::ZuE_WEAPON_TYPE weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
    Duskwarden::Model::ItemType itemType = Duskwarden::Model::ItemType::NONE;
    FieldItems haveItems;
    ItemCounts needItems;      // used-up held items and missing items
    ItemCounts existItems;     // used-up held items
    ItemCounts valueSortItems; // value of each missing item, highest first after planning
    ItemCounts makeItems;      // craftable at once from the used-up held items
    ItemCounts foundItemDic;   // missing items the current area holds, with the count that helps
    pf::OrderedMap<std::int32_t, std::int32_t> nextRecommandFieldDic; // area -> score, best first

    // A new target and held list: walks again from value 0 and checks what
    // can be crafted; the maps are not emptied first.
    void setTargetItem(std::int32_t targetCode, const FieldItems& leftItems);
    // The same target with a new held list: walks again; the maps are kept.
    void updateInfo(const FieldItems& leftItems);

    // Every needed item minus what is held, those still lacking.
    ItemCounts getLackingItems() const;
    // The first two lacking items in value order, with their lacking counts.
    ItemCounts getValuableItems() const;

private:
    struct Held {
        std::int32_t code = 0;
        std::int32_t quantity = 0;
    };
    using HeldList = std::vector<Held>;

    static HeldList HeldOf(const FieldItems& items);
    void SetTarget(std::int32_t code);
    HeldList updateNaviInfo(std::int32_t code, HeldList held, int value);
    void AddMissing(const ItemData& row, int value);
    int MaterialFit(const ItemData& material) const;
    bool IsFindable(const ItemData& row) const;
    void sortByValue();
    std::optional<ItemCounts> checkMakeItem(std::int32_t code, const std::optional<ItemCounts>& pool);

    Duskwarden::Model::MapType mapType_ = Duskwarden::Model::MapType::NONE;
    std::vector<std::int32_t> walkPath_; // the codes being expanded, for cycles
};
