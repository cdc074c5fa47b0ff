/*
 * Keeps one shared ClockState and turns counts of seconds into texts. Both SetServerTime forms
 * write that state, the parsing one also deriving the two gaps, and the getters read it back. The
 * Korean midnight, elapsed and expiry calculations do not use the stored server time: they read
 * the device clock at each call. Texts are made by Split and then AppendUnit, after ToWholeInt has
 * brought fractional seconds and spans to an int.
 */
#include "core/app/ZuTimer.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "core/app/EngineReset.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Format.h"

namespace {

struct ClockState {
    pf::DateTime serverTime = pf::DateTime::FromTicksUnchecked(0, pf::DateTimeKind::Utc);
    // Zero doubles as "not taken yet": SetServerTime(text) fills this only while it is 0, so a
    // device whose gap really is 0 has it worked out again at each parsed reply.
    int hourGap = 0;
    int utcTotalMinutesGap = 0;
};

ClockState& State() { return dw::ResetWithEngineInstance<ClockState>(); }

// Truncated toward zero and held to the 32-bit range; NaN reads as 0.
int ToWholeInt(double value) {
    // NaN and the range limits are dealt with before the cast, because converting a double that
    // does not fit to int is undefined in C++. Infinities are caught by the two comparisons below.
    if (std::isnan(value)) return 0;
    value = std::trunc(value);
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

struct Units {
    int days, hours, minutes, seconds;
};

// The parts of a span of whole seconds, each with the span's sign.
Units Split(int seconds) {
    // Days are not wrapped, the other parts are remainders: 93784 gives 1, 2, 3, 4 and -61 gives
    // 0, 0, -1, -1.
    return {seconds / 86400, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60};
}

enum class Unit { Days, Hours, Minutes, Seconds };

void AppendUnit(std::string& out, Unit unit, int value, bool isElectronicClock) {
    // Clock style ignores the unit: 5 becomes "05" whether it counts days or seconds, and only the
    // position tells them apart.
    if (isElectronicClock) {
        out += pf::Format("{0:00}", value);
        return;
    }
    switch (unit) {
    case Unit::Days: out += LocalizationDB::StringFormat("몇일남음", value); break;
    case Unit::Hours: out += LocalizationDB::StringFormat("몇시간남음", value); break;
    case Unit::Minutes: out += LocalizationDB::StringFormat("몇분남음", value); break;
    case Unit::Seconds: out += LocalizationDB::StringFormat("몇초남음", value); break;
    }
}

const char* Separator(bool isElectronicClock) { return isElectronicClock ? ":" : " "; }

std::string TwoUnits(Unit first, int a, Unit second, int b, bool isElectronicClock) {
    std::string out;
    AppendUnit(out, first, a, isElectronicClock);
    out += Separator(isElectronicClock);
    AppendUnit(out, second, b, isElectronicClock);
    return out;
}

} // namespace

void ZuTimer::SetServerTime(const std::string& timeString) {
    ClockState& s = State();
    try {
        // ZuConstants.Localization.US_CULTURE_INFO is en-US.
        const pf::DateTimeOffset parsed = pf::DateTimeOffset::Parse(timeString, pf::Culture::EnUS());
        // Stored before the gaps are worked out, since both subtract it from a device clock.
        s.serverTime = parsed.UtcDateTime();
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        SetServerTime();
        return;
    }
    // Local time minus UTC, so the device's time zone is part of the result: 21:00:05 local
    // against a server time of 12:00:00 gives 9. Once non-zero, later replies leave it alone.
    if (s.hourGap == 0) s.hourGap = (pf::DateTime::Now() - s.serverTime).Hours();
    s.utcTotalMinutesGap = ToWholeInt((pf::DateTime::UtcNow() - s.serverTime).TotalMinutes());
}

void ZuTimer::SetServerTime() { State().serverTime = pf::DateTime::UtcNow(); }

pf::DateTime ZuTimer::GetUTC() { return State().serverTime; }

pf::DateTime ZuTimer::GetKST() {
    const pf::DateTime utc = State().serverTime;
    // A reply dated in the last nine hours of the calendar has no Korean time
    // to give: the latest date stands for it rather than an error every
    // reader would have to catch.
    if (utc.Ticks() > pf::DateTime::MaxTicks - pf::DateTime::TicksPerHour * 9)
        return pf::DateTime(pf::DateTime::MaxTicks, pf::DateTimeKind::Utc);
    return utc.AddHours(9);
}

int ZuTimer::GetHourGap() { return State().hourGap; }

int ZuTimer::GetUtcTotalMinutesGap() { return State().utcTotalMinutesGap; }

pf::DateTime ZuTimer::GetMidnightInKst() {
    const pf::DateTime now = pf::DateTime::UtcNow();
    // Midnight in Korea is 15:00 UTC of the day before. At 14:59 UTC the answer is 15:00 the same
    // day; at exactly 15:00 it is already the next day's, 24 hours ahead.
    const pf::DateTime day = now.Hour() > 14 ? now.Date().AddDays(1) : now.Date();
    return day.AddHours(15);
}

pf::TimeSpan ZuTimer::GetRemainingTimeUntilMidnightInKst() { return GetMidnightInKst() - pf::DateTime::UtcNow(); }

// createTime has to be local time as well; a UTC value would shift the result by the device's zone
// offset.
pf::TimeSpan ZuTimer::GetElapsedTime(const pf::DateTime& createTime) { return pf::DateTime::Now() - createTime; }

std::string ZuTimer::GetTimeToString(int seconds, bool includeDays, bool includeHours, bool includeMinutes,
                                     bool includeSeconds, bool isElectronicClock) {
    const Units u = Split(seconds);
    const char* separator = Separator(isElectronicClock);
    std::string out;
    // A unit that is left out is dropped, not carried into the next one: 90061 seconds without
    // days show 1 hour, not 25.
    if (includeDays) AppendUnit(out, Unit::Days, u.days, isElectronicClock);
    if (includeHours) {
        if (includeDays) out += separator;
        AppendUnit(out, Unit::Hours, u.hours, isElectronicClock);
    }
    if (includeMinutes) {
        if (includeHours) out += separator;
        AppendUnit(out, Unit::Minutes, u.minutes, isElectronicClock);
    }
    if (includeSeconds) {
        if (includeMinutes) out += separator;
        AppendUnit(out, Unit::Seconds, u.seconds, isElectronicClock);
    }
    return out;
}

std::string ZuTimer::GetTimeToString_AutoUseTwoUnit(int seconds, bool isElectronicClock) {
    const Units u = Split(seconds);
    // In clock style 86400 gives "01:00" (days and hours), 86399 gives "23:59" (hours and minutes)
    // and 3599 gives "59:59" (minutes and seconds).
    if (seconds >= 86400) return TwoUnits(Unit::Days, u.days, Unit::Hours, u.hours, isElectronicClock);
    if (seconds < 3600) return TwoUnits(Unit::Minutes, u.minutes, Unit::Seconds, u.seconds, isElectronicClock);
    return TwoUnits(Unit::Hours, u.hours, Unit::Minutes, u.minutes, isElectronicClock);
}

std::string ZuTimer::GetTimeToString_AutoUseTwoUnit(float seconds, bool isElectronicClock) {
    return GetTimeToString_AutoUseTwoUnit(ToWholeInt(seconds), isElectronicClock);
}

std::string ZuTimer::GetTimeToString_AutoUseTwoUnit(double seconds, bool isElectronicClock) {
    return GetTimeToString_AutoUseTwoUnit(ToWholeInt(seconds), isElectronicClock);
}

std::string ZuTimer::GetTimeToString_AutoUseTwoUnit(const pf::TimeSpan& time, bool isElectronicClock) {
    return GetTimeToString_AutoUseTwoUnit(ToWholeInt(time.TotalSeconds()), isElectronicClock);
}

std::string ZuTimer::GetExpiredTimeToString(const pf::DateTime& expireTime, bool includeDays, bool includeHours,
                                            bool includeMinutes, bool includeSeconds, bool isElectronicClock) {
    const pf::TimeSpan left = expireTime - pf::DateTime::Now();
    // Tested before truncation, so 0.4 seconds left still gives a text of zeros rather than the
    // empty one.
    if (left.TotalSeconds() <= 0) return {};
    return GetTimeToString(ToWholeInt(left.TotalSeconds()), includeDays, includeHours, includeMinutes, includeSeconds,
                           isElectronicClock);
}

// This also puts hourGap back to 0, so the next parsed reply takes it afresh.
void ZuTimer::ResetForTests() { State() = ClockState{}; }
