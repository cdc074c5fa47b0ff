// The preparation screen on the expedition scene's bus: moves between bag
// and storage at their limits, the storage sort's order, food on a fallen
// unit, and the countdown on the game clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/model/ItemBaseStat.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/preparation/ZuUIP_PreparationTeamUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Box.h"
#include "tests/expedition/ToastRecorder.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::LoadableType;
using Duskwarden::PvE::UseItemInfo;
using Duskwarden::PvE::ZuUIP_BattlePreparationUI;
using Duskwarden::PvE::ZuUIP_PreparationTeamUI;

// Builds a row with just the fields that moving, sorting and eating depend on; stats and loadable
// type stay empty unless a case needs them.
ItemData PrepRow(std::int32_t code, ItemType type, ItemGrade grade, std::vector<ItemBaseStat> stats = {},
                 LoadableType loads = LoadableType::NONE) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.itemGrade = grade;
    row.loadableType = loads;
    row.initialBundleQty = 1;
    // Ten per stack is the number behind the move cases: 6 + 4 fits exactly, 6 + 5 is one too
    // many.
    row.maxInventorOverlapQty = 10;
    row.properties = std::move(stats);
    return row;
}

// The key names one particular stack. Two stacks of the same item code differ only by it, which is
// how the sort test tells its stones apart.
FieldItem PrepStack(std::int32_t code, std::int32_t quantity, const std::string& key) {
    FieldItem item;
    item.item = code;
    item.quantity = quantity;
    item.fieldItemCode = key;
    return item;
}

// These codes stay clear of the weapon, armour and ammo codes (100 to 301) in the table set up
// below.
constexpr std::int32_t kMeal = 700;
constexpr std::int32_t kStone = 900;
constexpr std::int32_t kPlank = 901;

class PreparationScreenTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the lines below write into its run and use its
        // scene.
        SearchSceneFixture::SetUp();
        ItemDB::Model model;
        // The weapons separate the sort keys: 100 and 101 differ only in code, 102 has no attack
        // stat, and 103 has the better grade but the lowest attack value of those that have one.
        model.items = {
            PrepRow(kMeal, ItemType::HEALTH_FOOD, ItemGrade::COMMON, {ItemBaseStat(ItemBaseAbility::ITEM_HPRCVRY, 30)}),
            PrepRow(kStone, ItemType::MATERIAL, ItemGrade::COMMON),
            PrepRow(kPlank, ItemType::MATERIAL, ItemGrade::COMMON),
            PrepRow(100, ItemType::WEAPON, ItemGrade::RARE, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 10)}),
            PrepRow(101, ItemType::WEAPON, ItemGrade::RARE, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 10)}),
            PrepRow(102, ItemType::WEAPON, ItemGrade::RARE),
            PrepRow(103, ItemType::WEAPON, ItemGrade::EPIC, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 1)}),
            PrepRow(200, ItemType::HEAD_PROTECTOR, ItemGrade::LEGEND, {ItemBaseStat(ItemBaseAbility::ITEM_DP, 5)}),
            PrepRow(300, ItemType::AMMO, ItemGrade::COMMON, {}, LoadableType::ARROW),
            PrepRow(301, ItemType::AMMO, ItemGrade::LEGEND, {}, LoadableType::BULLET),
        };
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        dwtest::RecordToasts(toasts);
        // Two slots on each side make the full and the nearly full case cheap to set up. The
        // capacity stands both in the run and in the inventories, and assigning an empty inventory
        // resets it, so it is set again after each reset.
        run->INVENTORY_BAG_CAPACITY = 2;
        run->INVENTORY_WAREHOUSE_CAPACITY = 2;
        run->p_Bag = {};
        run->p_Bag.capacity = 2;
        run->p_Warehouse = {};
        run->p_Warehouse.capacity = 2;
        pf::SceneObject* go = pf::SceneObject::CreateUI("UIP_BattlePreparation");
        screen = go->AddComponent<ZuUIP_BattlePreparationUI>();
        // Initialised by hand, so the screen is ready before the first event and does not depend
        // on a frame having passed.
        screen->Initialize();
        // This inbox listens under the team list's id and writes into posted. The list of inboxes
        // owns it, as the scene is given only a plain pointer.
        inboxes.push_back(std::make_unique<SearchInbox>(SearchObj::PREPARATION_TEAM_UI, posted));
        ZuPvEScene::AddReceiver(inboxes.back().get());
        district.code = 201;
        Settle();
        // Whatever the set-up itself sent is delivered and then dropped, so the tests count only
        // their own messages.
        posted.clear();
    }
    void TearDown() override {
        // The item table is global, so it is removed again and does not reach the next test.
        GameDB::set_item(nullptr);
        SearchSceneFixture::TearDown();
    }
    // The screen is both sender and receiver, as for a command from one of its own controls.
    // Settle delivers the event, so the effect can be checked as soon as this returns.
    void Post(SearchId id, std::vector<pf::Box> param) {
        ZuPvEScene::RegistEvent(id, SearchObj::PREPARATION_UI, SearchObj::PREPARATION_UI, std::move(param));
        Settle();
    }
    // The screen's requests for the search (from the scene UI to the scene).
    std::size_t Starts() const {
        // Event, sender and receiver must all match, so the same event between other parties is
        // not counted. The count runs over everything since the set-up, which is why a second
        // start would show as 2.
        std::size_t n = 0;
        for (const ZuEventMessage& m : posted)
            if (m.eventId == static_cast<std::int32_t>(SearchId::SEARCH_ENTER_SEARCHING) &&
                m.senderId == static_cast<std::int32_t>(SearchObj::SCENE_UI) &&
                m.receiverId == static_cast<std::int32_t>(SearchObj::SCENE))
                ++n;
        return n;
    }

    // Not owned: the screen is a component of the object created in the set-up.
    ZuUIP_BattlePreparationUI* screen = nullptr;
    ExpeditionAreaData district;
    std::vector<std::string> toasts;
};

TEST_F(PreparationScreenTest, MovesRespectTheTargetsRoomAndStackOntoPartialStacks) {
    struct Case {
        const char* what;
        std::vector<FieldItem> bag, storage;
        FieldItem moved;
        bool toStorage;
        const char* toast; // none: it moves
        // The expected stacks are listed in storage order, so they show which stack was topped up
        // and whether a new one was added.
        std::vector<std::int32_t> storageQuantities;
    };
    // With both slots taken, a stack moves only if it fits whole onto one of its kind: 6 + 4 = 10
    // does, while 6 + 5 = 11 is refused and leaves the 6 untouched. With a slot free it may be
    // split: 6 + 7 = 13 becomes 10 and 3.
    const std::vector<Case> cases = {
        {"full storage, other code", {PrepStack(kMeal, 1, "m")}, {PrepStack(kStone, 1, "s"), PrepStack(kPlank, 1, "p")},
         PrepStack(kMeal, 1, "m"), true, "PVE_READY_EXCEPTION_ITEM_TM_01", {1, 1}},
        {"full storage, stack has room", {PrepStack(kStone, 4, "s2")},
         {PrepStack(kStone, 6, "s"), PrepStack(kPlank, 1, "p")}, PrepStack(kStone, 4, "s2"), true, nullptr, {10, 1}},
        {"full storage, stack one short: not split", {PrepStack(kStone, 5, "s2")},
         {PrepStack(kStone, 6, "s"), PrepStack(kPlank, 1, "p")}, PrepStack(kStone, 5, "s2"), true,
         "PVE_READY_EXCEPTION_ITEM_TM_01", {6, 1}},
        {"room: tops up, then adds the rest", {PrepStack(kStone, 7, "s2")}, {PrepStack(kStone, 6, "s")},
         PrepStack(kStone, 7, "s2"), true, nullptr, {10, 3}},
        {"full bag", {PrepStack(kStone, 1, "a"), PrepStack(kPlank, 1, "b")}, {PrepStack(kMeal, 1, "m")},
         PrepStack(kMeal, 1, "m"), false, "PVE_READY_EXCEPTION_ITEM_TM_02", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        toasts.clear();
        // The contents are replaced for each case, but the capacity of 2 from the set-up stays.
        run->p_Bag.FieldItems = c.bag;
        run->p_Warehouse.FieldItems = c.storage;
        Post(c.toStorage ? SearchId::PREPARATION_BAG2WAREHOUSE : SearchId::PREPARATION_WAREHOUSE2BAG,
             {pf::Box(c.moved)});
        std::vector<std::int32_t> quantities;
        for (const FieldItem& f : run->p_Warehouse.FieldItems) quantities.push_back(f.quantity);
        EXPECT_EQ(quantities, c.storageQuantities);
        if (c.toast) {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
            // A refused move must neither lose nor duplicate anything, so the number of stacks on
            // both sides together is unchanged.
            EXPECT_EQ(run->p_Bag.FieldItems.size() + run->p_Warehouse.FieldItems.size(), c.bag.size() + c.storage.size());
        } else {
            EXPECT_TRUE(toasts.empty());
            // These checks assume that the move empties the bag, which holds for the cases without
            // a toast: each moves the bag's only stack to storage. A successful move into the bag
            // would need other checks.
            EXPECT_TRUE(run->p_Bag.FieldItems.empty());
            EXPECT_EQ(screen->p_bagCountText(), "0 / 2");
        }
    }
}

TEST_F(PreparationScreenTest, SortOrdersByGroupThenKeysAndKeepsTiesInStorageOrder) {
    std::vector<FieldItem> items = {PrepStack(301, 1, "bullet"), PrepStack(kStone, 1, "stone-a"),
                                    PrepStack(102, 1, "no-ap"),  PrepStack(200, 1, "helm"),
                                    PrepStack(100, 1, "ap10-low"), PrepStack(300, 1, "arrow"),
                                    PrepStack(kStone, 1, "stone-b"), PrepStack(101, 1, "ap10-high"),
                                    PrepStack(103, 1, "epic")};
    std::vector<std::string> order;
    // The group comes first, so the RARE weapons stand before the LEGEND helmet. Among weapons,
    // EPIC with attack 1 beats RARE with 10, then more attack wins, and on a tie the higher code
    // does: 101 before 100. The two stones are equal in every key and keep their order.
    for (const FieldItem& f : ZuUIP_BattlePreparationUI::SortedWarehouse(items)) order.push_back(f.fieldItemCode);
    EXPECT_EQ(order, (std::vector<std::string>{"epic", "ap10-high", "ap10-low", "no-ap", "helm", "bullet", "arrow",
                                               "stone-a", "stone-b"}));

    // Room for all nine items, as the set-up allows only two.
    run->p_Warehouse.capacity = 9;
    run->p_Warehouse.FieldItems = {PrepStack(kStone, 1, "x")};
    // An infinite limit keeps the countdown from ending preparation during the test.
    screen->Show(201, district, std::numeric_limits<float>::infinity());
    EXPECT_FALSE(screen->p_sortOffered()) << "one item: nothing to sort";
    run->p_Warehouse.FieldItems = items;
    // The storage was assigned directly; the posted drop goes through the screen and brings it to
    // look at the new contents and offer the sort again.
    Post(SearchId::PREPARATION_DROP_ITEM, {pf::Box(PrepStack(kStone, 1, "stone-b"))});
    EXPECT_TRUE(screen->p_sortOffered());
    // Unlike the static function above, this writes the sorted order back into the run's storage.
    screen->OnSort();
    EXPECT_EQ(run->p_Warehouse.FieldItems.front().fieldItemCode, "epic");
    EXPECT_FALSE(screen->p_sortOffered()) << "stays dimmed until the storage changes";
}

TEST_F(PreparationScreenTest, FoodIsKeptAtFullHpOrForAFallenUnitAndEatenByAHurtOne) {
    run->p_Warehouse.FieldItems = {PrepStack(kMeal, 2, "m")};
    const std::shared_ptr<ZuPvECharacter> unit = Unit(ZuPvETeam::CharacterID::FIRST);
    // One request serves all three attempts. It still describes the stack each time, because the
    // first two attempts must leave the quantity at 2.
    UseItemInfo info;
    info.p_Target = unit;
    info.p_FieldItem = PrepStack(kMeal, 2, "m");

    unit->set_p_CurHP(unit->p_MaxHP);
    toasts.clear();
    Post(SearchId::PREPARATION_USE, {pf::Box(info)});
    EXPECT_EQ(run->p_Warehouse.FieldItems.front().quantity, 2) << "not used up at full HP";
    EXPECT_EQ(toasts, std::vector<std::string>{"PVE_BATTLE_HP_FULL_TM"});

    toasts.clear();
    // Half a point is above zero but below 1, and that already counts as fallen. The assertion
    // after it makes sure the setter has kept such a value.
    unit->set_p_CurHP(0.5f);
    ASSERT_LT(unit->p_CurHP(), 1.f);
    Post(SearchId::PREPARATION_USE, {pf::Box(info)});
    EXPECT_EQ(run->p_Warehouse.FieldItems.front().quantity, 2) << "not used up on a unit below 1 HP";

    // The unit has to be hurt but standing. The two assertions check that 40 lies between 1 and
    // its maximum, as otherwise the meal would be refused for one of the reasons above.
    unit->set_p_CurHP(40.f);
    const float before = unit->p_CurHP();
    ASSERT_GE(before, 1.f);
    ASSERT_LT(before, unit->p_MaxHP);
    Post(SearchId::PREPARATION_USE, {pf::Box(info)});
    EXPECT_EQ(run->p_Warehouse.FieldItems.front().quantity, 1);
    // Only a rise is checked, not the exact amount the meal's stat of 30 leads to.
    EXPECT_GT(unit->p_CurHP(), before);
    // The list was last cleared before the attempt on the fallen unit, so this covers that silent
    // refusal as well as the meal eaten.
    EXPECT_TRUE(toasts.empty()) << "only full HP refuses the food with a toast";
}

TEST_F(PreparationScreenTest, CountdownEndsPreparationOnceAndIgnoresTheDeviceClock) {
    screen->Show(201, district, 0.5f);
    EXPECT_EQ(screen->p_timerText(), "00.50") << "the first check runs at once";
    Frame();
    EXPECT_EQ(Starts(), 0u);
    EXPECT_FALSE(screen->p_timerText().empty());
    // A device clock set a day ahead does not end preparation.
    wall.Advance(pf::TimeSpan::FromHours(24));
    Frame();
    EXPECT_EQ(Starts(), 0u);
    // These frames move the game clock past the half second, and the many frames after the end
    // must not send another start.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Starts(), 1u);
    // A start command arriving after the countdown has ended preparation must have no effect, as
    // the search would otherwise be requested twice.
    Post(SearchId::PREPARATION_START_COMMAND, {});
    EXPECT_EQ(Starts(), 1u) << "ended once";
    EXPECT_EQ(screen->p_startCount(), 1);
}

TEST_F(PreparationScreenTest, NoLimitShowsTheIconAndOnlyStartEndsIt) {
    screen->Show(201, district, std::numeric_limits<float>::infinity());
    // Many frames pass without a start, so infinity is not treated as a limit that has run out.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_TRUE(screen->p_infinityShown());
    EXPECT_EQ(Starts(), 0u);
    Post(SearchId::PREPARATION_START_COMMAND, {});
    EXPECT_EQ(Starts(), 1u);
}

TEST_F(PreparationScreenTest, AWornItemFromTheUnitInfoOpensTheItemPopupForThatUnit) {
    const FieldItem worn = PrepStack(100, 1, "w");
    // Sent directly and not through Post, because the sender is the unit info popup. The worn item
    // comes first in the parameters and its unit second.
    ZuPvEScene::RegistEvent(SearchId::BATTLE_PREPARATION_OPEN_ITEM_USE_UI, SearchObj::TEAM_UI_INFO_POPUP,
                            SearchObj::PREPARATION_UI, {pf::Box(worn), pf::Box(Unit(ZuPvETeam::CharacterID::SECOND))});
    Settle();
    // An assertion, since the lines below read the optional and must not run when it is empty.
    ASSERT_TRUE(screen->p_popupItem.has_value());
    EXPECT_EQ(screen->p_popupItem->fieldItemCode, "w");
    EXPECT_EQ(screen->p_popupUnit, Unit(ZuPvETeam::CharacterID::SECOND));
    // The popup is still open for the second unit here, so the new selection has to replace the
    // item and also clear the unit left from before.
    Post(SearchId::PREPARATION_SELECT_USE_ITEM, {pf::Box(PrepStack(kMeal, 1, "m"))});
    EXPECT_EQ(screen->p_popupItem->fieldItemCode, "m");
    EXPECT_EQ(screen->p_popupUnit, nullptr) << "a slot's item is opened for no unit";
}

TEST_F(PreparationScreenTest, TheTeamListAnswersUnderItsOwnIdAndReadsANonTeamAsNone) {
    pf::SceneObject* go = pf::SceneObject::CreateUI("UIP_TeamUI");
    // The layout is built before the component is added and initialised, so the list finds its
    // parts in place.
    Duskwarden::PvE::ZuUIP_TeamUI::BuildLayout(*go);
    auto* list = go->AddComponent<ZuUIP_PreparationTeamUI>();
    list->Initialize();
    EXPECT_EQ(list->objId(), 2001);
    // The list is filled by this event, not by its initialisation: the team travels in the box,
    // and the entries can be read once it has been delivered.
    ZuPvEScene::RegistEvent(SearchId::UPDATE_TEAM_INFO_UI, SearchObj::TEAM_UI_INFO_POPUP,
                            SearchObj::PREPARATION_TEAM_UI, {pf::Box(run->myTeam)});
    Settle();
    ASSERT_NE(list->GetItem(ZuPvETeam::CharacterID::FIRST), nullptr);
    // The entry has to hold the team's own unit, as the same pointer and not a copy.
    EXPECT_EQ(list->GetItem(ZuPvETeam::CharacterID::FIRST)->p_Character(), Unit(ZuPvETeam::CharacterID::FIRST));
    EXPECT_EQ(list->p_uIType(), Duskwarden::PvE::ZuE_TEAM_UI_TYPE::BattlePreparation);
}

} // namespace
} // namespace dwtest
