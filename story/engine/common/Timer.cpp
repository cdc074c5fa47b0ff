/*
 * Adds up frame deltas until the duration is reached, on top of RoutineRunner, whose hooks it
 * overrides; the end of a cycle either completes the timer or restarts it.
 */
#include "story/engine/common/Timer.h"

#include "platform/engine/Time.h"

namespace Kestrova {

Timer::Timer(float duration, bool loop, bool ignoreTimeScale, pf::ScriptBehaviour* routineContainer,
             std::function<void()> onCompleted, std::function<void()> onLoop)
    : RoutineRunner(routineContainer), loop_(loop), ignoreTimeScale_(ignoreTimeScale), duration_(duration) {
    if (onCompleted) OnCompleted.Add(std::move(onCompleted));
    if (onLoop) OnLoop.Add(std::move(onLoop));
}

void Timer::Run() {
    elapsedTime_ = 0;
    RoutineRunner::Run();
}

void Timer::Run(float duration, bool loop, bool ignoreTimeScale) {
    elapsedTime_ = 0;
    duration_ = duration;
    loop_ = loop;
    ignoreTimeScale_ = ignoreTimeScale;
    RoutineRunner::Run();
}

void Timer::Stop() {
    RoutineRunner::Stop();
    // HandleOnCompleted reads this again after OnLoop, so a handler that calls Stop prevents the
    // restart.
    loop_ = false;
}

void Timer::HandleOnCompleted() {
    if (!loop_ || duration_ <= 0) {
        RoutineRunner::HandleOnCompleted();
        return;
    }
    if (!OnLoop.Empty()) OnLoop.Raise();
    // OnLoop may have stopped the timer; then the cycle does not restart.
    if (!loop_) return;
    StopRoutine();
    // Run sets the elapsed time to 0, so overshoot is not carried over: a 1 s cycle ending at 1.02
    // s restarts from 0.
    Run();
}

bool Timer::LoopCondition() { return elapsedTime_ < duration_; }

void Timer::OnRoutineTick() {
    RoutineRunner::OnRoutineTick();
    elapsedTime_ += ignoreTimeScale_ ? pf::Time::UnscaledDeltaTime() : pf::Time::DeltaTime();
}

} // namespace Kestrova
