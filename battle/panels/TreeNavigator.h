#pragma once
// The model behind the crafting navigator panel. For the chosen target it
// lists the target's whole material tree as navigator lines, marks the
// materials the player holds, drops the lines below a held material,
// attaches to every line the areas where it lies with their state, and hands
// the sorted list to the panel. It refreshes by itself whenever the
// inventory, the equipment, the closed areas or the area information change.
//
// States: no target (refreshes do nothing); a target (every refresh
// replaces the list and calls the panel once); the target reached (a held
// target that neither stacks nor is itself looked for in areas: the list is
// none on each refresh until the target is cleared or no longer held).
//
// Decided: the model listens to the hub of the session current when it is
// made, for its whole life, and leaves it when it goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/panels/NaviTreeItem.h"
#include "data/model/Inventory.h"
#include "data/tables/ItemData.h"

class IngameEventManager;

// What the navigator model hands the panel.
struct NavigatorTreeRecipe {
    std::int32_t targetItem = 0; // 0: no target
    int targetHavingCount = 0;
    bool isPickableTarget = false; // no recipe on this map: the target itself is looked for
    bool isStackableTarget = false;
    // The target's tree in order, its own line (tree grade 0) included; none
    // once a target that does not stack is held.
    std::optional<std::vector<NaviTreeItem>> materials;
};

class TreeNavigator {
public:
    using UpdateCallback = std::function<void(const NavigatorTreeRecipe& recipe, bool isChangedTarget)>;

    // One node of the tree under evaluation.
    struct NavigatorMaterial {
        NavigatorMaterialData data;
        bool isHaveItem = false;
        bool isNecessary = true;
        std::optional<NaviTreeItem::Fields> fields;

        bool IsDropable() const { return fields && !fields->empty(); }
        bool IsRandomDrop() const;
    };
    using Nodes = std::vector<NavigatorMaterial>;

    explicit TreeNavigator(UpdateCallback updateCallback);
    ~TreeNavigator();
    TreeNavigator(const TreeNavigator&) = delete;
    TreeNavigator& operator=(const TreeNavigator&) = delete;

    void SetTargetItem(std::int32_t targetItem, bool isPickableTarget, bool isStackableTarget);
    // No target: later refreshes do nothing, the last list stays.
    void RemoveTarget() { recipe.targetItem = 0; }

    // The hub's events, each a refresh that keeps the target.
    void OnUpdateInventory() { UpdateEquipAndInven(false); }
    void OnUpdateEquipments() { UpdateEquipAndInven(false); }
    void OnUpdateRestrictedField() { UpdateEquipAndInven(false); }
    void OnUpdateFields() { UpdateEquipAndInven(false); }

    // Rebuilds the held list and the lines and calls the panel.
    void UpdateEquipAndInven(bool isChangedTarget);

    const NavigatorTreeRecipe& Recipe() const { return recipe; }
    const std::vector<Duskwarden::Model::FieldItem>& HaveItems() const { return haveItems; }

private:
    const ItemData* Target() const;
    NavigatorMaterial GetNavigatorMaterial(const NavigatorMaterialData& data) const;
    std::optional<std::vector<NaviTreeItem>> GetMaterialStatus();
    void CheckHaveItem(Nodes& nodes) const;
    void CheckNeedlessItems(Nodes& nodes) const;
    // Takes the nodes: their area maps move into the lines.
    static std::optional<std::vector<NaviTreeItem>> GetTreeItemList(Nodes nodes);
    bool Holds(std::int32_t code) const;

    NavigatorTreeRecipe recipe;
    std::vector<Duskwarden::Model::FieldItem> haveItems;
    UpdateCallback updateCallback;
    std::shared_ptr<IngameEventManager> hub_; // the hub listened to, kept to leave it
};
