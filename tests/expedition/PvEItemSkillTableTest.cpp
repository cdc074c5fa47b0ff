// The item skill table: the rows of the sample file, how an element's name
// and "Id" pick its skill, what a bad, repeated or nameless element does
// (logged, skipped, the rest loaded), the missing-row error, and the offence
// bonus text of an item's skill state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "data/model/ZuPvEUtility.h"
#include "data/tables/DataExpeditionItemSkills.h"
#include "platform/lib/Format.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "tests/expedition/PvEEquipFixture.h"

namespace dwtest {
namespace {

using UI = ZuE_UPDATE_UI_TYPE;

// Fixture for the table tests. The log, the element loader and the item skill file come from its
// base. The table is one shared instance that keeps its rows until the next load, so a test that
// needs known rows calls LoadItemSkillElements first.
class PvEItemSkillTableTest : public PvEEquipFixture {
protected:
    // Searches by substring, so a test names only the part of a message it cares about. Lines
    // removed by log.Clear() no longer count.
    bool Logged(const std::string& text) const {
        for (const std::string& line : log.Errors())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static const ZuPvEItemSkillDB& Db() { return ZuPvEItemSkillDB::Instance(); }
};

TEST_F(PvEItemSkillTableTest, TheSampleFileHasARowForEveryScriptedSkill) {
    for (const Skill skill : kScriptedSkills) {
        SCOPED_TRACE(pf::Format("{0}", skill));
        // Asserted, because the next line dereferences what Find returns, and that is null for a
        // missing row.
        ASSERT_TRUE(Db().Exist(skill));
        EXPECT_EQ(Db().Find(skill)->skillId, static_cast<std::int32_t>(skill)) << "the id defaults to the name's";
    }
    EXPECT_FALSE(Db().Exist(kUnscriptedSkill));
    // Checked after the Exist calls, so this also shows that asking for the absent skill logged
    // nothing.
    EXPECT_FALSE(Logged("ZuPvEItemSkillDB"));
    EXPECT_FALSE(Logged("Fail the Enum Convert"));
}

TEST_F(PvEItemSkillTableTest, AnElementGivesItsAttributesAndDefaultsTheRest) {
    LoadItemSkillElements(R"(<BOOM ConditionValue="3" Value="25"/>)"
                          R"(<STARLIGHT Id="5025" IsPermanentEffect="true" ConditionValue="2" Value="3")"
                          R"( ConditionValue2="4" Value2="5" MaxValue="7" UpdateUIType="Sub"/>)");
    const ::ZuPvEItemSkillData* boom = Db().Find(Skill::BOOM);
    ASSERT_NE(boom, nullptr);
    // BOOM has no Id attribute, so its skillId comes from the enumerator, 5040.
    EXPECT_EQ(boom->skillId, 5040);
    EXPECT_FLOAT_EQ(boom->conditionValue, 3);
    EXPECT_FLOAT_EQ(boom->value, 25);
    EXPECT_FLOAT_EQ(boom->maxValue, 0);
    EXPECT_FLOAT_EQ(boom->value2, 0);
    EXPECT_FALSE(boom->isPermanentEffect);
    EXPECT_EQ(boom->updateUIType, UI::None);

    // Looked up by number this time; the number and the Skill form reach the same rows.
    const ::ZuPvEItemSkillData* star = Db().Find(5025);
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isPermanentEffect);
    EXPECT_FLOAT_EQ(star->conditionValue2, 4);
    EXPECT_FLOAT_EQ(star->value2, 5);
    EXPECT_FLOAT_EQ(star->maxValue, 7);
    EXPECT_EQ(star->updateUIType, UI::Sub);
}

TEST_F(PvEItemSkillTableTest, TheKeyIsTheNamedSkillElseTheId) {
    LoadItemSkillElements(R"(<WIND_OF_STORMS Id="5068" Value="2"/>)" // not a skill name
                          R"(<BOOM Id="5041" Value="3"/>)"           // the name wins the key
                          R"(<NOT_A_SKILL Value="4"/><ALSO_NOT Id="0"/>)");
    // The element's name is no skill, so its Id of 5068 picks the key, which is STORMWIND.
    ASSERT_TRUE(Db().Exist(Skill::STORMWIND));
    EXPECT_FLOAT_EQ(Db().Find(Skill::STORMWIND)->value, 2);
    ASSERT_TRUE(Db().Exist(Skill::BOOM));
    // Key and skillId may differ: the row is found under BOOM, while the field keeps the 5041 from
    // the attribute.
    EXPECT_EQ(Db().Find(Skill::BOOM)->skillId, 5041);
    EXPECT_FALSE(Db().Exist(Skill::DEVILS_SHOT));
    // Without a skill name or an id of 1 or more the row goes under NONE; the
    // second such element is a repeat.
    ASSERT_TRUE(Db().Exist(Skill::NONE));
    // NOT_A_SKILL came first and stays with its 4; ALSO_NOT has Id 0, also ends at NONE and is
    // dropped.
    EXPECT_FLOAT_EQ(Db().Find(Skill::NONE)->value, 4);
    EXPECT_TRUE(Logged("[ Fail the Enum Convert ] \"NOT_A_SKILL\""));
    EXPECT_TRUE(Logged("Duplicate skill skipped => NONE"));
    // Four elements leave three rows: STORMWIND, BOOM and NONE.
    EXPECT_EQ(Db().p_dic().Count(), 3);
}

TEST_F(PvEItemSkillTableTest, ARepeatedOrBadElementIsLoggedAndSkippedAndTheRestLoads) {
    LoadItemSkillElements(R"(<BOOM Value="1"/><BOOM Value="2"/><DEW Value="many"/><STORMWIND Value="3"/>)"
                          R"(<DEVILS_SHOT UpdateUIType="Sometimes" Value="4"/>)");
    ASSERT_TRUE(Db().Exist(Skill::BOOM));
    EXPECT_FLOAT_EQ(Db().Find(Skill::BOOM)->value, 1) << "the first row stays";
    EXPECT_TRUE(Logged("Duplicate skill skipped => BOOM"));
    // A Value that is no number costs the whole row, unlike the unknown UpdateUIType below, which
    // only falls back to None.
    EXPECT_FALSE(Db().Exist(Skill::DEW));
    EXPECT_TRUE(Logged("Value : many"));
    EXPECT_TRUE(Db().Exist(Skill::STORMWIND)) << "elements after a bad one load";
    ASSERT_TRUE(Db().Exist(Skill::DEVILS_SHOT));
    EXPECT_EQ(Db().Find(Skill::DEVILS_SHOT)->updateUIType, UI::None);
    EXPECT_TRUE(Logged("UpdateUIType is not a name"));
}

TEST_F(PvEItemSkillTableTest, ALoadReplacesTheLastAndAMissingFileLeavesItEmpty) {
    LoadItemSkillElements(R"(<DEW/>)");
    EXPECT_TRUE(Db().Exist(Skill::DEW));
    EXPECT_FALSE(Db().Exist(Skill::BOOM)) << "the sample's rows are gone";
    itemSkillFile.reset();
    // Loading without the file must still clear the table, or the DEW row from the load above
    // would remain.
    ZuPvEItemSkillDB::Instance().Load();
    EXPECT_FALSE(Db().Exist(Skill::DEW));
    EXPECT_EQ(Db().p_dic().Count(), 0);
}

TEST_F(PvEItemSkillTableTest, AMissingRowIsReportedByFind) {
    LoadItemSkillElements(R"(<DEW/>)");
    log.Clear();
    EXPECT_EQ(Db().Find(Skill::BOOM), nullptr);
    EXPECT_TRUE(Logged("ZuPvEItemSkillDB.Find) Not Exist BOOM"));
    EXPECT_FALSE(Db().Exist(5040)) << "Exist asks without an error";
    // Drops the error that Find has just logged, so the last check sees only what Exist does.
    log.Clear();
    EXPECT_FALSE(Db().Exist(Skill::BOOM));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PvEItemSkillTableTest, TheSkillRowsAskTheTableWhetherAnItemSkillIsUsable) {
    // Must come before RoleOf below, which finds the table through the role registered here.
    RegisterExpeditionItemSkills();
    LoadItemSkillElements(R"(<BOOM/>)");
    const auto* table = dw::RoleOf<dw::DataExpeditionItemSkills>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->Exists(5040));
    EXPECT_FALSE(table->Exists(5041));
    // Only BOOM has a row, so skill 5040 is usable and 5042 is not, though GameDB knows both.
    EXPECT_TRUE(GameDB::skill()->Find(5040)->UseableSkill(true));
    EXPECT_FALSE(GameDB::skill()->Find(5042)->UseableSkill(true));
    // The role outlives the test, so it is taken away again here.
    dw::SetRole<dw::DataExpeditionItemSkills>(static_cast<dw::DataExpeditionItemSkills*>(nullptr));
}

TEST_F(PvEItemSkillTableTest, TheOffenceBonusTextShowsABonusOfOneOrMore) {
    struct Case {
        std::int32_t offenceAdd;
        const char* text;
    };
    // The text starts at a bonus of 1. A negative value such as -3 gives the same empty text as 0,
    // so a penalty is not shown.
    for (const Case& c : {Case{-3, ""}, Case{0, ""}, Case{1, "([54CA58]+1[-])"}, Case{12, "([54CA58]+12[-])"}}) {
        Duskwarden::Model::ZuPvEItemSkillData state;
        state.offenceAdd = c.offenceAdd;
        EXPECT_EQ(GetOffenceAddToString(state), c.text) << c.offenceAdd;
    }
}

} // namespace
} // namespace dwtest
