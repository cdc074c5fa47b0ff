#pragma once
// Time zones without a zone database (GCC 12 has no chrono zones):
//  - fixed offsets (UTC, KST = UTC+9, no DST);
//  - the system zone, through the C library (localtime_r);
//  - a rule zone from a POSIX TZ string ("CET-1CEST,M3.5.0,M10.5.0/3"),
//    parsed here so tests get DST on any machine.
// The device zone is TimeZone::Local(): the system zone unless SetLocal
// injected another. DateTime's Local conversions go through it.
//
// Local clock times around a DST change, as .NET reads them:
// an ambiguous time (autumn overlap) takes the standard offset, and an
// invalid time (spring gap) takes the standard offset too, so 02:30 in a
// 02:00→03:00 gap of UTC+1 becomes 01:30 UTC.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/lib/TimeSpan.h"

namespace pf {

class DateTime;

class TimeZone {
public:
    virtual ~TimeZone() = default;

    virtual std::string Id() const = 0;
    virtual std::string StandardName() const { return Id(); }
    virtual std::string DaylightName() const { return Id(); }
    // The offset outside DST.
    virtual TimeSpan BaseUtcOffset() const = 0;
    // Offset (local - UTC) in force at a UTC instant, in DateTime ticks.
    virtual TimeSpan GetUtcOffsetAtUtc(int64_t utcTicks) const = 0;
    virtual bool IsDaylightSavingTimeAtUtc(int64_t utcTicks) const = 0;
    virtual bool SupportsDaylightSavingTime() const { return true; }

    // Offset for a local clock time (ticks); ambiguous and invalid times get
    // the standard offset.
    TimeSpan GetUtcOffsetForLocal(int64_t localTicks) const;
    bool IsAmbiguousTime(int64_t localTicks) const;
    bool IsInvalidTime(int64_t localTicks) const;
    // A Utc-kind value is read as an instant; Local and Unspecified as a
    // clock time in this zone.
    TimeSpan GetUtcOffset(const DateTime& value) const;
    bool IsDaylightSavingTime(const DateTime& value) const;

    // UTC ticks → local ticks and back, saturating at the DateTime range as
    // the runtime's conversions do.
    int64_t UtcToLocalTicks(int64_t utcTicks) const;
    int64_t LocalToUtcTicks(int64_t localTicks) const;

    static std::shared_ptr<const TimeZone> Utc();
    static std::shared_ptr<const TimeZone> Kst(); // "Korea Standard Time", UTC+9
    // A whole-minute offset within ±14 h, else ArgumentOutOfRangeException.
    static std::shared_ptr<const TimeZone> FixedOffset(TimeSpan offset, std::string id);
    static std::shared_ptr<const TimeZone> System();
    // "std offset [dst [offset] [,start[/time],end[/time]]]" with Mm.w.d,
    // Jn or n dates; POSIX signs (west of Greenwich is positive). A text that
    // does not parse throws ArgumentException naming it.
    static std::shared_ptr<const TimeZone> FromPosix(std::string_view tz);

    // The device zone. Thread-safe; SetLocal(nullptr) restores the system zone.
    static std::shared_ptr<const TimeZone> Local();
    static void SetLocal(std::shared_ptr<const TimeZone> zone);
};

// Swaps the device zone for a scope (tests).
class ScopedLocalTimeZone {
public:
    explicit ScopedLocalTimeZone(std::shared_ptr<const TimeZone> zone);
    ~ScopedLocalTimeZone();
    ScopedLocalTimeZone(const ScopedLocalTimeZone&) = delete;
    ScopedLocalTimeZone& operator=(const ScopedLocalTimeZone&) = delete;

private:
    std::shared_ptr<const TimeZone> previous_;
};

} // namespace pf
