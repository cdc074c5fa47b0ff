/*
 * Checks date text in both directions: formatting by culture, kind and zone, and parsing by free
 * form, exact format or ISO 8601. Most tests walk a table of inputs and recorded answers, compare
 * ticks and kind separately, and name the failing row through a scoped trace. Results that depend
 * on the device zone or on today's date need a scoped zone or a manual clock installed first, and
 * both stay in force until the end of their block. Failures are part of the contract too: the
 * throwing calls must raise FormatException where their Try forms return an empty optional.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lib/Culture.h"
#include "platform/lib/DateFormat.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"

using pf::Culture;
using pf::DateTime;
using pf::DateTimeKind;
using pf::DateTimeStyles;
using pf::TimeSpan;
using pf::TimeZone;

namespace {

// Mono derived the vectors below with TZ=Europe/Berlin; this rule is the same
// zone for the years used.
std::shared_ptr<const TimeZone> BerlinZone() { return TimeZone::FromPosix("CET-1CEST,M3.5.0,M10.5.0/3"); }

// Reads a tab-separated table from the test data directory, skipping blank lines and lines that
// start with '#'. A file that can't be opened gives no rows instead of an error, so a caller has
// to check for an empty result or its loop would pass without testing anything.
std::vector<std::vector<std::string>> ReadTable(const std::string& name) {
    std::ifstream in(std::string(DW_TEST_DATA) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        size_t start = 0;
        // Splits by hand so that empty fields survive: "a", tab, tab, "b" gives three fields with
        // the middle one empty. A row whose first field is empty starts with a tab, so it isn't
        // taken for a blank line.
        while (true) {
            size_t tab = line.find('\t', start);
            f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            // The exit comes after the push, so the text behind the last tab is kept as a field
            // even when it is empty.
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(f));
    }
    return rows;
}

} // namespace

// Each row holds culture name, ticks, format, expected text and an error flag. Where the flag
// reads "true" the fourth column is ignored and the format must throw.
TEST(DateFormatTest, CustomAndStandardFormatsMatchTheRuntimeTable) {
    auto rows = ReadTable("date_formats.tsv");
    ASSERT_FALSE(rows.empty()) << "date_formats.tsv missing";
    for (const auto& r : rows) {
        // Stops the test at a malformed row, since the code below indexes r[0] to r[4] without
        // checking.
        ASSERT_EQ(r.size(), 5u);
        SCOPED_TRACE("culture '" + r[0] + "' ticks " + r[1] + " format '" + r[2] + "'");
        const Culture& culture = Culture::Get(r[0]);
        // std::stoll throws on a field that isn't a number, which fails the test instead of
        // quietly using zero.
        DateTime d(std::stoll(r[1]));
        if (r[4] == "true")
            EXPECT_THROW(d.ToString(r[2], culture), pf::FormatException);
        else
            EXPECT_EQ(d.ToString(r[2], culture), r[3]);
    }
}

// The same clock time is printed under three kinds. "K" writes an offset for Local, "Z" for Utc
// and nothing for Unspecified, while the "z" tokens give Unspecified the local offset. "U"
// converts to UTC first, so 12:00 in July prints as 10:00 and 12:00 in January as 11:00. "r" and
// "u" don't convert: a Local 12:00 keeps its digits although "GMT" or "Z" follows.
TEST(DateFormatTest, ZoneTokensFollowTheKind) {
    pf::ScopedLocalTimeZone zone(BerlinZone());
    // Answers of the Mono 6.8 runtime (TZ=Europe/Berlin, invariant culture).
    struct Case {
        int64_t ticks;
        DateTimeKind kind;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {639185040000000000LL, DateTimeKind::Local, "o", "2026-07-01T12:00:00.0000000+02:00"},
        {639185040000000000LL, DateTimeKind::Local, "r", "Wed, 01 Jul 2026 12:00:00 GMT"},
        {639185040000000000LL, DateTimeKind::Local, "u", "2026-07-01 12:00:00Z"},
        {639185040000000000LL, DateTimeKind::Local, "%K", "+02:00"},
        {639185040000000000LL, DateTimeKind::Local, "zzz", "+02:00"},
        {639185040000000000LL, DateTimeKind::Local, "zz", "+02"},
        {639185040000000000LL, DateTimeKind::Local, "%z", "+2"},
        {639185040000000000LL, DateTimeKind::Local, "U", "Wednesday, 01 July 2026 10:00:00"},
        {639028656000000000LL, DateTimeKind::Local, "o", "2026-01-01T12:00:00.0000000+01:00"},
        {639028656000000000LL, DateTimeKind::Local, "%z", "+1"},
        {639028656000000000LL, DateTimeKind::Local, "U", "Thursday, 01 January 2026 11:00:00"},
        {639185040000000000LL, DateTimeKind::Utc, "o", "2026-07-01T12:00:00.0000000Z"},
        {639185040000000000LL, DateTimeKind::Utc, "%K", "Z"},
        {639185040000000000LL, DateTimeKind::Utc, "zzz", "+00:00"},
        {639185040000000000LL, DateTimeKind::Utc, "%z", "+0"},
        {639185040000000000LL, DateTimeKind::Utc, "U", "Wednesday, 01 July 2026 12:00:00"},
        {639185040000000000LL, DateTimeKind::Utc, "yyyy-MM-ddTHH:mm:ssK", "2026-07-01T12:00:00Z"},
        {639185040000000000LL, DateTimeKind::Unspecified, "o", "2026-07-01T12:00:00.0000000"},
        {639185040000000000LL, DateTimeKind::Unspecified, "%K", ""},
        {639185040000000000LL, DateTimeKind::Unspecified, "zzz", "+02:00"},
        {639185040000000000LL, DateTimeKind::Unspecified, "U", "Wednesday, 01 July 2026 10:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // The culture is fixed to the invariant one, so month and day names in the expected text
        // don't depend on the machine.
        EXPECT_EQ(DateTime(c.ticks, c.kind).ToString(c.format, Culture::Invariant()), c.text);
    }
    // Installed on top of the Berlin zone, this one wins until the test ends, then both unwind in
    // reverse order. POSIX offsets count westward, so EST5 means UTC-5 and a January date prints
    // "-05:00", which also covers a negative sign.
    pf::ScopedLocalTimeZone ny(TimeZone::FromPosix("EST5EDT,M3.2.0,M11.1.0"));
    EXPECT_EQ(DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Local).ToString("zzz", Culture::Invariant()), "-05:00");
}

// The offset is -5 hours and -30 minutes, both parts negative, because the parts are summed: -330
// minutes in all. No scoped zone is needed, as the value carries its own offset.
TEST(DateFormatTest, DateTimeOffsetPrintsItsOwnOffset) {
    // Answers of the Mono 6.8 runtime (en-US).
    pf::DateTimeOffset o(DateTime(2026, 7, 1, 12, 0, 0), TimeSpan(-5, -30, 0));
    // Unlike a plain DateTime, the offset value is moved to UTC for "r" and "u": 12:00 at -05:30
    // prints as 17:30. "%z" shows only the hour part, so the 30 minutes vanish from "-5". An empty
    // format prints date, time and offset.
    const std::pair<const char*, const char*> cases[] = {
        {"o", "2026-07-01T12:00:00.0000000-05:30"}, {"r", "Wed, 01 Jul 2026 17:30:00 GMT"},
        {"u", "2026-07-01 17:30:00Z"},              {"%K", "-05:30"},
        {"zzz", "-05:30"},                          {"%z", "-5"},
        {"", "7/1/2026 12:00:00 PM -05:30"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(o.ToString(format, Culture::EnUS()), text) << format;
    EXPECT_EQ(o.ToIso8601(), "2026-07-01T12:00:00.0000000-05:30");
    // "U" works for a DateTime but has to be refused for a value with an offset.
    EXPECT_THROW(o.ToString("U", Culture::EnUS()), pf::FormatException);
}

TEST(DateFormatTest, DefaultTextAndTheGameFormats) {
    pf::ScopedLocalTimeZone zone(TimeZone::Kst());
    DateTime d(2026, 3, 5, 14, 9, 6);
    EXPECT_EQ(d.ToString("G", Culture::EnUS()), "3/5/2026 2:09:06 PM");
    // Starts at tick 0, so the 75.5 seconds alone make up the text: one minute and 15 seconds.
    // "ss" drops the half second without rounding up, and the spaces in the format, the trailing
    // one included, are copied to the output.
    EXPECT_EQ(DateTime().AddSeconds(75.5).ToString("mm : ss ", Culture::Invariant()), "01 : 15 ");
    // The three ISO checks print one clock time; only the kind picks the suffix, which is empty
    // for Unspecified, "Z" for Utc and the zone's offset for Local. SpecifyKind relabels the value
    // without shifting the time.
    EXPECT_EQ(d.ToIso8601(), "2026-03-05T14:09:06.0000000");
    EXPECT_EQ(DateTime::SpecifyKind(d, DateTimeKind::Utc).ToIso8601(), "2026-03-05T14:09:06.0000000Z");
    EXPECT_EQ(DateTime::SpecifyKind(d, DateTimeKind::Local).ToIso8601(), "2026-03-05T14:09:06.0000000+09:00");
}

TEST(DateFormatTest, MalformedFormatsNameTheFormat) {
    DateTime d(2026, 1, 1);
    // In order: an unclosed single quote, a backslash with nothing to escape, a lone percent sign,
    // eight fraction digits where seven is the finest a tick can show, an unknown one-letter
    // format, and an unclosed double quote.
    for (const char* bad : {"'open", "yyyy\\", "%", "ffffffff", "Q", "\"x"}) {
        SCOPED_TRACE(bad);
        try {
            d.ToString(bad, Culture::Invariant());
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // formats are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const pf::FormatException& e) {
            // The message has to contain the rejected format itself, so that a bad format string
            // can be found from a log.
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

// Text with a zone is converted to the local zone and marked Local: 14:09:26 GMT becomes 15:09:26
// in winter Berlin, and 12:00 at +09:00 becomes 04:00. Text without a zone keeps its clock time
// and stays Unspecified.
TEST(DateFormatTest, ParseMatchesTheRuntime) {
    pf::ScopedLocalTimeZone zone(BerlinZone());
    // Answers of the Mono 6.8 runtime (DateTime.Parse, TZ=Europe/Berlin); ticks, kind, throws.
    struct Case {
        const char* culture;
        const char* text;
        int64_t ticks;
        DateTimeKind kind;
        bool error;
    };
    // The culture decides the day and month order, even for dotted dates: "1.3.2026" is 3 January
    // in en-US and 1 March in de-DE, while a leading four-digit year reads the same way round in
    // both. A weekday that contradicts the date is an error, as with "Mon" on 27 December 2026, a
    // Sunday. An eighth fraction digit rounds to the nearest tick, so .12345678 ends in 1234568.
    // "Dec 2026" means the first of the month.
    const Case cases[] = {
        {"en-US", "Sun, 27 Dec 2026 14:09:26 GMT", 639339809660000000LL, DateTimeKind::Local, false},
        {"en-US", "Mon, 27 Dec 2026 14:09:26 GMT", 0, DateTimeKind::Unspecified, true},
        {"en-US", "27 Dec 2026 14:09:26 GMT", 639339809660000000LL, DateTimeKind::Local, false},
        {"en-US", "2026-03-01T12:00:00+09:00", 639079344000000000LL, DateTimeKind::Local, false},
        {"en-US", "2026-03-01T12:00:00Z", 639079668000000000LL, DateTimeKind::Local, false},
        {"en-US", "2026-03-01T12:00:00.1234567-05:30", 639079866001234567LL, DateTimeKind::Local, false},
        {"en-US", "2026-07-01T12:00:00", 639185040000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "2026-03-01", 639079200000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "3/1/2026 5:04:03 PM", 639079814430000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "3/1/2026", 639079200000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "01.03.2026 17:04", 639030566400000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "1.3.2026", 639029952000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "2026/03/01 08:15", 639079497000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "December 27, 2026", 639339264000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "27 December 2026", 639339264000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "1 March, 2026", 639079200000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "Dec 27 2026 10:00 AM", 639339624000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "2026-02-30", 0, DateTimeKind::Unspecified, true},
        {"en-US", "13/13/2026", 0, DateTimeKind::Unspecified, true},
        {"en-US", "12:00 AM 1/2/2026", 639029088000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "2026-03-01T12:00:00.12345678Z", 639079668001234568LL, DateTimeKind::Local, false},
        {"en-US", "  2026-03-01 12:00:00  ", 639079632000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "2026-03-01 12:00:00 +0900", 639079344000000000LL, DateTimeKind::Local, false},
        {"en-US", "garbage", 0, DateTimeKind::Unspecified, true},
        {"en-US", "", 0, DateTimeKind::Unspecified, true},
        {"en-US", "3/1/26", 639079200000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "2026-03-01T25:00:00", 0, DateTimeKind::Unspecified, true},
        {"de-DE", "Sun, 27 Dec 2026 14:09:26 GMT", 639339809660000000LL, DateTimeKind::Local, false},
        {"de-DE", "3/1/2026 5:04:03 PM", 639030566430000000LL, DateTimeKind::Unspecified, false},
        {"de-DE", "3/1/2026", 639029952000000000LL, DateTimeKind::Unspecified, false},
        {"de-DE", "01.03.2026 17:04", 639079814400000000LL, DateTimeKind::Unspecified, false},
        {"de-DE", "1.3.2026", 639079200000000000LL, DateTimeKind::Unspecified, false},
        {"de-DE", "12:00 AM 1/2/2026", 639055008000000000LL, DateTimeKind::Unspecified, false},
        {"de-DE", "3/1/26", 639029952000000000LL, DateTimeKind::Unspecified, false},
        {"de-DE", "27 Dez 2026", 639339264000000000LL, DateTimeKind::Unspecified, false},
        {"de-DE", "27. Dezember 2026", 639339264000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "Sun 27 Dec 2026", 639339264000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "Dec 2026", 639316800000000000LL, DateTimeKind::Unspecified, false},
        {"en-US", "2026 14:00", 0, DateTimeKind::Unspecified, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " '" + c.text + "'");
        const Culture& culture = Culture::Get(c.culture);
        // For error rows the ticks and kind columns are fillers. Both entry points are tried, so
        // the throwing and the optional form can't drift apart on what they reject.
        if (c.error) {
            EXPECT_THROW(DateTime::Parse(c.text, culture), pf::FormatException);
            EXPECT_FALSE(DateTime::TryParse(c.text, culture).has_value());
        } else {
            DateTime d = DateTime::Parse(c.text, culture);
            EXPECT_EQ(d.Ticks(), c.ticks);
            // Compared on its own because DateTime equality looks at ticks and ignores the kind.
            EXPECT_EQ(d.Kind(), c.kind);
        }
    }
}

// Here the format is binding: "MM" refuses a one-digit month, "ff" refuses a single digit, and a
// trailing space in the text fails. Month names still match in any case, as "5 march 2026" shows.
TEST(DateFormatTest, ParseExactMatchesTheRuntime) {
    // Zone tokens convert to this zone and mark the result Local: midnight with "-5" is 05:00 UTC
    // and so 06:00 in Berlin.
    pf::ScopedLocalTimeZone zone(BerlinZone());
    // Today is what the runtime answered when the vectors were taken; a time
    // without a date takes it.
    pf::ManualWallClock clock(DateTime(2026, 12, 27, 9, 0, 0, DateTimeKind::Utc).Ticks());
    // Answers of the Mono 6.8 runtime (DateTime.ParseExact, en-US, TZ=Europe/Berlin).
    struct Case {
        const char* text;
        const char* format;
        int64_t ticks;
        DateTimeKind kind;
        bool error;
    };
    // "r" and "u" treat "GMT" and "Z" as plain text, so the clock is unchanged and the kind stays
    // Unspecified, while "o" converts 14:09:06 with "Z" to 15:09:06 Local. "F" accepts no digit at
    // all, hence "14." passes. Two-digit years split between the rows "26", read as 2026, and
    // "30", read as 1930.
    const Case cases[] = {
        {"2026-03-05 14:09:06", "yyyy-MM-dd HH:mm:ss", 639083165460000000LL, DateTimeKind::Unspecified, false},
        {"2026-03-05 14:09", "yyyy-MM-dd HH:mm:ss", 0, DateTimeKind::Unspecified, true},
        {"2026-3-5 14:09:06", "yyyy-MM-dd HH:mm:ss", 0, DateTimeKind::Unspecified, true},
        {"2026-03-05 14:09:06 ", "yyyy-MM-dd HH:mm:ss", 0, DateTimeKind::Unspecified, true},
        {"Sun, 27 Dec 2026 14:09:26 GMT", "r", 639339773660000000LL, DateTimeKind::Unspecified, false},
        {"2026-03-05T14:09:06.0789012Z", "o", 639083201460789012LL, DateTimeKind::Local, false},
        {"2026-03-05T14:09:06.0789012+09:00", "o", 639082877460789012LL, DateTimeKind::Local, false},
        {"2026-03-05T14:09:06.0789012", "o", 639083165460789012LL, DateTimeKind::Unspecified, false},
        {"2026-03-05 14:09:06Z", "u", 639083165460000000LL, DateTimeKind::Unspecified, false},
        {"2026-03-05T14:09:06", "s", 639083165460000000LL, DateTimeKind::Unspecified, false},
        {"5/3/2026", "d/M/yyyy", 639082656000000000LL, DateTimeKind::Unspecified, false},
        {"05 March 2026", "dd MMMM yyyy", 639082656000000000LL, DateTimeKind::Unspecified, false},
        {"5 march 2026", "d MMMM yyyy", 639082656000000000LL, DateTimeKind::Unspecified, false},
        {"Thu 5 Mar 26", "ddd d MMM yy", 639082656000000000LL, DateTimeKind::Unspecified, false},
        {"Fri 5 Mar 26", "ddd d MMM yy", 0, DateTimeKind::Unspecified, true},
        {"2:09 PM", "h:mm tt", 639339773400000000LL, DateTimeKind::Unspecified, false},
        {"12:00 AM 2026-01-02", "hh:mm tt yyyy-MM-dd", 639029088000000000LL, DateTimeKind::Unspecified, false},
        {"2026-01-02 13", "yyyy-MM-dd HH", 639029556000000000LL, DateTimeKind::Unspecified, false},
        {"20260102", "yyyyMMdd", 639029088000000000LL, DateTimeKind::Unspecified, false},
        {"2026-01-02 +09:00", "yyyy-MM-dd zzz", 639028800000000000LL, DateTimeKind::Local, false},
        {"2026-01-02 -5", "yyyy-MM-dd z", 639029304000000000LL, DateTimeKind::Local, false},
        {"14.5", "HH.F", 639339768005000000LL, DateTimeKind::Unspecified, false},
        {"14.", "HH.F", 639339768000000000LL, DateTimeKind::Unspecified, false},
        {"2026-01-02 14:00:00.12", "yyyy-MM-dd HH:mm:ss.ff", 639029592001200000LL, DateTimeKind::Unspecified, false},
        {"2026-01-02 14:00:00.1", "yyyy-MM-dd HH:mm:ss.ff", 0, DateTimeKind::Unspecified, true},
        {"2026-02-29", "yyyy-MM-dd", 0, DateTimeKind::Unspecified, true},
        {"2024-02-29", "yyyy-MM-dd", 638447616000000000LL, DateTimeKind::Unspecified, false},
        {"'2026'", "\\'yyyy\\'", 639028224000000000LL, DateTimeKind::Unspecified, false},
        {"x2026", "'x'yyyy", 639028224000000000LL, DateTimeKind::Unspecified, false},
        {"26", "yy", 639028224000000000LL, DateTimeKind::Unspecified, false},
        {"30", "yy", 608732928000000000LL, DateTimeKind::Unspecified, false},
        {"2026-01-02 24:00:00", "yyyy-MM-dd HH:mm:ss", 0, DateTimeKind::Unspecified, true},
        {"3/5/2026", "M/d/yyyy", 639082656000000000LL, DateTimeKind::Unspecified, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' as '" + c.format + "'");
        // Error rows must fail in both forms, by exception and by empty optional; their ticks and
        // kind are not looked at.
        if (c.error) {
            EXPECT_THROW(DateTime::ParseExact(c.text, c.format, Culture::EnUS()), pf::FormatException);
            EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, Culture::EnUS()).has_value());
        } else {
            DateTime d = DateTime::ParseExact(c.text, c.format, Culture::EnUS());
            EXPECT_EQ(d.Ticks(), c.ticks);
            EXPECT_EQ(d.Kind(), c.kind);
        }
    }
}

// Runs one July noon through different style bits, with "Z", with "+09:00" and without a zone, to
// show how the bits move the clock and set the kind.
TEST(DateFormatTest, ParseExactStylesDecideTheKind) {
    pf::ScopedLocalTimeZone zone(BerlinZone());
    // Answers of the Mono 6.8 runtime (ParseExact with "o", TZ=Europe/Berlin); style bits as the runtime numbers them.
    struct Case {
        unsigned styles;
        const char* text;
        int64_t ticks;
        DateTimeKind kind;
        bool error;
    };
    // With 16, zoned text ends as Utc, so 12:00+09:00 gives 03:00, but text without a zone stays
    // Unspecified. With 64, such text is read as UTC and shown locally as 14:00; with 32 it is
    // already local and keeps 12:00. 128 keeps "Z" as Utc but turns "+09:00" into Local 05:00. 7
    // allows the surrounding spaces that 16 alone rejects.
    const Case cases[] = {
        {16, "2026-07-01T12:00:00.0000000Z", 639185040000000000LL, DateTimeKind::Utc, false},
        {16, "2026-07-01T12:00:00.0000000+09:00", 639184716000000000LL, DateTimeKind::Utc, false},
        {16, "2026-07-01T12:00:00.0000000", 639185040000000000LL, DateTimeKind::Unspecified, false},
        {16, " 2026-07-01T12:00:00.0000000 ", 0, DateTimeKind::Unspecified, true},
        {64, "2026-07-01T12:00:00.0000000Z", 639185112000000000LL, DateTimeKind::Local, false},
        {64, "2026-07-01T12:00:00.0000000+09:00", 639184788000000000LL, DateTimeKind::Local, false},
        {64, "2026-07-01T12:00:00.0000000", 639185112000000000LL, DateTimeKind::Local, false},
        {32, "2026-07-01T12:00:00.0000000Z", 639185112000000000LL, DateTimeKind::Local, false},
        {32, "2026-07-01T12:00:00.0000000", 639185040000000000LL, DateTimeKind::Local, false},
        {128, "2026-07-01T12:00:00.0000000Z", 639185040000000000LL, DateTimeKind::Utc, false},
        {128, "2026-07-01T12:00:00.0000000+09:00", 639184788000000000LL, DateTimeKind::Local, false},
        {128, "2026-07-01T12:00:00.0000000", 639185040000000000LL, DateTimeKind::Unspecified, false},
        {80, "2026-07-01T12:00:00.0000000+09:00", 639184716000000000LL, DateTimeKind::Utc, false},
        {80, "2026-07-01T12:00:00.0000000", 639185040000000000LL, DateTimeKind::Utc, false},
        {7, "2026-07-01T12:00:00.0000000Z", 639185112000000000LL, DateTimeKind::Local, false},
        {7, " 2026-07-01T12:00:00.0000000 ", 639185040000000000LL, DateTimeKind::Unspecified, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.styles) + " '" + c.text + "'");
        // The table stores plain numbers so that rows can combine bits: 80 is 64 + 16, which reads
        // text without a zone as UTC and leaves it there, giving 12:00 Utc.
        auto styles = static_cast<DateTimeStyles>(c.styles);
        if (c.error) {
            EXPECT_THROW(DateTime::ParseExact(c.text, "o", Culture::Invariant(), styles), pf::FormatException);
        } else {
            DateTime d = DateTime::ParseExact(c.text, "o", Culture::Invariant(), styles);
            EXPECT_EQ(d.Ticks(), c.ticks);
            EXPECT_EQ(d.Kind(), c.kind);
        }
    }
}

// Nothing is converted here: 12:00+09:00 keeps the clock at 12:00 and records 540 minutes beside
// it. Text without an offset takes the one Berlin has on that date, 60 minutes on 1 March and 120
// on 1 July.
TEST(DateFormatTest, DateTimeOffsetParseKeepsTheClock) {
    pf::ScopedLocalTimeZone zone(BerlinZone());
    // Answers of the Mono 6.8 runtime (DateTimeOffset.Parse, en-US, TZ=Europe/Berlin): clock ticks, offset minutes.
    struct Case {
        const char* text;
        int64_t clock;
        int offsetMinutes;
        bool error;
    };
    const Case cases[] = {
        {"Sun, 27 Dec 2026 14:09:26 GMT", 639339773660000000LL, 0, false},
        {"2026-03-01T12:00:00+09:00", 639079632000000000LL, 540, false},
        {"2026-03-01T12:00:00", 639079632000000000LL, 60, false},
        {"2026-07-01 12:00:00", 639185040000000000LL, 120, false},
        {"2026-03-01T12:00:00Z", 639079632000000000LL, 0, false},
        {"7/1/2026 12:00:00 PM -04:00", 639185040000000000LL, -240, false},
        {"nope", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto o = pf::DateTimeOffset::TryParse(c.text, Culture::EnUS());
        ASSERT_EQ(o.has_value(), !c.error);
        // Only rows expected to fail get here with an empty result, as the assert above has
        // already ended the test on a mismatch. Skipping them keeps the dereferences below valid.
        if (!o) continue;
        EXPECT_EQ(o->clock.Ticks(), c.clock);
        EXPECT_EQ(o->offset, TimeSpan::FromMinutes(c.offsetMinutes));
    }
    // The HTTP "Date" header as the server clock in UTC.
    EXPECT_EQ(pf::DateTimeOffset::Parse("Sun, 27 Dec 2026 14:09:26 GMT", Culture::EnUS()).UtcDateTime(),
              DateTime(2026, 12, 27, 14, 9, 26));
}

// Covers the stricter ISO reader, which takes no culture and no format, together with its
// counterpart ToIso8601.
TEST(DateFormatTest, Iso8601ForRecordsRoundTripsKind) {
    pf::ScopedLocalTimeZone zone(TimeZone::Kst());
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // Only "Z" gives Utc. A numeric offset gives Local even when it is zero, so 05:09:06-00:00
    // becomes 14:09:06 in the +9 zone. 14:09:06+0530 is 08:39:06 UTC and thus 17:39:06 local. The
    // eight nines round up and carry into the next second.
    const Case cases[] = {
        {"2026-03-05T14:09:06.0789012Z", DateTime(639083165460789012LL), DateTimeKind::Utc},
        {"2026-03-05T14:09:06+09:00", DateTime(2026, 3, 5, 14, 9, 6), DateTimeKind::Local},
        {"2026-03-05T05:09:06-00:00", DateTime(2026, 3, 5, 14, 9, 6), DateTimeKind::Local},
        {"2026-03-05T14:09:06", DateTime(2026, 3, 5, 14, 9, 6), DateTimeKind::Unspecified},
        {"2026-03-05 14:09", DateTime(2026, 3, 5, 14, 9, 0), DateTimeKind::Unspecified},
        {"2026-03-05", DateTime(2026, 3, 5), DateTimeKind::Unspecified},
        {"2026-03-05T14:09:06.99999999Z", DateTime(2026, 3, 5, 14, 9, 7), DateTimeKind::Utc},
        {"2026-03-05T14:09:06+0530", DateTime(2026, 3, 5, 17, 39, 6), DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = DateTime::TryParseIso8601(c.text);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d, c.expected);
        EXPECT_EQ(d->Kind(), c.kind);
        // Writing and reading back must lose no tick: the text has seven fraction digits and a
        // suffix that follows the kind. The local zone must stay the same in between, since a
        // Local value is written with its offset.
        EXPECT_EQ(DateTime::TryParseIso8601(d->ToIso8601()).value().Ticks(), d->Ticks());
    }
    // Partial forms fail, such as a "T" with no time, an hour without minutes or a dot without
    // digits. Offsets beyond 14 hours fail too. Midnight of 0001-01-01 at +01:00 is refused
    // because its UTC instant lies one hour before tick 0, although the clock time in the +9 zone
    // would be in range.
    for (const char* bad : {"", "2026", "2026-3-5", "2026-03-05T", "2026-03-05T14", "2026-13-01", "2026-02-29",
                            "2026-03-05T24:00:00", "2026-03-05T14:09:06+15:00", "2026-03-05T14:09:06Zjunk",
                            "0000-01-01", "0001-01-01T00:00:00+01:00", "2026-03-05T14:09:06."}) {
        EXPECT_FALSE(DateTime::TryParseIso8601(bad).has_value()) << bad;
    }
}

TEST(DateFormatTest, ParseErrorsNameTheText) {
    try {
        DateTime::ParseExact("2026/03/05", "yyyy-MM-dd HH:mm:ss", Culture::Invariant());
        // Reached only if the call accepted the text; FAIL then leaves the test at once.
        FAIL();
    } catch (const pf::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("2026/03/05"), std::string::npos) << e.what();
        // TypeName gives the runtime's full type name, separate from the message.
        EXPECT_STREQ(e.TypeName(), "System.FormatException");
    }
    // An empty format and one with an unclosed quote are reported as FormatException as well, the
    // same type as for text that doesn't match.
    EXPECT_THROW(DateTime::ParseExact("x", "", Culture::Invariant()), pf::FormatException);
    EXPECT_THROW(DateTime::ParseExact("x", "'x", Culture::Invariant()), pf::FormatException);
    // Long or odd input is reported, not overrun.
    std::string junk(10000, '9');
    // Ten thousand digits fit no integer type, so the number reader must reject them and not wrap
    // around to some valid year.
    EXPECT_THROW(DateTime::Parse(junk, Culture::EnUS()), pf::FormatException);
    // The bytes 0xFF and 0xFE can't occur in UTF-8, so this checks that bytes above 0x7F ahead of
    // a valid time end in a normal parse error.
    EXPECT_THROW(DateTime::Parse("\xff\xfe 12:00", Culture::EnUS()), pf::FormatException);
    // Results beyond the calendar are format errors too, not range errors.
    for (const char* edge : {"9999-12-31T23:59:59.99999999Z", "12/31/9999 23:59:59.99999999", "0001-01-01T00:00:00+14:00"})
        EXPECT_THROW(DateTime::Parse(edge, Culture::EnUS()), pf::FormatException) << edge;
}

TEST(DateFormatTest, TimeWithoutDateTakesTodayFromTheClock) {
    pf::ScopedLocalTimeZone zone(TimeZone::Kst());
    // Chosen so that the UTC and local dates differ: 20:00 UTC on 31 December is 05:00 on 1
    // January 2027 in the +9 zone. Filling in the UTC date would give the wrong day and year.
    pf::ManualWallClock clock(DateTime(2026, 12, 31, 20, 0, 0, DateTimeKind::Utc).Ticks());
    EXPECT_EQ(DateTime::Parse("10:30", Culture::EnUS()), DateTime(2027, 1, 1, 10, 30, 0));
    EXPECT_EQ(DateTime::ParseExact("10:30", "HH:mm", Culture::EnUS()), DateTime(2027, 1, 1, 10, 30, 0));
    // With this style the missing date becomes 0001-01-01 and the clock plays no part.
    EXPECT_EQ(DateTime::ParseExact("10:30", "HH:mm", Culture::EnUS(), DateTimeStyles::NoCurrentDateDefault),
              DateTime(1, 1, 1, 10, 30, 0));
}
