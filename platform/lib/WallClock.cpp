#include "platform/lib/WallClock.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "platform/lib/DateTime.h"

namespace pf {
namespace {

std::mutex& SourceMutex() {
    static std::mutex m;
    return m;
}

WallClock::Source& CurrentSource() {
    static WallClock::Source source;
    return source;
}

// Whether a source is set, read without the lock: the system clock is asked
// many times a frame (every received message stamps its time).
std::atomic<bool>& HasSource() {
    static std::atomic<bool> has{false};
    return has;
}

WallClock::Source Exchange(WallClock::Source next) {
    std::lock_guard lock(SourceMutex());
    std::swap(CurrentSource(), next);
    HasSource().store(static_cast<bool>(CurrentSource()), std::memory_order_release);
    return next;
}

} // namespace

int64_t WallClock::SystemUtcNowTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime::UnixEpochTicks + ticks.count();
}

int64_t WallClock::UtcNowTicks() {
    if (!HasSource().load(std::memory_order_acquire)) return SystemUtcNowTicks();
    Source source;
    {
        std::lock_guard lock(SourceMutex());
        source = CurrentSource();
    }
    // Called outside the lock so a source may itself read other clocks.
    return source ? source() : SystemUtcNowTicks();
}

void WallClock::SetSource(Source source) { Exchange(std::move(source)); }

ManualWallClock::ManualWallClock(int64_t utcTicks) : ticks_(std::make_shared<std::atomic<int64_t>>(utcTicks)) {
    auto ticks = ticks_;
    previous_ = Exchange([ticks] { return ticks->load(); });
}

ManualWallClock::ManualWallClock(const DateTime& start) : ManualWallClock(start.ToUniversalTime().Ticks()) {}

ManualWallClock::~ManualWallClock() { Exchange(std::move(previous_)); }

void ManualWallClock::Set(const DateTime& value) { ticks_->store(value.ToUniversalTime().Ticks()); }

void ManualWallClock::Advance(const TimeSpan& by) { ticks_->fetch_add(by.Ticks()); }

} // namespace pf
