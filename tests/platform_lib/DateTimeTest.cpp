/*
 * Checks the calendar value type by its ticks, the 100-nanosecond steps counted from 0001-01-01.
 * The tests go from fields and range limits through arithmetic and Unix time to zone conversion,
 * the current time and values with an offset. Zones and clocks are swapped in by scoped objects,
 * so a test that converts or asks for the time must create them first and gets the previous ones
 * back at the end of the block. Equality ignores the kind, which is why the kind has its own
 * checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>
#include <string>

#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"

using pf::DateTime;
using pf::DateTimeKind;
using pf::TimeSpan;
using pf::TimeZone;

namespace {

// POSIX rules count offsets westward, so CET-1 is UTC+1 and EST5 is UTC-5. M3.5.0 is the last
// Sunday of March, and M3.2.0 the second. Changes happen at 02:00 local time unless a time
// follows, as "/3" does for Berlin's autumn change.
const char* const Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
const char* const NewYork = "EST5EDT,M3.2.0,M11.1.0";

} // namespace

TEST(DateTimeTest, FieldsFromTicks) {
    // Answers of the Mono 6.8 runtime: ticks, y, m, d, h, mi, s, day of week, day of year.
    struct Case {
        int64_t ticks;
        int y, m, d, h, mi, s, dow, doy;
    };
    // Picks dates where leap rules matter: 1600 and 2000 are leap years, 1900 is not, so 1 March
    // 1900 is day 31 + 28 + 1 = 60. Day of week counts from 0 for Sunday.
    const Case cases[] = {
        {0LL, 1, 1, 1, 0, 0, 0, 1, 1},
        {504645984000000000LL, 1600, 2, 29, 0, 0, 0, 2, 60},
        {599317056000000000LL, 1900, 3, 1, 0, 0, 0, 4, 60},
        {631139039990000000LL, 2000, 12, 31, 23, 59, 59, 0, 366},
        {3155378112000000000LL, 9999, 12, 31, 0, 0, 0, 5, 365},
        {639339773660000000LL, 2026, 12, 27, 14, 9, 26, 0, 361},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        DateTime d(c.ticks);
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.m);
        EXPECT_EQ(d.Day(), c.d);
        EXPECT_EQ(d.Hour(), c.h);
        EXPECT_EQ(d.Minute(), c.mi);
        EXPECT_EQ(d.Second(), c.s);
        EXPECT_EQ(static_cast<int>(d.DayOfWeek()), c.dow);
        EXPECT_EQ(d.DayOfYear(), c.doy);
        // Rebuilds the value from its fields to test the other direction. This works because every
        // row is a whole second; a fraction would be lost here.
        EXPECT_EQ(DateTime(c.y, c.m, c.d, c.h, c.mi, c.s).Ticks(), c.ticks);
    }
    DateTime t(2026, 3, 5, 14, 9, 6, 78, DateTimeKind::Utc);
    EXPECT_EQ(t.Millisecond(), 78);
    EXPECT_EQ(t.Date(), DateTime(2026, 3, 5));
    // Cutting off the time must keep the kind, which the equality check one line up can't detect.
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 14, 9, 6, 78));
    // The last tick of the year 9999, one below the start of a year 10000.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3155378975999999999LL);
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
}

TEST(DateTimeTest, ConstructorsRejectOutOfRangeFields) {
    using Make = std::function<DateTime()>;
    // Each entry is a lambda so that the constructor runs, and throws, inside the check and not
    // while the array is built. Most values sit one step outside the range, such as second -1,
    // hour 24, millisecond 1000 or one tick above the maximum.
    const Make bad[] = {
        [] { return DateTime(0, 1, 1); },          [] { return DateTime(10000, 1, 1); },
        [] { return DateTime(2026, 0, 1); },       [] { return DateTime(2026, 13, 1); },
        [] { return DateTime(2026, 2, 29); },      [] { return DateTime(2026, 4, 31); },
        [] { return DateTime(2026, 1, 0); },       [] { return DateTime(2026, 1, 1, 24, 0, 0); },
        [] { return DateTime(2026, 1, 1, 0, 60, 0); }, [] { return DateTime(2026, 1, 1, 0, 0, -1); },
        [] { return DateTime(2026, 1, 1, 0, 0, 0, 1000); }, [] { return DateTime(-1); },
        [] { return DateTime(DateTime::MaxTicks + 1); },
    };
    // Prints the index, as the lambdas have no name to show in a failure.
    for (size_t i = 0; i < std::size(bad); ++i) EXPECT_THROW(bad[i](), pf::ArgumentOutOfRangeException) << i;
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime::DaysInMonth(2026, 13), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(0), pf::ArgumentOutOfRangeException);
    // Century years are leap years only if divisible by 400, so February has 28 days in 1900 and
    // 29 in 2000.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
}

// The start date is the 31st in a leap year, so month steps have to shorten the day, and its 123
// milliseconds reveal any loss below a second.
TEST(DateTimeTest, ArithmeticMatchesTheRuntime) {
    // Answers of the Mono 6.8 runtime from 2024-01-31 10:20:30.123; -1 = ArgumentOutOfRangeException.
    const DateTime b(2024, 1, 31, 10, 20, 30, 123);
    ASSERT_EQ(b.Ticks(), 638422932301230000LL);
    struct Case {
        const char* name;
        std::function<DateTime(DateTime)> op;
        int64_t ticks;
    };
    // The fractional Add calls round to whole milliseconds, halves away from zero: 0.5 ms adds
    // 10000 ticks, -0.5 ms takes 10000 away, and 1.0005 s becomes 1001 ms. AddHours(-1e-7) is only
    // -0.36 ms and changes nothing, while AddTicks stays exact. One month after 31 January 2024 is
    // 29 February, and 13 months after it is 28 February 2025.
    const Case cases[] = {
        {"AddDays(1.5)", [](DateTime d) { return d.AddDays(1.5); }, 638424228301230000LL},
        {"AddHours(-1e-7)", [](DateTime d) { return d.AddHours(-0.0000001); }, 638422932301230000LL},
        {"AddMilliseconds(0.5)", [](DateTime d) { return d.AddMilliseconds(0.5); }, 638422932301240000LL},
        {"AddMilliseconds(-0.5)", [](DateTime d) { return d.AddMilliseconds(-0.5); }, 638422932301220000LL},
        {"AddMilliseconds(1.4999)", [](DateTime d) { return d.AddMilliseconds(1.4999); }, 638422932301240000LL},
        {"AddSeconds(1.0005)", [](DateTime d) { return d.AddSeconds(1.0005); }, 638422932311240000LL},
        {"AddMinutes(-90.25)", [](DateTime d) { return d.AddMinutes(-90.25); }, 638422878151230000LL},
        {"AddMonths(1)", [](DateTime d) { return d.AddMonths(1); }, 638447988301230000LL},
        {"AddMonths(13)", [](DateTime d) { return d.AddMonths(13); }, 638763348301230000LL},
        {"AddMonths(-2)", [](DateTime d) { return d.AddMonths(-2); }, 638369364301230000LL},
        {"AddMonths(-11)", [](DateTime d) { return d.AddMonths(-11); }, 638131764301230000LL},
        {"AddMonths(-12*2024+1)", [](DateTime d) { return d.AddMonths(-12 * 2024 + 1); }, -1},
        {"AddYears(1)", [](DateTime d) { return d.AddYears(1); }, 638739156301230000LL},
        {"AddTicks(-1)", [](DateTime d) { return d.AddTicks(-1); }, 638422932301229999LL},
        {"AddDays(-738915)", [](DateTime d) { return d.AddDays(-738915.0); }, 372301230000LL},
        {"AddDays(3e6)", [](DateTime d) { return d.AddDays(3000000); }, -1},
        {"AddYears(7976)", [](DateTime d) { return d.AddYears(7976); }, -1},
        {"AddYears(7975)", [](DateTime d) { return d.AddYears(7975); }, 3155089908301230000LL},
        {"AddDays(NaN)", [](DateTime d) { return d.AddDays(NAN); }, -1},
        {"AddSeconds(inf)", [](DateTime d) { return d.AddSeconds(INFINITY); }, -1},
        {"AddMonths(120001)", [](DateTime d) { return d.AddMonths(120001); }, -1},
        {"MaxValue+1 tick", [](DateTime) { return DateTime::MaxValue.AddTicks(1); }, -1},
        {"MinValue-1 ms", [](DateTime) { return DateTime::MinValue - TimeSpan(10000); }, -1},
        {"- TimeSpan.MinValue", [](DateTime d) { return d - TimeSpan::MinValue; }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Valid ticks start at 0, so a negative number is free to mark rows that must throw, among
        // them NaN, infinity and results outside years 1 to 9999.
        if (c.ticks < 0)
            EXPECT_THROW(c.op(b), pf::ArgumentOutOfRangeException);
        else
            EXPECT_EQ(c.op(b).Ticks(), c.ticks);
    }
    // Month and year steps clamp the day (answers of the runtime).
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
}

// Two values with equal ticks are equal even if one is Utc and the other Local; no conversion
// takes place before comparing or subtracting. Code that mixes kinds has to convert first.
TEST(DateTimeTest, ComparisonAndSubtractionIgnoreKind) {
    DateTime u(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), l(2026, 1, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(u, l);
    EXPECT_EQ(u - l, TimeSpan::Zero);
    EXPECT_LT(DateTime::MinValue, u);
    EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::MaxTicks));
    // Adding a span carries the kind over to the result.
    EXPECT_EQ((u + TimeSpan(1)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::SpecifyKind(u, DateTimeKind::Local).Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, UnixTimeConversions) {
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1798380566123).Ticks(), 639339773661230000LL);
    // The first and last whole seconds of the calendar are accepted; one second above the top or
    // one millisecond below the bottom must throw.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62135596800).Ticks(), 0);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799).Ticks(), 3155378975990000000LL);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(-62135596800001), pf::ArgumentOutOfRangeException);
    // Scaling this value by 10000 ticks per millisecond would overflow 64 bits, so it must be
    // refused by range and not wrap to some valid date.
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(INT64_MAX), pf::ArgumentOutOfRangeException);
    // Before the epoch the runtime floors: -1 tick is -1 ms.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1, DateTimeKind::Utc).ToUnixTimeMilliseconds(), -1);
    // Integer division in C++ truncates toward zero and would give 0 for one tick before the
    // epoch; the expected -1 needs flooring.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);

    // From here on local time is nine hours ahead of UTC, so 09:00 on 1 January 1970 is Unix time
    // 0.
    pf::ScopedLocalTimeZone zone(TimeZone::Kst());
    DateTime local = DateTime(1970, 1, 1, 9, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToUnixTimeMilliseconds(), 0);
    // Unspecified is read as device-local, like the runtime's DateTimeOffset(DateTime).
    EXPECT_EQ(DateTime(1970, 1, 1, 9, 0, 0).ToUnixTimeSeconds(), 0);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1798380566123).ToLocalTime().Hour(), 23);
}

namespace {

// Answers of the Mono 6.8 runtime with TZ set: clock ticks, Local→UTC of
// the clock, UTC→Local of the clock, DST, ambiguous, invalid.
struct ZoneCase {
    // All three are ticks. The same clock reading is used once as local time and once as UTC, so
    // the two results are independent and not inverses of each other.
    int64_t clock, localToUtc, utcToLocal;
    bool dst, ambiguous, invalid;
};

// Installs the zone for the whole table and reads each clock time as Local, Utc and Unspecified.
// The trace prints the zone rule with month, day and time, because raw ticks would say little in a
// failure.
void CheckZone(const char* posix, const std::vector<ZoneCase>& cases) {
    pf::ScopedLocalTimeZone zone(TimeZone::FromPosix(posix));
    for (const auto& c : cases) {
        DateTime clock(c.clock);
        SCOPED_TRACE(std::string(posix) + " " + std::to_string(clock.Month()) + "-" + std::to_string(clock.Day()) + " " +
                     std::to_string(clock.Hour()) + ":" + std::to_string(clock.Minute()));
        DateTime local = DateTime::SpecifyKind(clock, DateTimeKind::Local);
        EXPECT_EQ(local.ToUniversalTime().Ticks(), c.localToUtc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(clock.ToUniversalTime().Ticks(), c.localToUtc) << "Unspecified is taken as local";
        EXPECT_EQ(DateTime::SpecifyKind(clock, DateTimeKind::Utc).ToLocalTime().Ticks(), c.utcToLocal);
        // ToLocalTime takes Unspecified as UTC, whereas ToUniversalTime just above takes it as
        // local. Calling both on an untagged value therefore shifts it twice in the same direction
        // and doesn't cancel out.
        EXPECT_EQ(clock.ToLocalTime().Ticks(), c.utcToLocal) << "Unspecified is taken as UTC";
        // The daylight check takes a DateTime with its kind, the other two plain clock ticks.
        EXPECT_EQ(TimeZone::Local()->IsDaylightSavingTime(local), c.dst);
        EXPECT_EQ(TimeZone::Local()->IsAmbiguousTime(c.clock), c.ambiguous);
        EXPECT_EQ(TimeZone::Local()->IsInvalidTime(c.clock), c.invalid);
    }
}

} // namespace

TEST(DateTimeTest, LocalConversionsAroundDstChangesInCentralEurope) {
    // In the spring gap the standard offset applies: the skipped 02:00 maps to 01:00 UTC, the same
    // instant as 03:00 summer time. In autumn the repeated hour also counts as standard time, so
    // 02:00 on 25 October gives 01:00 UTC and is not daylight time, while 01:59 just before still
    // uses two hours and gives 23:59 UTC on the day before.
    CheckZone(Berlin, {
        {639085319400000000LL, 639085283400000000LL, 639085355400000000LL, false, false, false}, // 2026-03-08 01:59
        {639103463400000000LL, 639103427400000000LL, 639103535400000000LL, false, false, false}, // 2026-03-29 01:59
        {639103464000000000LL, 639103428000000000LL, 639103536000000000LL, false, false, true},  // 2026-03-29 02:00
        {639103482000000000LL, 639103446000000000LL, 639103554000000000LL, false, false, true},  // 2026-03-29 02:30
        {639103500000000000LL, 639103428000000000LL, 639103572000000000LL, true, false, false},  // 2026-03-29 03:00
        {639284903400000000LL, 639284831400000000LL, 639284939400000000LL, true, false, false},  // 2026-10-25 01:59
        {639284904000000000LL, 639284868000000000LL, 639284940000000000LL, false, true, false},  // 2026-10-25 02:00
        {639284922000000000LL, 639284886000000000LL, 639284958000000000LL, false, true, false},  // 2026-10-25 02:30
        {639284940000000000LL, 639284904000000000LL, 639284976000000000LL, false, false, false}, // 2026-10-25 03:00
        {639171216000000000LL, 639171144000000000LL, 639171288000000000LL, true, false, false},  // 2026-06-15 12:00
        {639329328000000000LL, 639329292000000000LL, 639329364000000000LL, false, false, false}, // 2026-12-15 12:00
    });
}

TEST(DateTimeTest, LocalConversionsAroundDstChangesInNewYork) {
    // The same rules west of UTC. The skipped 02:00 on 8 March uses five hours and gives 07:00
    // UTC, as does 03:00 with four. On 1 November, 00:59 gives 04:59 UTC but the repeated 01:00
    // gives 06:00, so an hour of UTC is never produced from local time.
    CheckZone(NewYork, {
        {639085319400000000LL, 639085499400000000LL, 639085139400000000LL, false, false, false}, // 2026-03-08 01:59
        {639085320000000000LL, 639085500000000000LL, 639085140000000000LL, false, false, true},  // 2026-03-08 02:00
        {639085338000000000LL, 639085518000000000LL, 639085158000000000LL, false, false, true},  // 2026-03-08 02:30
        {639085356000000000LL, 639085500000000000LL, 639085176000000000LL, true, false, false},  // 2026-03-08 03:00
        {639290915400000000LL, 639291059400000000LL, 639290771400000000LL, true, false, false},  // 2026-11-01 00:59
        {639290916000000000LL, 639291096000000000LL, 639290772000000000LL, false, true, false},  // 2026-11-01 01:00
        {639290934000000000LL, 639291114000000000LL, 639290790000000000LL, false, true, false},  // 2026-11-01 01:30
        {639290952000000000LL, 639291132000000000LL, 639290808000000000LL, false, false, false}, // 2026-11-01 02:00
        {639171216000000000LL, 639171360000000000LL, 639171072000000000LL, true, false, false},  // 2026-06-15 12:00
        {639329328000000000LL, 639329508000000000LL, 639329148000000000LL, false, false, false}, // 2026-12-15 12:00
    });
}

TEST(DateTimeTest, ConversionsKeepTheirKindAndSaturateAtTheRange) {
    pf::ScopedLocalTimeZone zone(TimeZone::Kst());
    DateTime utc(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2026, 1, 1, 9, 0, 0));
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    // A value already marked Local is returned as it is; a second conversion would otherwise add
    // another nine hours.
    EXPECT_EQ(utc.ToLocalTime().ToLocalTime(), utc.ToLocalTime());
    // At the ends of the calendar a conversion stops at the limit and doesn't throw, unlike the
    // arithmetic. Nine hours past the maximum stays at the maximum, and nine hours before tick 0
    // stays at 0. Going from the maximum to UTC moves inward and is exact.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue.ToUniversalTime(), DateTime::MaxValue - TimeSpan::FromHours(9));
}

TEST(DateTimeTest, NowUtcNowAndTodayReadTheInjectedClock) {
    pf::ScopedLocalTimeZone zone(TimeZone::Kst());
    // 20:30 UTC is already 05:30 on the next day, and in the next year, in the local zone, so
    // Today can't pass by using the UTC date.
    pf::ManualWallClock clock(DateTime(2026, 12, 31, 20, 30, 0, DateTimeKind::Utc).Ticks());
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 31, 20, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2027, 1, 1, 5, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2027, 1, 1));
    // Going back six hours makes it 14:30 UTC and 23:30 local, just before midnight, so Today
    // returns to 31 December.
    clock.Advance(TimeSpan::FromHours(-6));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 31));
    // Set converts by kind: local midnight on 1 June is stored as 15:00 UTC on 31 May. The result
    // depends on the zone installed above.
    clock.Set(DateTime(2026, 6, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 5, 31, 15, 0, 0));
    {
        // Clocks nest: this one hides the outer clock only until the inner block closes.
        pf::ManualWallClock inner(0);
        EXPECT_EQ(DateTime::UtcNow().Ticks(), 0);
    }
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 5, 31, 15, 0, 0)) << "the outer clock is back";
}

TEST(DateTimeTest, SystemClockIsTheDefault) {
    // Read before UtcNow so that the second reading can't be the earlier one as long as the system
    // clock isn't set back. No manual clock may be active here.
    int64_t before = pf::WallClock::SystemUtcNowTicks();
    int64_t now = DateTime::UtcNow().Ticks();
    EXPECT_GE(now, before);
    // A lower bound to catch a wrong epoch: ticks counted from 1970 would fall far below this
    // date.
    EXPECT_GT(now, DateTime(2020, 1, 1).Ticks());
}

TEST(DateTimeTest, DateTimeOffsetKeepsClockAndOffset) {
    pf::DateTimeOffset o(DateTime(2026, 7, 1, 12, 0, 0), TimeSpan(-5, -30, 0));
    EXPECT_EQ(o.UtcDateTime(), DateTime(2026, 7, 1, 17, 30, 0));
    EXPECT_EQ(o.UtcDateTime().Kind(), DateTimeKind::Utc);
    // 17:30 UTC plus nine hours is 02:30 on the next day; the instant stays the same while clock
    // and offset change.
    EXPECT_EQ(o.ToOffset(TimeSpan::FromHours(9)).clock, DateTime(2026, 7, 2, 2, 30, 0));
    // Offset values compare by instant, so 12:00 at -05:30 equals 17:30 at zero.
    EXPECT_EQ(o, o.ToOffset(TimeSpan::Zero));
    EXPECT_EQ(o.ToUnixTimeSeconds(), DateTime(2026, 7, 1, 17, 30, 0, DateTimeKind::Utc).ToUnixTimeSeconds());
    // An offset must lie within 14 hours either way and be a whole number of minutes, its UTC
    // instant must stay inside the calendar, and a Utc clock time allows no offset but zero.
    // Midnight of year 1 at +1 hour fails because its UTC time would fall before tick 0.
    EXPECT_THROW(pf::DateTimeOffset(DateTime(2026, 1, 1), TimeSpan::FromHours(15)), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(pf::DateTimeOffset(DateTime(2026, 1, 1), TimeSpan::FromSeconds(30)), pf::ArgumentException);
    EXPECT_THROW(pf::DateTimeOffset(DateTime::MinValue, TimeSpan::FromHours(1)), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(pf::DateTimeOffset(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(1)),
                 pf::ArgumentException);
    pf::ScopedLocalTimeZone zone(TimeZone::FromPosix(Berlin));
    // Without an explicit offset the local zone supplies the one valid on that date, two hours in
    // July and one in January. An Unspecified value is treated as local here.
    EXPECT_EQ(pf::DateTimeOffset(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local)).offset, TimeSpan::FromHours(2));
    EXPECT_EQ(pf::DateTimeOffset(DateTime(2026, 1, 1, 12, 0, 0)).offset, TimeSpan::FromHours(1));
}
