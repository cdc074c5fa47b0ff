// The dictionary's item popup on a small recipe world: the crafting tree at
// each depth, where an item is found, what it makes, and the arrows, tree
// steps and returns with the history they keep.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_ItemDetailPopup.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/ui/Label.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/InputFixture.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
using Popup = ZuUIL_Dictionary_ItemDetailPopup;
using Codes = std::vector<int>;

// Materials A..D, the crafted material AB, blades: B1 = AB + C, B2 = A + B,
// B3 without recipe, B4 = B1 + AB (three levels). CITY is made from A on the
// city map only. FOOD is found at random and placed nowhere.
constexpr int A = 210001, B = 210002, C = 210003, AB = 210010, CITY = 219999;
// Opens the item popup on a hand-made item, recipe and area world and checks what it shows after
// each open, click and close. The fixture fills the shared tables and texts and takes the popup
// from the popup manager; Open hands it an item with an optional list to page through and an
// optional close action. The helpers then read the result back from the scene by child name or
// from the popup's own accessors. The tables have to stay in place while the popup is in use,
// because the list and the shown item are pointers into them.
constexpr int B1 = 110001, B2 = 110002, B3 = 110003, B4 = 110004, FOOD = 160001;

// Each row lies on exactly one map, the island TARSEL unless told otherwise, and has the same
// COMMON grade, so grade never separates two items in these tests.
ItemData ItemPopupRow(int code, ItemType type, Weapon weapon = Weapon::NONE, MapType map = MapType::TARSEL) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<int>(type);
    row.weaponType = weapon;
    row.itemGrade = ItemGrade::COMMON;
    row.mapTypeList = {map};
    return row;
}

// The order of the two parts matters to the tree test: the augend is expected in the left slot and
// the addend in the right one, so AB + C reads as AB, C and not C, AB.
ItemCombinationData ItemPopupRecipe(int code, int augend, int addend, int result, MapType map = MapType::TARSEL) {
    ItemCombinationData recipe;
    recipe.code = code;
    recipe.augend = augend;
    recipe.addend = addend;
    recipe.result = result;
    recipe.mapType = {map};
    return recipe;
}

// Areas lie on TARSEL and take pairs of item code and count. The counts matter beyond being shown:
// they decide the order in which an item's areas are named.
FieldTypeData ItemPopupArea(int code, std::initializer_list<std::pair<int, int>> items) {
    FieldTypeData area;
    area.code = code;
    area.mapType = MapType::TARSEL;
    for (auto [item, count] : items) area.fixedItems.Set(item, count);
    return area;
}

class DictionaryItemPopup : public uiinput::InputFixture {
protected:
    DictionaryItemPopup() {
        RegisterUi();
        RegisterFeaturesCodex();
        // The two registrations come first because the templates are read from the registry they
        // fill, and the screens, this popup among them, are then made from those templates.
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        ItemDB::Model model;
        for (int code : {A, B, C, AB}) model.items.push_back(ItemPopupRow(code, ItemType::MATERIAL));
        // CITY is the one item off the island. That keeps it out of the like items of the island
        // materials, which the paging test relies on.
        model.items.push_back(ItemPopupRow(CITY, ItemType::MATERIAL, Weapon::NONE, MapType::SEOUL));
        for (int code : {B1, B2, B3, B4}) model.items.push_back(ItemPopupRow(code, ItemType::WEAPON, Weapon::BLADE));
        ItemData food = ItemPopupRow(FOOD, ItemType::HEALTH_FOOD);
        // This is what tells FOOD from B3. Neither has an area or a recipe, but FOOD is expected
        // to read "In anywhere." and B3 to read as an empty text.
        food.randomQuantity = 2;
        model.items.push_back(food);
        // B4 needs the deepest tree: B1 + AB on the second level, then AB + C under B1 and A + B
        // under AB. A is used by recipes 1, 3 and 5 and C by recipes 2 and 5, which gives the
        // product counts 3 and 2 checked below.
        model.itemCombination = {ItemPopupRecipe(1, A, B, AB), ItemPopupRecipe(2, AB, C, B1),
                                 ItemPopupRecipe(3, A, B, B2), ItemPopupRecipe(4, B1, AB, B4),
                                 ItemPopupRecipe(5, A, C, CITY, MapType::SEOUL)};
        // The item table is set before the area table is built, since that one is given
        // GameDB::item().
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        FieldTypeDB::Model fields;
        fields.fields = {ItemPopupArea(1, {{A, 3}}), ItemPopupArea(2, {{A, 5}, {C, 1}})};
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), GameDB::item()));

        // The texts are set under the keys the popup looks up, some of them Korean sentences. The
        // {0} takes the joined area names, so Factory and Harbor become "In Factory, Harbor."
        LocalizationDB::localData.Set("Concept/Map_Name/HARBOR", "Harbor");
        LocalizationDB::localData.Set("Concept/Map_Name/FACTORY", "Factory");
        LocalizationDB::localData.Set("에 등장합니다.", "In {0}.");
        LocalizationDB::localData.Set("무작위위치", "anywhere");
        LocalizationDB::localData.Set("제작으로만 만들 수 있습니다", "Crafted only.");

        popup = ZuUIPopupManager::Instance().p_itemDetail();
    }
    // The popups, texts and tables are reached through statics and would carry over into the next
    // test. The popups go first, as they may still point at rows of the item table.
    ~DictionaryItemPopup() override {
        ZuUIPopupManager::Instance().Clear();
        LocalizationDB::localData.clear();
        GameDB::Clear();
    }

    // The address is that of the row inside the table, not of a copy, so it holds only while this
    // table is set. Use codes the constructor has put there.
    static const ItemData* Item(int code) { return &GameDB::item()->Find(code); }
    // The list is what the arrows page through and may be left empty; the code is the item shown
    // first. The payload has to be a ZuDictionaryItemInfo inside the any, as a value of another
    // type leaves the popup without data.
    void Open(int code, const Codes& list = {}, std::function<void()> closeCall = {}) {
        auto rows = std::make_shared<std::vector<const ItemData*>>();
        for (int c : list) rows->push_back(Item(c));
        popup->SetData(std::any(ZuDictionaryItemInfo(rows, Item(code), std::move(closeCall))));
    }
    // Gives 0 when the popup has no current item, a code that no row here uses.
    int Shown() const { return popup->p_curItemData() ? popup->p_curItemData()->code : 0; }
    // A child that is not found counts as not visible, so a false result does not prove that the
    // child exists.
    bool Visible(const char* name) const {
        pf::SceneObject* object = ZuObjectFinder::FindChild(popup->gameObject(), name);
        return object && object->ActiveSelf();
    }
    std::string Text(const char* name) const {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(popup->gameObject(), name, false);
        return label ? label->Text() : "<none>";
    }
    // The shown tree slots' items, in slot order, 0 for a hidden slot.
    Codes Tree() const {
        // Slot 0 is the item itself, 1 and 2 are its parts, 3 and 4 the parts of slot 1, 5 and 6
        // the parts of slot 2.
        Codes codes;
        for (int i = 0; i < Popup::TREE_SLOT_COUNT; ++i) {
            const auto* slot = popup->p_treeItem(i);
            // An empty slot keeps its place as 0 instead of being skipped, so a part that lands in
            // the wrong slot shows up in the comparison.
            codes.push_back(slot->gameObject()->ActiveSelf() && slot->GetItemData() ? slot->GetItemData()->code : 0);
        }
        return codes;
    }

    Popup* popup = nullptr;
};

// Each tree is checked together with its lines: the top line belongs to the item's own recipe, the
// left and right ones to the recipes of slots 1 and 2. B1 has a left line only, because AB is
// crafted and C is not.
TEST_F(DictionaryItemPopup, TheTreeShowsAtMostThreeLevelsWithItsLines) {
    ASSERT_NE(popup, nullptr);
    struct Case {
        int item;
        Codes slots;
        bool noMake, top, left, right;
    };
    // B4 has to stay last: the checks after the loop read the tree it leaves open.
    const Case cases[] = {
        {B3, {B3, 0, 0, 0, 0, 0, 0}, true, false, false, false},
        {B2, {B2, A, B, 0, 0, 0, 0}, false, true, false, false},
        {B1, {B1, AB, C, A, B, 0, 0}, false, true, true, false},
        {B4, {B4, B1, AB, AB, C, A, B}, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Open(c.item);
        EXPECT_EQ(Tree(), c.slots);
        EXPECT_EQ(Visible("Label_NoMake"), c.noMake);
        EXPECT_EQ(Visible("LineTop"), c.top);
        EXPECT_EQ(Visible("LineLeft"), c.left);
        EXPECT_EQ(Visible("LineRight"), c.right);
    }
    // Below the third level a material with a recipe of its own is marked, not opened.
    EXPECT_TRUE(ZuObjectFinder::FindChild(popup->gameObject(), "Bottom_ItemSet_1")->transform()->Find("More")->gameObject()->ActiveSelf());
    // With B4 open, the first bottom set holds AB, which A + B makes, and the second holds C,
    // which no recipe makes.
    EXPECT_FALSE(ZuObjectFinder::FindChild(popup->gameObject(), "Bottom_ItemSet_2")->transform()->Find("More")->gameObject()->ActiveSelf());
}

TEST_F(DictionaryItemPopup, WhereAnItemIsFoundAndWhatItMakes) {
    struct Case {
        int item;
        std::string find;
        std::size_t products;
    };
    // A lies in area 1 three times and in area 2 five times, so Factory is named before Harbor. C
    // lies in area 2 only.
    const Case cases[] = {
        {A, "In Factory, Harbor.", 3},    // the largest count first; its products on either map
        {FOOD, "In anywhere.", 0},        // placed nowhere, found at random
        {B2, "Crafted only.", 0},         // placed nowhere, crafted
        {B3, "", 0},                      // neither
        {C, "In Factory.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Open(c.item);
        EXPECT_EQ(Text("Label_FindDescDetail"), c.find);
        // Products are counted across maps: C goes into B1 on the island and into CITY in the
        // city, which makes 2. The label for an item that makes nothing has to agree with this
        // count.
        EXPECT_EQ(Item(c.item)->GetSynthesizableItems().size(), c.products);
        EXPECT_EQ(Visible("Label_NoHighRank"), c.products == 0);
        EXPECT_FALSE(Visible("ItemSkill")) << "no skill";
        EXPECT_EQ(Text("Label_Bullet"), "") << "no ammunition";
    }
}

// The walk is B2, B1, AB, then a like item of AB, with one history entry for each real move. Three
// returns lead back over AB and B1 to B2.
TEST_F(DictionaryItemPopup, ArrowsStepsAndReturnsWalkTheHistoryBack) {
    int closed = 0;
    // B2 stands third of four, so there is a neighbour on both sides and one step right reaches
    // the end of the list.
    Open(B2, {B4, B3, B2, B1}, [&closed] { ++closed; });
    EXPECT_TRUE(Visible("Btn_Left"));
    EXPECT_FALSE(Visible("Btn_Return"));

    popup->OnClick_Btn_Rigth();
    EXPECT_EQ(Shown(), B1);
    popup->OnClick_Btn_Rigth();
    EXPECT_EQ(Shown(), B1) << "no wrap at the end";
    // Two presses leave one entry: the press at the end of the list moved nothing and so must not
    // be recorded.
    EXPECT_EQ(popup->p_historySize(), 1u);
    EXPECT_TRUE(Visible("Btn_Return"));

    // The popup gives out its slots as const, while the click handler changes state, hence the
    // cast. Slot 1 of B1 is AB.
    const_cast<ZuUIL_Dictionary_EquipmentPopup_TreeItem*>(popup->p_treeItem(1))->OnClick_Btn_Info(); // AB
    EXPECT_EQ(Shown(), AB);
    EXPECT_TRUE(Visible("Btn_Left")) << "now paging AB's like items";
    popup->OnClick_Btn_Rigth();
    EXPECT_NE(Shown(), AB);
    EXPECT_EQ(popup->p_historySize(), 3u);

    for (int i = 0; i < 3; ++i) popup->OnClick_Btn_Reverse();
    EXPECT_EQ(Shown(), B2);
    EXPECT_FALSE(Visible("Btn_Return"));
    popup->OnClick_Btn_Reverse();
    EXPECT_EQ(Shown(), B2) << "nothing left to return to";

    // One more step is taken so that there is history again when the popup closes; otherwise the
    // size of 0 below would hold without Close clearing anything.
    popup->OnClick_Btn_Left();
    popup->Close();
    // The close action and the history are read only after these steps, which give the closing
    // time to finish.
    Step(30);
    EXPECT_EQ(closed, 1) << "the opener's action runs after steps too";
    EXPECT_EQ(popup->p_historySize(), 0u);
    Open(B3);
    EXPECT_FALSE(Visible("Btn_Return")) << "a new opening starts without history";
}

// An opening without a list stays without one: a tree step, which in the test above brings in the
// like items, must leave the list empty here.
TEST_F(DictionaryItemPopup, OpenedWithoutAListItNeverPages) {
    Open(B4);
    EXPECT_FALSE(Visible("Btn_Left"));
    EXPECT_FALSE(Visible("Btn_Right"));
    const_cast<ZuUIL_Dictionary_EquipmentPopup_TreeItem*>(popup->p_treeItem(1))->OnClick_Btn_Info();
    // Slot 1 of B4 is B1.
    EXPECT_EQ(Shown(), B1);
    EXPECT_FALSE(Visible("Btn_Left")) << "also after a tree step";
    EXPECT_TRUE(popup->p_data()->p_listData().empty());

    // A product outside its like items (a city item) is still shown.
    Open(A, {A, B});
    // CITY is a product of A but lies on another map than A's like items, so it has no place in a
    // list to page from. The move is still recorded, as the return to A shows.
    popup->SetUI(Item(CITY), true);
    EXPECT_EQ(Shown(), CITY);
    EXPECT_FALSE(Visible("Btn_Left"));
    popup->OnClick_Btn_Reverse();
    EXPECT_EQ(Shown(), A);

    // Data of another kind leaves it empty.
    popup->SetData(std::any(7));
    // The any holds an int here, not a ZuDictionaryItemInfo.
    EXPECT_FALSE(popup->p_hasData());
}

} // namespace
