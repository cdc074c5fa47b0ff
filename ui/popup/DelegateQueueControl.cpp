/*
 * Plays queued entries in order, one routine per entry. EnqueByTimeTable starts the chain, the
 * routine waits out the head's delay, and DequeueSceanrioStep runs that entry and starts the next
 * routine while entries remain. isEndExcute tells whether a new chain may start, and runsStarted_
 * lets a step notice that its own entry began one.
 */
#include "ui/popup/DelegateQueueControl.h"

#include <exception>
#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/engine/Log.h"

namespace {
// A delay counts as elapsed within this much, as the engine's waits do.
constexpr double kDelayEpsilon = 1e-6;
} // namespace

void DelegateQueueControl::LogRefused(std::string_view method, bool hadTarget) {
    ZuLogger::LogError(std::string("[DelegateQueueControl.addEntry] ") +
                       (hadTarget ? "no queued method named " : "no target for ") + std::string(method));
}

void DelegateQueueControl::addEntry(float delayTime, Action action, pf::Component* target) {
    if (!action) {
        ZuLogger::LogError("[DelegateQueueControl.addEntry] empty action");
        return;
    }
    Entry e;
    e._targetObj = target;
    e.hasTarget = target != nullptr;
    e.methodName = "action";
    e.action = std::move(action);
    e._delayTime = delayTime;
    queue_.push_back(std::move(e));
}

void DelegateQueueControl::EnqueByTimeTable() {
    if (!isEndExcute || queue_.empty()) return;
    isEndExcute = false;
    if (IsActiveAndEnabled()) StartRun();
}

void DelegateQueueControl::StartRun() {
    ++runsStarted_;
    StartRoutine(ExcuteEnqueByTimeTable(), "ExcuteEnqueByTimeTable");
}

void DelegateQueueControl::SkipDelayTime() {
    ZuLogger::Debug("***[DelegateQueueControl] SkipDelayTime");
    // A value below the tolerance ends the wait when the loop next tests its condition. With no
    // delay counting, nothing changes.
    if (currentDelayTime > 0.0) currentDelayTime = -1.0;
}

pf::Routine DelegateQueueControl::ExcuteEnqueByTimeTable() {
    co_await pf::NextFrame{};
    if (queue_.empty()) {
        co_await pf::NextFrame{};
        co_return;
    }
    currentDelayTime = queue_.front()._delayTime;
    while (currentDelayTime > kDelayEpsilon) {
        currentDelayTime -= pf::Time::DeltaTime();
        co_await pf::WaitForFixedUpdate{};
    }
    // The queue is tested again because ClearQueue may have emptied it during the wait.
    if (!queue_.empty()) DequeueSceanrioStep();
}

void DelegateQueueControl::DequeueSceanrioStep() {
    // Goes idle before the last entry runs, so that this entry can call EnqueByTimeTable and get
    // past its isEndExcute test.
    if (queue_.size() <= 1) isEndExcute = true;
    // Moved out and popped before the call, since the action may clear or extend the queue; the
    // local entry keeps the callable alive meanwhile.
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    const unsigned runsBefore = runsStarted_;
    pf::Component* target = entry._targetObj.Get();
    if (entry.hasTarget && !target) {
        ZuLogger::LogWarning("[DelegateQueueControl.DequeueSceanrioStep] target gone, dropped " + entry.methodName);
    } else {
        try {
            if (entry.action)
                entry.action();
            else
                entry._method(*target, entry._params);
        } catch (const std::exception& error) {
            ZuLogger::LogError("[DelegateQueueControl.DequeueSceanrioStep] " + entry.methodName + " threw: " +
                               pf::ExceptionText(error));
        }
    }
    // The method may have cleared the queue, deactivated the control or
    // started a run of its own (it queued after the last entry and called
    // EnqueByTimeTable): ask afresh, and never start a second run.
    if (queue_.empty() || !IsActiveAndEnabled() || runsStarted_ != runsBefore) return;
    // The last entry may have queued more without starting a run, which leaves the flag at idle.
    isEndExcute = false;
    StartRun();
}

void DelegateQueueControl::OnDestroy() { queue_.clear(); }
