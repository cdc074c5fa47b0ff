// The mini-league table on the sample rows of content/metaData/miniLeague.json:
// promotion, keeping and relegation at each edge of a tier, the reward
// ranges at their ends, the finders' misses, the entry's status through the
// held table, and the rows it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataRegistration.h"
#include "data/tables/GameDB.h"
#include "data/tables/MiniLeagueDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;
using S = MiniLeagueStatus;
using Tier = MiniLeagueTier;

// The log is declared before the table, so the engine is already up when the table is built and is
// torn down after it. This table is not put into GameDB; the tests call it directly.
class MiniLeagueDBTest : public ::testing::Test {
protected:
    dw::test::CapturedLog log; // holds the engine, whose reset empties the slots and GameDB
    MiniLeagueDB table{pf::FromJson<MiniLeagueDB::Model>(SampleTable("miniLeague"))};
};

// A tier row gives the last rank promoted and the first rank relegated, both included; the ranks
// between are kept. For READY that makes 3 a promotion, 4 to 7 a keep and 8 a relegation, with no
// upper end.
TEST_F(MiniLeagueDBTest, StatusAtEachEdgeOfATier) {
    // READY promotes ranks 1 to 3 and relegates from 8; STABLE 1 to 2 and from 9.
    const std::tuple<Tier, int, S> cases[] = {
        {Tier::READY, 1, S::PROMOTION},  {Tier::READY, 3, S::PROMOTION},  {Tier::READY, 4, S::KEEP},
        {Tier::READY, 7, S::KEEP},       {Tier::READY, 8, S::RELEGATION}, {Tier::READY, 30, S::RELEGATION},
        {Tier::STABLE, 2, S::PROMOTION}, {Tier::STABLE, 3, S::KEEP},      {Tier::STABLE, 8, S::KEEP},
        {Tier::STABLE, 9, S::RELEGATION},
    };
    for (const auto& [tier, rank, status] : cases)
        EXPECT_EQ(table.GetMiniLeagueStatus(tier, rank), status) << static_cast<int>(tier) << " rank " << rank;
    EXPECT_TRUE(log.Errors().empty());

    // Without a row there are no limits to compare with, so even rank 1 gets NONE, with one error
    // that names the tier.
    EXPECT_EQ(table.GetMiniLeagueStatus(Tier::MAD, 1), S::NONE) << "a tier without a row";
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[MiniLeagueDB.GetMiniLeagueStatus] no tier row: MAD"});
}

TEST_F(MiniLeagueDBTest, RewardRangesIncludeBothEnds) {
    // READY: ranks 1 to 3 and 4 to 10.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 4}, {10, 4}, {11, 0}};
    // Each pair is a rank and the start of the range it should fall in. No range starts at 0, so 0
    // stands for no reward: ranks 0 and 11 lie just outside.
    for (const auto& [rank, start] : cases) {
        const MiniLeagueReward* reward = table.FindMiniLeagueReward(Tier::READY, rank);
        EXPECT_EQ(reward ? reward->startRank : 0, start) << rank;
    }
    EXPECT_EQ(table.FindMiniLeagueReward(Tier::ANXIOUS, 1), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << "a missed reward is not logged";

    const auto ready = table.FindMiniLeagueRewards(Tier::READY);
    ASSERT_TRUE(ready.has_value());
    ASSERT_EQ(ready->size(), 2u);
    EXPECT_EQ((*ready)[1]->endRank, 10);
    const Goods* top = table.FindTierTopReward(Tier::READY);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->amount, 500);

    // Unlike the lookup by rank, these two finders log an error when the tier has no rewards, one
    // line each in call order.
    EXPECT_FALSE(table.FindMiniLeagueRewards(Tier::RAGE).has_value());
    EXPECT_EQ(table.FindTierTopReward(Tier::RAGE), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[MiniLeague.FindMiniLeagueRewards] rewards is not found = RAGE",
                                "[MiniLeague.FindTierTopReward] miniLeagueReward is not found / tier = RAGE"}));
}

// The entry knows only its rank and gets the limits from the table in GameDB, so the fixture's own
// table does not help it and a second one is set.
TEST_F(MiniLeagueDBTest, AnEntryAsksTheHeldTable) {
    RegisterData();
    MiniLeagueEntry entry;
    entry.rank = 4;
    EXPECT_EQ(entry.GetMiniLeagueStatus(Tier::READY), S::NONE) << "no table";
    GameDB::set_miniLeague(std::make_shared<MiniLeagueDB>(pf::FromJson<MiniLeagueDB::Model>(SampleTable("miniLeague"))));
    EXPECT_EQ(entry.GetMiniLeagueStatus(Tier::READY), S::KEEP);
    EXPECT_EQ(entry.GetMiniLeagueStatus(Tier::STABLE), S::KEEP);
    // One rank, two outcomes: 3 is the last promoted rank in READY but already past STABLE's limit
    // of 2.
    entry.rank = 3;
    EXPECT_EQ(entry.GetMiniLeagueStatus(Tier::READY), S::PROMOTION);
    EXPECT_EQ(entry.GetMiniLeagueStatus(Tier::STABLE), S::KEEP);
}

TEST_F(MiniLeagueDBTest, BadRowsAreLeftOutWithOneLineEach) {
    // One of the two tier rows and one of the four rewards are valid. The surviving reward has
    // amount 7 where the others have 1 or none, so the check on the amount shows which one was
    // kept.
    const MiniLeagueDB bad(pf::FromJson<MiniLeagueDB::Model>(R"({
        "tier":[{"c":9,"p":1,"r":2},{"c":1,"p":2,"r":5}],
        "rewards":[{"t":8,"sr":1,"er":3,"r":{"c":"1-GOLD","a":1}},{"t":1,"sr":5,"er":4,"r":{"c":"1-GOLD","a":1}},
                   {"t":1,"sr":1,"er":3},{"t":1,"sr":1,"er":3,"r":{"c":"1-GOLD","a":7}}]})"));
    ASSERT_EQ(bad.tier().size(), 1u);
    ASSERT_EQ(bad.rewards().size(), 1u);
    EXPECT_EQ(bad.FindTierTopReward(Tier::READY)->amount, 7);
    // The kept tier row relegates from rank 5, so the skipped row before it has not shifted or
    // replaced its limits.
    EXPECT_EQ(bad.GetMiniLeagueStatus(Tier::READY, 5), S::RELEGATION);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[MiniLeagueDB] tier row 9 skipped: no tier",
                                "[MiniLeagueDB] reward row tier 8 ranks 1 to 3 skipped: no tier",
                                "[MiniLeagueDB] reward row tier 1 ranks 5 to 4 skipped: the range is empty",
                                "[MiniLeagueDB] reward row tier 1 ranks 1 to 3 skipped: no goods"}));
    EXPECT_TRUE(MiniLeagueDB().rewards().empty());
}

} // namespace
