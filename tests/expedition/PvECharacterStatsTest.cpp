// The expedition unit's stats: the sums of status effects and item
// abilities behind every rate and modifier, weapon-bound abilities, the hit
// rate with and without a mastery row, maximum HP with items on and off, and
// the cached results.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuPvECharacter;
using dwtest::FixedEffect;
using dwtest::ItemRow;
using dwtest::MasteryRows;
using dwtest::PvECharacterFixture;
using T = Duskwarden::PvE::ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;
using A = ItemBaseAbility;

using UnitStatsTest = PvECharacterFixture;

// An effect whose own value replaces the map's number for one kind.
class ComputedEffect : public FixedEffect {
public:
    // The stored number goes into the base effect's map and the computed one is kept apart, so a
    // test can tell which of the two the unit used.
    ComputedEffect(T type, float stored, float computed)
        : FixedEffect({{type, stored}}), type_(type), computed_(computed) {}

    // Kinds other than its own return 0, which the unit reads as no computed value, so it falls
    // back on the number in the map.
    float GetEffectStatusValue(T type) const override { return type == type_ ? computed_ : 0.f; }

private:
    T type_;
    // With 0 here the stored number counts, even for the effect's own kind.
    float computed_;
};

// The starting point for the other tests: with no effects and no items, what remains is the fixed
// 0.05 critical rate, the 0.8 hit rate of the PUNCH row and the figures of the unit's own row.
TEST_F(UnitStatsTest, ABareUnitHasTheBaseRates) {
    const auto unit = Unit();
    // A second unit, needed because damage reduction is asked against an attacker and skill damage
    // against a target.
    const auto other = Unit(10001, 201);
    EXPECT_FLOAT_EQ(unit->GetCriticalRate(), 0.05f);
    EXPECT_FLOAT_EQ(unit->GetGuardRate(), 0);
    EXPECT_FLOAT_EQ(unit->GetHitRate(), 0.8f) << "PUNCH at F";
    EXPECT_FLOAT_EQ(unit->GetCriticalAddDamageRate(), 0);
    EXPECT_FLOAT_EQ(unit->GetDecrDMGRate(*other), 0);
    EXPECT_FLOAT_EQ(unit->GetLifeStealRate(), 0);
    EXPECT_FLOAT_EQ(unit->GetAddSkillDamage(other.get()), 0);
    EXPECT_FLOAT_EQ(unit->GetMaxHp(), 200);
    // The argument turns the damage trace off; it does not change the formula.
    EXPECT_FLOAT_EQ(unit->GetFinalOffence(false), 30) << "the row's offence through the battle's formula";
}

// Plus and minus kinds are both added, so a minus effect must hold a negative number: 0.05 + 0.1 -
// 0.03 = 0.12. If the unit subtracted the minus kind, this would give 0.18.
TEST_F(UnitStatsTest, StatusEffectsAddUpAndMinusKindsCarryTheirSign) {
    const auto unit = Unit();
    unit->AddEffect(
        std::make_shared<FixedEffect>(std::initializer_list<std::pair<T, float>>{{T::PLUS_CRITICAL_RATE, 0.1f}}));
    unit->AddEffect(
        std::make_shared<FixedEffect>(std::initializer_list<std::pair<T, float>>{{T::MINUS_CRITICAL_RATE, -0.03f}}));
    // A null effect must not enter the list, since the sums go through its entries. The size stays
    // at 2.
    unit->AddEffect(nullptr); // ignored
    EXPECT_EQ(unit->p_listEffect().size(), 2u);
    EXPECT_FLOAT_EQ(unit->GetCriticalRate(), 0.12f);
    // An effect's own computed value wins over its map's number, unless 0.
    unit->AddEffect(std::make_shared<ComputedEffect>(T::PLUS_GUARD_RATE, 0.5f, 0.2f));
    // The computed value is 0, so the stored -0.1 counts. With 0.2 from the effect above, which
    // wins over its stored 0.5, the guard rate is 0.2 - 0.1 = 0.1.
    unit->AddEffect(std::make_shared<ComputedEffect>(T::MINUS_GUARD_RATE, -0.1f, 0));
    EXPECT_FLOAT_EQ(unit->GetGuardRate(), 0.1f);
    EXPECT_FLOAT_EQ(unit->GetEffectValue(T::PLUS_HIT_RATE), 0) << "no effect carries it";
}

// Each getter is compared with the exact sum of the kinds and codes it should read. The critical
// rate, for example, is (1 + 2) / 100 + 0.05 + 0.3301 = 0.4101. A new getter needs its code in the
// item's list and a line in the table.
TEST_F(UnitStatsTest, EveryModifierReadsItsKindsAndAbilities) {
    // One effect carrying every kind (value = its number / 100) and one item
    // carrying each ability read below (value = code / 10000), so a sum that
    // reads a wrong kind or code shows in the figures. The last code of each
    // family (3110, 3210, 1111, 1211) is bound to guns and does not count
    // for this bare-handed unit.
    std::vector<ItemBaseStat> stats;
    // Code 3110 stands next to 3101 to catch a gun-bound ability that is counted by mistake: the
    // critical add damage would be 0.6211 instead of 0.3101.
    for (const std::int32_t code : {102,  104,  105,  106,  107,  108,  121,  1102, 1111, 1202, 1211, 2112,
                                    2113, 2212, 2213, 3101, 3110, 3201, 3210, 3301, 3401, 6001, 6002})
        stats.emplace_back(static_cast<A>(code), static_cast<float>(code) / 10000.f);
    SetItems({ItemRow(40000, ItemType::TRINKET, stats)});
    // The level matters for ability 121 alone, whose value is multiplied by it: 0.0121 x 3 =
    // 0.0363 on top of the 0.43 from the effects.
    const auto unit = Unit(1, 201, 250); // level 3
    // Built empty and then filled through its map, because the values follow from the kind's
    // number.
    auto effect = std::make_shared<FixedEffect>(std::initializer_list<std::pair<T, float>>{});
    for (std::int32_t t = 1; t <= 37; ++t)
        effect->p_dicCharacterStatus.Add(static_cast<T>(t), static_cast<float>(t) / 100.f);
    unit->AddEffect(effect);
    // The item is a trinket, so the weapon slot stays empty and the hit rate still includes
    // PUNCH's 0.8.
    unit->EquipFieldItem(Item(40000));

    // Takes a plus kind and its minus kind. Both values are positive here, so the sum also shows
    // that the unit adds the two and does not subtract the second.
    const auto e = [](int a, int b) { return static_cast<float>(a + b) / 100.f; };
    const auto i = [](int code) { return static_cast<float>(code) / 10000.f; };
    const struct {
        const char* name;
        std::function<float()> read;
        float expected;
    } cases[] = {
        {"GetNoramlOffence", [&] { return unit->GetNoramlOffence(); }, e(13, 14) + i(105)},
        {"GetNoramlOffenceRate", [&] { return unit->GetNoramlOffenceRate(); }, e(15, 16) + i(106)},
        {"GetWeaponOffence", [&] { return unit->GetWeaponOffence(); }, e(21, 22) + i(121) * 3},
        {"GetWeaponOffenceRate", [&] { return unit->GetWeaponOffenceRate(); }, e(23, 24) + i(102)},
        {"GetNoramlDefence", [&] { return unit->GetNoramlDefence(); }, e(25, 26) + i(107)},
        {"GetNoramlDefenceRate", [&] { return unit->GetNoramlDefenceRate(); }, e(27, 28) + i(108)},
        {"GetWeaponDefence", [&] { return unit->GetWeaponDefence(); }, e(33, 34)},
        {"GetWeaponDefenceRate", [&] { return unit->GetWeaponDefenceRate(); }, e(35, 36) + i(104)},
        {"GetCriticalRate", [&] { return unit->GetCriticalRate(); }, e(1, 2) + 0.05f + i(3301)},
        {"GetGuardRate", [&] { return unit->GetGuardRate(); }, e(7, 8)},
        {"GetHitRate", [&] { return unit->GetHitRate(); }, e(9, 10) + i(3401) + 0.8f},
        {"GetCriticalAddDamageRate", [&] { return unit->GetCriticalAddDamageRate(); }, e(3, 4) + i(3201)},
        {"GetEquipCriticalAddDamage", [&] { return unit->GetEquipCriticalAddDamage(); }, i(3101)},
        {"GetDecrDMGRate", [&] { return unit->GetDecrDMGRate(*unit); }, e(11, 12)},
        {"GetDecrCriticalDMG", [&] { return unit->GetDecrCriticalDMG(); }, i(2112)},
        {"GetDecrCriticalDMGRate", [&] { return unit->GetDecrCriticalDMGRate(); }, i(2212)},
        {"GetDecrSkillDMG", [&] { return unit->GetDecrSkillDMG(ZuE_CARD_TYPE::SKILL_COMBAT); }, i(2113)},
        {"GetDecrSkillDMGRate", [&] { return unit->GetDecrSkillDMGRate(ZuE_CARD_TYPE::SKILL_FIELD); }, i(2213)},
        {"GetEquipTrueDamage", [&] { return unit->GetEquipTrueDamage(); }, i(1102)},
        {"GetEquipTrueDamageRate", [&] { return unit->GetEquipTrueDamageRate(); }, i(1202)},
        {"GetLifeSteal", [&] { return unit->GetLifeSteal(); }, i(6001)},
        {"GetLifeStealRate", [&] { return unit->GetLifeStealRate(); }, i(6002)},
        {"food increase", [&] { return unit->GetEffectValue(T::PLUS_FOOD_EFFECT_INCREASE); }, 0.37f},
    };
    // Neighbouring codes differ by 0.0001 and neighbouring kinds by 0.01, both well above the
    // tolerance, so reading the one next to the right one still fails.
    for (const auto& c : cases) EXPECT_NEAR(c.read(), c.expected, 1e-5f) << c.name;
}

// The item and the unit stay the same throughout; only the card type passed in decides whether the
// flat 5 and the 0.2 rate apply. The three skill types listed get both in full.
TEST_F(UnitStatsTest, SkillDamageReductionNeverAppliesToANormalCard) {
    SetItems({ItemRow(40000, ItemType::TRINKET,
                      {ItemBaseStat(A::DMGED_BY_SKILLTYPE, 5), ItemBaseStat(A::DMGED_RATE_BY_SKILLTYPE, 0.2f)})});
    const auto unit = Unit();
    unit->EquipFieldItem(Item(40000));
    const struct {
        ZuE_CARD_TYPE type;
        float flat, rate;
    } cases[] = {
        {ZuE_CARD_TYPE::NORMAL, 0, 0},
        {ZuE_CARD_TYPE::SKILL_PASSIVE, 5, 0.2f},
        {ZuE_CARD_TYPE::SKILL_COMBAT, 5, 0.2f},
        {ZuE_CARD_TYPE::SKILL_SPECIAL_HAVE_EFFECT, 5, 0.2f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(unit->GetDecrSkillDMG(c.type), c.flat) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(unit->GetDecrSkillDMGRate(c.type), c.rate) << static_cast<int>(c.type);
    }
}

// An ability bound to a weapon kind counts when that kind is in use, and the melee and on-hit ones
// count for both bare hands and a blade. Bare hands get 0.01 + 0.04 and a blade gets 0.02 + 0.04;
// the ranged 0.08 stays out of both.
TEST_F(UnitStatsTest, WeaponBoundAbilitiesCountOnlyForTheirKindOfWeapon) {
    SetItems({ItemRow(40000, ItemType::TRINKET,
                      {ItemBaseStat(A::HITRATE_PUNCH, 0.01f), ItemBaseStat(A::HITRATE_BLADE, 0.02f),
                       ItemBaseStat(A::HITRATE_MELEE, 0.04f), ItemBaseStat(A::HITRATE_RANGED, 0.08f)}),
              ItemRow(41000, ItemType::ARM_PROTECTOR,
                      {ItemBaseStat(A::DMGED_BY_PUNCH, 3), ItemBaseStat(A::DMGED_BY_BLADE, 5),
                       ItemBaseStat(A::DMGED_BY_ONHIT, 1), ItemBaseStat(A::DMGED_RATE_BY_RANGED, 0.5f)}),
              ItemRow(13000, ItemType::WEAPON, {ItemBaseStat(A::ITEM_AP, 10)}, ZuE_WEAPON_TYPE::BLADE)});
    const auto unit = Unit();
    unit->EquipFieldItem(Item(40000));
    EXPECT_FLOAT_EQ(unit->GetEquipHitRate(), 0.05f) << "bare hands: punch and melee";
    // The weapon goes into its own slot, so the trinket with the hit rates stays on and is read
    // anew for the blade.
    unit->EquipFieldItem(Item(13000));
    EXPECT_FLOAT_EQ(unit->GetEquipHitRate(), 0.06f) << "a blade: blade and melee";

    // The target holds no weapon itself. If its own kind were used in place of the attacker's,
    // both reductions below would be 4: 3 for punch and 1 for on-hit. Against the blade it is 5 +
    // 1 = 6.
    const auto target = Unit();
    target->EquipFieldItem(Item(41000));
    const auto bare = Unit();
    EXPECT_FLOAT_EQ(target->GetDecrDMG(*bare), 4) << "against the attacker's weapon";
    EXPECT_FLOAT_EQ(target->GetDecrDMG(*unit), 6);
    // The only rate on the arm protector is bound to ranged weapons, so an attacker with a blade
    // leaves both rates at 0.
    EXPECT_FLOAT_EQ(target->GetEquipDamagedByRate(*unit), 0);
    EXPECT_FLOAT_EQ(target->GetDecrDMGRate(*unit), 0);
}

// The mastery row of the kind and rank in use is one of three parts of the hit rate. When it is
// missing, the result is a flat 0.7 and the 0.1 from the effect and 0.05 from the item are dropped
// too.
TEST_F(UnitStatsTest, TheHitRateOfTheMasteryRowInUse) {
    SetItems({ItemRow(40000, ItemType::TRINKET, {ItemBaseStat(A::HITRATE, 0.05f)})});
    const auto unit = Unit();
    unit->AddEffect(
        std::make_shared<FixedEffect>(std::initializer_list<std::pair<T, float>>{{T::PLUS_HIT_RATE, 0.1f}}));
    unit->EquipFieldItem(Item(40000));
    EXPECT_FLOAT_EQ(unit->GetHitRate(), 0.95f) << "0.1 + 0.05 + PUNCH's 0.8";

    // Without a row of the kind and rank in use: 0.7 whatever else applies.
    ExpeditionMasteryDB::Model rows = MasteryRows();
    // Removes just the one row in use, PUNCH at F, from a local set of rows. The other rows stay,
    // so the change of rank below finds one again.
    std::erase_if(rows.expeditionMastery, [](const ExpeditionMasteryData& row) {
        return row.weaponType == ZuE_WEAPON_TYPE::PUNCH && row.masteryGrade == ZuE_MASTERY_RANK_TYPE::F;
    });
    // The unit was built before this table was set and still sees it, so the hit rate looks its
    // row up on each call.
    GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(std::move(rows)));
    EXPECT_FLOAT_EQ(unit->GetHitRate(), 0.7f) << "PUNCH's F row is gone";
    // 160 lies past E's threshold of 150, so the unit moves to a row that still exists. That row
    // gives 0.8 as well, hence the same 0.95.
    unit->SetMastery(ZuE_MASTERY_TYPE::PUNCH, 160);
    EXPECT_FLOAT_EQ(unit->GetHitRate(), 0.95f) << "E is there again";
}

// The rate applies to the base of the level and not to the base plus the flat bonus: 200 + 20 +
// 0.1 x 200 = 240, where the other order would give 242. Stamina follows the same rule.
TEST_F(UnitStatsTest, MaximumHPWithItemsOnAndOff) {
    SetItems({ItemRow(21000, ItemType::CHEST_PROTECTOR,
                      {ItemBaseStat(A::CHR_MAX_HP_RATE, 0.1f), ItemBaseStat(A::CHR_MAX_HP, 20),
                       ItemBaseStat(A::CHR_MAX_SP_RATE, 0.5f), ItemBaseStat(A::CHR_MAX_SP, 5)})});
    const auto unit = Unit(); // level 1: h = 200, s = 100
    unit->EquipFieldItem(Item(21000));
    EXPECT_FLOAT_EQ(unit->p_MaxHP, 240) << "200 + (20 + 0.1 x 200)";
    EXPECT_FLOAT_EQ(unit->p_MaxStamina, 155) << "100 + (5 + 0.5 x 100)";
    EXPECT_FLOAT_EQ(unit->p_CurHP(), 200) << "equipping does not heal";
    // Healing stops at the raised maximum: 200 + 100 would be 300, but the unit ends at 240.
    unit->RecoveryHP(100, false);
    EXPECT_FLOAT_EQ(unit->p_CurHP(), 240);

    // The slot is passed as the number of the item type. Removal must take the item's effects out
    // and refresh the maximum, or the bonus would outlive the item.
    unit->RemoveEquipItem(static_cast<std::int32_t>(ItemType::CHEST_PROTECTOR));
    EXPECT_TRUE(unit->p_listEquipEffect().empty());
    EXPECT_EQ(unit->GetEquipItem(ItemType::CHEST_PROTECTOR), nullptr);
    EXPECT_FLOAT_EQ(unit->p_MaxHP, 200);
    EXPECT_FLOAT_EQ(unit->p_CurHP(), 240) << "taking the item off leaves the HP above the maximum";
    // Current HP is 240 of 200 here, so the check for full HP must accept more than the maximum
    // and not only an equal value.
    EXPECT_TRUE(unit->IsMaxHp());
    unit->RemoveEquipItem(static_cast<std::int32_t>(ItemType::CHEST_PROTECTOR)); // empty slot: nothing
    EXPECT_FLOAT_EQ(unit->p_MaxHP, 200);
}

// Of the blade's three stats only CHR_AP turns into an effect on the unit; ITEM_AP and ITEM_DP do
// not, so the list holds one entry.
TEST_F(UnitStatsTest, OnlyUsableAbilitiesBecomeItemEffects) {
    SetItems({ItemRow(13000, ItemType::WEAPON,
                      {ItemBaseStat(A::ITEM_AP, 10), ItemBaseStat(A::CHR_AP, 4), ItemBaseStat(A::ITEM_DP, 3)},
                      ZuE_WEAPON_TYPE::BLADE),
              ItemRow(13001, ItemType::WEAPON, {}, ZuE_WEAPON_TYPE::BLADE)});
    const auto unit = Unit();
    unit->EquipFieldItem(Item(13000));
    // An assertion that ends the test, because the next line reads the first entry.
    ASSERT_EQ(unit->p_listEquipEffect().size(), 1u);
    EXPECT_EQ(unit->p_listEquipEffect()[0]->p_itemAbility(), A::CHR_AP);
    EXPECT_EQ(unit->p_MaxActionCost, 13) << "the blade's kind at D";
    // Putting on a second weapon replaces the first, and the first one's effect must go with it.
    // The new weapon adds none, so an entry left behind would show.
    unit->EquipFieldItem(Item(13001)); // a weapon without base stats brings no effect
    EXPECT_TRUE(unit->p_listEquipEffect().empty());
    // An item without a row is refused before the slot is touched: the weapon put on before,
    // 13001, is still there.
    unit->EquipFieldItem(Item(55555)); // no row: nothing
    EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->item, 13001);
}

// The cached offence and defence change only on a refresh. Adding an effect does not cause one,
// while asking for the final offence calculates it anew, so the two can differ: 30 cached against
// 35 calculated.
TEST_F(UnitStatsTest, UpdateStatusCachesTheBattleFormulas) {
    const auto unit = Unit(); // offence 30, defence 0
    EXPECT_FLOAT_EQ(unit->p_Offence, 30);
    EXPECT_FLOAT_EQ(unit->p_Defence, 0);
    unit->AddEffect(std::make_shared<FixedEffect>(
        std::initializer_list<std::pair<T, float>>{{T::PLUS_FINAL_OFFENCE, 5}, {T::PLUS_FINAL_DEFENCE, 12.5f}}));
    EXPECT_FLOAT_EQ(unit->p_Offence, 30) << "kept until the next refresh";
    // The log is static and shared, so it is emptied first; text in it afterwards comes from the
    // call below.
    ZuPvEBattleLog::strDamageLog().clear();
    EXPECT_FLOAT_EQ(unit->GetFinalOffence(true), 35);
    EXPECT_FALSE(ZuPvEBattleLog::strDamageLog().empty()) << "asked with its trace";
    // The experience is enough for a new level, which triggers the refresh. The cached values then
    // take in the effect added earlier: 30 + 5 and 0 + 12.5.
    unit->SetExp(100); // a level-up refreshes them
    EXPECT_FLOAT_EQ(unit->p_Offence, 35);
    EXPECT_FLOAT_EQ(unit->p_Defence, 12.5f);
}

} // namespace
