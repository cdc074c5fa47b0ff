// The inventory records' rules on the sample item table
// (content/metaData/item.json): stacking and fit, consumption, ammunition and
// weapon kinds, silencers, stats, names and stat texts, recipes among the
// belongings, and the team box test.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

using namespace Duskwarden::Model;

// Codes of the sample rows.
constexpr int kKnife = 101101;   // blade, stacks of 1
// Completed from the knife and the whetstone, as the recipe test expects.
constexpr int kSteelKnife = 101201;
constexpr int kBandage = 401101; // health food, stacks of 5
constexpr int kBread = 31007;    // health food, stacks of 5, bundles of 3
constexpr int kBall = 16000;     // thrown weapon, stacks of 10, bundles of 5
constexpr int kBow = 17000;      // loads 10 arrows
constexpr int kGun = 18000;      // loads 6 bullets
constexpr int kArrow = 41001;    // ammunition, stacks of 30, bundles of 10
constexpr int kBullet = 42001;   // ammunition, stacks of 30, bundles of 6
constexpr int kQuiver = 25101;   // trinket, holds 20 arrows, defence 1
constexpr int kMagazine = 25201; // trinket, holds 12 bullets, defence 2
constexpr int kShirt = 22001;    // chest, defence 5
constexpr int kHelmet = 23001;   // head, defence 4
constexpr int kLeather = 61001;
constexpr int kIronOre = 61002;
// Its recipe is among the candidates with the knife and whetstone held, but is completed once the
// iron ore is there too.
constexpr int kSteelPlate = 62001;
constexpr int kWhetstone = 601101;
constexpr int kSilencer = 53001;
// A code the sample table has no row for. It drives the paths where stack size, name and stats
// can't be looked up.
constexpr int kNoRow = 999999;

// Sets just these three fields and reads no item row. Loaded rounds, attack and defence keep their
// defaults, so a nonzero stat seen on such an item later comes from its row.
FieldItem Stack(int item, int quantity, std::string key = {}) {
    FieldItem f;
    f.item = item;
    f.quantity = quantity;
    f.fieldItemCode = std::move(key);
    return f;
}

// Lists the quantities in bag order, so one comparison checks the number of stacks, their order
// and their sizes.
std::vector<int> Quantities(const Inventory& bag) {
    std::vector<int> out;
    for (const FieldItem& f : bag.FieldItems) out.push_back(f.quantity);
    return out;
}

// The inventory rules look up rows through GameDB and texts through LocalizationDB, both static.
// The fixture fills them before each test and empties them afterwards, so a test needs no setup of
// its own for the table.
class InventoryRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationDB::localData.Set("Item/Name/18000", "Crude Gun");
        LocalizationDB::localData.Set("Item/Name/16000", "Crude Ball");
        LocalizationDB::localData.Set("Item/Name/31007", "Bread");
        LocalizationDB::localData.Set("Item/Name/101101", "Kitchen Knife");
        LocalizationDB::localData.Set("Item/Name/25101", "Leather Quiver");
        LocalizationDB::localData.Set("Item/Name/22001", "Cotton Shirt");
        LocalizationDB::localData.Set("Item/Name/61001", "Leather");
        // The Korean texts are themselves the lookup keys, and {0} takes the number: 4 rounds read
        // "4 rds" and 7 pieces read "x7".
        LocalizationDB::localData.Set("{0}발", "{0} rds");
        LocalizationDB::localData.Set("{0}개", "x{0}");
        // The log is cleared after the table is loaded, not before, because several tests compare
        // the captured log exactly and must start from an empty one.
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item"))));
        log.Clear(); // the rows' texts this test does not set
    }
    // Both stores outlive the fixture object, so without this the rows and texts would still be
    // there for the next test.
    void TearDown() override {
        GameDB::Clear();
        LocalizationDB::ResetForTests();
    }
    dw::test::CapturedLog log;
};

// --- stacking and fit ---

TEST_F(InventoryRulesTest, StackingFillsHeldStacksInOrderAndPutsTheRestInANewStack) {
    Inventory bag;
    bag.capacity = 5;
    bag.FieldItems = {Stack(kBall, 8, "a"), Stack(kBall, 10, "b")};
    // The first flag asks for a new stack to go in front, the second marks the item as new. With
    // both off, the rest goes to the back and keeps its key.
    EXPECT_TRUE(bag.AddItem(Stack(kBall, 5, "c"), false, false));
    EXPECT_EQ(Quantities(bag), (std::vector<int>{10, 10, 3})) << "8 takes 2, the full 10 is skipped, 3 are new";
    EXPECT_EQ(bag.FieldItems[2].fieldItemCode, "c") << "the new stack is a copy of the added item";

    // The front flag has no effect here: all 4 balls fit on the stack of 3, no stack is created
    // and the order stays.
    EXPECT_TRUE(bag.AddItem(Stack(kBall, 4), true, true));
    EXPECT_EQ(Quantities(bag), (std::vector<int>{10, 10, 7})) << "fits onto the stack of 3";

    // Three stacks are held in five slots and none is bread, so this has to create a stack.
    EXPECT_TRUE(bag.AddItem(Stack(kBread, 2, "d"), true, false));
    EXPECT_EQ(bag.FieldItems.front().item, kBread) << "a first stack goes in front when asked";
    EXPECT_EQ(bag.FieldItems.front().fieldItemCode, "d") << "not new: the key is kept";
}

TEST_F(InventoryRulesTest, AFullBagTakesOnlyWhatFitsWhollyOntoHeldStacks) {
    Inventory bag;
    bag.capacity = 2;
    // Two stacks fill both slots, so stacking is the one way in: 5 - 3 = 2 bread and 30 - 25 = 5
    // arrows still fit.
    bag.FieldItems = {Stack(kBread, 3), Stack(kArrow, 25)};
    ASSERT_FALSE(bag.hasEmptyInven());

    struct Case {
        int item, quantity;
        bool fits;
    };
    for (const Case& c : {Case{kBread, 2, true},   // 3 + 2 = 5, the stack size: at the limit
                          Case{kBread, 3, false},  // one past it
                          Case{kArrow, 5, true}, Case{kArrow, 6, false},
                          Case{kKnife, 1, false}}) { // nothing held to stack onto
        EXPECT_EQ(bag.IsAddableItem(Stack(c.item, c.quantity)), c.fits) << c.item << " x" << c.quantity;
        // Both queries must give the same answer for each case.
        EXPECT_EQ(bag.IsAvailable(Stack(c.item, c.quantity)), c.fits);
    }
    // The fit is decided for the whole amount first. Two of the 3 breads would fit, but a partial
    // fill would leave one with nowhere to go, so the bag stays untouched.
    EXPECT_FALSE(bag.AddItem(Stack(kBread, 3), false, true));
    EXPECT_EQ(Quantities(bag), (std::vector<int>{3, 25})) << "refused: nothing changes";
    EXPECT_TRUE(bag.AddItem(Stack(kBread, 2), false, true));
    EXPECT_EQ(Quantities(bag), (std::vector<int>{5, 25})) << "no new stack in a full bag";

    Inventory spare;
    spare.capacity = 3;
    EXPECT_TRUE(spare.IsAddableItem(Stack(kKnife, 1))) << "a free slot takes anything";
}

TEST_F(InventoryRulesTest, FitOverSeveralStacksCountsTheRoomLeftOnAll) {
    Inventory bag;
    // The capacity is left unset because IsStackableItem looks at the room on held stacks, not at
    // free slots. Bread has 1 + 2 = 3 left and the full ball stack has 0.
    bag.FieldItems = {Stack(kBread, 4), Stack(kBread, 3), Stack(kBall, 10)};
    EXPECT_TRUE(bag.IsStackableItem(Stack(kBread, 3))) << "1 + 2 room";
    EXPECT_FALSE(bag.IsStackableItem(Stack(kBread, 4)));
    EXPECT_FALSE(bag.IsStackableItem(Stack(kBall, 1))) << "a full stack has no room";
    // The overload taking a row asks about one bundle of that item, here 5 balls, instead of a
    // given quantity. With 6 held there is room for 4, so the bundle no longer fits.
    const ItemData* ball = &GameDB::item()->Find(kBall);
    bag.FieldItems[2].quantity = 5;
    EXPECT_TRUE(bag.IsStackableItem(*ball)) << "a bundle of 5 onto 5 of 10";
    bag.FieldItems[2].quantity = 6;
    EXPECT_FALSE(bag.IsStackableItem(*ball));
}

TEST_F(InventoryRulesTest, AddingByCodeMakesAFreshStackFromTheRow) {
    Inventory bag;
    // Four slots take the bow, quiver and shirt and later the gun, which leaves the bag full for
    // the refusals at the end.
    bag.capacity = 4;
    EXPECT_TRUE(bag.AddItem(kBow));
    EXPECT_TRUE(bag.AddItem(kQuiver));
    EXPECT_TRUE(bag.AddItem(kShirt));
    ASSERT_EQ(bag.FieldItems.size(), 3u);
    const FieldItem& bow = bag.FieldItems[0];
    EXPECT_EQ(bow.quantity, 1);
    EXPECT_EQ(bow.loadingQuantity, 10) << "a projectile weapon comes loaded";
    EXPECT_FLOAT_EQ(bow.offence, 8) << "its attack stat";
    // GetItemCode reads the key as a number, and a key such as "17000-" followed by letters isn't
    // one, so it gives 0. The size check below is 6 characters for "17000-" plus 12 more.
    EXPECT_EQ(bow.GetItemCode(), 0) << "the new key is code, hyphen and letters";
    EXPECT_EQ(bow.fieldItemCode.rfind("17000-", 0), 0u);
    EXPECT_EQ(bow.fieldItemCode.size(), 6u + 12u);
    EXPECT_EQ(bag.FieldItems[1].loadingQuantity, 20) << "a quiver comes full too";
    EXPECT_FLOAT_EQ(bag.FieldItems[1].defence, 1);
    EXPECT_FLOAT_EQ(bag.FieldItems[2].defence, 5);
    EXPECT_NE(bag.FieldItems[0].fieldItemCode, bag.FieldItems[1].fieldItemCode);

    // A code without a row adds nothing, which is why the gun below becomes the fourth stack and
    // not the fifth.
    EXPECT_FALSE(bag.AddItem(kNoRow));
    bag.AddInventoryItem(kGun);
    ASSERT_EQ(bag.FieldItems.size(), 4u);
    EXPECT_EQ(bag.FieldItems[3].loadingQuantity, 6);
    EXPECT_EQ(bag.FieldItems[3].fieldItemCode, "") << "no key is made";
    EXPECT_FALSE(bag.AddItem(kBread)) << "no free slot: the code form refuses";
    // AddInventoryItem is judged by the bag it leaves behind: with no free slot the four stacks
    // stay as they are.
    bag.AddInventoryItem(kBread);
    EXPECT_EQ(bag.FieldItems.size(), 4u);
}

TEST_F(InventoryRulesTest, AnItemWithoutARowNeverEmptiesHeldStacks) {
    Inventory bag;
    bag.capacity = 3;
    bag.FieldItems = {Stack(kNoRow, 4)};
    // Without a row there is no stack size to fill up to. Taking it as 0 would cut the held 4 down
    // to nothing, so held stacks must be skipped and the 2 put beside them.
    EXPECT_TRUE(bag.AddItem(Stack(kNoRow, 2), false, false));
    EXPECT_EQ(Quantities(bag), (std::vector<int>{4, 2})) << "it goes in as its own stack";
    // Both slots are now taken. The same code is held, but it can't be stacked onto, so even a
    // single piece is refused.
    bag.capacity = 2;
    EXPECT_FALSE(bag.AddItem(Stack(kNoRow, 1), false, false)) << "and needs a free slot";
}

TEST_F(InventoryRulesTest, CountsFromAMessageNeverOverflow) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    Inventory bag;
    bag.capacity = 1;
    // The room on this stack is 5 minus the smallest int, which doesn't fit in an int, so the fit
    // must be worked out in a wider type. The bag is full, so the 3 breads have to land on this
    // stack.
    bag.FieldItems = {Stack(kBread, kMin)};
    EXPECT_TRUE(bag.AddItem(Stack(kBread, 3), false, false));
    EXPECT_EQ(Quantities(bag), (std::vector<int>{kMin + 3}));

    // Taking the smallest stack first raises the amount still owed to 1 + 2147483648 = 2147483649,
    // past the int range. One full stack brings it down to 2, and the last one pays that, leaving
    // kMax - 2.
    bag.FieldItems = {Stack(kBread, kMax), Stack(kBread, kMin), Stack(kBread, kMax)};
    EXPECT_TRUE(bag.UseItem(kBread, 1)) << "the three hold 2147483646 together";
    EXPECT_EQ(Quantities(bag), (std::vector<int>{kMax - 2})) << "one taken over all of them";

    bag.capacity = 2;
    // The held 10 is over the stack size of 5, so its room is -5 and the amount left to place
    // becomes kMax + 5. That is held at kMax and goes into the free slot as one stack, not split
    // into fives.
    bag.FieldItems = {Stack(kBread, 10)};
    EXPECT_TRUE(bag.AddItem(Stack(kBread, kMax), false, false));
    EXPECT_EQ(Quantities(bag), (std::vector<int>{5, kMax}))
        << "an overfull stack is cut to the stack size; the rest saturates at the largest count";
}

// --- consumption ---

TEST_F(InventoryRulesTest, UseTakesTheSmallestStacksFirst) {
    Inventory bag;
    bag.capacity = 5;
    bag.FieldItems = {Stack(kBread, 5, "big"), Stack(kBandage, 2), Stack(kBread, 3, "small")};
    // Of the 8 breads held, the stack of 3 goes first although it stands last, then 4 come from
    // the stack of 5 and leave 1. The bandages in between are not touched.
    EXPECT_TRUE(bag.UseItem(kBread, 7));
    ASSERT_EQ(bag.FieldItems.size(), 2u) << "the stack of 3 is used up and removed";
    EXPECT_EQ(bag.FieldItems[0].fieldItemCode, "big");
    EXPECT_EQ(bag.FieldItems[0].quantity, 1);

    EXPECT_TRUE(bag.UseItem(kBandage, 2));
    EXPECT_FALSE(bag.HaveItem(kBandage)) << "a use of exactly the stack removes it";
    // A use of zero counts as a success and takes nothing.
    EXPECT_TRUE(bag.UseItem(kBread, 0));
    EXPECT_EQ(bag.FieldItems[0].quantity, 1);
}

TEST_F(InventoryRulesTest, ARefusedUseChangesNothing) {
    Inventory bag;
    bag.FieldItems = {Stack(kBread, 2), Stack(kBread, 3)};
    EXPECT_FALSE(bag.UseItem(kBread, 6));
    EXPECT_EQ(Quantities(bag), (std::vector<int>{2, 3}));
    // The count is checked for its sign as well as against the total, since subtracting -1 would
    // raise a stack.
    EXPECT_FALSE(bag.UseItem(kBread, -1)) << "a negative use would add bread";
    EXPECT_EQ(Quantities(bag), (std::vector<int>{2, 3}));
    EXPECT_FALSE(bag.UseItem(kArrow, 1));
    // The refusals are logged in call order. The first two give the held total, 2 + 3 = 5, and the
    // count asked for; the third is the separate message for an item not held at all.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[Inventory - UseItem] useCount error. haveQt[5], useCount[6]",
                                "[Inventory - UseItem] useCount error. haveQt[5], useCount[-1]",
                                "[Inventory - UseItem] Is not have Item[41001]",
                            }));
    // Using exactly the total is allowed, and both stacks disappear instead of staying behind with
    // 0.
    EXPECT_TRUE(bag.UseItem(kBread, 5)) << "at the total";
    EXPECT_TRUE(bag.FieldItems.empty());
}

// --- finding ---

TEST_F(InventoryRulesTest, FindsStacksAmmunitionAndWeapons) {
    Inventory bag;
    bag.capacity = 8;
    bag.FieldItems = {Stack(kArrow, 30, "a1"), Stack(kBullet, 4, "b1"), Stack(kArrow, 12, "a2"),
                      Stack(kQuiver, 1, "q"), Stack(kGun, 1, "g")};
    // Find returns the first match in bag order, so "a1" comes before "a2".
    EXPECT_EQ(bag.Find(kArrow)->fieldItemCode, "a1");
    EXPECT_EQ(bag.Find(kKnife), nullptr);
    // This search wants a stack with room left: "a1" has 30 of 30, "a2" has 12.
    EXPECT_EQ(bag.FindAvailableItem(kArrow)->fieldItemCode, "a2") << "the full stack is passed";
    EXPECT_EQ(bag.FindAvailableItem(kNoRow), nullptr);
    EXPECT_TRUE(bag.HaveItem(std::string("b1")));
    EXPECT_FALSE(bag.HaveItem(std::string("zz")));

    // Ammunition is looked up by the weapon kind that fires it. Bows take arrows and guns take
    // bullets, while THROW finds nothing because no balls are held.
    EXPECT_EQ(bag.FindProjectileItem(ZuE_WEAPON_TYPE::BOW)->fieldItemCode, "a1") << "a quiver is no ammunition";
    EXPECT_EQ(bag.FindProjectileItem(ZuE_WEAPON_TYPE::GUN)->fieldItemCode, "b1");
    EXPECT_EQ(bag.FindProjectileItem(ZuE_WEAPON_TYPE::THROW), nullptr);
    // Both arrow stacks count, 30 + 12 = 42. The quiver adds nothing, as it isn't ammunition.
    EXPECT_EQ(bag.GetProjectileQuantity(ZuE_WEAPON_TYPE::BOW), 42);
    EXPECT_EQ(bag.GetProjectileQuantity(ZuE_WEAPON_TYPE::GUN), 4);
    EXPECT_EQ(bag.GetProjectileQuantity(ZuE_WEAPON_TYPE::BLADE), 0);
    EXPECT_TRUE(bag.HaveWeaponType(ZuE_WEAPON_TYPE::GUN));
    EXPECT_FALSE(bag.HaveWeaponType(ZuE_WEAPON_TYPE::BOW));

    bag.Find(kGun)->loadingQuantity = 3;
    EXPECT_EQ(bag.FieldItems[4].loadingQuantity, 3) << "a find hands out the stored stack";
    // This points at the bag's own item, and RemoveItem matches by that address. After the
    // removal, read the returned item and not the old pointer.
    const FieldItem* quiver = bag.Find(kQuiver);
    const std::optional<FieldItem> removed = bag.RemoveItem(quiver);
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->fieldItemCode, "q");
    EXPECT_EQ(bag.FieldItems.size(), 4u);
    // This has the same code, quantity and key as the first stack but another address, so nothing
    // is removed.
    const FieldItem stranger = Stack(kArrow, 30, "a1");
    EXPECT_FALSE(bag.RemoveItem(&stranger).has_value()) << "an equal item that is not the bag's own";
    EXPECT_EQ(bag.FieldItems.size(), 4u);
}

TEST_F(InventoryRulesTest, RecipesCompleteAmongBagAndEquippedItems) {
    Inventory bag;
    bag.FieldItems = {Stack(kKnife, 1), Stack(kWhetstone, 1)};
    // Turns the rows into codes so that the results can be compared in order.
    auto codes = [](const std::vector<const ItemData*>& rows) {
        std::vector<int> out;
        for (const ItemData* r : rows) out.push_back(r->code);
        return out;
    };
    // Candidates are rows with some material among the belongings; synthesizable items have all of
    // theirs. The knife and whetstone touch two recipes but complete just the steel knife.
    EXPECT_EQ(codes(bag.GetSynthesizableCandidates({})), (std::vector<int>{kSteelKnife, kSteelPlate}))
        << "first appearance order, each once";
    EXPECT_EQ(codes(bag.GetSynthesizableItems({})), (std::vector<int>{kSteelKnife}));

    // The worn ore completes the steel plate and brings in the bullet as a new candidate, which
    // still lacks a material.
    const FieldItem ore = Stack(kIronOre, 1);
    // The list holds plain pointers and owns nothing, so the ore has to outlive the calls that use
    // it.
    const std::vector<const FieldItem*> equipped{&ore};
    EXPECT_EQ(bag.packageBelongings(equipped).size(), 3u);
    // Bag items come first and equipped ones after them, passed on as the same pointers and not as
    // copies.
    EXPECT_EQ(bag.packageBelongings(equipped).back(), &ore);
    EXPECT_EQ(codes(bag.GetSynthesizableCandidates(equipped)), (std::vector<int>{kSteelKnife, kSteelPlate, kBullet}));
    EXPECT_EQ(codes(bag.GetSynthesizableItems(equipped)), (std::vector<int>{kSteelKnife, kSteelPlate}));
}

// --- equipment ---

Equipments Worn(std::initializer_list<FieldItem> items) {
    Equipments e;
    for (FieldItem f : items) e.EquipFieldItem(std::move(f));
    return e;
}

// Rounds are what sits inside a weapon or quiver, apart from the stack's quantity. Balls have no
// rounds and are counted by quantity.
FieldItem Loaded(int item, int rounds, int quantity = 1) {
    FieldItem f = Stack(item, quantity);
    f.loadingQuantity = rounds;
    return f;
}

TEST_F(InventoryRulesTest, WeaponKindInHand) {
    struct Case {
        const char* what;
        Equipments worn;
        // The three getters treat missing ammunition differently. The fixed kind ignores it, the
        // plain kind turns an unloaded bow or gun into BLUNT, and the PVE kind does the same for
        // thrown weapons with none left.
        ZuE_WEAPON_TYPE kind, pveKind, fixKind;
    };
    using W = ZuE_WEAPON_TYPE;
    const Case cases[] = {
        {"nothing", Worn({}), W::PUNCH, W::PUNCH, W::PUNCH},
        {"a shirt only", Worn({Stack(kShirt, 1)}), W::PUNCH, W::PUNCH, W::PUNCH},
        {"a knife", Worn({Stack(kKnife, 1)}), W::BLADE, W::BLADE, W::BLADE},
        {"a loaded bow", Worn({Loaded(kBow, 1)}), W::BOW, W::BOW, W::BOW},
        {"an empty bow", Worn({Loaded(kBow, 0)}), W::BLUNT, W::BLUNT, W::BOW},
        {"an empty gun", Worn({Loaded(kGun, 0)}), W::BLUNT, W::BLUNT, W::GUN},
        {"balls left", Worn({Stack(kBall, 1)}), W::THROW, W::THROW, W::THROW},
        {"no balls left", Worn({Stack(kBall, 0)}), W::THROW, W::BLUNT, W::THROW},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.worn.GetEquipedWeaponType(), c.kind) << c.what;
        EXPECT_EQ(c.worn.GetPVEEquipedWeaponType(), c.pveKind) << c.what;
        EXPECT_EQ(c.worn.GetEquipFixWeaponType(), c.fixKind) << c.what;
    }
    Equipments emptySlot;
    // Slot 8 is the weapon slot. A default item has code 0, so a slot that exists in the map can
    // still count as empty hands.
    emptySlot.equips[8] = FieldItem{};
    EXPECT_EQ(emptySlot.GetEquipedWeaponType(), W::PUNCH) << "item 0 is an empty slot";
}

TEST_F(InventoryRulesTest, RoundsHeldAndInHand) {
    struct Case {
        const char* what;
        Equipments worn;
        // Capacity is the most rounds the worn items can hold, and inHand is how many are there
        // now.
        int capacity, inHand;
    };
    // A trinket counts if it suits the weapon. Bow and quiver give 10 + 20 = 30 capacity and 7 +
    // 15 = 22 rounds, but a magazine adds nothing to a bow. Balls have no capacity and count by
    // quantity, and the rounds set on a knife are ignored.
    const Case cases[] = {
        {"no weapon", Worn({Loaded(kQuiver, 20)}), 0, 0},
        {"bow alone", Worn({Loaded(kBow, 7)}), 10, 7},
        {"bow and quiver", Worn({Loaded(kBow, 7), Loaded(kQuiver, 15)}), 30, 22},
        {"bow and magazine", Worn({Loaded(kBow, 7), Loaded(kMagazine, 12)}), 10, 7},
        {"gun and magazine", Worn({Loaded(kGun, 6), Loaded(kMagazine, 5)}), 18, 11},
        {"gun and quiver", Worn({Loaded(kGun, 6), Loaded(kQuiver, 5)}), 6, 6},
        {"thrown balls", Worn({Stack(kBall, 9)}), 0, 9},
        {"knife", Worn({Loaded(kKnife, 3)}), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.worn.LoadableProjectileQuantity(), c.capacity) << c.what;
        EXPECT_EQ(c.worn.GetProjectileQuantity(), c.inHand) << c.what;
    }
}

TEST_F(InventoryRulesTest, AmmunitionCountsSumWithoutWrappingAndHoldAtTheLargestCount) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        int first, second, sum;
    };
    // 1 << 30 is 1073741824, so the first case adds up to exactly 2147483647 and the second to one
    // more, which an int would wrap to a negative count.
    for (const Case c : {Case{1 << 30, (1 << 30) - 1, kMax}, // at the largest count
                         Case{1 << 30, 1 << 30, kMax},       // one past it: held, not wrapped
                         Case{kMax, kMax, kMax}}) {
        SCOPED_TRACE(c.second);
        Inventory bag;
        // The knife stands between the arrow stacks to show that it is passed over and the sum
        // goes on.
        bag.FieldItems = {Stack(kArrow, c.first, "a"), Stack(kKnife, 1), Stack(kArrow, c.second, "b")};
        EXPECT_EQ(bag.GetProjectileQuantity(ZuE_WEAPON_TYPE::BOW), c.sum);
        // The same limit holds for the sum of weapon and trinket rounds. The loaded counts here
        // are far over the rows' capacities and are still added as given.
        EXPECT_EQ(Worn({Loaded(kBow, c.first), Loaded(kQuiver, c.second)}).GetProjectileQuantity(), c.sum);
    }
}

TEST_F(InventoryRulesTest, SilencerOnTheGun) {
    // Wears a single weapon holding 3 rounds, with the silencer flag and attachment list set
    // separately so that each mismatch can be tried.
    auto gun = [](bool useSilencer, std::optional<std::vector<int>> attached, int item = kGun) {
        FieldItem f = Loaded(item, 3);
        f.useSilencer = useSilencer;
        f.attachedItem = std::move(attached);
        return Worn({f});
    };
    const std::vector<int> withSilencer{kSilencer};
    EXPECT_FALSE(Worn({}).IsUsableSilencer());
    EXPECT_FALSE(gun(true, withSilencer, kBow).IsUsableSilencer());
    EXPECT_FALSE(gun(true, withSilencer, kBow).IsAvailableSilencer()) << "a bow carries none";
    // The braces give an absent list. IsUsableSilencer asks whether the weapon can take a
    // silencer, so a bare gun is enough.
    EXPECT_TRUE(gun(false, {}, kGun).IsUsableSilencer());
    // An attached silencer doesn't count as available while the flag is off.
    EXPECT_FALSE(gun(false, withSilencer).IsAvailableSilencer());
    EXPECT_TRUE(gun(true, withSilencer).IsAvailableSilencer());

    struct Case {
        bool useSilencer;
        std::optional<std::vector<int>> attached;
        int itemUsed;
        bool already;
    };
    // UseSilencer tells whether the silencer is already in use. With the flag on and 53001
    // attached, both 53001 and 53012 give true and 53004 gives false. With just 53012 attached, or
    // an empty list, the answer is false.
    for (const Case& c : {Case{false, withSilencer, kSilencer, false}, Case{true, withSilencer, kSilencer, true},
                          Case{true, withSilencer, 53012, true}, Case{true, withSilencer, 53004, false},
                          Case{true, std::vector<int>{53012}, kSilencer, false},
                          Case{true, std::vector<int>{}, 53012, false}})
        EXPECT_EQ(gun(c.useSilencer, c.attached).UseSilencer(c.itemUsed), c.already) << c.itemUsed;
    EXPECT_FALSE(Worn({}).UseSilencer(kSilencer));
    EXPECT_TRUE(log.Errors().empty());

    // Starts the log afresh so that the comparison below covers just the next two calls.
    log.Clear();
    EXPECT_TRUE(gun(true, std::nullopt).IsAvailableSilencer()) << "flag set, list missing: still true";
    EXPECT_TRUE(gun(true, std::nullopt).UseSilencer(53004));
    // Each call logs the text once, so it appears twice. It says that the silencer flag arrived as
    // true while the attachment list is null.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"소음기 장착여부는 True로 오나 attachItem 리스트는 Null입니다",
                                                     "소음기 장착여부는 True로 오나 attachItem 리스트는 Null입니다"}));
}

TEST_F(InventoryRulesTest, EquipmentStatsAndSlots) {
    Equipments worn = Worn({Loaded(kBow, 4), Loaded(kQuiver, 5), Stack(kShirt, 1), Stack(kHelmet, 1)});
    EXPECT_EQ(worn.GetAllItems().size(), 4u);
    // The items were built without defence values, so quiver 1, shirt 5 and helmet 4 come from the
    // rows.
    EXPECT_FLOAT_EQ(worn.GetEquipDefence(), 1 + 5 + 4);
    EXPECT_FLOAT_EQ(worn.GetPVEEquipOffence(), 8) << "the bow's attack; the armour has none";
    // The getter hands out the worn item itself, so this empties the real bow. The quiver still
    // holds 5 arrows, but the offence goes by the weapon's own rounds.
    worn.GetEquipItem(ItemType::WEAPON)->loadingQuantity = 0;
    EXPECT_FLOAT_EQ(worn.GetPVEEquipOffence(), 1.0f) << "out of arrows: exactly 1";

    EXPECT_TRUE(worn.IsEquip(kShirt));
    EXPECT_TRUE(worn.HaveItem(kHelmet));
    EXPECT_EQ(worn.Find(kQuiver), worn.GetEquipItem(ItemType::TRINKET));
    EXPECT_EQ(worn.FindFieldItem(kKnife), nullptr);
    worn.RemoveEquipItem(static_cast<int>(ItemType::HEAD_PROTECTOR));
    EXPECT_FALSE(worn.HaveItem(kHelmet));
    EXPECT_EQ(worn.GetEquipItem(ItemType::HEAD_PROTECTOR), nullptr);

    // The knife takes over the weapon slot from the bow, so the number of worn items doesn't grow.
    worn.AddEquipItem(ItemType::WEAPON, kKnife);
    const FieldItem* knife = worn.GetEquipItem(ItemType::WEAPON);
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->item, kKnife);
    EXPECT_FLOAT_EQ(knife->offence, 12.5f) << "the row's base attack";
    EXPECT_EQ(knife->quantity, 1);
    worn.AddEquipItem(ItemType::WEAPON, kNoRow);
    EXPECT_EQ(worn.GetEquipItem(ItemType::WEAPON)->item, kKnife) << "a code without a row changes nothing";
    worn.EquipFieldItem(Stack(kNoRow, 1));
    // Quiver, shirt and knife are left: the helmet was removed, the bow replaced, and the item
    // without a row was not put on.
    EXPECT_EQ(worn.GetAllItems().size(), 3u);

    FieldItem bow = Loaded(kBow, 2);
    bow.weaponAlmostBroken = true;
    EXPECT_TRUE(Worn({bow}).IsWeaponAlmostBroken());
    EXPECT_FALSE(Worn({}).IsWeaponAlmostBroken());
}

// --- one item ---

TEST_F(InventoryRulesTest, DeepCopyKeepsEveryTravellingField) {
    // Attack, defence and their additions all have different values, so a copy that mixed up two
    // of them would show.
    auto item = pf::FromJson<FieldItem>(
        R"({"fin":"77","itm":18000,"lqt":4,"aiids":[53001],"bqt":1,"ofc":11,"ofe":2,"dfc":12,"dfe":3,"alb":true,"sil":true})");
    // Accessing the expedition state creates it. It must stay behind: the copy has none, and the
    // JSON texts are equal because it isn't written out.
    item.p_pveItemSkillData().useCardCount = 3;
    FieldItem copy = item.DeepCopy();
    EXPECT_FLOAT_EQ(copy.defence, 12);
    EXPECT_FLOAT_EQ(copy.defenceAdd, 3);
    EXPECT_TRUE(copy.useSilencer);
    EXPECT_EQ(pf::ToJson(copy), pf::ToJson(item)) << "what the item popup sends is the item";
    EXPECT_FALSE(copy.HasPvEItemSkillData());
    copy.attachedItem->push_back(53012);
    EXPECT_EQ(item.attachedItem->size(), 1u) << "the copy's list is its own";
    FieldItem plainCopy = item;
    plainCopy.attachedItem->clear();
    EXPECT_EQ(item.attachedItem->size(), 1u) << "so is a plain copy's";
}

TEST_F(InventoryRulesTest, InstanceKeysAsNumbers) {
    struct Case {
        const char* key;
        int code;
    };
    // The whole key must be a decimal int, with a sign allowed. An empty key, a leading space,
    // trailing letters or one past the largest int give 0, the same result as the key "0".
    for (const Case& c : {Case{"1517", 1517}, Case{"0", 0}, Case{"-12", -12}, Case{"+7", 7}, Case{"", 0},
                          Case{"17000-AbC9xYz01234", 0}, Case{"12a", 0}, Case{" 5", 0}, Case{"2147483647", 2147483647},
                          Case{"2147483648", 0}})
        EXPECT_EQ(Stack(kBow, 1, c.key).GetItemCode(), c.code) << c.key;
}

TEST_F(InventoryRulesTest, LoadingAndExpeditionState) {
    FieldItem bow = Loaded(kBow, 4);
    // The bow holds 10 and has 4, so 6 more fit. An argument caps the answer: 5 gives 5, while 9
    // is still limited to 6.
    EXPECT_EQ(bow.GetLoadableCount(), 6);
    EXPECT_EQ(bow.GetLoadableCount(5), 5);
    EXPECT_EQ(bow.GetLoadableCount(9), 6);
    EXPECT_EQ(Loaded(kKnife, 0).GetLoadableCount(), 0) << "loads nothing";
    EXPECT_EQ(Loaded(kQuiver, 15).GetLoadableCount(), 5);
    EXPECT_EQ(Stack(kNoRow, 1).GetLoadableCount(), 0);

    EXPECT_TRUE(bow.IsPVELoadableForWeapon(LoadableType::ARROW, 9)) << "the argument, not the loaded rounds";
    EXPECT_FALSE(bow.IsPVELoadableForWeapon(LoadableType::ARROW, 10)) << "at the capacity";
    // The ammunition has to suit the weapon, so a bow refuses bullets even with nothing loaded.
    EXPECT_FALSE(bow.IsPVELoadableForWeapon(LoadableType::BULLET, 0));
    EXPECT_FALSE(Loaded(kQuiver, 0).IsPVELoadableForWeapon(LoadableType::ARROW, 0)) << "a quiver is no weapon";

    FieldItem item = Stack(kKnife, 1);
    item.ClearPvEItemSkillDataForBattleEffect();
    EXPECT_FALSE(item.HasPvEItemSkillData()) << "nothing made by clearing";
    ZuPvEItemSkillData& state = item.p_pveItemSkillData();
    // The reference is the item's own state, so this assignment changes the item. The number
    // fields start nonzero so that each one can be seen to go back to 0.
    state = {false, 4, 10.5f, 2, 3};
    item.ClearPvEItemSkillDataForBattleEffect();
    EXPECT_EQ(item.p_pveItemSkillData().offenceAdd, 0);
    EXPECT_EQ(item.p_pveItemSkillData().cumulativeDamage, 0);
    EXPECT_EQ(item.p_pveItemSkillData().useCardCount, 0);
    EXPECT_EQ(item.p_pveItemSkillData().elapsedTurnCount, 0);
    // The leading true marks the effect as permanent, and then clearing leaves it alone.
    item.set_p_pveItemSkillData({true, 4, 10.5f, 2, 3});
    item.ClearPvEItemSkillDataForBattleEffect();
    EXPECT_EQ(item.p_pveItemSkillData().offenceAdd, 4) << "a permanent effect stays";
}

TEST_F(InventoryRulesTest, NamesWithCountsAndRounds) {
    FieldItem gun = Loaded(kGun, 4);
    // The name stands between a colour tag and its closing [-], and what follows depends on the
    // item: rounds for a gun or quiver, a count for things that stack, nothing for a knife. The
    // tag's colour differs from item to item.
    EXPECT_EQ(gun.GetFieldCompleteName(), "[C4C4C4]Crude Gun[-] 4 rds");
    EXPECT_EQ(Stack(kBall, 7).GetFieldCompleteName(), "[C4C4C4]Crude Ball[-] x7");
    EXPECT_EQ(Loaded(kQuiver, 12).GetFieldCompleteName(), "[35ff94]Leather Quiver[-] 12 rds");
    EXPECT_EQ(Stack(kBread, 2).GetFieldCompleteName(), "[C4C4C4]Bread[-] x2");
    EXPECT_EQ(Stack(kKnife, 1).GetFieldCompleteName(), "[C4C4C4]Kitchen Knife[-]");
    EXPECT_EQ(Stack(kLeather, 3).GetFieldCompleteName(), "[C4C4C4]Leather[-] x3") << "a material stacks";
    EXPECT_EQ(Stack(kNoRow, 3).GetFieldCompleteName(), "");
}

TEST_F(InventoryRulesTest, StatTexts) {
    struct Case {
        int item;
        float offence, offenceAdd, defenceAdd;
        const char* expected;
    };
    // Numbers are cut towards zero, not rounded: 12.9 reads 12, 3.7 reads +3 and -2.5 reads -2. A
    // gain and a loss get different colours, and an addition of 0 shows no bracket.
    for (const Case& c : {
             Case{kKnife, 12.9f, 0, 0, "12"},
             Case{kKnife, 12.9f, 3.7f, 0, "12([54CA58]+3[-])"},
             Case{kKnife, 12.9f, -2.5f, 0, "12([F22613]-2[-])"},
             Case{kKnife, 0, 0, 0, ""},
             Case{kShirt, 0, 0, 0, "5"},
             Case{kShirt, 0, 0, 2.2f, "5([54CA58]+2[-])"},
             Case{kShirt, 0, 0, -1.5f, "5([F22613]-1[-])"},
             Case{kLeather, 0, 0, 4, ""}, // no active point
             Case{kNoRow, 5, 0, 0, ""},
         }) {
        // Defence is left at 0 on purpose: the shirt's 5 comes from its row, while the knife shows
        // the item's own offence and gives no text when that is 0.
        FieldItem f = Stack(c.item, 1);
        f.offence = c.offence;
        f.offenceAdd = c.offenceAdd;
        f.defenceAdd = c.defenceAdd;
        EXPECT_EQ(f.GetFieldActivePoint(), c.expected) << c.item << " " << c.offence << " " << c.offenceAdd;
    }
    // The full text is this label, a space and the active point, so 5 becomes "Clothes 5". Without
    // a row both parts are dropped.
    LocalizationDB::localData.Set("옷", "Clothes");
    EXPECT_EQ(Stack(kShirt, 1).GetFieldCompletePoint(), "Clothes 5");
    EXPECT_EQ(Stack(kShirt, 1).GetItemSubType(), ItemSubType::NONE);
    EXPECT_EQ(Stack(kNoRow, 1).GetFieldCompletePoint(), "");
}

// --- a message as the battle server sends it ---

TEST_F(InventoryRulesTest, ABagAndWornItemsFromTheServerAnswerTheirRules) {
    auto bag = pf::FromJson<Inventory>(R"({"cpc":3,"fos":[
        {"fin":"3001","itm":41001,"bqt":28},{"fin":"3002","itm":31007,"bqt":5},{"fin":"3003","itm":41001,"bqt":30}]})");
    auto worn = pf::FromJson<Equipments>(R"({"itc":2,"eqp":{
        "8":{"fin":"3004","itm":17000,"lqt":0,"bqt":1,"ofc":8},
        "5":{"fin":"3005","itm":25101,"lqt":9,"bqt":1,"dfc":1}}})");
    EXPECT_FALSE(bag.hasEmptyInven());
    // The arrow stacks hold 28 and 30 of 30, so 2 more fit and a third would need a slot the bag
    // doesn't have.
    EXPECT_TRUE(bag.IsAddableItem(Stack(kArrow, 2)));
    EXPECT_FALSE(bag.IsAddableItem(Stack(kArrow, 3)));
    // The fixed kind is used because it stays BOW while the bow is unloaded; the plain kind is
    // BLUNT at this point. The bag then counts 28 + 30 = 58 arrows.
    EXPECT_EQ(bag.GetProjectileQuantity(worn.GetEquipFixWeaponType()), 58);
    EXPECT_EQ(worn.GetEquipedWeaponType(), ZuE_WEAPON_TYPE::BLUNT) << "the bow is out of arrows";
    EXPECT_EQ(worn.GetProjectileQuantity(), 9) << "the quiver still holds 9";
    // The empty bow can take 10 and the quiver 20, whatever they hold now.
    EXPECT_EQ(worn.LoadableProjectileQuantity(), 30);
    EXPECT_TRUE(bag.AddItem(Stack(kArrow, 2, "3006"), false, false));
    // The 2 arrows top up the first stack and no fourth stack appears, so the key "3006" is not
    // stored.
    EXPECT_EQ(Quantities(bag), (std::vector<int>{30, 5, 30}));
}

// --- team box ---

TEST_F(InventoryRulesTest, TeamBoxTakesAnotherItemOrMoreOfItsOwnUntilFull) {
    TeamInvenBox box(9001);
    EXPECT_TRUE(box.IsAddable(kBread)) << "an empty box";
    // The code and the stored item are separate fields, so a box can name an item before it holds
    // one. With no quantity to compare, more of that code is accepted.
    box.itemCode = kBread;
    EXPECT_TRUE(box.IsAddable(kBread)) << "same code without a stored item";
    box.fieldItem = Stack(kBread, 4);
    EXPECT_TRUE(box.IsAddable(kBread)) << "4 of 5";
    box.fieldItem->quantity = 5;
    EXPECT_FALSE(box.IsAddable(kBread)) << "at the stack size";
    // The stack limit applies to the box's own code, so a full box of bread still accepts arrows.
    EXPECT_TRUE(box.IsAddable(kArrow)) << "another code";
    box.itemCode = kNoRow;
    box.fieldItem = Stack(kNoRow, 1);
    EXPECT_FALSE(box.IsAddable(kNoRow)) << "no row: no stack size to fill";
}

} // namespace
