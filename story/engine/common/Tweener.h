#pragma once
// Runs a tween value from 0 to 1 over its duration, one step per frame. The
// frame's delta is added before the value is applied, so the first value
// lands in the start frame and the last applied percent is exactly 1; the
// step that finds the elapsed time still within the duration (≤) applies
// once more, clamped.
//
// The engine keeps one tweener per animated property: it completes a running
// one instantly (the property jumps to the old target) and runs it again
// with the new value.
#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/Time.h"
#include "story/engine/common/RoutineRunner.h"
#include "story/engine/common/TweenValues.h"

namespace Kestrova {

template <class TValue>
requires std::is_base_of_v<ITweenValue, TValue>
class Tweener : public RoutineRunner {
public:
    explicit Tweener(pf::ScriptBehaviour* routineContainer = nullptr, std::function<void()> onCompleted = {})
        : RoutineRunner(routineContainer) {
        if (onCompleted) OnCompleted.Add(std::move(onCompleted));
    }
    explicit Tweener(const TValue& tweenValue, pf::ScriptBehaviour* routineContainer = nullptr,
                     std::function<void()> onCompleted = {})
        : Tweener(routineContainer, std::move(onCompleted)) {
        tweenValue_ = tweenValue;
    }

    const TValue& TweenValue() const { return tweenValue_; }

    bool CanBeInstantlyCompleted() const override { return true; }

    // A duration of 0 or less applies the end value and completes at once,
    // also after an earlier run completed (a run always starts afresh).
    void Run() override {
        elapsedTime_ = 0;
        if (tweenValue_.TweenDuration() <= 0) {
            if (IsRunning() || IsCompleted()) Reset();
            CompleteInstantly();
        } else {
            RoutineRunner::Run();
        }
    }
    void Run(const TValue& tweenValue) {
        tweenValue_ = tweenValue;
        Run();
    }
    pf::Task<RoutineRunner*> RunAsync(const TValue& tweenValue) {
        Run(tweenValue);
        pf::Task<RoutineRunner*> completion = CompletionTask();
        co_return co_await completion;
    }
    using RoutineRunner::RunAsync;

    // Applies the end value (even when already completed), then completes.
    void CompleteInstantly() override {
        tweenValue_.TweenValue(1.0f);
        RoutineRunner::CompleteInstantly();
    }

protected:
    bool LoopCondition() override { return elapsedTime_ <= tweenValue_.TweenDuration(); }
    void OnRoutineTick() override {
        RoutineRunner::OnRoutineTick();
        elapsedTime_ += tweenValue_.IsTimeScaleIgnored() ? pf::Time::UnscaledDeltaTime() : pf::Time::DeltaTime();
        const float percent = std::clamp(elapsedTime_ / tweenValue_.TweenDuration(), 0.0f, 1.0f);
        tweenValue_.TweenValue(percent);
    }

private:
    TValue tweenValue_;
    float elapsedTime_ = 0;
};

} // namespace Kestrova
