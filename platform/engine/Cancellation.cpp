/*
 * Cancellation rests on a state block shared by a source, its copies and its tokens, and delays
 * rest on one process-wide timer table. Cancelling flips the flag and takes the callback list in
 * one locked step, then runs the list with the lock released, so a callback may call back into the
 * same source. A linked source is a callback registered on each parent, and CancelAfter is a timer
 * whose callback cancels. Both hold the state weakly, so neither keeps it alive. A delayed cancel
 * happens only when RealTimeTimers::Pump runs.
 */
#include "platform/engine/Cancellation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <mutex>

#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace detail {

struct CancellationState {
    std::mutex mutex;
    // Set under the mutex but atomic, so that the IsCancellationRequested calls can read it
    // without locking.
    std::atomic<bool> canceled{false};
    // Starts at 1 because a registration with id 0 counts as empty.
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    // The source's own links to its parents and its CancelAfter timer.
    std::vector<CancellationTokenRegistration> links;
    // 0 means no timer is pending; RealTimeTimers hands out ids from 1.
    RealTimeTimers::Id timer = 0;
};

} // namespace detail

namespace {

// Only the first call gets past the flag check, so the callbacks run once. With callbacks 1, 2, 3
// the order is 3, 2, 1; if 3 and 1 both throw, 1 still runs and the exception from 3 is rethrown
// at the end.
void CancelState(detail::CancellationState& state) {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(state.mutex);
        if (state.canceled.load()) return;
        state.canceled.store(true);
        // Swapping the list out lets the callbacks run unlocked; a callback that registers or
        // disposes on this state would otherwise lock the same mutex twice.
        callbacks.swap(state.callbacks);
    }
    std::exception_ptr first;
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
        try {
            it->second();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace

// ---- registration and token ----------------------------------------------

void CancellationTokenRegistration::Dispose() {
    // If the state is already gone there is nothing to remove. Clearing the id afterwards makes a
    // second Dispose harmless and turns the registration false.
    if (auto state = state_.lock()) {
        std::lock_guard lock(state->mutex);
        std::erase_if(state->callbacks, [&](const auto& entry) { return entry.first == id_; });
    }
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->canceled.load(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException("The operation was canceled.");
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!callback) throw ArgumentNullException("CancellationToken.Register: callback is empty");
    if (!state_) return {};
    {
        std::lock_guard lock(state_->mutex);
        // The flag is tested under the lock that CancelState sets it under. A callback therefore
        // either enters the list before it is taken or runs below, and cannot fall between the
        // two.
        if (!state_->canceled.load()) {
            std::uint64_t id = state_->nextId++;
            state_->callbacks.emplace_back(id, std::move(callback));
            return CancellationTokenRegistration(state_, id);
        }
    }
    // Reached only when already cancelled. It runs outside the lock, and its exception goes
    // straight to the caller of Register.
    callback();
    return {};
}

// ---- source ----------------------------------------------------------------

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->canceled.load(); }

void CancellationTokenSource::Cancel() { CancelState(*state_); }

void CancellationTokenSource::CancelAfter(double seconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(seconds >= 0)) throw ArgumentOutOfRangeException("CancelAfter: the delay must be 0 or above");
    if (state_->canceled.load()) return;
    if (state_->timer) RealTimeTimers::Cancel(state_->timer);
    std::weak_ptr<detail::CancellationState> weak = state_;
    // The weak pointer keeps a pending timer from prolonging the state's life. The id is cleared
    // before cancelling because the timer has already left the table.
    state_->timer = RealTimeTimers::After(seconds, [weak] {
        if (auto state = weak.lock()) {
            state->timer = 0;
            CancelState(*state);
        }
    });
}

// Neither cancels nor drops registered callbacks; Cancel still works afterwards.
void CancellationTokenSource::Dispose() {
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(state_->mutex);
        // Each link locks its parent's mutex, so the links are moved out first and two state
        // mutexes are never held together here.
        links.swap(state_->links);
    }
    for (auto& link : links) link.Dispose();
    if (state_->timer) {
        RealTimeTimers::Cancel(state_->timer);
        state_->timer = 0;
    }
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const auto& token : tokens) {
        // A parent already canceled cancels the linked source right here.
        auto reg = token.Register([weak] {
            if (auto state = weak.lock()) CancelState(*state);
        });
        // Locked only after Register returns: a cancelled parent runs the callback inside
        // Register, and that callback takes this same mutex. Such a parent, like a default token,
        // gives an empty registration, which is not stored.
        std::lock_guard lock(linked.state_->mutex);
        if (reg) linked.state_->links.push_back(std::move(reg));
    }
    return linked;
}

// ---- timers ----------------------------------------------------------------

namespace {

struct Timers {
    std::mutex mutex;
    std::map<RealTimeTimers::Id, std::pair<double, std::function<void()>>> pending;
    RealTimeTimers::Id nextId = 1;
    std::function<double()> clock;
    std::uint64_t pumpSerial = 0;
};

Timers& TimerState() {
    static Timers timers;
    return timers;
}

} // namespace

RealTimeTimers::Id RealTimeTimers::After(double seconds, std::function<void()> callback) {
    // A NaN due time would never compare as reached, leaving the timer pending for good.
    if (std::isnan(seconds)) throw ArgumentOutOfRangeException("timer delay is NaN");
    if (!callback) throw ArgumentNullException("timer callback is empty");
    // Now() takes the timer mutex itself, so it must be called before the lock below.
    double due = Now() + std::max(seconds, 0.0);
    auto& t = TimerState();
    std::lock_guard lock(t.mutex);
    Id id = t.nextId++;
    t.pending.emplace(id, std::make_pair(due, std::move(callback)));
    return id;
}

void RealTimeTimers::Cancel(Id id) {
    auto& t = TimerState();
    std::lock_guard lock(t.mutex);
    t.pending.erase(id);
}

// Due timers run in id order, not by due time: if timer 1 is due at 5 and timer 2 at 3, a pump at
// 6 runs 1 first. The time is read once, so slow callbacks make no further timers due in this
// pump.
void RealTimeTimers::Pump() {
    auto& t = TimerState();
    const double now = Now();
    Id limit;
    {
        std::lock_guard lock(t.mutex);
        limit = t.nextId; // timers set by callbacks of this pump wait for the next
    }
    for (;;) {
        std::function<void()> callback;
        {
            std::lock_guard lock(t.mutex);
            // The search restarts from the beginning each round, since a callback may have added,
            // cancelled or reset timers and left an iterator invalid. A timer cancelled by an
            // earlier callback does not run.
            auto it = std::find_if(t.pending.begin(), t.pending.end(),
                                   [&](const auto& entry) { return entry.first < limit && entry.second.first <= now; });
            if (it == t.pending.end()) break;
            callback = std::move(it->second.second);
            t.pending.erase(it);
        }
        try {
            callback();
        } catch (...) {
            ReportTaskFault(std::current_exception());
        }
    }
}

std::size_t RealTimeTimers::PendingCount() {
    auto& t = TimerState();
    std::lock_guard lock(t.mutex);
    return t.pending.size();
}

// Pending timers keep their absolute due times, which are then compared with the new clock's
// readings.
void RealTimeTimers::SetClock(std::function<double()> realSeconds) {
    auto& t = TimerState();
    std::lock_guard lock(t.mutex);
    t.clock = std::move(realSeconds);
}

double RealTimeTimers::Now() {
    auto& t = TimerState();
    std::function<double()> clock;
    {
        std::lock_guard lock(t.mutex);
        // Copied so that the clock function runs unlocked and may itself use the timers.
        clock = t.clock;
    }
    return clock ? clock() : Time::RealtimeSinceStartupAsDouble();
}

void RealTimeTimers::Reset() {
    auto& t = TimerState();
    std::map<Id, std::pair<double, std::function<void()>>> dropped;
    {
        std::lock_guard lock(t.mutex);
        // The callbacks are destroyed after the lock is released, as their captured objects may
        // run code of their own. Ids keep counting up, so an old id cannot match a later timer.
        dropped.swap(t.pending);
        t.clock = nullptr;
    }
}

} // namespace pf
