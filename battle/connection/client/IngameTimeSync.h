#pragma once
// The battle server's clock as the client estimates it: the device's UTC time
// plus `delta`.
//
// - The offset comes from the fastest exchange seen so far: a matched reply
//   whose round trip R is below every earlier one sets delta to the reply's
//   stamp S plus R / 2 (truncated) minus the device time; slower ones leave it.
// - Every received message moves the estimate forward when its stamp is ahead
//   of it (delay below 0), so the estimate never lags a stamp it has seen.
//
// Device time is whole milliseconds since 1970-01-01 UTC from pf::WallClock
// (DateTime::UtcNow), so tests move it by hand.
#include <cstdint>
#include <limits>

#include "platform/lib/DateTime.h"

class IngameTimeSync {
public:
    static const pf::DateTime& Epoch() { return pf::DateTime::UnixEpoch; }

    std::int64_t delta = 0; // server time minus device time, ms
    std::int64_t delay = 0; // how far the newest message's stamp lies behind the estimate, ms

    static std::int64_t DeviceTime();
    // The estimated server time, ms since the epoch.
    std::int64_t PosixTime() const { return DeviceTime() + delta; }
    pf::DateTime Now() const;
    pf::DateTime UtcNow() const;

    // A matched reply stamped `serverTime` after a round trip of `roundTrip` ms.
    void Update(std::int64_t serverTime, std::int64_t roundTrip);
    // Any received message stamped `serverTime`.
    void Adjust(std::int64_t serverTime);

    std::int64_t MinRtt() const { return minRtt_; }

private:
    std::int64_t minRtt_ = std::numeric_limits<std::int64_t>::max();
};
