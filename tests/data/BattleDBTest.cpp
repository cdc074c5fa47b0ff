// The battle table on the sample rows of content/metaData/battle.json: the
// stance rows, the mastery lookups by id, grade and familiarity at and around
// the thresholds, the team map's thresholds, the progress to the next grade,
// the grade the battle records show, rows it refuses, and the grades' names,
// colours and sprites.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataRegistration.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/records/BattleRecords.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

using Duskwarden::Model::MapType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using W = ZuE_WEAPON_TYPE;

class BattleDBTest : public ::testing::Test {
protected:
    // The session double is reached through a global function and outlives the fixture, so a map
    // set by one test would otherwise change the thresholds seen by the next.
    void TearDown() override { dwtest::BattleSession() = {}; }

    // A running match on the given map.
    static void InMatchOn(MapType map) {
        dwtest::BattleSessionDouble& ingame = dwtest::BattleSession();
        ingame.sessionExists = [] { return true; };
        // The map is captured by value because the lambda is called after this function has
        // returned and its parameter is gone.
        ingame.mapType = [map] { return map; };
    }

    dw::test::CapturedLog log; // holds the engine
    // Members are built in declaration order, so the log is already capturing when the table
    // decodes its rows, and it is destroyed after the table.
    BattleDB table{pf::FromJson<BattleDB::Model>(SampleTable("battle"))};
};

TEST_F(BattleDBTest, RowsByIdAndGrade) {
    EXPECT_EQ(table.GetMasteryRankData(703).grade, VeteranGrade::E_PLUS);
    EXPECT_EQ(table.GetMasteryRankData(703).familiarityExp, 150.f);
    // Both lookups return a reference to the same stored row, which the equal addresses prove;
    // equal values alone would not.
    EXPECT_EQ(&table.GetMasteryRankDataByWeaponType(W::PUNCH, VeteranGrade::C_PLUS), &table.GetMasteryRankData(704));
    EXPECT_TRUE(log.Errors().empty());

    // A miss yields an empty row with id 0 and grade NONE, so callers can read the result without
    // a null check. The miss is reported by the log line alone.
    const CharacterMasteryRankData& missing = table.GetMasteryRankData(5);
    EXPECT_EQ(missing.masteryId, 0);
    EXPECT_EQ(missing.grade, VeteranGrade::NONE);
    EXPECT_EQ(table.GetMasteryRankDataByWeaponType(W::NONE, VeteranGrade::F).grade, VeteranGrade::NONE);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"[BattleDB.GetMasteryRankData] Fail to find CharactertMasteryRankData: 5",
                                        "[BattleDB.GetMasteryRankDataByWeaponType] Fail to find VeteranGrade: F"}));
}

// A survivor with no grade on a weapon yet asks for grade NONE, and the HUD
// then asks the progress of the empty row it got: neither is a fault.
TEST_F(BattleDBTest, NoGradeYetIsTheEmptyRowWithoutAnError) {
    // GetLevelUpPercent takes a row but no table and reads the one installed in GameDB, so the
    // table has to be set there first. The reference below is good while GameDB keeps that table.
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(SampleTable("battle"))));
    const BattleDB& held = *GameDB::battle();
    const CharacterMasteryRankData& none = held.GetMasteryRankDataByWeaponType(W::PUNCH, VeteranGrade::NONE);
    EXPECT_EQ(&none, &BattleDB::EmptyMasteryRank());
    EXPECT_EQ(MasteryRankExtension::GetLevelUpPercent(none, 30.f), 0.f);
    EXPECT_EQ(held.GetMasteryRankDataByWeaponType(W::GUN, VeteranGrade::NONE).grade, VeteranGrade::NONE);
    EXPECT_TRUE(log.Errors().empty());

    std::string withNone = SampleTable("battle");
    const std::string list = "\"mts\": [";
    // The insert needs this exact spelling, spacing included. Without the check, a failed find
    // would return npos, and adding the 8 characters of the pattern would wrap round to offset 7,
    // in the middle of unrelated text.
    ASSERT_NE(withNone.find(list), std::string::npos);
    // The new row goes in right after the opening bracket, so it ends with a comma to separate it
    // from the row that used to be first.
    withNone.insert(withNone.find(list) + list.size(), R"({"mid": 700, "wpt": 7, "grd": 0, "fex": 0, "tfex": 0}, )");
    const BattleDB shipped{pf::FromJson<BattleDB::Model>(withNone)};
    EXPECT_EQ(shipped.GetMasteryRankDataByWeaponType(W::PUNCH, VeteranGrade::NONE).masteryId, 700)
        << "a table that ships a NONE row answers it";
    // GameDB is shared between tests, so the table is taken out again; the record test below
    // expects to start with none.
    GameDB::set_battle(nullptr);
}

TEST_F(BattleDBTest, FamiliarityReachesTheHighestGradeAtOrBelowIt) {
    // PUNCH: F from 1, E from 50, E+ from 150, C+ from 400, S from 900, SS from 1500.
    const std::pair<float, VeteranGrade> cases[] = {
        {1.f, VeteranGrade::F},      {49.99f, VeteranGrade::F}, {50.f, VeteranGrade::E},
        {149.f, VeteranGrade::E},    {150.f, VeteranGrade::E_PLUS}, {899.f, VeteranGrade::C_PLUS},
        {1500.f, VeteranGrade::SS},  {1e9f, VeteranGrade::SS},
    };
    for (const auto& [familiarity, grade] : cases)
        EXPECT_EQ(table.GetMasteryRankDataByWeaponType(W::PUNCH, familiarity).grade, grade) << familiarity;
    EXPECT_TRUE(log.Errors().empty());

    // Unlike asking for grade NONE, a familiarity that reaches no row is logged as an error,
    // though the result is still the empty row.
    EXPECT_EQ(table.GetMasteryRankDataByWeaponType(W::PUNCH, 0.5f).grade, VeteranGrade::NONE) << "below the lowest";
    EXPECT_EQ(table.GetMasteryRankDataByWeaponType(W::NONE, 100.f).grade, VeteranGrade::NONE) << "a kind without rows";
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"[BattleDB.GetMasteryRankDataByWeaponType] Fail to find familiarity: PUNCH, 0.5",
                                        "[BattleDB.GetMasteryRankDataByWeaponType] Fail to find familiarity: NONE, 100"}));
}

TEST_F(BattleDBTest, TheTeamMapHasItsOwnThresholds) {
    // PUNCH E: 50 solo, 40 on the team map.
    EXPECT_EQ(table.GetMasteryRankDataByWeaponType(W::PUNCH, 45.f, true).grade, VeteranGrade::E);
    EXPECT_EQ(table.GetMasteryRankDataByWeaponType(W::PUNCH, 45.f, false).grade, VeteranGrade::F);
    // Without the flag, the lookup takes the thresholds from the current match. No match is
    // running yet, so 45 is measured against the solo 50 and stays F.
    EXPECT_EQ(table.GetMasteryRankDataByWeaponType(W::PUNCH, 45.f).grade, VeteranGrade::F) << "in the lobby";
    InMatchOn(MapType::SEOUL);
    EXPECT_EQ(table.GetMasteryRankDataByWeaponType(W::PUNCH, 45.f).grade, VeteranGrade::E);
    // GetFamiliarityExp makes the same choice of threshold on a single row, so its answer changes
    // with the match while the row itself doesn't.
    EXPECT_EQ(table.GetMasteryRankData(702).GetFamiliarityExp(), 40.f);
    // A match is still running here, so it is the map that selects the team thresholds, not the
    // mere presence of a session.
    InMatchOn(MapType::TARSEL);
    EXPECT_EQ(table.GetMasteryRankData(702).GetFamiliarityExp(), 50.f);
}

TEST_F(BattleDBTest, TryFormIsFalseWhenNoGradeIsReached) {
    const CharacterMasteryRankData* row = nullptr;
    EXPECT_TRUE(table.TryGetMasteryRankDataByWeaponType(W::BLADE, 100.f, false, row));
    EXPECT_EQ(row->masteryId, 2);
    EXPECT_TRUE(table.TryGetMasteryRankDataByWeaponType(W::BLADE, 80.f, true, row));
    EXPECT_EQ(row->masteryId, 2);
    // The row pointer still holds the BLADE row from the call before, so grade NONE below shows
    // that a failed lookup overwrites it.
    EXPECT_FALSE(table.TryGetMasteryRankDataByWeaponType(W::PUNCH, 0.f, false, row));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->grade, VeteranGrade::NONE) << "the empty row, never null";
}

TEST_F(BattleDBTest, ProgressToTheNextGrade) {
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(SampleTable("battle"))));
    const BattleDB& held = *GameDB::battle();
    // Progress is the share of the way from this row's threshold to the next one: (100 - 50) /
    // (150 - 50) = 0.5.
    EXPECT_EQ(MasteryRankExtension::GetLevelUpPercent(held.GetMasteryRankData(702), 100.f), 0.5f) << "50 to 150";
    EXPECT_EQ(MasteryRankExtension::GetLevelUpPercent(held.GetMasteryRankData(702), 50.f), 0.f);
    // The top grade has no next threshold to divide by, so the answer is 0 however high the
    // familiarity.
    EXPECT_EQ(MasteryRankExtension::GetLevelUpPercent(held.GetMasteryRankData(713), 5000.f), 0.f) << "SS is the top";
    InMatchOn(MapType::SEOUL); // 40 to 120
    // Both ends of the span move to the team thresholds: (60 - 40) / (120 - 40) = 0.25.
    EXPECT_EQ(MasteryRankExtension::GetLevelUpPercent(held.GetMasteryRankData(702), 60.f), 0.25f);
    GameDB::set_battle(nullptr);
    // The row comes from the fixture's table and is still valid, but with no table in GameDB the
    // next grade can't be found and progress is 0.
    EXPECT_EQ(MasteryRankExtension::GetLevelUpPercent(table.GetMasteryRankData(702), 100.f), 0.f);
}

TEST_F(BattleDBTest, RecordDetailShowsTheGradeOfTheMasteryPerGame) {
    RegisterData();
    // The mastery total is divided by the number of games before the lookup: 301 over 2 games
    // counts as 150, just enough for E+.
    auto detail = pf::FromJson<Duskwarden::Model::BattleRecordDetail>(R"({"pcnt":2,"mrs":301})");
    EXPECT_EQ(detail.GetMasteryRank(), "NONE") << "no battle table";
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(SampleTable("battle"))));
    EXPECT_EQ(detail.GetMasteryRank(), "E+") << "150 per game";
    // 1000 over 2 games is 500, which on the PUNCH thresholds lies between C+ at 400 and S at 900.
    detail.masteryResult = 1000;
    EXPECT_EQ(detail.GetMasteryRank(), "C+");
    detail.masteryResult = 1;
    EXPECT_EQ(detail.GetMasteryRank(), "NONE") << "0 per game reaches no grade";
    // A total of exactly 0 reads F although a total of 1 reads NONE, so zero is answered apart
    // from the threshold lookup.
    detail.masteryResult = 0;
    EXPECT_EQ(detail.GetMasteryRank(), "F");
}

TEST_F(BattleDBTest, RowsWithUndefinedKindOrGradeAreLeftOut) {
    // Row 2 has an undefined weapon kind and row 3 an undefined grade; rows 1 and 4 remain.
    const BattleDB bad(pf::FromJson<BattleDB::Model>(R"({"battleData":{"sts":[{"sst":1}],"mts":[
        {"mid":1,"wpt":7,"grd":1,"fex":0},{"mid":2,"wpt":77,"grd":2,"fex":10},{"mid":3,"wpt":7,"grd":14,"fex":20},
        {"mid":4,"wpt":7,"grd":2,"fex":30}]}})"));
    ASSERT_EQ(bad.battleData.masteryRanks.size(), 2u);
    // Had row 3 stayed, its threshold of 20 would be the highest at or below 25 and would win. Row
    // 4 starts at 30, so the answer falls back to row 1.
    EXPECT_EQ(bad.GetMasteryRankDataByWeaponType(W::PUNCH, 25.f).masteryId, 1);
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[BattleDB] mastery rank row 2 skipped: weapon type 77, grade 2");
    EXPECT_EQ(errors[1], "[BattleDB] mastery rank row 3 skipped: weapon type 7, grade 14");
    EXPECT_TRUE(BattleDB().battleData.masteryRanks.empty());
}

TEST_F(BattleDBTest, StanceRowsByStanceNumber) {
    const Duskwarden::Model::CharacterStanceData& avoid = table.GetStanceData(2);
    EXPECT_EQ(avoid.stanceType, 2);
    EXPECT_EQ(avoid.findEnemyRate, 0.15f);
    EXPECT_EQ(avoid.befindEnemyRate, -0.2f);
    // Stance 1 sits at index 0, so the number passed in is matched against the row's stance and is
    // not a position in the list.
    EXPECT_EQ(&table.GetStanceData(1), &table.battleData.stances[0]);
    EXPECT_TRUE(log.Errors().empty());

    // As with mastery ranks, a miss gives a zeroed row and one error line.
    const Duskwarden::Model::CharacterStanceData& missing = table.GetStanceData(0);
    EXPECT_EQ(missing.stanceType, 0);
    EXPECT_EQ(missing.offenceRate, 0.f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[BattleDB.GetStanceData] Failed to find CharacterStanceData: 0"});

    // The error from the missing stance is cleared so that the check below sees just the line
    // logged while the next table is built.
    log.Clear();
    const BattleDB bad(pf::FromJson<BattleDB::Model>(R"({"battleData":{"sts":[{"sst":3,"ofr":1},{"sst":1,"ofr":2}]}})"));
    // Stance 3 is undefined and dropped, and the valid row after it is still read.
    ASSERT_EQ(bad.battleData.stances.size(), 1u);
    EXPECT_EQ(bad.GetStanceData(1).offenceRate, 2.f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[BattleDB] stance row 3 skipped: no stance"});
    EXPECT_TRUE(BattleDB().battleData.stances.empty());
}

TEST_F(BattleDBTest, GradeNamesColoursAndSprites) {
    struct Case {
        VeteranGrade grade;
        std::string name, colour, main, sub;
    };
    const std::string icon = "Common_Battle_Icon_";
    // A plus grade shows its letter as the main sprite and the plus as the sub sprite, while SS
    // shows the S sprite twice. NONE has no sprites; an undefined value has none either and is
    // named by its number, in the same colour as the low grades.
    const Case cases[] = {
        {VeteranGrade::NONE, "NONE", "afaba4", "", ""},
        {VeteranGrade::F, "F", "afaba4", icon + "F", ""},
        {VeteranGrade::E_PLUS, "E+", "afaba4", icon + "E", icon + "plus"},
        {VeteranGrade::C_PLUS, "C+", "afaba4", icon + "C", icon + "plus"},
        {VeteranGrade::B, "B", "b8886f", icon + "B", ""},
        {VeteranGrade::B_PLUS, "B+", "b8886f", icon + "B", icon + "plus"},
        {VeteranGrade::A_PLUS, "A+", "829fb6", icon + "A", icon + "plus"},
        {VeteranGrade::S, "S", "d0a258", icon + "S", ""},
        {VeteranGrade::SS, "SS", "d0a258", icon + "S", icon + "S"},
        {static_cast<VeteranGrade>(14), "14", "afaba4", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VeteranGradeExtension::GetName(c.grade), c.name);
        EXPECT_EQ(VeteranGradeExtension::GetColor(c.grade), c.colour);
        // The name is wrapped in a colour tag closed by [-], so S becomes [d0a258]S[-].
        EXPECT_EQ(VeteranGradeExtension::GetColorName(c.grade), "[" + c.colour + "]" + c.name + "[-]");
        EXPECT_EQ(VeteranGradeExtension::GetMainRankSprName(c.grade), c.main);
        EXPECT_EQ(VeteranGradeExtension::GetSubRankSprName(c.grade), c.sub);
    }
}

TEST_F(BattleDBTest, VeteranNotificationFromTheBattleServer) {
    // The notification carries plain numbers, 7 for PUNCH and 9 for B+. An unknown key is ignored,
    // and a missing grade reads as NONE.
    const auto noti = pf::FromJson<VeteranNoti>(R"({"weaponType":7,"veteranGrade":9,"other":1})");
    EXPECT_EQ(noti.weaponType, W::PUNCH);
    EXPECT_EQ(noti.veteranGrade, VeteranGrade::B_PLUS);
    EXPECT_EQ(pf::FromJson<VeteranNoti>("{}").veteranGrade, VeteranGrade::NONE);
}

} // namespace
