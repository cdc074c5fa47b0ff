#include "platform/lib/MainThreadQueue.h"

#include "platform/lib/Exceptions.h"

#include <cstdio>

namespace pf {

void MainThreadQueue::Post(Action action) {
    if (!action) throw ArgumentNullException("Value cannot be null. Parameter name: action");
    std::lock_guard guard(mutex_);
    pending_.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
    if (draining_) return 0;
    // Most frames find nothing queued: an empty deque still allocates, so
    // none is made for them.
    {
        std::lock_guard guard(mutex_);
        if (pending_.empty()) return 0;
    }
    std::deque<Action> batch;
    {
        std::lock_guard guard(mutex_);
        batch.swap(pending_);
    }
    draining_ = true;
    std::size_t ran = 0;
    for (auto& action : batch) {
        ++ran;
        try {
            action();
        } catch (...) {
            Report(std::current_exception());
        }
        // Release what the action captured now, not at the end of the batch.
        action = nullptr;
    }
    draining_ = false;
    return ran;
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard guard(mutex_);
    return pending_.size();
}

void MainThreadQueue::SetFaultSink(FaultSink sink) {
    std::lock_guard guard(mutex_);
    sink_ = std::move(sink);
}

void MainThreadQueue::Report(std::exception_ptr fault) {
    FaultSink sink;
    {
        std::lock_guard guard(mutex_);
        sink = sink_;
    }
    try {
        if (sink) {
            sink(fault);
            return;
        }
        try {
            std::rethrow_exception(fault);
        } catch (const pf::Exception& e) {
            std::fprintf(stderr, "Unhandled fault in a main-thread action: %s\n", e.FullText().c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Unhandled fault in a main-thread action: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "Unhandled fault in a main-thread action of unknown type\n");
        }
    } catch (...) {
        // The sink failed; the remaining actions must still run.
    }
}

} // namespace pf
