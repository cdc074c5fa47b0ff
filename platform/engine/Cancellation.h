#pragma once
// Cancellation as .NET's CancellationTokenSource and CancellationToken give
// it (sources, tokens, linked sources, callbacks), plus the real-time timers
// that CancelAfter and pf::Delay run on.
//
// - Sources and tokens are handles: copies name the same source.
// - Cancel() sets the flag first, then runs the registered callbacks once,
//   the latest registered first (.NET's order). Every callback runs
//   even if one throws; the first exception then reaches the caller of
//   Cancel(). A callback registered on a cancelled token runs at once.
// - A linked source is cancelled when any of its sources is; Dispose()
//   detaches it from them and stops a pending CancelAfter.
// - A default token can never be cancelled.
// - Timers are checked once a frame by RealTimeTimers::Pump() (the engine
//   calls it), against the engine's real time: nothing sleeps, and a timer
//   never fires inside the call that sets it, even with a delay of 0.
// - Cancellation may be requested from any thread; callbacks then run on
//   that thread. Timers are main-thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace pf {

namespace detail {
struct CancellationState;
}

// Undoes one Register; doing nothing once the callback ran.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    void Dispose();
    explicit operator bool() const { return id_ != 0; }

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    // pf::OperationCanceledException("The operation was canceled.").
    void ThrowIfCancellationRequested() const;
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state_ == b.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    void Cancel();
    // Cancels after this many seconds of real time (engine clock). A later
    // call replaces the pending one; negative is ArgumentOutOfRangeException.
    void CancelAfter(double seconds);
    void CancelAfterMilliseconds(int milliseconds) { CancelAfter(milliseconds / 1000.0); }
    void Dispose();

    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

private:
    std::shared_ptr<detail::CancellationState> state_;
};

// Once-a-frame timers on the engine's real time.
class RealTimeTimers {
public:
    using Id = std::uint64_t;

    // Runs `callback` in the first Pump at or after `seconds` from now.
    static Id After(double seconds, std::function<void()> callback);
    static void Cancel(Id id);
    // Called by the engine once a frame. A callback that throws is
    // reported to the task fault sink and the other timers still run.
    static void Pump();
    static std::size_t PendingCount();
    // The time source; empty restores the engine's (Time's real time
    // since startup).
    static void SetClock(std::function<double()> realSeconds);
    static double Now();
    // Test reset: drops every timer and restores the clock.
    static void Reset();
};

} // namespace pf
