/*
 * Keeps one process-wide loading priority in an atomic, so threads can read and set it without a
 * lock.
 */
#include "platform/engine/BackgroundLoading.h"

#include <atomic>

namespace pf {

namespace {
std::atomic<ThreadPriority> g_backgroundLoadingPriority{ThreadPriority::BelowNormal};
}

ThreadPriority BackgroundLoading::Priority() { return g_backgroundLoadingPriority.load(); }

void BackgroundLoading::SetPriority(ThreadPriority priority) { g_backgroundLoadingPriority.store(priority); }

} // namespace pf
