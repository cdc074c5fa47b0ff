// The user's attendance records and the bonus reward events: decoded from
// replies, their expiry against the device clock moved by hand, and the
// texts and icons the lobby shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/records/EventRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;
using EventID = AttendanceEventRecord::EventID;

// A whole second, so the offsets of 1000 used below land exactly one second to either side of the
// clock.
constexpr std::int64_t kNowMs = 1767225600000; // 2026-01-01 00:00 UTC

// The fixture is built anew for each test, so a clock moved by one test starts again at kNowMs in
// the next.
class EventRecordsTest : public ::testing::Test {
protected:
    // The texts are static data, so one set here would otherwise still be found by later tests,
    // including one that expects a missing text to show its key.
    void TearDown() override { LocalizationDB::ResetForTests(); }

    // Builds the event through the decoder instead of setting its fields, so the short keys are
    // checked as well: "ty":1 becomes GOLD, "tg":2 becomes RANK and "r" is the rate. The times go
    // in as bare JSON numbers in UTC milliseconds.
    static BonusRewardEvent Bonus(std::int64_t beginMs, std::int64_t endMs) {
        return pf::FromJson<BonusRewardEvent>("{\"ty\":1,\"tg\":2,\"r\":50,\"bd\":" + std::to_string(beginMs) +
                                              ",\"ed\":" + std::to_string(endMs) + "}");
    }

    dw::test::CapturedLog log;
    // KST is nine hours ahead of UTC. An end of 00:00 UTC held as 09:00 local and compared with a
    // UTC now would count as nine hours away, and the one-second cases below would fail.
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()}; // local time differs from UTC
    pf::ManualWallClock clock{pf::DateTime::FromUnixTimeMilliseconds(kNowMs)};
};

TEST_F(EventRecordsTest, AnAttendanceRecordDecodesAndExpiresAtItsEnd) {
    const AttendanceEventRecord record = pf::FromJson<AttendanceEventRecord>(
        R"({"eid":1,"cnt":3,"atv":true,"sd":1766620800000,"lad":1767139200000,"ed":1767225600000,"rwd":false})");
    EXPECT_EQ(record.GetEventID(), EventID::NEW_USER);
    EXPECT_EQ(record.attendanceCount, 3);
    EXPECT_TRUE(record.isActivatedNow);
    // The decoded times are held in local time, so the expected values need the same conversion.
    EXPECT_EQ(record.startDtm, pf::DateTime::FromUnixTimeMilliseconds(1766620800000).ToLocalTime());
    EXPECT_EQ(record.lastAttendDtm, pf::DateTime::FromUnixTimeMilliseconds(1767139200000).ToLocalTime());

    EXPECT_TRUE(record.IsExpired()) << "its end is this second";
    // Only the clock moves and the record is not decoded again: IsExpired has to read the time at
    // each call, not keep an answer from decoding.
    clock.Set(pf::DateTime::FromUnixTimeMilliseconds(kNowMs - 1000));
    EXPECT_FALSE(record.IsExpired()) << "one second before its end";
}

TEST_F(EventRecordsTest, EventIdsViewAndRewards) {
    const struct {
        int eventId;
        EventID id;
        bool inView;
    } ids[] = {
        {3, EventID::FIRST_INAPP, true},  {4, EventID::SEASON_VOTE, false},
        {101, EventID::NEW_YEAR_ATTENDANCE, true}, {6, EventID::NONE, true}, // not an event the client knows
    };
    for (const auto& row : ids) {
        SCOPED_TRACE(row.eventId);
        AttendanceEventRecord record;
        record.eventId = row.eventId;
        record.isActivatedNow = true; // running does not bring the season vote into the view
        EXPECT_EQ(record.GetEventID(), row.id);
        EXPECT_EQ(record.IsContainEventView(), row.inView);
    }

    // A reward can be claimed with at least one attendance and no reward taken yet. A higher count
    // does not reopen it: 7 with rewarded set is still false.
    const struct {
        int count;
        bool rewarded;
        bool rewardable;
    } rewards[] = {{0, false, false}, {1, false, true}, {1, true, false}, {7, true, false}};
    for (const auto& row : rewards) {
        AttendanceEventRecord record;
        record.attendanceCount = row.count;
        record.rewarded = row.rewarded;
        EXPECT_EQ(record.IsGetRewardable(), row.rewardable) << row.count << " " << row.rewarded;
    }
}

// For a bonus event "expired" means "not running", so one that has yet to begin also answers true.
// Both ends are exclusive: a begin equal to now is expired, a begin 1000 ms earlier is not.
TEST_F(EventRecordsTest, ABonusEventRunsOnlyStrictlyBetweenItsBeginAndEnd) {
    const struct {
        const char* what;
        std::int64_t beginMs;
        std::int64_t endMs;
        bool expired;
    } table[] = {
        {"begins in one minute", kNowMs + 60000, kNowMs + 3600000, true},
        {"begins this second", kNowMs, kNowMs + 3600000, true},
        {"began one second ago", kNowMs - 1000, kNowMs + 3600000, false},
        {"ends in one second", kNowMs - 3600000, kNowMs + 1000, false},
        {"ends this second", kNowMs - 3600000, kNowMs, true},
        {"ended one second ago", kNowMs - 3600000, kNowMs - 1000, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Bonus(row.beginMs, row.endMs).IsExpired(), row.expired);
    }
}

TEST_F(EventRecordsTest, ABonusEventDescribesItselfWithItsRate) {
    LocalizationDB::localData.Set("BonusEvent/GOLD/RANK", "Ranked games give {0}% more gold");
    const BonusRewardEvent bonus = Bonus(kNowMs - 1000, kNowMs + 1000);
    EXPECT_EQ(bonus.type, BonusRewardEventType::GOLD);
    EXPECT_EQ(bonus.target, BonusRewardEventTarget::RANK);
    EXPECT_EQ(bonus.GetDesc(), "Ranked games give 50% more gold");
    // The log line is compared character for character, spacing and spelling included, so any
    // change to the message has to be made here too.
    EXPECT_EQ(log.Texts().back(), "[BonusRewadEvent.GetDesc] key = BonusEvent/GOLD/RANK    :    reate = 50");

    // No text was set for this pair, so the description falls back to the key, which is joined
    // from the names of the type and the target.
    BonusRewardEvent quest;
    quest.type = BonusRewardEventType::CREDIT;
    quest.target = BonusRewardEventTarget::ALL_QUEST;
    EXPECT_EQ(quest.GetDesc(), "BonusEvent/CREDIT/ALL_QUEST") << "a missing text shows its key";
}

TEST_F(EventRecordsTest, IconsByTargetThenByType) {
    using T = BonusRewardEventTarget;
    using Y = BonusRewardEventType;
    // The target is looked at first: GOLD with DAILY_QUEST shows the quest icon, GOLD with RANK
    // the gold one. Only a target that is no quest lets the type choose, and a type without an
    // icon gives an empty name.
    const struct {
        Y type;
        T target;
        const char* icon;
    } table[] = {
        {Y::GOLD, T::DAILY_QUEST, "Lobby_Icon_Quest"},   {Y::NONE, T::WEEKLY_QUEST, "Lobby_Icon_Quest"},
        {Y::CREDIT, T::ALL_QUEST, "Lobby_Icon_Quest"},   {Y::GOLD, T::RANK, "Lobby_Icon_EventGold"},
        {Y::VORNPOINT, T::ALL, "Lobby_Icon_EventVP"},    {Y::CHARACTER_EXP, T::TEAM, "Lobby_Icon_EventConfidence"},
        {Y::CREDIT, T::NORMAL, "Lobby_Icon_EventCredit"}, {Y::NONE, T::NORMAL_RANK, ""},
        {static_cast<Y>(5), T::NONE, ""},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.icon);
        EXPECT_EQ(BounusRewardEventExtension::GetIconName(row.type, row.target), row.icon);
        // The expected answer is derived from the icon column, so a row with the quest icon also
        // claims that IsQuest accepts its target. The std::string is needed because comparing two
        // const char* would compare addresses.
        EXPECT_EQ(BounusRewardEventExtension::IsQuest(row.target), std::string(row.icon) == "Lobby_Icon_Quest");
    }
}

} // namespace
