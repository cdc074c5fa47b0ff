#include "battle/connection/client/IngameTimeSync.h"

#include <cstdint>

#include "platform/lib/TimeSpan.h"

std::int64_t IngameTimeSync::DeviceTime() {
    // Whole milliseconds, the fraction dropped.
    return (pf::DateTime::UtcNow().Ticks() - pf::DateTime::UnixEpochTicks) / pf::TimeSpan::TicksPerMillisecond;
}

pf::DateTime IngameTimeSync::Now() const { return pf::DateTime::Now().AddMilliseconds(static_cast<double>(delta)); }

pf::DateTime IngameTimeSync::UtcNow() const {
    return pf::DateTime::UtcNow().AddMilliseconds(static_cast<double>(delta));
}

// A stamp is the server's word: one so far out that the sums overflow is
// ignored rather than wrapping the clock.
void IngameTimeSync::Update(std::int64_t serverTime, std::int64_t roundTrip) {
    if (roundTrip >= minRtt_) return;
    std::int64_t at = 0, offset = 0;
    if (__builtin_add_overflow(serverTime, roundTrip / 2, &at) ||
        __builtin_sub_overflow(at, DeviceTime(), &offset))
        return;
    delta = offset;
    minRtt_ = roundTrip;
}

void IngameTimeSync::Adjust(std::int64_t serverTime) {
    std::int64_t behind = 0, moved = 0;
    if (__builtin_sub_overflow(PosixTime(), serverTime, &behind)) return;
    if (behind < 0 && (behind == INT64_MIN || __builtin_add_overflow(delta, -behind, &moved))) return;
    delay = behind;
    if (delay < 0) delta = moved;
}
