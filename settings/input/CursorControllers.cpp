/*
 * Builds the graphs of cursor nodes through which a directional cursor moves over the battle's
 * panels, with one controller per panel. A constructor usually puts a default node on the panel's
 * own object and then calls Setup. InitNodes finds the panel's parts by path, wraps each in a
 * node, links the nodes by direction and gives some of them tags to be looked up by. Wherever a
 * way back is wanted, the code writes it as a link of its own. The two controllers with search
 * results also share a helper that turns a table of categories and filters into nodes.
 */
#include "settings/input/CursorControllers.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/Ingame_Choices.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "platform/engine/SceneObject.h"
#include "settings/input/BaseKeyController.h"
#include "settings/input/KeyPanels.h"

namespace {

// Serves the panels that are reached through inst(). InventoryRotate and Ingame_TreeNavigator are
// reached through Instance() instead, so the code below fetches those by hand. A panel that does
// not exist gives null, which the helpers below accept.
template <class T>
pf::SceneObject* CursorPanelObject() {
    T* panel = T::inst();
    return panel ? panel->gameObject() : nullptr;
}

// Passes null through, so a controller built without its panel gets a node with a null place
// instead of dereferencing a missing object.
pf::Transform* CursorPlaceOf(pf::SceneObject* object) { return object ? object->transform() : nullptr; }

// The path runs down from the panel's object with slashes, as in "Info/Equip_1". A null from
// FindPart comes out as a null transform, so a renamed part does not fail on this line.
pf::Transform* CursorPartOf(pf::SceneObject* panel, std::string_view path) {
    return CursorPlaceOf(keypanels::FindPart(panel, path));
}

} // namespace

// Makes no default node of its own, unlike the other constructors here; InitNodes makes it.
IdleCursorController::IdleCursorController() { Setup(); }

void IdleCursorController::InitNodes() {
    pf::SceneObject* basic = CursorPanelObject<Ingame_Basic>();
    // Without the basic panel nothing is made: defaultNode keeps the value it had and "inven" is
    // not tagged.
    if (!basic) return;
    defaultNode = MakeNode<CursorNode>(basic->transform());
    defaultNode->invisibleCursor = true;
    // The tag is set only if the ring exists at this moment; a ring created later is not picked up
    // by this code.
    if (InventoryRotate* ring = InventoryRotate::Instance())
        SetTag("inven", MakeNode<InventoryCursorNode>(ring->gameObject()));
}

BattleCursorContorller::BattleCursorContorller() {
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(CursorPanelObject<Ingame_Basic>()));
    defaultNode->invisibleCursor = true;
    Setup();
}

// Two entry nodes stand on the same popup, and GetDefaultNode picks between them. Both must exist
// before InitNodes runs, as it links from the second and tags both.
ItemPopupCursorController::ItemPopupCursorController() {
    pf::SceneObject* popup = CursorPanelObject<Ingame_ItemPopup>();
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(popup));
    defaultNode->invisibleCursor = true;
    defaultNodeFindMultiItem = MakeNode<CursorNode>(CursorPlaceOf(popup));
    defaultNodeFindMultiItem->invisibleCursor = true;
    Setup();
}

// Builds one row of three slots for the popup that offers several items. The single-item entry
// gets no links here, so it stays a lone node.
void ItemPopupCursorController::InitNodes() {
    pf::SceneObject* popup = CursorPanelObject<Ingame_ItemPopup>();
    CursorNode* slots[3];
    // Parts are numbered from 1, so i = 0 gives "ItemFrame_01/Info/Btn_Get". The zero is fixed
    // text, which suits numbers up to 9 only.
    for (int i = 0; i < 3; ++i)
        slots[i] = MakeNode<CursorNode>(CursorPartOf(popup, "ItemFrame_0" + std::to_string(i + 1) + "/Info/Btn_Get"));
    // Whichever direction is pressed first, the cursor enters at the first slot. No slot links
    // back to the entry node.
    for (CursorMover mover : {CursorMover::UP, CursorMover::DOWN, CursorMover::LEFT, CursorMover::RIGHT})
        defaultNodeFindMultiItem->LinkNode(mover, slots[0]);
    // The row does not wrap: the first slot has no LEFT link and the last no RIGHT.
    slots[0]->LinkNode(CursorMover::RIGHT, slots[1]);
    slots[1]->LinkNode(CursorMover::RIGHT, slots[2]);
    slots[1]->LinkNode(CursorMover::LEFT, slots[0]);
    slots[2]->LinkNode(CursorMover::LEFT, slots[1]);
    SetTag("singleItem", defaultNode);
    SetTag("multiItem", defaultNodeFindMultiItem);
    SetTag("firstSlot", slots[0]);
}

// Reads the popup's type on each call, so the answer follows the popup as it changes between one
// and several items. With no popup it falls back to the single-item entry.
CursorNode* ItemPopupCursorController::GetDefaultNode() {
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    return popup && popup->GetItemPopupType() == PopupType::FindMultipleItem ? defaultNodeFindMultiItem : defaultNode;
}

RememberCursorController::RememberCursorController() {
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(CursorPanelObject<Ingame_RememberBox>()));
    defaultNode->invisibleCursor = true;
    Setup();
}

// Lays out four boxes in one row, entered at the first box from any direction. The boxes get no UP
// or DOWN links, so only LEFT and RIGHT move between them.
void RememberCursorController::InitNodes() {
    pf::SceneObject* panel = CursorPanelObject<Ingame_RememberBox>();
    CursorNode* boxes[4];
    for (int i = 0; i < 4; ++i)
        boxes[i] = MakeNode<CursorNode>(CursorPartOf(panel, "Remember_Box_Grid/Box_0" + std::to_string(i + 1) + "/BG"));
    for (CursorMover mover : {CursorMover::UP, CursorMover::DOWN, CursorMover::LEFT, CursorMover::RIGHT})
        defaultNode->LinkNode(mover, boxes[0]);
    // Each pass joins a box with its right neighbour in both directions, so three passes serve
    // four boxes. The last pass, i = 2, joins boxes[2] and boxes[3]; a fourth would read past the
    // array.
    for (int i = 0; i < 3; ++i) {
        boxes[i]->LinkNode(CursorMover::RIGHT, boxes[i + 1]);
        boxes[i + 1]->LinkNode(CursorMover::LEFT, boxes[i]);
    }
    SetTag("box1", boxes[0]);
}

CorpseCursorController::CorpseCursorController() {
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(CursorPanelObject<Ingame_Corpse>()));
    Setup();
}

// Fills the whole grid first and links it in a second loop, because a cell links to the cells
// below and to its right, which a single pass would not have made yet.
void CorpseCursorController::InitNodes() {
    pf::SceneObject* panel = CursorPanelObject<Ingame_Corpse>();
    constexpr int kColumns = 3, kRows = 4;
    CursorNode* grid[kRows][kColumns];
    for (int i = 0; i < kRows * kColumns; ++i) {
        // Part numbers run row by row from 1 and have two digits. So i = 4 is "Inven_05" at row 1,
        // column 1, and i = 10 is "Inven_11" at row 3, column 1.
        const std::string number = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        grid[i / kColumns][i % kColumns] = MakeNode<CursorNode>(CursorPartOf(panel, "ItemParent/Inven_" + number));
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            CursorNode* node = grid[row][column];
            // The four bounds checks keep the indices inside the grid and leave its edges
            // unlinked, so the cursor does not wrap. The corner grid[0][0] gets DOWN and RIGHT
            // only.
            if (row > 0) node->LinkNode(CursorMover::UP, grid[row - 1][column]);
            if (row + 1 < kRows) node->LinkNode(CursorMover::DOWN, grid[row + 1][column]);
            if (column > 0) node->LinkNode(CursorMover::LEFT, grid[row][column - 1]);
            if (column + 1 < kColumns) node->LinkNode(CursorMover::RIGHT, grid[row][column + 1]);
        }
    }
    for (CursorMover mover : {CursorMover::UP, CursorMover::DOWN, CursorMover::LEFT, CursorMover::RIGHT})
        defaultNode->LinkNode(mover, grid[0][0]);
    SetTag("inven1", grid[0][0]);
}

// --- own character ---

CharacterCursorController::CharacterCursorController() {
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(CursorPanelObject<Ingame_CharInfo>()));
    defaultNode->invisibleCursor = true;
    Setup();
}

void CharacterCursorController::InitNodes() {
    pf::SceneObject* panel = CursorPanelObject<Ingame_CharInfo>();
    // Index 0 stays null so that the index equals the number in the part's name. Loops over this
    // array must start at 1.
    CursorNode* equip[7] = {};
    for (int slot = 1; slot <= 6; ++slot)
        equip[slot] = MakeNode<CursorNode>(CursorPartOf(panel, "Info/Equip_" + std::to_string(slot)));
    // LEFT is left out here, so that direction has no link from the default node.
    for (CursorMover mover : {CursorMover::UP, CursorMover::DOWN, CursorMover::RIGHT})
        defaultNode->LinkNode(mover, equip[1]);
    // The slots form two columns, 1 to 3 on the left and 4 to 6 on the right. RIGHT adds 3 and
    // LEFT takes 3 away, as in 2 to 5 and back. Each link has its opposite in the table, so a
    // change needs both entries.
    const struct {
        int from;
        CursorMover mover;
        int to;
    } links[] = {{1, CursorMover::DOWN, 2},  {1, CursorMover::RIGHT, 4}, {2, CursorMover::UP, 1},
                 {2, CursorMover::DOWN, 3},  {2, CursorMover::RIGHT, 5}, {3, CursorMover::UP, 2},
                 {3, CursorMover::RIGHT, 6}, {4, CursorMover::DOWN, 5},  {4, CursorMover::LEFT, 1},
                 {5, CursorMover::UP, 4},    {5, CursorMover::DOWN, 6},  {5, CursorMover::LEFT, 2},
                 {6, CursorMover::UP, 5},    {6, CursorMover::LEFT, 3}};
    for (const auto& link : links) equip[link.from]->LinkNode(link.mover, equip[link.to]);
    SetTag("defaultNode", defaultNode);
    // The empty first name keeps the names in step with the slot numbers: slot 1 is tagged
    // "weapon" and slot 4 "head".
    const char* const names[] = {"", "weapon", "arm", "trinket", "head", "cloth", "leg"};
    for (int slot = 1; slot <= 6; ++slot) SetTag(names[slot], equip[slot]);
    // No link in this graph leads to this node; it is reached through its tag.
    CursorNode* info = MakeNode<CursorNode>(CursorPartOf(panel, "Info"));
    info->invisibleCursor = true;
    SetTag("itemPopup", info);
}

// --- category rows over a page of results ---

namespace {

// One category button and the filters under it, as paths relative to the prefix given to
// FillCategories. The pointers refer to string literals, so rows can be copied and returned
// freely.
struct CategoryRows {
    const char* category;
    std::vector<const char*> filters;
};

// The four categories and their filters, in the order the cursor walks them.
std::vector<CategoryRows> NavigatorRows() {
    // The numbers are out of sequence because the list order, not the number, sets the walk.
    // Sorting the entries would change how the cursor moves.
    return {
        {"btns_itemType/btnItemType_01",
         {"check_itemSubType/check_weapon/Check_Weapon_1/Collider",
          "check_itemSubType/check_weapon/Check_Weapon_6/Collider",
          "check_itemSubType/check_weapon/Check_Weapon_4/Collider",
          "check_itemSubType/check_weapon/Check_Weapon_8/Collider",
          "check_itemSubType/check_weapon/Check_Weapon_5/Collider",
          "check_itemSubType/check_weapon/Check_Weapon_2/Collider",
          "check_itemSubType/check_weapon/Check_Weapon_7/Collider",
          "check_itemSubType/check_weapon/Check_Weapon_12/Collider"}},
        {"btns_itemType/btnItemType_02",
         {"check_itemSubType/check_armor/Check_Armor_2/Collider",
          "check_itemSubType/check_armor/Check_Armor_3/Collider",
          "check_itemSubType/check_armor/Check_Armor_1/Collider",
          "check_itemSubType/check_armor/Check_Armor_4/Collider",
          "check_itemSubType/check_armor/Check_Armor_5/Collider"}},
        {"btns_itemType/btnItemType_03",
         {"check_itemSubType/check_food/Check_Food_6/Collider", "check_itemSubType/check_food/Check_Food_7/Collider"}},
        {"btns_itemType/btnItemType_04",
         {"check_itemSubType/check_miscellany/Check_Miscellany_9/Collider",
          "check_itemSubType/check_miscellany/Check_Miscellany_14/Collider",
          "check_itemSubType/check_miscellany/Check_Miscellany_13/Collider"}}};
}

// Holds the same filters in the same order as NavigatorRows, but for another panel whose part
// names have two digits: "Check_Weapon_01" here, "Check_Weapon_1" there. A filter added to one
// table does not appear in the other.
std::vector<CategoryRows> SearchRows() {
    return {{"BigType_01",
             {"Check_Weapon/Check_Weapon_01/Collider", "Check_Weapon/Check_Weapon_06/Collider",
              "Check_Weapon/Check_Weapon_04/Collider", "Check_Weapon/Check_Weapon_08/Collider",
              "Check_Weapon/Check_Weapon_05/Collider", "Check_Weapon/Check_Weapon_02/Collider",
              "Check_Weapon/Check_Weapon_07/Collider", "Check_Weapon/Check_Weapon_12/Collider"}},
            {"BigType_02",
             {"Check_Armor/Check_Armor_02/Collider", "Check_Armor/Check_Armor_03/Collider",
              "Check_Armor/Check_Armor_01/Collider", "Check_Armor/Check_Armor_04/Collider",
              "Check_Armor/Check_Armor_05/Collider"}},
            {"BigType_03", {"Check_Food/Check_Food_06/Collider", "Check_Food/Check_Food_07/Collider"}},
            {"BigType_04",
             {"Check_Miscellany/Check_Miscellany_09/Collider", "Check_Miscellany/Check_Miscellany_14/Collider",
              "Check_Miscellany/Check_Miscellany_13/Collider"}}};
}

// Pads to two digits: 8 gives "SearchItem_08" and 12 gives "SearchItem_12".
std::string ResultName(int number) {
    return "SearchItem_" + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

// Takes the node maker as a callable because nodes are made by the controller, which this free
// function is not part of. For each row it makes the filter nodes first, then hands them over
// together with their category's node.
template <class MakeNodeFn>
static void FillCategories(CategoryCursorNode& node, pf::SceneObject* parent, const std::string& prefix,
                           const std::vector<CategoryRows>& rows, MakeNodeFn make) {
    for (const CategoryRows& row : rows) {
        std::vector<CursorNode*> filters;
        for (const char* filter : row.filters) filters.push_back(make(CursorPartOf(parent, prefix + filter)));
        node.AddCategory(make(CursorPartOf(parent, prefix + row.category)), std::move(filters));
    }
}

NavigatorCursorController::NavigatorCursorController() {
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::Instance();
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(navigator ? navigator->gameObject() : nullptr));
    defaultNode->invisibleCursor = true;
    Setup();
}

// Stacks two compound nodes: the category block above and the page of eight results below. The
// default node leads DOWN or RIGHT into the categories, and DOWN and UP then pass between block
// and page.
void NavigatorCursorController::InitNodes() {
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::Instance();
    pf::SceneObject* panel = navigator ? navigator->gameObject() : nullptr;
    const std::string prefix = "select/Dictionary/items/";
    auto* category = MakeNode<CategoryCursorNode>(CursorPlaceOf(panel));
    FillCategories(*category, panel, prefix, NavigatorRows(),
                   [this](pf::Transform* t) { return MakeNode<CursorNode>(t); });
    std::vector<pf::Ref<pf::Transform>> results;
    for (int i = 1; i <= 8; ++i) results.emplace_back(CursorPartOf(panel, prefix + "list/grid/" + ResultName(i)));
    // Looks the target list up at every page turn instead of keeping a pointer from set-up, so a
    // panel replaced since then is not reached through a stale one. A missing navigator or list
    // throws std::runtime_error at the page turn, not while the graph is built.
    auto list = [] {
        Ingame_TreeNavigator* live = Ingame_TreeNavigator::Instance();
        NavigatorTargetList* targets = live ? live->targetSelectList.Get() : nullptr;
        if (!targets) throw std::runtime_error("NavigatorTargetList not found");
        return targets;
    };
    auto* page = MakeNode<PageCursorNode>(
        CursorPlaceOf(panel), std::move(results), [list] { list()->SearchBeforePage(); },
        [list] { list()->SearchNextPage(); });
    defaultNode->LinkNode(CursorMover::DOWN, category);
    defaultNode->LinkNode(CursorMover::RIGHT, category);
    category->LinkNode(CursorMover::DOWN, page);
    page->LinkNode(CursorMover::UP, category);
    SetTag("category", category);
}

ItemDicCursorController::ItemDicCursorController() {
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(CursorPanelObject<Ingame_MakeItem>()));
    Setup();
}

// Has the same shape as the navigator's graph, with twelve results to a page and the paging calls
// going to the crafting panel itself.
void ItemDicCursorController::InitNodes() {
    pf::SceneObject* panel = CursorPanelObject<Ingame_MakeItem>();
    auto* category = MakeNode<CategoryCursorNode>(CursorPartOf(panel, "SearchParent"));
    FillCategories(*category, panel, "SearchParent/", SearchRows(),
                   [this](pf::Transform* t) { return MakeNode<CursorNode>(t); });
    std::vector<pf::Ref<pf::Transform>> results;
    for (int i = 1; i <= 12; ++i)
        results.emplace_back(CursorPartOf(panel, "SearchParent/SearchList/Grid/" + ResultName(i)));
    // Fetches the crafting panel anew for each page turn, so the callbacks store no panel pointer.
    auto crafting = [] { return &Needed(Ingame_MakeItem::inst(), "Ingame_MakeItem"); };
    auto* page = MakeNode<PageCursorNode>(
        CursorPlaceOf(panel), std::move(results), [crafting] { crafting()->SearchBeforePage(); },
        [crafting] { crafting()->SearchNextPage(); });
    defaultNode->LinkNode(CursorMover::DOWN, category);
    defaultNode->LinkNode(CursorMover::RIGHT, category);
    category->LinkNode(CursorMover::DOWN, page);
    page->LinkNode(CursorMover::UP, category);
    SetTag("category", category);
}

// --- crafting ---

MakeItemCursorController::MakeItemCursorController() {
    defaultNode = MakeNode<SpecificCursorNode>(CursorPlaceOf(CursorPanelObject<Ingame_MakeItem>()));
    defaultNode->invisibleCursor = true;
    Setup();
}

// Describes the crafting tree as a table of moves and applies it at the end. All nodes must be
// made before the table, since it copies their pointers.
void MakeItemCursorController::InitNodes() {
    pf::SceneObject* panel = CursorPanelObject<Ingame_MakeItem>();
    auto node = [this, panel](const char* path) {
        return MakeNode<SpecificCursorNode>(CursorPartOf(panel, std::string("MakeParent/") + path));
    };
    // Takes the panel object itself, not the transform of one of its parts as the nodes below do.
    CursorNode* high = MakeNode<HighRankCursorNode>(panel);
    CursorNode *search = node("SearchBtn"), *back = node("Return"), *top = node("MakeTree/Top_ItemSet");
    CursorNode *m1 = node("MakeTree/Middle_ItemSet_1"), *m2 = node("MakeTree/Middle_ItemSet_2");
    // Index 0 is a null filler here and in the next array, so b[1] is "Bottom_ItemSet_1" and
    // more[1] is "More_01".
    CursorNode* b[5] = {nullptr, node("MakeTree/Bottom_ItemSet_1"), node("MakeTree/Bottom_ItemSet_2"),
                        node("MakeTree/Bottom_ItemSet_3"), node("MakeTree/Bottom_ItemSet_4")};
    CursorNode* more[5] = {nullptr, node("MakeTree/More/More_01"), node("MakeTree/More/More_02"),
                           node("MakeTree/More/More_03"), node("MakeTree/More/More_04")};
    struct Row {
        CursorNode* from;
        CursorNode *up, *down, *left, *right;
    };
    // Columns are the start node, then UP, DOWN, LEFT and RIGHT; nullptr means no move. Moves need
    // not reverse: UP from b[2] goes to m1, but DOWN from m1 goes to b[1]. Likewise search and
    // back go UP to high, whose DOWN leads to top. No row leads back to the default node.
    const Row rows[] = {
        {defaultNode, high, m1, nullptr, top},
        {high, nullptr, top, nullptr, nullptr},
        {top, high, m1, nullptr, search},
        {search, high, m2, top, back},
        {back, high, m2, search, nullptr},
        {m1, top, b[1], nullptr, m2},
        {m2, top, b[3], m1, nullptr},
        {b[1], m1, more[1], nullptr, b[2]},
        {b[2], m1, more[2], b[1], b[3]},
        {b[3], m2, more[3], b[2], b[4]},
        {b[4], m2, more[4], b[3], nullptr},
        {more[1], b[1], nullptr, nullptr, more[2]},
        {more[2], b[2], nullptr, more[1], more[3]},
        {more[3], b[3], nullptr, more[2], more[4]},
        {more[4], b[4], nullptr, more[3], nullptr},
    };
    for (const Row& row : rows) {
        if (row.up) row.from->LinkNode(CursorMover::UP, row.up);
        if (row.down) row.from->LinkNode(CursorMover::DOWN, row.down);
        if (row.left) row.from->LinkNode(CursorMover::LEFT, row.left);
        if (row.right) row.from->LinkNode(CursorMover::RIGHT, row.right);
    }
    SetTag("hiRankList", high);
}

// --- the island map ---

MiniMapCursorController::MiniMapCursorController() {
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(CursorPanelObject<Ingame_MiniMap>()));
    defaultNode->invisibleCursor = true;
    Setup();
}

void MiniMapCursorController::InitNodes() {
    pf::SceneObject* panel = CursorPanelObject<Ingame_MiniMap>();
    // An area's part on the map, the tag of its node, and the tags of the areas the cursor can
    // move to from it.
    struct Area {
        const char* object;
        const char* tag;
        std::vector<const char*> neighbours;
    };
    // Apart from the last row, each pair of neighbours is listed from both sides, as A1 names C1
    // and C1 names A1. A new area therefore has to be added to its neighbours' lists too.
    const Area areas[] = {
        {"Map/1", "A1", {"A3", "B2", "C1"}},
        {"Map/2", "A3", {"A1", "B2", "B3", "A4"}},
        {"Map/3", "A4", {"A3", "B3", "B8", "B5"}},
        {"Map/4", "B2", {"A1", "A3", "B3", "C2", "C1"}},
        {"Map/5", "B3", {"B2", "A3", "A4", "B5", "C4", "D3", "C2"}},
        {"Map/6", "B5", {"A4", "B3", "C4", "C6", "B8"}},
        {"Map/7", "B6", {"B8", "C7"}},
        {"Map/8", "B8", {"A4", "B5", "C6", "C7", "B6"}},
        {"Map/9", "C1", {"A1", "B2", "C2", "D1"}},
        {"Map/10", "C2", {"B2", "B3", "C1", "D1", "E2", "E3", "D3"}},
        {"Map/11", "C4", {"B3", "B5", "D5", "C6", "D3"}},
        {"Map/12", "C6", {"B5", "B8", "C4", "C7", "D5", "E5", "E7"}},
        {"Map/13", "C7", {"B8", "B6", "C6", "E7", "F8"}},
        {"Map/14", "D1", {"C1", "C2", "E2"}},
        {"Map/15", "D3", {"B3", "C2", "C4", "E3", "D5", "F4"}},
        {"Map/16", "D5", {"C4", "C6", "D3", "E5", "F4"}},
        {"Map/17", "E2", {"D1", "C2", "E3"}},
        {"Map/18", "E3", {"C2", "D3", "E2", "F4"}},
        {"Map/19", "E5", {"C6", "D5", "E7", "F4"}},
        {"Map/20", "E7", {"C6", "C7", "E5", "F8"}},
        {"Map/21", "F4", {"E3", "D3", "D5", "E5"}},
        {"Map/22", "F8", {"C7", "E7"}},
        // The prison camp, drawn on the spot of C4; no area lists it.
        {"Map/11", "S1", {"B3", "B5", "D5", "C6", "D3"}},
    };
    // Two passes are needed because neighbours are looked up by tag and a row may name a later
    // one: A1 lists A3, whose node does not exist yet when A1's is made.
    std::vector<CursorNode*> nodes;
    for (const Area& area : areas) {
        nodes.push_back(MakeNode<CursorNode>(CursorPartOf(panel, area.object)));
        SetTag(area.tag, nodes.back());
    }
    // Nodes were added in table order, so nodes[i] belongs to areas[i]. These links name no
    // direction, unlike those of the other panels. C4 and S1 give two separate nodes on the part
    // "Map/11", and S1 can be left by links but not entered by one.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const char* neighbour : areas[i].neighbours) nodes[i]->LinkNode(GetCursorNode(neighbour));
}

// --- panels without a graph ---

HackingCursorController::HackingCursorController() {
    // The node stands on the choices panel, so this controller depends on Ingame_Choices being
    // there when it is built.
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(CursorPanelObject<Ingame_Choices>()));
    defaultNode->invisibleCursor = true;
    Setup();
}

// Leaves invisibleCursor as the node was made with it, as the corpse and item search controllers
// also do.
RestCursurController::RestCursurController() {
    defaultNode = MakeNode<CursorNode>(CursorPlaceOf(CursorPanelObject<Ingame_Rest>()));
    Setup();
}
