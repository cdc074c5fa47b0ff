// The craft popup built from its registered template inside a loaded
// expedition scene with a run of three units: the recipe tree with what the
// bag, the storage and the units hold, where the item is placed, the
// higher-rank list, walking and returning, the dictionary, and the craft
// request in preparation and in a search.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "core/input/OvikInput.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemPopup_TopItem.h"
#include "expedition/screens/item/ZuUIP_ItemPopups.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/expedition/CraftTableRows.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SearchSceneFixture.h"
#include "tests/support/WidgetTaps.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::FieldType;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Duskwarden::PvE::ZuUIP_CraftPopUpUI;
using Duskwarden::PvE::ZuUIP_ItemPopup_TopItem;
using Duskwarden::PvE::ZuUIP_SceneUI;
using Duskwarden::PvE::ZuUIP_ToastMsgUI;
using PopupType = ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE;

// The tree: 300 (LEGEND) from 310 + 320; 310 from 311 + 312; 320 from 321 +
// 322. 400 from 311 + 500, so 311 is a material of 310 and 400. 600 from a
// blade 601 and a helmet 602, which units can wear. 100 to 102 plain
// materials placed in areas.
constexpr std::int32_t kTop = 300, kLeft = 310, kRight = 320, kOther = 400, kOtherMat = 500;
constexpr std::int32_t kPair = 600, kBlade = 601, kHelmet = 602;
constexpr std::int32_t kFound = 100, kFoundRandom = 101, kFoundThree = 102;



// Each test gets its own popup, built from the registered template and hidden, over a small item
// table and the run of the base fixture. Tests fill the run's bag and storage, open the popup,
// then read its widgets by path and its requests from toPreparation.
class CraftPopupTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        dwtest::LoadTemplateAssetsFromRegistry();
        RegisterExpeditionScreens();
        // Each key maps to itself with {0} in front, so a detail line reads as the joined place
        // names followed by the key, which is how the area test builds its expected strings.
        for (const char* key : {"에 등장합니다.", "에도 등장합니다."})
            LocalizationDB::localData[key] = std::string("{0}") + key;
        // Counts read as x and the number, so a count of 5 is expected as x5.
        LocalizationDB::localData["{0}개"] = "x{0}";

        ItemDB::Model model;
        model.items.push_back(ExpeditionItemRow(kTop, ItemType::MATERIAL, ItemGrade::LEGEND));
        for (std::int32_t code : {kLeft, 311, 312, kRight, 321, 322, kOther, kOtherMat, kFound, kFoundThree})
            model.items.push_back(ExpeditionItemRow(code));
        ItemData random = ExpeditionItemRow(kFoundRandom);
        // This is the only difference from kFound apart from the code, and it is what adds the
        // random place to the end of the detail line.
        random.randomQuantity = 1;
        model.items.push_back(random);
        model.items.push_back(ExpeditionItemRow(kPair, ItemType::WEAPON, ItemGrade::RARE));
        ItemData blade = ExpeditionItemRow(kBlade, ItemType::WEAPON);
        blade.weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE;
        model.items.push_back(blade);
        model.items.push_back(ExpeditionItemRow(kHelmet, ItemType::HEAD_PROTECTOR));
        // The arguments are the recipe number, the two materials and then the result. 311 stands
        // in recipes 2 and 4, which gives it two higher-rank rows.
        model.itemCombination = {ExpeditionRecipe(1, kLeft, kRight, kTop), ExpeditionRecipe(2, 311, 312, kLeft),
                                 ExpeditionRecipe(3, 321, 322, kRight), ExpeditionRecipe(4, 311, kOtherMat, kOther),
                                 ExpeditionRecipe(5, kBlade, kHelmet, kPair)};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        // Four slots let the full storage case fill the storage with just four stacks.
        run->p_Warehouse.capacity = 4;
        run->p_Bag.capacity = 4;

        // The scene is given the inbox by raw pointer, so TearDown has to remove it while the
        // unique_ptr still owns it.
        preparationInbox = std::make_unique<SearchInbox>(SearchObj::PREPARATION_UI, toPreparation);
        ZuPvEScene::AddReceiver(preparationInbox.get());

        root = pf::SceneObject::CreateUI("Root");
        pf::SceneObject* object = pf::Instantiate(pf::Resources::Load<pf::Template>(ZuUIP_CraftPopUpUI::TEMPLATE_NAME), root);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // the bodies can use popup without a null check.
        ASSERT_NE(object, nullptr);
        popup = object->GetComponent<ZuUIP_CraftPopUpUI>();
        ASSERT_NE(popup, nullptr);
        popup->Initialize();
        // Starting hidden makes a later activeSelf() prove that Open showed the popup.
        popup->SetActive(false);
    }
    // The tables, the texts, the input bindings and the template loader are global and outlive the
    // fixture, so each one set here or in a test is reset before the next test. The base fixture
    // is taken down last, as it was set up first.
    void TearDown() override {
        ZuPvEScene::RemoveReceiver(preparationInbox.get());
        Duskwarden::Input::OvikInputManager::Clear();
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        LocalizationDB::localData.clear();
        GameDB::set_item(nullptr);
        GameDB::set_fieldType(nullptr);
        SearchSceneFixture::TearDown();
    }

    // Returns the address of the row in the current table, so comparisons with it test identity,
    // not equal contents. The pointer is good only until GameDB gets another item table.
    static const ItemData* Row(std::int32_t code) { return &GameDB::item()->Find(code); }
    // The field item code is built from the code and quantity: Stack(311) gives k311_1. Two stacks
    // with the same code and quantity therefore share one.
    static FieldItem Stack(std::int32_t code, std::int32_t quantity = 1) {
        FieldItem item;
        item.item = code;
        item.quantity = quantity;
        item.fieldItemCode = "k" + std::to_string(code) + "_" + std::to_string(quantity);
        return item;
    }
    // This does not close the popup first, so the walk stack is carried over from an earlier Open
    // in the same test. Call Close in between where the stack matters.
    void Open(std::int32_t code, PopupType type = PopupType::BattlePreparation,
              std::shared_ptr<ZuPvECharacter> unit = nullptr) {
        popup->Open(static_cast<std::int32_t>(type), Row(code), std::move(unit));
    }

    // The path starts below the popup's own transform. A path that is not found gives null, which
    // Shown accepts but Text and LineColor do not, so those two need an existing part with the
    // right component.
    pf::SceneObject* Part(const std::string& path) const {
        pf::Transform* at = popup->transform()->Find(path);
        return at ? at->gameObject() : nullptr;
    }
    // Reads only the part's own active flag: a part under a hidden parent still counts as shown. A
    // path that is not found counts as hidden.
    bool Shown(const std::string& path) const {
        pf::SceneObject* part = Part(path);
        return part && part->ActiveSelf();
    }
    std::string Text(const std::string& path) const { return Part(path)->GetComponent<pf::ui::Label>()->Text(); }
    pf::Color LineColor(const std::string& path) const { return Part(path)->GetComponent<pf::ui::Sprite>()->GetColor(); }
    // Entries that are null or carry no item info are skipped, so the result holds just the filled
    // rows, in list order, and can be compared with the expected order.
    std::vector<const ItemData*> HighRankRows() const {
        std::vector<const ItemData*> rows;
        for (const auto& entry : popup->p_uiHighRank()->itemList)
            if (entry && entry->p_itemInfo()) rows.push_back(entry->p_itemInfo()->itemData);
        return rows;
    }
    // Filters by event id, so other messages to the preparation screen do not disturb the counts.
    // The result is a copy and stays valid after toPreparation is cleared.
    std::vector<ZuEventMessage> CraftRequests() const {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : toPreparation)
            if (m.eventId == static_cast<std::int32_t>(SearchId::PREPARATION_CRAFT_ITEM)) out.push_back(m);
        return out;
    }

    pf::SceneObject* root = nullptr;
    ZuUIP_CraftPopUpUI* popup = nullptr;
    std::unique_ptr<SearchInbox> preparationInbox;
    std::vector<ZuEventMessage> toPreparation;
};

const std::string kTree = "Craft/MakeTree/";

// 311 is a material of two recipes but the result of none, so the tree has nothing to draw below
// its top slot.
TEST_F(CraftPopupTest, AFoundOnlyItemShowsNoMakeAndOnlyItsTopSlot) {
    Open(311);
    ASSERT_TRUE(popup->activeSelf());
    EXPECT_TRUE(Shown(kTree + "Label_NoMake"));
    EXPECT_TRUE(Shown(kTree + "Top_ItemSet"));
    for (const char* hidden : {"Middle_ItemSet_1", "Middle_ItemSet_2", "Bottom_ItemSet_1", "Bottom_ItemSet_2",
                               "Bottom_ItemSet_3", "Bottom_ItemSet_4", "LineTop", "LineLeft", "LineRight"})
        EXPECT_FALSE(Shown(kTree + hidden)) << hidden;
    EXPECT_EQ(popup->p_uiMakeTree()->treeItems[0]->itemData, Row(311));
}

// The bag and the storage both count as held here: 320 and 311 lie in the bag, 321 in the storage.
TEST_F(CraftPopupTest, TwoCraftedMaterialsFillAllSevenSlotsAndLightTheLinesOfHeldMaterials) {
    // Held: 320 (bag), 311 (bag), 321 (storage). Not held: 310, 312, 322.
    run->p_Bag.FieldItems = {Stack(kRight), Stack(311)};
    run->p_Warehouse.FieldItems = {Stack(321)};
    Open(kTop);
    EXPECT_FALSE(Shown(kTree + "Label_NoMake"));
    // Slot order goes level by level: the top, its two materials, then the two materials of the
    // left one and the two of the right one.
    const std::int32_t slots[] = {kTop, kLeft, kRight, 311, 312, 321, 322};
    for (std::size_t i = 0; i < 7; ++i) {
        // Unlike Shown, this also requires every parent to be active. It is an ASSERT so that a
        // missing slot stops the test at its index.
        ASSERT_TRUE(popup->p_uiMakeTree()->treeItems[i]->activeInHierarchy()) << i;
        EXPECT_EQ(popup->p_uiMakeTree()->treeItems[i]->itemData, Row(slots[i])) << i;
    }
    for (const char* group : {"LineTop", "LineLeft", "LineRight"}) EXPECT_TRUE(Shown(kTree + group)) << group;
    EXPECT_TRUE(Shown(kTree + "Middle_ItemSet_1/More")) << "310 has a recipe of its own";
    // 311 has no recipe, so its slot gets no mark for going deeper.
    EXPECT_FALSE(Shown(kTree + "Bottom_ItemSet_1/More"));

    const pf::Color have = ZuUIP_CraftPopUpUI::MakeTreeUI::HAVE;
    const pf::Color haveNot = ZuUIP_CraftPopUpUI::MakeTreeUI::HAVE_NOT;
    struct Case {
        const char* line;
        pf::Color color;
    };
    // A group's Line_Top needs both materials below it. LineTop has 320 but not 310, so its right
    // side is lit and its top is not. LineRight/Line_Top stays unlit although 320 itself is held,
    // because 322 is missing: holding the result does not stand in for its materials.
    for (const Case& c : {Case{"LineTop/Line_Top", haveNot}, Case{"LineTop/Line_Left", haveNot},
                          Case{"LineTop/Line_Right", have}, Case{"LineLeft/Line_Top", haveNot},
                          Case{"LineLeft/Line_Left", have}, Case{"LineLeft/Line_Left_02", have},
                          Case{"LineLeft/Line_Right", haveNot}, Case{"LineLeft/Line_Right_02", haveNot},
                          Case{"LineRight/Line_Top", haveNot}, Case{"LineRight/Line_Left", have},
                          Case{"LineRight/Line_Left_02", have}, Case{"LineRight/Line_Right", haveNot},
                          Case{"LineRight/Line_Right_02", haveNot}})
        EXPECT_EQ(LineColor(kTree + c.line), c.color) << c.line << ": the lower lines follow their own material";

    // With 312 and 310 added, both pairs 310 + 320 and 311 + 312 are complete, so the top and left
    // groups light up fully. 322 is still missing, which is why no LineRight part is in the next
    // list.
    run->p_Warehouse.FieldItems.push_back(Stack(312));
    run->p_Warehouse.FieldItems.push_back(Stack(kLeft));
    Open(kTop);
    for (const char* line : {"LineTop/Line_Top", "LineTop/Line_Left", "LineLeft/Line_Top", "LineLeft/Line_Right",
                             "LineLeft/Line_Right_02"})
        EXPECT_EQ(LineColor(kTree + line), have) << line << " once everything below it is held";
}

// Each step into a material pushes the item left behind, and each return takes the last one off.
// The button's collider and alpha follow whether that stack is empty.
TEST_F(CraftPopupTest, WalkingIntoAMaterialAndBackDimsTheReturnButtonAgain) {
    Open(kTop);
    auto* returnCollider = Part("Craft/Btn_Return")->GetComponent<pf::BoxCollider>();
    auto* returnSprite = Part("Craft/Btn_Return")->GetComponent<pf::ui::Sprite>();
    EXPECT_FALSE(returnCollider->Enabled());
    EXPECT_FLOAT_EQ(returnSprite->GetColor().a, ZuUIP_CraftPopUpUI::RETURN_OFF_ALPHA);

    TapWidget(popup, "Craft/MakeTree/Middle_ItemSet_1");
    EXPECT_EQ(popup->p_ItemData(), Row(kLeft));
    TapWidget(popup, "Craft/MakeTree/Bottom_ItemSet_2");
    EXPECT_EQ(popup->p_ItemData(), Row(312));
    // Oldest first: 300 was left for 310, then 310 for 312. The shown item is not on the stack.
    EXPECT_EQ(popup->p_stackItems(), (std::vector<const ItemData*>{Row(kTop), Row(kLeft)}));
    EXPECT_TRUE(returnCollider->Enabled());
    EXPECT_FLOAT_EQ(returnSprite->GetColor().a, ZuUIP_CraftPopUpUI::RETURN_ON_ALPHA);

    TapWidget(popup, "Craft/Btn_Return");
    EXPECT_EQ(popup->p_ItemData(), Row(kLeft));
    // 300 is still on the stack after the first return, so the button must stay on until the
    // second.
    EXPECT_TRUE(returnCollider->Enabled());
    TapWidget(popup, "Craft/Btn_Return");
    EXPECT_EQ(popup->p_ItemData(), Row(kTop));
    EXPECT_TRUE(popup->p_stackItems().empty()) << "a return is not pushed again";
    EXPECT_FALSE(returnCollider->Enabled());
    EXPECT_FLOAT_EQ(returnSprite->GetColor().a, ZuUIP_CraftPopUpUI::RETURN_OFF_ALPHA);

    // A null item is accepted: the popup then shows no item, and 300 can still be returned to.
    popup->Open(static_cast<std::int32_t>(PopupType::BattlePreparation), nullptr, nullptr);
    EXPECT_EQ(popup->p_stackItems(), (std::vector<const ItemData*>{Row(kTop)})) << "the shown item is still pushed";
    EXPECT_EQ(popup->p_ItemData(), nullptr);

    // Close drops the walk stack and the target unit as well as hiding the popup, so the next Open
    // starts fresh.
    popup->Close();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(popup->p_stackItems().empty());
    EXPECT_EQ(popup->p_TargetCharacter(), nullptr);
}

TEST_F(CraftPopupTest, AreasPastTheSecondAndRandomPlacesJoinTheDetailLine) {
    // Counts by area: 1 -> 1, 2 -> 5, 3 -> 3, 4 -> 2, so the order is 2, 3, 4, 1;
    // kFoundRandom is placed alike and also at random; kFoundThree only in 1 to 3.
    FieldTypeDB::Model fields;
    for (auto [area, count] : std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}, {2, 5}, {3, 3}, {4, 2}}) {
        FieldTypeData row;
        // The same number is the row's code and, through the cast in name, the FieldType whose
        // name is expected.
        row.code = area;
        row.mapType = MapType::EXPEDITION;
        row.fixedItems.Add(kFound, count);
        row.fixedItems.Add(kFoundRandom, count);
        // The count equals the area number, so the order is 3, 2, 1. The two location rows take
        // areas 3 and 2, and only area 1 is left for the detail line.
        if (area < 4) row.fixedItems.Add(kFoundThree, area);
        fields.fields.push_back(row);
    }
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));
    // Expected names come from the same lookup by field, so the test does not depend on how an
    // area is called.
    const auto name = [](std::int32_t area) { return LocalizationDB::FieldName(static_cast<FieldType>(area)); };
    const std::string info = "Craft/ItemInfo/Table/";

    Open(kFound);
    EXPECT_EQ(Text(info + "Location_01/Label_Location"), name(2));
    EXPECT_EQ(Text(info + "Location_01/Label_Number"), "x5");
    EXPECT_EQ(Text(info + "Location_02/Label_Location"), name(3));
    EXPECT_EQ(Text(info + "Location_02/Label_Number"), "x3");
    // Areas 2 and 3 fill the two rows, leaving 4 and 1 in count order. With two names the line
    // ends in the 에도 wording; with the single name of kFoundThree it ends in 에.
    EXPECT_EQ(Text(info + "Label_FindDescDetail"), name(4) + ", " + name(1) + "에도 등장합니다.");

    // The random place comes after the area names, whatever their counts, and is joined with the
    // same comma.
    Open(kFoundRandom);
    EXPECT_EQ(Text(info + "Label_FindDescDetail"),
              name(4) + ", " + name(1) + ", " + LocalizationDB::Dynamic("무작위위치") + "에도 등장합니다.");

    Open(kFoundThree);
    EXPECT_EQ(Text(info + "Location_01/Label_Location"), name(3));
    EXPECT_EQ(Text(info + "Label_FindDescDetail"), name(1) + "에 등장합니다.") << "one name is left for the line";

    // Not placed and crafted: both location rows hidden, only the craft note.
    Open(kLeft);
    EXPECT_FALSE(Shown(info + "Location_01"));
    EXPECT_FALSE(Shown(info + "Location_02"));
    EXPECT_EQ(Text(info + "Label_FindDescDetail"), LocalizationDB::Dynamic("제작으로만 만들 수 있습니다"));
}

TEST_F(CraftPopupTest, TheHigherRankListPutsCraftableItemsFirstAndTheKeysOpenThem) {
    // 311 makes 310 (with 312, not held) and 400 (with 500, held).
    run->p_Bag.FieldItems = {Stack(311), Stack(kOtherMat)};
    Open(311);
    // 310 comes before 400 in both the item and the recipe rows, so seeing 400 first shows that
    // having both materials at hand outranks table order.
    ASSERT_EQ(HighRankRows(), (std::vector<const ItemData*>{Row(kOther), Row(kLeft)}));
    EXPECT_TRUE(popup->p_uiHighRank()->itemList[0]->p_itemInfo()->isActiveOn);
    EXPECT_FALSE(popup->p_uiHighRank()->itemList[1]->p_itemInfo()->isActiveOn);
    EXPECT_FALSE(Shown("Craft/Label_Empty"));

    // The list has two rows, at 0 and 1, so 2 is just past the end and -1 just before the start.
    // Both must leave the shown item and the stack alone.
    popup->DirectHighRankItem(2);
    popup->DirectHighRankItem(-1);
    EXPECT_EQ(popup->p_ItemData(), Row(311)) << "no entry there";
    popup->DirectHighRankItem(1); // the Craft context's second row key
    EXPECT_EQ(popup->p_ItemData(), Row(kLeft));
    // Opening a row counts as a step like a tap in the tree, so 311 can be returned to.
    EXPECT_EQ(popup->p_stackItems(), (std::vector<const ItemData*>{Row(311)}));

    // 300 is a material in no recipe, so the list empties and the label takes its place.
    Open(kTop);
    EXPECT_TRUE(HighRankRows().empty());
    EXPECT_TRUE(Shown("Craft/Label_Empty")) << "nothing is made from the top item";
}

// A material counts as at hand whether it lies in the storage or the bag or is worn by a unit, and
// that unit need not be the one the popup was opened for.
TEST_F(CraftPopupTest, CraftsAskThePreparationScreenWhenBothMaterialsAreAtHand) {
    using Slot = ZuPvETeam::CharacterID;
    struct Case {
        const char* name;
        std::vector<FieldItem> storage;
        std::vector<FieldItem> bag;
        bool bladeWornByFirst;
        bool helmetWornBySecond;
        bool enabled;
    };
    // 500 plays no part in the recipe for 600; it only takes up storage slots.
    const FieldItem filler = Stack(kOtherMat, 5);
    const std::vector<Case> cases = {
        {"both at hand", {Stack(kBlade)}, {Stack(kHelmet)}, false, false, true},
        {"one worn by a member", {}, {Stack(kHelmet)}, true, false, true},
        {"worn by two members", {}, {}, true, true, true},
        // The screen refuses a full storage itself; the button only asks.
        {"full storage", {Stack(kBlade, 2), Stack(kHelmet, 2), filler, filler}, {}, false, false, true},
        {"one missing", {Stack(kBlade)}, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run->p_Warehouse.FieldItems = c.storage;
        run->p_Bag.FieldItems = c.bag;
        // The units are shared by all cases, so what an earlier case put on must come off first.
        // Otherwise the blade worn in the second case would still count in the last one, where a
        // material has to be missing.
        for (Slot slot : {Slot::FIRST, Slot::SECOND}) Unit(slot)->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON));
        Unit(Slot::SECOND)->RemoveEquipItem(static_cast<std::int32_t>(ItemType::HEAD_PROTECTOR));
        if (c.bladeWornByFirst) Unit(Slot::FIRST)->EquipFieldItem(Stack(kBlade));
        if (c.helmetWornBySecond) Unit(Slot::SECOND)->EquipFieldItem(Stack(kHelmet));
        // Cleared before each press, so the count of one request belongs to this case alone.
        toPreparation.clear();
        Open(kPair, PopupType::BattlePreparation, Unit(Slot::FIRST));
        EXPECT_EQ(popup->IsCraftButtonEnabled(), c.enabled);
        popup->DirectCraft();
        // Settle runs before the inbox is read in both branches, so the check for no request is
        // made at the same point as the check for one.
        Settle();
        const std::vector<ZuEventMessage> requests = CraftRequests();
        if (!c.enabled) {
            EXPECT_TRUE(requests.empty());
        } else {
            // An ASSERT, because the next line reads the first request.
            ASSERT_EQ(requests.size(), 1u);
            const ZuEventMessage& m = requests[0];
            // The request carries the preparation screen's own id as its sender, the same id the
            // inbox is registered under.
            EXPECT_EQ(m.senderId, static_cast<std::int32_t>(SearchObj::PREPARATION_UI));
            ASSERT_EQ(m.param.size(), 2u);
            // The message carries the item row and the target unit themselves, so both are
            // compared by pointer.
            EXPECT_EQ(m.param[0].TryObject<const ItemData>().get(), Row(kPair));
            EXPECT_EQ(m.param[1].TryObject<ZuPvECharacter>(), Unit(Slot::FIRST));
        }
        EXPECT_TRUE(popup->activeSelf()) << "the screen closes it once the craft is done";
        popup->Close();
    }

    // The legendary top item is asked for like any other, without a unit.
    run->p_Warehouse.FieldItems = {Stack(kLeft), Stack(kRight)};
    toPreparation.clear();
    Open(kTop);
    ASSERT_TRUE(popup->IsCraftButtonEnabled());
    // Goes through the button's tap, where the cases above used DirectCraft; both must end in the
    // same request.
    TapWidget(popup, "Craft/Button_Craft");
    Settle();
    ASSERT_EQ(CraftRequests().size(), 1u);
    // The request keeps two parameters even without a unit; the second then reads as null.
    EXPECT_EQ(CraftRequests()[0].param[1].TryObject<ZuPvECharacter>(), nullptr);
}

TEST_F(CraftPopupTest, InASearchTheCraftButtonIsGreyAndItsPressOnlyToasts) {
    pf::SceneObject* toastObject = pf::SceneObject::CreateUI("Toast");
    ZuUIP_ToastMsgUI::BuildTemplate(*toastObject);
    toastObject->GetComponent<ZuUIP_ToastMsgUI>()->Initialize();
    ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance();
    ASSERT_NE(toast, nullptr);
    // Hidden first, so that the toast being active later can only come from the press.
    toast->Hide();

    // Both materials of 300 are held, so the grey button is due to the search and not to a missing
    // material.
    run->p_Warehouse.FieldItems = {Stack(kLeft), Stack(kRight)};
    Open(kTop, PopupType::Search);
    auto* button = Part("Craft/Button_Craft")->GetComponent<ZuUIButton>();
    EXPECT_TRUE(button->IsGrayScale());
    EXPECT_TRUE(popup->IsCraftButtonEnabled()) << "pressable, to say why";
    TapWidget(popup, "Craft/Button_Craft");
    Settle();
    EXPECT_TRUE(CraftRequests().empty());
    EXPECT_TRUE(toast->gameObject()->ActiveSelf());
    EXPECT_EQ(toast->p_label()->Text(), "PVE_ITEM_CRAFT_POPUP_NOT_BTN_TM_01");

    // Reopening the same popup in the other kind has to undo the grey; the button object is not
    // made anew.
    Open(kTop, PopupType::BattlePreparation);
    EXPECT_FALSE(button->IsGrayScale());
}

TEST_F(CraftPopupTest, TheDictionaryReplacesTheCraftingPageUntilItClosesAndBackClosesOnlyAShownPopup) {
    Open(kTop);
    TapWidget(popup, "Craft/Btn_Dictionary");
    EXPECT_FALSE(Shown("Craft"));
    ASSERT_NE(popup->p_dictionaryPopup(), nullptr);
    EXPECT_TRUE(popup->p_dictionaryPopup()->activeSelf());
    // The crafting page comes back through the dictionary's own Close; the test does not show it
    // by hand.
    popup->p_dictionaryPopup()->Close();
    EXPECT_TRUE(Shown("Craft"));

    // OnBack returns true when it used the key to close the popup and false when there was nothing
    // to close. Closing this way also clears the shown item.
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(popup->p_ItemData(), nullptr);
    EXPECT_FALSE(popup->OnBack()) << "a hidden popup leaves the back key alone";
}

TEST_F(CraftPopupTest, TheScenesScreenRootMakesThePopupAndOpensItInTheAskedKind) {
    pf::SceneObject* sceneUI = pf::SceneObject::Find(std::string("PvEScene/") + ZuUIP_SceneUI::OBJECT_NAME);
    ASSERT_NE(sceneUI, nullptr);
    sceneUI->GetComponent<ZuUIP_SceneUI>()->Initialize();
    // This popup is made by the scene's Initialize and is not the fixture's own. The cast gives
    // null if the scene holds another kind of popup.
    auto* made = dynamic_cast<ZuUIP_CraftPopUpUI*>(ZuUIP_SceneUI::p_craftPopup());
    ASSERT_NE(made, nullptr) << "made from its registered template";
    EXPECT_FALSE(made->activeSelf());
    // The kind travels as a plain integer and is read back as the enum below, so this also checks
    // that conversion.
    ZuUIP_SceneUI::OpenCraftPopup(static_cast<std::int32_t>(PopupType::Search), Row(kTop), Unit(ZuPvETeam::CharacterID::SECOND));
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(made->p_ItemData(), Row(kTop));
    EXPECT_EQ(made->p_popupType(), PopupType::Search);
    EXPECT_EQ(made->p_TargetCharacter(), Unit(ZuPvETeam::CharacterID::SECOND));
}

TEST_F(CraftPopupTest, TheCraftContextsRowKeysOpenARowOnlyWhenTheirKeyGoesDown) {
    using Code = OvikActionCode;
    using Duskwarden::Input::OvikInputManager;
    // The position in this array is the row index, so the order must match the rows from top to
    // bottom.
    const Code rowCodes[] = {Code::PVE_ITEM_SELECT_FIRST, Code::PVE_ITEM_SELECT_SECOND, Code::PVE_ITEM_SELECT_THIRD,
                             Code::PVE_ITEM_SELECT_FORTH};
    // Rows 0 to 3 get the keys a to d, so row 1 is b.
    const auto rowKey = [](std::size_t row) { return static_cast<pf::KeyCode>('a' + row); };
    for (std::size_t row = 0; row < 4; ++row) OvikInputManager::SetInput(rowCodes[row], {pf::KeyCodeName(rowKey(row))});

    pf::SceneObject* sceneUI = pf::SceneObject::Find(std::string("PvEScene/") + ZuUIP_SceneUI::OBJECT_NAME);
    ASSERT_NE(sceneUI, nullptr);
    sceneUI->GetComponent<ZuUIP_SceneUI>()->Initialize();
    auto* shown = dynamic_cast<ZuUIP_CraftPopUpUI*>(ZuUIP_SceneUI::p_craftPopup());
    ASSERT_NE(shown, nullptr);
    // Holding 500 makes 400 craftable and puts it first, which leaves 310 in the second row.
    run->p_Bag.FieldItems = {Stack(311), Stack(kOtherMat)};
    ZuUIP_SceneUI::OpenCraftPopup(static_cast<std::int32_t>(PopupType::Search), Row(311), nullptr);
    run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
    auto* commands = dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(run->p_commandController.get());
    ASSERT_NE(commands, nullptr);
    // The row keys belong to the Craft state, so the controller must be in it before frames run.
    commands->ResetState(Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Craft);

    // Every frame walks the context; with no key down the popup stays where it is.
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(shown->p_ItemData(), Row(311));
    EXPECT_TRUE(shown->p_stackItems().empty());

    // Key b goes down for row 1, which is 310. The frames after it let the controller read the
    // key, and the walk stack must then hold 311 a single time.
    pf::Input::Driver().TapKey(rowKey(1));
    Frame();
    Frame();
    EXPECT_EQ(shown->p_ItemData(), Row(kLeft)) << "the second row key opens the second row";
    EXPECT_EQ(shown->p_stackItems(), (std::vector<const ItemData*>{Row(311)})) << "and only once";
}

} // namespace
} // namespace dwtest
