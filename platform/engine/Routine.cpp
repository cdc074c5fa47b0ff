/*
 * Runs coroutines on behalf of host objects, resuming them in fixed, update and end-of-frame
 * passes. Start takes over the coroutine frame and runs its first step at once; when the routine
 * waits, SuspendRun records the wait, a stamp and the innermost coroutine, and RunPhase resumes
 * that coroutine on a later pass once its condition allows. Stopping, finishing, failing and
 * losing the host all lead to End, which destroys the frame and then runs the end callbacks.
 * Compact later drops the finished records.
 */
#include "platform/engine/Routine.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineHost.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

class TimeRoutineClock final : public RoutineClock {
public:
    double ScaledTime() const override { return Time::TimeAsDouble(); }
    double RealTime() const override { return Time::RealtimeSinceStartupAsDouble(); }
    std::int64_t FrameCount() const override { return Time::FrameCount(); }
    bool HasFocus() const override { return Application::IsFocused(); }
};

} // namespace

const RoutineClock& EngineRoutineClock() {
    static const TimeRoutineClock clock;
    return clock;
}

namespace detail {

struct RoutineRun {
    RoutineScheduler* scheduler = nullptr;
    RoutineHost* host = nullptr;
    std::shared_ptr<LifeRecord> life;
    std::uint32_t epoch = 0;
    std::string name;
    // Copied at start: the host object may be gone by the time we log.
    std::string hostName;
    Routine::Handle root;
    // The innermost suspended coroutine, which Resume continues; it differs from root while a
    // routine awaits a child.
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    std::int64_t stamp = 0;
    bool ended = false;
    // True while a step is on the call stack, when the frame must not be destroyed.
    bool running = false;
    bool notified = false;
    std::vector<std::function<void()>> onEnded;

    // A host that changes its routineEpoch disowns the routines started under the old value, even
    // though it is still alive.
    bool HostAlive() const { return life && !life->destroyed && life->routineEpoch == epoch; }
};

void SuspendRun(RoutinePromise& promise, std::coroutine_handle<> leaf, RoutineWait wait) {
    RoutineRun* run = promise.run;
    if (!run) throw InvalidOperationException("a routine waited before it was started");
    // Marks the pass in which the wait began. A wait made in fixed pass 7 gets stamp 7, is skipped
    // while the count is 7 and becomes eligible in pass 8.
    run->stamp = run->scheduler->StampFor(wait.phase);
    run->wait = std::move(wait);
    run->leaf = leaf;
}

const RoutineClock& ClockOf(const RoutinePromise& promise) {
    if (!promise.run) throw InvalidOperationException("a routine waited before it was started");
    return promise.run->scheduler->Clock();
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> self) noexcept {
    RoutinePromise& p = self.promise();
    if (p.parent) {
        // The parent becomes the leaf again and is resumed directly by the returned handle. A root
        // has no parent, so control goes back to Resume, with the frame kept at its final suspend
        // point for its error to be read.
        if (p.run) p.run->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> RoutinePromise::ChildAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
    RoutinePromise& childPromise = child.handle_.promise();
    // The child shares its parent's run, so a wait inside it suspends the whole chain and the
    // scheduler later resumes the child, not the parent.
    childPromise.run = parent.promise().run;
    childPromise.parent = parent;
    if (childPromise.run) childPromise.run->leaf = child.handle_;
    return child.handle_;
}

void RoutinePromise::ChildAwaiter::await_resume() {
    if (!child.handle_) return;
    // Throws inside the awaiting parent, which may catch it; uncaught, it travels up to the root
    // and is logged by Resume.
    if (auto error = child.handle_.promise().error) std::rethrow_exception(error);
}

RoutinePromise::PolledAwaiter<void (*)()> RoutinePromise::await_transform(const RoutineHandle& handle) {
    RoutineWait wait;
    // The closure owns the run, so ended stays readable after the scheduler has dropped its
    // record. An empty handle sets no condition.
    if (auto run = handle.run_) wait.keepWaiting = [run] { return !run->ended; };
    return PolledAwaiter<void (*)()>{this, std::move(wait), +[] {}};
}

bool RoutinePromise::IsDoneOf(const AsyncOperation& op) { return op.IsDone(); }

} // namespace detail

// ---- Routine --------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// ---- RoutineHandle --------------------------------------------------------

bool RoutineHandle::IsRunning() const { return run_ && !run_->ended; }

const std::string& RoutineHandle::Name() const {
    static const std::string none;
    return run_ ? run_->name : none;
}

void RoutineHandle::WhenEnded(std::function<void()> callback) const {
    if (!run_ || !callback) return;
    // A late callback runs at once, as End has already passed or is about to hand over the list.
    if (run_->ended) {
        callback();
        return;
    }
    run_->onEnded.push_back(std::move(callback));
}

// ---- RoutineScheduler -----------------------------------------------------

RoutineScheduler::RoutineScheduler() : RoutineScheduler(EngineRoutineClock()) {}

RoutineScheduler::RoutineScheduler(const RoutineClock& clock)
    : clock_(&clock), delayed_(std::make_unique<DelayedCalls>(clock)) {
    delayed_->SetLogSink([this](bool isException, const std::string& text) { Log(isException, text); });
}

RoutineScheduler::~RoutineScheduler() {
    // Callbacks and frame destructors must not see a half-destroyed
    // scheduler through a routine that starts another one.
    for (auto& run : runs_) {
        run->onEnded.clear();
        End(*run);
    }
    runs_.clear();
}

RoutineHandle RoutineScheduler::Start(RoutineHost& host, Routine routine, std::string name) {
    if (!routine) throw ArgumentNullException("routine: nothing to start");
    Object* object = host.HostObject();
    std::string hostName = object ? object->Name() : std::string();
    if (!host.CanRunRoutines()) {
        Log(false, "Routine '" + name + "' couldn't be started because the game object '" + hostName +
                       "' is inactive!");
        return {};
    }
    auto run = std::make_shared<detail::RoutineRun>();
    run->scheduler = this;
    run->host = &host;
    run->life = host.HostLife();
    run->epoch = host.RoutineEpoch();
    run->name = std::move(name);
    run->hostName = std::move(hostName);
    // Emptying the handle keeps the Routine parameter's destructor from destroying a frame that
    // the run now owns.
    run->root = std::exchange(routine.handle_, {});
    run->root.promise().run = run.get();
    run->leaf = run->root;
    runs_.push_back(run);
    // Runs up to the first wait before Start returns, so the returned handle may already have
    // ended.
    Resume(run);
    return RoutineHandle(run);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.run_ && handle.run_->scheduler == this) End(*handle.run_);
}

void RoutineScheduler::Stop(RoutineHost& host, std::string_view name) {
    // Routines may be started without a name, and an empty search would stop them all.
    if (name.empty()) return;
    // Ending a routine may run destructors that start others: walk a copy.
    auto runs = runs_;
    for (auto& run : runs)
        if (run->host == &host && !run->ended && run->name == name) End(*run);
}

void RoutineScheduler::StopAll(RoutineHost& host) {
    auto runs = runs_;
    for (auto& run : runs)
        if (run->host == &host && !run->ended) End(*run);
}

void RoutineScheduler::StopEverything() {
    auto runs = runs_;
    for (auto& run : runs) End(*run);
    Compact();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(runs_.begin(), runs_.end(), [](const auto& r) { return !r->ended && r->HostAlive(); }));
}

std::size_t RoutineScheduler::RunningCount(const RoutineHost& host) const {
    return static_cast<std::size_t>(std::count_if(runs_.begin(), runs_.end(), [&](const auto& r) {
        return r->host == &host && !r->ended && r->HostAlive();
    }));
}

void RoutineScheduler::RunFixedPhase() {
    ++fixedPasses_;
    RunPhase(detail::WaitPhase::Fixed);
}

void RoutineScheduler::RunUpdatePhase() {
    RunPhase(detail::WaitPhase::Update);
    // Delayed calls come after the routines, so they see what those did in this pass.
    delayed_->RunDue();
}

void RoutineScheduler::RunEndOfFramePhase() {
    ++endPasses_;
    RunPhase(detail::WaitPhase::EndOfFrame);
}

void RoutineScheduler::Sweep() {
    auto runs = runs_;
    for (auto& run : runs)
        if (!run->ended && !run->HostAlive()) End(*run);
    Compact();
}

std::int64_t RoutineScheduler::StampFor(detail::WaitPhase phase) const {
    switch (phase) {
    case detail::WaitPhase::Fixed: return fixedPasses_;
    case detail::WaitPhase::EndOfFrame: return endPasses_;
    case detail::WaitPhase::Update: break;
    }
    // Update waits are stamped with the frame number, so a second update pass in the same frame
    // does not resume them again.
    return clock_->FrameCount();
}

void RoutineScheduler::RunPhase(detail::WaitPhase phase) {
    ++phaseDepth_;
    const std::int64_t now = StampFor(phase);
    // Routines started during the walk wait at least for the next pass
    // anyway, so only those present at the start are visited.
    const std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count && i < runs_.size(); ++i) {
        // A shared copy keeps the run alive, and indexing stays valid if a step starts routines
        // and runs_ reallocates.
        std::shared_ptr<detail::RoutineRun> run = runs_[i];
        if (run->ended || run->running) continue;
        if (!run->HostAlive()) {
            End(*run);
            continue;
        }
        if (run->wait.phase != phase || run->stamp >= now) continue;
        if (run->wait.keepWaiting) {
            bool waiting = false;
            try {
                waiting = run->wait.keepWaiting();
            } catch (...) {
                Log(true, "Routine '" + run->name + "' on '" + run->hostName +
                              "' ended by an exception: " + ExceptionText(std::current_exception()));
                End(*run);
                continue;
            }
            // The condition may have ended its own routine.
            if (waiting || run->ended) continue;
        }
        Resume(run);
    }
    --phaseDepth_;
    Compact();
}

void RoutineScheduler::Resume(const std::shared_ptr<detail::RoutineRun>& run) {
    run->running = true;
    run->leaf.resume();
    run->running = false;
    if (run->root.done()) {
        std::exception_ptr error = run->root.promise().error;
        // An error from a routine that was stopped during its own step is not logged.
        if (error && !run->ended)
            Log(true, "Routine '" + run->name + "' on '" + run->hostName +
                          "' ended by an exception: " + ExceptionText(error));
        End(*run);
    } else if (run->ended || !run->HostAlive()) {
        // Stopped from inside its own step: end now that the step is over.
        End(*run);
    }
}

void RoutineScheduler::End(detail::RoutineRun& run) {
    run.ended = true;
    // Destroying a coroutine that is still executing is undefined behaviour, so here the run is
    // just marked as ended.
    if (run.running) return; // Resume finishes the job once the step returns
    if (run.root) {
        // The handle is emptied before the frame is destroyed, so a local's destructor that stops
        // this same routine cannot destroy it twice.
        auto root = std::exchange(run.root, {});
        run.leaf = {};
        run.wait = {};
        root.destroy();
    }
    if (run.notified) return;
    run.notified = true;
    auto callbacks = std::move(run.onEnded);
    run.onEnded.clear();
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            Log(true, "Routine '" + run.name + "': an end callback failed: " + ExceptionText(std::current_exception()));
        }
    }
}

void RoutineScheduler::Compact() {
    // An outer pass may still be walking runs_ by index; erasing now would shift entries and make
    // it skip some.
    if (phaseDepth_ > 0) return;
    // A run that ended during its step still has a root to destroy, so it stays listed until End
    // has finished with it.
    std::erase_if(runs_, [](const auto& run) { return run->ended && !run->running && !run->root; });
}

void RoutineScheduler::SetLogSink(LogSink sink) { log_ = std::move(sink); }

void RoutineScheduler::Log(bool isException, const std::string& text) const { ReportFault(log_, isException, text); }

} // namespace pf
