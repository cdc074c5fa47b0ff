/*
 * Keeps one process-wide count of the work in progress: a token adds one when built and takes it
 * off when destroyed, and the last one out wakes the waiters. One mutex guards the count.
 */
#include "platform/lib/BackgroundWork.h"

#include <condition_variable>
#include <mutex>

namespace pf {
namespace {

struct WorkCount {
    std::mutex lock;
    std::condition_variable idle;
    int inFlight = 0;
};

WorkCount& Count() {
    static WorkCount count;
    return count;
}

} // namespace

BackgroundWork::Token::Token() {
    WorkCount& c = Count();
    std::lock_guard guard(c.lock);
    ++c.inFlight;
}

BackgroundWork::Token::~Token() {
    if (!held_) return;
    WorkCount& c = Count();
    std::lock_guard guard(c.lock);
    if (--c.inFlight == 0) c.idle.notify_all();
}

BackgroundWork::Token::Token(Token&& other) noexcept : held_(other.held_) { other.held_ = false; }

BackgroundWork::Token& BackgroundWork::Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        // The temporary takes over the unit this token held and gives it back when the block ends;
        // overwriting held_ alone would leave that unit counted for good.
        Token released(std::move(*this));
        held_ = other.held_;
        other.held_ = false;
    }
    return *this;
}

int BackgroundWork::InFlight() {
    WorkCount& c = Count();
    std::lock_guard guard(c.lock);
    return c.inFlight;
}

bool BackgroundWork::WaitIdle(std::chrono::microseconds longest) {
    WorkCount& c = Count();
    std::unique_lock guard(c.lock);
    return c.idle.wait_for(guard, longest, [&c] { return c.inFlight == 0; });
}

} // namespace pf
