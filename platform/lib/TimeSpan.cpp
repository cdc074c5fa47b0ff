/*
 * Builds, splits, adds and formats durations held as one signed 64-bit tick count. Constructors
 * and the From functions bring their input to whole seconds or milliseconds, check the range and
 * then scale to ticks; the part and total getters go back from ticks. Arithmetic throws rather
 * than wrapping around. Text in both directions is left to DateFormat, with the culture chosen
 * here, and the Try functions wrap the throwing parsers.
 */
#include "platform/lib/TimeSpan.h"

#include <cmath>

#include "platform/lib/Culture.h"
#include "platform/lib/DateFormat.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

// The largest whole counts that still fit once multiplied back to ticks. Division truncates toward
// zero, so the lower limits fit as well.
constexpr int64_t MaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr int64_t MinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;
constexpr int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// The runtime multiplies by these reciprocals rather than dividing, and the
// totals differ in the last bit between the two, so keep its way.
constexpr double MillisecondsPerTick = 1.0 / TimeSpan::TicksPerMillisecond;
constexpr double SecondsPerTick = 1.0 / TimeSpan::TicksPerSecond;
constexpr double MinutesPerTick = 1.0 / TimeSpan::TicksPerMinute;
constexpr double HoursPerTick = 1.0 / TimeSpan::TicksPerHour;
constexpr double DaysPerTick = 1.0 / TimeSpan::TicksPerDay;

const char* const TooLong = "TimeSpan overflowed because the duration is too long.";

// Rounds to whole milliseconds, half away from zero, as the runtime's
// FromSeconds & co. do; sub-millisecond input is lost on purpose.
TimeSpan Interval(double value, int scale) {
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // Adding half toward the sign and letting the cast truncate does the rounding:
    // FromMilliseconds(-2.5) gives -3.0 and so -30,000 ticks.
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Must come before the cast, since converting a double outside the int64 range is undefined.
    // Infinity fails this test too.
    if (!(millis <= static_cast<double>(MaxMilliseconds)) || !(millis >= static_cast<double>(MinMilliseconds)))
        throw OverflowException(TooLong);
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Summed in 64 bits, where no int arguments can overflow. Parts need not be in their usual
    // range and may have mixed signs: (1, -30, 0) is 1800 seconds, half an hour.
    int64_t total = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    if (total > MaxSeconds || total < MinSeconds) throw ArgumentOutOfRangeException(TooLong);
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    int64_t total = (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 +
                    milliseconds;
    if (total > MaxMilliseconds || total < MinMilliseconds) throw ArgumentOutOfRangeException(TooLong);
    ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }

// Division and remainder both truncate toward zero, so the parts of a negative span are zero or
// negative. Minus 90 minutes gives Hours() -1 and Minutes() -30, while TotalHours() is about -1.5.
int TimeSpan::Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
int TimeSpan::Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
int TimeSpan::Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
int TimeSpan::Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
// The remainder is taken in 64 bits before narrowing, because the full millisecond count can be
// far too large for an int.
int TimeSpan::Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * DaysPerTick; }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * HoursPerTick; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) * MinutesPerTick; }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) * SecondsPerTick; }
double TimeSpan::TotalMilliseconds() const {
    double t = static_cast<double>(ticks_) * MillisecondsPerTick;
    // For MaxValue the product is about 922337203685477.58, above the largest whole millisecond
    // count, so it is cut to 922337203685477.
    if (t > static_cast<double>(MaxMilliseconds)) return static_cast<double>(MaxMilliseconds);
    if (t < static_cast<double>(MinMilliseconds)) return static_cast<double>(MinMilliseconds);
    return t;
}

TimeSpan TimeSpan::Duration() const {
    // The lowest int64 has no positive counterpart, so negating it would overflow.
    if (ticks_ == INT64_MIN)
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value "
                                "of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t r;
    // The builtin reports overflow without performing a signed overflow, which would be undefined.
    if (__builtin_add_overflow(ticks_, other.ticks_, &r)) throw OverflowException(TooLong);
    return TimeSpan(r);
}

// Not written as Add(Negate()): subtracting MinValue from -1 tick gives MaxValue, a valid result,
// though MinValue itself cannot be negated.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t r;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) throw OverflowException(TooLong);
    return TimeSpan(r);
}

// The plain text does not depend on the current culture, unlike the overload that takes just a
// format.
std::string TimeSpan::ToString() const { return DateFormat::Format(*this, "c", Culture::Invariant()); }
std::string TimeSpan::ToString(std::string_view format) const {
    return DateFormat::Format(*this, format, Culture::Current());
}
std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    return DateFormat::Format(*this, format, culture);
}

TimeSpan TimeSpan::Parse(std::string_view text) { return DateFormat::ParseTimeSpan(text, Culture::Current()); }
// Malformed text and out-of-range components become an empty optional; an exception of an
// unrelated type still reaches the caller. TryParseExact does the same.
std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatException&) {
        return std::nullopt;
    } catch (const OverflowException&) {
        return std::nullopt;
    }
}
TimeSpan TimeSpan::ParseExact(std::string_view text, std::string_view format, const Culture& culture) {
    return DateFormat::ParseTimeSpanExact(text, format, culture);
}
std::optional<TimeSpan> TimeSpan::TryParseExact(std::string_view text, std::string_view format,
                                                const Culture& culture) {
    try {
        return ParseExact(text, format, culture);
    } catch (const FormatException&) {
        return std::nullopt;
    } catch (const OverflowException&) {
        return std::nullopt;
    }
}

} // namespace pf
