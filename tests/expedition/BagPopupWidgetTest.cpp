// The bag popup as the map makes it and the player sees it: made hidden from
// its template by the map screen, opened by the map's item-list button, its
// rows with their marks, and the detail's higher items, make tree and lines
// walked by presses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_TopItem.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using ZuMakeTreeSetForTest = Duskwarden::PvE::ZuUIP_MakeTree_ItemSet;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuUIP_ExpeditionUI;
using BagPopUp = Duskwarden::PvE::ZuUIP_Expedition_BagPopUp;
using BagRow = Duskwarden::PvE::ZuUIP_Expedition_BagPopUp_Item;
using TopRow = Duskwarden::PvE::ZuUIP_Expedition_BagPopUp_TopItem;

// Builds the map screen and its bag popup from their templates and checks what the widgets show.
// The constructor puts the template loader and the item table in place first, because the map
// makes the popup itself and the fixture only fetches it. Tests put items into the run's bag or
// storage, open the popup through the map and read the rows that are live in the list views.
// Presses then move the detail from an item to what it makes and down to its materials.
ItemData BagWidgetRow(std::int32_t code, ItemType type = ItemType::MATERIAL) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.itemGrade = Duskwarden::Model::ItemGrade::COMMON;
    row.initialBundleQty = 2;
    row.maxInventorOverlapQty = 5;
    row.mapTypeList = {MapType::EXPEDITION};
    return row;
}

// 10 and 11 make 20; 30 is a plain material that does not stack; 40 a
// weapon a unit can wear.
class BagPopupWidgetTest : public dwtest::NoticeSceneFixture {
protected:
    // All of this runs before SetUp, so the base constructor must already have provided the scene
    // and its run.
    BagPopupWidgetTest() {
        dwtest::LoadTemplateAssetsFromRegistry();
        ItemDB::Model model;
        ItemData plain = BagWidgetRow(30);
        // A stack limit of 1 is what leaves the count label of this row empty.
        plain.maxInventorOverlapQty = 1;
        ItemData knife = BagWidgetRow(40, ItemType::WEAPON);
        knife.maxInventorOverlapQty = 1;
        model.items = {BagWidgetRow(10), BagWidgetRow(11), BagWidgetRow(20), plain, knife};
        ItemCombinationData recipe;
        recipe.code = 1;
        recipe.augend = 10;
        recipe.addend = 11;
        recipe.result = 20;
        recipe.mapType = {MapType::EXPEDITION};
        model.itemCombination = {recipe};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        run = ZuPvEScene::p_sGameManager();
        map = Build("UI/Test_BagPopupMap", ZuUIP_ExpeditionUI::BuildTemplate)->GetComponent<ZuUIP_ExpeditionUI>();
        map->Initialize();
        popup = map->p_bagPopup();
    }
    // Both the loader and the table are global and would otherwise stay for the next test.
    ~BagPopupWidgetTest() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        GameDB::set_item(nullptr);
    }
    // The target list is a parameter, so that the bag and the storage are filled the same way.
    void Put(std::vector<Duskwarden::Model::FieldItem>& into, std::int32_t code, std::int32_t quantity = 1) {
        Duskwarden::Model::FieldItem item;
        item.item = code;
        item.quantity = quantity;
        into.push_back(item);
    }
    // The shown rows of a list that are bound to an entry.
    template <class Row>
    static std::vector<Row*> ShownRows(ZuUIScrollView* view) {
        // Live items may be hidden or not bound to an entry; those are left out. The order is that
        // of the view, which the tests rely on when they index the result.
        std::vector<Row*> out;
        for (ZuUIScrollViewItem* item : view->LiveItems())
            if (auto* row = dynamic_cast<Row*>(item); row && row->gameObject()->ActiveSelf() && row->IsBound())
                out.push_back(row);
        return out;
    }
    std::vector<BagRow*> Rows() const { return ShownRows<BagRow>(popup->p_listView()); }
    std::vector<TopRow*> UpperRows() const { return ShownRows<TopRow>(popup->p_topView()); }
    // Calls the button's handler directly; only the first test goes through real taps on the menu.
    void Open() {
        map->OnClick_Btn_ItemList();
        Step(2);
    }
    // A null object counts as hidden, so a false result does not prove that the widget exists.
    static bool Shown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }

    ZuPvEGameManager* run = nullptr;
    ZuUIP_ExpeditionUI* map = nullptr;
    BagPopUp* popup = nullptr;
};

TEST_F(BagPopupWidgetTest, TheMapMakesItHiddenAndTheMenusItemListButtonOpensIt) {
    ASSERT_NE(popup, nullptr) << "made from its template";
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(popup->transform()->IsChildOf(map->transform()));
    // The item-list button is tapped only after the menu is confirmed open.
    Tap(ZuUIComponent::FindChildObject(map->transform(), "Button_Menu"));
    ASSERT_TRUE(map->p_goMenuSelected()->ActiveSelf());
    Tap(ZuUIComponent::FindChildObject(map->transform(), "Button_ItemList"));
    Step(2);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    // An empty run: "Empty" in the list and in the detail.
    EXPECT_TRUE(Shown(popup->p_listEmpty()));
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Shown(popup->p_detailEmpty()));
    EXPECT_FALSE(Shown(popup->p_info()));
    Tap(ZuUIComponent::FindChildObject(popup->transform(), "Button_Close"));
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

TEST_F(BagPopupWidgetTest, RowsShowTheirCountPlaceAndWhetherTheyMakeAnything) {
    Put(run->p_Bag.FieldItems, 10, 3);
    Put(run->p_Bag.FieldItems, 30);
    Put(run->p_Warehouse.FieldItems, 11, 5);
    // The worn row comes from a unit of the team, so this test has to build a team with one
    // equipped unit.
    run->myTeam = std::make_shared<Duskwarden::PvE::ZuPvETeam>();
    run->myTeam->SetTeam(true);
    ExpeditionUnitData unitRow;
    unitRow.unitClass = 1;
    unitRow.unitGrade = 201;
    unitRow.health = 100;
    unitRow.stamina = 50;
    auto unit = std::make_shared<Duskwarden::PvE::ZuPvECharacter>(unitRow);
    unit->SetSkinCode(1001);
    const std::vector<std::int32_t> worn{40};
    ASSERT_TRUE(Duskwarden::PvE::ZuPvECharacter::SetEquip(&worn, unit.get()));
    run->myTeam->AddCharacter(Duskwarden::PvE::ZuPvETeam::CharacterID::FIRST, unit);
    Open();
    EXPECT_FALSE(Shown(popup->p_listEmpty()));
    const std::vector<BagRow*> rows = Rows();
    // The loop below indexes four rows, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 4u);
    // In the expected order 10 and 11 lead because they make 20, even though 11 lies in the
    // storage. Of the two that make nothing, 40 comes first because a unit wears it.
    const struct {
        std::int32_t code;
        const char* number;
        bool bag, warehouse, worn, dimd;
    } cases[] = {
        {10, "x3", true, false, false, false}, // a material of 20, in the bag
        {11, "x5", false, true, false, false}, // a material of 20, in the storage
        {40, "", false, false, true, true},    // worn by the first unit, makes nothing
        {30, "", true, false, false, true},    // does not stack, makes nothing
    };
    // Compares the popup's data with the visible widgets, so that no entry is left without a row.
    ASSERT_EQ(popup->p_rows().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.code);
        const BagRow* row = rows[i];
        EXPECT_EQ(row->p_info()->fieldItem.item, c.code);
        EXPECT_EQ(row->p_labelNumber()->Text(), c.number);
        EXPECT_EQ(Shown(row->p_bagMark()), c.bag);
        EXPECT_EQ(Shown(row->p_warehouseMark()), c.warehouse);
        // The dimming marks items that make nothing: 40 and 30, but not the two materials.
        EXPECT_EQ(Shown(row->p_dimd()), c.dimd);
        EXPECT_EQ(Shown(row->p_character()), c.worn);
        EXPECT_FALSE(Shown(row->p_selected()));
    }
}

TEST_F(BagPopupWidgetTest, PressingARowThenItsUpperItemAndAMaterialWalksTheDetail) {
    Put(run->p_Bag.FieldItems, 10);
    Put(run->p_Bag.FieldItems, 30);
    Open();
    std::vector<BagRow*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Row 0 is 10, since a material of a higher item is sorted before the plain 30.
    rows[0]->OnClick_Btn();
    Step(2);
    EXPECT_TRUE(Shown(rows[0]->p_selected()));
    EXPECT_FALSE(Shown(rows[1]->p_selected()));
    ASSERT_EQ(popup->p_detailItem()->code, 10);
    EXPECT_TRUE(Shown(popup->p_info()));
    EXPECT_FALSE(Shown(popup->p_detailEmpty()));
    // A material: its higher item, no recipe, no lines, no middle sets.
    std::vector<TopRow*> upper = UpperRows();
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_EQ(upper[0]->p_item()->code, 20);
    EXPECT_FALSE(Shown(upper[0]->p_active())) << "11 is missing, so 20 cannot be made now";
    EXPECT_FALSE(Shown(popup->p_topEmpty()));
    EXPECT_TRUE(Shown(popup->p_noMake()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(popup->p_line(i)->gameObject())) << i;
    }
    EXPECT_TRUE(Shown(popup->p_itemSet(0).gameObject()));
    // The count is the item's initial bundle of 2, not the quantity held, which is 1.
    EXPECT_EQ(popup->p_itemSet(0).p_labelCount()->Text(), "2개");
    EXPECT_FALSE(Shown(popup->p_itemSet(1).gameObject()));
    EXPECT_FALSE(Shown(popup->p_itemSet(2).gameObject()));
    // No placement is set up for these items, so neither location block shows.
    EXPECT_FALSE(Shown(popup->p_location(0)));
    EXPECT_FALSE(Shown(popup->p_location(1)));

    // Up to 20: both materials, the lines coloured by what is held.
    upper[0]->OnClick_Btn();
    Step(2);
    ASSERT_EQ(popup->p_detailItem()->code, 20);
    EXPECT_TRUE(Shown(popup->p_topEmpty())) << "nothing is made of 20";
    EXPECT_FALSE(Shown(popup->p_noMake()));
    // With 10 held and 11 missing, the left line has the colour of a held item, while the right
    // and the top have the other.
    const struct {
        int line;
        pf::Color colour;
    } lines[] = {{0, BagPopUp::HAVE_NOT()}, {1, BagPopUp::HAVE()}, {2, BagPopUp::HAVE_NOT()}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        ASSERT_TRUE(Shown(popup->p_line(l.line)->gameObject()));
        const pf::Color c = popup->p_line(l.line)->GetColor();
        EXPECT_FLOAT_EQ(c.r, l.colour.r);
        EXPECT_FLOAT_EQ(c.g, l.colour.g);
        EXPECT_FLOAT_EQ(c.a, l.colour.a);
    }
    // Set 0 is the shown item, and sets 1 and 2 are its left and right materials.
    EXPECT_EQ(popup->p_itemSet(1).p_item()->code, 10);
    EXPECT_EQ(popup->p_itemSet(2).p_item()->code, 11);
    EXPECT_FALSE(Shown(popup->p_itemSet(1).p_more())) << "10 is no made item";

    // Down to the right material.
    popup->p_itemSet(2).OnClick();
    Step(2);
    ASSERT_EQ(popup->p_detailItem()->code, 11);
    EXPECT_TRUE(Shown(popup->p_noMake()));
    EXPECT_FALSE(Shown(popup->p_itemSet(2).gameObject()));
}

TEST_F(BagPopupWidgetTest, TheInfoButtonsFieldItemCarriesTheItemsStats) {
    using Duskwarden::Model::ItemBaseAbility;
    ItemData gun = BagWidgetRow(50, ItemType::WEAPON);
    gun.weaponType = ItemData::WeaponType::THROW;
    gun.loadingCapacity = 6;
    gun.properties = {ItemBaseStat(ItemBaseAbility::ITEM_AP, 12.0f)};
    ItemData vest = BagWidgetRow(51, ItemType::CHEST_PROTECTOR);
    // The vest has the same capacity as the gun but must come out with 0 loaded, so the capacity
    // alone is not enough to fill it.
    vest.loadingCapacity = 6;
    vest.properties = {ItemBaseStat(ItemBaseAbility::ITEM_DP, 7.0f)};
    const struct {
        const ItemData* item;
        float offence, defence;
        std::int32_t loaded;
    } cases[] = {{&gun, 12.0f, 0.0f, 6}, {&vest, 0.0f, 7.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->code);
        // Called on the type, without a popup, and the rows need not be in the table. The attack
        // stat becomes offence, 12, and the defence stat defence, 7; a stat the row lacks gives 0.
        const Duskwarden::Model::FieldItem made = ZuMakeTreeSetForTest::InfoItemOf(*c.item);
        EXPECT_EQ(made.item, c.item->code);
        // Again the initial bundle from BagWidgetRow.
        EXPECT_EQ(made.quantity, 2);
        EXPECT_FLOAT_EQ(made.offence, c.offence);
        EXPECT_FLOAT_EQ(made.defence, c.defence);
        EXPECT_EQ(made.loadingQuantity, c.loaded);
    }
}

} // namespace
