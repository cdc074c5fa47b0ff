#pragma once
// The server's clock as the REST server last reported it, Korea Standard
// Time derived from it, and the remaining-time texts of the screens.
//
// The server time is a snapshot: it does not advance between replies. The
// REST layer's header check feeds it (CheckHeader.CheckServerTime): a reply's
// "Date" header through SetServerTime(text), the device's UTC clock through
// SetServerTime() when a reply carries none.
//
// Time texts split a number of seconds into days, hours (0-23), minutes
// (0-59) and seconds (0-59). In electronic-clock style each unit has at least
// two digits ("00" format) and units are joined by ":"; in text style each
// unit is the text database's format of its key ("몇일남음", "몇시간남음",
// "몇분남음", "몇초남음") with the number, joined by one space. Negative
// counts split as .NET's TimeSpan components do (every part negative).
//
// Decided:
// - The texts are built in a local buffer, so the formatters may be called
//   from within each other (the shared buffer they replace was not safe so).
// - Floating-point seconds and spans are truncated toward zero and clamped
//   to the 32-bit range (NaN reads as 0), so a huge span cannot overflow.
// - A server time in the calendar's last nine hours gives the largest date
//   as Korea time instead of an out-of-range error.
// - The state returns to its start at every engine static reset.
#include <string>

#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"

class ZuTimer {
public:
    ZuTimer() = delete;

    // A reply's "Date" header (RFC 1123, and the other shapes .NET's
    // DateTimeOffset.Parse reads under en-US) becomes the server time in
    // UTC; the hour gap is written while it is still 0, the minute gap every
    // time. Text that does not parse is logged (exception level) and the
    // device's UTC clock is taken instead, gaps untouched.
    static void SetServerTime(const std::string& timeString);
    // The device's UTC clock becomes the server time.
    static void SetServerTime();

    // The stored server time (UTC kind); DateTime's smallest value until set.
    static pf::DateTime GetUTC();
    // The stored server time plus nine hours, held to the largest date.
    static pf::DateTime GetKST();
    // The hours part of (local clock - server time), taken once.
    static int GetHourGap();
    // Whole minutes of (device UTC - server time), truncated toward zero;
    // positive when the device clock is ahead.
    static int GetUtcTotalMinutesGap();

    // The next midnight in Korea Standard Time, as a UTC time: 15:00 UTC of
    // today while the device's UTC hour is 14 or less, else of tomorrow.
    static pf::DateTime GetMidnightInKst();
    static pf::TimeSpan GetRemainingTimeUntilMidnightInKst();
    // Local clock now - createTime (ticks only, as .NET subtracts).
    static pf::TimeSpan GetElapsedTime(const pf::DateTime& createTime);

    // The included units in the order days, hours, minutes, seconds. A
    // separator stands before hours only when days are included, before
    // minutes only when hours are, before seconds only when minutes are.
    static std::string GetTimeToString(int seconds, bool includeDays, bool includeHours, bool includeMinutes,
                                       bool includeSeconds, bool isElectronicClock);
    // Two units: days and hours from one day up, minutes and seconds below
    // one hour, hours and minutes otherwise.
    static std::string GetTimeToString_AutoUseTwoUnit(int seconds, bool isElectronicClock);
    static std::string GetTimeToString_AutoUseTwoUnit(float seconds, bool isElectronicClock);
    static std::string GetTimeToString_AutoUseTwoUnit(double seconds, bool isElectronicClock);
    static std::string GetTimeToString_AutoUseTwoUnit(const pf::TimeSpan& time, bool isElectronicClock);
    // GetTimeToString of the whole seconds until expireTime (local clock)
    // while that is more than 0 s; the empty text once it has passed.
    static std::string GetExpiredTimeToString(const pf::DateTime& expireTime, bool includeDays, bool includeHours,
                                              bool includeMinutes, bool includeSeconds, bool isElectronicClock);

    // Back to the start: no server time, no gaps (tests without an engine).
    static void ResetForTests();
};
