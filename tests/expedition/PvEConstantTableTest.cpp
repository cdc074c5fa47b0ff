// The expedition's constant table: every constant of the sample file, the
// global level of an experience total around the rows' edges, and what a bad
// file or element does (logged, the rest loaded, repeats keep the first).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/ZuEnum.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "tests/expedition/PvETableFiles.h"

namespace {

using C = ZuE_PVE_CONSTANT;

// This name is the key under which the fixture offers the file's text, the tail of the sample's
// path, and part of the error a missing file logs.
constexpr const char* kFile = "PvEGlobalConstantData.xml";

// Tests put XML text into a map of files and reload the one table instance, so a test reads
// whatever the latest Load left there. The instance outlives the fixture, so each test loads
// before it reads.
class PvEConstantTableTest : public ::testing::Test {
protected:
    // Adds the root element only; the caller writes the sections. The text has to be in the map
    // before Load runs.
    ZuPvEGlobalConstantDB& LoadText(const std::string& body) {
        table.files[kFile] = "<PvEGlobalData>" + body + "</PvEGlobalData>";
        ZuPvEGlobalConstantDB& db = ZuPvEGlobalConstantDB::Instance();
        db.Load();
        return db;
    }
    // Loads level rows and no constant section, so after it every constant reads 0.
    ZuPvEGlobalConstantDB& LoadLevels(const std::string& rows) {
        return LoadText("<PvEGlobalLvData>" + rows + "</PvEGlobalLvData>");
    }

    // Holds the file texts and the captured log. Both are new for each test, unlike the table
    // instance.
    dw::test::PvETableFiles table;
};

TEST_F(PvEConstantTableTest, TheSampleFileGivesEveryConstantAndItsLevels) {
    table.files[kFile] = dw::test::PvETableFiles::Content("content/bundles/lobby_common/tables/" + std::string(kFile));
    ZuPvEGlobalConstantDB& db = ZuPvEGlobalConstantDB::Instance();
    db.Load();
    EXPECT_EQ(table.log.Errors(), std::vector<std::string>{});
    // The loop catches an enum value the sample lacks. The fixed size after it also fails when a
    // constant is added to both enum and file, so the count has to be raised along with them.
    for (C type : ZuEnum::GetValues<C>()) {
        if (type == C::NONE) continue;
        EXPECT_TRUE(db.p_contantDataDic().ContainsKey(type)) << PfEnumTable(type).ToString(type);
    }
    EXPECT_EQ(db.p_contantDataDic().size(), 69u);
    EXPECT_FLOAT_EQ(db.FindContantData(C::NORMAL_EXP_RATE), 1.2f);
    EXPECT_FLOAT_EQ(db.FindContantData(C::RESTING_NOISE_VALUE_LV4), -4.0f);
    EXPECT_FLOAT_EQ(db.FindContantData(C::EQUIP_IDX_HARD_START), 2.0f);
    ASSERT_NE(db.FindGlobalLvEXPData(1), nullptr);
    EXPECT_EQ(db.FindGlobalLvEXPData(1)->startExp, 0);
    EXPECT_EQ(db.GetGlobalLv_FromExp(0), 1);
    EXPECT_EQ(db.GetGlobalLv_FromExp(100), 2);
}

TEST_F(PvEConstantTableTest, AConstantTheFileLacksReadsZero) {
    ZuPvEGlobalConstantDB& db = LoadText(R"(<PvEConstantData><MAX_WILD_ANIMAL VALUE="3"/></PvEConstantData>)");
    EXPECT_FLOAT_EQ(db.FindContantData(C::MAX_WILD_ANIMAL), 3.0f);
    // A lacking constant and NONE both read 0, so the value alone does not tell a missing constant
    // from a stored 0; the dictionary's ContainsKey does.
    EXPECT_FLOAT_EQ(db.FindContantData(C::MAX_SUBJECT), 0.0f);
    EXPECT_FLOAT_EQ(db.FindContantData(C::NONE), 0.0f);
}

TEST_F(PvEConstantTableTest, GlobalLevelOfAnExperienceTotal) {
    struct Case {
        const char* rows;
        int exp;
        int level;
    };
    // Both ends belong to the row: 99 is still level 1 and 100 is already level 2.
    const char* steps = R"(<Lv Level="1" StartExp="0" EndExp="99"/><Lv Level="2" StartExp="100" EndExp="199"/>)";
    // Totals from 100 to 150 fit both rows, and the earlier one wins: 120 gives level 1, while 151
    // fits only the second.
    const char* overlap = R"(<Lv Level="1" StartExp="0" EndExp="150"/><Lv Level="2" StartExp="100" EndExp="199"/>)";
    // A gap between rows: the last row started below the total answers.
    const char* gap = R"(<Lv Level="1" StartExp="0" EndExp="49"/><Lv Level="2" StartExp="100" EndExp="199"/>)";
    const std::vector<Case> cases = {
        {steps, 0, 1},    {steps, 99, 1},   {steps, 100, 2}, {steps, 150, 2}, {steps, 199, 2},
        {steps, 250, 2},  {steps, -5, 1},   {overlap, 120, 1}, {overlap, 151, 2}, {gap, 50, 1},
        {gap, 99, 1},     {gap, 100, 2},
    };
    for (const Case& c : cases) {
        ZuPvEGlobalConstantDB& db = LoadLevels(c.rows);
        EXPECT_EQ(db.GetGlobalLv_FromExp(c.exp), c.level) << c.rows << " exp " << c.exp;
    }
    ZuPvEGlobalConstantDB& db = LoadLevels(steps);
    // The row and the level differ below the first start: no row is found for -5, yet the level
    // above is 1. A caller that wants the row has to expect null.
    EXPECT_EQ(db.FindGlobalLvEXPData_FromExp(-5), nullptr);
    ASSERT_NE(db.FindGlobalLvEXPData_FromExp(250), nullptr);
    // Past the last end the last row answers, so its end can lie below the total, here 199 against
    // 250.
    EXPECT_EQ(db.FindGlobalLvEXPData_FromExp(250)->endExp, 199);
}

TEST_F(PvEConstantTableTest, SectionsAreToldApartByTheirNames) {
    // Section names are matched by a part of them: AConstantDataB and XGlobalLvData load although
    // neither is a usual name.
    ZuPvEGlobalConstantDB& db = LoadText(
        R"(<!-- tuning -->)"
        R"(<AConstantDataB><!-- seconds --><WAIT_DELAY VALUE="2.5"/></AConstantDataB>)"
        R"(<Other><MAX_SUBJECT VALUE="9"/></Other>)"
        R"(<ConstantDataAndGlobalLvData><MAX_WILD_ANIMAL VALUE="4"/></ConstantDataAndGlobalLvData>)"
        R"(<XGlobalLvData><Lv Level="7" StartExp="0" EndExp="10"/></XGlobalLvData>)");
    // An unknown section such as Other is passed over without an error, so a misspelt section
    // shows only as constants that read 0.
    EXPECT_EQ(table.log.Errors(), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(db.FindContantData(C::WAIT_DELAY), 2.5f) << "a comment inside leaves the section whole";
    EXPECT_FLOAT_EQ(db.FindContantData(C::MAX_SUBJECT), 0.0f) << "a section of another name is ignored";
    EXPECT_FLOAT_EQ(db.FindContantData(C::MAX_WILD_ANIMAL), 4.0f) << "the constant test comes first";
    EXPECT_EQ(db.GetGlobalLv_FromExp(5), 7);
}

TEST_F(PvEConstantTableTest, BadElementsAreLoggedAndTheRestLoads) {
    // Each bad element fails in its own way, and a good one follows, so a loader that stopped at
    // the first failure would lose WAIT_DELAY.
    ZuPvEGlobalConstantDB& db = LoadText(
        R"(<ConstantData>)"
        R"(<NONE VALUE="1"/><NO_SUCH_CONSTANT VALUE="1"/><MAX_SUBJECT/>)"
        R"(<MOVE_DELAY_UNIT VALUE="fast"/><MAX_WILD_ANIMAL VALUE="3"/><MAX_WILD_ANIMAL VALUE="5"/>)"
        R"(<WAIT_DELAY VALUE="2"/></ConstantData>)"
        R"(<GlobalLvData><Lv StartExp="0" EndExp="9"/><Lv Level="2" StartExp="10" EndExp="x"/>)"
        R"(<Lv Level="3" StartExp="20"/><Lv Level="3" StartExp="90" EndExp="99"/></GlobalLvData>)");
    const std::vector<std::string> errors = table.log.Errors();
    const auto logged = [&](const std::string& text) {
        for (const std::string& line : errors)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("[ZuPvEGlobalConstantDB.LoadData_Constant] Type is None"));
    EXPECT_TRUE(logged("[ Fail the Enum Convert ] \"NO_SUCH_CONSTANT\""));
    EXPECT_TRUE(logged("[ZuPvEGlobalConstantDB.LoadData_Constant] VALUE is Not Exist => type MAX_SUBJECT"));
    EXPECT_TRUE(logged("Value : fast"));
    EXPECT_TRUE(logged("Duplicate constant skipped => type MAX_WILD_ANIMAL"));
    EXPECT_TRUE(logged("[ZuPvEGlobalEXPDB.LoadData_GlobalLevel] Level is Not Exist"));
    EXPECT_TRUE(logged("[ZuPvEGlobalEXPDB.LoadData_GlobalLevel] EndExp is Not Exist"));
    EXPECT_TRUE(logged("Duplicate level skipped => Level 3"));

    EXPECT_FLOAT_EQ(db.FindContantData(C::MAX_SUBJECT), 0.0f);
    EXPECT_FLOAT_EQ(db.FindContantData(C::MOVE_DELAY_UNIT), 0.0f);
    EXPECT_FLOAT_EQ(db.FindContantData(C::MAX_WILD_ANIMAL), 3.0f) << "the first value stays";
    EXPECT_FLOAT_EQ(db.FindContantData(C::WAIT_DELAY), 2.0f) << "elements after a bad one load";
    // A row missing attributes is kept with 0 in their place; the bad number
    // drops its row; the repeated level keeps the first row.
    ASSERT_NE(db.FindGlobalLvEXPData(0), nullptr);
    EXPECT_EQ(db.FindGlobalLvEXPData(0)->endExp, 9);
    // An unreadable number is treated more strictly than a lacking one: level 2 is gone, while the
    // rows without Level or EndExp stay.
    EXPECT_EQ(db.FindGlobalLvEXPData(2), nullptr);
    ASSERT_NE(db.FindGlobalLvEXPData(3), nullptr);
    // Only order decides between repeats: the incomplete row, 20 to 0, keeps level 3 and the
    // complete one, 90 to 99, is skipped.
    EXPECT_EQ(db.FindGlobalLvEXPData(3)->startExp, 20);
    EXPECT_EQ(db.FindGlobalLvEXPData(3)->endExp, 0);
}

TEST_F(PvEConstantTableTest, ALoadReplacesTheLastAndAMissingFileLeavesItEmpty) {
    ZuPvEGlobalConstantDB& db = LoadText(
        R"(<ConstantData><MAX_SUBJECT VALUE="1"/></ConstantData>)"
        R"(<GlobalLvData><Lv Level="5" StartExp="0" EndExp="9"/></GlobalLvData>)");
    EXPECT_EQ(db.GetGlobalLv_FromExp(3), 5);
    // The result is not needed, since db already refers to the same instance.
    LoadText(R"(<ConstantData><WAIT_DELAY VALUE="1"/></ConstantData>)");
    EXPECT_FLOAT_EQ(db.FindContantData(C::MAX_SUBJECT), 0.0f);
    // Without any level rows the answer is 1, not 0 and not the 5 of the load before.
    EXPECT_EQ(db.GetGlobalLv_FromExp(3), 1);

    // The log is emptied as well, so the single error counted below comes from this load.
    table.files.clear();
    table.log.Clear();
    db.Load();
    EXPECT_TRUE(db.p_contantDataDic().empty());
    ASSERT_EQ(table.log.Errors().size(), 1u);
    // A result of 0 from rfind with start 0 means the line begins with this text; what follows it
    // is left open.
    EXPECT_EQ(table.log.Errors()[0].rfind("xml load error : PvEGlobalConstantData.xml", 0), 0u);
}

} // namespace
