// The vote reward table on the sample rows of content/metaData/vote.json:
// the thresholds and rows of a phase, and the rows it leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/GameDB.h"
#include "data/tables/VoteDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;

// Reduces the rows to their sub types, which is enough to check both the selection and the order.
std::vector<std::string> SubTypes(const std::vector<const ZuPhaseReward*>& rows) {
    std::vector<std::string> out;
    for (const ZuPhaseReward* row : rows) out.push_back(row->subType);
    return out;
}

class VoteDBTest : public ::testing::Test {
protected:
    // Empties GameDB again, since the loader test stores a vote table there.
    void TearDown() override { GameDB::Clear(); }

    dw::test::CapturedLog log; // holds the engine
    // Declared after the log so that messages from building the table are captured too.
    VoteDB table{pf::FromJson<VoteDB::Model>(SampleTable("vote"))};
};

TEST_F(VoteDBTest, ThresholdsOfAPhaseAreDistinctAndAscending) {
    // Table order of phase 101: 11, 4, 11.
    EXPECT_EQ(table.GetPhaseRewardRankDatas(ZuE_VOTE_PHASE_TYPE::PHASE_1), (std::vector<std::int32_t>{4, 11}));
    EXPECT_EQ(table.GetPhaseRewardRankDatas(ZuE_VOTE_PHASE_TYPE::VOTE_END), std::vector<std::int32_t>{2});
    // A phase without rows gives an empty list, not an error.
    EXPECT_EQ(table.GetPhaseRewardRankDatas(ZuE_VOTE_PHASE_TYPE::PHASE_6), std::vector<std::int32_t>{});
}

TEST_F(VoteDBTest, RowsOfAPhaseKeepTableOrder) {
    EXPECT_EQ(SubTypes(table.GetPhaseRewardDatas(ZuE_VOTE_PHASE_TYPE::PHASE_1)),
              (std::vector<std::string>{"VOTE_STAMP", "GEM", "GOLD"}));
    const std::vector<const ZuPhaseReward*> final = table.GetPhaseRewardDatas(ZuE_VOTE_PHASE_TYPE::VOTE_END);
    // Guards the final[0] reads below against an empty result.
    ASSERT_EQ(final.size(), 1u);
    EXPECT_EQ(final[0]->season, 1);
    EXPECT_EQ(final[0]->goodsType, GoodsType::ASSET);
    EXPECT_EQ(final[0]->amount, 1000);
    EXPECT_EQ(final[0]->textKey, "VOTE_REWARD_FINAL");
    EXPECT_TRUE(table.GetPhaseRewardDatas(ZuE_VOTE_PHASE_TYPE::REST).empty());
    EXPECT_TRUE(VoteDB().GetPhaseRewardDatas(ZuE_VOTE_PHASE_TYPE::PHASE_1).empty());
}

// 107 is no defined phase, yet the row is kept and reads as NONE. A row with an undefined goods
// type is treated more strictly and dropped.
TEST_F(VoteDBTest, APhaseNumberThatIsNoPhaseTypeReadsAsNone) {
    const VoteDB odd(pf::FromJson<VoteDB::Model>(
        R"({"voteReward":[{"phase":107,"rank":3,"goodsType":1},{"phase":0,"rank":5,"goodsType":1}]})"));
    ASSERT_EQ(odd.voteReward.size(), 2u);
    EXPECT_EQ(odd.voteReward[0].GetPhaseType(), ZuE_VOTE_PHASE_TYPE::NONE);
    // Both rows fall under NONE; no phase of the screens shows them.
    EXPECT_EQ(odd.GetPhaseRewardRankDatas(ZuE_VOTE_PHASE_TYPE::NONE), (std::vector<std::int32_t>{3, 5}));
    EXPECT_TRUE(odd.GetPhaseRewardDatas(ZuE_VOTE_PHASE_TYPE::PHASE_6).empty());
}

TEST_F(VoteDBTest, ARowOfAnUndefinedGoodsTypeIsLeftOutAndTheRestServes) {
    // Row 0 has an unknown goods type and row 1 a rank that is text. Each costs one logged error
    // and its own row, and the third row still loads.
    const VoteDB bad(pf::FromJson<VoteDB::Model>(R"({"voteReward":[
        {"phase":101,"rank":3,"goodsType":77,"subType":"GEM","amount":1},
        {"phase":101,"rank":"three","goodsType":1},
        {"phase":101,"rank":9,"goodsType":1,"subType":"GOLD","amount":2}]})"));
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[VoteDB] voteReward row 0 skipped: goods type 77 is no GoodsType");
    // Here the prefix alone is compared: rfind from position 0 returns 0 just when the text starts
    // with it.
    EXPECT_EQ(errors[1].rfind("[VoteDB] voteReward row 1 skipped: ", 0), 0u) << errors[1];
    // Rank 9 comes from the one valid row; rank 3 went with its skipped row.
    EXPECT_EQ(bad.GetPhaseRewardRankDatas(ZuE_VOTE_PHASE_TYPE::PHASE_1), std::vector<std::int32_t>{9});
}

TEST_F(VoteDBTest, TheLoaderStoresTheTable) {
    for (const dw::GameDBTable& entry : GameDB::ServerTables())
        if (entry.key == "vote") entry.Decode(SampleTable("vote"))();
    ASSERT_NE(GameDB::vote(), nullptr);
    // With the empty error log, this shows that the sample rows load without any being skipped.
    EXPECT_EQ(GameDB::vote()->voteReward.size(), 5u);
    EXPECT_TRUE(log.Errors().empty());
}

} // namespace
