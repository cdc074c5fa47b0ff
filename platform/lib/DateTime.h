#pragma once
// A calendar instant as .NET's DateTime keeps it: 100 ns ticks since
// 0001-01-01 00:00 (proleptic Gregorian) plus a kind. The kind only steers
// conversions: comparisons and subtraction look at the ticks alone.
//
// Conversions follow the runtime: ToUniversalTime() takes Unspecified as
// local, ToLocalTime() takes Unspecified as UTC. "Local" is the zone set with
// TimeZone::SetLocal (the system zone unless a test injects another). Around
// a DST change an ambiguous local time is read as standard time, and a local
// time inside the spring gap is read with the standard offset as well.
//
// Now/UtcNow/Today read WallClock, so tests control them.
//
// Epoch helpers (FromUnixTime..., ToUnixTime...) treat the value as the
// runtime's DateTimeOffset(DateTime) does: Utc as is, Local and Unspecified
// as device-local time.
#include "platform/lib/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

class Culture;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Flags for the parsers, with the runtime's meanings.
enum class DateTimeStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowInnerWhite = 4,
    AllowWhiteSpaces = 7,
    NoCurrentDateDefault = 8,
    AdjustToUniversal = 16,
    AssumeLocal = 32,
    AssumeUniversal = 64,
    RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(DateTimeStyles set, DateTimeStyles flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
    static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
    static constexpr int64_t TicksPerHour = TimeSpan::TicksPerHour;
    static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch; // Utc kind

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] throw ArgumentOutOfRangeException.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Field ranges are checked (month 1-12, day within the month, hour < 24,
    // ...); a bad field throws ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    pf::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const; // midnight, same kind
    TimeSpan TimeOfDay() const;

    // Every Add... throws ArgumentOutOfRangeException when the result leaves
    // [MinValue, MaxValue]. The double forms round to whole milliseconds
    // (half away from zero) as the runtime does.
    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const; // clamps the day to the month's length
    DateTime AddYears(int years) const;   // Feb 29 → Feb 28 in a common year
    TimeSpan Subtract(DateTime other) const;
    DateTime Subtract(TimeSpan value) const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
    static int Compare(DateTime a, DateTime b) { return a < b ? -1 : (a > b ? 1 : 0); }

    static int DaysInMonth(int year, int month); // bad month/year → ArgumentOutOfRangeException
    static bool IsLeapYear(int year);            // year outside 1-9999 → ArgumentOutOfRangeException
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    // Utc stays; Local and Unspecified are read in the device zone.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC. Saturates at
    // MinValue/MaxValue as the runtime does instead of throwing.
    DateTime ToLocalTime() const;

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static DateTime FromUnixTimeMilliseconds(int64_t ms); // Utc kind; out of range → ArgumentOutOfRangeException
    static DateTime FromUnixTimeSeconds(int64_t seconds); // Utc kind
    int64_t ToUnixTimeMilliseconds() const;               // floors toward the past
    int64_t ToUnixTimeSeconds() const;

    // ISO 8601 "yyyy-MM-dd[THH:mm[:ss[.f...]]][Z|±hh[:mm]]" (a space may
    // stand for the T). "Z" gives Utc; an offset gives the instant in Local
    // kind; no zone gives Unspecified with the clock as written.
    static std::optional<DateTime> TryParseIso8601(std::string_view text);
    // The round-trip "o" form: "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" for Utc,
    // the device offset "+hh:mm" for Local, nothing for Unspecified.
    std::string ToIso8601() const;

    // Default text: the culture's "G" (short date + long time), en-US
    // "M/d/yyyy h:mm:ss tt" with the current culture.
    std::string ToString() const;
    std::string ToString(std::string_view format) const; // current culture
    // Standard (one letter) or custom format; a bad one throws FormatException.
    std::string ToString(std::string_view format, const Culture& culture) const;

    // Free-form parse as DateTime.Parse: ISO 8601, RFC 1123, the culture's
    // date/time patterns. RFC 1123 ("... GMT") and texts with an offset give
    // the instant converted to Local kind, as the runtime does.
    static DateTime Parse(std::string_view text);
    static DateTime Parse(std::string_view text, const Culture& culture,
                          DateTimeStyles styles = DateTimeStyles::None);
    static std::optional<DateTime> TryParse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture,
                                            DateTimeStyles styles = DateTimeStyles::None);
    // Exact parse against a standard or custom format; a mismatch throws
    // FormatException.
    static DateTime ParseExact(std::string_view text, std::string_view format, const Culture& culture,
                               DateTimeStyles styles = DateTimeStyles::None);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const Culture& culture,
                                                 DateTimeStyles styles = DateTimeStyles::None);

    // No range check; for values already known to be valid.
    static constexpr DateTime FromTicksUnchecked(int64_t ticks, DateTimeKind kind) {
        DateTime d;
        d.ticks_ = ticks;
        d.kind_ = kind;
        return d;
    }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue = DateTime::FromTicksUnchecked(0, DateTimeKind::Unspecified);
inline constexpr DateTime DateTime::MaxValue =
    DateTime::FromTicksUnchecked(DateTime::MaxTicks, DateTimeKind::Unspecified);
inline constexpr DateTime DateTime::UnixEpoch =
    DateTime::FromTicksUnchecked(DateTime::UnixEpochTicks, DateTimeKind::Utc);

// A clock time with its UTC offset: what an ISO 8601 text with "Z" or
// "+hh:mm" says, kept without converting. Comparisons use the instant.
struct DateTimeOffset {
    DateTime clock;  // as written, Unspecified kind
    TimeSpan offset; // clock - UTC; within ±14 h

    DateTimeOffset() = default;
    // Throws ArgumentOutOfRangeException for an offset beyond ±14 h, not in
    // whole minutes, or an instant outside the DateTime range.
    DateTimeOffset(DateTime clockTime, TimeSpan utcOffset);
    // Utc kind → offset 0; Local and Unspecified → the device offset at that time.
    explicit DateTimeOffset(DateTime value);

    DateTime UtcDateTime() const;   // Utc kind
    DateTime LocalDateTime() const; // Local kind
    DateTime DateTimeValue() const { return clock; }
    int64_t ToUnixTimeMilliseconds() const;
    int64_t ToUnixTimeSeconds() const;
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t ms);
    DateTimeOffset ToOffset(TimeSpan newOffset) const;

    // ISO 8601 with "Z" or "±hh[:mm]"; without a zone the device offset is
    // assumed, as the runtime does.
    static std::optional<DateTimeOffset> TryParseIso8601(std::string_view text);
    // Free-form, as DateTime::Parse reads; the clock is kept as written
    // (XML dates, HTTP "Date" headers). FormatException on bad text.
    static DateTimeOffset Parse(std::string_view text); // current culture
    static DateTimeOffset Parse(std::string_view text, const Culture& culture,
                                DateTimeStyles styles = DateTimeStyles::None);
    static std::optional<DateTimeOffset> TryParse(std::string_view text, const Culture& culture,
                                                  DateTimeStyles styles = DateTimeStyles::None);
    static DateTimeOffset ParseExact(std::string_view text, std::string_view format, const Culture& culture,
                                     DateTimeStyles styles = DateTimeStyles::None);
    std::string ToIso8601() const; // "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm"
    // Standard or custom format; "K"/"zzz" print this value's offset.
    std::string ToString(std::string_view format, const Culture& culture) const;
    std::string ToString() const; // "M/d/yyyy h:mm:ss tt zzz" in en-US

    bool operator==(const DateTimeOffset& o) const { return UtcDateTime() == o.UtcDateTime(); }
    std::strong_ordering operator<=>(const DateTimeOffset& o) const {
        return UtcDateTime() <=> o.UtcDateTime();
    }
};

} // namespace pf
