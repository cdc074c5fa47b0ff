// The action-log lines of field skills and detections: written at once from a
// skill's general text, or collected per slot from its outcome's text and
// written together by the flush; which outcome and which parameters a reply
// or notice gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/session/skills/PassiveAndFieldSkillActionLogger.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "core/text/SupportLanguage.h"
#include "data/model/ActionResults.h"
#include "data/model/BattleNotifications.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"
#include "tests/support/SampleTables.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::EnemyInformationNoti;
using Duskwarden::Model::FlushActionLogSequence;
using Duskwarden::Model::UseFieldSkillResult;

// 2001 has a general text; 2002 only texts per outcome.
const std::vector<std::pair<std::string, std::string>> SkillActionLogTexts = {
    {"Concept/Map_Name/HARBOR", "Harbor"},
    {"Concept/Map_Name/LABORATORY", "Laboratory"},
    {"Skill_Name/2001", "Scan"},
    {"Skill_Name/2002", "Sweep"},
    {"Skill_Name/2009", "Radar"},
    {"Item/Name/401101", "Wire Trap"},
    {"actionlog/skill_field/2001", "{0} found {2}"},
    {"actionlog/skill_field/2002_Success", "{0}: traps [{2}] areas [{3}] enemies [{6}]"},
    {"actionlog/skill_field/2002_Failed", "{0} failed"},
    {"actionlog/skill_field/2009_Ended", "{0} lost {1} in {3}"},
    {"actionlog/skill_field/2009_Success", "{0} saw {6} in {3}"},
    {"actionlog/skill_field/2009_Failed", "{0} saw nobody"},
    {"actionlog/skill_passive/7_first", "passive line"},
    {"actionlog/skill_field/2509", "Marked: {0}"},
};

// Ids 2001, 2002, 2009 and 2509 are the rows the tests look up. 4242 has no row, and the last test
// depends on that, so adding it here would break the unknown-skill case.
constexpr const char* SkillActionLogSkills = R"({"skillData":[
    {"rid":2001,"sid":2001,"stp":2,"shd":1},
    {"rid":2002,"sid":2002,"stp":2,"shd":1},
    {"rid":2009,"sid":2009,"stp":2,"shd":1},
    {"rid":2509,"sid":2509,"stp":2,"shd":1}]})";

// Two recorders tell the tests what happened: written takes the action-log texts the session
// announces, logLines the diagnostic lines of ZuFirebase. Both only grow, so a test that compares
// exact contents clears them between steps.
class SkillActionLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        std::vector<LocalizationDataRawData> records;
        // All 16 entries of a record hold the same text, so the expected lines do not depend on
        // which entry a language reads.
        for (const auto& [key, text] : SkillActionLogTexts) records.push_back({key, std::vector<std::string>(16, text)});
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean, records);
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(SkillActionLogSkills)));
        // The item table is built before the field table, which receives a raw pointer to it. The
        // fixture's own shared pointer keeps that table alive while the field table may still use
        // it.
        items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SessionSampleTable("item")));
        GameDB::set_item(items);
        GameDB::set_fieldType(
            std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SessionSampleTable("field")), items.get()));
        // The expected trap name is read from the table with its colour markup, so the tests keep
        // holding when the sample item's grade or colour changes.
        trapName = items->Find(401101).GetItemColorName();
        Ingame* session = Ingame::InitScenario();
        // Area 1 is the one named Harbor. It is the area expected wherever a reply or notice names
        // none itself.
        session->player->SetCurrentFieldType(1);
        // The handler captures the fixture, so the session holding it must be destroyed before the
        // fixture goes. TearDown does that.
        session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { written.push_back(text); });
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { logLines.emplace_back(text); });
    }
    void TearDown() override {
        // The line view is global and its lambda points into this fixture. It is taken off first,
        // so nothing logged during the rest of the teardown or by a later test reaches a destroyed
        // vector.
        ZuFirebase::SetLineView({});
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
        LocalizationDB::ResetForTests();
    }
    static UseFieldSkillResult Reply(const std::string& json) { return pf::FromJson<UseFieldSkillResult>(json); }
    static EnemyInformationNoti Detection(const std::string& json) { return pf::FromJson<EnemyInformationNoti>(json); }
    const SkillData* Row(int id) const { return GameDB::skill()->Find(id); }
    // Looks for a fragment, not a whole line, so a prefix or suffix around the message does not
    // matter.
    bool Logged(const std::string& text) const {
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    pf::Engine engine;
    std::shared_ptr<ItemDB> items;
    std::string trapName;
    PassiveAndFieldSkillActionLogger logger;
    std::vector<std::string> written, logLines;
};

TEST_F(SkillActionLogTest, AGeneralTextIsWrittenAtOnceAndAnOutcomeTextWaitsForTheFlush) {
    // The key actionlog/skill_field/2001 exists, so the line goes out without a flush: {0} becomes
    // the skill name and {2} the trap's name. It carries no grey wrapping, unlike the collected
    // lines below.
    logger.MakeFieldSkillLog(Reply(R"({"trapExists":true,"trapList":[401101]})"), 2001, false);
    EXPECT_EQ(written, std::vector<std::string>{"Scan found " + trapName});
    EXPECT_TRUE(logger.Collected().empty());

    written.clear();
    logger.MakeFieldSkillLog(Reply(R"({"openMap":true})"), 2002, true);
    EXPECT_TRUE(written.empty());
    logger.FlushAll();
    // Without superEyeResult an opened map falls back to the current area, 1, which fills {3} with
    // Harbor. Parameters that do not apply become empty text, so the brackets of the template
    // stay.
    EXPECT_EQ(written, std::vector<std::string>{"[C9C9C9]Sweep: traps [] areas [Harbor] enemies [][-]"})
        << "the player's own area when nothing else applies";
    EXPECT_TRUE(logger.Collected().empty());
}

TEST_F(SkillActionLogTest, TheFirstMatchingFindingFillsItsParameterAndTheOthersStayEmpty) {
    // The cases show the precedence: traps win over areas, and areas win over the enemy count. In
    // the second case the area names come from the values 1 and 11 of superEyeResult, not from its
    // keys 1 and 4, and the three enemies are left out.
    const struct {
        const char* reply;
        std::string line;
        bool warned; // no area parameter
    } cases[] = {
        {R"({"trapExists":true,"trapList":[401101,401101],"superEyeResult":{"1":1}})",
         "[C9C9C9]Sweep: traps [" + trapName + ", " + trapName + "] areas [] enemies [][-]", true},
        {R"({"openMap":true,"superEyeResult":{"1":1,"4":11},"enemyCount":3,"enemyInformations":[{"unn":"Ash"}]})",
         "[C9C9C9]Sweep: traps [] areas [Harbor,Laboratory] enemies [][-]", false},
        {R"({"fieldSkillResult":true,"enemyCount":2,"enemyInformations":[{"unn":"Ash"},{"unn":"Moss"}]})",
         "[C9C9C9]Sweep: traps [] areas [] enemies [2][-]", true},
    };
    for (const auto& c : cases) {
        written.clear();
        // Without this the warning of the first case would still be found in the second, which
        // expects none.
        logLines.clear();
        logger.MakeFieldSkillLog(Reply(c.reply), 2002, false);
        logger.FlushAll();
        EXPECT_EQ(written, std::vector<std::string>{c.line}) << c.reply;
        EXPECT_EQ(Logged("BattleActionLogger.UseSkillLog :: fieldData is null"), c.warned) << c.reply;
    }
}

TEST_F(SkillActionLogTest, AReplyFailsWithoutASuccessFlagOrWithAnEmptyEnemyList) {
    // Enemies alone are no success: the first case has one but no flag. An enemy list that is
    // present and empty fails even with openMap set, while a reply with no list at all succeeds on
    // its flag.
    const struct {
        const char* reply;
        bool failed;
    } cases[] = {
        {R"({"enemyCount":1,"enemyInformations":[{"unn":"Ash"}]})", true},
        {R"({"openMap":true,"enemyCount":0,"enemyInformations":[]})", true},
        {R"({"openMap":true})", false},
        {R"({"trapExists":true})", false},
        {R"({"fieldSkillResult":true})", false},
        {R"({})", true},
    };
    for (const auto& c : cases) {
        written.clear();
        logger.MakeFieldSkillLog(Reply(c.reply), 2002, false);
        logger.FlushAll();
        // Stops the test here if nothing was written, since the next line reads element 0.
        ASSERT_EQ(written.size(), 1u) << c.reply;
        EXPECT_EQ(written[0] == "[C9C9C9]Sweep failed[-]", c.failed) << c.reply << " -> " << written[0];
    }
}

TEST_F(SkillActionLogTest, TheAreaMarkingSkillListsTheAreasItCovered) {
    // 2509 has a general text too, so no flush is needed. Here {0} is the list of areas instead of
    // the skill name, and each area has its own colour wrapping: 1 and 11 give Harbor and
    // Laboratory.
    logger.MakeFieldSkillLog(Reply(R"({"fieldSkillResult":true,"skillStatus":{"ski":2509},"fieldType":[1,11]})"), 2509,
                             false);
    EXPECT_EQ(written, std::vector<std::string>{"Marked: [EE82EE]Harbor[-], [EE82EE]Laboratory[-]"});
}

TEST_F(SkillActionLogTest, ADetectionNamesTheOneEnemyWithItsMarkupEscapedOrCountsThemOrFails) {
    // A single enemyInformation selects the Ended text and fills {1} with the name. A list of two
    // selects Success and fills {6} with 2, and an empty list selects Failed. The opening bracket
    // in the first name becomes "[[]", so the name's own colour code is shown as text.
    const struct {
        const char* notice;
        const char* line;
    } cases[] = {
        {R"({"enemyInformation":{"unn":"[C9C9C9]Moss"}})", "[C9C9C9]Radar lost [[]C9C9C9]Moss in Harbor[-]"},
        {R"({"enemyInformations":[{"unn":"Ash"},{"unn":"Moss"}]})", "[C9C9C9]Radar saw 2 in Harbor[-]"},
        {R"({"enemyInformations":[]})", "[C9C9C9]Radar saw nobody[-]"},
    };
    for (const auto& c : cases) {
        written.clear();
        // Each case collects into a fresh logger, so no slot filled by an earlier case can hold
        // back its line.
        PassiveAndFieldSkillActionLogger detection;
        detection.MakeDetectionLog(Detection(c.notice), Row(2009));
        EXPECT_TRUE(written.empty()) << "collected, not written";
        detection.FlushAll();
        EXPECT_EQ(written, std::vector<std::string>{c.line}) << c.notice;
    }
}

TEST_F(SkillActionLogTest, ASlotKeepsItsFirstLineAndTheFlushJoinsSlotsInTheOrderTheyFilled) {
    logger.MakeFieldSkillLog(Reply(R"({"openMap":true})"), 2002, false);
    // The detection shares the slot the field skill has just filled, so its "saw nobody" line is
    // dropped and does not appear in the flushed text.
    logger.MakeDetectionLog(Detection(R"({"enemyInformations":[]})"), Row(2009));
    logger.addUseSkillLog(FlushActionLogSequence::UsePassive, "7_first", {});
    logger.addUseSkillLog(FlushActionLogSequence::UsePassive, "7_second", {});
    logger.FlushAll();
    // The flush announces one text, not one per slot: the slots are joined by a line break, and
    // each keeps its own colour wrapping.
    EXPECT_EQ(written, std::vector<std::string>{"[C9C9C9]Sweep: traps [] areas [Harbor] enemies [][-]\n"
                                                "[C9C9C9]passive line[-]"});
    written.clear();
    logger.FlushAll();
    EXPECT_TRUE(written.empty()) << "nothing collected: nothing written";
}

TEST_F(SkillActionLogTest, AnUnknownSkillOrAMissingDetectionSkillWritesNothing) {
    logger.MakeFieldSkillLog(Reply(R"({"openMap":true})"), 4242, false);
    // The notice does hold an enemy, so it is the null skill row alone that keeps the line from
    // being collected.
    logger.MakeDetectionLog(Detection(R"({"enemyInformations":[{"unn":"Ash"}]})"), nullptr);
    logger.FlushAll();
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(Logged("unknown skill 4242"));
}

} // namespace
