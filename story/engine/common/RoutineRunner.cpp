/*
 * Runs a coroutine on a host component and ties its end to a task that others await. Each start or
 * stop raises a generation number, by which callbacks from an earlier run recognise that they are
 * stale. Finishing the loop completes the task and raises the event; ending early releases the
 * awaiters and installs a fresh task, without the event.
 */
#include "story/engine/common/RoutineRunner.h"

#include "platform/engine/SceneObject.h"
#include "story/engine/common/ApplicationBehaviour.h"

namespace Kestrova {

namespace {
bool CanHost(pf::ScriptBehaviour* host) {
    return host && !host->IsDying() && host->gameObject() && host->gameObject()->ActiveInHierarchy();
}
} // namespace

RoutineRunner::RoutineRunner(pf::ScriptBehaviour* routineContainer, YieldInstruction yieldInstruction)
    : yieldInstruction_(std::move(yieldInstruction)),
      routineContainer_(routineContainer ? routineContainer : ApplicationBehaviour::Singleton()),
      life_(std::make_shared<Life>(Life{this})) {}

RoutineRunner::~RoutineRunner() {
    // The end callback shares this block and may outlive the runner; the null tells it to do
    // nothing.
    life_->self = nullptr;
    if (routine_ && routine_.IsRunning()) {
        if (pf::ScriptBehaviour* host = routineContainer_.Get()) host->StopRoutine(routine_);
    }
    completion_.TrySetResult(nullptr);
}

bool RoutineRunner::IsCompleted() const { return completion_.Task().IsCompleted(); }

bool RoutineRunner::IsRunning() const { return routine_ && routine_.IsRunning(); }

void RoutineRunner::Run() {
    if (IsRunning() || IsCompleted()) Reset();
    pf::ScriptBehaviour* host = routineContainer_.Get();
    if (!CanHost(host)) {
        HandleOnCompleted();
        return;
    }
    const unsigned generation = ++runGeneration_;
    pf::RoutineHandle handle = host->StartRoutine(RoutineLoop());
    // The first step may already have completed the runner or started its
    // next cycle; only a run still current and still going is kept.
    if (runGeneration_ != generation || !handle.IsRunning()) return;
    routine_ = handle;
    // Covers a run ended from outside, such as by its host: awaiters are released unless the loop
    // had already completed the runner.
    handle.WhenEnded([life = life_, generation] {
        RoutineRunner* self = life->self;
        if (!self || self->runGeneration_ != generation || !self->routine_) return;
        self->routine_ = {};
        if (!self->IsCompleted()) self->ReleaseAwaiters();
    });
}

pf::Task<RoutineRunner*> RoutineRunner::RunAsync() {
    Run();
    // Taken after Run(), because a reset inside it replaces the completion source.
    pf::Task<RoutineRunner*> completion = CompletionTask();
    co_return co_await completion;
}

void RoutineRunner::Reset() {
    Stop();
    ReleaseAwaiters();
}

void RoutineRunner::Stop() {
    if (!routine_) return;
    StopRoutine();
    ReleaseAwaiters();
}

void RoutineRunner::StopRoutine() {
    // Raised before the host stops the routine, so the end callback sees an old generation and
    // leaves the awaiters alone.
    ++runGeneration_;
    if (!routine_) return;
    pf::RoutineHandle routine = routine_;
    routine_ = {};
    if (pf::ScriptBehaviour* host = routineContainer_.Get()) host->StopRoutine(routine);
}

void RoutineRunner::ReleaseAwaiters() {
    // The fresh source goes in before the old one is completed, so an awaiter that resumes at once
    // and runs the runner again finds it idle.
    pf::TaskCompletionSource<RoutineRunner*> abandoned = completion_;
    completion_ = {};
    abandoned.TrySetResult(this);
}

void RoutineRunner::CompleteInstantly() {
    if (!CanBeInstantlyCompleted() || IsCompleted()) return;
    Stop();
    HandleOnCompleted();
}

void RoutineRunner::HandleOnCompleted() {
    completion_.TrySetResult(this);
    if (!OnCompleted.Empty()) OnCompleted.Raise();
}

bool RoutineRunner::LoopCondition() { return routineTickCount_ == 0; }

void RoutineRunner::OnRoutineTick() { ++routineTickCount_; }

pf::Routine RoutineRunner::RoutineLoop() {
    while (LoopCondition()) {
        // Counted before the wait: from 0 the default condition allows one wait, then the count of
        // 1 ends the loop.
        OnRoutineTick();
        if (yieldInstruction_) {
            co_await yieldInstruction_();
        } else {
            co_yield nullptr;
        }
    }
    HandleOnCompleted();
}

} // namespace Kestrova
