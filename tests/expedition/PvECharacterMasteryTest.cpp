// The expedition unit's weapon mastery: ranks at and around thresholds, the
// kind in use (bare hands, an empty gun, a blade-and-stab weapon), the
// action cost and hit rate that follow it, the gain with mastery-rate
// effects, the top kinds in map order and the progress at the top rank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "expedition/session/units/ZuPvECharacter.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using dwtest::FixedEffect;
using dwtest::ItemRow;
using dwtest::MasteryThreshold;
using dwtest::PvECharacterFixture;
using T = Duskwarden::PvE::ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;
using Rank = ZuE_MASTERY_RANK_TYPE;
using Kind = ZuE_MASTERY_TYPE;

// Puts two weapons in the item table for each test: gun 18000, which can be loaded, and 15000,
// which counts as both blade and stab. Both carry the same attack figure, so the differences the
// tests see come from the weapon kind, its load and the unit's mastery.
class UnitMasteryTest : public PvECharacterFixture {
protected:
    void SetUp() override {
        PvECharacterFixture::SetUp();
        ItemData gun = ItemRow(18000, ItemType::WEAPON, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 9)},
                               ZuE_WEAPON_TYPE::GUN);
        // A loadable type and a capacity make the load matter: the tests equip this gun once with
        // 0 rounds and once with 3 of the 6.
        gun.loadableType = Duskwarden::Model::LoadableType::BULLET;
        gun.loadingCapacity = 6;
        SetItems({gun, ItemRow(15000, ItemType::WEAPON, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 9)},
                               ZuE_WEAPON_TYPE::BLADE_STAB)});
    }
};

// The lower bound of a rank is inclusive: 149 is still F and 150 is E, 349 is E_PLUS and 350 is D.
// Experience past the last threshold stays at VF.
TEST_F(UnitMasteryTest, ARankBeginsExactlyAtItsThreshold) {
    const auto unit = Unit();
    const struct {
        float exp;
        Rank rank;
    } cases[] = {
        {0, Rank::F}, // below every threshold: still F
        {50, Rank::F},  {149, Rank::F},       {150, Rank::E},   {349, Rank::E_PLUS},
        {350, Rank::D}, {1749, Rank::M_PLUS}, {1750, Rank::VF}, {99999, Rank::VF},
    };
    for (const auto& c : cases) {
        unit->SetMastery(Kind::PUNCH, c.exp);
        EXPECT_EQ(unit->GetMasteryRank(Kind::PUNCH), c.rank) << c.exp;
        EXPECT_EQ(unit->GetCurMasteryRankType(), c.rank) << "bare hands use PUNCH";
    }
    // PUNCH still holds 99999 from the last case, so F here shows that the rank of NONE is not
    // taken from PUNCH, although the experience of NONE is.
    EXPECT_EQ(unit->GetMasteryRank(Kind::NONE), Rank::F);
    unit->SetMastery(Kind::PUNCH, 77);
    EXPECT_FLOAT_EQ(unit->GetMasteryExp(Kind::NONE), 77) << "NONE reads PUNCH";
    // Without an argument the kind in use is read, which is PUNCH for a unit with no weapon.
    EXPECT_FLOAT_EQ(unit->GetMasteryExp(), 77);
}

TEST_F(UnitMasteryTest, TheKindInUseFollowsTheWeapon) {
    const auto unit = Unit(); // BLADE at D, the others at F
    EXPECT_EQ(unit->GetCurWeaponType(), ZuE_WEAPON_TYPE::PUNCH);
    EXPECT_EQ(unit->GetCurMasteryType(), Kind::PUNCH);
    // The second argument is the number of rounds loaded. With 0 the unit counts as holding a
    // blunt weapon, and mastery and action cost follow that kind.
    unit->EquipFieldItem(Item(18000, 0));
    EXPECT_EQ(unit->GetCurWeaponType(), ZuE_WEAPON_TYPE::BLUNT) << "a gun with nothing loaded is swung";
    EXPECT_EQ(unit->GetCurMasteryType(), Kind::BLUNT);
    EXPECT_EQ(unit->p_MaxActionCost, 40);
    // Equipping the loaded gun replaces the empty one in the weapon slot, and the kind in use
    // moves from BLUNT to GUN at once.
    unit->EquipFieldItem(Item(18000, 3));
    EXPECT_EQ(unit->GetCurMasteryType(), Kind::GUN);
    EXPECT_FLOAT_EQ(unit->GetHitRate(), 0.9f);
}

// Hit rate, action cost and mastery bonus must all come from the row of the chosen kind and its
// rank. BLADE costs 15 at C and 13 at D, while STAB at C costs 25, so a mix of the two rows would
// show.
TEST_F(UnitMasteryTest, ABladeAndStabWeaponUsesTheKindOfTheHigherRank) {
    const struct {
        Rank blade, stab;
        Kind used;
        float hit;
        std::int32_t cost;
        float bonus;
    } cases[] = {
        {Rank::C, Rank::D, Kind::BLADE, 0.6f, 15, 0.05f},
        {Rank::D, Rank::C, Kind::STAB, 0.7f, 25, 0.05f},
        {Rank::D, Rank::D, Kind::BLADE, 0.6f, 13, 0.03f}, // a tie keeps BLADE
    };
    for (const auto& c : cases) {
        // A new unit for each case keeps the previous weapon and masteries out of the result. Both
        // ranks are set before the weapon is equipped, so the cached action cost is checked with
        // them in place.
        const auto unit = Unit();
        unit->SetMastery(Kind::BLADE, MasteryThreshold(c.blade));
        unit->SetMastery(Kind::STAB, MasteryThreshold(c.stab));
        unit->EquipFieldItem(Item(15000));
        EXPECT_EQ(unit->GetCurWeaponType(), ZuE_WEAPON_TYPE::BLADE_STAB);
        EXPECT_EQ(unit->GetCurMasteryType(), c.used) << static_cast<int>(c.blade) << "/" << static_cast<int>(c.stab);
        EXPECT_FLOAT_EQ(unit->GetHitRate(), c.hit);
        EXPECT_EQ(unit->p_MaxActionCost, c.cost);
        // Asked by weapon kind, the rank is the higher of the two. std::max relies on the rank
        // enumerators rising from F upwards.
        EXPECT_EQ(unit->GetMasteryRank(ZuE_WEAPON_TYPE::BLADE_STAB), std::max(c.blade, c.stab));
        EXPECT_FLOAT_EQ(unit->GetMasteryValue(), c.bonus);
    }
}

// The two enums number their kinds differently, so a plain cast would pick the wrong mastery.
// Weapon PUNCH is 7, which as a mastery is GUN: a cast would return C where E is expected.
TEST_F(UnitMasteryTest, WeaponKindsBecomeMasteryKindsByName) {
    const auto unit = Unit();
    unit->SetMastery(Kind::GUN, MasteryThreshold(Rank::C));
    unit->SetMastery(Kind::PUNCH, MasteryThreshold(Rank::E));
    // GUN is weapon 5 but mastery 7; PUNCH is weapon 7.
    EXPECT_EQ(unit->GetMasteryRank(ZuE_WEAPON_TYPE::GUN), Rank::C);
    EXPECT_EQ(unit->GetMasteryRank(ZuE_WEAPON_TYPE::PUNCH), Rank::E);
    // Emptied first, so that an error found afterwards can only come from the conversion of
    // Random.
    log.Clear();
    EXPECT_EQ(unit->GetMasteryRank(ZuE_WEAPON_TYPE::Random), Rank::F) << "no kind of that name: NONE";
    EXPECT_FALSE(log.Errors().empty()) << "the failed conversion is logged";
}

// The rate effects are summed and added to 1 before they scale the gain: 1 + 0.5 gives 1.5, and 1
// + 0.5 - 0.25 gives 1.25. The minus kind carries its own sign and is added like the other.
TEST_F(UnitMasteryTest, GainScalesWithTheMasteryRateEffectsAndRaisesTheCost) {
    const auto unit = Unit();
    unit->AddEffect(
        std::make_shared<FixedEffect>(std::initializer_list<std::pair<T, float>>{{T::PLUS_MASTERY_RATE, 0.5f}}));
    // Both are output arguments. They start at values that the checks below would reject, so the
    // call must have written them.
    Kind kind = Kind::NONE;
    float now = 0;
    EXPECT_TRUE(unit->AddMastery(Kind::PUNCH, 10, kind, now));
    EXPECT_EQ(kind, Kind::PUNCH);
    EXPECT_FLOAT_EQ(now, 65) << "50 + 10 x 1.5";
    EXPECT_EQ(unit->p_MaxActionCost, 30);

    unit->AddEffect(
        std::make_shared<FixedEffect>(std::initializer_list<std::pair<T, float>>{{T::MINUS_MASTERY_RATE, -0.25f}}));
    // BLADE at D is the top kind, yet the bare-handed unit gains in PUNCH. The gain is 68 x 1.25 =
    // 85, which lands exactly on 150, and the action cost moves from F's 30 to E's 31 without a
    // separate refresh.
    EXPECT_TRUE(unit->AddTopMastery(68, kind, now)); // the kind in use, not the top one
    EXPECT_EQ(kind, Kind::PUNCH);
    EXPECT_FLOAT_EQ(now, 150) << "65 + 68 x 1.25 reaches E";
    EXPECT_EQ(unit->p_MaxActionCost, 31);
}

// Kinds that share the highest mastery are all returned, in the order of the map and not in the
// order they were set.
TEST_F(UnitMasteryTest, TheTopKindsInTheMapsOrder) {
    const auto unit = Unit();
    EXPECT_EQ(unit->GetTopMasterys(), std::vector<Kind>{Kind::BLADE});
    // GUN is set before BOW on purpose: the result lists BOW first.
    unit->SetMastery(Kind::GUN, 900);
    unit->SetMastery(Kind::BOW, 900);
    EXPECT_EQ(unit->GetTopMasterys(), (std::vector<Kind>{Kind::BOW, Kind::GUN}));
    for (const Kind k : {Kind::BLADE, Kind::BOW, Kind::BLUNT, Kind::GUN, Kind::PUNCH, Kind::STAB, Kind::THROW})
        unit->SetMastery(k, 0);
    EXPECT_EQ(unit->GetTopMasterys(), (std::vector<Kind>{Kind::BLADE, Kind::BOW, Kind::BLUNT, Kind::GUN, Kind::PUNCH,
                                                         Kind::STAB, Kind::THROW}));
    unit->SetMastery(static_cast<Kind>(9), 5000); // not a kind: the map keeps its seven
    EXPECT_EQ(unit->p_Mastery.size(), 7u);
}

// Progress is the part of the way from this rank's threshold to the next: (100 - 50) / (150 - 50)
// = 0.5. At the top there is no next threshold to divide by, and the result must be exactly full.
TEST_F(UnitMasteryTest, ProgressOfTheRankInUseIsFullAtTheTop) {
    const auto unit = Unit();
    const struct {
        float exp;
        float percent;
    } cases[] = {
        {100, 0.5f},              // F 50 .. E 150
        {150, 0},                 // E begins
        {1749, 0.99f}, {1750, 1}, // VF has no next threshold: full, not 0/0
        {2000, 1},
    };
    for (const auto& c : cases) {
        unit->SetMastery(Kind::PUNCH, c.exp);
        // The row is fetched again for each case, because the rank, and with it the row, changes
        // with the experience.
        const ExpeditionMasteryData* row = unit->GetCurMasteryData();
        ASSERT_NE(row, nullptr);
        const float percent = row->GetExpPercent(unit->GetMasteryExp());
        // A NaN would fail the comparison below as well; this check names the cause.
        EXPECT_FALSE(std::isnan(percent)) << c.exp;
        EXPECT_NEAR(percent, c.percent, 1e-5f) << c.exp;
    }
}

} // namespace
