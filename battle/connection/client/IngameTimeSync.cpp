#include "battle/connection/client/IngameTimeSync.h"

#include "platform/lib/TimeSpan.h"

std::int64_t IngameTimeSync::DeviceTime() {
    // Whole milliseconds, the fraction dropped.
    return (pf::DateTime::UtcNow().Ticks() - pf::DateTime::UnixEpochTicks) / pf::TimeSpan::TicksPerMillisecond;
}

pf::DateTime IngameTimeSync::Now() const { return pf::DateTime::Now().AddMilliseconds(static_cast<double>(delta)); }

pf::DateTime IngameTimeSync::UtcNow() const {
    return pf::DateTime::UtcNow().AddMilliseconds(static_cast<double>(delta));
}

bool IngameTimeSync::IsTime(std::int64_t stamp) { return stamp >= 0 && stamp <= MaxStamp; }

void IngameTimeSync::Update(std::int64_t serverTime, std::int64_t roundTrip) {
    if (roundTrip >= minRtt_ || !IsTime(serverTime) || roundTrip < 0 || roundTrip > MaxStamp) return;
    delta = serverTime + roundTrip / 2 - DeviceTime();
    minRtt_ = roundTrip;
}

bool IngameTimeSync::Adjust(std::int64_t serverTime) {
    if (!IsTime(serverTime)) return false;
    delay = PosixTime() - serverTime;
    if (delay < 0) delta += -delay;
    return true;
}
