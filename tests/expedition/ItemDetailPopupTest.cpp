// The item detail popup built from its registered template over a small item
// table: paging through the opener's list at both ends, the back stack over
// two jumps, the crafting tree three levels deep, and items without recipe,
// skill or place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_ItemDetailPopUpUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/expedition/CraftTableRows.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/ExpeditionItemSkillsDouble.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::LoadableType;
using Duskwarden::Model::MapType;
using Duskwarden::PvE::ZuUIP_ItemDetailPopUpUI;
using Duskwarden::PvE::ZuUIP_SceneUI;
using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

// Blades 201..203 (one grade, no stats: the list runs 203, 202, 201).
// The tree: 300 from 310 + 320; 310 from 311 + 312; 320 from 321 + 322.
// 400 a plain material found at random, 410 a gun, 420 a magazine, 430 food.
ItemData DetailRow(std::int32_t code, ItemType type = ItemType::MATERIAL) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.itemGrade = ItemGrade::COMMON;
    row.initialBundleQty = 2;
    row.maxInventorOverlapQty = 5;
    // Each row is on both maps unless a test narrows it. Item 500 further down is limited to
    // EXPEDITION, which is what drops it from its rebuilt list.
    row.mapTypeList = {MapType::EXPEDITION, MapType::TARSEL};
    return row;
}


class ItemDetailPopupTest : public ::testing::Test {
protected:
    // The order matters: template assets, screens and tables have to be in place before the popup
    // is instantiated and initialized.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        dwtest::LoadTemplateAssetsFromRegistry();
        RegisterExpeditionScreens();
        for (const char* key : {"에 등장합니다.", "최대장전수", "추가탄환장전수", "추가화살장전수"})
            LocalizationDB::localData[key] = std::string("{0}") + key;

        ItemDB::Model model;
        for (std::int32_t code : {201, 202, 203}) {
            ItemData blade = DetailRow(code, ItemType::WEAPON);
            blade.weaponType = WeaponType::BLADE;
            model.items.push_back(blade);
        }
        for (std::int32_t code : {300, 310, 311, 312, 320, 321, 322}) model.items.push_back(DetailRow(code));
        ItemData random = DetailRow(400);
        // With a random quantity and no area in the field table, 400 is the row that gets the
        // random-place text.
        random.randomQuantity = 1;
        model.items.push_back(random);
        ItemData gun = DetailRow(410, ItemType::WEAPON);
        gun.weaponType = WeaponType::GUN;
        gun.loadableType = LoadableType::BULLET;
        // The gun and the magazine share the BULLET type but differ in item type, and that picks
        // the wording: 6 becomes the gun's own capacity, 10 the magazine's additional one.
        gun.loadingCapacity = 6;
        model.items.push_back(gun);
        ItemData magazine = DetailRow(420, ItemType::SPECIAL);
        magazine.loadableType = LoadableType::BULLET;
        magazine.loadingCapacity = 10;
        model.items.push_back(magazine);
        model.items.push_back(DetailRow(430, ItemType::HEALTH_FOOD));
        // The recipe arguments are a number, the two materials and then the product, so the first
        // one makes 300 from 310 and 320.
        model.itemCombination = {dwtest::ExpeditionRecipe(1, 310, 320, 300), dwtest::ExpeditionRecipe(2, 311, 312, 310),
                                 dwtest::ExpeditionRecipe(3, 321, 322, 320)};
        // The model is moved into the table, so from here on rows have to be looked up through
        // GameDB, as Row does.
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));

        // 311 lies in two areas of the expedition.
        FieldTypeDB::Model fields;
        // Two areas, so that the text for 311 has to join two names.
        for (std::int32_t area : {1, 2}) {
            FieldTypeData row;
            row.code = area;
            row.mapType = MapType::EXPEDITION;
            row.fixedItems.Add(311, area);
            fields.fields.push_back(row);
        }
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));

        root = pf::SceneObject::CreateUI("Root");
        pf::SceneObject* object =
            pf::Instantiate(pf::Resources::Load<pf::Template>(ZuUIP_ItemDetailPopUpUI::TEMPLATE_NAME), root);
        ASSERT_NE(object, nullptr);
        popup = object->GetComponent<ZuUIP_ItemDetailPopUpUI>();
        ASSERT_NE(popup, nullptr);
        popup->Initialize();
        // Starts hidden, so an active popup in a test is the result of Open.
        popup->SetActive(false);
    }
    // The tables, texts and doubles are global. They are all reset here, including the skill table
    // and the skill double that only one test sets, so no test has to clean up after itself.
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        LocalizationDB::localData.clear();
        GameDB::set_item(nullptr);
        GameDB::set_fieldType(nullptr);
        GameDB::set_skill(nullptr);
        dwtest::ExpeditionItemSkillsDouble::Clear();
        pf::SceneManager::ClearBuildList();
    }

    // Returns the row from the table that is set at the moment, and the tests compare rows by
    // address. A test that sets another ItemDB must look its rows up again afterwards.
    static const ItemData* Row(std::int32_t code) {
        const ItemData* row = nullptr;
        GameDB::item()->TryFind(code, row);
        return row;
    }
    static std::vector<const ItemData*> Rows(std::initializer_list<std::int32_t> codes) {
        std::vector<const ItemData*> rows;
        for (std::int32_t code : codes) rows.push_back(Row(code));
        return rows;
    }
    static bool Shown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }
    // "(none)" keeps a missing label apart from one whose text is empty.
    static std::string Text(const pf::Ref<pf::ui::Label>& label) { return label ? label->Text() : "(none)"; }
    // The tree nodes' items, none for a hidden node.
    std::vector<const ItemData*> TreeShown() const {
        // A hidden node becomes null instead of being left out, so each position in the result
        // stays tied to one node: 0 is the top, 1 and 2 its materials, 3 and 4 those of node 1, 5
        // and 6 those of node 2.
        std::vector<const ItemData*> shown;
        for (const auto& node : popup->p_uiMakeTree()->treeItems)
            shown.push_back(node && Shown(node->sceneObject()) ? node->itemData : nullptr);
        return shown;
    }
    // The lines in the order top, left, right. Each one belongs to a recipe: that of the top item,
    // of its first material and of its second.
    std::vector<bool> LinesShown() const {
        const auto* tree = popup->p_uiMakeTree();
        return {Shown(tree->goLineTop.Get()), Shown(tree->goLineLeft.Get()), Shown(tree->goLineRight.Get())};
    }

    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    // Belongs to the object instantiated under root; the fixture only keeps a pointer to it.
    ZuUIP_ItemDetailPopUpUI* popup = nullptr;
};

// A page turn puts the item being left on the back stack, and OnReverse takes the last one off
// again without adding anything.
TEST_F(ItemDetailPopupTest, PagingStopsAtBothEndsAndTheBackStackWalksEachPageBack) {
    const auto blades = Row(203)->GetFindItemsByTypes();
    ASSERT_EQ(blades, Rows({203, 202, 201})) << "the dictionary's order";
    popup->Open(blades, Row(203));
    ASSERT_TRUE(popup->activeSelf());
    // Both arrows show even at index 0. They depend on having a list that holds the item, not on
    // the position in it.
    EXPECT_TRUE(Shown(popup->p_goLeftBtn()));
    EXPECT_TRUE(Shown(popup->p_goRightBtn()));
    EXPECT_FALSE(Shown(popup->p_goReverseBtn()));

    // At index 0 there is nothing further left, so the item stays and nothing may reach the stack.
    // Otherwise going back would lead to the same page.
    popup->OnLeft(); // the first page
    EXPECT_EQ(popup->p_itemData(), Row(203));
    EXPECT_TRUE(popup->p_itemStack().empty());

    popup->OnRight();
    popup->OnRight();
    EXPECT_EQ(popup->p_itemData(), Row(201));
    EXPECT_EQ(popup->p_idx(), 2);
    popup->OnRight(); // the last page
    EXPECT_EQ(popup->p_itemData(), Row(201));
    // The oldest entry comes first. Three presses to the right leave two entries, because the
    // third was refused at index 2.
    EXPECT_EQ(popup->p_itemStack(), Rows({203, 202}));
    EXPECT_TRUE(Shown(popup->p_goReverseBtn()));

    // Takes 202 off and leaves 203, so the return button stays visible for one more step.
    popup->OnReverse();
    EXPECT_EQ(popup->p_itemData(), Row(202));
    EXPECT_EQ(popup->p_idx(), 1) << "the list rebuilt for a blade is the same list";
    EXPECT_TRUE(Shown(popup->p_goReverseBtn()));
    popup->OnReverse();
    EXPECT_EQ(popup->p_itemData(), Row(203));
    EXPECT_EQ(popup->p_idx(), 0);
    EXPECT_FALSE(Shown(popup->p_goReverseBtn()));
    popup->OnReverse(); // nothing left
    EXPECT_EQ(popup->p_itemData(), Row(203));
}

TEST_F(ItemDetailPopupTest, TheTreeShowsThreeLevelsAndANodeOrHigherItemOpensItsItemOnTheStack) {
    popup->Open(std::vector<const ItemData*>{}, Row(300));
    EXPECT_FALSE(Shown(popup->p_goLeftBtn())) << "opened without a list";
    // The nodes run level by level: the item, its two materials, then the materials of each of
    // these.
    EXPECT_EQ(TreeShown(), Rows({300, 310, 320, 311, 312, 321, 322}));
    EXPECT_EQ(LinesShown(), (std::vector<bool>{true, true, true}));
    const auto& nodes = popup->p_uiMakeTree()->treeItems;
    // 310 has a recipe of its own and 311 has none; the mark follows that.
    EXPECT_TRUE(Shown(nodes[1]->goMore.Get()));
    EXPECT_FALSE(Shown(nodes[3]->goMore.Get()));
    EXPECT_FALSE(Shown(popup->p_uiMakeTree()->label_NoMake->gameObject()));
    EXPECT_EQ(Text(nodes[3]->label_Count), "2개");

    nodes[1]->OnClick(); // the first material
    EXPECT_EQ(popup->p_itemData(), Row(310));
    // 310 moves to the top and its materials up to the second level. They have no recipes, so the
    // four lower nodes and the side lines are hidden.
    EXPECT_EQ(TreeShown(), (std::vector<const ItemData*>{Row(310), Row(311), Row(312), nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(LinesShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(popup->p_itemStack(), Rows({300}));

    // 311 is a material of 310 only: one higher-rank entry, which opens it.
    popup->p_uiMakeTree()->treeItems[1]->OnClick();
    ASSERT_EQ(popup->p_itemData(), Row(311));
    const auto* high = popup->p_uiHighRank();
    EXPECT_FALSE(Shown(high->label_NoHighRank->gameObject()));
    const auto entries = high->scrollView->GetItemList<ZuUIP_ItemDetailPopUpUI::HighRankItemUI>(true);
    // The list pointer may be null, so it is tested before the size, and the assertion ends the
    // test before an entry is read.
    ASSERT_TRUE(entries && entries->size() == 1u);
    EXPECT_EQ((*entries)[0]->itemData, Row(310));
    (*entries)[0]->OnClick_Btn();
    EXPECT_EQ(popup->p_itemData(), Row(310));
    // Going up to a higher item adds to the stack just like going down. 310 is now both the shown
    // item and an earlier entry, so repeated items are kept.
    EXPECT_EQ(popup->p_itemStack(), Rows({300, 310, 311}));

    popup->Close();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(popup->p_itemStack().empty());
}

TEST_F(ItemDetailPopupTest, AnItemWithoutRecipeSkillOrHigherItemShowsOnlyItsTopNode) {
    popup->Open(std::vector<const ItemData*>{}, Row(430));
    // An item without a recipe still fills the top node; only the levels below it are empty.
    EXPECT_EQ(TreeShown(), (std::vector<const ItemData*>{Row(430), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(LinesShown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Shown(popup->p_uiMakeTree()->label_NoMake->gameObject()));
    EXPECT_TRUE(Shown(popup->p_uiHighRank()->label_NoHighRank->gameObject()));
    const auto* info = popup->p_uiItemInfo();
    EXPECT_FALSE(Shown(info->goSkillInfo.Get()));
    EXPECT_EQ(Text(info->label_FindDetail), "") << "found nowhere and not craftable";
    EXPECT_EQ(Text(info->label_Bullet), "") << "food loads nothing";
    // The name is wrapped in the label's colour markup, with the grade colour in front and "[-]"
    // ending it.
    EXPECT_EQ(Text(info->label_Name), "[" + Row(430)->GetGradeColor(false) + "]" + Row(430)->GetItemName() + "[-]");
}

TEST_F(ItemDetailPopupTest, WhereItIsFoundAndWhatItLoads) {
    const auto placed = GameDB::fieldType()->FindPlacedItemData(MapType::EXPEDITION, 311);
    // Both entries are read by index below, so the test has to stop here if one is missing.
    ASSERT_EQ(placed->entries.size(), 2u);
    struct Case {
        std::int32_t code;
        std::string find;
        std::string load;
    };
    // The expected text is built from the table's own field names, in the order of its entries, so
    // it does not depend on how an area is named.
    const std::string areas = placed->entries[0].GetFieldName() + ", " + placed->entries[1].GetFieldName();
    const Case cases[] = {
        {400, "무작위위치에 등장합니다.", ""}, // placed nowhere, found at random
        {311, areas + "에 등장합니다.", ""},
        {300, "제작으로만 만들 수 있습니다", ""},
        {410, "", "6최대장전수"},
        {420, "", "10추가탄환장전수"},
    };
    // The same popup is opened again without closing, so text left from the item before would
    // show: 410 must clear the crafting text that 300 set.
    for (const Case& c : cases) {
        popup->Open(std::vector<const ItemData*>{}, Row(c.code));
        const auto* info = popup->p_uiItemInfo();
        EXPECT_EQ(Text(info->label_FindDetail), c.find) << c.code;
        EXPECT_EQ(Text(info->label_Bullet), c.load) << c.code;
    }
}

// The skill box shows a skill the expedition knows, its text on two lines or
// one, and hides one it does not know.
TEST_F(ItemDetailPopupTest, TheSkillBoxShowsOnlyASkillUsableInTheExpedition) {
    SkillDB::Model skills;
    ItemDB::Model model;
    for (std::int32_t id : {9, 10, 11}) {
        SkillData row;
        // The row id and the skill id differ on purpose: skill 9 has row 79 and belongs to item
        // 439. The item refers to the row, while the expedition check and the texts go by the
        // skill id.
        row.id = 70 + id;
        row.skillId = id;
        skills.skillData.push_back(row);
        ItemData item = DetailRow(430 + id);
        item.skillId = row.id;
        model.items.push_back(item);
    }
    // Replaces the item table from SetUp, so in this test Row finds only 439, 440 and 441.
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    dwtest::ExpeditionItemSkillsDouble expedition;
    expedition.exists = [](int skillId) { return skillId != 11; };
    expedition.Set();
    // The expedition's skill texts are keyed 100000 above the skill.
    LocalizationDB::localData["Skill_Name/100009"] = "Rend";
    LocalizationDB::localData["Skill_Desc/100009"] = "Cuts deep";
    LocalizationDB::localData["Skill_Desc_Add/100009"] = "+2";
    // Skill 10 has only this additional text. Its missing name appears as the key itself, but its
    // missing description is dropped, with no key and no empty line before "+3".
    LocalizationDB::localData["Skill_Desc_Add/100010"] = "+3";

    struct Case {
        std::int32_t code;
        bool shown;
        std::string name, text;
    };
    // The unknown skill comes last, after two that fill the box, so the box has to be hidden again
    // and not merely left untouched.
    for (const Case& c : {Case{439, true, "Rend", "Cuts deep\n+2"}, Case{440, true, "Skill_Name/100010", "+3"},
                          Case{441, false, "", ""}}) {
        popup->Open(std::vector<const ItemData*>{}, Row(c.code));
        const auto* info = popup->p_uiItemInfo();
        EXPECT_EQ(Shown(info->goSkillInfo.Get()), c.shown) << c.code;
        if (c.shown) {
            EXPECT_EQ(Text(info->label_SkillName), c.name) << c.code;
            EXPECT_EQ(Text(info->label_SkillDesc), c.text) << c.code;
        }
    }
}

// OnBack returns whether it used the key. It needs the popup to be visible including its parents;
// a popup that is active under a hidden root refuses and stays open.
TEST_F(ItemDetailPopupTest, TheBackKeyClosesOnlyWhileShownInTheHierarchy) {
    popup->Open(Rows({203, 202, 201}), Row(203));
    // Puts 203 on the stack, so that the check for an empty stack after closing means something.
    popup->OnRight();
    root->SetActive(false);
    EXPECT_FALSE(popup->OnBack()) << "hidden with its parent";
    root->SetActive(true);
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(popup->p_itemStack().empty());
    EXPECT_FALSE(popup->OnBack());
}

TEST_F(ItemDetailPopupTest, OpeningWithoutAnItemOrOutsideTheListChangesNothing) {
    popup->Open(Rows({203, 202, 201}), nullptr);
    EXPECT_FALSE(popup->activeSelf());
    popup->Open(Rows({203, 202, 201}), Row(202));
    popup->Open(nullptr, true);
    // The list has the indexes 0 to 2, so 3 and -1 are the nearest values outside it. Both leave
    // item, index and stack as they were.
    popup->Set(3);
    popup->Set(-1);
    EXPECT_EQ(popup->p_itemData(), Row(202));
    EXPECT_EQ(popup->p_idx(), 1);
    EXPECT_TRUE(popup->p_itemStack().empty());
}

// A higher-rank item whose rebuilt list does not hold it (the list is of the
// other map) is still shown, without paging, and the way back still works.
TEST_F(ItemDetailPopupTest, ARelatedItemMissingFromItsRebuiltListIsShownWithoutPaging) {
    ItemDB::Model model;
    ItemData blade = DetailRow(201, ItemType::WEAPON);
    blade.weaponType = WeaponType::BLADE;
    ItemData made = DetailRow(500);
    // The blade 201 and item 501 make 500, so 500 is the one higher-rank entry of the blade.
    made.mapTypeList = {MapType::EXPEDITION};
    model.items = {blade, DetailRow(501), made};
    model.itemCombination = {dwtest::ExpeditionRecipe(1, 201, 501, 500)};
    GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));

    popup->Open(Rows({201}), Row(201));
    // Clicking the item already shown still counts as a jump and puts 201 on the stack, unlike a
    // refused page turn.
    popup->p_uiMakeTree()->treeItems[0]->OnClick(); // the top node: the same item again
    ASSERT_EQ(popup->p_itemStack(), Rows({201}));
    const auto entries = popup->p_uiHighRank()->scrollView->GetItemList<ZuUIP_ItemDetailPopUpUI::HighRankItemUI>(true);
    ASSERT_TRUE(entries && entries->size() == 1u);
    (*entries)[0]->OnClick_Btn();
    EXPECT_EQ(popup->p_itemData(), Row(500));
    // -1 means that the item is not in the current list. The arrows are hidden for it.
    EXPECT_EQ(popup->p_idx(), -1);
    EXPECT_FALSE(Shown(popup->p_goLeftBtn()));
    EXPECT_FALSE(Shown(popup->p_goRightBtn()));
    // Must be refused although -1 + 1 gives 0, a valid index. Without that check the first item of
    // the list would replace 500.
    popup->OnRight();
    EXPECT_EQ(popup->p_itemData(), Row(500));
    // The stack held 201 twice, once from each jump, and this takes one off. The list rebuilt for
    // the blade holds it at index 0, so the arrows come back.
    popup->OnReverse();
    EXPECT_EQ(popup->p_itemData(), Row(201));
    EXPECT_EQ(popup->p_idx(), 0);
    EXPECT_TRUE(Shown(popup->p_goLeftBtn()));
}

// The popup's own buttons, tapped.
TEST_F(ItemDetailPopupTest, TheButtonsPageJumpReturnShowTheDescriptionAndClose) {
    popup->Open(Rows({203, 202, 201}), Row(203));
    dwtest::TapWidget(popup, "Btn_Right");
    EXPECT_EQ(popup->p_itemData(), Row(202));
    dwtest::TapWidget(popup, "Btn_Left");
    EXPECT_EQ(popup->p_itemData(), Row(203));
    // Left and right both add to the stack: after 203, 202, 203 it holds 203 and 202, so one
    // return leads to 202.
    dwtest::TapWidget(popup, "Btn_Return");
    EXPECT_EQ(popup->p_itemData(), Row(202));

    popup->Open(std::vector<const ItemData*>{}, Row(300));
    // The second middle node is treeItems[2], the material 320.
    dwtest::TapWidget(popup, "MakeTree/Middle_ItemSet_2");
    EXPECT_EQ(popup->p_itemData(), Row(320));
    dwtest::TapWidget(popup, "Btn_Return");
    EXPECT_EQ(popup->p_itemData(), Row(300));

    const auto* info = popup->p_uiItemInfo();
    EXPECT_FALSE(Shown(info->goItemInfo.Get()));
    dwtest::TapWidget(popup, "ItemInfo/Btn_ItemDesc");
    EXPECT_TRUE(Shown(info->goItemInfo.Get()));
    dwtest::TapWidget(popup, "ItemInfo/ItemDesc/Btn_DescClose");
    EXPECT_FALSE(Shown(info->goItemInfo.Get()));

    // 321 is a material of 320 only, so the list has a single entry to tap.
    popup->Open(std::vector<const ItemData*>{}, Row(321));
    const auto entries = popup->p_uiHighRank()->scrollView->GetItemList<ZuUIP_ItemDetailPopUpUI::HighRankItemUI>(true);
    ASSERT_TRUE(entries && entries->size() == 1u);
    // The entry's object name is read at run time. The joined string is a temporary that lives
    // until the end of this statement, so c_str() stays valid for the whole call.
    dwtest::TapWidget(popup->p_uiHighRank()->scrollView.Get(), ("Grid/" + (*entries)[0]->gameObject()->Name()).c_str());
    EXPECT_EQ(popup->p_itemData(), Row(320));

    dwtest::TapWidget(popup, "Button_Close");
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(popup->p_itemStack().empty());
}

// Through the scene's screen root, which makes the popup from its template on
// first use: the back stack's pop goes back through the root, the close
// button closes through it.
TEST_F(ItemDetailPopupTest, TheScreenRootMakesThePopupAndItsPressesGoThroughTheRoot) {
    auto* scene = pf::SceneObject::CreateUI("SceneUI")->AddComponent<ZuUIP_SceneUI>();
    scene->Initialize();
    ZuUIP_SceneUI::Open_ItemDetailUI(Rows({203, 202, 201}), Row(202));
    // The root's accessor does not give the popup's own type, so the cast also checks that the
    // right popup was made.
    auto* made = dynamic_cast<ZuUIP_ItemDetailPopUpUI*>(ZuUIP_SceneUI::p_uiItemDetailPopup());
    ASSERT_NE(made, nullptr);
    // The fixture has a popup of its own; the root must have made another one instead of picking
    // that up.
    ASSERT_NE(made, popup);
    EXPECT_TRUE(made->activeInHierarchy());
    EXPECT_EQ(made->p_itemData(), Row(202));
    // Opened at index 1 of the list, so one page to the left exists and 202 goes on the stack for
    // the return that follows.
    made->OnLeft();
    EXPECT_EQ(made->p_itemData(), Row(203));
    made->OnReverse();
    EXPECT_EQ(made->p_itemData(), Row(202));
    EXPECT_EQ(made->p_idx(), 1);
    EXPECT_FALSE(Shown(made->p_goReverseBtn()));
    EXPECT_TRUE(made->OnBack());
    EXPECT_FALSE(made->activeSelf());
    // The fixture's popup has been hidden since SetUp, so opening through the root must not have
    // reached it either.
    EXPECT_FALSE(popup->activeSelf()) << "the other copy was not asked";
}

} // namespace
