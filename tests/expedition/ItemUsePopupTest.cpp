// The item popup built from its registered template inside a loaded
// expedition scene, on the scene's real bus: the buttons of its three
// situations by item kind, what each press asks for and of whom, closing and
// the search's return, the keys with the use button's repeat guard, the stat
// line, the higher-rank list, and a storage weapon equipped through the
// preparation screen's team list.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/preparation/ZuUIP_PreparationTeamUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SearchSceneFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::LoadableType;
using Duskwarden::Model::MapType;
using Duskwarden::PvE::ZuE_PVE_COMMAND_STATE;
using Duskwarden::PvE::ZuUIP_BattlePreparationUI;
using Duskwarden::PvE::ZuUIP_CraftPopUpUI;
using Duskwarden::PvE::ZuUIP_ItemUsePopUpUI;
using Duskwarden::PvE::ZuUIP_PreparationTeamUI;
using Kind = ZuUIP_ItemUsePopUpUI::ZuE_POPUP_TYPE;
using Slot = ZuPvETeam::CharacterID;

// A gun that is a material of kUseHigher (with kUseStone), a helmet, food,
// bullets, a trap and a stone.
constexpr std::int32_t kUseGun = 601, kUseHelmet = 602, kUseMeal = 603, kUseBullets = 604, kUseTrap = 605, kUseStone = 606,
                       kUseHigher = 607;

// Fills in what the tests need for an item of the expedition map. Stats are optional; bullets and
// the stone have none.
ItemData UseRow(std::int32_t code, ItemType type, std::vector<ItemBaseStat> stats = {}) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.itemGrade = ItemGrade::COMMON;
    row.initialBundleQty = 1;
    row.maxInventorOverlapQty = 10;
    row.mapTypeList = {MapType::EXPEDITION};
    row.properties = std::move(stats);
    return row;
}

// The key tells stacks apart. Two stacks of the same item share the code, so the tests follow a
// stack by its fieldItemCode through requests, inventories and equipment.
FieldItem UseStack(std::int32_t code, const std::string& key) {
    FieldItem item;
    item.item = code;
    item.quantity = 1;
    item.fieldItemCode = key;
    return item;
}

// The shown state of the six action buttons, in this order.
constexpr std::array<const char*, 6> kUseButtons = {"Button_DropSmall", "Button_Use", "Button_Craft",
                                                 "Button_Drop",      "Button_Get", "Button_Bag"};

// Opens one popup in its three situations and reads the requests it sends from posted. The run's
// bag and storage are real, so where a stack lies decides which buttons the popup offers.
class ItemUsePopupTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        // Before the scene loads: its search layout adds the popup by type name.
        RegisterExpeditionScreens();
        SearchSceneFixture::SetUp();
        RegisterExpeditionScreens();
        dwtest::LoadTemplateAssetsFromRegistry();
        ItemDB::Model model;
        // Built apart from the other rows because it needs a weapon kind and loading data on top
        // of what UseRow sets.
        ItemData gun = UseRow(kUseGun, ItemType::WEAPON, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 30)});
        gun.weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::GUN;
        gun.loadableType = LoadableType::BULLET;
        gun.loadingCapacity = 6;
        // The order matters for the line after the list, which reaches the bullets by position:
        // gun 0, helmet 1, meal 2, bullets 3. A row put in before them would give the loadable
        // type to another item.
        model.items = {gun,
                       UseRow(kUseHelmet, ItemType::HEAD_PROTECTOR, {ItemBaseStat(ItemBaseAbility::ITEM_DP, 5)}),
                       UseRow(kUseMeal, ItemType::HEALTH_FOOD, {ItemBaseStat(ItemBaseAbility::ITEM_HPRCVRY, 30)}),
                       UseRow(kUseBullets, ItemType::AMMO),
                       UseRow(kUseTrap, ItemType::TRAP, {ItemBaseStat(ItemBaseAbility::TRUE_DMG_TRAP, 40)}),
                       UseRow(kUseStone, ItemType::MATERIAL),
                       UseRow(kUseHigher, ItemType::WEAPON, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 60)})};
        model.items[3].loadableType = LoadableType::BULLET;
        // The single recipe: gun and stone make the higher weapon. It gives the gun one entry in
        // the higher-rank list, while the trap is part of no recipe and so has an empty one.
        ItemCombinationData recipe;
        recipe.code = 1;
        recipe.augend = kUseGun;
        recipe.addend = kUseStone;
        recipe.result = kUseHigher;
        recipe.mapType = {MapType::EXPEDITION};
        model.itemCombination = {recipe};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));

        // Replaces whatever the base fixture put there, so the tests know exactly which stacks
        // exist. The capacity of 4 leaves room unless a test lowers it.
        run->p_Bag = {};
        run->p_Bag.capacity = 4;
        run->p_Warehouse = {};
        run->p_Warehouse.capacity = 4;
        // These inboxes write to the same list, so a check that posted is empty covers all three
        // receivers at once, and a test tells them apart by receiverId.
        for (SearchObj id : {SearchObj::PREPARATION_UI, SearchObj::PREPARATION_TEAM_UI, SearchObj::SEARCH_BAG_UI}) {
            inboxes.push_back(std::make_unique<SearchInbox>(id, posted));
            ZuPvEScene::AddReceiver(inboxes.back().get());
        }

        root = pf::SceneObject::CreateUI("Root");
        pf::SceneObject* object =
            pf::Instantiate(pf::Resources::Load<pf::Template>(ZuUIP_ItemUsePopUpUI::TEMPLATE_NAME), root);
        ASSERT_NE(object, nullptr);
        popup = object->GetComponent<ZuUIP_ItemUsePopUpUI>();
        ASSERT_NE(popup, nullptr);
        popup->Initialize();
        popup->SetActive(false);
        // Lets messages from loading and building arrive before the list is cleared; otherwise
        // they would be counted in a test's first check.
        Settle();
        posted.clear();
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        GameDB::set_item(nullptr);
        SearchSceneFixture::TearDown();
    }

    // A storage or bag stack of the run (copied into the request as the
    // preparation screen's slots do).
    FieldItem InStorage(std::int32_t code, const std::string& key) {
        // Pushed straight onto the list, so the capacity is not consulted; the buttons test lays
        // seven stacks in a storage of capacity 4. The returned stack is a copy that stays valid
        // when the list grows or is cleared.
        run->p_Warehouse.FieldItems.push_back(UseStack(code, key));
        return run->p_Warehouse.FieldItems.back();
    }
    FieldItem InBag(std::int32_t code, const std::string& key) {
        run->p_Bag.FieldItems.push_back(UseStack(code, key));
        return run->p_Bag.FieldItems.back();
    }

    // Only the USE situation takes a unit, which marks the item as worn by it; for the other two
    // the unit is ignored.
    void OpenAs(Kind kind, const FieldItem& item, std::shared_ptr<ZuPvECharacter> unit = nullptr) {
        if (kind == Kind::USE) popup->Open(item, std::move(unit));
        if (kind == Kind::FOUND) popup->FoundOpen(item);
        if (kind == Kind::SEARCH_USE) popup->SearchUseOpen(item);
    }
    // The flags follow the order of kUseButtons: {1, 1, 1, 0, 0, 1} means small drop, use, craft
    // and bag are shown, while drop and get are hidden. IsButtonShown takes the bare name, whereas
    // a tap needs the path with "BtnGrid/".
    std::array<bool, 6> Shown() const {
        std::array<bool, 6> shown{};
        for (std::size_t i = 0; i < kUseButtons.size(); ++i) shown[i] = popup->IsButtonShown(kUseButtons[i]);
        return shown;
    }
    // Picks messages by event id alone, whoever sent or received them; tests that care check the
    // sender and receiver themselves.
    std::vector<ZuEventMessage> Sent(SearchId id) const {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : posted)
            if (m.eventId == static_cast<std::int32_t>(id)) out.push_back(m);
        return out;
    }
    // The search's return: the state change the close action asks for.
    std::size_t Resumes() const {
        std::size_t n = 0;
        // The same event with another sender is not counted. Adding the comparison's result adds 1
        // for a match and 0 otherwise.
        for (const ZuEventMessage& m : Sent(SearchId::SEARCH_CHANGE_STATE_READY2ACTION))
            n += m.senderId == static_cast<std::int32_t>(SearchObj::SCENE_UI);
        return n;
    }
    // Null when the run has no controller or one of another type, so the caller has to check it.
    Duskwarden::PvE::ZuPvECommandController* Commands() const {
        return dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(run->p_commandController.get());
    }

    pf::SceneObject* root = nullptr;
    ZuUIP_ItemUsePopUpUI* popup = nullptr;
};

// A stack has to be put where the case says before opening, since the popup looks for it in the
// run's inventories. WORN and NOWHERE put it in neither; for WORN the unit handed to Open is
// enough to turn the label to taking off.
TEST_F(ItemUsePopupTest, ButtonsFollowTheSituationAndTheItemsKind) {
    enum Where { STORAGE, BAG, WORN, NOWHERE };
    struct Case {
        const char* what;
        Kind kind;
        std::int32_t code;
        Where where;
        std::array<bool, 6> shown; // DropSmall, Use, Craft, Drop, Get, Bag
        // Null in exactly those cases where the use button is hidden and its text has no meaning.
        const char* useLabel;      // none: not checked
    };
    const std::vector<Case> cases = {
        {"storage weapon", Kind::USE, kUseGun, STORAGE, {1, 1, 1, 0, 0, 1}, "장착"},
        {"worn weapon", Kind::USE, kUseGun, WORN, {0, 1, 1, 0, 0, 0}, "해제"},
        {"storage helmet", Kind::USE, kUseHelmet, STORAGE, {1, 1, 1, 0, 0, 1}, "장착"},
        {"worn helmet", Kind::USE, kUseHelmet, WORN, {0, 1, 1, 0, 0, 0}, "해제"},
        {"ammunition", Kind::USE, kUseBullets, STORAGE, {1, 1, 1, 0, 0, 1}, "사용"},
        {"health food", Kind::USE, kUseMeal, STORAGE, {1, 1, 1, 0, 0, 1}, "사용"},
        {"trap", Kind::USE, kUseTrap, STORAGE, {1, 0, 1, 0, 0, 1}, nullptr},
        {"material", Kind::USE, kUseStone, STORAGE, {1, 0, 1, 0, 0, 1}, nullptr},
        {"bag weapon: only crafting works from the bag", Kind::USE, kUseGun, BAG, {0, 0, 1, 0, 0, 0}, nullptr},
        {"bag food", Kind::USE, kUseMeal, BAG, {0, 0, 1, 0, 0, 0}, nullptr},
        {"freshly crafted weapon in the storage", Kind::USE, kUseHigher, STORAGE, {1, 1, 1, 0, 0, 1}, "장착"},
        {"found weapon", Kind::FOUND, kUseGun, NOWHERE, {0, 0, 0, 1, 1, 0}, nullptr},
        {"found food", Kind::FOUND, kUseMeal, NOWHERE, {0, 0, 0, 1, 1, 0}, nullptr},
        {"search bag food", Kind::SEARCH_USE, kUseMeal, BAG, {1, 1, 1, 0, 0, 0}, "사용"},
        {"search bag helmet", Kind::SEARCH_USE, kUseHelmet, BAG, {1, 1, 1, 0, 0, 0}, "장착"},
        {"search bag trap", Kind::SEARCH_USE, kUseTrap, BAG, {1, 0, 1, 0, 0, 0}, nullptr},
    };
    // One popup for all: each opening replaces what the one before showed.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stacks from earlier cases stay in the bag and the storage, so each needs its own key;
        // with a shared one a bag case could be taken for a storage case.
        const std::string key = "k" + std::to_string(n++);
        FieldItem item = UseStack(c.code, key);
        if (c.where == STORAGE) item = InStorage(c.code, key);
        if (c.where == BAG) item = InBag(c.code, key);
        OpenAs(c.kind, item, c.where == WORN ? Unit(Slot::FIRST) : nullptr);
        ASSERT_TRUE(popup->activeSelf());
        EXPECT_EQ(popup->p_popupType(), c.kind);
        EXPECT_EQ(Shown(), c.shown);
        if (c.useLabel) {
            EXPECT_EQ(popup->p_labelUseOrEquip()->Text(), c.useLabel);
        }
        // The name has to change with every opening too, which shows that the popup was filled
        // anew and not only its buttons switched.
        EXPECT_EQ(popup->p_uiItemInfo()->label_Name->Text(), item.GetFieldCompleteName());
    }
}

// One press per row, then the single request it causes is checked for sender, receiver and
// parameters. Food and equipment share an event but differ in sender, and the receiver depends on
// whether the popup was opened in preparation or in a search.
TEST_F(ItemUsePopupTest, EachPressAsksTheScreenThatOwnsTheInventoryOrTheUnit) {
    struct Case {
        const char* what;
        Kind kind;
        std::int32_t code;
        bool worn;
        const char* button; // its path below the popup
        SearchId id;
        SearchObj from, to;
        // The place of the stack among the parameters. It is 0 where the request starts with the
        // item, and 1 where a number comes first.
        std::size_t itemAt;
        // Set in exactly the rows whose item is at place 1; in the others the first parameter is
        // the stack itself and cannot be read as a number.
        std::optional<std::int32_t> first; // the first parameter as a number
        bool unitLast;                     // the unit is the last parameter
    };
    // For crafting, the number in front is the kind of craft popup to open, so the request tells
    // the preparation screen which situation it came from.
    constexpr auto prep = static_cast<std::int32_t>(ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE::BattlePreparation);
    constexpr auto search = static_cast<std::int32_t>(ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE::Search);
    const std::vector<Case> cases = {
        {"unequip a worn weapon", Kind::USE, kUseGun, true, "BtnGrid/Button_Use", SearchId::PREPARATION_UNEQUIP,
         SearchObj::SCENE_UI, SearchObj::PREPARATION_UI, 0, std::nullopt, true},
        {"equip a storage weapon", Kind::USE, kUseGun, false, "BtnGrid/Button_Use", SearchId::BATTLE_UI_USE_ITEM,
         SearchObj::SCENE_UI, SearchObj::PREPARATION_TEAM_UI, 1, 1, false},
        {"eat storage food", Kind::USE, kUseMeal, false, "BtnGrid/Button_Use", SearchId::BATTLE_UI_USE_ITEM,
         SearchObj::SEARCH_CONTROLLER, SearchObj::PREPARATION_TEAM_UI, 1, 1, false},
        {"eat search bag food", Kind::SEARCH_USE, kUseMeal, false, "BtnGrid/Button_Use", SearchId::BATTLE_UI_USE_ITEM,
         SearchObj::SEARCH_CONTROLLER, SearchObj::BATTLE_TEAM_INFO_UI, 1, 3, false},
        {"equip a search bag helmet", Kind::SEARCH_USE, kUseHelmet, false, "BtnGrid/Button_Use", SearchId::BATTLE_UI_USE_ITEM,
         SearchObj::SCENE_UI, SearchObj::BATTLE_TEAM_INFO_UI, 1, 3, false},
        {"drop from the storage", Kind::USE, kUseGun, false, "Button_DropSmall", SearchId::PREPARATION_DROP_ITEM,
         SearchObj::PREPARATION_UI, SearchObj::PREPARATION_UI, 0, std::nullopt, false},
        {"drop from the search bag", Kind::SEARCH_USE, kUseMeal, false, "Button_DropSmall",
         SearchId::SEARCH_BAG_REMOVE_ITEM, SearchObj::SEARCH_CONTROLLER, SearchObj::SCENE, 0, std::nullopt, false},
        {"move to the bag", Kind::USE, kUseStone, false, "Button_Bag", SearchId::PREPARATION_WAREHOUSE2BAG,
         SearchObj::PREPARATION_UI, SearchObj::PREPARATION_UI, 0, std::nullopt, false},
        {"craft from a worn item", Kind::USE, kUseGun, true, "BtnGrid/Button_Craft", SearchId::PREPARATION_OPEN_CRAFT,
         SearchObj::PREPARATION_UI, SearchObj::PREPARATION_UI, 1, prep, true},
        {"craft from the search bag", Kind::SEARCH_USE, kUseGun, false, "BtnGrid/Button_Craft", SearchId::PREPARATION_OPEN_CRAFT,
         SearchObj::PREPARATION_UI, SearchObj::PREPARATION_UI, 1, search, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string key = "p" + std::to_string(n++);
        // The worn cases also go through the bag branch. It is the unit passed to OpenAs that
        // makes the item worn, and the use button works there although bag items in preparation
        // have none.
        const FieldItem item = c.kind == Kind::USE && !c.worn ? InStorage(c.code, key) : InBag(c.code, key);
        OpenAs(c.kind, item, c.worn ? Unit(Slot::SECOND) : nullptr);
        // Cleared after the opening, so only messages caused by the press are counted.
        posted.clear();
        TapWidget(popup, c.button);
        EXPECT_FALSE(popup->activeSelf()) << "every action closes";
        // The request waits on the bus and reaches the inbox with the next frame; read straight
        // after the tap, the list could still be empty.
        Frame();
        const std::vector<ZuEventMessage> sent = Sent(c.id);
        ASSERT_EQ(sent.size(), 1u);
        const ZuEventMessage& m = sent[0];
        EXPECT_EQ(m.senderId, static_cast<std::int32_t>(c.from));
        EXPECT_EQ(m.receiverId, static_cast<std::int32_t>(c.to));
        // Checked with ASSERT because the next line indexes the list; the same holds for the
        // pointer, which is null when the parameter is not a stack.
        ASSERT_GT(m.param.size(), c.itemAt);
        const FieldItem* carried = m.param[c.itemAt].TryValue<FieldItem>();
        ASSERT_NE(carried, nullptr);
        EXPECT_EQ(carried->fieldItemCode, key);
        if (c.first) {
            EXPECT_EQ(m.param[0].Unbox<std::int32_t>(), *c.first);
        }
        if (c.unitLast) {
            EXPECT_EQ(m.param.back().TryObject<ZuPvECharacter>(), Unit(Slot::SECOND));
        }
        // Lets what the request set off run out, so that it does not spill into the next row.
        Settle();
    }
}

// A resume belongs to the found and search bag situations. In preparation no search is waiting, so
// closing there must not send one.
TEST_F(ItemUsePopupTest, OnlyTheSearchsPopupsResumeTheSearchAndOnlyOnce) {
    struct Case {
        const char* what;
        Kind kind;
        const char* how; // a tap path, or "back" for the back key
        bool closes;
        std::size_t resumes;
    };
    // Sprite_Bg and Sprite_BG differ only in case and are two separate backgrounds. Both close a
    // search popup, while in preparation the Sprite_Bg press is ignored.
    const std::vector<Case> cases = {
        {"preparation: the background does nothing", Kind::USE, "Sprite_Bg", false, 0},
        {"preparation: close button", Kind::USE, "Button_Close", true, 0},
        {"preparation: back key", Kind::USE, "back", true, 0},
        {"found: the background leaves the find", Kind::FOUND, "Sprite_Bg", true, 1},
        {"found: the drop button leaves the find", Kind::FOUND, "BtnGrid/Button_Drop", true, 1},
        {"search bag: the background", Kind::SEARCH_USE, "Sprite_Bg", true, 1},
        {"search bag: the outer background", Kind::SEARCH_USE, "Sprite_BG", true, 1},
        {"search bag: back key", Kind::SEARCH_USE, "back", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the preparation case needs the stack to lie in the storage; the other two are
        // opened with a stack that is in no inventory.
        OpenAs(c.kind, c.kind == Kind::USE ? InStorage(kUseGun, "g") : UseStack(kUseGun, "g"));
        posted.clear();
        if (std::string(c.how) == "back")
            EXPECT_TRUE(popup->OnBack());
        else
            TapWidget(popup, c.how);
        EXPECT_EQ(popup->activeSelf(), !c.closes);
        // The second tap and the back key are tried on the closed popup before the count, so a
        // second resume from either of them would show up below.
        if (c.closes) {
            // A closed popup's background leaves nothing more, and the back
            // key passes it by.
            TapWidget(popup, "Sprite_Bg");
            EXPECT_FALSE(popup->OnBack());
        }
        Frame();
        EXPECT_EQ(Resumes(), c.resumes);
        // The search's return consists of two messages, and they have to come in equal number: one
        // without the other would be half a return.
        EXPECT_EQ(Sent(SearchId::SEARCH_WAIT_FOR_MOVE_ENEMIES).size(), c.resumes);
        // Closes the row whose background press did nothing. For the rest it is one more Close on
        // a closed popup, after the count.
        popup->Close();
        Settle();
        // Every preparation row puts in a stack with the key "g", so the earlier one has to go
        // first.
        run->p_Warehouse.FieldItems.clear();
    }
}

TEST_F(ItemUsePopupTest, AFullBagSendsTheFindToTheExchangeAndTheSearchDoesNotResumeOnClose) {
    // Capacity 1 and one stone inside: the bag is full and the gun is a different item, so there
    // is no place for the find.
    run->p_Bag.capacity = 1;
    InBag(kUseStone, "s");
    popup->FoundOpen(UseStack(kUseGun, "g"));
    popup->DirectApplyButton(); // the get button: the key takes the find
    EXPECT_FALSE(popup->activeSelf());
    Frame();
    EXPECT_EQ(Sent(SearchId::SEARCH_CHANGE_ITEM_POPUP_OPEN).size(), 1u);
    // Taking the find directly would send this request; with a full bag the exchange popup is
    // asked for in its place, and never both.
    EXPECT_TRUE(Sent(SearchId::SEARCH_ITEM_SELECT).empty());
    popup->Close();
    Frame();
    EXPECT_EQ(Resumes(), 0u) << "the exchange decides when the search goes on";
}

TEST_F(ItemUsePopupTest, KeysPressOnlyShownButtonsAndTheApplyKeyKeepsTheRepeatGuard) {
    // Keys for buttons that are not shown leave the popup open and ask nothing.
    popup->Open(InStorage(kUseGun, "g"), Unit(Slot::FIRST)); // worn: no small drop, no move
    // A worn item shows neither the small drop nor the bag button, so both keys have to do
    // nothing; the popup staying open proves that no action ran.
    popup->DirectDrop();
    popup->DirectMoveBag();
    EXPECT_TRUE(popup->activeSelf());
    // Opened over the popup that is still showing, which switches it from the worn gun to the find
    // without a close in between.
    popup->FoundOpen(UseStack(kUseGun, "f"));
    popup->DirectOpenCraft();
    popup->DirectMoveBag();
    EXPECT_TRUE(popup->activeSelf());
    Frame();
    // Covers all four refused keys as well as the two openings, none of which may send anything to
    // these inboxes.
    EXPECT_TRUE(posted.empty());
    popup->DirectDrop(); // found: the drop key leaves the find
    EXPECT_FALSE(popup->activeSelf());
    Frame();
    EXPECT_EQ(Resumes(), 1u);

    // The apply key presses the use button as a touch: a second press within
    // the guard's half second drops, a later one goes through.
    posted.clear();
    const FieldItem meal = InBag(kUseMeal, "m");
    // The first press goes through and closes. The second comes at the same clock time and is
    // dropped, so the popup stays open; the guard therefore outlasts a reopening. After 0.6
    // seconds, more than the half second, the third goes through, which makes two requests in all.
    popup->SearchUseOpen(meal);
    popup->DirectApplyButton();
    popup->SearchUseOpen(meal);
    popup->DirectApplyButton();
    EXPECT_TRUE(popup->activeSelf()) << "dropped by the guard";
    // The guard reads the test's wall clock, which moves only when told to, so frames alone would
    // not release it.
    wall.Advance(pf::TimeSpan::FromSeconds(0.6));
    popup->DirectApplyButton();
    EXPECT_FALSE(popup->activeSelf());
    Frame();
    EXPECT_EQ(Sent(SearchId::BATTLE_UI_USE_ITEM).size(), 2u);

    // Craft and move keys in preparation.
    posted.clear();
    // Both keys are pressed before a single frame runs, so the two requests arrive together; they
    // are told apart by their event ids.
    popup->Open(InStorage(kUseStone, "s"), nullptr);
    popup->DirectMoveBag();
    popup->Open(InStorage(kUseStone, "s2"), nullptr);
    popup->DirectOpenCraft();
    Frame();
    EXPECT_EQ(Sent(SearchId::PREPARATION_WAREHOUSE2BAG).size(), 1u);
    EXPECT_EQ(Sent(SearchId::PREPARATION_OPEN_CRAFT).size(), 1u);
}

// Opened from the bag in preparation, an item offers crafting only. The other keys must be refused
// outright, without closing the popup or sending a request that nobody would carry out.
TEST_F(ItemUsePopupTest, ABagItemInPreparationOffersNothingThatWouldSilentlyFail) {
    const FieldItem item = InBag(kUseGun, "b");
    popup->Open(item, nullptr);
    for (int i = 0; i < 2; ++i) {
        // A full second passes before each round, so it cannot be the repeat guard that stops the
        // apply key.
        wall.Advance(pf::TimeSpan::FromSeconds(1));
        popup->DirectApplyButton();
        popup->DirectDrop();
        popup->DirectMoveBag();
    }
    EXPECT_TRUE(popup->activeSelf());
    Frame();
    EXPECT_TRUE(posted.empty());
    // The same stack once it lies in the storage offers everything again.
    run->p_Warehouse.FieldItems.push_back(run->p_Bag.FieldItems.back());
    run->p_Bag.FieldItems.clear();
    // The same copy of the stack is used as before. Only its place in the run has changed, which
    // shows that the buttons are decided at each opening and not carried by the item.
    popup->Open(item, nullptr);
    EXPECT_EQ(Shown(), (std::array<bool, 6>{1, 1, 1, 0, 0, 1}));
}

// A default stack names no item. No situation may show the popup for it, and none may leave a
// close action behind that a later Close would run.
TEST_F(ItemUsePopupTest, OpeningWithoutAnItemShowsNothingAndWaitsForNoClose) {
    for (Kind kind : {Kind::USE, Kind::FOUND, Kind::SEARCH_USE}) {
        SCOPED_TRACE(static_cast<int>(kind));
        OpenAs(kind, FieldItem{});
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_FALSE(popup->closeCall);
        EXPECT_FALSE(popup->OnBack());
    }
}

// The stat line without its trailing blank (the bonus's place when there is none).
std::string UseTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Only blanks at the end are cut; those inside stay, such as the one in front of a bonus. An
    // empty text comes back empty.
    return text;
}

TEST_F(ItemUsePopupTest, TheStatLineAddsOnlyAWeaponsPositiveSkillOffence) {
    const std::string gunPoint = GameDB::item()->Find(kUseGun).GetCompletePoint();
    const std::string helmetPoint = GameDB::item()->Find(kUseHelmet).GetCompletePoint();
    // With an empty base text the comparisons below would hold even if the stat line were blank.
    ASSERT_FALSE(gunPoint.empty());
    struct Case {
        const char* what;
        std::int32_t code;
        // No value means the stack carries no skill data at all, while 0 means it has data that
        // adds nothing. Both have to give the plain stat text.
        std::optional<std::int32_t> skillOffence;
        std::string expected;
    };
    // The bonus appears for a value above zero on a weapon only: 7 on the gun adds "
    // ([54CA58]+7[-])", while 0, -3 and the helmet's 7 leave the base text as it is.
    const std::vector<Case> cases = {
        {"weapon without skill data", kUseGun, std::nullopt, gunPoint},
        {"weapon whose skill adds nothing", kUseGun, 0, gunPoint},
        {"weapon whose skill lowers offence", kUseGun, -3, gunPoint},
        {"weapon whose skill adds offence", kUseGun, 7, gunPoint + " ([54CA58]+7[-])"},
        {"armour with skill offence", kUseHelmet, 7, helmetPoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldItem item = UseStack(c.code, "x");
        if (c.skillOffence) {
            Duskwarden::Model::ZuPvEItemSkillData skill;
            skill.offenceAdd = *c.skillOffence;
            item.set_p_pveItemSkillData(skill);
        }
        // StatText is static and needs no popup; the check after the loop then makes sure that an
        // opened popup puts the same text in its label.
        EXPECT_EQ(UseTrimmed(ZuUIP_ItemUsePopUpUI::ItemInfoUI::StatText(item)), c.expected);
    }
    popup->SearchUseOpen(UseStack(kUseGun, "g"));
    EXPECT_EQ(UseTrimmed(popup->p_uiItemInfo()->label_Stat->Text()), gunPoint);
}

TEST_F(ItemUsePopupTest, TheHigherRankListShowsWhatTheItemMakesOrSaysThereIsNothing) {
    popup->Open(InStorage(kUseGun, "g"), nullptr);
    EXPECT_EQ(popup->p_scrollView()->EntryCount(), 1);
    EXPECT_FALSE(popup->p_highRankItemEmptyLabelObj()->ActiveSelf());
    // Opened without closing first, so the gun's entry is still in the list and has to be removed
    // by this opening.
    popup->Open(InStorage(kUseTrap, "t"), nullptr);
    EXPECT_EQ(popup->p_scrollView()->EntryCount(), 0) << "the list of the item before is cleared";
    EXPECT_TRUE(popup->p_highRankItemEmptyLabelObj()->ActiveSelf());
}

// The popup has to remember the context it found and restore exactly that one when it closes.
TEST_F(ItemUsePopupTest, OpeningTakesTheItemContextAndClosingGivesTheOneBeforeBack) {
    run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
    Duskwarden::PvE::ZuPvECommandController* commands = Commands();
    ASSERT_NE(commands, nullptr);
    // The context to come back to. It is set before the opening, since the popup notes what is
    // current at that time.
    commands->ChangeState(ZuE_PVE_COMMAND_STATE::Preparation);
    popup->Open(InStorage(kUseGun, "g"), nullptr);
    EXPECT_EQ(commands->p_curState(), ZuE_PVE_COMMAND_STATE::Item);
    popup->Close();
    EXPECT_EQ(commands->p_curState(), ZuE_PVE_COMMAND_STATE::Preparation);
    // A second restore would be wrong once another screen had changed the context, so a closed
    // popup must leave it alone.
    popup->Close(); // already closed: the context stays
    EXPECT_EQ(commands->p_curState(), ZuE_PVE_COMMAND_STATE::Preparation);
}

// Follows a weapon all the way round with real screens: storage slot, popup, team list, unit, and
// back to the storage. The other tests stop at the request; here the preparation screen and the
// team list carry it out.
TEST_F(ItemUsePopupTest, AStorageWeaponIsEquippedThroughThePreparationTeamList) {
    pf::SceneObject* prepObject = pf::SceneObject::CreateUI("UIP_BattlePreparation");
    auto* preparation = prepObject->AddComponent<ZuUIP_BattlePreparationUI>();
    preparation->Initialize();
    // Hands the fixture's popup to the preparation screen, so the requests below open this very
    // popup.
    preparation->SetParts(popup, nullptr);
    pf::SceneObject* listObject = pf::SceneObject::CreateUI("UIP_TeamUI");
    // The layout goes first because the list's Initialize works on the parts of its object.
    Duskwarden::PvE::ZuUIP_TeamUI::BuildLayout(*listObject);
    auto* list = listObject->AddComponent<ZuUIP_PreparationTeamUI>();
    list->Initialize();
    // The list gets its units through this message; it has to be delivered before a unit can be
    // selected as the target.
    ZuPvEScene::RegistEvent(SearchId::UPDATE_TEAM_INFO_UI, SearchObj::TEAM_UI_INFO_POPUP,
                            SearchObj::PREPARATION_TEAM_UI, {pf::Box(run->myTeam)});
    const FieldItem gun = InStorage(kUseGun, "g");
    // Sends what pressing a storage slot sends, so the popup is opened by the preparation screen
    // and not by the test.
    ZuPvEScene::RegistEvent(SearchId::PREPARATION_SELECT_USE_ITEM, SearchObj::PREPARATION_UI,
                            SearchObj::PREPARATION_UI, {pf::Box(gun)});
    Settle();
    ASSERT_TRUE(popup->activeSelf()) << "the storage slot's press opens the popup";
    // A storage item has no wearer, so the use button will ask for a target and not take anything
    // off.
    EXPECT_EQ(popup->p_Character(), nullptr);

    TapWidget(popup, "BtnGrid/Button_Use");
    Settle();
    // Pressing use only starts the choice of a target; the weapon is put on once this message
    // names the third unit.
    ZuPvEScene::RegistEvent(SearchId::SELECT_TARGET_COMMAND, SearchObj::SCENE_UI, SearchObj::PREPARATION_TEAM_UI,
                            {pf::Box(Unit(Slot::THIRD))});
    Settle();
    const FieldItem* worn = Unit(Slot::THIRD)->GetEquipItem(ItemType::WEAPON);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->fieldItemCode, "g");
    // The weapon must have been moved and not copied, so its key may no longer be in the storage.
    for (const FieldItem& held : run->p_Warehouse.FieldItems) EXPECT_NE(held.fieldItemCode, "g");

    // Opened again on the worn weapon (the unit info's route), the popup
    // takes it off back into the storage.
    ZuPvEScene::RegistEvent(SearchId::BATTLE_PREPARATION_OPEN_ITEM_USE_UI, SearchObj::TEAM_UI_INFO_POPUP,
                            SearchObj::PREPARATION_UI, {pf::Box(*worn), pf::Box(Unit(Slot::THIRD))});
    Settle();
    ASSERT_TRUE(popup->activeSelf());
    EXPECT_EQ(popup->p_labelUseOrEquip()->Text(), "해제");
    TapWidget(popup, "BtnGrid/Button_Use");
    Settle();
    // Asked for again, because the earlier pointer referred to the equipment before it was taken
    // off. The unit may now have no weapon or a different one; either is fine as long as it is not
    // this gun.
    const FieldItem* after = Unit(Slot::THIRD)->GetEquipItem(ItemType::WEAPON);
    EXPECT_TRUE(after == nullptr || after->fieldItemCode != "g");
    bool back = false;
    for (const FieldItem& held : run->p_Warehouse.FieldItems) back |= held.fieldItemCode == "g";
    EXPECT_TRUE(back);
}

// The popup has to work without its template, and a drop from the search bag is followed here to
// its end: the scene itself removes the stack, and the search goes on once.
TEST_F(ItemUsePopupTest, ThePopupOnAnEmptyObjectBuildsItsPartsAndDropsFromTheSearchBag) {
    // As the search layout makes it: the component by type name on an empty object.
    pf::SceneObject* object = pf::SceneObject::CreateUI("ItemUsePopUp");
    auto* bare = dynamic_cast<ZuUIP_ItemUsePopUpUI*>(object->AddComponent(Duskwarden::PvE::ZuUIP_SearchUI::ITEM_USE_POPUP_TYPE));
    ASSERT_NE(bare, nullptr);
    // There is no layout on the object yet, so Initialize has to make the buttons before anything
    // can be opened or tapped.
    bare->Initialize();
    const FieldItem meal = InBag(kUseMeal, "m");
    bare->SearchUseOpen(meal);
    ASSERT_TRUE(bare->activeSelf());
    EXPECT_TRUE(bare->IsButtonShown("Button_Use"));
    // The path is the same as in the template, so code that finds controls by path works on either
    // form of the popup.
    TapWidget(bare, "Button_DropSmall");
    Settle();
    EXPECT_TRUE(run->p_Bag.FieldItems.empty()) << "the scene removes the dropped item from the bag";
    EXPECT_EQ(Resumes(), 1u);
}

} // namespace
} // namespace dwtest
