#pragma once
// Work handed to the main thread. Any thread may Post; the frame loop calls
// Drain once a frame on the main thread.
//
// - Drain runs exactly what was queued when it began, in posting order.
//   Actions posted while it runs (by those actions or by workers) wait for
//   the next Drain, so a self-reposting action cannot stall a frame.
// - An action that throws is reported to the fault sink and the remaining
//   actions still run; the frame loop never dies on one. Without a sink the
//   fault is written to stderr. A sink that throws is ignored.
// - Drain called from inside a drained action does nothing (it would
//   otherwise run next frame's work early).
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

namespace pf {

class MainThreadQueue {
public:
    using Action = std::function<void()>;
    using FaultSink = std::function<void(std::exception_ptr)>;

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // An empty action is pf::ArgumentNullException.
    void Post(Action action);
    // Returns how many actions ran (those that threw included).
    std::size_t Drain();

    std::size_t PendingCount() const;
    void SetFaultSink(FaultSink sink);

private:
    void Report(std::exception_ptr fault);

    mutable std::mutex mutex_;
    std::deque<Action> pending_;
    FaultSink sink_;
    bool draining_ = false; // touched by the draining (main) thread only
};

} // namespace pf
