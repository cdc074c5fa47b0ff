/*
 * Turns wait objects into a RoutineWait made of the Update phase and a function that returns true
 * while the routine must keep waiting. The timed waits differ only in the clock they read, while
 * the others ask a caller's predicate or the focus state.
 */
#include "platform/engine/Wait.h"

#include "platform/lib/Exceptions.h"

namespace pf {

namespace {
// Frame times are sums of deltas: ten frames of 0.1 s add up to just under
// 1 s. Without this slack a 1 s wait would take an eleventh frame.
constexpr double kDeadlineSlack = 1e-6;
} // namespace

detail::RoutineWait WaitForSeconds::MakeWait(const RoutineClock& clock) const {
    // Awaited at 2.0 for 1 s, the deadline is 2.999999.
    const double deadline = clock.ScaledTime() + seconds_ - kDeadlineSlack;
    // The function holds the clock by pointer and the deadline by value, so the clock must outlive
    // the wait but this object need not.
    const RoutineClock* c = &clock;
    return {detail::WaitPhase::Update, [c, deadline] { return c->ScaledTime() < deadline; }};
}

detail::RoutineWait WaitForSecondsRealtime::MakeWait(const RoutineClock& clock) const {
    const double deadline = clock.RealTime() + seconds_ - kDeadlineSlack;
    const RoutineClock* c = &clock;
    return {detail::WaitPhase::Update, [c, deadline] { return c->RealTime() < deadline; }};
}

WaitUntil::WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {
    // Tests the member because the parameter has been moved from.
    if (!predicate_) throw ArgumentNullException("WaitUntil: predicate is empty");
}

detail::RoutineWait WaitUntil::MakeWait(const RoutineClock&) const {
    // Negated because true means keep waiting; WaitWhile passes its result straight through. The
    // predicate is copied, so this object can be awaited again.
    return {detail::WaitPhase::Update, [p = predicate_] { return !p(); }};
}

WaitWhile::WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {
    if (!predicate_) throw ArgumentNullException("WaitWhile: predicate is empty");
}

detail::RoutineWait WaitWhile::MakeWait(const RoutineClock&) const {
    return {detail::WaitPhase::Update, [p = predicate_] { return p(); }};
}

detail::RoutineWait WaitForFocus::MakeWait(const RoutineClock& clock) const {
    const RoutineClock* c = &clock;
    return {detail::WaitPhase::Update, [c] { return !c->HasFocus(); }};
}

void CustomYieldInstruction::Reset() {
    throw NotSupportedException("a custom yield instruction cannot be reset");
}

} // namespace pf
