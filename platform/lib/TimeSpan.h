#pragma once
// A signed duration in 100 ns ticks, with .NET's TimeSpan rounding:
// FromSeconds(double) and friends round the value to whole milliseconds
// (half away from zero) before scaling to ticks, so FromSeconds(0.00049)
// is zero. Parts (Days(), Hours(), ...) carry the sign of the span;
// Total...() are doubles.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

class Culture;

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Out-of-range totals throw ArgumentOutOfRangeException.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // NaN throws ArgumentException; beyond the range, OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return ticks_; }
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    // Duration and Negate of MinValue throw OverflowException, as do
    // sums and differences that leave the range.
    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;
    static int Compare(TimeSpan a, TimeSpan b) { return a < b ? -1 : (a > b ? 1 : 0); }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    // "c"/"t"/"T" (the default text), "g", "G", or a custom format such as
    // @"hh\:mm\:ss". A bad format throws FormatException.
    std::string ToString(std::string_view format, const Culture& culture) const;
    std::string ToString(std::string_view format) const;

    // "[ws][-]{ d | [d.]hh:mm[:ss[.ff]] }[ws]"; throws FormatException on bad
    // text, OverflowException when a component is out of range.
    static TimeSpan Parse(std::string_view text);
    static std::optional<TimeSpan> TryParse(std::string_view text);
    static TimeSpan ParseExact(std::string_view text, std::string_view format, const Culture& culture);
    static std::optional<TimeSpan> TryParseExact(std::string_view text, std::string_view format,
                                                 const Culture& culture);

private:
    int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

} // namespace pf
