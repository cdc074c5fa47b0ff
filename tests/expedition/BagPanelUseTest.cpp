// The search bag panel on the expedition scene's bus: the uses of a bag item
// on a unit of the party, and the row press in each mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/model/ItemBaseStat.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Box.h"
#include "tests/expedition/ToastRecorder.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::LoadableType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::UseItemInfo;
using Duskwarden::PvE::ZuUIP_Search_BagUI;

// Drives the bag panel through posted scene events and checks the run's bag, the unit, the
// recorded toasts and the panel's own messages. SetUp installs an item table, adds the panel and
// starts from an empty bag with the first unit of the party. A test fills the bag with Hold, puts
// a weapon on with Arm and sends a request with Use, which settles the scene so that the effects
// can be read straight after. Posted messages and the redraw count add up within a test, so later
// checks compare running totals.
constexpr std::int32_t kGun = 500;
constexpr std::int32_t kBow = 501;
constexpr std::int32_t kBullets = 600;
constexpr std::int32_t kArrows = 601;
constexpr std::int32_t kMeal = 700;
constexpr std::int32_t kDrink = 701;
constexpr std::int32_t kTrap = 800;

// A row with a weapon type gets a capacity of 6 and any other row 0, which is where the 6 of a
// full gun comes from.
ItemData BagRow(std::int32_t code, ItemType type, ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::NONE,
                LoadableType loads = LoadableType::NONE, std::vector<ItemBaseStat> stats = {}) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.weaponType = weapon;
    row.loadableType = loads;
    row.loadingCapacity = weapon == ZuE_WEAPON_TYPE::NONE ? 0 : 6;
    row.initialBundleQty = 1;
    row.maxInventorOverlapQty = 10;
    row.properties = std::move(stats);
    return row;
}

class BagPanelUseTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        ItemDB::Model model;
        // A weapon and its ammunition carry the same loadable type: BULLET on 500 and 600, ARROW
        // on 501 and 601. The refusal test crosses these pairs.
        model.items = {BagRow(kGun, ItemType::WEAPON, ZuE_WEAPON_TYPE::GUN, LoadableType::BULLET),
                       BagRow(kBow, ItemType::WEAPON, ZuE_WEAPON_TYPE::BOW, LoadableType::ARROW),
                       BagRow(kBullets, ItemType::AMMO, ZuE_WEAPON_TYPE::NONE, LoadableType::BULLET),
                       BagRow(kArrows, ItemType::AMMO, ZuE_WEAPON_TYPE::NONE, LoadableType::ARROW),
                       BagRow(kMeal, ItemType::HEALTH_FOOD, ZuE_WEAPON_TYPE::NONE, LoadableType::NONE,
                              {ItemBaseStat(ItemBaseAbility::ITEM_HPRCVRY, 30)}),
                       BagRow(kDrink, ItemType::STAMINA_FOOD, ZuE_WEAPON_TYPE::NONE, LoadableType::NONE,
                              {ItemBaseStat(ItemBaseAbility::ITEM_SPRCVRY, 30)}),
                       BagRow(kTrap, ItemType::TRAP)};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        // Texts go to toasts, which a test may clear between cases; durations go to toastSeconds,
        // which no test clears, so TearDown still sees them all.
        dwtest::RecordToasts(toasts, {}, &toastSeconds);
        pf::SceneObject* go = pf::SceneObject::CreateUI("Bag");
        bag = go->AddComponent<ZuUIP_Search_BagUI>();
        bag->Initialize();
        // Replaces whatever bag the base fixture left, so Held counts just what the test adds.
        run->p_Bag = {};
        run->p_Bag.capacity = 6;
        unit = Unit(ZuPvETeam::CharacterID::FIRST);
        // Setup messages are delivered first and then dropped, in this order, so that ToPanel and
        // the press counts start from zero.
        Settle();
        posted.clear();
    }
    void TearDown() override {
        // Checked here so that the duration rule covers each test; a test without toasts passes
        // through an empty loop.
        for (float seconds : toastSeconds) EXPECT_EQ(seconds, 1.5f);
        GameDB::set_item(nullptr);
        SearchSceneFixture::TearDown();
    }

    // The reference points into the bag's vector, so another Hold may invalidate it. Tests that
    // use an item more than once therefore keep a copy.
    FieldItem& Hold(std::int32_t code, std::int32_t quantity, const std::string& key) {
        FieldItem item;
        item.item = code;
        item.quantity = quantity;
        item.fieldItemCode = key;
        run->p_Bag.FieldItems.push_back(item);
        return run->p_Bag.FieldItems.back();
    }
    // The weapon starts in a separate inventory and not in the run's bag, so arming the unit adds
    // nothing to what Held reads.
    void Arm(std::int32_t weaponCode, std::int32_t loaded) {
        Duskwarden::Model::Inventory spare;
        spare.capacity = 2;
        FieldItem weapon;
        weapon.item = weaponCode;
        weapon.quantity = 1;
        weapon.loadingQuantity = loaded;
        weapon.fieldItemCode = "w";
        spare.FieldItems.push_back(weapon);
        unit->EquipItem(&spare.FieldItems.back(), &spare);
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_NE(unit->GetEquipItem(ItemType::WEAPON), nullptr);
    }
    void Use(const FieldItem& item) {
        UseItemInfo info;
        info.p_Target = unit;
        info.p_FieldItem = item;
        // The sender comes before the receiver: the request goes from the team info UI to the bag
        // panel, the opposite way to the messages ToPanel collects.
        ZuPvEScene::RegistEvent(SearchId::SEARCH_BAG_USE_ITEM, SearchObj::BATTLE_TEAM_INFO_UI, SearchObj::SEARCH_BAG_UI,
                                {pf::Box(info)});
        Settle();
    }
    // Reads the one entry that Find gives, not a sum over stacks, and a missing entry reads as 0.
    // Each test holds a single stack per code.
    std::int32_t Held(std::int32_t code) const {
        const FieldItem* f = run->p_Bag.Find(code);
        return f ? f->quantity : 0;
    }
    // Matching sender and receiver as well as the id keeps out the requests that Use posts itself.
    std::vector<ZuEventMessage> ToPanel(SearchId id) const {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : posted)
            if (m.eventId == static_cast<std::int32_t>(id) &&
                m.receiverId == static_cast<std::int32_t>(SearchObj::BATTLE_TEAM_INFO_UI) &&
                m.senderId == static_cast<std::int32_t>(SearchObj::SEARCH_BAG_UI))
                out.push_back(m);
        return out;
    }

    ZuUIP_Search_BagUI* bag = nullptr;
    std::shared_ptr<ZuPvECharacter> unit;
    std::vector<std::string> toasts;
    std::vector<float> toastSeconds; // every toast of the bag shows for 1.5 s
};

TEST_F(BagPanelUseTest, FiveBulletsLoadThreeIntoAGunWithRoomForThreeAndAFullGunShowsItsToast) {
    // Room is 6 - 3 = 3, so 3 of the 5 bullets go in, leaving 2 in the bag and 6 in the gun.
    Arm(kGun, 3);
    const FieldItem stack = Hold(kBullets, 5, "b-1");
    Use(stack);
    EXPECT_EQ(Held(kBullets), 2);
    EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->loadingQuantity, 6);
    EXPECT_EQ(ToPanel(SearchId::BATTLE_UI_UPDATE).size(), 1u);
    EXPECT_EQ(bag->p_updateCount, 1) << "the list is redrawn";

    // The copy still says 5, but the room is now 6 - 6 = 0. The toast is the one new effect, and
    // both totals stay at 1.
    Use(stack);
    EXPECT_EQ(Held(kBullets), 2) << "a full magazine takes nothing";
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(ToPanel(SearchId::BATTLE_UI_UPDATE).size(), 1u);
    EXPECT_EQ(bag->p_updateCount, 1) << "not redrawn";
}

TEST_F(BagPanelUseTest, AmmunitionOfTheOtherKindOrWithoutAProjectileWeaponDoesNothing) {
    struct Case {
        std::int32_t weapon; // 0: bare hands
        std::int32_t ammo;
    };
    for (const Case c : {Case{kGun, kArrows}, Case{kBow, kBullets}, Case{0, kBullets}}) {
        // Takes off the weapon of the case before; without this the bare-hands case would still
        // hold the bow.
        unit->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON));
        // Loaded with 0, the weapon has its whole capacity free, so a full magazine cannot be the
        // reason for the refusal.
        if (c.weapon) Arm(c.weapon, 0);
        run->p_Bag.FieldItems.clear();
        Use(Hold(c.ammo, 4, "a"));
        EXPECT_EQ(Held(c.ammo), 4) << c.weapon << " " << c.ammo;
    }
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(ToPanel(SearchId::BATTLE_UI_UPDATE).empty());
}

TEST_F(BagPanelUseTest, FoodHealsALivingUnitOnceAndIsKeptAtFullHpOrOnAFallenUnit) {
    const FieldItem meal = Hold(kMeal, 2, "m-1");
    unit->set_p_CurHP(50);
    Use(meal);
    EXPECT_EQ(unit->p_CurHP(), 80.f);
    EXPECT_EQ(Held(kMeal), 1);
    const auto healed = ToPanel(SearchId::BATTLE_UI_RECOVERY_HP);
    ASSERT_EQ(healed.size(), 1u);
    ASSERT_EQ(healed[0].param.size(), 5u);
    // The message carries the HP before and after the meal: 50 and 50 + 30 = 80.
    EXPECT_EQ(healed[0].param[1].Unbox<float>(), 50.f);
    EXPECT_EQ(healed[0].param[2].Unbox<float>(), 80.f);

    unit->set_p_CurHP(unit->p_MaxHP);
    Use(meal);
    EXPECT_EQ(Held(kMeal), 1) << "full HP eats nothing";
    EXPECT_EQ(toasts, std::vector<std::string>{"PVE_BATTLE_HP_FULL_TM"});

    // Half a point is above zero, yet the unit counts as fallen, as the p_isAlive check below
    // shows.
    unit->set_p_CurHP(0.5f);
    Use(meal);
    EXPECT_EQ(Held(kMeal), 1) << "a fallen unit is not fed";
    EXPECT_FALSE(unit->p_isAlive());
    // Still the one message of the first meal, over three uses.
    EXPECT_EQ(ToPanel(SearchId::BATTLE_UI_RECOVERY_HP).size(), 1u);
}

TEST_F(BagPanelUseTest, FoodAndDrinkAreTakenJustBelowTheirMaximumAndKeptAtIt) {
    const FieldItem meal = Hold(kMeal, 2, "m-1");
    const FieldItem drink = Hold(kDrink, 2, "d-1");
    // The cases share one bag and run in order. Each item starts at 2 and its first case takes
    // one, so the refusal that follows is made with one still held.
    const struct {
        const FieldItem* item;
        std::int32_t code;
        bool health;
        float belowMax; // how far under the maximum the unit stands
        bool taken;
    } cases[] = {
        {&meal, kMeal, true, 1, true},    {&meal, kMeal, true, 0, false},
        {&drink, kDrink, false, 1, true}, {&drink, kDrink, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.health ? "meal" : "drink") << " at max - " << c.belowMax);
        // Each case must see its own toasts only.
        toasts.clear();
        if (c.health)
            unit->set_p_CurHP(unit->p_MaxHP - c.belowMax);
        else
            unit->set_p_CurStamina(unit->p_MaxStamina - c.belowMax);
        const int before = Held(c.code);
        Use(*c.item);
        EXPECT_EQ(Held(c.code), c.taken ? before - 1 : before);
        if (c.taken) {
            EXPECT_TRUE(toasts.empty());
            // One point below the maximum, a recovery of 30 would overshoot by 29, so the result
            // must be cut to the maximum.
            EXPECT_EQ(c.health ? unit->p_CurHP() : unit->p_CurStamina(), c.health ? unit->p_MaxHP : unit->p_MaxStamina)
                << "capped at the maximum";
        } else {
            EXPECT_EQ(toasts, std::vector<std::string>{c.health ? "PVE_BATTLE_HP_FULL_TM" : "PVE_BATTLE_SP_FULL_TM"});
        }
    }
}

TEST_F(BagPanelUseTest, ATrapIsNotUsedButTheListIsRedrawnAndARequestWithoutAUnitIsIgnored) {
    const FieldItem trap = Hold(kTrap, 1, "t-1");
    Use(trap);
    EXPECT_EQ(Held(kTrap), 1);
    // Unlike a full gun, an item that has no use here still causes a redraw.
    EXPECT_EQ(bag->p_updateCount, 1);

    // Use copies this pointer into the request, so the next one has no target. A handled request
    // would bring the count to 2.
    unit = nullptr;
    Use(trap);
    EXPECT_EQ(bag->p_updateCount, 1);
}

TEST_F(BagPanelUseTest, ARowPressOpensTheItemPopupOrHandsTheItemToTheChangePopupOnce) {
    const FieldItem stack = Hold(kMeal, 1, "m-1");
    // Posts the same event in either mode, so the panel's state alone decides where the item goes.
    auto press = [&] {
        ZuPvEScene::RegistEvent(SearchId::SEARCH_BAG_SELECT_ITEM, SearchObj::SEARCH_BAG_UI, SearchObj::SEARCH_BAG_UI,
                                {pf::Box(stack)});
        Settle();
    };
    auto count = [&](SearchId id, SearchObj to) {
        std::size_t n = 0;
        for (const ZuEventMessage& m : posted)
            n += m.eventId == static_cast<std::int32_t>(id) && m.receiverId == static_cast<std::int32_t>(to);
        return n;
    };
    // The change popup is not on this bus: its choice is counted as posted.
    struct ChangeInbox : Duskwarden::Event::IEventReceiver {
        std::int32_t objId() const override { return static_cast<std::int32_t>(SearchObj::SEARCH_ITEM_CHANGE_POPUP); }
        // Counts whatever reaches this receiver, without looking at the id.
        void OnEvent(ZuEventMessage) override { ++got; }
        int got = 0;
    } changeInbox;
    ZuPvEScene::AddReceiver(&changeInbox);

    press();
    EXPECT_EQ(count(SearchId::SEARCH_BAG_ITEM_POPUP_OPEN, SearchObj::SCENE), 1u);

    ZuPvEScene::RegistEvent(SearchId::SEARCH_BAG_CHANGE_STATE, SearchObj::SEARCH_ITEM_CHANGE_POPUP,
                            SearchObj::SEARCH_BAG_UI, {pf::Box(ZuE_SEARCH_BAG_TYPE::CAHNGE_ITEM)});
    Settle();
    EXPECT_EQ(bag->p_type(), ZuE_SEARCH_BAG_TYPE::CAHNGE_ITEM);
    press();
    EXPECT_EQ(changeInbox.got, 1);
    EXPECT_EQ(bag->p_type(), ZuE_SEARCH_BAG_TYPE::USE_WAIT) << "one choice, then back";
    // Unchanged from the first press: in change mode the item popup stays shut.
    EXPECT_EQ(count(SearchId::SEARCH_BAG_ITEM_POPUP_OPEN, SearchObj::SCENE), 1u);
    press();
    EXPECT_EQ(count(SearchId::SEARCH_BAG_ITEM_POPUP_OPEN, SearchObj::SCENE), 2u);
    EXPECT_EQ(changeInbox.got, 1);
    // The receiver is a local object and must leave the bus before it goes out of scope. The
    // checks above are EXPECTs, so a failed one still gets here.
    ZuPvEScene::RemoveReceiver(&changeInbox);
}

} // namespace
} // namespace dwtest
