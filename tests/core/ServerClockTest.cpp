/*
 * Checks the countdown texts, the Korean midnight and the server time that ZuTimer works out from
 * a reply's date header. ZuTimer and LocalizationDB keep static state, so the fixture resets both
 * before and after each test. A fixed Korean zone and a clock moved by hand make every expected
 * value exact. Log lines are collected too, because a header that can't be read is reported there
 * while the device clock takes over.
 */
#include "core/app/ZuTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"

namespace {

using pf::DateTime;
using pf::DateTimeKind;
using pf::TimeSpan;

class ServerClockTest : public ::testing::Test {
protected:
    // The reset comes first, so the templates set here are the only change a test starts with. The
    // text style fills {0} with the number of each unit; the clock style shows digits and colons
    // only.
    void SetUp() override {
        ZuTimer::ResetForTests();
        LocalizationDB::ResetForTests();
        LocalizationDB::localData.Set("몇일남음", "{0}일");
        LocalizationDB::localData.Set("몇시간남음", "{0}시간");
        LocalizationDB::localData.Set("몇분남음", "{0}분");
        LocalizationDB::localData.Set("몇초남음", "{0}초");
        // The sink holds this fixture's address, so TearDown has to replace it before the fixture
        // is destroyed.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
        ZuTimer::ResetForTests();
    }

    // The device sits in Korea (no daylight saving), its clock moved by hand.
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()};
    // 10:00 UTC is 19:00 on the device's local clock. The header and gap tests below count from
    // this instant, so moving it changes their expected values.
    pf::ManualWallClock clock{DateTime(2026, 12, 27, 10, 0, 0, DateTimeKind::Utc)};
    std::vector<std::string> lines;
};

// The two-unit form picks its pair by size: minutes and seconds below 3600 s, hours and minutes
// below 86400 s, days and hours from there on. In clock style "01:00" can therefore mean a minute,
// an hour or a day; only the text style tells them apart.
TEST_F(ServerClockTest, RemainingTimesAtTheUnitBoundaries) {
    struct Case {
        int seconds;
        const char* clock;   // GetTimeToString_AutoUseTwoUnit, electronic clock
        const char* text;    // the same in text style
        const char* all;     // GetTimeToString with every unit, electronic clock
    };
    const Case cases[] = {
        {0, "00:00", "0분 0초", "00:00:00:00"},
        {59, "00:59", "0분 59초", "00:00:00:59"},
        {60, "01:00", "1분 0초", "00:00:01:00"},
        {3599, "59:59", "59분 59초", "00:00:59:59"},
        {3600, "01:00", "1시간 0분", "00:01:00:00"},        // one hour: hours and minutes
        {86399, "23:59", "23시간 59분", "00:23:59:59"},
        {86400, "01:00", "1일 0시간", "01:00:00:00"},       // one day: days and hours
        {90061, "01:01", "1일 1시간", "01:01:01:01"},
        {100 * 86400, "100:00", "100일 0시간", "100:00:00:00"}, // three digits stay three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ZuTimer::GetTimeToString_AutoUseTwoUnit(c.seconds, true), c.clock);
        EXPECT_EQ(ZuTimer::GetTimeToString_AutoUseTwoUnit(c.seconds, false), c.text);
        EXPECT_EQ(ZuTimer::GetTimeToString(c.seconds, true, true, true, true, true), c.all);
    }
    // Fractions and spans are cut to whole seconds first.
    EXPECT_EQ(ZuTimer::GetTimeToString_AutoUseTwoUnit(59.99f, true), "00:59");
    // Rounding up would give 3600 s and switch the pair to hours and minutes, "01:00".
    EXPECT_EQ(ZuTimer::GetTimeToString_AutoUseTwoUnit(3599.9, true), "59:59");
    EXPECT_EQ(ZuTimer::GetTimeToString_AutoUseTwoUnit(TimeSpan::FromMilliseconds(86399999), true), "23:59");
    // The largest 32-bit value, 2147483647 s, is 24855 days (2147472000 s) and 11647 s, which is 3
    // full hours.
    EXPECT_EQ(ZuTimer::GetTimeToString_AutoUseTwoUnit(1e12, true), "24855:03") << "held to the 32-bit range";
}

// A separator before minutes needs hours to be included, and one before seconds needs minutes, in
// both styles. A unit left out is dropped, not carried into the next: 90061 s without days shows 1
// hour, not 25.
TEST_F(ServerClockTest, SeparatorsFollowTheIncludedUnits) {
    struct Case {
        bool days, hours, minutes, seconds;
        const char* clock;
        const char* text;
    };
    // 90061 s is one day, hour, minute and second; 3661 s is 0 days 1 h 1 min 1 s.
    const Case cases[] = {
        {true, true, true, true, "01:01:01:01", "1일 1시간 1분 1초"},
        {false, true, true, true, "01:01:01", "1시간 1분 1초"},
        {true, false, true, false, "0101", "1일1분"}, // no hours: no separator before minutes
        {false, false, false, true, "01", "1초"},
        {true, false, false, true, "0101", "1일1초"},
        {false, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        EXPECT_EQ(ZuTimer::GetTimeToString(90061, c.days, c.hours, c.minutes, c.seconds, true), c.clock);
        EXPECT_EQ(ZuTimer::GetTimeToString(90061, c.days, c.hours, c.minutes, c.seconds, false), c.text);
    }
    // An included unit that is zero still prints its two digits: 0 days and 1 minute give "00" and
    // "01".
    EXPECT_EQ(ZuTimer::GetTimeToString(3661, true, false, true, false, true), "0001");
}

// The clock stands still, so the span left is exactly the one added to now. Emptiness is decided
// on the full span and not on whole seconds: 1 ms ahead still prints zeros, while zero or less
// gives an empty string.
TEST_F(ServerClockTest, ExpiredTimeIsEmptyOnceThePointHasPassed) {
    const DateTime now = DateTime::Now();
    struct Case {
        TimeSpan ahead;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(3661.5), "01:01:01"}, // whole seconds, truncated
        {TimeSpan::FromMilliseconds(1), "00:00:00"}, // still ahead
        {TimeSpan::Zero, ""},
        {TimeSpan::FromSeconds(-30), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZuTimer::GetExpiredTimeToString(now + c.ahead, false, true, true, true, true), c.text);
    }
}

// Korea is 9 hours ahead of UTC, so its day begins at 15:00 UTC. At exactly 15:00:00 the next
// midnight is a full day away, not zero. 31 Dec 23:00 UTC is already 1 Jan 08:00 in Korea, so its
// next midnight is 1 Jan 15:00 UTC.
TEST_F(ServerClockTest, KoreanMidnightTurnsAtFifteenHundredUtc) {
    struct Case {
        DateTime utcNow;
        DateTime midnight;
    };
    const Case cases[] = {
        {DateTime(2026, 12, 27, 14, 59, 59, DateTimeKind::Utc), DateTime(2026, 12, 27, 15, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 12, 27, 15, 0, 0, DateTimeKind::Utc), DateTime(2026, 12, 28, 15, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 12, 31, 23, 0, 0, DateTimeKind::Utc), DateTime(2027, 1, 1, 15, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 12, 27, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 12, 27, 15, 0, 0, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utcNow.ToIso8601());
        clock.Set(c.utcNow);
        EXPECT_EQ(ZuTimer::GetMidnightInKst(), c.midnight);
        EXPECT_EQ(ZuTimer::GetMidnightInKst().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(ZuTimer::GetRemainingTimeUntilMidnightInKst(), c.midnight - c.utcNow);
    }
}

TEST_F(ServerClockTest, DateHeaderBecomesTheServerTimeInUtc) {
    const DateTime at(2026, 12, 27, 10, 0, 0, DateTimeKind::Utc);
    struct Case {
        const char* header;
        DateTime utc;
    };
    const Case cases[] = {
        {"Sun, 27 Dec 2026 10:00:00 GMT", at},     // RFC 1123, what servers send
        {"Sun, 27 Dec 2026 19:00:00 +09:00", at},  // an offset is applied
        {"27 Dec 2026 10:00:00 GMT", at},          // no day name
        {"Sun, 27 Dec 2026 10:00:00 UTC", at},
        {"2026-12-27T10:00:00Z", at},              // ISO 8601
        {"12/27/2026 10:00:00 AM +00:00", at},     // the en-US numeric order
        {"Sunday, 27-Dec-26 10:00:00 GMT", at},    // RFC 850
        {"Sun, 27 Dec 2026 10:00:00 +0000", at},
        // asctime carries no zone: .NET takes the device's offset (here +9 h).
        {"Sun Dec 27 19:00:00 2026", at},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // Every row names the same instant, so without a reset a value left by the previous row
        // could hide a failure.
        ZuTimer::ResetForTests();
        lines.clear();
        ZuTimer::SetServerTime(c.header);
        EXPECT_EQ(ZuTimer::GetUTC(), c.utc);
        EXPECT_EQ(ZuTimer::GetUTC().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(ZuTimer::GetKST(), c.utc.AddHours(9));
        // The device clock also reads 10:00 UTC, so the fallback would give the same times as a
        // correct parse. Only the empty log shows that the header itself was read.
        EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

// 14:59:59 plus 9 hours is the last second of year 9999. One second later the sum would pass the
// largest date, so Korea time is held there while the UTC value stays exact.
TEST_F(ServerClockTest, KoreaTimeOfTheLastDayIsHeldToTheLargestDate) {
    ZuTimer::SetServerTime("Fri, 31 Dec 9999 14:59:59 GMT");
    EXPECT_EQ(ZuTimer::GetKST(), DateTime(9999, 12, 31, 23, 59, 59));
    ZuTimer::SetServerTime("Fri, 31 Dec 9999 15:00:00 GMT");
    EXPECT_EQ(ZuTimer::GetKST(), DateTime::MaxValue);
    EXPECT_EQ(ZuTimer::GetUTC(), DateTime(9999, 12, 31, 15, 0, 0));
}

// GetUTC returns the stored time and doesn't run on with the clock. The call without a header
// stores the device's current time instead, here 10 minutes later.
TEST_F(ServerClockTest, TheServerTimeIsASnapshot) {
    ZuTimer::SetServerTime("Sun, 27 Dec 2026 10:00:00 GMT");
    clock.Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(ZuTimer::GetUTC(), DateTime(2026, 12, 27, 10, 0, 0, DateTimeKind::Utc));
    ZuTimer::SetServerTime();
    EXPECT_EQ(ZuTimer::GetUTC(), DateTime(2026, 12, 27, 10, 10, 0, DateTimeKind::Utc));
}

TEST_F(ServerClockTest, UnreadableDateFallsBackToTheDeviceClock) {
    ZuTimer::SetServerTime("Sun, 27 Dec 2026 09:00:00 GMT");
    const int minutes = ZuTimer::GetUtcTotalMinutesGap();
    ASSERT_EQ(minutes, 60);
    // The third date fails on its day name alone: 27 Dec 2026 is a Sunday.
    for (const char* bad : {"not a date", "Sun, 32 Dec 2026 10:00:00 GMT", "Mon, 27 Dec 2026 10:00:00 GMT", ""}) {
        SCOPED_TRACE(bad);
        lines.clear();
        ZuTimer::SetServerTime(bad);
        EXPECT_EQ(ZuTimer::GetUTC(), DateTime::UtcNow());
        // The 60 minutes come from the readable 09:00 header. Falling back replaces the stored
        // time but leaves the gap that was measured last.
        EXPECT_EQ(ZuTimer::GetUtcTotalMinutesGap(), minutes) << "the gaps stay";
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.front().find("System.FormatException"), std::string::npos) << lines.front();
    }
}

TEST_F(ServerClockTest, GapsBetweenTheDeviceAndTheServer) {
    struct Case {
        const char* header;
        int minutes; // device UTC - server, truncated toward zero
    };
    // The device reads 2026-12-27 10:00:00 UTC.
    const Case cases[] = {
        {"Sun, 27 Dec 2026 08:29:30 GMT", 90},   // 90.5 min ahead
        {"Sun, 27 Dec 2026 11:30:30 GMT", -90},  // 90.5 min behind
        {"Sun, 27 Dec 2026 09:59:01 GMT", 0},    // under a minute
        {"Sun, 27 Dec 2026 10:00:00 GMT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // No reset between rows: the minute gap is measured anew each time, but the hour gap
        // checked after the loop depends on the first row staying first.
        ZuTimer::SetServerTime(c.header);
        EXPECT_EQ(ZuTimer::GetUtcTotalMinutesGap(), c.minutes);
    }
    // The hour gap (local clock - server) was taken at the first reply: the
    // zone's 9 h plus 1.5 h ahead, and kept since.
    EXPECT_EQ(ZuTimer::GetHourGap(), 10);
}

// Zero counts as not yet taken. 10:00 less 09:30 is half an hour, cut to 0, so the next header
// sets the gap to 3; from then on it stays, even when both clocks agree. Without the fixture, the
// test has to reset ZuTimer itself.
TEST(ServerClockZoneTest, TheHourGapIsTakenAgainWhileItIsZero) {
    ZuTimer::ResetForTests();
    pf::ScopedLocalTimeZone utc(pf::TimeZone::Utc());
    pf::ManualWallClock clock(DateTime(2026, 12, 27, 10, 0, 0, DateTimeKind::Utc));
    ZuTimer::SetServerTime("Sun, 27 Dec 2026 09:30:00 GMT");
    EXPECT_EQ(ZuTimer::GetHourGap(), 0);
    ZuTimer::SetServerTime("Sun, 27 Dec 2026 07:00:00 GMT");
    EXPECT_EQ(ZuTimer::GetHourGap(), 3);
    ZuTimer::SetServerTime("Sun, 27 Dec 2026 10:00:00 GMT");
    EXPECT_EQ(ZuTimer::GetHourGap(), 3);
    ZuTimer::ResetForTests();
}

} // namespace
