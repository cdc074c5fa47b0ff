#pragma once
// The frame clocks game code reads as the engine's Time class.
//
// One state object sits behind the static facade; Time::Reset() restores it
// for the next test. The engine calls, per frame:
//     Time::BeginFrame(realDeltaSeconds);          // first thing in the frame
//     while (Time::BeginFixedPass()) { ...; Time::EndFixedPass(); }
// Between BeginFixedPass and EndFixedPass, DeltaTime() is FixedDeltaTime()
// and TimeSinceStart() is FixedTime(), as code inside a fixed step expects.
//
// Decided:
// - FrameCount() is 0 before the first frame and n during the n-th frame.
// - MaximumDeltaTime() (default 1/3 s) bounds the scaled clocks only: the
//   scaled delta is min(real, maximum) * timeScale. Unscaled delta and time
//   follow the real frame delta, so real-time waits are not stretched.
// - CaptureFramerate() > 0 replaces the real frame delta by 1/rate for both
//   scaled and unscaled clocks (not for RealtimeSinceStartup, which always
//   reads the clock source).
// - Fixed passes catch up with scaled time: a step is due while the next
//   step's start is not after the frame's scaled time. Since scaled time
//   grows at most MaximumDeltaTime() * timeScale a frame, a stall does not
//   turn into an unbounded burst of steps.
// - Time::Reset() reinstalls the steady clock: a test that waits on real
//   time calls UseManualClock() after it.
// - A time scale below zero, NaN or infinite is refused (ArgumentException);
//   zero pauses scaled time and fixed passes; there is no upper bound
//   (story skip uses 10).
// - RealtimeSinceStartup() reads the installed RealClock (the process steady
//   clock by default). A ManualClock moves only when told, or, with
//   FollowFrames(true) (its default), also by each BeginFrame's real delta,
//   so tests that only step frames still see real time pass.
// - The target frame rate is Application::TargetFrameRate(); it is not
//   duplicated here. Wall-clock time (UTC now, local now, today, the device
//   zone) is platform/lib/WallClock.h, TimeZone.h and DateTime.h.
#include <memory>

namespace pf {

// The source of "real" time since start. Seconds() must never go backwards.
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual double Seconds() const = 0;
    // Told the real delta of every frame; the steady clock ignores it.
    virtual void OnFrame(double /*realDeltaSeconds*/) {}
};

// The process steady clock, counted from the moment this object was made.
class SteadyRealClock final : public RealClock {
public:
    SteadyRealClock();
    double Seconds() const override;

private:
    long long startNanos_;
};

// Test clock: advanced by hand (and by frames unless told otherwise).
class ManualClock final : public RealClock {
public:
    explicit ManualClock(double startSeconds = 0.0);
    double Seconds() const override { return seconds_; }
    void OnFrame(double realDeltaSeconds) override;
    // Refuses negative, NaN and infinite steps (ArgumentException).
    void Advance(double seconds);
    void SetFollowFrames(bool follow) { followFrames_ = follow; }
    bool FollowFrames() const { return followFrames_; }

private:
    double seconds_;
    bool followFrames_ = true;
};

class Time {
public:
    Time() = delete;

    // Per-frame scaled delta (FixedDeltaTime() inside a fixed pass).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since the first frame (FixedTime() inside a fixed pass).
    static float TimeSinceStart();
    static float UnscaledTime();
    // Real seconds since start, read from the clock source at each call.
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    // Double precision counterparts for long sessions.
    static double TimeAsDouble();
    static double UnscaledTimeAsDouble();

    static float FixedDeltaTime();
    // Refuses zero, negative, NaN and infinite steps (ArgumentException).
    static void SetFixedDeltaTime(float seconds);
    // Scaled time the latest fixed step reached: k * step after k steps, so
    // inside a step it is never ahead of the frame's scaled time.
    static float FixedTime();
    static bool InFixedTimeStep();

    static float TimeScale();
    static void SetTimeScale(float scale);

    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    static int CaptureFramerate();
    static void SetCaptureFramerate(int framesPerSecond);

    static int FrameCount();

    // --- driven by the engine ---
    // Refuses negative, NaN and infinite deltas (ArgumentException).
    static void BeginFrame(double realDeltaSeconds);
    // True when a fixed step is due; switches the clocks into it.
    static bool BeginFixedPass();
    static void EndFixedPass();

    // --- set-up and tests ---
    // Installs the real time source; null reinstalls the steady clock.
    static void SetRealClock(std::shared_ptr<RealClock> clock);
    static RealClock& GetRealClock();
    // Installs a ManualClock and returns it.
    static std::shared_ptr<ManualClock> UseManualClock(double startSeconds = 0.0);
    // Back to defaults: frame 0, scale 1, fixed step 0.02, steady clock.
    static void Reset();
};

} // namespace pf
