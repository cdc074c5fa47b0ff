// The preparation screen as the scene lays it out: the bag and storage
// slots made from their template and pressed as a touch would, the guide
// that holds the screen back, the sort button's look, the district popup's
// commands, the craft request and the field item widget.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/map/ZuUIP_Expedition_AreaDetailPopUpUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/screens/ExpeditionScreenParts.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemPopups.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI_Inventory.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparation_BagItemUI.h"
#include "expedition/screens/preparation/ZuUIP_FieldItemUI.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiCamera.h"
#include "tests/expedition/ToastRecorder.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SearchSceneFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::PvE::ZuUIP_BattlePreparation_BagItemUI;
using Duskwarden::PvE::ZuUIP_BattlePreparationUI;
using Duskwarden::PvE::ZuUIP_CraftPopUpUI;
using Duskwarden::PvE::ZuUIP_FieldItemUI;
using Duskwarden::PvE::ZuUIP_SceneUI;
using Duskwarden::PvE::ZuUIP_TutorialGuideUI;

// These three codes are the item table SetUp installs. The rows share one type and one grade, so
// only the code can separate them in a sort: 911 goes ahead of 910.
constexpr std::int32_t kSlotsOre = 910;
constexpr std::int32_t kSlotsHerb = 911;
constexpr std::int32_t kSlotsPlank = 912;
// Both paths are relative to the screen's own transform. Tests add "/Item_N" to them to reach one
// slot, so a renamed part in the layout breaks each test that taps through them.
constexpr const char* kSlotsBagGrid = "PreparationGroup/Bag/ScrollView/Grid";
constexpr const char* kSlotsStorageGrid = "PreparationGroup/Warehouse/ScrollView/Grid";

// The code picks the table row, while the key names this one stack. Tests compare keys, so they
// can follow a stack from bag to storage even though the code and quantity stay the same.
FieldItem SlotsStack(std::int32_t code, std::int32_t quantity, const std::string& key) {
    FieldItem item;
    item.item = code;
    item.quantity = quantity;
    item.fieldItemCode = key;
    return item;
}

// Each test gets a freshly built, hidden preparation screen over a bag and a storage of three
// places each, both empty. Tests fill the lists on the run directly and then call ShowScreen,
// which is what brings the slots in line with them.
class PreparationSlotsTest : public SearchSceneFixture {
protected:
    // The base goes first because the run it provides is changed below. The item table is in place
    // before the screen is built and shown, since slots read names and grade colours from it.
    void SetUp() override {
        SearchSceneFixture::SetUp();
        dwtest::LoadTemplateAssetsFromRegistry();
        RegisterExpeditionScreens();
        ItemDB::Model model;
        for (std::int32_t code : {kSlotsOre, kSlotsHerb, kSlotsPlank}) {
            ItemData row;
            row.code = code;
            row.itemTypeCode = static_cast<std::int32_t>(ItemType::MATERIAL);
            row.itemGrade = ItemGrade::RARE;
            row.initialBundleQty = 1;
            // The limit lies above the largest stack used here, 1234, so that stack is a legal
            // one.
            row.maxInventorOverlapQty = 5000;
            model.items.push_back(row);
        }
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        dwtest::RecordToasts(toasts);
        run->INVENTORY_BAG_CAPACITY = 3;
        run->INVENTORY_WAREHOUSE_CAPACITY = 3;
        // Assigning an empty value wipes the capacity along with the items, so the capacity has to
        // be set after it. The same order holds for the storage.
        run->p_Bag = {};
        run->p_Bag.capacity = 3;
        run->p_Warehouse = {};
        run->p_Warehouse.capacity = 3;
        pf::SceneObject* go = pf::SceneObject::CreateUI(ZuUIP_BattlePreparationUI::OBJECT_NAME);
        ZuUIP_BattlePreparationUI::BuildLayout(*go);
        // The component is looked up here, not added, so the layout must have been built first. If
        // it is missing, the fatal check ends SetUp and gtest skips the test body, but TearDown
        // still runs.
        screen = go->GetComponent<ZuUIP_BattlePreparationUI>();
        ASSERT_NE(screen, nullptr);
        screen->Initialize();
        screen->SetActive(false);
        district.code = 201;
        district.fieldType = 201;
        // Lets whatever Initialize set going run out and then forgets its messages, so a test that
        // reads the posted list finds only what it caused itself.
        Settle();
        posted.clear();
    }
    // The hooks, guide statics, texts and item table are global and would leak into the next test.
    // They are cleared for every test, including those that never set them, and the base comes
    // last, mirroring SetUp.
    void TearDown() override {
        ZuUIP_TutorialGuideUI::ResetStatics();
        dwtest::CoreRoles().Player().signedInPlayer = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        LocalizationDB::localData.clear();
        GameDB::set_item(nullptr);
        SearchSceneFixture::TearDown();
    }

    // With the default, infinite time the countdown cannot run out in the middle of a test. The
    // guide test passes 0 instead, so that a running countdown shows at once.
    void ShowScreen(float time = std::numeric_limits<float>::infinity()) { screen->Show(201, district, time); }
    // Gives null when no part lies at the path, so Tap can report the path and LabelText can fall
    // back to a marker text.
    pf::SceneObject* Part(const std::string& path) const {
        pf::Transform* found = screen->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    // A touch on the part: its button hears the kit's click.
    void Tap(const std::string& path) {
        // A fatal check in a helper leaves only the helper. The calling test goes on, and the
        // printed path tells which part was not found.
        pf::SceneObject* part = Part(path);
        ASSERT_NE(part, nullptr) << path;
        // Moves the wall clock on before the click, so two taps in one test never carry the same
        // time.
        wall.Advance(pf::TimeSpan::FromSeconds(1));
        pf::ui::UiCamera::Notify(part, pf::ui::UiEventKind::Click);
        // Runs what the click set going, so the caller can check the result directly after the
        // tap.
        Settle();
    }
    // Slots come back in child order, which the tests use as place order: index 0 is "Item_0".
    // Children without the slot component are passed over, and a missing grid gives an empty list,
    // so a size check fails before anything is indexed.
    std::vector<ZuUIP_BattlePreparation_BagItemUI*> Slots(const char* grid) const {
        std::vector<ZuUIP_BattlePreparation_BagItemUI*> out;
        pf::Transform* parent = screen->transform()->Find(grid);
        for (int i = 0; parent && i < parent->ChildCount(); ++i)
            if (auto* slot = parent->GetChild(i)->gameObject()->GetComponent<ZuUIP_BattlePreparation_BagItemUI>())
                out.push_back(slot);
        return out;
    }
    std::string LabelText(const std::string& path) const {
        pf::SceneObject* part = Part(path);
        const auto* label = part ? part->GetComponent<pf::ui::Label>() : nullptr;
        // The marker differs from an empty text, so a failed comparison shows whether the label
        // was absent or merely blank.
        return label ? label->Text() : "<none>";
    }
    // The screen's requests for the search.
    std::size_t Starts() const {
        // Counts since the last time the posted list was cleared. Event and receiver must both
        // match, so the same event sent to another receiver is not taken for a start.
        std::size_t n = 0;
        for (const ZuEventMessage& m : posted)
            if (m.eventId == static_cast<std::int32_t>(SearchId::SEARCH_ENTER_SEARCHING) &&
                m.receiverId == static_cast<std::int32_t>(SearchObj::SCENE))
                ++n;
        return n;
    }
    // Keys keep the order of the list, so a comparison checks positions as well as contents. They
    // are read from the run's data and not from the slots, which shows that a touch changed the
    // data itself.
    std::vector<std::string> BagKeys() const {
        std::vector<std::string> keys;
        for (const FieldItem& item : run->p_Bag.FieldItems) keys.push_back(item.fieldItemCode);
        return keys;
    }
    std::vector<std::string> StorageKeys() const {
        std::vector<std::string> keys;
        for (const FieldItem& item : run->p_Warehouse.FieldItems) keys.push_back(item.fieldItemCode);
        return keys;
    }

    // The fixture does not delete this pointer; the component belongs to the scene object SetUp
    // creates.
    ZuUIP_BattlePreparationUI* screen = nullptr;
    ExpeditionAreaData district;
    // Handed to the recorder once in SetUp and not cleared afterwards, so the entries add up over
    // a whole test.
    std::vector<std::string> toasts;
};

TEST_F(PreparationSlotsTest, EachPanelMakesOneSlotPerPlaceOnceAndShowsItsItems) {
    // The quantity of 1234 is there for the thousands separator, checked below as "x1,234". The
    // panel counts stacks and not pieces: these two stacks read "2 / 3".
    run->p_Bag.FieldItems = {SlotsStack(kSlotsOre, 1234, "ore"), SlotsStack(kSlotsHerb, 1, "herb")};
    run->p_Warehouse.FieldItems = {SlotsStack(kSlotsPlank, 7, "plank")};
    ShowScreen();
    struct Case {
        const char* grid;
        // Items fill the places from the front without gaps. With 2 here, slots 0 and 1 show an
        // item and slot 2 does not.
        std::size_t filled;
        bool emptyButtonOnFilled; // the bag's way back to the storage
        const char* count;
        const char* countLabel;
    };
    const Case cases[] = {
        {kSlotsBagGrid, 2, true, "2 / 3", "PreparationGroup/Bag/Label_Number"},
        {kSlotsStorageGrid, 1, false, "1 / 3", "PreparationGroup/Warehouse/Label_Number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        const auto slots = Slots(c.grid);
        // The number of slots follows the capacity, not the items: the storage holds one stack and
        // still has three slots.
        ASSERT_EQ(slots.size(), 3u);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i]->gameObject()->Name(), "Item_" + std::to_string(i));
            EXPECT_EQ(slots[i]->p_itemShown(), i < c.filled) << i;
            // Only the bag's filled slots show this button. A filled storage slot does not, which
            // is why the flag is part of the case.
            EXPECT_EQ(slots[i]->p_emptyShown(), c.emptyButtonOnFilled && i < c.filled) << i;
        }
        EXPECT_EQ(LabelText(c.countLabel), c.count);
    }
    EXPECT_EQ(screen->p_bagCountText(), "2 / 3");
    const auto bagSlots = Slots(kSlotsBagGrid);
    ASSERT_TRUE(bagSlots[0]->p_FieldItem().has_value());
    EXPECT_EQ(bagSlots[0]->uiItem()->label_Number()->Text(), "x1,234");
    // Colour and name are asked of the table instead of written out, so the test fixes how the
    // label joins them, "[colour]name", and not their values.
    const std::string colour = GameDB::item()->Find(kSlotsOre).GetGradeColor(false);
    const std::string name = GameDB::item()->Find(kSlotsOre).GetDicItemName();
    EXPECT_EQ(bagSlots[0]->uiItem()->label_Name()->Text(), "[" + colour + "]" + name);

    // Filled again: the same slots, never more.
    screen->UpdateUI_Inventory();
    ShowScreen();
    // This is the third fill. Had each one made its slots anew, the grid would hold 6 after the
    // update and 9 after the second showing.
    EXPECT_EQ(Slots(kSlotsBagGrid).size(), 3u);
    EXPECT_EQ(Slots(kSlotsStorageGrid).size(), 3u);
}

TEST_F(PreparationSlotsTest, TouchesOnTheSlotsMoveABagItemAndOpenAStorageItem) {
    run->p_Bag.FieldItems = {SlotsStack(kSlotsOre, 2, "ore"), SlotsStack(kSlotsHerb, 1, "herb")};
    run->p_Warehouse.FieldItems = {SlotsStack(kSlotsPlank, 7, "plank")};
    ShowScreen();

    // The tap takes the ore out of the bag and puts it at the end of the storage: ore, herb
    // becomes herb, and plank becomes plank, ore.
    Tap(std::string(kSlotsBagGrid) + "/Item_0/Button_Empty");
    EXPECT_EQ(BagKeys(), std::vector<std::string>{"herb"});
    EXPECT_EQ(StorageKeys(), (std::vector<std::string>{"plank", "ore"}));
    // The panels were filled again: the herb moved up to the first slot.
    const auto bagSlots = Slots(kSlotsBagGrid);
    ASSERT_TRUE(bagSlots[0]->p_FieldItem().has_value());
    EXPECT_EQ(bagSlots[0]->p_FieldItem()->fieldItemCode, "herb");
    EXPECT_FALSE(bagSlots[1]->p_emptyShown());
    EXPECT_EQ(LabelText("PreparationGroup/Warehouse/Label_Number"), "2 / 3");

    // Place 1 of the storage holds the ore only because the tap above moved it there, so this step
    // depends on that one.
    Tap(std::string(kSlotsStorageGrid) + "/Item_1/Full");
    ASSERT_TRUE(screen->p_popupItem.has_value());
    EXPECT_EQ(screen->p_popupItem->fieldItemCode, "ore");
    // An item opened from the storage comes with no unit, so the popup's unit stays null.
    EXPECT_EQ(screen->p_popupUnit, nullptr);
    ASSERT_NE(screen->p_uiItemUsePopup(), nullptr);
    EXPECT_TRUE(screen->p_uiItemUsePopup()->activeSelf());

    // An empty slot's item part is hidden and asks for nothing.
    posted.clear();
    // Index 2 is empty on both sides: the storage holds two stacks and the bag one. The handlers
    // are called directly because the parts that would be touched are hidden.
    Slots(kSlotsStorageGrid)[2]->OnClick_Item();
    Slots(kSlotsBagGrid)[2]->OnClick_Empty();
    Settle();
    // Both lists are compared in full, so a stack that was moved, lost or doubled by the two calls
    // would show.
    EXPECT_EQ(BagKeys(), std::vector<std::string>{"herb"});
    EXPECT_EQ(StorageKeys(), (std::vector<std::string>{"plank", "ore"}));
}

TEST_F(PreparationSlotsTest, ASlotTakesOnlyFieldItemsAndKeepsItsLookWhenAskedToShowNone) {
    ShowScreen();
    ZuUIP_BattlePreparation_BagItemUI* slot = Slots(kSlotsBagGrid)[0];
    const FieldItem ore = SlotsStack(kSlotsOre, 3, "ore");
    // The slot takes its data as std::any, so it is the type held at run time that decides whether
    // an item is shown.
    slot->SetData(std::any(ore));
    ASSERT_TRUE(slot->p_itemShown());
    // Data of another type does not leave the former ore standing: both the held item and its look
    // are cleared.
    slot->SetData(std::any(std::string("not an item")));
    EXPECT_FALSE(slot->p_FieldItem().has_value());
    EXPECT_FALSE(slot->p_itemShown());

    slot->SetData(std::any(ore));
    lines.clear();
    // A null item here behaves unlike wrong data given to the slot. The item part logs a line and
    // returns with its look untouched, so the label still reads "x3" from the ore set just before.
    slot->uiItem()->Set(nullptr);
    EXPECT_TRUE(Logged("FieldItem is null."));
    EXPECT_EQ(slot->uiItem()->label_Number()->Text(), "x3");
}

TEST_F(PreparationSlotsTest, TheGuideHoldsTheScreenAndCountdownUntilItClosesWhilePreparing) {
    // Supplies a signed-in player for this test alone; TearDown takes the hook off again.
    dwtest::CoreRoles().Player().signedInPlayer = [] {
        return std::optional<dw::SignedInPlayer>(dw::SignedInPlayer{1, "prep-guide"});
    };
    // The scene may hold a guide already, so one is built only when none is found. That way the
    // Close below acts on the guide the screen waits for.
    ZuUIP_TutorialGuideUI* guide = pf::FindObjectOfType<ZuUIP_TutorialGuideUI>(true);
    if (!guide) {
        pf::SceneObject* go = pf::SceneObject::CreateUI("Guide");
        ZuUIP_TutorialGuideUI::BuildTemplate(*go);
        guide = go->GetComponent<ZuUIP_TutorialGuideUI>();
    }
    ASSERT_NE(guide, nullptr);

    struct Case {
        const char* what;
        bool hiddenFirst; // the search began before the guide closed
        bool shownAfterClose;
    };
    const Case cases[] = {
        {"closed while preparing: the countdown starts", false, true},
        {"closed after the search began: nothing starts", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts counts everything since the last clearing, so a start from the first case would
        // otherwise be counted in the second.
        posted.clear();
        // No time at all: a countdown that starts ends preparation at once.
        ShowScreen(0.0f);
        // The flag is expected in both rounds: the screen waits again on its second showing,
        // although the guide was closed in the first.
        EXPECT_TRUE(screen->p_waitingForGuide());
        EXPECT_FALSE(screen->activeSelf());
        Settle();
        // With a time of 0, a running countdown would have asked for the search during this
        // Settle. No request therefore proves that it has not begun.
        EXPECT_EQ(Starts(), 0u) << "the countdown waits for the guide";
        // Hiding drops the wait, so closing the guide afterwards neither brings the screen back
        // nor starts the countdown.
        if (c.hiddenFirst) screen->Hide();
        guide->Close();
        EXPECT_EQ(screen->activeSelf(), c.shownAfterClose);
        Settle();
        // In the first case the close shows the screen, the zero countdown ends in the Settle
        // above and exactly one request goes out. In the second there is none.
        EXPECT_EQ(Starts(), c.shownAfterClose ? 1u : 0u);
        screen->Hide();
    }
}

TEST_F(PreparationSlotsTest, SortIsOfferedFromTwoStorageItemsAndShowsIt) {
    ShowScreen();
    pf::SceneObject* button = Part("PreparationGroup/Warehouse/Button_Rearrange");
    ASSERT_NE(button, nullptr);
    // The dimmed picture is a child part, while the collider sits on the button itself. Both are
    // fetched once and stay valid, since showing the screen again does not rebuild them.
    const auto* sprite = Part("PreparationGroup/Warehouse/Button_Rearrange/Sprite_Rearrange")->GetComponent<pf::ui::Sprite>();
    const auto* touch = button->GetComponent<pf::BoxCollider>();
    struct Case {
        std::vector<FieldItem> storage;
        bool offered;
    };
    const Case cases[] = {
        {{}, false},
        {{SlotsStack(kSlotsOre, 1, "a")}, false},
        {{SlotsStack(kSlotsOre, 1, "a"), SlotsStack(kSlotsHerb, 1, "b")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storage.size());
        // The list is swapped behind the screen's back, so the screen has to be shown again before
        // its button can be judged.
        run->p_Warehouse.FieldItems = c.storage;
        ShowScreen();
        EXPECT_EQ(screen->p_sortOffered(), c.offered);
        // Look and touch are checked separately: the picture fades to 0.2 but stays visible, and
        // it is the disabled collider that keeps a touch away.
        EXPECT_FLOAT_EQ(sprite->Alpha(), c.offered ? 1.0f : 0.2f);
        EXPECT_EQ(touch->Enabled(), c.offered);
    }
    // The button sorts, and is dimmed until the storage changes.
    run->p_Warehouse.FieldItems = {SlotsStack(kSlotsOre, 1, "ore"), SlotsStack(kSlotsHerb, 1, "herb")};
    ShowScreen();
    Tap("PreparationGroup/Warehouse/Button_Rearrange");
    EXPECT_EQ(StorageKeys(), (std::vector<std::string>{"herb", "ore"})) << "higher code first";
    // Two stacks are still stored, so the count alone would offer the button. It is off because
    // the storage has just been sorted.
    EXPECT_FALSE(touch->Enabled());
}

TEST_F(PreparationSlotsTest, TheDistrictPopupOpensOnTheDistrictAndClosesOnlyWhenShown) {
    ShowScreen();
    auto* popup = screen->uiAreaItemPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->activeSelf());
    // No drop table here: the popup says there is nothing to find.
    Tap("PreparationGroup/Anchor_T/Panel_TopUI/Anchor_TR/Button_MapItem");
    EXPECT_EQ(toasts, std::vector<std::string>{"PVE_EXPEDITION_SELECT_NOT_ITEM_TM"});
    // The same opening by message instead of by touch. The toast list still holds the entry from
    // the button, hence two entries below.
    ZuPvEScene::RegistEvent(SearchId::PREPARATION_AREA_DETAIL_OPEN_COMMAND, SearchObj::SCENE_UI,
                            SearchObj::PREPARATION_UI, {});
    Settle();
    EXPECT_EQ(toasts.size(), 2u) << "the command opens it as the button does";

    run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
    // The run holds the controller under a more general type, so the cast is needed to change and
    // read its state.
    auto* input = dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(run->p_commandController.get());
    ASSERT_NE(input, nullptr);
    Settle(); // its first question to the screen is answered
    // Starts from a state other than Preparation, so that the change made by showing the screen
    // can be seen.
    input->ChangeState(Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Expedition);
    ShowScreen();
    EXPECT_EQ(input->p_curState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Preparation);
    // Hidden: the close command hands back no input context.
    input->ChangeState(Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Bag);
    ZuPvEScene::RegistEvent(SearchId::AREA_DETAIL_CLOSE_COMMAND, SearchObj::SCENE_UI, SearchObj::PREPARATION_UI, {});
    Settle();
    // The popup is not shown, so the close command leaves the input state alone. Had it handed the
    // context back, Bag would have been replaced.
    EXPECT_EQ(input->p_curState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Bag);
    // Shown by hand because without a drop table the open command gives only a toast. The same
    // close command now has something to hide.
    popup->SetActive(true);
    ZuPvEScene::RegistEvent(SearchId::AREA_DETAIL_CLOSE_COMMAND, SearchObj::SCENE_UI, SearchObj::PREPARATION_UI, {});
    Settle();
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(PreparationSlotsTest, HideHidesTheScreenAndItsPopupsAndShowingAgainEnablesItsAnchors) {
    ShowScreen();
    // Both popups are switched on directly, so it is Hide, and nothing earlier in the test, that
    // turns them off.
    screen->uiAreaItemPopup()->SetActive(true);
    screen->p_uiItemUsePopup()->SetActive(true);
    screen->Hide();
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(screen->uiAreaItemPopup()->activeSelf());
    EXPECT_FALSE(screen->p_uiItemUsePopup()->activeSelf());
    EXPECT_FALSE(screen->p_areaData.has_value());

    auto* anchor = Part("PreparationGroup/Anchor_T")->AddComponent<pf::ui::Anchor>();
    // The anchor is disabled while the screen is hidden, so only the next showing can have enabled
    // it.
    anchor->SetEnabled(false);
    ShowScreen();
    EXPECT_TRUE(anchor->Enabled());
}

TEST_F(PreparationSlotsTest, TheActiveQuestionIsAnsweredToItsSender) {
    // The inbox plays the asking side: it listens under the sender's id and notes what arrives in
    // the posted list.
    auto inbox = std::make_unique<SearchInbox>(SearchObj::COMMAND_STATE, posted);
    ZuPvEScene::AddReceiver(inbox.get());
    // False has to come first. The fixture leaves the screen hidden, so that round needs no step
    // of its own, and the second round then shows it.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        if (shown) ShowScreen();
        posted.clear();
        ZuPvEScene::RegistEvent(SearchId::PREPARATION_IS_ACTIVE, SearchObj::COMMAND_STATE,
                                SearchObj::PREPARATION_UI, {});
        Settle();
        // Question and answer carry the same event id. They are told apart by the sender, which is
        // the screen in the answer, and by the single parameter, as the question has none.
        std::optional<bool> answer;
        for (const ZuEventMessage& m : posted)
            if (m.eventId == static_cast<std::int32_t>(SearchId::PREPARATION_IS_ACTIVE) &&
                m.senderId == static_cast<std::int32_t>(SearchObj::PREPARATION_UI) && m.param.size() == 1)
                answer = m.param[0].Unbox<bool>();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, shown);
    }
    // The receiver was registered by raw pointer, so it is taken off before the inbox is destroyed
    // at the end of the test.
    ZuPvEScene::RemoveReceiver(inbox.get());
}

TEST_F(PreparationSlotsTest, TheCraftRequestOpensTheCraftPopupOnTheTablesRow) {
    // A screen root of its own: the fixture's run has no player to start one.
    pf::SceneObject::CreateUI(ZuUIP_SceneUI::OBJECT_NAME)->AddComponent<ZuUIP_SceneUI>()->Initialize();
    auto* craft = dynamic_cast<ZuUIP_CraftPopUpUI*>(ZuUIP_SceneUI::p_craftPopup());
    ASSERT_NE(craft, nullptr);
    // Points at the table's own row. The check at the end compares addresses, so an equal row held
    // elsewhere would not pass.
    const ItemData* row = &GameDB::item()->Find(kSlotsHerb);
    const auto unit = Unit(ZuPvETeam::CharacterID::SECOND);
    // Same code and content as the row but another address. The last case sends it and still
    // expects the table's row, so the popup must look the row up by code.
    ItemData copy = *row;
    struct Case {
        const char* what;
        // The order matters: the kind first, then a row or a field item, then the unit. The unit
        // may be left out, as the last case opens without one.
        std::vector<pf::Box> param;
        bool opens;
    };
    // Rows are boxed as shared pointers that own nothing: built from an empty owner and an
    // address, they never delete the row. The row must therefore outlive the request, and it does.
    const std::vector<Case> cases = {
        {"kind and row", {pf::Box(ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE::BattlePreparation),
                          pf::Box(std::shared_ptr<const ItemData>(std::shared_ptr<void>(), row)), pf::Box(unit)},
         true},
        {"number kind and field item", {pf::Box(std::int32_t{0}), pf::Box(SlotsStack(kSlotsHerb, 1, "h")), pf::Box(unit)},
         true},
        {"no kind", {pf::Box(std::string("x")), pf::Box(SlotsStack(kSlotsHerb, 1, "h"))}, false},
        {"unknown code", {pf::Box(std::int32_t{0}), pf::Box(SlotsStack(4242, 1, "u"))}, false},
        {"a row not of the table is found in it", {pf::Box(std::int32_t{0}),
                                                   pf::Box(std::shared_ptr<const ItemData>(std::shared_ptr<void>(), &copy))},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes what the case before opened, so an open popup below can only come from this
        // request.
        craft->SetActive(false);
        ZuPvEScene::RegistEvent(SearchId::PREPARATION_OPEN_CRAFT, SearchObj::PREPARATION_UI, SearchObj::PREPARATION_UI,
                                c.param);
        Settle();
        EXPECT_EQ(craft->activeSelf(), c.opens);
        // A refused request can leave the row of an earlier case in the popup, so the row is
        // compared only where it should have opened.
        if (c.opens) {
            EXPECT_EQ(craft->p_ItemData(), row);
        }
    }
}

TEST_F(PreparationSlotsTest, TheFieldItemWidgetShowsTheCountAndDragsNoData) {
    // The text is looked up by its Korean key and {0} takes the quantity, so 12 gives "12 pcs" in
    // the name label.
    LocalizationDB::localData["{0}개"] = "{0} pcs";
    pf::SceneObject* go = pf::SceneObject::CreateUI("FieldItem");
    // The named children are made before the widget is added and initialised, so that they are
    // there when it looks for its parts.
    pf::CreateChild(*go, "Texture_Item", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(*go, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    auto* widget = go->AddComponent<ZuUIP_FieldItemUI>();
    widget->Initialize();
    widget->SetActive(false);
    widget->Set(nullptr);
    EXPECT_FALSE(widget->activeSelf()) << "no item: nothing happens";
    const FieldItem ore = SlotsStack(kSlotsOre, 12, "ore");
    widget->Set(&ore);
    EXPECT_TRUE(widget->activeSelf());
    EXPECT_EQ(widget->label_Name()->Text(), "12 pcs");
    // The widget accepts the data but reports none back, so whatever asks it for drag data gets a
    // null box.
    widget->SetData(pf::Box(ore));
    EXPECT_TRUE(widget->GetData().IsNull());

    auto cursor = std::make_unique<SearchInbox>(SearchObj::CURSOR_UI, posted);
    ZuPvEScene::AddReceiver(cursor.get());
    posted.clear();
    // The flag true means pressed down. The press alone must bring one pick message to the
    // cursor's inbox, with no release or drag after it.
    pf::ui::UiCamera::NotifyBool(go, pf::ui::UiEventKind::Press, true);
    Settle();
    std::size_t picks = 0;
    for (const ZuEventMessage& m : posted)
        if (m.eventId == static_cast<std::int32_t>(SearchId::CURSOR_PICK_OBJECT)) ++picks;
    EXPECT_EQ(picks, 1u) << "a press picks it up";
    ZuPvEScene::RemoveReceiver(cursor.get());
}

} // namespace
} // namespace dwtest

namespace dwtest {
namespace {

// The scene's layout gives its screen root one preparation screen, found by
// its class, with the parts a script reaches by name.
TEST_F(PreparationSlotsTest, TheSceneLayoutAddsOnePreparationScreenBelowTheScreenRoot) {
    pf::SceneObject* sceneRoot = pf::SceneObject::CreateUI("PreparationSceneRoot");
    pf::CreateChild(*sceneRoot, ZuUIP_SceneUI::OBJECT_NAME, pf::TemplateRoot::UI);
    BuildExpeditionScreenParts(*sceneRoot);
    // The second call is deliberate: building the parts again over the same root must not add
    // another screen.
    BuildExpeditionScreenParts(*sceneRoot);
    pf::Transform* root = sceneRoot->transform()->Find(ZuUIP_SceneUI::OBJECT_NAME);
    ASSERT_NE(root, nullptr);
    std::size_t screens = 0;
    // Counts direct children by object name, so a second screen placed beside the first would be
    // seen.
    for (int i = 0; i < root->ChildCount(); ++i)
        if (root->GetChild(i)->gameObject()->Name() == ZuUIP_BattlePreparationUI::OBJECT_NAME) ++screens;
    EXPECT_EQ(screens, 1u);
    EXPECT_NE(dynamic_cast<ZuUIP_BattlePreparationUI*>(
                  ZuUIP_SceneUI::FindByTypeName(root, ZuUIP_SceneUI::TYPE_BATTLE_PREPARATION)),
              nullptr);
    // Find matches names exactly, so the space and brackets in "UIP_TeamUI_Item (2)" are part of
    // the path. Each path is reported when it fails, so one run lists all that are missing.
    for (const char* part : {"PreparationGroup/Anchor_T/Panel_TopUI/Button_Start",
                             "PreparationGroup/Anchor_T/Panel_TopUI/Anchor_TR/Button_MapItem/Sprite_MapItem",
                             "PreparationGroup/Anchor_T/Panel_TopUI/Anchor_TR/Button_Dictionary/Sprite_Dictionary",
                             "PreparationGroup/UIP_TeamUI/Anchor_L/UIP_TeamUI_Item (2)/ActiveGroup",
                             "PreparationGroup/Bag/ScrollView/Grid", "PreparationGroup/Warehouse/Button_Rearrange",
                             "UIP_ItemUsePopUp", "Popup_AreaDetail/Button_Close"})
        EXPECT_NE(root->Find(std::string(ZuUIP_BattlePreparationUI::OBJECT_NAME) + "/" + part), nullptr) << part;
}

} // namespace
} // namespace dwtest

namespace dwtest {
namespace {

// The dictionary button asks the scene's screen root for its dictionary,
// which the root makes on first use.
TEST_F(PreparationSlotsTest, TheDictionaryButtonOpensTheScreenRootsDictionary) {
    // A stand-in dictionary under a name of this test's own.
    constexpr const char* kStandIn = "Test/PreparationSlotsDictionary";
    pf::RegisterTemplate(
        kStandIn, [](pf::SceneObject& root) { root.AddComponent<Duskwarden::PvE::ZuUIP_ItemDictionaryPopUpUI>(); },
        pf::TemplateRoot::UI);
    // Only the dictionary's template name is swapped; other names load as they are. The hook holds
    // a copy of the pointer and stays in place until TearDown.
    dwtest::CoreRoles().Resources().loadTemplateAsset = [kStandIn](const std::string& name) {
        return pf::Resources::Load<pf::Template>(name == ZuUIP_SceneUI::TEMPLATE_ITEM_DICTIONARY ? kStandIn : name);
    };
    pf::SceneObject::CreateUI(ZuUIP_SceneUI::OBJECT_NAME)->AddComponent<ZuUIP_SceneUI>()->Initialize();
    // Null before the tap, so the dictionary found afterwards was made by the tap and not along
    // with the root.
    ASSERT_EQ(ZuUIP_SceneUI::p_uiItemDicPopup(), nullptr);
    ShowScreen();
    Tap("PreparationGroup/Anchor_T/Panel_TopUI/Anchor_TR/Button_Dictionary");
    EXPECT_NE(ZuUIP_SceneUI::p_uiItemDicPopup(), nullptr);
}

} // namespace
} // namespace dwtest
