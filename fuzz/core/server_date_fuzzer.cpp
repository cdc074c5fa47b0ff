// Reply "Date" headers from arbitrary text: the server clock takes what
// parses and falls back to the device clock for the rest, never raising; the
// readers of the stored time (UTC, Korea time, the gaps, the time texts)
// answer for every stored value.
#include "core/app/ZuTimer.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/WallClock.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 512) return 0; // a header line, not a document
    static pf::ManualWallClock clock(pf::DateTime(2026, 12, 27, 10, 0, 0, pf::DateTimeKind::Utc));
    const std::string header(reinterpret_cast<const char*>(data), size);
    ZuTimer::ResetForTests();
    ZuTimer::SetServerTime(header);
    const pf::DateTime utc = ZuTimer::GetUTC();
    if (utc.Kind() != pf::DateTimeKind::Utc) __builtin_trap();
    if (ZuTimer::GetKST() < utc) __builtin_trap();
    const pf::TimeSpan ahead = pf::DateTime::UtcNow() - utc;
    ZuTimer::GetTimeToString_AutoUseTwoUnit(ahead, true);
    ZuTimer::GetTimeToString(static_cast<int>(ZuTimer::GetUtcTotalMinutesGap()), true, true, true, true, true);
    (void)ZuTimer::GetHourGap();
    return 0;
}
