// The quest table: its rows decoded in the short keys, the rows left out for
// undefined values or for naming things the other tables lack, and the
// labels and titles the quest screens show, with the names read from the
// sample tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/model/GoodsTexts.h"
#include "data/tables/GameDB.h"
#include "data/tables/QuestDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// Takes quest rows along two paths. QuestRow decodes a single row and bypasses the table checks,
// while building a QuestDB from a model drops the rows it cannot accept and logs an error line for
// them. Labels come from LocalizationDB templates filled with names out of the GameDB tables. Both
// are static state, filled by SetUp before a test and reset by TearDown after it.
QuestData QuestRow(const std::string& json) { return pf::FromJson<QuestData>(json); }

class QuestDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These tables have to be in GameDB before a quest row is checked or labelled, because
        // both steps look up the names and rows that the parameters refer to.
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item"))));
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(SampleTable("skill"))));
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SampleTable("field"))));
        GameDB::set_monster(std::make_shared<MonsterDB>(pf::FromJson<MonsterDB::Model>(SampleTable("monster"))));
        GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(SampleTable("perk"))));
        GameDB::set_character(
            std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(SampleTable("character"))));
        // Drops whatever was logged while the sample tables were built, so a test that compares
        // the whole log sees only its own lines.
        log.Clear();
        // A template repeats its own key and then shows both slots, so a label reveals which
        // template was picked and what went into {0} and {1}. Type 201 with parameters 4 and 9
        // gives "Quest_201: 4 | 9".
        for (const char* key : {"Quest_101", "Quest_207", "Quest_208", "Quest_601", "Quest_804", "Quest_1201",
                                "Quest_1301", "Quest_1402", "Quest_1404", "Quest_1501", "Quest_1701", "Quest_1701_6",
                                "Quest_201", "Quest_301", "Quest_301_1", "Quest_11001", "Quest_11002"})
            LocalizationDB::localData.Set(key, std::string(key) + ": {0} | {1}");
        LocalizationDB::localData.Set("Concept/Map_Name/STATION", "Station");
        LocalizationDB::localData.Set("Concept/Map_Name/MILITARY_BASE", "Base");
        // The weapon and grade names are looked up too: mastery 305 shows this entry as "Slash",
        // and item grade 3 shows the next one as "Rare".
        LocalizationDB::localData.Set("베기", "Slash");
        LocalizationDB::localData.Set("희귀", "Rare");
    }
    void TearDown() override {
        LocalizationDB::ResetForTests();
        GameDB::Clear();
    }

    // The label of a row of that type and parameters, table checks aside.
    static std::string Label(int type, int param1, int param2, int count = 0) {
        // Doubled braces come out of the format as literal braces, single ones take the arguments.
        // Label(201, 4, 9) thus decodes {"qid":1,"t":201,"p1":4,"p2":9,"cnt":0}.
        return QuestRow(pf::Format(R"({{"qid":1,"t":{0},"p1":{1},"p2":{2},"cnt":{3}}})", type, param1, param2, count))
            .getQuestProgressLabel();
    }

    dw::test::CapturedLog log; // holds the engine
};

TEST_F(QuestDBTest, ARowDecodesFromItsShortKeys) {
    // The key "other" belongs to no field and must not fail the decode. The numbers under "rt",
    // "qt", "st", "qgn" and "qd" land in enumerations: "rt" 100 becomes ZOVUZA_PASS, while "qt"
    // 101 becomes ZOVUZA_PAID.
    const QuestData row = QuestRow(R"({"qid":201,"gid":20,"t":601,"p1":305,"p2":0,"cnt":0,"rt":100,"qt":101,
        "rgs":{"c":"1-VORNPOINT","a":50},"st":2,"qgn":3,"qd":4,"bgs":{"c":"1-GOLD","a":5},"other":true})");
    EXPECT_EQ(row.questId, 201);
    EXPECT_EQ(row.groupId, 20);
    EXPECT_EQ(row.type, QuestType::MasteryRankReach);
    EXPECT_EQ(row.param1, 305);
    EXPECT_EQ(row.questRenewalType, QuestRenewalType::ZOVUZA_PASS);
    EXPECT_EQ(row.questTarget, QuestTarget::ZOVUZA_PAID);
    EXPECT_EQ(row.rewardGoods.amount, 50);
    EXPECT_EQ(row.questScenetype, QuestSceneType::INGAME_ALL);
    EXPECT_EQ(row.questGroupName, QuestGroupName::B);
    EXPECT_EQ(row.questDifficulty, QuestDifficulty::HARD);
    EXPECT_EQ(row.bonusGoods.goodsCode, "1-GOLD");
}

TEST_F(QuestDBTest, TheLabelShowsWhatTheTypesParametersName) {
    const ItemDB& items = *GameDB::item();
    const std::string area101 = "Station";
    const std::string area102 = "Base";
    // A label ending in " | " belongs to a type that fills just the first slot: type 101 shows
    // nothing of its second parameter 7. Type 1501 swaps the order, with the area from param2
    // first and the item from param1 second, and 11002 shows param2 in the first slot. A parameter
    // can also pick the template: 301 with 1 uses Quest_301_1, and 1701 with 6 uses Quest_1701_6.
    // The class name of type 207 has no entry, so its key is shown.
    const struct {
        int type, param1, param2;
        std::string label;
    } table[] = {
        {101, 101, 7, "Quest_101: " + area101 + " | "},
        {207, 1, 0, "Quest_207: Character/Name/001 | "},
        {208, 10001, 0, "Quest_208: " + *GameDB::perk()->GetPerkTitleMain(10001) + " | "},
        // BLADE (300) at mastery grade 5 (D+), the grade in its colour tag.
        {601, 305, 0, "Quest_601: Slash [afaba4]D+[-] | "},
        {1301, 9, 0, "Quest_1301: [b8886f]B+[-] | "},
        {804, 1, 0, "Quest_804: " + GameDB::monster()->GetName(1) + " | "},
        {1201, 1001, 0, "Quest_1201: [EE82EE]" + GameDB::skill()->GetName(1001) + "[-] | "},
        {1402, 101101, 0, "Quest_1402: " + items.GetColorItemName(101101) + " | "},
        {1404, 101101, 101201, "Quest_1404: " + items.GetColorItemName(101101) + " | " +
                                   items.GetColorItemName(101201)},
        {1501, 101201, 102, "Quest_1501: " + area102 + " | " + items.GetColorItemName(101201)},
        {1701, 3, 5, "Quest_1701: Rare | 5"},
        {1701, 3, 6, "Quest_1701_6: Rare | 6"},
        {301, 1, 0, "Quest_301_1: 1 | "},
        {301, 2, 0, "Quest_301: 2 | "},
        {11002, 4, 9, "Quest_11002: 9 | "},
        {201, 4, 9, "Quest_201: 4 | 9"}, // every other type: both parameters as digits
    };
    for (const auto& row : table) {
        // Names the row in a failure message, since the loop reaches the same assertion for all of
        // them.
        SCOPED_TRACE(pf::Format("{0} {1} {2}", row.type, row.param1, row.param2));
        EXPECT_EQ(Label(row.type, row.param1, row.param2), row.label);
    }
}

TEST_F(QuestDBTest, CurrencyAmountsShowTheCountAloneUnlessItIsZero) {
    // Replaces the template from SetUp. With a count of 500 the slot shows 500; with a count of 0
    // it falls back to the first parameter, 7. Type 201 keeps showing its parameters whatever the
    // count is.
    LocalizationDB::localData.Set("Quest_11001", "Spend {0} gold");
    EXPECT_EQ(Label(11001, 7, 8, 500), "Spend 500 gold");
    EXPECT_EQ(Label(11001, 7, 8, 0), "Spend 7 gold");
    EXPECT_EQ(Label(201, 7, 8, 500), "Quest_201: 7 | 8") << "not a currency amount";
}

TEST_F(QuestDBTest, TheCountIsBracketedOnlyWhenTheQuestHasOne) {
    const QuestData counted = QuestRow(R"({"qid":1,"t":201,"p1":0,"p2":0,"cnt":1})");
    // A progress of 0 is still shown as (0/1), so the bracket depends on the row's count and not
    // on the progress.
    EXPECT_EQ(counted.getQuestProgressLabel(0), "Quest_201: 0 | 0 (0/1)");
    const QuestData single = QuestRow(R"({"qid":1,"t":201,"p1":0,"p2":0,"cnt":0})");
    // The progress of 3 is dropped, because there is no count to set it against.
    EXPECT_EQ(single.getQuestProgressLabel(3), "Quest_201: 0 | 0");
}

TEST_F(QuestDBTest, LookupsByProgressAndTheirMisses) {
    // The title key is "QuestTitle_" plus the type number, and its slot takes the bare parameter:
    // 305 stays 305 here, while the label turns it into a weapon and grade.
    LocalizationDB::localData.Set("QuestTitle_601", "Master weapon {0}");
    // The two rows share an id but differ in group, type and renewal type, so the results below
    // show which of them a lookup used.
    const QuestDB table(pf::FromJson<QuestDB::Model>(R"({"questData":[
        {"qid":201,"gid":20,"t":601,"p1":305,"cnt":3,"rt":100,"qt":101,"qd":4,"rgs":{"c":"1-GOLD","a":5}},
        {"qid":201,"gid":21,"t":201,"p1":0,"cnt":3,"rt":1}]})"));
    ASSERT_EQ(table.questData.size(), 2u);
    // Comparing addresses shows that Find hands out a pointer into questData and not a copy. Such
    // a pointer lasts no longer than the table's own rows.
    EXPECT_EQ(table.Find(201), &table.questData[0]) << "the first row of an id wins";

    QuestProgress progress;
    progress.questId = 201;
    progress.progress = 2;
    // Two spaces stand before the bracket: one ends the template, whose second slot is blank, and
    // the other comes with the bracket itself. Passing false leaves off the bracket and its space.
    EXPECT_EQ(table.GetQuestProgressLabel(progress, true), "Quest_601: Slash [afaba4]D+[-] |  (2/3)");
    EXPECT_EQ(table.GetQuestProgressLabel(progress, false), "Quest_601: Slash [afaba4]D+[-] | ");
    // GetQuestTypeTitle writes a log line of its own, and the comparison after it covers the whole
    // log, so earlier lines have to go first.
    log.Clear();
    EXPECT_EQ(table.GetQuestTypeTitle(progress), "Master weapon 305");
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{
                  "[QUEST] Qid: 201 Renew: ZOVUZA_PASS Diff: HARD Group: Master weapon 305 GroupId: 20"});
    EXPECT_EQ(table.GetQuestRenewalType(201), QuestRenewalType::ZOVUZA_PASS);
    EXPECT_EQ(table.GetQuestRewardBoxSprite(201),
              GoodsTexts::GetSpriteName(table.questData[0].rewardGoods).value_or("none"));

    // An unknown id is no error for the callers: text lookups return a fixed message, the renewal
    // type is NONE and Find gives null. A default-built table answers in the same way.
    progress.questId = 999;
    EXPECT_EQ(table.GetQuestProgressLabel(progress, true), "quest data not found");
    EXPECT_EQ(table.GetQuestTypeTitle(progress), "quest data not found");
    EXPECT_EQ(table.GetQuestRenewalType(999), QuestRenewalType::NONE);
    EXPECT_EQ(table.GetQuestRewardBoxSprite(999), "");
    EXPECT_EQ(table.Find(999), nullptr);
    EXPECT_EQ(QuestDB().Find(201), nullptr);
}

TEST_F(QuestDBTest, ARowNamingWhatDoesNotExistIsLeftOutWithOneLine) {
    // Rows 1 and 13 refer to things the sample tables hold; the rest break one rule each. Rows 7
    // and 8 have a valid first parameter and a missing second one, which shows that both are
    // checked where a type uses both.
    const QuestDB table(pf::FromJson<QuestDB::Model>(R"({"questData":[
        {"qid":1,"t":101,"p1":101},
        {"qid":2,"t":101,"p1":9999},
        {"qid":3,"t":207,"p1":9999},
        {"qid":4,"t":208,"p1":424242},
        {"qid":5,"t":804,"p1":9999},
        {"qid":6,"t":1201,"p1":9999},
        {"qid":7,"t":1404,"p1":101101,"p2":9999},
        {"qid":8,"t":1501,"p1":101201,"p2":9999},
        {"qid":9,"t":2},
        {"qid":10,"t":201,"rt":55},
        {"qid":11,"t":1701,"p1":8},
        {"qid":12,"t":601,"p1":350},
        {"qid":13,"t":804,"p1":1}]})"));
    std::vector<int> kept;
    for (const QuestData& row : table.questData) kept.push_back(row.questId);
    EXPECT_EQ(kept, (std::vector<int>{1, 13}));
    // The list must match in full and in row order, so a second message for a row, or one for a
    // kept row, fails the test.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[QuestDB] row qid 2 skipped: type 101 names area 9999 has no row",
                                "[QuestDB] row qid 3 skipped: type 207 names character class 9999 is not defined",
                                "[QuestDB] row qid 4 skipped: type 208 names perk 424242 has no row",
                                "[QuestDB] row qid 5 skipped: type 804 names monster 9999 has no row",
                                "[QuestDB] row qid 6 skipped: type 1201 names skill 9999 has no row",
                                "[QuestDB] row qid 7 skipped: type 1404 names item 9999 has no row",
                                "[QuestDB] row qid 8 skipped: type 1501 names area 9999 has no row",
                                "[QuestDB] row qid 9 skipped: undefined quest type",
                                "[QuestDB] row qid 10 skipped: undefined renewal type",
                                "[QuestDB] row qid 11 skipped: type 1701 names item grade 8 is not defined",
                                "[QuestDB] row qid 12 skipped: type 601 names weapon mastery 350 is not defined",
                            }));
    // Row 5 was dropped while the table was built, so its id now behaves like one that never
    // existed.
    QuestProgress skipped;
    skipped.questId = 5;
    EXPECT_EQ(table.GetQuestProgressLabel(skipped, true), "quest data not found");

    // Without the other tables only the enumerations are checked.
    GameDB::Clear();
    log.Clear();
    // Row 2 was dropped above for its missing area but stays here, since there is no area table to
    // ask. Row 9 still goes, because its type is undefined whatever tables are loaded.
    const QuestDB unchecked(pf::FromJson<QuestDB::Model>(R"({"questData":[
        {"qid":2,"t":101,"p1":9999},{"qid":9,"t":2}]})"));
    ASSERT_EQ(unchecked.questData.size(), 1u);
    EXPECT_EQ(unchecked.questData[0].questId, 2);
    EXPECT_EQ(unchecked.questData[0].getQuestProgressLabel(), "Quest_101:  | ") << "no area table: no name";
}

} // namespace
