// The season pass table: points to steps at each step's boundary, episode
// lists and counts, track order, skin tickets, the sample table as the
// loader builds it, rows with faults, and the player's pass records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"
#include "data/records/ZovuzaPassReward.h"
#include "data/tables/GameDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// A row as the server sends it; goods code empty leaves the goods out.
std::string Row(int episode, int step, int points, bool paid, const std::string& goods = "1-GOLD",
                const std::string& date = "2026.12") {
    // The text is pasted in without escaping, so goods codes and dates must hold no quotes or
    // backslashes.
    std::string row = "{\"ep\":" + std::to_string(episode) + ",\"st\":" + std::to_string(step) +
                      ",\"pt\":" + std::to_string(points) + ",\"pa\":" + (paid ? "true" : "false");
    if (!goods.empty()) row += ",\"gs\":{\"c\":\"" + goods + "\",\"a\":1}";
    return row + ",\"epn\":\"" + date + "\"}";
}

// The rows go through the real JSON decoding, so the short key names are tested along with the
// table. Row faults are logged while the table is being built, which is why a test can read the
// log right after this call.
ZovuzaPassDB Table(const std::vector<std::string>& rows) {
    std::string json = "{\"zovuzaPass\":[";
    // The comma goes before every row but the first, so an empty list still gives valid JSON.
    for (std::size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
    return ZovuzaPassDB(pf::FromJson<ZovuzaPassDB::Model>(json + "]}"));
}

// The log is a member, so capturing starts before the test body builds its table and the faults
// found during building are seen.
class ZovuzaPassDBTest : public ::testing::Test {
protected:
    // One test installs its table in the global GameDB; clearing it here keeps that table from
    // reaching the next test.
    void TearDown() override { GameDB::Clear(); }
    dw::test::CapturedLog log;
};

TEST_F(ZovuzaPassDBTest, PointsReachAStepAtItsRequirementAndNotOneShort) {
    // Three steps at 0, 100 and 250 points, free row before paid.
    const ZovuzaPassDB pass = Table({Row(1, 1, 0, false), Row(1, 1, 0, true), Row(1, 2, 100, false),
                                     Row(1, 2, 100, true), Row(1, 3, 250, false), Row(1, 3, 250, true),
                                     Row(2, 1, 50, false), Row(2, 1, 50, true)});
    struct Case {
        int episode;
        int points;
        int step;
        bool clear;
    };
    // At 99 points only step 1 (0 points) qualifies; at 100 step 2 does too. An episode is clear
    // once its last step is reached, so 249 is short and 250 is enough. Episode 2 starts at 50, so
    // 49 points give step 0. Episode 9 has no rows: its step is 0, yet it counts as clear.
    for (const Case& c : {Case{1, -1, 0, false}, Case{1, 0, 1, false}, Case{1, 99, 1, false},
                          Case{1, 100, 2, false}, Case{1, 249, 2, false}, Case{1, 250, 3, true},
                          Case{1, 100000, 3, true}, Case{2, 49, 0, false}, Case{2, 50, 1, true},
                          Case{9, 1000, 0, true}}) {
        EXPECT_EQ(pass.GetStep(c.episode, c.points), c.step) << c.episode << " at " << c.points;
        EXPECT_EQ(pass.IsClearEpisode(c.episode, c.points), c.clear) << c.episode << " at " << c.points;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ZovuzaPassDBTest, RowsOutOfOrderAnswerTheLastQualifyingRowInTableOrder) {
    // Step 3 is listed before step 2: with 300 points the last qualifying row
    // is step 2's, not the largest step.
    const ZovuzaPassDB pass = Table({Row(1, 1, 0, false), Row(1, 1, 0, true), Row(1, 3, 250, false),
                                     Row(1, 3, 250, true), Row(1, 2, 100, false), Row(1, 2, 100, true)});
    EXPECT_EQ(pass.GetStep(1, 300), 2);
    // At 150 points step 3 (250) does not qualify, so here table order and step order agree.
    EXPECT_EQ(pass.GetStep(1, 150), 2);
    EXPECT_EQ(pass.GetStep(1, 99), 1);
}

TEST_F(ZovuzaPassDBTest, EpisodeListsCountsTracksAndDates) {
    // The two rows of episode 1, and those of episode 3, carry different dates, so the GetDate
    // checks below can tell the first row from a later one.
    const ZovuzaPassDB pass = Table({Row(3, 1, 0, false, "1-GOLD", "March"), Row(1, 1, 0, true, "1-GEM", "January"),
                                     Row(1, 1, 0, false, "1-GOLD", "Jan"), Row(3, 1, 0, true),
                                     Row(2, 1, 0, false, "1-GOLD", "February"), Row(2, 1, 0, true),
                                     Row(2, 2, 10, false), Row(2, 2, 10, true), Row(2, 3, 20, false)});
    // Both lists name an episode once however many rows it has; the first is sorted, the second
    // keeps the order of first appearance in the table.
    EXPECT_EQ(pass.GetZovuzaPassEpisodeList(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(pass.GetTestList(), (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(pass.GetZovuzaPassEpisodeCount(2), 2) << "five rows: the half step is dropped";
    EXPECT_EQ(pass.GetZovuzaPassEpisodeCount(3), 1);
    EXPECT_EQ(pass.GetZovuzaPassEpisodeCount(7), 0);
    EXPECT_TRUE(pass.IsExistEpisode(3));
    EXPECT_FALSE(pass.IsExistEpisode(4));

    // The first row of the step, whichever track comes first.
    ASSERT_NE(pass.GetZovuzaPassData(3, 1), nullptr);
    EXPECT_FALSE(pass.GetZovuzaPassData(3, 1)->paid);
    ASSERT_NE(pass.GetZovuzaPassData(1, 1), nullptr);
    EXPECT_TRUE(pass.GetZovuzaPassData(1, 1)->paid);
    EXPECT_EQ(pass.GetZovuzaPassData(1, 2), nullptr);

    const std::vector<ZovuzaPassData> rows = pass.GetEpisodeData(2);
    ASSERT_EQ(rows.size(), 5u);
    // Index 2 is the third row of episode 2 in table order, the free row of step 2.
    EXPECT_EQ(rows[2].step, 2);
    EXPECT_FALSE(rows[2].paid);
    EXPECT_TRUE(pass.GetEpisodeData(4).empty());

    EXPECT_EQ(pass.GetDate(1), "January");
    EXPECT_EQ(pass.GetDate(3), "March");
    EXPECT_EQ(pass.GetDate(4), std::nullopt);
}

TEST_F(ZovuzaPassDBTest, SkinTicketsAreTheTicketRewardsInRowOrder) {
    // Only goods of type 6 count as tickets here. Three rows have it, and 6-102 is listed twice
    // because repeats across episodes are not merged.
    const ZovuzaPassDB pass = Table({Row(1, 1, 0, false, "6-102"), Row(1, 1, 0, true, "4-101"),
                                     Row(1, 2, 10, false, ""), Row(1, 2, 10, true, "6-4202"),
                                     Row(2, 1, 0, false, "6-102"), Row(2, 1, 0, true, "5-4201")});
    ASSERT_EQ(pass.listLive2dSkinTicket().size(), 3u) << "skins and live skins are not tickets; no goods is skipped";
    EXPECT_EQ(pass.listLive2dSkinTicket()[1].goodsCode, "6-4202");
    EXPECT_TRUE(pass.IsSkinWithTicket(102));
    EXPECT_TRUE(pass.IsSkinWithTicket(4202));
    EXPECT_FALSE(pass.IsSkinWithTicket(101)) << "a skin reward is not a ticket";
    EXPECT_FALSE(pass.IsSkinWithTicket(4201));
    EXPECT_EQ(pass.GetSkinTicket(0), nullptr);
    EXPECT_EQ(pass.GetZovuzaPassData(1, 2)->goods, std::nullopt);
}

TEST_F(ZovuzaPassDBTest, MissingStepsAreLoggedByRowAndTheRestStaysUsable) {
    // Row 2 has no step; episode 1 skips step 3; step 4 has no paid row.
    const ZovuzaPassDB pass = Table({Row(1, 1, 0, false), Row(1, 1, 0, true),
                                     "{\"ep\":1,\"pt\":50,\"pa\":false,\"gs\":{\"c\":\"1-GOLD\",\"a\":1}}",
                                     Row(1, 2, 100, false), Row(1, 2, 100, true), Row(1, 4, 300, false)});
    // Row numbers count from 0, so row 2 is the third one, and its missing step decodes as 0. The
    // row fault comes before the episode faults.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[ZovuzaPassDB] row 2 (episode 1, step 0) has no step; left out",
                                                      "[ZovuzaPassDB] episode 1 has no step 3",
                                                      "[ZovuzaPassDB] episode 1, step 4 has no paid row"}));
    EXPECT_EQ(pass.zovuzaPass().size(), 5u);
    EXPECT_EQ(pass.GetZovuzaPassData(1, 0), nullptr) << "the row without a step answers nothing";
    // Had that row been kept, it would be the last qualifying row at 50 points and the answer
    // would be its step 0.
    EXPECT_EQ(pass.GetStep(1, 50), 1) << "the left-out row at 50 points reaches no step";
    EXPECT_EQ(pass.GetStep(1, 300), 4);
    EXPECT_EQ(pass.GetZovuzaPassData(1, 3), nullptr);
    // Five kept rows halved give 2, although steps 1, 2 and 4 all have a row.
    EXPECT_EQ(pass.GetZovuzaPassEpisodeCount(1), 2);
    EXPECT_FALSE(pass.IsClearEpisode(1, 299));
}

TEST_F(ZovuzaPassDBTest, TheSampleTableBuildsThroughTheLoaderEntry) {
    const std::vector<dw::GameDBTable> tables = GameDB::ServerTables();
    const auto entry = std::find_if(tables.begin(), tables.end(), [](const auto& t) { return t.key == "zovuzaPass"; });
    ASSERT_NE(entry, tables.end());
    // Decode returns a callable and the second pair of parentheses runs it; after that GameDB
    // answers with the table.
    entry->Decode(SampleTable("zovuzaPass"))();
    const ZovuzaPassDB* pass = GameDB::zovuzaPass();
    ASSERT_NE(pass, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(pass->GetZovuzaPassEpisodeList(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(pass->GetZovuzaPassEpisodeCount(1), 3);
    EXPECT_EQ(pass->GetStep(1, 99), 1);
    EXPECT_EQ(pass->GetStep(1, 100), 2);
    EXPECT_TRUE(pass->IsClearEpisode(1, 250));
    EXPECT_FALSE(pass->IsClearEpisode(1, 249));
    EXPECT_TRUE(pass->IsSkinWithTicket(102));
    EXPECT_EQ(pass->GetDate(3), "2027.01");
}

TEST_F(ZovuzaPassDBTest, PassRecordsDecodeTheirKeysAndKeepDefaultsForMissingOnes) {
    // The text holds a null date, a key the record does not know, and no update date at all; none
    // of them may stop the decoding.
    const auto progress = pf::FromJson<ZovuzaPassProgress>(
        R"({"un":77,"es":2,"pt":140,"ss":1,"pa":true,"cd":1767225600000,"ed":null,"xx":[1]})");
    EXPECT_EQ(progress.userNum, 77);
    EXPECT_EQ(progress.episode, 2);
    EXPECT_EQ(progress.point, 140);
    EXPECT_EQ(progress.status, static_cast<std::int32_t>(ZuE_ZOVUZA_PASS_STATUS::ACTIVE));
    EXPECT_TRUE(progress.paid);
    // The server sends UTC milliseconds but the record holds local time, so the expected value is
    // converted too and the check holds in any time zone.
    EXPECT_EQ(progress.createDtm, pf::DateTime::FromUnixTimeMilliseconds(1767225600000).ToLocalTime());
    EXPECT_EQ(progress.expireDtm, pf::DateTime()) << "null keeps the zero date";
    EXPECT_EQ(progress.updateDtm, pf::DateTime());

    const auto reward = pf::FromJson<ZovuzaPassReward>(
        R"({"un":77,"ep":2,"st":5,"pa":true,"re":true,"rs":{"ckt":102,"cls":1001,"own":true}})");
    EXPECT_EQ(reward.step, 5);
    EXPECT_TRUE(reward.paid);
    EXPECT_TRUE(reward.rewarded);
    EXPECT_EQ(reward.rewardSkin.characterSkinType, 102);
    EXPECT_TRUE(reward.rewardSkin.owned);
    // A reply without the nested skin still yields a skin record with its defaults.
    EXPECT_EQ(pf::FromJson<ZovuzaPassReward>("{}").rewardSkin.characterSkinType, 0);
    // NONE is 99999 and not 0, so a status that was merely zero-initialised does not compare equal
    // to NONE.
    EXPECT_EQ(ZuE_ZOVUZA_PASS_STATUS::NONE, static_cast<ZuE_ZOVUZA_PASS_STATUS>(99999));
}

} // namespace
