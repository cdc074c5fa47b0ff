#pragma once
// Routines: C++20 coroutines that run on a host (a script behaviour or the
// persistent global host) and are resumed by the frame loop.
//
//     pf::Routine Blink(Widget* w) {
//         for (;;) { w->Toggle(); co_await pf::WaitForSeconds(0.5f); }
//     }
//     auto handle = scheduler.Start(host, Blink(w), "Blink");
//
// The wait kinds are in Wait.h. Rules the game code relies on:
// - Calling a routine function only makes the routine; its body does not
//   run until it is started. Start runs the first step (up to the first
//   wait) inside the call, before the handle returns. A routine that is
//   never started is dropped without running.
// - Starting on a host that cannot run routines fails: logged, the body
//   never runs, and the handle reads "no handle".
// - A routine belongs to its host, not to the routine or object that
//   started it. It ends silently, without another step, when its host is
//   destroyed or its object deactivated (the host's routine epoch changes;
//   see RoutineHost.h), even if the object is shown again in the same frame.
//   Disabling only the component does not stop it.
// - Stopping a routine from inside its own step (itself, its host's
//   routines, or the host object) lets that step run to its next wait; then
//   the routine ends without resuming.
// - An exception escaping a routine ends that routine only, is logged
//   with the routine's name and host, and the frame goes on. Inside nested
//   routines it travels up to the awaiting routine first, which may catch it.
// - Every wait lasts at least until the phase after the one it was made in,
//   so a wait of zero or negative seconds, on "no handle", or on something
//   already finished still takes one frame.
// - Decided: `co_await Child()` runs the child as part of this routine; when
//   the child ends inside its first step (or at any later step) the parent
//   continues in the same frame, as a function call would. Waiting on a
//   handle of a routine started elsewhere takes at least one frame.
// - Stop(host, name) stops every routine of that host started under that name.
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/RoutineHost.h"

namespace pf {

class RoutineScheduler;
class DelayedCalls;
class AsyncOperation;

// Time as routines and delayed calls see it. The default reads the engine's
// Time and Application; tests may give their own.
class RoutineClock {
public:
    virtual ~RoutineClock() = default;
    // Seconds since start following the time scale (Time.time in game code).
    virtual double ScaledTime() const = 0;
    // Seconds since start, ignoring the time scale.
    virtual double RealTime() const = 0;
    // Advances once per frame, before any of the frame's phases.
    virtual std::int64_t FrameCount() const = 0;
    virtual bool HasFocus() const = 0;
};

// Reads pf::Time (scaled time, realtime since startup, frame count) and
// pf::Application (focus).
const RoutineClock& EngineRoutineClock();

namespace detail {

enum class WaitPhase : unsigned char { Update, Fixed, EndOfFrame };

// What a suspended routine waits for: the phase that may resume it and,
// when set, a condition polled in that phase that is true while waiting.
struct RoutineWait {
    WaitPhase phase = WaitPhase::Update;
    std::function<bool()> keepWaiting;
};

struct RoutineRun; // one started routine; defined in Routine.cpp
struct RoutinePromise;

// Records where `leaf` waits; called by every awaiter on suspension.
void SuspendRun(RoutinePromise& promise, std::coroutine_handle<> leaf, RoutineWait wait);
const RoutineClock& ClockOf(const RoutinePromise& promise);

// Built-in waits describe themselves (Wait.h).
template <class W>
concept MakesRoutineWait = requires(const W& w, const RoutineClock& clock) {
    { w.MakeWait(clock) } -> std::same_as<RoutineWait>;
};
// A custom waitable: polled once per frame, true while waiting.
template <class W>
concept CustomWaitable = requires(W& w) {
    { w.KeepWaiting() } -> std::convertible_to<bool>;
};
// Anything that finishes and then gives a result (tasks).
template <class W>
concept PolledResult = requires(W& w) {
    { w.IsCompleted() } -> std::convertible_to<bool>;
    w.GetResult();
};

template <class T>
struct IsSharedAsyncOperation : std::false_type {};
template <class T>
    requires std::is_base_of_v<AsyncOperation, T>
struct IsSharedAsyncOperation<std::shared_ptr<T>> : std::true_type {};

} // namespace detail

class RoutineHandle;

// The coroutine return type.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // Drops a routine that was never started (or was awaited to its end).
    ~Routine();

    // True while this object holds a routine not yet handed to a scheduler.
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    friend struct detail::RoutinePromise;
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What game code knows as a Coroutine object: names one started routine. A
// default handle is "no handle" (a failed start). A handle stays set after
// its routine ends; IsRunning() tells.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const { return static_cast<bool>(run_); }
    bool IsRunning() const;
    // The name given at start (empty for routines started by value).
    const std::string& Name() const;
    // Runs `callback` once when the routine ends for any reason (finished,
    // stopped, failed, host gone); at once when it already has. Nothing
    // for "no handle".
    void WhenEnded(std::function<void()> callback) const;

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.run_ == b.run_; }

private:
    friend class RoutineScheduler;
    friend struct detail::RoutinePromise;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}
    std::shared_ptr<detail::RoutineRun> run_;
};

namespace detail {

struct RoutinePromise {
    RoutineRun* run = nullptr;         // set when started (or when awaited as a child)
    std::coroutine_handle<> parent;    // the awaiting routine when nested
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> self) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // `co_yield nullptr`: a script's "yield return null", one frame.
    struct FrameAwaiter {
        RoutinePromise* promise;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { SuspendRun(*promise, h, RoutineWait{}); }
        void await_resume() noexcept {}
    };
    FrameAwaiter yield_value(std::nullptr_t) { return {this}; }

    // Polls a condition in the wait's phase; resumes with `Result`'s value.
    template <class Get>
    struct PolledAwaiter {
        RoutinePromise* promise;
        RoutineWait wait;
        Get get;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { SuspendRun(*promise, h, std::move(wait)); }
        decltype(auto) await_resume() { return get(); }
    };
    template <class Get>
    PolledAwaiter<Get> Polled(RoutineWait wait, Get get) {
        return PolledAwaiter<Get>{this, std::move(wait), std::move(get)};
    }

    // A nested routine runs as a child of this one.
    struct ChildAwaiter {
        Routine child;
        bool await_ready() noexcept { return !child.handle_; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent);
        void await_resume();
    };

    ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{std::move(child)}; }
    // Waiting on a routine started elsewhere; "no handle" lasts one frame.
    PolledAwaiter<void (*)()> await_transform(const RoutineHandle& handle);

    template <class W>
        requires MakesRoutineWait<std::remove_cvref_t<W>>
    auto await_transform(W&& w) {
        return Polled(w.MakeWait(ClockOf(*this)), [] {});
    }
    template <class W>
        requires(CustomWaitable<std::remove_reference_t<W>> && !MakesRoutineWait<std::remove_cvref_t<W>>)
    auto await_transform(W&& w) {
        // `w` outlives the suspension: a temporary lives to the end of the
        // co_await expression, an lvalue belongs to the routine.
        auto* p = &w;
        return Polled(RoutineWait{WaitPhase::Update, [p] { return static_cast<bool>(p->KeepWaiting()); }}, [] {});
    }
    template <class W>
        requires CustomWaitable<W>
    auto await_transform(const std::shared_ptr<W>& w) {
        std::shared_ptr<W> keep = w;
        return Polled(RoutineWait{WaitPhase::Update,
                                  keep ? std::function<bool()>([keep] { return static_cast<bool>(keep->KeepWaiting()); })
                                       : std::function<bool()>()},
                      [] {});
    }
    // An engine asynchronous operation; a null operation lasts one frame.
    template <class Op>
        requires IsSharedAsyncOperation<std::remove_cvref_t<Op>>::value
    auto await_transform(Op&& op) {
        std::shared_ptr<AsyncOperation> keep = op;
        return Polled(RoutineWait{WaitPhase::Update,
                                  keep ? std::function<bool()>([keep] { return !IsDoneOf(*keep); })
                                       : std::function<bool()>()},
                      [] {});
    }
    // Tasks and other results: resumes in the frame after completion with
    // the result (or its exception).
    template <class W>
        requires(PolledResult<std::remove_reference_t<W>> && !CustomWaitable<std::remove_reference_t<W>>)
    auto await_transform(W&& w) {
        auto* p = &w;
        return Polled(RoutineWait{WaitPhase::Update, [p] { return !p->IsCompleted(); }},
                      [p]() -> decltype(auto) { return p->GetResult(); });
    }

    static bool IsDoneOf(const AsyncOperation& op);
};

} // namespace detail

// Owned by the engine; one per engine. Not thread-safe: main thread only.
class RoutineScheduler {
public:
    // Logs failed starts and routine faults; the default writes through
    // pf::Log (Error for failed starts, Exception for faults).
    using LogSink = FaultSink;

    RoutineScheduler();
    explicit RoutineScheduler(const RoutineClock& clock);
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Drops every routine without resuming it.
    ~RoutineScheduler();

    const RoutineClock& Clock() const { return *clock_; }
    DelayedCalls& Delayed() { return *delayed_; }

    // An empty routine is pf::ArgumentNullException.
    RoutineHandle Start(RoutineHost& host, Routine routine, std::string name = {});
    void Stop(const RoutineHandle& handle);
    void Stop(RoutineHost& host, std::string_view name);
    void StopAll(RoutineHost& host);
    // Test reset: every routine of every host.
    void StopEverything();

    std::size_t RunningCount() const;
    std::size_t RunningCount(const RoutineHost& host) const;

    // --- driven by the engine, in frame order ---
    // Inside each fixed pass, after FixedUpdate: fixed-step waits.
    void RunFixedPhase();
    // After Update: frame, time, condition and operation waits, then the
    // due delayed calls.
    void RunUpdatePhase();
    // After rendering: end-of-frame waits.
    void RunEndOfFramePhase();
    // Ends routines whose host is gone or was deactivated; each phase also
    // does this for the routines it visits.
    void Sweep();

    void SetLogSink(LogSink sink);
    void Log(bool isException, const std::string& text) const;

private:
    friend struct detail::RoutinePromise;
    friend void detail::SuspendRun(detail::RoutinePromise&, std::coroutine_handle<>, detail::RoutineWait);
    void RunPhase(detail::WaitPhase phase);
    void Resume(const std::shared_ptr<detail::RoutineRun>& run);
    void End(detail::RoutineRun& run);
    void Compact();
    std::int64_t StampFor(detail::WaitPhase phase) const;

    const RoutineClock* clock_;
    std::unique_ptr<DelayedCalls> delayed_;
    std::vector<std::shared_ptr<detail::RoutineRun>> runs_;
    std::int64_t fixedPasses_ = 0;
    std::int64_t endPasses_ = 0;
    int phaseDepth_ = 0;
    LogSink log_;
};

} // namespace pf
