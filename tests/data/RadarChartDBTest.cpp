// The radar chart's ranges and the statistics record it draws: the range of
// a league and axis found by exact name, the mastery axis counted from 55 up
// on both sides, the values cut toward zero, and the mastery grade from the
// sample battle table through the slot the data registration fills.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/DataRegistration.h"
#include "data/records/ModelRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/RadarChartDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::UserRadarInfo;
using Category = UserRadarInfo::ChartCategory;

// Reads axis ranges from a RadarChartDB built anew for each test, and axis values and grades from
// UserRadarInfo records that are decoded or filled by hand. The log member is declared before the
// table and is therefore constructed first, so it is already there while the table is built. A
// grade comes either from the average, through the battle table, or from the name the server sent.
// TearDown clears GameDB because the battle table set by one test is static state.
class RadarChartDBTest : public ::testing::Test {
protected:
    void TearDown() override { GameDB::Clear(); }

    dw::test::CapturedLog log; // holds the engine
    RadarChartDB table{pf::FromJson<RadarChartDB::Model>(SampleTable("radarMinMax"))};
};

TEST_F(RadarChartDBTest, ARangeIsFoundByLeagueAndExactName) {
    const League first = static_cast<League>(1);
    const UserRadarData* damage = table.GetData(first, "Damage");
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->max, 3000);
    EXPECT_EQ(damage->GetMax(), 3000);
    EXPECT_EQ(table.GetData(first, "damage"), nullptr) << "letter case counts";
    EXPECT_EQ(table.GetData(League::NONE, "Damage"), nullptr);
    // Count is a chart category but has no range here; the next test shows that a row naming it is
    // dropped.
    EXPECT_EQ(table.GetData(first, "Count"), nullptr);

    const UserRadarData* mastery = table.GetData(first, "Mastery");
    ASSERT_TRUE(mastery);
    // GetMax takes off the 55, while the max field keeps the figure from the table. For Damage the
    // two are equal.
    EXPECT_EQ(mastery->GetMax(), mastery->max - 55);
    EXPECT_EQ(RadarChartDB().GetData(first, "Damage"), nullptr);
}

TEST_F(RadarChartDBTest, ARowOfNoAxisOrNoLeagueIsLeftOutAndNamed) {
    // The rows fail for different reasons: Count is a category without a range, Speed is no
    // category, and league 99 is undefined. The row numbers in the messages are positions in the
    // source list, so dropped rows still count: 0, 1, 2.
    const RadarChartDB checked(pf::FromJson<RadarChartDB::Model>(R"({"radarMinMax":[
        {"nm":"Count","leg":1,"mx":5},{"nm":"Speed","leg":1,"mx":5},{"nm":"Level","leg":99,"mx":5},
        {"nm":"Level","leg":1,"mx":20}]})"));
    ASSERT_EQ(checked.radarMinMax.size(), 1u);
    EXPECT_EQ(checked.GetData(static_cast<League>(1), "Level")->max, 20);
    EXPECT_EQ(checked.GetData(static_cast<League>(1), "Speed"), nullptr);
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "[RadarChartDB] radar row 0 skipped: name \"Count\", league 1");
    EXPECT_EQ(errors[1], "[RadarChartDB] radar row 1 skipped: name \"Speed\", league 1");
    EXPECT_EQ(errors[2], "[RadarChartDB] radar row 2 skipped: name \"Level\", league 99");
}

TEST_F(RadarChartDBTest, AxisValuesAreTheAveragesCutTowardZeroWithMasteryFrom55) {
    const auto info = pf::FromJson<UserRadarInfo>(
        R"({"snm":3,"unm":42,"bmd":20,"chc":4,"leg":1,"pcnt":12,"alv":9.99,"amkc":7.5,"apd":1234.9,"aps":-0.5,)"
        R"("ama":60.9,"grd":"E_PLUS"})");
    EXPECT_EQ(info.seasonNum, 3);
    EXPECT_EQ(info.league, static_cast<League>(1));
    // 9.99 gives 9, so nothing is rounded up. For the -0.5 below, rounding down would give -1
    // where cutting gives 0.
    EXPECT_EQ(info.GetValue(Category::Level), 9);
    EXPECT_EQ(info.GetValue(Category::Mastery), 5) << "60.9 cut to 60, less 55";
    EXPECT_EQ(info.GetValue(Category::AliveTime), 0) << "-0.5 cut toward zero";
    EXPECT_EQ(info.GetValue(Category::Damage), 1234);
    EXPECT_EQ(info.GetValue(Category::KillMob), 7);
    EXPECT_EQ(info.GetValue(Category::Count), 0);
    // A category outside the enumeration gives 0, the same answer as Count, and does not throw.
    EXPECT_EQ(info.GetValue(static_cast<Category>(77)), 0);

    UserRadarInfo odd;
    // NaN counts as -2147483648 here, and taking off 55 wraps round to 2147483593, which is
    // INT32_MAX - 54. C++ defines neither a cast of NaN to an integer nor signed overflow, so
    // GetValue cannot get this fixed result from a plain cast and subtraction.
    odd.avgMastery = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(odd.GetValue(Category::Mastery), INT32_MAX - 54) << "int.MinValue less 55, wrapped";
}

TEST_F(RadarChartDBTest, TheMasteryGradeIsTheBareHandGradeOfTheAverage) {
    UserRadarInfo made;
    // Three names differ by little: getMasteryRank is a field with the grade's text,
    // GetMasteryRank() works the grade out from avgMastery, and _GetMasteryRank() reads the field.
    EXPECT_EQ(made.getMasteryRank, "F") << "a record made here";
    // Without a positive average no table is asked.
    dwtest::RecordRoles().Tables().masteryGrade = [](Duskwarden::Model::ZuE_WEAPON_TYPE, float) -> VeteranGrade {
        // ADD_FAILURE records the failure and carries on, which lets the lambda still return the
        // value its type requires.
        ADD_FAILURE() << "looked up";
        return VeteranGrade::NONE;
    };
    EXPECT_EQ(made.GetMasteryRank(), "F");

    // From here on a lookup reaches the registered data code and no longer the failing double
    // above.
    RegisterData();
    made.avgMastery = 150;
    EXPECT_EQ(made.GetMasteryRank(), "NONE") << "no battle table";
    // The same average of 150 now gives a grade, so the "NONE" before it came from the missing
    // table. Without a positive average the answer is "F" instead.
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(SampleTable("battle"))));
    EXPECT_EQ(made.GetMasteryRank(), "E+");
    made.avgMastery = 500;
    EXPECT_EQ(made.GetMasteryRank(), "C+");
    made.avgMastery = 1000;
    EXPECT_EQ(made.GetMasteryRank(), "S");
}

TEST_F(RadarChartDBTest, TheServersGradeNameShowsPlusAndNoneBecomesF) {
    auto info = pf::FromJson<UserRadarInfo>(R"({"grd":"B_PLUS"})");
    EXPECT_EQ(info._GetMasteryRank(), "B+");
    info.getMasteryRank = "NONE";
    EXPECT_EQ(info._GetMasteryRank(), "F");
    // The call also changes the record: the "NONE" set above has been replaced by "F" in the field
    // itself.
    EXPECT_EQ(info.getMasteryRank, "F");
    EXPECT_EQ(pf::FromJson<UserRadarInfo>("{}").getMasteryRank, "F") << "a reply without the grade keeps F";
}

} // namespace
