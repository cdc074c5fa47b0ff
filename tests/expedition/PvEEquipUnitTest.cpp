// A unit's equipment and effect lists: equipping from a bag (into an empty
// slot, swapping, topping up a thrown weapon), the effects of a replaced
// item, the item-ability sums as items go on and off, the status effects'
// replacing, removing, lookups, stacks and step runs, and the ammunition of
// a bow with its quiver, a gun with its magazine and a thrown weapon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "tests/expedition/PvEEquipFixture.h"

namespace dwtest {
namespace {

using A = ItemBaseAbility;
using Duskwarden::Model::Inventory;
using Duskwarden::PvE::ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;
using Duskwarden::PvE::ZuPvESkillEffectBase;

// Checks a unit's equipment, status effect and ammunition methods by comparing whole lists, sums
// and counts after each call. The items behind these codes are added to the fixture's table in
// SetUp, with stats and capacities that the expected numbers in the tests are worked out from.
// Status effects are built from rows made on the spot, so a test chooses the keys that lookups and
// removals go by. Table-driven tests build a new unit for each case, so nothing worn or loaded
// carries over.
constexpr std::int32_t kBow = 61000, kGun = 61001, kKnife = 61002, kQuiver = 61003, kMagazine = 61004,
                       kSword = 61005, kAxe = 61006, kBare = 61007, kRing = 61008;

// A status effect of a skill row; its action acts.
class RowEffect : public ZuPvESkillEffectBase {
public:
    explicit RowEffect(ExpeditionSkillData row) : ZuPvESkillEffectBase(std::move(row)) {}
    int actions = 0;

protected:
    // Counts the runs, so a test can tell an effect that acted from one that was merely found.
    void _Action() override { ++actions; }
};

// The id comes before the group, and both are plain numbers at the call sites. Mind the order:
// RemoveEffect and UpdateEffect go by the group, RemoveAllEffect by the id.
std::shared_ptr<RowEffect> Effect(ExpeditionSkillId id, ExpeditionSkillGroupId group, ExpeditionSkillType type = 0,
                                  ExpeditionSkillSubType subType = 0,
                                  ExpeditionSkillStep step = ExpeditionSkillStep::NONE, std::int32_t turns = 1) {
    ExpeditionSkillData row;
    row.duration = turns;
    row.expeditionSkillId = id;
    row.skillGroupId = group;
    row.skillType = type;
    row.skillSubType = subType;
    row.skillStep = step;
    return std::make_shared<RowEffect>(row);
}

// Adds the items of these tests on top of the skill items. The base SetUp must run first, because
// it assigns the item list that AddItems then extends and installs again.
class PvEEquipUnitTest : public PvEEquipFixture {
protected:
    void SetUp() override {
        PvEEquipFixture::SetUp();
        ItemData bow = ItemRow(kBow, ItemType::WEAPON, {ItemBaseStat(A::CRIT_RATE_ONHIT_BOW, 0.2f)},
                               ZuE_WEAPON_TYPE::BOW);
        bow.loadableType = LoadableType::ARROW;
        // The reloading cases count on these capacities: 5 in the bow and 20 in the quiver make 25
        // arrows at most, and the gun holds 6.
        bow.loadingCapacity = 5;
        ItemData gun = ItemRow(kGun, ItemType::WEAPON, {ItemBaseStat(A::CRIT_RATE_ONHIT_BOW, 0.2f)},
                               ZuE_WEAPON_TYPE::GUN);
        gun.loadableType = LoadableType::BULLET;
        gun.loadingCapacity = 6;
        ItemData knife = ItemRow(kKnife, ItemType::WEAPON, {ItemBaseStat(A::ITEM_AP, 5)}, ZuE_WEAPON_TYPE::THROW);
        // The limit that topping up fills to: with 8 worn, only 2 more fit.
        knife.maxInventorOverlapQty = 10;
        ItemData quiver = ItemRow(kQuiver, ItemType::TRINKET, {ItemBaseStat(A::ITEM_DP, 1)});
        quiver.loadableType = LoadableType::ARROW;
        quiver.loadingCapacity = 20;
        ItemData magazine = ItemRow(kMagazine, ItemType::TRINKET, {ItemBaseStat(A::ITEM_DP, 1)});
        magazine.loadableType = LoadableType::BULLET;
        magazine.loadingCapacity = 12;
        // Two shown stats and a skill; another sword of one stat; a skill
        // without base stats.
        ItemData sword = SkillRow(kSword, Skill::CRIMSON_CIRCLE, ItemType::WEAPON);
        // Replaces the single stat that SkillRow gave. ITEM_AP stands in the middle on purpose: it
        // brings no effect, so the list must close up to CRIT_RATE, CRIT_RATE_ONHIT_BOW and the
        // skill.
        sword.properties = {ItemBaseStat(A::CRIT_RATE, 0.1f), ItemBaseStat(A::ITEM_AP, 9),
                            ItemBaseStat(A::CRIT_RATE_ONHIT_BOW, 0.3f)};
        ItemData axe = ItemRow(kAxe, ItemType::WEAPON, {ItemBaseStat(A::CRIT_RATE, 0.05f)}, ZuE_WEAPON_TYPE::BLUNT);
        ItemData bare = SkillRow(kBare, Skill::CRIMSON_CIRCLE, ItemType::WEAPON);
        // The skill id stays on the row while the stats go, which gives an item that has a skill
        // but nothing else to bring.
        bare.properties.clear();
        ItemData ring = ItemRow(kRing, ItemType::TRINKET, {ItemBaseStat(A::CRIT_RATE, 0.01f)});
        AddItems({bow, gun, knife, quiver, magazine, sword, axe, bare, ring});
    }
    // EquipItem takes a pointer to a stack inside the bag it is given, so tests build the bag
    // first and then point into its FieldItems.
    static Inventory Bag(std::vector<FieldItem> stacks) {
        Inventory bag;
        bag.capacity = 10;
        bag.FieldItems = std::move(stacks);
        return bag;
    }
    static std::vector<std::int32_t> BagCodes(const Inventory& bag) {
        std::vector<std::int32_t> codes;
        for (const FieldItem& item : bag.FieldItems) codes.push_back(item.item);
        return codes;
    }
    // Gives one code per effect, not per item, in list order: an item with three effects appears
    // three times.
    static std::vector<std::int32_t> EffectCodes(const ZuPvECharacter& unit) {
        std::vector<std::int32_t> codes;
        for (const auto& effect : unit.p_listEquipEffect()) codes.push_back(effect->p_itemCode());
        return codes;
    }
};

// ---- equipment ----

TEST_F(PvEEquipUnitTest, EquippingIntoAnEmptySlotBringsTheItemsEffectsAndTakesItFromTheBag) {
    auto unit = Unit();
    const std::int32_t costBare = unit->p_MaxActionCost;
    Inventory bag = Bag({Item(kRing), Item(kSword)});
    // The stack pointed to is taken out of the very vector it lives in, so the pointer must not be
    // used after this call. The ring in front shows that the right stack leaves.
    unit->EquipItem(&bag.FieldItems[1], &bag);
    EXPECT_EQ(BagCodes(bag), (std::vector<std::int32_t>{kRing}));
    ASSERT_TRUE(unit->IsEquipItem(kSword));
    // CRIT_RATE, CRIT_RATE_ONHIT_BOW (ITEM_AP brings none), then the skill.
    ASSERT_EQ(EffectCodes(*unit), (std::vector<std::int32_t>{kSword, kSword, kSword}));
    EXPECT_EQ(unit->p_listEquipEffect()[0]->p_itemAbility(), A::CRIT_RATE);
    EXPECT_EQ(unit->p_listEquipEffect()[1]->p_itemAbility(), A::CRIT_RATE_ONHIT_BOW);
    EXPECT_NE(unit->p_listEquipEffect()[2]->p_effectSkill(), nullptr);
    EXPECT_EQ(unit->GetEquipEffectList(*unit->GetEquipItem(ItemType::WEAPON)).size(), 3u);
    EXPECT_NE(unit->p_MaxActionCost, costBare) << "the blade's mastery sets the cost now";
    // A bow-bound stat counts for a bow wearer only; CRIT_RATE for everyone.
    EXPECT_FLOAT_EQ(unit->GetEquipEffectValue(A::CRIT_RATE), 0.1f);
    // The bow-bound effect is in the list with 0.3, yet the sum is 0 because the wearer holds a
    // blade. The next two lines ask the effect itself, naming the weapon kind, to show that the
    // value is there.
    EXPECT_FLOAT_EQ(unit->GetEquipEffectValue(A::CRIT_RATE_ONHIT_BOW), 0);
    EXPECT_FLOAT_EQ(unit->p_listEquipEffect()[1]->GetEffectValue(ZuE_WEAPON_TYPE::BOW), 0.3f);
    EXPECT_FLOAT_EQ(unit->p_listEquipEffect()[1]->GetEffectValue(ZuE_WEAPON_TYPE::GUN), 0);
}

TEST_F(PvEEquipUnitTest, EquippingASecondWeaponSwapsItWithTheWornOne) {
    auto unit = Unit();
    unit->EquipFieldItem(Item(kSword));
    Inventory bag = Bag({Item(kAxe)});
    unit->EquipItem(&bag.FieldItems[0], &bag);
    EXPECT_EQ(EffectCodes(*unit), (std::vector<std::int32_t>{kAxe})) << "the sword's effects left with it";
    // The sword comes back to the bag in exchange, so the bag again holds one stack.
    EXPECT_EQ(BagCodes(bag), (std::vector<std::int32_t>{kSword}));
    EXPECT_FLOAT_EQ(unit->GetEquipEffectValue(A::CRIT_RATE), 0.05f);
    EXPECT_EQ(unit->GetCurWeaponType(), ZuE_WEAPON_TYPE::BLUNT);
}

TEST_F(PvEEquipUnitTest, MoreOfTheWornThrownWeaponTopsItsStackUp) {
    struct Case {
        std::int32_t worn, offered, wornAfter, leftInBag; // leftInBag -1: the stack left the bag
    };
    // The room is 10 minus what is worn. With 8 worn and 5 offered, 2 move over and 3 stay; with 2
    // offered the stack is used up and leaves the bag. A full stack of 10 takes nothing, and one
    // already above the limit, 11, is neither topped up nor cut back to 10.
    for (const Case& c : {Case{8, 5, 10, 3}, Case{8, 2, 10, -1}, Case{8, 1, 9, -1}, Case{10, 4, 10, 4},
                          Case{11, 4, 11, 4}}) {
        SCOPED_TRACE(testing::Message() << c.worn << " worn, " << c.offered << " offered");
        auto unit = Unit();
        FieldItem worn = Item(kKnife);
        worn.quantity = c.worn;
        unit->EquipFieldItem(worn);
        // A copy of the list, taken before the call. Its elements are shared pointers, so the
        // comparison below demands the same effect objects, not equal ones built anew.
        const auto effectsBefore = unit->p_listEquipEffect();
        FieldItem offered = Item(kKnife);
        offered.quantity = c.offered;
        Inventory bag = Bag({Item(kRing), offered});
        unit->EquipItem(&bag.FieldItems[1], &bag);
        EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->quantity, c.wornAfter);
        if (c.leftInBag < 0) {
            EXPECT_EQ(BagCodes(bag), (std::vector<std::int32_t>{kRing}));
        } else {
            ASSERT_EQ(bag.FieldItems.size(), 2u);
            EXPECT_EQ(bag.FieldItems[1].quantity, c.leftInBag);
        }
        EXPECT_EQ(unit->p_listEquipEffect(), effectsBefore) << "the effect list is untouched";
    }
}

TEST_F(PvEEquipUnitTest, NothingHappensWithoutAnItemOrABag) {
    auto unit = Unit();
    Inventory bag = Bag({Item(kSword)});
    unit->EquipItem(nullptr, &bag);
    unit->EquipItem(&bag.FieldItems[0], nullptr);
    EXPECT_FALSE(unit->IsEquipItem(kSword));
    EXPECT_EQ(bag.FieldItems.size(), 1u);
}

TEST_F(PvEEquipUnitTest, AnItemPutOverAnotherTakesTheReplacedItemsEffectsOut) {
    auto unit = Unit();
    unit->EquipFieldItem(Item(kSword));
    // No bag takes part here, so this covers the clean-up done by EquipFieldItem itself and not
    // the swap in EquipItem.
    unit->EquipFieldItem(Item(kAxe)); // straight into the occupied slot
    EXPECT_EQ(EffectCodes(*unit), (std::vector<std::int32_t>{kAxe}));
    EXPECT_FLOAT_EQ(unit->GetEquipEffectValue(A::CRIT_RATE), 0.05f) << "the sword's stat no longer counts";
}

TEST_F(PvEEquipUnitTest, EquipAndUnequipKeepTheSumsTrue) {
    auto unit = Unit();
    unit->EquipFieldItem(Item(kSword));
    unit->EquipFieldItem(Item(kRing));
    // 0.1 from the sword and 0.01 from the ring. Taking the weapon off must leave exactly the
    // ring's 0.01, and taking the ring off must bring the sum back to 0.
    EXPECT_FLOAT_EQ(unit->GetEquipEffectValue(A::CRIT_RATE), 0.11f);
    EXPECT_EQ(unit->GetEquipEffectList(A::CRIT_RATE).size(), 2u);
    // The slot is addressed by the number of its item type.
    unit->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON));
    EXPECT_FLOAT_EQ(unit->GetEquipEffectValue(A::CRIT_RATE), 0.01f);
    EXPECT_EQ(EffectCodes(*unit), (std::vector<std::int32_t>{kRing}));
    unit->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON)); // an empty slot: nothing
    unit->RemoveEquipItem(static_cast<std::int32_t>(ItemType::TRINKET));
    EXPECT_FLOAT_EQ(unit->GetEquipEffectValue(A::CRIT_RATE), 0);
    EXPECT_TRUE(unit->p_listEquipEffect().empty());
    EXPECT_TRUE(unit->GetAllItems().empty());
}

TEST_F(PvEEquipUnitTest, AnItemWithoutBaseStatsBringsNoEffectNotEvenItsSkill) {
    auto unit = Unit();
    unit->EquipFieldItem(Item(kBare));
    // The item does sit in its slot, so the empty effect list comes from the missing stats and not
    // from a refused equip.
    EXPECT_TRUE(unit->IsEquipItem(kBare));
    EXPECT_TRUE(unit->p_listEquipEffect().empty());
}

TEST_F(PvEEquipUnitTest, SetEquipmentsAddsToTheListAndClearEquipEffectEmptiesIt) {
    auto unit = Unit();
    unit->EquipFieldItem(Item(kRing));
    Duskwarden::Model::Equipments worn;
    worn.EquipFieldItem(Item(kAxe));
    // The ring's effect is still listed afterwards, although the equipment passed in has no ring.
    // A caller that wants the list to match the new equipment has to call ClearEquipEffect first,
    // as is done below.
    unit->SetEquipments(worn);
    EXPECT_EQ(EffectCodes(*unit), (std::vector<std::int32_t>{kRing, kAxe})) << "the caller clears first";
    unit->ClearEquipEffect();
    // A null effect is ignored; otherwise the list would hold an entry that cannot be
    // dereferenced.
    unit->AddEquipEffect(std::shared_ptr<ZuPvEEquipEffect>{});
    EXPECT_TRUE(unit->p_listEquipEffect().empty());
    unit->SetEquipments(worn);
    EXPECT_EQ(EffectCodes(*unit), (std::vector<std::int32_t>{kAxe}));
}

// ---- status effects ----

TEST_F(PvEEquipUnitTest, UpdateEffectReplacesOnlyTheFirstOfItsGroup) {
    auto unit = Unit();
    auto first = Effect(1, 7), second = Effect(2, 7), other = Effect(3, 8), fresh = Effect(4, 7);
    for (const auto& e : {first, second, other}) unit->AddEffect(e);
    unit->AddEffect(nullptr);
    // The first effect of group 7 is dropped and the new one goes to the end, not into the freed
    // place: first, second, other becomes second, other, fresh.
    unit->UpdateEffect(fresh);
    using List = ZuPvECharacter::EffectList;
    EXPECT_EQ(unit->p_listEffect(), (List{second, other, fresh}));
    unit->RemoveEffect(0); // group 0: nothing
    EXPECT_EQ(unit->p_listEffect().size(), 3u);
    // Unlike UpdateEffect, this takes out the whole group: second and fresh both go, and only the
    // effect of group 8 is left.
    unit->RemoveEffect(7);
    EXPECT_EQ(unit->p_listEffect(), (List{other, fresh}));
}

TEST_F(PvEEquipUnitTest, EffectsAreFoundAndRemovedByTheirRowsKeys) {
    auto unit = Unit();
    // The three rows share their keys in pairs: a and b the id, b and c the type, a and c the sub
    // type and the turn count. Each of these lookups must therefore find two effects and leave one
    // out, in the order they were added.
    auto a = Effect(100, 1, 601, 201, ExpeditionSkillStep::USE_CARD_START, 2);
    auto b = Effect(100, 2, 500, 202, ExpeditionSkillStep::ALL, 1);
    auto c = Effect(300, 3, 500, 201, ExpeditionSkillStep::USE_CARD_START, 2);
    // This status is set on the effect itself, not through its row, so the lookup by status has to
    // read the effect's own dictionary.
    c->p_dicCharacterStatus.Add(ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE::PLUS_GUARD_RATE, 1.f);
    for (const auto& e : {a, b, c}) unit->AddEffect(e);
    using List = ZuPvECharacter::EffectList;
    EXPECT_EQ(unit->GetEffectListById(100), (List{a, b}));
    EXPECT_EQ(unit->GetEffectListBySubType(201), (List{a, c}));
    EXPECT_EQ(unit->GetEffectListByType(500), (List{b, c}));
    EXPECT_EQ(unit->GetEffectListByTurnCount(2), (List{a, c}));
    EXPECT_EQ(unit->GetEffectList(ExpeditionSkillStep::USE_CARD_START), (List{a, b, c})) << "ALL comes along";
    EXPECT_EQ(unit->GetEffectList(ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE::PLUS_GUARD_RATE), (List{c}));
    EXPECT_EQ(unit->GetEffect(3), c);
    EXPECT_EQ(unit->GetEffectBySubType(202), b);
    // Both b and c have type 500; the single lookup answers the one added first.
    EXPECT_EQ(unit->GetEffectByType(500), b);
    EXPECT_EQ(unit->GetEffectBySkillId(300.0), c);
    EXPECT_EQ(unit->GetEffect(9), nullptr);
    // The skill id is compared as a fractional number: 300.0 finds c, while 300.5 is not cut down
    // to 300.
    EXPECT_FALSE(unit->HaveEffectBySkillId(300.5));
    EXPECT_TRUE(unit->HaveEffectByType(601));
    EXPECT_FALSE(unit->IsUseCard()) << "sub type 201 stuns";

    // Zero stands for no id and removes nothing, as group 0 does for RemoveEffect.
    unit->RemoveAllEffect(0); // id 0: nothing
    EXPECT_EQ(unit->p_listEffect().size(), 3u);
    unit->RemoveAllEffect(100);
    EXPECT_EQ(unit->p_listEffect(), (List{c}));
    // c is the last effect with sub type 201, so once it goes the unit can use cards again.
    unit->RemoveAllEffectByTurnCount(2);
    EXPECT_TRUE(unit->p_listEffect().empty());
    EXPECT_TRUE(unit->IsUseCard());
}

TEST_F(PvEEquipUnitTest, StacksGrowUpToTheRowsMaximum) {
    struct Case {
        ExpeditionSkillType type;
        std::int32_t stacks, add;
        bool added;
        std::int32_t after;
    };
    // A sum above the maximum is cut and still counts as added: 4 + 3 ends at 5. At 5 the call
    // fails, and a count already above it, 6, is left as it is. Type 500 refuses even at 1 of 5,
    // so the type decides whether an effect stacks at all.
    for (const Case& c : {Case{601, 3, 1, true, 4}, Case{601, 4, 1, true, 5}, Case{601, 4, 3, true, 5},
                          Case{601, 5, 1, false, 5}, Case{601, 6, 1, false, 6}, Case{500, 1, 1, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.type << ": " << c.stacks << " + " << c.add);
        auto unit = Unit();
        ExpeditionSkillData row;
        row.skillGroupId = 4;
        row.skillType = c.type;
        row.maxStack = 5;
        // The effect starts with this many stacks, so a case can begin at or above the maximum
        // without calling AddStack first.
        row.initialStack = c.stacks;
        auto effect = std::make_shared<RowEffect>(row);
        unit->AddEffect(effect);
        EXPECT_EQ(unit->AddStack(4, c.add), c.added);
        EXPECT_EQ(effect->p_stackCount(), c.after);
    }
    auto unit = Unit();
    EXPECT_FALSE(unit->AddStack(4, 1)) << "no effect of the group";
}

TEST_F(PvEEquipUnitTest, AStepRunsTheEffectsOfThatStepAndAllOnlyAtAll) {
    auto unit = Unit();
    auto atStart = Effect(1, 1, 0, 0, ExpeditionSkillStep::USE_CARD_START);
    auto always = Effect(2, 2, 0, 0, ExpeditionSkillStep::ALL);
    unit->AddEffect(atStart);
    unit->AddEffect(always);
    using List = ZuPvECharacter::EffectList;
    // Running a step is narrower than looking it up: GetEffectList for USE_CARD_START also answers
    // the ALL effects, while ExecuteEffect leaves them out.
    EXPECT_EQ(unit->ExecuteEffect(ExpeditionSkillStep::USE_CARD_START), (List{atStart}));
    EXPECT_EQ(unit->ExecuteEffect(ExpeditionSkillStep::ALL), (List{always}));
    EXPECT_EQ(atStart->actions, 1);
    // One action after two runs confirms that the ALL effect did not act during the first.
    EXPECT_EQ(always->actions, 1);
}

TEST_F(PvEEquipUnitTest, TheCheerUpEffectAddsItsCardToTheDraw) {
    auto unit = Unit();
    EXPECT_TRUE(unit->GetAddStartDrawCard().empty());
    ExpeditionSkillData row;
    // The group number alone marks this effect here, as id and type keep their defaults. The card
    // comes from subParam2 and is passed on as text.
    row.skillGroupId = 35;
    row.subParam2 = "11";
    unit->AddEffect(std::make_shared<RowEffect>(row));
    EXPECT_EQ(unit->GetAddStartDrawCard(), (std::vector<std::string>{"11"}));
}

// ---- ammunition ----

TEST_F(PvEEquipUnitTest, ConsumingAmmunition) {
    struct Case {
        const char* what;
        std::int32_t weapon, loaded, trinket, trinketLoaded, count;
        bool spent;
        std::int32_t loadedAfter, trinketAfter;
    };
    // Spending is all or nothing. A bow adds its own arrows to the quiver's: 2 + 1 covers three
    // and empties both, while 1 + 1 does not and leaves both untouched. A gun counts its loaded
    // rounds alone, so 1 round fails a shot of 2 even beside a magazine of 12. A trinket of 0
    // means that none is worn.
    const Case cases[] = {
        {"bow empty, quiver 3", kBow, 0, kQuiver, 3, 1, true, 0, 2},
        {"bow 2, empty quiver", kBow, 2, kQuiver, 0, 1, true, 1, 0},
        {"bow 1, quiver 1, three asked", kBow, 1, kQuiver, 1, 3, false, 1, 1},
        {"bow 2, quiver 1, three asked", kBow, 2, kQuiver, 1, 3, true, 0, 0},
        {"bow 5 without quiver, all five", kBow, 5, 0, 0, 5, true, 0, 0},
        {"bow 5 without quiver, six", kBow, 5, 0, 0, 6, false, 5, 0},
        {"gun 6, all six", kGun, 6, 0, 0, 6, true, 0, 0},
        {"gun 6, seven", kGun, 6, 0, 0, 7, false, 6, 0},
        {"gun 1, the magazine is not drawn on", kGun, 1, kMagazine, 12, 2, false, 1, 12},
        {"an axe shoots nothing", kAxe, 0, 0, 0, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto unit = Unit();
        // The second argument of Item is the loaded quantity, not the number of items in the
        // stack.
        unit->EquipFieldItem(Item(c.weapon, c.loaded));
        if (c.trinket) unit->EquipFieldItem(Item(c.trinket, c.trinketLoaded));
        EXPECT_EQ(unit->ConsumeAMMO(c.count, false), c.spent);
        EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->loadingQuantity, c.loadedAfter);
        if (c.trinket) {
            EXPECT_EQ(unit->GetEquipItem(ItemType::TRINKET)->loadingQuantity, c.trinketAfter);
        }
    }
    // A unit with no weapon at all has to answer false as well.
    auto bare = Unit();
    EXPECT_FALSE(bare->ConsumeAMMO(1, false));
}

TEST_F(PvEEquipUnitTest, AThrownWeaponSpendsItsQuantityUpToWhatIsInHand) {
    struct Case {
        std::int32_t quantity, count;
        bool spent;
        std::int32_t after;
    };
    // Using the last knife leaves a stack of 0 in the weapon slot; the item is not taken off,
    // which is why its quantity can still be read below.
    for (const Case& c : {Case{3, 3, true, 0}, Case{3, 4, false, 3}, Case{3, 1, true, 2}}) {
        auto unit = Unit();
        FieldItem knife = Item(kKnife);
        knife.quantity = c.quantity;
        unit->EquipFieldItem(knife);
        EXPECT_EQ(unit->ConsumeAMMO(c.count, false), c.spent) << c.quantity << " " << c.count;
        EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->quantity, c.after);
    }
}

TEST_F(PvEEquipUnitTest, AnAmmunitionSkillMakesTheShotFree) {
    ItemData gun = SkillRow(61100, Skill::DEW, ItemType::WEAPON, ZuE_WEAPON_TYPE::GUN);
    gun.loadableType = LoadableType::BULLET;
    gun.loadingCapacity = 6;
    ItemData bow = SkillRow(61101, Skill::ENDLESSARROW, ItemType::WEAPON, ZuE_WEAPON_TYPE::BOW);
    bow.loadableType = LoadableType::ARROW;
    bow.loadingCapacity = 5;
    AddItems({gun, bow});
    // Three rounds are asked of a weapon with one loaded. The gun could not pay for that, so
    // success shows that the skill sets aside the check as well as the cost; the bow could pay
    // from its quiver, so there the unchanged counts are the proof.
    for (const std::int32_t code : {61100, 61101}) {
        auto unit = Unit();
        unit->EquipFieldItem(Item(code, 1));
        if (code == 61101) unit->EquipFieldItem(Item(kQuiver, 4));
        EXPECT_TRUE(unit->ConsumeAMMO(3, false)) << code;
        EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->loadingQuantity, 1) << code;
        if (code == 61101) {
            EXPECT_EQ(unit->GetEquipItem(ItemType::TRINKET)->loadingQuantity, 4);
        }
    }
    // An empty gun fights as a blunt weapon, which DEW does not serve.
    auto empty = Unit();
    // The loaded count decides the weapon kind, and the kind decides whether the skill applies.
    // With 0 loaded the gun's own skill therefore cannot make the shot free.
    empty->EquipFieldItem(Item(61100, 0));
    EXPECT_EQ(empty->GetCurWeaponType(), ZuE_WEAPON_TYPE::BLUNT);
    EXPECT_FALSE(empty->ConsumeAMMO(1, false));
}

TEST_F(PvEEquipUnitTest, ReloadingFillsTheWeaponThenABowsQuiver) {
    struct Case {
        const char* what;
        std::int32_t weapon, loaded, trinket, trinketLoaded, count, loadedGot;
        std::int32_t loadedAfter, trinketAfter, roomBefore;
    };
    // The answer is what was really loaded, not what was offered. Bow 3 of 5 and quiver 18 of 20
    // have room for 2 + 2 = 4, so 10 offered load 4. With only 2 offered the bow takes both and
    // the quiver stays at 18. A magazine adds no room and is not filled: the gun at 5 of 6 takes
    // 1.
    const Case cases[] = {
        {"bow 3 of 5, quiver 18 of 20", kBow, 3, kQuiver, 18, 10, 4, 5, 20, 4},
        {"bow 3 of 5, quiver 18 of 20, two", kBow, 3, kQuiver, 18, 2, 2, 5, 18, 4},
        {"a full bow and quiver", kBow, 5, kQuiver, 20, 3, 0, 5, 20, 0},
        {"bow without quiver", kBow, 4, 0, 0, 10, 1, 5, 0, 1},
        {"gun 5 of 6 with magazine", kGun, 5, kMagazine, 0, 10, 1, 6, 0, 1},
        {"a full gun", kGun, 6, 0, 0, 1, 0, 6, 0, 0},
        {"a thrown weapon loads nothing", kKnife, 0, 0, 0, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto unit = Unit();
        unit->EquipFieldItem(Item(c.weapon, c.loaded));
        if (c.trinket) unit->EquipFieldItem(Item(c.trinket, c.trinketLoaded));
        // The room has to be read before reloading, because the next call uses it up.
        EXPECT_EQ(unit->GetLoadableAMMOCount(), c.roomBefore);
        EXPECT_EQ(unit->RecoveryAMMO(c.count), c.loadedGot);
        EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->loadingQuantity, c.loadedAfter);
        if (c.trinket) {
            EXPECT_EQ(unit->GetEquipItem(ItemType::TRINKET)->loadingQuantity, c.trinketAfter);
        }
    }
    auto bare = Unit();
    EXPECT_EQ(bare->RecoveryAMMO(3), 0);
    EXPECT_EQ(bare->GetLoadableAMMOCount(), 0);
}

TEST_F(PvEEquipUnitTest, TheWeaponKindInUseAndTheRoundsAtHand) {
    auto unit = Unit();
    EXPECT_EQ(unit->GetCurWeaponType(), ZuE_WEAPON_TYPE::PUNCH);
    unit->EquipFieldItem(Item(kGun, 0));
    EXPECT_EQ(unit->GetCurWeaponType(), ZuE_WEAPON_TYPE::BLUNT);
    unit->EquipFieldItem(Item(kMagazine, 7));
    // Loading rounds turns the gun from a blunt weapon back into a gun; wearing the magazine is
    // not what is checked here.
    unit->RecoveryAMMO(2);
    EXPECT_EQ(unit->GetCurWeaponType(), ZuE_WEAPON_TYPE::GUN);
    // The unit must give the same figures as its equipment, so the two cannot drift apart.
    EXPECT_EQ(unit->GetProjectileQuantity(), unit->GetEquipments().GetProjectileQuantity());
    EXPECT_EQ(unit->LoadableProjectileQuantity(), unit->GetEquipments().LoadableProjectileQuantity());
}

} // namespace
} // namespace dwtest
