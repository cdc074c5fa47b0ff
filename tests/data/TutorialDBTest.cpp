// The tutorial table on the sample rows of content/metaData/tutorial.json
// and the player's progress that the lobby stores from "/tutorial/list".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/GameDB.h"
#include "data/tables/TutorialDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

// Decodes a reply in the form the server sends, so the tests go through the real key names.
TutorialDB::Tutorial_List Progress(const std::string& json) { return pf::FromJson<TutorialDB::Tutorial_List>(json); }

class TutorialDBTest : public ::testing::Test {
protected:
    // The loader test stores a table in GameDB, which would otherwise remain for the following
    // tests.
    void TearDown() override { GameDB::Clear(); }

    dw::test::CapturedLog log; // holds the engine
    // Built after the log, because members are initialised in the order they are declared.
    // Anything logged while building the table is therefore captured and would fail the checks for
    // an empty log.
    TutorialDB table{pf::FromJson<TutorialDB::Model>(SampleTable("tutorial"))};
};

TEST_F(TutorialDBTest, RewardsAreFoundByTutorialNumber) {
    const TutorialTransmit* third = table.Find_TutorialReward(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->code, 3);
    ASSERT_EQ(third->goods.size(), 2u);
    EXPECT_EQ(third->goods[1].goodsCode, "1-VORNPOINT");
    EXPECT_EQ(third->goods[1].amount, 300);
    ASSERT_NE(table.Find_TutorialReward(2), nullptr);
    // Tutorial 2 has a row but no goods: the lookup returns a row with an empty list, whereas
    // number 9 has no row and gives null. Callers have to tell the two apart.
    EXPECT_TRUE(table.Find_TutorialReward(2)->goods.empty());
    EXPECT_EQ(table.Find_TutorialReward(9), nullptr);
    EXPECT_EQ(TutorialDB(pf::FromJson<TutorialDB::Model>("{}")).Find_TutorialReward(1), nullptr)
        << "a table without rows";
    EXPECT_EQ(TutorialDB().Find_TutorialReward(1), nullptr);
    EXPECT_TRUE(log.Texts().empty()) << "lookups log nothing";
}

TEST_F(TutorialDBTest, NothingIsClearedBeforeTheProgressIsStored) {
    // The progress is an optional that stays empty until a reply is stored. Lookups in that state
    // answer "not found" and "not cleared".
    EXPECT_FALSE(table.lstUserTutorial().has_value());
    EXPECT_EQ(table.Find_UserTutorial(1), nullptr);
    EXPECT_FALSE(table.IsClearTutorial(1));
    EXPECT_FALSE(table.IsClearTutorial(0));
}

TEST_F(TutorialDBTest, StoredProgressAnswersAndAMissingReplyKeepsIt) {
    // Tutorial 1 is listed twice with opposite flags, so the result shows which entry counts, and
    // tutorial 0 is listed as cleared.
    const TutorialDB::Tutorial_List list =
        Progress(R"({"userTutorialList":[{"unm":77,"ttn":1,"clr":true},{"unm":77,"ttn":2,"clr":false},
                                         {"unm":77,"ttn":1,"clr":false},{"unm":77,"ttn":0,"clr":true}]})");
    table.Set_UserTutorial(&list);
    EXPECT_TRUE(table.IsClearTutorial(1)) << "the first entry of a tutorial answers";
    EXPECT_FALSE(table.IsClearTutorial(2));
    EXPECT_FALSE(table.IsClearTutorial(3)) << "no entry";
    EXPECT_FALSE(table.IsClearTutorial(0)) << "0 is never cleared, whatever the list says";
    // The entry for 0 can be found, so the rule that 0 is never cleared belongs to IsClearTutorial
    // and not to the lookup.
    ASSERT_NE(table.Find_UserTutorial(0), nullptr);
    EXPECT_EQ(table.Find_UserTutorial(2)->userNum, 77);

    // A null reply logs one message and returns without touching the stored list.
    table.Set_UserTutorial(nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Tutorial_List is null."});
    EXPECT_TRUE(table.IsClearTutorial(1)) << "the previous progress stays";

    const TutorialDB::Tutorial_List next = Progress(R"({"userTutorialList":[{"ttn":1,"clr":false}]})");
    // The new list takes the place of the old one. Were the entries appended, the first entry for
    // tutorial 1 would still answer true.
    table.Set_UserTutorial(&next);
    EXPECT_FALSE(table.IsClearTutorial(1)) << "a new reply replaces the progress";
}

TEST_F(TutorialDBTest, TheLoaderBuildsTheTableFromTheServiceText) {
    const std::vector<dw::GameDBTable> tables = GameDB::ServerTables();
    // Decode parses the text and returns a callable that stores the table; the trailing
    // parentheses call it.
    for (const dw::GameDBTable& entry : tables)
        if (entry.key == "tutorial") entry.Decode(SampleTable("tutorial"))();
    ASSERT_NE(GameDB::tutorial(), nullptr);
    EXPECT_EQ(GameDB::tutorial()->Find_TutorialReward(1)->goods.at(0).amount, 100);
    // A row without its code is refused with the whole table.
    for (const dw::GameDBTable& entry : tables)
        if (entry.key == "tutorial") {
            // The exception comes from Decode itself, so there is no callable to run and the bad
            // table is never stored.
            EXPECT_THROW(entry.Decode(R"({"tutorial":[{"ttn":5}]})"), pf::JsonSerializationException);
        }
}

} // namespace
