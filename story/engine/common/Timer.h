#pragma once
// Counts game time (or real time) over a duration, one step per frame; the
// frame in which it starts is counted. A looping timer raises OnLoop at the
// end of each cycle and starts the next one; it completes only once stopped
// and completed (CompleteInstantly).
//
// Decided: a looping timer of no duration (0 s or less) completes as a
// plain one would: each cycle would end inside its own start, so the next
// start would never return.
#include <functional>

#include "story/engine/common/RoutineRunner.h"

namespace Kestrova {

class Timer : public RoutineRunner {
public:
    explicit Timer(float duration = 0, bool loop = false, bool ignoreTimeScale = false,
                   pf::ScriptBehaviour* routineContainer = nullptr, std::function<void()> onCompleted = {},
                   std::function<void()> onLoop = {});

    pf::Event<> OnLoop;

    bool Loop() const { return loop_; }
    bool IsTimeScaleIgnored() const { return ignoreTimeScale_; }
    float Duration() const { return duration_; }
    float ElapsedTime() const { return elapsedTime_; }

    bool CanBeInstantlyCompleted() const override { return true; }
    void Run() override;
    void Run(float duration, bool loop = false, bool ignoreTimeScale = false);
    // Ends the routine and clears Loop.
    void Stop() override;

protected:
    void HandleOnCompleted() override;
    bool LoopCondition() override;
    void OnRoutineTick() override;

private:
    bool loop_ = false;
    bool ignoreTimeScale_ = false;
    float duration_ = 0;
    float elapsedTime_ = 0;
};

} // namespace Kestrova
