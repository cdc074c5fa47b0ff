#pragma once
// Calls of a host's method by name after a delay, once or repeating (the
// Invoke family game code calls). The engine's RoutineScheduler owns one and
// runs the due calls after its routine phase; hosts forward their Invoke
// members here with themselves as the host.
//
// Decided:
// - Time is scaled: a time scale of 0 holds every call with a delay above 0.
// - A call scheduled with a delay of 0 or less, or a repeating call with a
//   first delay of 0 or less, runs in this frame's pass after Update (not
//   inside the call that schedules it); scheduled from inside the pass, or
//   after it, it runs in the next frame's pass.
// - Scheduling a name that is already pending on the host replaces the
//   pending call: only the later schedule stays.
// - A repeating call keeps its cadence (next = previous due time + rate)
//   and runs at most once per pass, so a long frame never becomes a burst.
//   A rate of 0 or less, or a NaN delay, is pf::ArgumentOutOfRangeException.
// - Deactivating or destroying the host cancels its calls (the host's
//   routine epoch changes, see RoutineHost.h); disabling only the component
//   does not.
// - A call may cancel itself or others, or schedule more, from inside the
//   called method; a cancelled call that has not run yet in this pass does
//   not run.
// - An unknown name is logged when it comes due (and dropped, repeating or
//   not); a method that throws is logged and, if repeating, stays scheduled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/RoutineHost.h"

namespace pf {

class RoutineClock;

class DelayedCalls {
public:
    // Calls `name` on the host; false when the host has no such method.
    using Caller = std::function<bool(RoutineHost& host, std::string_view name)>;
    using LogSink = FaultSink;

    explicit DelayedCalls(const RoutineClock& clock);
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;
    ~DelayedCalls();

    void SetCaller(Caller caller);
    void SetLogSink(LogSink sink);

    void Invoke(RoutineHost& host, std::string name, float delaySeconds);
    void InvokeRepeating(RoutineHost& host, std::string name, float firstSeconds, float rateSeconds);
    bool IsInvoking(const RoutineHost& host, std::string_view name) const;
    bool IsInvoking(const RoutineHost& host) const;
    void CancelInvoke(const RoutineHost& host, std::string_view name);
    void CancelInvoke(const RoutineHost& host);
    // Test reset.
    void CancelEverything();
    std::size_t PendingCount() const;

    // Runs the calls due at the clock's scaled time.
    void RunDue();

private:
    struct Entry;
    void Schedule(RoutineHost& host, std::string name, double first, double rate, bool repeating);
    bool Live(const Entry& entry) const;
    void Log(bool isException, const std::string& text) const;

    const RoutineClock* clock_;
    Caller caller_;
    LogSink log_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextSequence_ = 1;
    bool running_ = false;
};

} // namespace pf
