#pragma once
// A frame-stepped routine run on a host component that completes an
// awaitable task when it ends. Timer and Tweener derive from it.
//
//     Timer wait(0.5f);
//     co_await wait.RunAsync();         // in a task
//     co_await wait;                    // in a routine: waits until completed
//
// - No host given: ApplicationBehaviour's. A missing, dying or inactive host
//   completes the runner inside Run() without a step.
// - Run() on a running or completed runner resets it first, so one runner
//   can be run again and again (one tweener per animated property).
// - Decided: a run that ends without completing (Stop, Reset, a re-run, the
//   host destroyed or deactivated, the runner destroyed) still releases
//   whoever awaits it: their task completes with the runner (none when the
//   runner itself is gone), and the runner reads idle, not completed.
//   Otherwise each abandoned await would hang for ever.
#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Task.h"
#include "platform/lib/Event.h"

namespace Kestrova {

class RoutineRunner {
public:
    // What each step waits for: makes one waiting routine; empty waits one frame.
    using YieldInstruction = std::function<pf::Routine()>;

    explicit RoutineRunner(pf::ScriptBehaviour* routineContainer = nullptr, YieldInstruction yieldInstruction = {});
    virtual ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    pf::Event<> OnCompleted;

    // A routine that awaits the runner waits while this is true.
    bool KeepWaiting() const { return !IsCompleted(); }
    virtual bool IsCompleted() const;
    virtual bool IsRunning() const;
    virtual bool CanBeInstantlyCompleted() const { return true; }

    virtual void Run();
    // Runs, then completes with the runner when it does (or its failure).
    pf::Task<RoutineRunner*> RunAsync();
    virtual void Reset();
    // Ends the routine without completing the runner.
    virtual void Stop();
    virtual void CompleteInstantly();
    void RemoveAllOnCompleteListeners() { OnCompleted.Clear(); }

    pf::Task<RoutineRunner*> CompletionTask() const { return completion_.Task(); }
    auto operator co_await() const { return CompletionTask().operator co_await(); }

protected:
    const YieldInstruction& GetYieldInstruction() const { return yieldInstruction_; }
    void SetYieldInstruction(YieldInstruction instruction) { yieldInstruction_ = std::move(instruction); }
    int RoutineTickCount() const { return routineTickCount_; }
    pf::ScriptBehaviour* RoutineContainer() const { return routineContainer_.Get(); }

    virtual void HandleOnCompleted();
    virtual bool LoopCondition();
    virtual void OnRoutineTick();
    virtual pf::Routine RoutineLoop();

    // Ends the routine on its host (when the host still exists) and forgets
    // it; awaiters keep waiting (a looping timer starting its next cycle).
    void StopRoutine();

private:
    struct Life {
        RoutineRunner* self = nullptr;
    };
    // Releases the awaiters of the current completion and starts a fresh one.
    void ReleaseAwaiters();

    YieldInstruction yieldInstruction_;
    int routineTickCount_ = 0;
    pf::TaskCompletionSource<RoutineRunner*> completion_;
    pf::Ref<pf::ScriptBehaviour> routineContainer_;
    pf::RoutineHandle routine_;
    unsigned runGeneration_ = 0;
    std::shared_ptr<Life> life_;
};

} // namespace Kestrova
