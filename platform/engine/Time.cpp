/*
 * Keeps one process-wide set of frame clocks behind static functions that read and write a single
 * shared TimeState. BeginFrame moves the scaled and unscaled clocks once per frame; BeginFixedPass
 * then moves the fixed clock towards the scaled one, a step per call, until it returns false.
 * While a pass is open, DeltaTime and TimeAsDouble answer from the fixed clock instead. Real time
 * is separate and comes from whichever RealClock is installed.
 */
#include "platform/engine/Time.h"

#include "platform/lib/Exceptions.h"

#include <chrono>
#include <cmath>
#include <string>

namespace pf {

namespace {

long long SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Accumulated float steps drift against accumulated frame deltas; a step
// landing within a microsecond of the frame time counts as due.
constexpr double kFixedSlack = 1e-6;

// Running totals are doubles so that small frame deltas still add up after hours of play; the
// settings stay float, as the public setters take them.
struct TimeState {
    int frameCount = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    bool inFixed = false;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int captureFramerate = 0;
    std::shared_ptr<RealClock> clock = std::make_shared<SteadyRealClock>();
};

// Built on the first call, so the default clock counts from the first use of Time, not from
// process start.
TimeState& State() {
    static TimeState state;
    return state;
}

// Setters call this before their range check because comparisons with NaN are false: NaN < 0 would
// let it through.
void RequireFinite(double value, const char* what) {
    if (!std::isfinite(value)) throw ArgumentException(std::string(what) + " must be a finite number");
}

} // namespace

SteadyRealClock::SteadyRealClock() : startNanos_(SteadyNanos()) {}

// The subtraction is done in integers before converting, which keeps nanosecond precision however
// large the steady clock's own count is.
double SteadyRealClock::Seconds() const { return static_cast<double>(SteadyNanos() - startNanos_) * 1e-9; }

ManualClock::ManualClock(double startSeconds) : seconds_(startSeconds) {
    RequireFinite(startSeconds, "ManualClock start");
}

void ManualClock::OnFrame(double realDeltaSeconds) {
    if (followFrames_) seconds_ += realDeltaSeconds;
}

void ManualClock::Advance(double seconds) {
    RequireFinite(seconds, "ManualClock step");
    if (seconds < 0) throw ArgumentException("ManualClock step must not be negative: " + std::to_string(seconds));
    seconds_ += seconds;
}

float Time::DeltaTime() {
    const TimeState& s = State();
    return s.inFixed ? s.fixedDeltaTime : static_cast<float>(s.deltaTime);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::TimeSinceStart() { return static_cast<float>(TimeAsDouble()); }
double Time::TimeAsDouble() {
    const TimeState& s = State();
    return s.inFixed ? s.fixedTime : s.time;
}
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return State().unscaledTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
double Time::RealtimeSinceStartupAsDouble() { return State().clock->Seconds(); }

float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    RequireFinite(seconds, "fixedDeltaTime");
    if (seconds <= 0) throw ArgumentException("fixedDeltaTime must be positive: " + std::to_string(seconds));
    State().fixedDeltaTime = seconds;
}
float Time::FixedTime() { return static_cast<float>(State().fixedTime); }
bool Time::InFixedTimeStep() { return State().inFixed; }

float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    RequireFinite(scale, "timeScale");
    if (scale < 0) throw ArgumentException("timeScale must not be negative: " + std::to_string(scale));
    State().timeScale = scale;
}

float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    RequireFinite(seconds, "maximumDeltaTime");
    if (seconds <= 0) throw ArgumentException("maximumDeltaTime must be positive: " + std::to_string(seconds));
    State().maximumDeltaTime = seconds;
}

int Time::CaptureFramerate() { return State().captureFramerate; }
void Time::SetCaptureFramerate(int framesPerSecond) { State().captureFramerate = framesPerSecond > 0 ? framesPerSecond : 0; }

int Time::FrameCount() { return State().frameCount; }

void Time::BeginFrame(double realDeltaSeconds) {
    RequireFinite(realDeltaSeconds, "frame delta");
    if (realDeltaSeconds < 0)
        throw ArgumentException("frame delta must not be negative: " + std::to_string(realDeltaSeconds));
    TimeState& s = State();
    // Both refusals come before the clock is told or a total changes, so a rejected frame leaves
    // the state as it was.
    if (s.inFixed) throw InvalidOperationException("Time::BeginFrame called inside a fixed pass");
    s.clock->OnFrame(realDeltaSeconds);
    // The clock above got the real delta; only the frame clocks use the capture step. At 50 frames
    // per second a frame counts 0.02 s however long it took.
    const double frame = s.captureFramerate > 0 ? 1.0 / s.captureFramerate : realDeltaSeconds;
    s.unscaledDeltaTime = frame;
    s.unscaledTime += frame;
    // The cap applies before the scale: a 0.5 s frame with maximum 0.25 and scale 2 adds 0.5 to
    // scaled time, and unscaled time also grows by 0.5.
    s.deltaTime = std::min(frame, static_cast<double>(s.maximumDeltaTime)) * s.timeScale;
    s.time += s.deltaTime;
    ++s.frameCount;
}

bool Time::BeginFixedPass() {
    TimeState& s = State();
    if (s.inFixed) throw InvalidOperationException("Time::BeginFixedPass called inside a fixed pass");
    // With step 0.02 and scaled time 0.05, passes run at 0.02 and 0.04; the next would reach 0.06,
    // so it returns false and the remaining 0.01 carries over to later frames.
    if (s.fixedTime + s.fixedDeltaTime > s.time + kFixedSlack) return false;
    s.fixedTime += s.fixedDeltaTime;
    // Stays set until EndFixedPass; opening another pass or frame before that throws.
    s.inFixed = true;
    return true;
}

void Time::EndFixedPass() { State().inFixed = false; }

void Time::SetRealClock(std::shared_ptr<RealClock> clock) {
    // A fresh steady clock starts at zero, so real time restarts when null is passed.
    State().clock = clock ? std::move(clock) : std::make_shared<SteadyRealClock>();
}
// The reference does not keep the clock alive: it may dangle once SetRealClock, UseManualClock or
// Reset installs another.
RealClock& Time::GetRealClock() { return *State().clock; }

std::shared_ptr<ManualClock> Time::UseManualClock(double startSeconds) {
    // Ownership is shared with the caller, whose later Advance calls show up in
    // RealtimeSinceStartup.
    auto clock = std::make_shared<ManualClock>(startSeconds);
    State().clock = clock;
    return clock;
}

// Replaces settings, totals and an open fixed pass alike. A ManualClock still held by a test is no
// longer read.
void Time::Reset() { State() = TimeState{}; }

} // namespace pf
