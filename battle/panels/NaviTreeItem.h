#pragma once
// One line of the crafting navigator's material list: a material with its
// depth in the target's tree, the item it is used for, whether the player
// holds it, and the areas of the current map where it lies with their state.
// The navigator model builds the lines; the panel shows them.
//
// Decided: the lines' order (CompareTo) is a true three-way comparison on
// (depth, not held, not equipment or trap), and equal lines keep the model's
// order through a stable sort. An order that never answers "equal" is no
// ordering a sort may rely on.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/model/WorldRecords.h"

class ItemData;

struct NaviTreeItem {
    using Fields = std::map<std::int32_t, Duskwarden::Model::FieldStatus>;

    const ItemData* item = nullptr;
    int treeGrade = 0;                 // 0 the target, 1 its materials, and so on
    std::int32_t highTreeItemCode = 0; // the item this material is used for
    int highTreeTreegrade = 0;         // that item's depth (treeGrade - 1)
    bool isHaveItem = false;
    bool isAddedTree = false;
    std::optional<Fields> fields; // areas holding it as a fixed item; none when it lies nowhere

    bool IsDropable() const { return fields && !fields->empty(); }
    bool IsTargetItem() const { return treeGrade == 0; }
    // Not lying in any area and without a recipe on the current map: it only
    // turns up at random.
    bool IsRandomDrop() const;
    // Below 0: this line comes first; 0: equal; above 0: the other first.
    int CompareTo(const NaviTreeItem& other) const;
    // The area text: unclear for a random find, "every area" for an item
    // lying nearly everywhere, else the area names, largest count first,
    // coloured by their state, the player's own area in bold.
    std::string GetFieldDesc() const;

    // Sorts lines by CompareTo, equal lines keeping their order.
    static void Sort(std::vector<NaviTreeItem>& lines);
};
