// The researcher level table: the level of an experience at each threshold
// and one past it, the next level's row at the top, the icon bands at their
// borders, and a table without rows refused by the loader's entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/GameDB.h"
#include "data/tables/ResearchLevelDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

// Levels 1, 2, 3 at thresholds 0, 100, 250.
ResearchLevelDB Ladder() {
    // The key "unknown" in the last row matches no field and is passed over by the decode.
    return ResearchLevelDB(pf::FromJson<ResearchLevelDB::Model>(R"({"researcherLevels":[
        {"l":1,"e":0,"r":{"c":"1-GOLD","a":100}},
        {"l":2,"e":100,"r":{"c":"1-GOLD","a":200}},
        {"l":3,"e":250,"r":{"c":"1-GEM","a":10},"unknown":true}]})"));
}

const dw::GameDBTable& Entry() {
    // The static list is built on the first call and kept, so the returned reference stays valid
    // between calls. The key searched for below has to be in the list, as the result is
    // dereferenced directly.
    static const std::vector<dw::GameDBTable> tables = GameDB::ServerTables();
    return *std::find_if(tables.begin(), tables.end(),
                         [](const dw::GameDBTable& table) { return table.key == "researcherLevel"; });
}

TEST(ResearchLevelDBTest, ALevelRunsFromPastItsThresholdUpToTheNext) {
    const ResearchLevelDB table = Ladder();
    EXPECT_EQ(table.maxLevel, 3);
    // A threshold still belongs to the level below it: level 2 has minExp 100, yet 100 gives level
    // 1 and 101 is the first to give 2. Level 1 also takes 0 and negative values.
    const struct {
        std::int32_t exp, level;
    } cases[] = {
        {-5, 1}, {0, 1}, {50, 1}, {100, 1}, // level 1 up to the second threshold, inclusive
        {101, 2}, {250, 2},                 // one past it, up to the last
        {251, 0},                           // past every threshold
    };
    for (const auto& c : cases) EXPECT_EQ(table.GetLevel(c.exp), c.level) << c.exp;
}

TEST(ResearchLevelDBTest, RowsOfALevelAndOfTheNextStopAtTheTop) {
    const ResearchLevelDB table = Ladder();
    ASSERT_TRUE(table.GetLevelData(2));
    EXPECT_EQ(table.GetLevelData(2)->minExp, 100);
    EXPECT_EQ(table.GetLevelData(2)->rewardGoods.amount, 200);
    // GetLevelData does not stop at the top as GetNextLevelData does: a level past the last row
    // gives null.
    EXPECT_EQ(table.GetLevelData(4), nullptr);
    EXPECT_EQ(table.GetNextLevelData(1)->level, 2);
    EXPECT_EQ(table.GetNextLevelData(3)->level, 3) << "the top row is its own next";
    // Adding one to INT32_MAX would overflow, so the top has to be recognised before the next
    // level is worked out.
    EXPECT_EQ(table.GetNextLevelData(INT32_MAX)->level, 3);
    // There is no such stop at the bottom: the level after -7 is -6, which has no row.
    EXPECT_EQ(table.GetNextLevelData(-7), nullptr);

    // A default-built table is allowed to have no rows and answers with 0 or null, unlike one
    // built from a model without levels, which throws in the last test.
    const ResearchLevelDB empty;
    EXPECT_EQ(empty.maxLevel, 0);
    EXPECT_EQ(empty.GetLevel(10), 0);
    EXPECT_EQ(empty.GetLevelData(1), nullptr);
}

TEST(ResearchLevelDBTest, IconBandsChangeOneLevelPastTheirLastLevel) {
    // The bands end at 10, 30, 60 and 90, and the cases take both sides of each border. Level 0
    // falls into the first band, and 91 already has the last icon.
    const struct {
        std::int32_t level;
        const char* icon;
    } cases[] = {
        {0, "Icon_Userlevel_01"},  {10, "Icon_Userlevel_01"}, {11, "Icon_Userlevel_02"}, {30, "Icon_Userlevel_02"},
        {31, "Icon_Userlevel_03"}, {60, "Icon_Userlevel_03"}, {61, "Icon_Userlevel_04"}, {90, "Icon_Userlevel_04"},
        {91, "Icon_Userlevel_05"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResearchLevelDB::GetLevelIconName(c.level), c.icon) << c.level;
}

TEST(ResearchLevelDBTest, ATableWithoutLevelsFailsToBuildAndLeavesTheHeldTableAlone) {
    dw::test::CapturedLog log;
    EXPECT_THROW(ResearchLevelDB(ResearchLevelDB::Model{}), pf::InvalidOperationException);
    // Decode only prepares the table and returns a callable; the second pair of parentheses runs
    // it, which puts the table into GameDB.
    Entry().Decode(SampleTable("researcherLevel"))();
    const ResearchLevelDB* held = GameDB::researcherLevel();
    ASSERT_TRUE(held);
    // The exception comes out of Decode itself, before there is a callable to run, so the pointer
    // held in GameDB stays the same.
    EXPECT_THROW(Entry().Decode(R"({"researcherLevels":[]})"), pf::Exception) << "a table without rows";
    EXPECT_EQ(GameDB::researcherLevel(), held);
    // There is no fixture here to clean up, so the test empties the static tables itself.
    GameDB::Clear();
}

} // namespace
