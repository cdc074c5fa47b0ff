/*
 * Keeps one process-wide count of running workers under a mutex; waiting blocks until that count
 * is back at zero.
 */
#include "platform/engine/WorkerTask.h"

#include <condition_variable>
#include <mutex>

namespace pf {

namespace {

struct WorkerCount {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};

WorkerCount& Workers() {
    static WorkerCount workers;
    return workers;
}

} // namespace

void WorkerThreads::Started() {
    std::lock_guard guard(Workers().mutex);
    ++Workers().running;
}

void WorkerThreads::Finished() {
    WorkerCount& workers = Workers();
    std::lock_guard guard(workers.mutex);
    // Waiters look only for zero, so no other decrement needs to wake them.
    if (--workers.running == 0) workers.idle.notify_all();
}

void WorkerThreads::WaitIdle() {
    WorkerCount& workers = Workers();
    std::unique_lock lock(workers.mutex);
    // The predicate returns at once when nothing runs.
    workers.idle.wait(lock, [&workers] { return workers.running == 0; });
}

} // namespace pf
