// The weapon-mastery table: the rank reached by experience, next ranks and
// thresholds, progress (with the top rank defined), the by-name bridge from
// mastery kinds to weapon kinds, and the rank helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::Zu_MasteryRankTypeExtention;
using Rank = ZuE_MASTERY_RANK_TYPE;

// BLADE has every rank, F at 0 and each next one 100 further (VF at 1700);
// GUN only F at 50; PUNCH (weapon number 7, the number of the mastery kind
// GUN) F at 0 and E at 10, to catch a conversion by number.
ExpeditionMasteryDB::Model Rows() {
    ExpeditionMasteryDB::Model model;
    // Codes count up from 1 over the eighteen BLADE rows, so code 1 is BLADE at rank F. The GUN
    // and PUNCH rows take 50, 60 and 61, clear of that run, because rows are also looked up by
    // code.
    std::int32_t code = 1;
    float exp = 0;
    // The loop has no condition; the break after the push ends it, so the VF row is still added. A
    // test for VF in the loop header would leave the top rank out.
    for (Rank rank = Rank::F;; rank = ZuEnum::NextValue(rank)) {
        // A braced list is evaluated from left to right, so the cost sees the code already
        // increased: the first row has code 1 and cost 3 + 2 / 4 = 3, the third has code 3 and
        // cost 3 + 4 / 4 = 4.
        model.expeditionMastery.push_back({code++, ZuE_WEAPON_TYPE::BLADE, rank, exp, 3 + code / 4, exp / 10000, 0.7f});
        exp += 100;
        if (rank == Rank::VF) break;
    }
    model.expeditionMastery.push_back({50, ZuE_WEAPON_TYPE::GUN, Rank::F, 50, 2, 0, 0.6f});
    model.expeditionMastery.push_back({60, ZuE_WEAPON_TYPE::PUNCH, Rank::F, 0, 2, 0, 0.5f});
    model.expeditionMastery.push_back({61, ZuE_WEAPON_TYPE::PUNCH, Rank::E, 10, 3, 0, 0.5f});
    return model;
}

TEST(MasteryTable, ReadsItsRowsByTheirFieldNames) {
    // The values all differ, so a field read into another's place would show. The enums arrive as
    // plain numbers: 6 has to become STAB and 40 rank D.
    const ExpeditionMasteryDB table(pf::FromJson<ExpeditionMasteryDB::Model>(
        R"({"expeditionMastery":[{"code":9,"weaponType":6,"masteryGrade":40,"familiarityExp":300.5,"cost":4,
            "attackRatio":0.15,"hitRatio":0.8}]})"));
    const ExpeditionMasteryData* row = table.Find(9);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->weaponType, ZuE_WEAPON_TYPE::STAB);
    EXPECT_EQ(row->masteryGrade, Rank::D);
    EXPECT_FLOAT_EQ(row->familiarityExp, 300.5f);
    EXPECT_EQ(row->cost, 4);
    EXPECT_FLOAT_EQ(row->attackRatio, 0.15f);
    EXPECT_FLOAT_EQ(row->hitRatio, 0.8f);
    EXPECT_EQ(table.Find(10), nullptr);
}

TEST(MasteryTable, TheRankReachedByExperience) {
    const ExpeditionMasteryDB table(Rows());
    // A threshold belongs to the rank it opens: 99.9 is still F, 100 is already E. Experience
    // below the lowest row, even negative, falls back to that row, while a weapon without rows has
    // no rank at all.
    const struct {
        ZuE_WEAPON_TYPE weapon;
        float exp;
        Rank rank;
    } cases[] = {
        {ZuE_WEAPON_TYPE::BLADE, -5, Rank::F},     {ZuE_WEAPON_TYPE::BLADE, 0, Rank::F},
        {ZuE_WEAPON_TYPE::BLADE, 99.9f, Rank::F},  {ZuE_WEAPON_TYPE::BLADE, 100, Rank::E},
        {ZuE_WEAPON_TYPE::BLADE, 399, Rank::D},
        {ZuE_WEAPON_TYPE::BLADE, 400, Rank::D_PLUS}, {ZuE_WEAPON_TYPE::BLADE, 1699, Rank::M_PLUS},
        {ZuE_WEAPON_TYPE::BLADE, 1700, Rank::VF},  {ZuE_WEAPON_TYPE::BLADE, 1e6f, Rank::VF},
        {ZuE_WEAPON_TYPE::GUN, 10, Rank::F}, // below every threshold: still F
        {ZuE_WEAPON_TYPE::THROW, 500, Rank::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.FindRankType(c.weapon, c.exp), c.rank) << static_cast<int>(c.weapon) << " at " << c.exp;
        const ExpeditionMasteryData* row = table.Find(c.weapon, c.exp);
        // Both lookups have to agree: where the rank is NONE, the row lookup gives null.
        EXPECT_EQ(row ? row->masteryGrade : Rank::NONE, c.rank);
    }
    EXPECT_EQ(ExpeditionMasteryDB().Find(ZuE_WEAPON_TYPE::BLADE, 100), nullptr);
}

TEST(MasteryTable, MasteryKindsMeetWeaponKindsByName) {
    dw::test::CapturedLog log;
    const ExpeditionMasteryDB table(Rows());
    // The mastery kind GUN is 7, which as a weapon number is PUNCH.
    EXPECT_EQ(table.Find(ZuE_MASTERY_TYPE::GUN, 20), table.Find(ZuE_WEAPON_TYPE::GUN, 20));
    // At 20 experience the two readings of 7 part: GUN is below its 50 and stays F, while PUNCH
    // has passed 10 and is E. A conversion by number would give E here.
    EXPECT_EQ(table.FindRankType(ZuE_MASTERY_TYPE::GUN, 20), Rank::F);
    EXPECT_EQ(table.FindRankType(ZuE_MASTERY_TYPE::PUNCH, 20), Rank::E);
    EXPECT_EQ(table.Find(ZuE_MASTERY_TYPE::BLADE, Rank::C), table.Find(ZuE_WEAPON_TYPE::BLADE, Rank::C));
    // 150 lies in BLADE's E row (100), so the maximum is the threshold of the row after it, 200.
    EXPECT_FLOAT_EQ(table.GetMaxExp(ZuE_MASTERY_TYPE::BLADE, 150), 200);
    EXPECT_EQ(table.FindNextRankData(ZuE_MASTERY_TYPE::PUNCH, Rank::F), table.Find(ZuE_WEAPON_TYPE::PUNCH, Rank::E));
    // The lookups by mastery kind must also log no error, since every kind used here has a weapon
    // kind of the same name.
    EXPECT_TRUE(log.Errors().empty());
}

TEST(MasteryTable, NextRanksAndThresholds) {
    const ExpeditionMasteryDB table(Rows());
    // Rows are compared by address, so the next rank has to be the table's own row and not an
    // equal copy.
    EXPECT_EQ(table.FindNextRankData(ZuE_WEAPON_TYPE::BLADE, Rank::F), table.Find(ZuE_WEAPON_TYPE::BLADE, Rank::E));
    EXPECT_EQ(table.FindNextRankData(ZuE_WEAPON_TYPE::BLADE, Rank::M_PLUS),
              table.Find(ZuE_WEAPON_TYPE::BLADE, Rank::VF));
    EXPECT_EQ(table.FindNextRankData(ZuE_WEAPON_TYPE::BLADE, Rank::VF), nullptr);
    // GUN stops at F because the table has no further row for it, although higher ranks exist in
    // the enum.
    EXPECT_EQ(table.FindNextRankData(ZuE_WEAPON_TYPE::GUN, Rank::F), nullptr);

    const struct {
        ZuE_WEAPON_TYPE weapon;
        float exp;
        float max;
    } cases[] = {
        {ZuE_WEAPON_TYPE::BLADE, 0, 100},     {ZuE_WEAPON_TYPE::BLADE, 150, 200},
        {ZuE_WEAPON_TYPE::BLADE, 1699, 1700}, {ZuE_WEAPON_TYPE::BLADE, 1700, 1700}, // VF: its own threshold
        {ZuE_WEAPON_TYPE::BLADE, 9000, 1700}, {ZuE_WEAPON_TYPE::GUN, 80, 50},       // no next row
        {ZuE_WEAPON_TYPE::THROW, 80, 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(table.GetMaxExp(c.weapon, c.exp), c.max) << c.exp;

    // The third step above F costs 3 * 100 = 300. A mastery kind without rows gives 0 instead of
    // failing.
    EXPECT_FLOAT_EQ(table.GetMasteryRankExp(ZuE_MASTERY_TYPE::BLADE, Rank::D), 300);
    EXPECT_FLOAT_EQ(table.GetMasteryRankExp(ZuE_MASTERY_TYPE::THROW, Rank::F), 0);
    // The expected cost is that of the first BLADE row, 3; an empty table has no row to read and
    // gives 0.
    EXPECT_EQ(table.GetMonstMaxActionCost(), table.Find(1)->cost);
    EXPECT_EQ(ExpeditionMasteryDB().GetMonstMaxActionCost(), 0);
}

TEST(MasteryTable, ProgressTowardsTheNextRankIsFullAtTheTop) {
    dw::test::CapturedLog log;
    const ExpeditionMasteryDB table(Rows());
    // These references point into the local table, which has to outlive them. The rows are
    // dereferenced unchecked because Rows() is known to hold them.
    const ExpeditionMasteryData& e = *table.Find(ZuE_WEAPON_TYPE::BLADE, Rank::E);   // 100..200
    const ExpeditionMasteryData& vf = *table.Find(ZuE_WEAPON_TYPE::BLADE, Rank::VF); // 1700, no next
    const ExpeditionMasteryData& gun = *table.Find(ZuE_WEAPON_TYPE::GUN, Rank::F);   // 50, no next
    const struct {
        const ExpeditionMasteryData* row;
        float exp;
        float percent;
    } cases[] = {
        {&e, 150, 0.5f}, {&e, 100, 0}, {&e, 199, 0.99f},
        {&e, 60, 0}, // below the row: no room to its next threshold, and not reached
        {&vf, 1700, 1}, // exactly at the top threshold: no 0/0
        {&vf, 2500, 1}, {&gun, 50, 1},
    };
    // For E the share is (150 - 100) / (200 - 100) = 0.5, and it never drops below 0. A row with
    // no next one counts as full.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.row->GetExpPercent(table, c.exp), c.percent) << c.exp;
    // This is the experience gained since the row's own threshold: 150 - 100 = 50, while 20 - 100
    // would be negative and is held at 0.
    EXPECT_FLOAT_EQ(e.GetRealStartExp(150), 50);
    EXPECT_FLOAT_EQ(e.GetRealStartExp(20), 0);

    // The overload without a table argument takes the next threshold from GameDB, so this check
    // has to come before the table is installed there; afterwards the same call gives 0.5.
    EXPECT_EQ(e.GetExpPercent(150), 0.0f) << "no table loaded";
    GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(Rows()));
    EXPECT_FLOAT_EQ(e.GetExpPercent(150), 0.5f);
}

TEST(MasteryRankNames, CodesNamesAndSprites) {
    const struct {
        std::int32_t code;
        Rank rank;
    } codes[] = {{305, Rank::D}, {302, Rank::NONE}, {719, Rank::VF}, {101, Rank::F}, {100, Rank::NONE},
                 {416, Rank::SS_PLUS}, {120, Rank::NONE}};
    // A code between or beside valid ones is not rounded to a neighbour: 101 is F, but 100 and 120
    // give NONE.
    for (const auto& c : codes) EXPECT_EQ(Zu_MasteryRankTypeExtention::GetMasteryRankType(c.code), c.rank) << c.code;

    const struct {
        Rank rank;
        const char* name;
        const char* sprite;
    } names[] = {{Rank::SS_PLUS, "SS+", "Mastery_SS_Plus"},
                 {Rank::S_PLUS, "S+", "Mastery_S_Plus"},
                 {Rank::F, "F", "Mastery_F"},
                 {Rank::D, "D", "Mastery_D"},
                 {Rank::VF, "VF", "Mastery_VF"}};
    // The plus of a rank is a sign in the displayed name but the word Plus in the sprite name, so
    // neither can be derived from the other by adding a prefix alone.
    for (const auto& n : names) {
        EXPECT_EQ(Zu_MasteryRankTypeExtention::GetName(n.rank), n.name);
        EXPECT_EQ(Zu_MasteryRankTypeExtention::GetMainRankSprName(n.rank), n.sprite);
    }
}

} // namespace
