// The expedition's kill score, the ranking week's end in several device
// zones, and the ranking lists and details against the development server.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuTimer.h"
#include "core/log/ZuFirebase.h"
#include "data/player/ZuTimeCacheService.h"
#include "expedition/session/ZuPvEStatisticsManager.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "tests/expedition/ExpeditionTestRows.h"
#include "tests/expedition/RankingSessionTest.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Kills = Duskwarden::Model::ZuPvEKillCounts;

// The manager is one shared instance, so a week end, fetched details or score parts left by one
// test are still there in the next. The week end and ranking fixtures therefore clear its caches
// in SetUp.
ZuPvEStatisticsManager& Stats() { return ZuPvEStatisticsManager::Instance(); }

// The Utc kind ties the value to a fixed instant, so an expected time written with it means the
// same whatever device zone a test has set.
pf::DateTime Utc(int year, int month, int day, int hour, int minute) {
    return pf::DateTime(year, month, day, hour, minute, 0, pf::DateTimeKind::Utc);
}

// The server time as a reply's "Date" header gives it.
void ServerTimeIs(const pf::DateTime& utc) { ZuTimer::SetServerTime(utc.ToString("R")); }

class PvEKillScoreTest : public ::testing::Test {
protected:
    dw::test::CapturedLog log;
};

// The score is the sum over kind and grade of points x kills x grade factor, cut to a whole number
// only at the end. Two uncommon wild animals at 37.5 give 75, where cutting each kill first would
// give 74. The last case adds 250 + 45 + 37.5 + 4000 = 4332.5 and yields 4332.
TEST_F(PvEKillScoreTest, PointsOfTheKindTimesKillsTimesTheGradesFactor) {
    struct Case {
        const char* what;
        std::vector<std::tuple<ZuE_UNIT_TYPE, ZuE_UNIT_GRADE, std::int32_t>> kills;
        std::int32_t score;
    };
    const std::vector<Case> cases = {
        {"no kills", {}, 0},
        {"one legend boss", {{ZuE_UNIT_TYPE::BOSS_TYPE, ZuE_UNIT_GRADE::GRADE_LEGEND, 1}}, 15000},
        {"two uncommon wild animals", {{ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_UNCOMMON, 2}}, 75},
        {"star grades and none never count",
         {{ZuE_UNIT_TYPE::CHARACTER_TYPE, ZuE_UNIT_GRADE::STAR_1, 4},
          {ZuE_UNIT_TYPE::NAMED_TYPE, ZuE_UNIT_GRADE::STAR_5, 1},
          {ZuE_UNIT_TYPE::NAMED_TYPE, ZuE_UNIT_GRADE::NONE, 1}},
         0},
        {"every kind summed, truncated",
         {{ZuE_UNIT_TYPE::CHARACTER_TYPE, ZuE_UNIT_GRADE::GRADE_EPIC, 1},   // 250
          {ZuE_UNIT_TYPE::DUMMY_TYPE, ZuE_UNIT_GRADE::GRADE_UNCOMMON, 1},   // 45
          {ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_UNCOMMON, 1}, // 37.5
          {ZuE_UNIT_TYPE::NAMED_TYPE, ZuE_UNIT_GRADE::GRADE_RARE, 1}},      // 4000
         4332},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kills kills;
        // The count is assigned, not added, so a case must list each pair of kind and grade once;
        // a second row for the same pair would replace the first.
        for (const auto& [type, grade, count] : c.kills) kills[type][grade] = count;
        EXPECT_EQ(Stats().CalculateKillScore(kills), c.score);
    }
    // The last score's parts stay until cleared.
    EXPECT_FLOAT_EQ(Stats().killPointDic[ZuE_UNIT_TYPE::NAMED_TYPE][ZuE_UNIT_GRADE::GRADE_RARE], 4000.f);
    // This pair of kind and grade, like the one read just above, occurs only in the last case, so
    // the values cannot come from an earlier one.
    EXPECT_EQ(Stats().killCountDic[ZuE_UNIT_TYPE::DUMMY_TYPE][ZuE_UNIT_GRADE::GRADE_UNCOMMON], 1);
    Stats().ClearCalculateCaching();
    EXPECT_TRUE(Stats().killPointDic.empty());
}

// The week's end with the device in UTC, in Korea and in New York: always
// the instant of Monday 00:00 KST, given as device-local time.
class PvEWeekEndTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The names must match the suite's parameters below. Only "UTC" and "KST" are compared;
        // "NewYork", like any other name, takes the last branch, whose rule is five hours behind
        // UTC in winter and four in summer.
        const std::string zone = GetParam();
        pf::TimeZone::SetLocal(zone == "UTC"   ? pf::TimeZone::Utc()
                               : zone == "KST" ? pf::TimeZone::Kst()
                                               : pf::TimeZone::FromPosix("EST5EDT,M3.2.0,M11.1.0"));
        Stats().ClearCaching();
    }
    // The local zone holds for the whole process, so it is unset here; otherwise later tests would
    // convert their local times in this test's zone.
    void TearDown() override { pf::TimeZone::SetLocal(nullptr); }

    dw::test::CapturedLog log;
};

// Korea is nine hours ahead of UTC all year, so Monday 00:00 there is Sunday 15:00 UTC, which is
// why each expected end has the hour 15. At 15:01 UTC on Sunday 27 December it is already Monday
// in Korea, and the end moves on to 3 January.
TEST_P(PvEWeekEndTest, TheWeekEndsAtTheNextMondayMidnightInKorea) {
    struct Case {
        const char* what;
        pf::DateTime now; // UTC
        pf::DateTime end; // UTC
    };
    const std::vector<Case> cases = {
        {"Sunday 23:59 KST", Utc(2026, 12, 27, 14, 59), Utc(2026, 12, 27, 15, 0)},
        {"Monday 00:01 KST: a week later", Utc(2026, 12, 27, 15, 1), Utc(2027, 1, 3, 15, 0)},
        {"Wednesday 10:00 KST", Utc(2026, 12, 30, 1, 0), Utc(2027, 1, 3, 15, 0)},
        {"Saturday 23:00 UTC is Sunday in Korea", Utc(2026, 7, 4, 23, 0), Utc(2026, 7, 5, 15, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a stored end that has not yet passed would be returned again. The last
        // case goes back from December to July 2026, where the January 2027 end of the case before
        // it would still stand.
        Stats().ClearCaching();
        ServerTimeIs(c.now);
        const pf::DateTime end = Stats().GetWeekExpiredTime();
        EXPECT_EQ(end.Kind(), pf::DateTimeKind::Local);
        // Converting back to UTC lets one expected instant serve the three device zones, though
        // the local clock time differs in each.
        EXPECT_EQ(end.ToUniversalTime(), c.end);
    }
}

// The stored end is replaced only once the server time is strictly later than it. The steps run
// forward in time on one stored value, so their order matters and nothing is cleared between them.
TEST_P(PvEWeekEndTest, AStoredWeekEndStandsUntilItsInstantHasPassed) {
    ServerTimeIs(Utc(2026, 12, 30, 1, 0));
    const pf::DateTime end = Stats().GetWeekExpiredTime();
    ASSERT_EQ(end.ToUniversalTime(), Utc(2027, 1, 3, 15, 0));

    ServerTimeIs(Utc(2027, 1, 3, 14, 59)); // a minute before, whatever the device zone
    EXPECT_EQ(Stats().GetWeekExpiredTime(), end);
    ServerTimeIs(Utc(2027, 1, 3, 15, 0)); // at it: not yet passed
    EXPECT_EQ(Stats().GetWeekExpiredTime(), end);
    ServerTimeIs(Utc(2027, 1, 3, 15, 1));
    EXPECT_EQ(Stats().GetWeekExpiredTime().ToUniversalTime(), Utc(2027, 1, 10, 15, 0));

    // Cleared: computed afresh.
    Stats().weekExpiredTime = Utc(2030, 1, 1, 0, 0).ToLocalTime();
    // The end planted in 2030 would be served for years of server time. Getting 10 January 2027
    // afterwards, with the clock still at 3 January 15:01 UTC, shows that it was dropped and
    // worked out anew.
    Stats().ClearCaching();
    EXPECT_EQ(Stats().weekExpiredTime, pf::DateTime::MinValue);
    EXPECT_EQ(Stats().GetWeekExpiredTime().ToUniversalTime(), Utc(2027, 1, 10, 15, 0));
}

INSTANTIATE_TEST_SUITE_P(DeviceZones, PvEWeekEndTest, ::testing::Values("UTC", "KST", "NewYork"));

// Replies arrive only while frames are stepped, so a test sends a request, waits with StepUntil
// until the callback has filled a local variable, and only then reads it. Details already in
// memory are the exception.
class PvERankingTest : public dwtest::RankingSessionTest {
protected:
    // Details remembered by an earlier test would be served without a request and upset the
    // request counts, so the caches are emptied once the base session is ready.
    void SetUp() override {
        RankingSessionTest::SetUp();
        Stats().ClearCaching();
    }
    // How many requests of that path the server has seen.
    std::size_t Seen(const std::string& path) const {
        // The server's list is fetched anew on each call, so this can be polled inside StepUntil.
        // Paths are compared whole: "/labyrinth/rankDetail" does not count
        // "/labyrinth/totalRankDetail".
        std::size_t count = 0;
        for (const dwtest::Noted& noted :
             pf::FromJson<std::vector<dwtest::Noted>>(dwtest::DevControl(*server, "/_dev/labyrinth/requests")))
            if (noted.path == path) ++count;
        return count;
    }
    // Frames for a late reply to show.
    void SettleFrames() {
        // The condition is never true, so stepping goes on until the 0.2 limit is used up, which
        // gives an unwanted callback time to appear.
        dwtest::StepUntilReal(
            engine, [] { return false; }, 0.2);
    }
};

TEST_F(PvERankingTest, TheTotalRankingGivesTheListTheOwnLineAndTheWeekEnd) {
    std::optional<LabyrinthRankingContext> got;
    Stats().RequestLabyrinthRankingInfo(ZuE_RANK_CATEGORY::ALL, [&](const LabyrinthRankingContext& c) { got = c; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    const auto [list, mine] = got->Deconstruct();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].nickName, "하늘빛");
    EXPECT_EQ(mine.nickName, "dev");
    EXPECT_EQ(mine.rank, 2);
    EXPECT_EQ(mine.score, 61500);

    // The reply's week end is kept as it came and served while it lasts.
    const pf::DateTime end = Stats().weekExpiredTime;
    ASSERT_NE(end, pf::DateTime::MinValue);
    EXPECT_EQ(Stats().GetWeekExpiredTime(), end);
    // Adding nine hours to the UTC time gives the Korean clock, so the weekday check does not
    // depend on the device zone.
    EXPECT_EQ(end.ToUniversalTime().AddHours(9).DayOfWeek(), pf::DayOfWeek::Monday);

    // Every call asks again.
    got.reset();
    // The variable was emptied first; still holding the first reply, it would end the wait below
    // at once.
    Stats().RequestLabyrinthRankingInfo(ZuE_RANK_CATEGORY::ALL, [&](const LabyrinthRankingContext& c) { got = c; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(Seen("/labyrinth/totalRanking"), 2u);
}

// A refused total ranking still calls back, unlike a refused difficulty ranking, so the screen has
// something to show. Rank 0 marks the player as unranked.
TEST_F(PvERankingTest, WithoutATotalReplyTheScreenGetsAnEmptyListAndTheOwnLine) {
    CloseRanking(true);
    std::optional<LabyrinthRankingContext> got;
    Stats().RequestLabyrinthRankingInfo(ZuE_RANK_CATEGORY::ALL, [&](const LabyrinthRankingContext& c) { got = c; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->rankingList.empty());
    EXPECT_EQ(got->myRankInfo.nickName, "dev");
    EXPECT_EQ(got->myRankInfo.rank, 0);
    // The week end is worked out from the clock instead.
    const pf::DateTime end = Stats().weekExpiredTime;
    ASSERT_NE(end, pf::DateTime::MinValue);
    EXPECT_EQ(end.ToUniversalTime().AddHours(9).DayOfWeek(), pf::DayOfWeek::Monday);
    EXPECT_GT(end.ToUniversalTime(), ZuTimer::GetUTC());
    CloseRanking(false);
}

TEST_F(PvERankingTest, ADifficultyRankingWithoutAnOwnLineGivesThePlayersUnrankedLine) {
    std::optional<LabyrinthRankingContext> got;
    Stats().RequestLabyrinthRankingInfo(ZuE_RANK_CATEGORY::EASY, [&](const LabyrinthRankingContext& c) { got = c; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    ASSERT_EQ(got->rankingList.size(), 1u);
    EXPECT_EQ(got->myRankInfo.nickName, "dev");
    EXPECT_EQ(got->myRankInfo.rank, 0);
    EXPECT_EQ(got->myRankInfo.score, 0);
    EXPECT_EQ(Stats().weekExpiredTime, pf::DateTime::MinValue); // only the total ranking sets it

    // A refused difficulty ranking calls nothing back.
    CloseRanking(true);
    bool called = false;
    Stats().RequestLabyrinthRankingInfo(ZuE_RANK_CATEGORY::NORMAL, [&](const LabyrinthRankingContext&) { called = true; });
    // No callback is expected, so the wait watches the server's count instead. That shows the
    // request has arrived, and SettleFrames then leaves time for the refusal to come back.
    ASSERT_TRUE(StepUntil([&] { return Seen("/labyrinth/ranking/2") == 1; }));
    SettleFrames();
    EXPECT_FALSE(called);
    CloseRanking(false);
}

TEST_F(PvERankingTest, DetailsAreFetchedOncePerCategoryAndNickname) {
    std::vector<std::optional<LabyrinthRankDetailContext>> got;
    // Each callback appends one entry, even an empty one, so the size of the list counts the
    // callbacks and tells the waits below when a reply has come.
    const auto keep = [&](const std::optional<LabyrinthRankDetailContext>& c) { got.push_back(c); };

    Stats().RequestLabyrinthRankingDetailInfo("dev", ZuE_RANK_CATEGORY::ALL, keep);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 1; }));
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->rankInfo.score, 61500);

    // Again: at once, from memory.
    Stats().RequestLabyrinthRankingDetailInfo("dev", ZuE_RANK_CATEGORY::ALL, keep);
    // No frames are stepped before this check, so it holds only if the callback ran inside the
    // request call itself.
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[1]);
    EXPECT_EQ(got[1]->rankInfo.nickName, "dev");
    EXPECT_EQ(Seen("/labyrinth/totalRankDetail"), 1u);

    // The same nickname in a difficulty's ranking is fetched on its own path.
    Stats().RequestLabyrinthRankingDetailInfo("dev", ZuE_RANK_CATEGORY::NORMAL, keep);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 3; }));
    ASSERT_TRUE(got[2] && got[2]->rankInfo.labyrinthCharInfos);
    EXPECT_EQ(got[2]->rankInfo.labyrinthCharInfos->size(), 1u);
    EXPECT_EQ(Seen("/labyrinth/rankDetail"), 1u);

    // No details: none, traced, and not remembered.
    Stats().RequestLabyrinthRankingDetailInfo("nobody", ZuE_RANK_CATEGORY::EASY, keep);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 4; }));
    // A player without details gives a callback with an empty value, while a refused request, at
    // the end of this test, gives no callback at all.
    EXPECT_FALSE(got[3]);
    EXPECT_EQ(errors, (std::vector<std::string>{"info is Null"}));
    Stats().RequestLabyrinthRankingDetailInfo("nobody", ZuE_RANK_CATEGORY::EASY, keep);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 5; }));
    // One request for "dev" in NORMAL and two for "nobody" in EASY make three; the second "nobody"
    // went to the server because an empty answer is not stored.
    EXPECT_EQ(Seen("/labyrinth/rankDetail"), 3u);

    // Cleared: asked again; the throttle of the rankings is forgotten too.
    ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::PVE_STATISTICS_RANKING_CALL);
    ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::PVE_STATISTICS_EASY_RANKING_CALL);
    Stats().ClearCaching();
    EXPECT_TRUE(ZuTimeCacheService::Instance().IsSpanOverMinutes(ZuE_TimeCacheType::PVE_STATISTICS_RANKING_CALL));
    // ClearCaching forgets only the total ranking's request time. The EASY one was set just as
    // recently and still counts as recent.
    EXPECT_FALSE(ZuTimeCacheService::Instance().IsSpanOverMinutes(ZuE_TimeCacheType::PVE_STATISTICS_EASY_RANKING_CALL));
    Stats().RequestLabyrinthRankingDetailInfo("dev", ZuE_RANK_CATEGORY::ALL, keep);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 6; }));
    EXPECT_EQ(Seen("/labyrinth/totalRankDetail"), 2u);

    // A refused details request calls nothing back and remembers nothing.
    CloseRanking(true);
    Stats().RequestLabyrinthRankingDetailInfo("dev", ZuE_RANK_CATEGORY::HARD, keep);
    ASSERT_TRUE(StepUntil([&] { return Seen("/labyrinth/rankDetail") == 4; }));
    SettleFrames();
    EXPECT_EQ(got.size(), 6u);
    EXPECT_FALSE(Stats().rankDetailContextDic[ZuE_RANK_CATEGORY::HARD].contains("dev"));
    CloseRanking(false);
}

} // namespace
