#pragma once
// The wait kinds a pf::Routine can `co_await`. Each is a small value that
// may be kept and awaited again: the deadline is taken at each await, not
// when the object is made.
//
// Besides these, a routine can await:
// - `co_yield nullptr`: one frame (a script's "yield return null");
// - another routine `co_await Child()` (nested), or a RoutineHandle;
// - a std::shared_ptr to an AsyncOperation (a null pointer: one frame);
// - any object with `bool KeepWaiting()` (see CustomYieldInstruction),
//   polled once per frame after Update;
// - a pf::Task (resumes in the frame after it completes, with its result).
//
// Scaled waits follow the time scale (0 holds them, 10 runs them ten times
// faster); real-time waits and focus waits do not. A deadline counts as
// reached within a microsecond, so summed frame deltas (10 x 0.1 s) end a
// 1 s wait on the tenth frame rather than the eleventh.
#include <functional>

#include "platform/engine/Routine.h"

namespace pf {

// Until the next frame's routine phase.
struct NextFrame {
    detail::RoutineWait MakeWait(const RoutineClock&) const { return {}; }
};

class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }
    detail::RoutineWait MakeWait(const RoutineClock& clock) const;

private:
    float seconds_;
};

class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }
    detail::RoutineWait MakeWait(const RoutineClock& clock) const;

private:
    float seconds_;
};

// Polled once per frame after Update; an empty predicate is
// pf::ArgumentNullException when made. A predicate that throws ends the
// routine as an exception in its body would.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate);
    detail::RoutineWait MakeWait(const RoutineClock& clock) const;

private:
    std::function<bool()> predicate_;
};

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate);
    detail::RoutineWait MakeWait(const RoutineClock& clock) const;

private:
    std::function<bool()> predicate_;
};

// After rendering, at the end of this frame (the next frame's when awaited
// from the end-of-frame phase itself).
struct WaitForEndOfFrame {
    detail::RoutineWait MakeWait(const RoutineClock&) const { return {detail::WaitPhase::EndOfFrame, {}}; }
};

// After the next fixed step's FixedUpdate (the next fixed pass when awaited
// from inside one). With time scale 0 there are no fixed passes, so it holds.
struct WaitForFixedUpdate {
    detail::RoutineWait MakeWait(const RoutineClock&) const { return {detail::WaitPhase::Fixed, {}}; }
};

// Until the application has focus (at least one frame, as every wait).
struct WaitForFocus {
    detail::RoutineWait MakeWait(const RoutineClock& clock) const;
};

// Base for custom waits written as a script's CustomYieldInstruction:
// true from KeepWaiting while waiting. As an enumerator its current value is
// none and Reset is refused.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() = 0;
    bool MoveNext() { return KeepWaiting(); }
    std::nullptr_t Current() const { return nullptr; }
    // pf::NotSupportedException.
    [[noreturn]] void Reset();
};

} // namespace pf
