/*
 * Checks pf::TimeZone: fixed offsets, zones built from POSIX TZ text, the choice of offset for
 * clock times that occur twice or not at all, and the replaceable local zone. Instants and clock
 * readings both travel as plain tick counts, so the method called decides how a number is read.
 * The system zone is compared with localtime_r on the machine that runs the test. The last test
 * changes the process-wide local zone and sets it back to the system zone at its end.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/TimeZone.h"

using pf::DateTime;
using pf::DateTimeKind;
using pf::TimeSpan;
using pf::TimeZone;

namespace {
// Builds ticks from calendar fields without converting anything. The same helper therefore also
// supplies local clock readings to the ForLocal calls, despite its name.
int64_t Utc(int y, int m, int d, int h, int mi = 0) { return DateTime(y, m, d, h, mi, 0).Ticks(); }
TimeSpan Hours(double h) { return TimeSpan::FromHours(h); }
} // namespace

TEST(TimeZoneTest, FixedZonesNeverObserveDst) {
    auto kst = TimeZone::Kst();
    EXPECT_EQ(kst->GetUtcOffsetAtUtc(Utc(2026, 7, 1, 0)), Hours(9));
    EXPECT_EQ(kst->GetUtcOffsetForLocal(Utc(2026, 7, 1, 0)), Hours(9));
    EXPECT_FALSE(kst->IsDaylightSavingTimeAtUtc(Utc(2026, 7, 1, 0)));
    EXPECT_FALSE(kst->SupportsDaylightSavingTime());
    EXPECT_EQ(TimeZone::Utc()->GetUtcOffsetAtUtc(0), TimeSpan::Zero);
    // Half hours are allowed, while the two calls below show the limits: 15 hours is too far from
    // UTC, and an offset must not contain a fraction of a minute.
    EXPECT_EQ(TimeZone::FixedOffset(Hours(-3.5), "X")->BaseUtcOffset(), Hours(-3.5));
    EXPECT_THROW(TimeZone::FixedOffset(Hours(15), "X"), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(TimeZone::FixedOffset(TimeSpan::FromSeconds(30), "X"), pf::ArgumentOutOfRangeException);
    // Saturation at the ends of the range, not wrap-around.
    EXPECT_EQ(kst->UtcToLocalTicks(DateTime::MaxTicks), DateTime::MaxTicks);
    // Tick 0 less nine hours would be negative, so the result stays at 0.
    EXPECT_EQ(kst->LocalToUtcTicks(0), 0);
}

// POSIX offsets count westward, so "CET-1" is UTC+1 and "EST5" is UTC-5. Rows come in pairs one
// minute apart around a change, so that a rule applied an hour or a day off fails at least one of
// them.
TEST(TimeZoneTest, PosixRulesGiveTheTransitionsOfEachYear) {
    struct Case {
        const char* tz;
        int64_t utc;
        double offsetHours;
        bool dst;
    };
    // M3.5.0 means month 3, week 5 for the last one, day 0 for Sunday. The time after '/' is 02:00
    // when left out and is read on the clock in force before the change: 03:00 at UTC+2 in October
    // is 01:00 UTC. In the southern rows the start month follows the end month, so summer time
    // holds outside the April to October stretch. J80 counts from 1 and skips February 29, giving
    // March 21 in each year.
    const Case cases[] = {
        // Central Europe: last Sunday of March 01:00 UTC, last Sunday of October 01:00 UTC.
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 3, 29, 0, 59), 1, false},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 3, 29, 1, 0), 2, true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 10, 25, 0, 59), 2, true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 10, 25, 1, 0), 1, false},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2027, 3, 28, 1, 0), 2, true}, // the rule moves with the year
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2027, 3, 28, 0, 59), 1, false},
        // US: second Sunday of March 02:00 local, first Sunday of November 02:00 local.
        {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 3, 8, 6, 59), -5, false},
        {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 3, 8, 7, 0), -4, true},
        {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 11, 1, 5, 59), -4, true},
        {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 11, 1, 6, 0), -5, false},
        // No rule after the DST name: the C library's default US rule.
        {"EST5EDT", Utc(2026, 7, 1, 0), -4, true},
        // Southern hemisphere: DST spans the new year.
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2026, 1, 15, 0), 11, true},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2026, 7, 15, 0), 10, false},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2026, 12, 31, 23), 11, true},
        // Julian day forms and quoted names, fractional offsets.
        {"<+0330>-3:30<+0430>,J80/0,J264/0", Utc(2026, 3, 21, 12), 4.5, true},
        {"<+0330>-3:30<+0430>,J80/0,J264/0", Utc(2026, 1, 1, 12), 3.5, false},
        {"XST3XDT,59,300", Utc(2024, 2, 29, 12), -2, true}, // zero-based day 59 is Feb 29 in a leap year
        {"XST3XDT,59,300", Utc(2024, 2, 28, 12), -3, false},
        {"KST-9", Utc(2026, 7, 1, 0), 9, false},
    };
    for (const auto& c : cases) {
        auto zone = TimeZone::FromPosix(c.tz);
        DateTime at(c.utc);
        SCOPED_TRACE(std::string(c.tz) + " at " + std::to_string(at.Year()) + "-" + std::to_string(at.Month()) + "-" +
                     std::to_string(at.Day()) + " " + std::to_string(at.Hour()) + ":" + std::to_string(at.Minute()));
        // Offset and flag are checked separately, since a right offset does not prove that the
        // zone knows it is in summer time.
        EXPECT_EQ(zone->GetUtcOffsetAtUtc(c.utc), Hours(c.offsetHours));
        EXPECT_EQ(zone->IsDaylightSavingTimeAtUtc(c.utc), c.dst);
    }
    auto cet = TimeZone::FromPosix("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(cet->StandardName(), "CET");
    EXPECT_EQ(cet->DaylightName(), "CEST");
    EXPECT_EQ(cet->BaseUtcOffset(), Hours(1));
}

TEST(TimeZoneTest, MalformedPosixTextIsAnArgumentError) {
    // Among the faults are a name under three letters, a missing offset, a start rule without an
    // end rule, month 13, week 6, weekday 7, an empty time after '/', trailing text and an
    // unclosed '<'. J days start at 1, so J0 is out, and zero-based days end at 365.
    for (const char* bad : {"", "C", "CET", "CET-", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,M3.6.0,M10.5.0",
                            "CET-1CEST,M3.5.7,M10.5.0", "CET-1CEST,M3.5.0,M10.5.0/", "CET-1CEST,M3.5.0,M10.5.0x",
                            "<+03", "EST99", "CET-1CEST,J0,J100", "CET-1CEST,366,1"}) {
        SCOPED_TRACE(bad);
        // A try block is used instead of EXPECT_THROW because the message is checked as well.
        // ADD_FAILURE records the accepted text and lets the loop go on.
        try {
            TimeZone::FromPosix(bad);
            ADD_FAILURE() << "accepted";
        } catch (const pf::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find("time zone"), std::string::npos);
        }
    }
}

TEST(TimeZoneTest, LocalOffsetsPreferStandardTimeInOverlapsAndGaps) {
    auto cet = TimeZone::FromPosix("CET-1CEST,M3.5.0,M10.5.0/3");
    // The clock jumps from 02:00 to 03:00 on this day, so 02:30 does not exist; it gets the
    // standard offset.
    EXPECT_EQ(cet->GetUtcOffsetForLocal(Utc(2026, 3, 29, 2, 30)), Hours(1)); // gap
    EXPECT_EQ(cet->GetUtcOffsetForLocal(Utc(2026, 3, 29, 3, 0)), Hours(2));
    // The hour from 02:00 to 03:00 occurs twice on this day, first at +2 and then at +1. Standard
    // time, the second pass, is chosen.
    EXPECT_EQ(cet->GetUtcOffsetForLocal(Utc(2026, 10, 25, 2, 30)), Hours(1)); // overlap
    EXPECT_EQ(cet->GetUtcOffsetForLocal(Utc(2026, 10, 25, 1, 59)), Hours(2));
    // Local-kind values are clock times, Utc-kind values instants.
    EXPECT_EQ(cet->GetUtcOffset(DateTime(2026, 10, 25, 1, 30, 0, DateTimeKind::Utc)), Hours(1));
    // The same 01:30 gives two answers: as UTC it is half an hour after the change at 01:00 UTC,
    // as a clock time it lies before the repeated hour.
    EXPECT_EQ(cet->GetUtcOffset(DateTime(2026, 10, 25, 1, 30, 0, DateTimeKind::Local)), Hours(2));
}

TEST(TimeZoneTest, SystemZoneAgreesWithTheCLibrary) {
    auto sys = TimeZone::System();
    for (int64_t utc : {Utc(2026, 1, 15, 12), Utc(2026, 7, 15, 12), Utc(1990, 3, 1, 0)}) {
        // Moves the zero point to the Unix epoch and drops from ticks to seconds, the unit
        // localtime_r takes.
        std::time_t t = static_cast<std::time_t>((utc - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
        std::tm tm{};
        ASSERT_NE(localtime_r(&t, &tm), nullptr);
        EXPECT_EQ(sys->GetUtcOffsetAtUtc(utc), TimeSpan::FromSeconds(static_cast<double>(tm.tm_gmtoff)));
        // tm_isdst is negative when the C library has no information, so only a positive value
        // counts as summer time.
        EXPECT_EQ(sys->IsDaylightSavingTimeAtUtc(utc), tm.tm_isdst > 0);
        int64_t local = sys->UtcToLocalTicks(utc);
        // A repeated clock time belongs to two instants, and LocalToUtcTicks can return only one,
        // so the way back is not checked for it.
        if (!sys->IsAmbiguousTime(local)) {
            EXPECT_EQ(sys->LocalToUtcTicks(local), utc);
        }
    }
}

TEST(TimeZoneTest, DeviceZoneIsInjectableAndRestored) {
    auto before = TimeZone::Local();
    {
        // The guard installs a zone for its scope and puts the previous one back when destroyed,
        // so guards must end in reverse order of creation. The nested pair proves that the inner
        // one restores KST and not the system zone.
        pf::ScopedLocalTimeZone zone(TimeZone::Kst());
        EXPECT_EQ(TimeZone::Local()->Id(), "KST");
        {
            pf::ScopedLocalTimeZone inner(TimeZone::Utc());
            EXPECT_EQ(TimeZone::Local()->Id(), "UTC");
        }
        EXPECT_EQ(TimeZone::Local()->Id(), "KST");
    }
    EXPECT_EQ(TimeZone::Local(), before);
    TimeZone::SetLocal(TimeZone::Kst());
    EXPECT_EQ(TimeZone::Local()->Id(), "KST");
    // Null removes the override and Local() falls back to System(). It also keeps KST from
    // reaching tests that run later in this process.
    TimeZone::SetLocal(nullptr);
    EXPECT_EQ(TimeZone::Local(), TimeZone::System());
}
