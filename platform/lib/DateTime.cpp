/*
 * Calendar arithmetic, range checks and time-zone conversion on one number, the count of ticks
 * since 0001-01-01 00:00, stored beside a kind. Constructors turn year, month and day into ticks
 * through DateToTicks, and the date getters and AddMonths go back through FromTicks. Operations
 * that compute new ticks bring them into range before handing them to FromTicksUnchecked, or rely
 * on a range established earlier. Conversions between UTC and local time go through
 * TimeZone::Local(). DateTimeOffset builds on this by pairing a clock of Unspecified kind with an
 * offset, and UTC is the clock minus that offset.
 */
#include "platform/lib/DateTime.h"

#include <cmath>

#include "platform/lib/Exceptions.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"

namespace pf {
namespace {

constexpr int DaysPer400Years = 146097;
constexpr int DaysPer100Years = 36524;
constexpr int DaysPer4Years = 1461;
// Exclusive bound for ScaledMillis: any whole count strictly between -MaxMillis and MaxMillis can
// be multiplied by TicksPerMillisecond without overflowing int64_t.
constexpr int64_t MaxMillis = (DateTime::MaxTicks + 1) / DateTime::TicksPerMillisecond;
// Row 1 is for leap years. Entry m - 1 holds the days before month m and entry m the days through
// its end, so the length of a month is the difference of two neighbours. The leading 0 lets
// January follow the same rule.
constexpr int CumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    const int* days = CumulativeDays[Leap(year) ? 1 : 0];
    if (day < 1 || day > days[month] - days[month - 1])
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    int y = year - 1;
    // Whole years before this one, plus one day for each leap year among them, plus the days
    // already passed in this year. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 0 =
    // 730179 days.
    int64_t n = int64_t{y} * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * DateTime::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second) {
    // Hour 24 and second 60 are rejected, so the result is always less than one day and can't
    // spill into the next date.
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (int64_t{hour} * 3600 + minute * 60 + second) * DateTime::TicksPerSecond;
}

void CheckKind(DateTimeKind kind) {
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
        throw ArgumentException("Invalid DateTimeKind value (kind).");
}

struct Civil {
    int year, month, day, dayOfYear;
};

// Inverse of DateToTicks. It peels off 400-, 100-, 4- and 1-year blocks in that order, each step
// working on the days left by the one before. Day 146096 gives y100 = 4, capped to 3, then y4 = 24
// and y1 = 4, capped to 3, leaving n = 365: 31 December of year 400. Without the caps it would
// land in year 401. y4 needs no cap because at most 36524 days remain at that point.
Civil FromTicks(int64_t ticks) {
    int n = static_cast<int>(ticks / DateTime::TicksPerDay);
    int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    if (y100 == 4) y100 = 3; // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3; // the last day of a leap cycle
    n -= y1 * 365;
    Civil c{};
    c.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    c.dayOfYear = n + 1;
    const int* days = CumulativeDays[Leap(c.year) ? 1 : 0];
    // n is the zero-based day of the year and is below days[12], so the search stops by December.
    // With n = 59 a leap year gives 29 February (59 - 31 + 1), a common year 1 March.
    int m = 1;
    while (n >= days[m]) ++m;
    c.month = m;
    c.day = n - days[m - 1] + 1;
    return c;
}

const char* const Unrepresentable = "The added or subtracted value results in an un-representable DateTime.";

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    CheckKind(kind);
    ticks_ = ticks;
    kind_ = kind;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    if (millisecond < 0 || millisecond >= 1000)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive. (millisecond)");
    CheckKind(kind);
    ticks_ = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + millisecond * TicksPerMillisecond;
    kind_ = kind;
}

int DateTime::Year() const { return FromTicks(ticks_).year; }
int DateTime::Month() const { return FromTicks(ticks_).month; }
int DateTime::Day() const { return FromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return FromTicks(ticks_).dayOfYear; }
int DateTime::Hour() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
int DateTime::Minute() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
pf::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<pf::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
}
// Cuts off the time of day and keeps the kind, so midnight of a Local value is still Local.
DateTime DateTime::Date() const { return FromTicksUnchecked(ticks_ - ticks_ % TicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }

DateTime DateTime::AddTicks(int64_t value) const {
    // Compares against the room left on each side instead of adding first; since ticks_ lies in 0
    // to MaxTicks, neither bound can overflow, whatever value is.
    if (value > MaxTicks - ticks_ || value < -ticks_) throw ArgumentOutOfRangeException(Unrepresentable);
    return FromTicksUnchecked(ticks_ + value, kind_);
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

namespace {
// The runtime rounds the scaled value to whole milliseconds, half away
// from zero, before adding; NaN and huge values fall out of range.
int64_t ScaledMillis(double value, int scale) {
    // The cast below truncates toward zero, so adding half a unit away from zero first does the
    // rounding: 0.4 ms becomes 0.9 and then 0, -0.5 ms becomes -1.0 and then -1. Fractions below a
    // millisecond are therefore lost in all the Add methods that take a double.
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated "inside the range" test because every comparison with NaN is false;
    // testing for "outside" would let NaN reach the cast.
    if (!(millis > -static_cast<double>(MaxMillis) && millis < static_cast<double>(MaxMillis)))
        throw ArgumentOutOfRangeException("Value to add was out of range. (value)");
    return static_cast<int64_t>(millis);
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(ScaledMillis(value, 1) * TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(ScaledMillis(value, 1000) * TicksPerMillisecond); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(ScaledMillis(value, 60'000) * TicksPerMillisecond); }
DateTime DateTime::AddHours(double value) const { return AddTicks(ScaledMillis(value, 3'600'000) * TicksPerMillisecond); }
DateTime DateTime::AddDays(double value) const { return AddTicks(ScaledMillis(value, 86'400'000) * TicksPerMillisecond); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("Months value must be between +/-120000. (months)");
    Civil c = FromTicks(ticks_);
    int y = c.year, m = c.month;
    // Zero-based month counted from January of the starting year; it's negative when the result
    // falls in an earlier year.
    int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // C++ division truncates toward zero, so negative indexes need their own formulas. January
        // minus 1 month gives i = -1, month 12, year - 1; i = -12 gives month 1, year - 1; i = -13
        // gives month 12, year - 2.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime. (months)");
    int d = c.day;
    int dim = DaysInMonth(y, m);
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February. Going back a month afterwards doesn't restore the 31st.
    if (d > dim) d = dim;
    return FromTicksUnchecked(DateToTicks(y, m, d) + ticks_ % TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // The limit keeps years * 12 within the range AddMonths accepts. 29 February moves to 28
    // February when the target year isn't a leap year.
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException("Years value must be between +/-10000. (years)");
    return AddMonths(years * 12);
}

// Plain tick difference: kinds are ignored and nothing is converted, so mixing a Utc and a Local
// value includes the zone offset in the result.
TimeSpan DateTime::Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

DateTime DateTime::Subtract(TimeSpan value) const {
    int64_t v = value.Ticks();
    // ticks_ - v must stay in [0, MaxTicks]; written so nothing overflows.
    if (v > ticks_ || v < ticks_ - MaxTicks) throw ArgumentOutOfRangeException(Unrepresentable);
    return FromTicksUnchecked(ticks_ - v, kind_);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve. (month)");
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999. (year)");
    const int* days = CumulativeDays[Leap(year) ? 1 : 0];
    return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999. (year)");
    return Leap(year);
}

// Relabels the same clock reading without shifting it, unlike ToUniversalTime and ToLocalTime.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    CheckKind(kind);
    return FromTicksUnchecked(value.ticks_, kind);
}

DateTime DateTime::ToUniversalTime() const {
    // Anything not marked Utc is read as device local time, Unspecified included.
    if (kind_ == DateTimeKind::Utc) return *this;
    return FromTicksUnchecked(TimeZone::Local()->LocalToUtcTicks(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Here Unspecified is read as UTC, the opposite of ToUniversalTime, so calling both on an
    // Unspecified value shifts it in opposite directions.
    if (kind_ == DateTimeKind::Local) return *this;
    return FromTicksUnchecked(TimeZone::Local()->UtcToLocalTicks(ticks_), DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
    int64_t t = WallClock::UtcNowTicks();
    // The device clock is clamped rather than rejected, so a reading outside the range doesn't
    // throw and the unchecked factory still gets valid ticks.
    if (t < 0) t = 0;
    if (t > MaxTicks) t = MaxTicks;
    return FromTicksUnchecked(t, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

namespace {

// `count` units of `ticksPerUnit` after the Unix epoch, as a UTC time.
DateTime FromUnixTime(int64_t count, int64_t ticksPerUnit, const char* unitName) {
    const int64_t min = -DateTime::UnixEpochTicks / ticksPerUnit;
    const int64_t max = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / ticksPerUnit;
    // The limits are in units, and checking them before multiplying keeps the product below from
    // overflowing.
    if (count < min || count > max)
        throw ArgumentOutOfRangeException("Valid values are between " + std::to_string(min) + " and " +
                                          std::to_string(max) + ", inclusive. (" + unitName + ")");
    return DateTime::FromTicksUnchecked(count * ticksPerUnit + DateTime::UnixEpochTicks, DateTimeKind::Utc);
}

} // namespace

DateTime DateTime::FromUnixTimeMilliseconds(int64_t ms) {
    return FromUnixTime(ms, TicksPerMillisecond, "milliseconds");
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    return FromUnixTime(seconds, TicksPerSecond, "seconds");
}

namespace {
// Rounds toward negative infinity where plain division rounds toward zero. One tick before the
// epoch, with 10000 ticks per unit, is -1 / 10000 = 0 with a remainder and differing signs, so the
// result is -1. Times just before the epoch thus don't share unit 0 with those just after it.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
} // namespace

int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(ToUniversalTime().Ticks() - UnixEpochTicks, TicksPerMillisecond);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDiv(ToUniversalTime().Ticks() - UnixEpochTicks, TicksPerSecond);
}

// --- DateTimeOffset -------------------------------------------------------

namespace {
void CheckOffset(TimeSpan offset) {
    // Exactly plus or minus 14 hours passes the range test below; an offset with a seconds part
    // fails here.
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0)
        throw ArgumentException("Offset must be specified in whole minutes. (offset)");
    if (offset > TimeSpan(14 * TimeSpan::TicksPerHour) || offset < TimeSpan(-14 * TimeSpan::TicksPerHour))
        throw ArgumentOutOfRangeException("Offset must be within plus or minus 14 hours. (offset)");
}
} // namespace

DateTimeOffset::DateTimeOffset(DateTime clockTime, TimeSpan utcOffset)
    : clock(DateTime::SpecifyKind(clockTime, DateTimeKind::Unspecified)), offset(utcOffset) {
    CheckOffset(offset);
    // Tests the parameter, since the stored clock has already lost its kind.
    if (clockTime.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero)
        throw ArgumentException("The UTC Offset for Utc DateTime instances must be 0. (offset)");
    // Clock and offset can each be valid while the UTC instant isn't: 0001-01-01 00:00 at +01:00
    // is an hour before the first tick. UtcDateTime relies on this check when it repeats the
    // subtraction unchecked.
    int64_t utc = clock.Ticks() - offset.Ticks();
    if (utc < 0 || utc > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("The UTC time represented when the offset is applied must be between year 0 and 10,000. (offset)");
}

// Utc gets a zero offset; Local and Unspecified both get the device offset in force at that clock
// time. Delegating to the other constructor applies its offset and range checks here too.
DateTimeOffset::DateTimeOffset(DateTime value) {
    TimeSpan o = value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero
                                                    : TimeZone::Local()->GetUtcOffsetForLocal(value.Ticks());
    *this = DateTimeOffset(DateTime::SpecifyKind(value, DateTimeKind::Unspecified), o);
}

DateTime DateTimeOffset::UtcDateTime() const {
    return DateTime::FromTicksUnchecked(clock.Ticks() - offset.Ticks(), DateTimeKind::Utc);
}

DateTime DateTimeOffset::LocalDateTime() const { return UtcDateTime().ToLocalTime(); }

int64_t DateTimeOffset::ToUnixTimeMilliseconds() const { return UtcDateTime().ToUnixTimeMilliseconds(); }
int64_t DateTimeOffset::ToUnixTimeSeconds() const { return UtcDateTime().ToUnixTimeSeconds(); }

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t ms) {
    return DateTimeOffset(DateTime::FromUnixTimeMilliseconds(ms), TimeSpan::Zero);
}

// Keeps the instant and changes the clock: 12:00 at +02:00 moved to -05:00 is 10:00 UTC, so 05:00.
// The new clock can leave the range even though the UTC time is valid, hence the check before the
// unchecked factory.
DateTimeOffset DateTimeOffset::ToOffset(TimeSpan newOffset) const {
    CheckOffset(newOffset);
    int64_t t = UtcDateTime().Ticks() + newOffset.Ticks();
    if (t < 0 || t > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("The UTC time represented when the offset is applied must be between year 0 and 10,000. (offset)");
    return DateTimeOffset(DateTime::FromTicksUnchecked(t, DateTimeKind::Unspecified), newOffset);
}

} // namespace pf
