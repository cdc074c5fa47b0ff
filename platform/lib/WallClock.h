#pragma once
// The one place the client reads the wall clock. DateTime::UtcNow/Now/Today
// ask it, so a test installs a ManualWallClock and moves time by hand
// instead of sleeping.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace pf {

class DateTime;
class TimeSpan;

class WallClock {
public:
    // Returns UTC now as DateTime ticks (100 ns since 0001-01-01).
    using Source = std::function<int64_t()>;

    static int64_t UtcNowTicks();
    // An empty source restores the system clock. Safe to call from any thread.
    static void SetSource(Source source);
    static void ResetSource() { SetSource({}); }
    static int64_t SystemUtcNowTicks();
};

// A hand-moved clock; installs itself on construction and puts back the
// previous source on destruction.
class ManualWallClock {
public:
    explicit ManualWallClock(int64_t utcTicks);
    explicit ManualWallClock(const DateTime& start); // Local/Unspecified taken as local time
    ~ManualWallClock();
    ManualWallClock(const ManualWallClock&) = delete;
    ManualWallClock& operator=(const ManualWallClock&) = delete;

    int64_t Ticks() const { return ticks_->load(); }
    void SetTicks(int64_t utcTicks) { ticks_->store(utcTicks); }
    void Set(const DateTime& value);
    void Advance(const TimeSpan& by);

private:
    std::shared_ptr<std::atomic<int64_t>> ticks_;
    WallClock::Source previous_;
};

} // namespace pf
