/*
 * Works out which materials a target item still needs and hands the result to a callback as sorted
 * tree lines. A new target triggers UpdateEquipAndInven, which reads the held items, builds a flat
 * list of nodes, marks the held ones, drops what lies beneath them and turns the rest into lines.
 * The order matters, since each step reads the marks of the one before. Handlers for inventory,
 * equipment, restricted field and field events are registered for the navigator's lifetime.
 */
#include "battle/panels/TreeNavigator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/panels/NavigatorMatch.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/log/ZuLogger.h"

using namespace Duskwarden::Model;

// True for what is left over: an item that is not dropable and for which IsExsitMaterial finds
// nothing on the current map.
bool TreeNavigator::NavigatorMaterial::IsRandomDrop() const {
    return !IsDropable() && !ItemData::IsExsitMaterial(data.item, navigator::CurrentMapType());
}

TreeNavigator::TreeNavigator(UpdateCallback callback) : updateCallback(std::move(callback)) {
    const Ingame* session = Ingame::inst();
    if (!session) return;
    // The hub is kept so that the destructor unsubscribes from this same one, whatever session is
    // current by then.
    hub_ = session->eventManager;
    hub_->OnUpdateInventory.Subscribe(this, [this](const Inventory&) { OnUpdateInventory(); });
    hub_->OnEquipmentsUpdated.Subscribe(this, [this](const Equipments&) { OnUpdateEquipments(); });
    hub_->OnUpdateRestrictedField.Subscribe(
        this,
        [this](const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) { OnUpdateRestrictedField(); });
    hub_->OnFieldUpdate.Subscribe(this, [this] { OnUpdateFields(); });
}

// The handlers capture this, so they must be gone before the object is. A navigator built without
// a session subscribed to nothing.
TreeNavigator::~TreeNavigator() {
    if (!hub_) return;
    hub_->OnUpdateInventory.UnsubscribeAll(this);
    hub_->OnEquipmentsUpdated.UnsubscribeAll(this);
    hub_->OnUpdateRestrictedField.UnsubscribeAll(this);
    hub_->OnFieldUpdate.UnsubscribeAll(this);
}

void TreeNavigator::SetTargetItem(std::int32_t targetItem, bool isPickableTarget, bool isStackableTarget) {
    recipe.targetItem = targetItem;
    recipe.isPickableTarget = isPickableTarget;
    recipe.isStackableTarget = isStackableTarget;
    UpdateEquipAndInven(true);
}

const ItemData* TreeNavigator::Target() const { return navigator::ItemRow(recipe.targetItem); }

bool TreeNavigator::Holds(std::int32_t code) const {
    return std::any_of(haveItems.begin(), haveItems.end(), [code](const FieldItem& held) { return held.item == code; });
}

void TreeNavigator::UpdateEquipAndInven(bool isChangedTarget) {
    // Code 0 means no target: nothing is computed and the callback is not run.
    if (recipe.targetItem == 0) return;

    haveItems = navigator::HeldItems();

    const ItemData* target = Target();
    // Even without an item row the callback still runs, with the materials reset, so the receiver
    // does not keep the former target's tree.
    if (!target) {
        ZuLogger::LogError("[TreeNavigator.UpdateEquipAndInven] no item row for the target " +
                           std::to_string(recipe.targetItem));
        recipe.materials.reset();
    } else if (recipe.isPickableTarget) {
        // A pickable target is not broken down into materials; its tree is the single node of the
        // target itself.
        NavigatorMaterial node = GetNavigatorMaterial(NavigatorMaterialData{target, target, false, 0});
        node.isHaveItem = Holds(target->code);
        recipe.materials = GetTreeItemList(Nodes{std::move(node)});
    } else {
        recipe.materials = GetMaterialStatus();
    }
    if (updateCallback) updateCallback(recipe, isChangedTarget);
}

TreeNavigator::NavigatorMaterial TreeNavigator::GetNavigatorMaterial(const NavigatorMaterialData& data) const {
    NavigatorMaterial node;
    node.data = data;
    const Ingame* session = Ingame::inst();
    // Without a running game the field list stays empty and the node is still usable.
    if (session && session->game && data.item)
        node.fields = session->game->GetPlacedFields(session->game->mapType, *data.item);
    return node;
}

std::optional<std::vector<NaviTreeItem>> TreeNavigator::GetMaterialStatus() {
    const ItemData* target = Target();
    if (!target) return std::nullopt;
    // A target already held needs no tree, which is reported as no value rather than an empty
    // list. A stackable one goes on, since more of it may be wanted.
    if (!recipe.isStackableTarget && Holds(target->code)) return std::nullopt;

    Nodes nodes;
    // The target must be the first node, because CheckHaveItem recognises it by index 0.
    nodes.push_back(GetNavigatorMaterial(NavigatorMaterialData{target, target, false, 0}));
    for (const NavigatorMaterialData& row : target->GetTotalMaterials(0, navigator::CurrentMapType()))
        nodes.push_back(GetNavigatorMaterial(row));
    // The held marks come first; CheckNeedlessItems starts from them.
    CheckHaveItem(nodes);
    CheckNeedlessItems(nodes);
    return GetTreeItemList(std::move(nodes));
}

void TreeNavigator::CheckHaveItem(Nodes& nodes) const {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A stacking target is worth more of: holding some does not reach it.
        if (i == 0 && recipe.isStackableTarget) continue;
        if (nodes[i].data.item && Holds(nodes[i].data.item->code)) nodes[i].isHaveItem = true;
    }
}

// If a held item A at grade 1 is made from B at grade 2, B is cleared while A itself stays and
// shows as held.
void TreeNavigator::CheckNeedlessItems(Nodes& nodes) const {
    const MapType map = navigator::CurrentMapType();
    std::vector<NavigatorMaterialData> below;
    for (const NavigatorMaterial& node : nodes) {
        if (!node.isHaveItem || !node.data.item) continue;
        // The node's own grade is passed on because the match below compares grades as well.
        const std::vector<NavigatorMaterialData> subtree = node.data.item->GetTotalMaterials(node.data.TreeGrade, map);
        below.insert(below.end(), subtree.begin(), subtree.end());
    }
    // One collected entry clears one node: a subtree occurring under two
    // parents of one item is cleared once per held parent.
    for (const NavigatorMaterialData& entry : below) {
        // Item, parent, grade and side must all agree, so the same item elsewhere in the tree is
        // kept. Nodes already cleared are passed over, which lets an equal entry reach the next
        // twin.
        const auto match = std::find_if(nodes.begin(), nodes.end(), [&entry](const NavigatorMaterial& node) {
            return node.isNecessary && node.data.item == entry.item && node.data.targetItem == entry.targetItem &&
                   node.data.TreeGrade == entry.TreeGrade && node.data.isLeft == entry.isLeft;
        });
        if (match != nodes.end()) match->isNecessary = false;
    }
}

// Takes the nodes by value, so their field lists can be moved into the lines.
std::optional<std::vector<NaviTreeItem>> TreeNavigator::GetTreeItemList(Nodes nodes) {
    if (nodes.empty()) {
        ZuLogger::LogError("[TreeNavigator.GetTreeItem] list is null");
        return std::nullopt;
    }
    std::vector<NaviTreeItem> lines;
    lines.reserve(nodes.size());
    for (NavigatorMaterial& node : nodes) {
        if (!node.isNecessary) continue;
        NaviTreeItem line;
        line.item = node.data.item;
        line.treeGrade = node.data.TreeGrade;
        // The target was built as its own parent, so its line carries its own code here and parent
        // grade -1; a material at grade 2 gets parent grade 1.
        line.highTreeItemCode = node.data.targetItem ? node.data.targetItem->code : 0;
        line.highTreeTreegrade = node.data.TreeGrade - 1;
        line.isHaveItem = node.isHaveItem;
        line.fields = std::move(node.fields);
        lines.push_back(std::move(line));
    }
    NaviTreeItem::Sort(lines);
    return lines;
}
