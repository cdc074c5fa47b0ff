/*
 * Keeps a list of named calls with due times in scaled time and runs those that have come due.
 * Scheduling cancels a pending entry of the same host and name, then appends a new one. Cancelling
 * only flags entries, because a method called from the pass may cancel or schedule while the list
 * is being walked. Each pass ends by erasing the entries that are no longer live. The shared life
 * record tells whether the raw host pointer may still be used.
 */
#include "platform/engine/DelayedCalls.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/lib/Exceptions.h"

namespace pf {

struct DelayedCalls::Entry {
    RoutineHost* host = nullptr;
    // Shared ownership keeps this record readable after the host is gone; host itself is
    // dereferenced only once the record has passed Live.
    std::shared_ptr<LifeRecord> life;
    std::uint32_t epoch = 0;
    // Copied when scheduling, so a log line needs nothing from a host that the called method may
    // have destroyed.
    std::string hostName;
    std::string name;
    double due = 0;
    double rate = 0;
    bool repeating = false;
    bool cancelled = false;
    // Entries made at or after a pass began wait for the next pass.
    std::uint64_t sequence = 0;
};

// Only a pointer is kept, so the clock must outlive this object.
DelayedCalls::DelayedCalls(const RoutineClock& clock) : clock_(&clock) {}
DelayedCalls::~DelayedCalls() = default;

void DelayedCalls::SetCaller(Caller caller) { caller_ = std::move(caller); }
void DelayedCalls::SetLogSink(LogSink sink) { log_ = std::move(sink); }

void DelayedCalls::Invoke(RoutineHost& host, std::string name, float delaySeconds) {
    // A NaN due time would make the "not yet due" comparison false and run the call at once.
    // Throwing here, before Schedule, also leaves a pending call of that name untouched.
    if (std::isnan(delaySeconds)) throw ArgumentOutOfRangeException("Invoke '" + name + "': delay is NaN");
    Schedule(host, std::move(name), delaySeconds, 0, false);
}

void DelayedCalls::InvokeRepeating(RoutineHost& host, std::string name, float firstSeconds, float rateSeconds) {
    if (std::isnan(firstSeconds)) throw ArgumentOutOfRangeException("InvokeRepeating '" + name + "': first delay is NaN");
    // A rate of zero would call the method every pass without end, so it is
    // refused, as scripts expect.
    if (!(rateSeconds > 0) || std::isinf(rateSeconds))
        throw ArgumentOutOfRangeException("InvokeRepeating '" + name + "': repeat rate must be above 0");
    Schedule(host, std::move(name), firstSeconds, rateSeconds, true);
}

void DelayedCalls::Schedule(RoutineHost& host, std::string name, double first, double rate, bool repeating) {
    // Must come before name is moved into the new entry.
    CancelInvoke(host, name);
    auto entry = std::make_shared<Entry>();
    entry->host = &host;
    entry->life = host.HostLife();
    entry->epoch = host.RoutineEpoch();
    if (Object* object = host.HostObject()) entry->hostName = object->Name();
    entry->name = std::move(name);
    entry->due = clock_->ScaledTime() + std::max(first, 0.0);
    entry->rate = rate;
    entry->repeating = repeating;
    entry->sequence = nextSequence_++;
    entries_.push_back(std::move(entry));
}

bool DelayedCalls::Live(const Entry& entry) const {
    // A changed epoch ends an entry even though its host still exists, as after a deactivation.
    return !entry.cancelled && entry.life && !entry.life->destroyed && entry.life->routineEpoch == entry.epoch;
}

bool DelayedCalls::IsInvoking(const RoutineHost& host, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->host == &host && e->name == name && Live(*e); });
}

bool DelayedCalls::IsInvoking(const RoutineHost& host) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->host == &host && Live(*e); });
}

void DelayedCalls::CancelInvoke(const RoutineHost& host, std::string_view name) {
    for (auto& e : entries_)
        if (e->host == &host && e->name == name) e->cancelled = true;
}

void DelayedCalls::CancelInvoke(const RoutineHost& host) {
    for (auto& e : entries_)
        if (e->host == &host) e->cancelled = true;
}

void DelayedCalls::CancelEverything() {
    for (auto& e : entries_) e->cancelled = true;
    // During a pass the flags are enough, since RunDue erases the entries when its walk ends.
    if (!running_) entries_.clear();
}

std::size_t DelayedCalls::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) { return Live(*e); }));
}

void DelayedCalls::RunDue() {
    // A called method that runs the pass again gets nothing; the outer walk carries on.
    if (running_) return;
    running_ = true;
    const std::uint64_t passStart = nextSequence_;
    const double now = clock_->ScaledTime();
    // Calls may schedule or cancel: walk by index over what existed.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        // This copy keeps the entry alive and the reference valid if a called method schedules
        // more and the vector reallocates.
        std::shared_ptr<Entry> e = entries_[i];
        // The same microsecond of slack as timed waits: summed deltas fall short.
        if (!Live(*e) || e->sequence >= passStart || e->due - 1e-6 > now) continue;
        if (e->repeating) {
            // Moved on before the call, so a throwing method stays scheduled. With due 1.0, rate
            // 0.5 and now 2.2, this pass calls once and sets 1.5; the following passes catch up
            // one call at a time.
            e->due += e->rate;
        } else {
            // Flagged before the call, so inside the method IsInvoking no longer counts this
            // entry, and scheduling the same name again adds a fresh one.
            e->cancelled = true;
        }
        bool known = true;
        try {
            // With no caller set, the name counts as unknown and takes the logging path below.
            known = caller_ && caller_(*e->host, e->name);
        } catch (...) {
            Log(true, "Invoke '" + e->name + "' on '" + e->hostName + "' failed: " + ExceptionText(std::current_exception()));
            continue;
        }
        if (!known) {
            Log(false, "Trying to Invoke method: " + e->hostName + "." + e->name + " couldn't be called.");
            e->cancelled = true;
        }
    }
    // Erasing waits until the walk is over, so indices stay stable; it also drops entries whose
    // host was destroyed or deactivated.
    std::erase_if(entries_, [&](const auto& e) { return !Live(*e); });
    running_ = false;
}

void DelayedCalls::Log(bool isException, const std::string& text) const { ReportFault(log_, isException, text); }

} // namespace pf
