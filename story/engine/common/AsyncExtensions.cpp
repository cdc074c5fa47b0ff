/*
 * Turns a task into a routine by polling it once per step, and routes actions to the recorded main
 * thread, inline or through the engine's queue.
 */
#include "story/engine/common/AsyncExtensions.h"

#include <thread>

#include "platform/engine/Engine.h"

namespace Kestrova {

pf::Routine AsyncExtensions::AsRoutine(pf::Task<void> task) {
    while (!task.IsCompleted()) co_yield nullptr;
    if (task.Exception()) std::rethrow_exception(task.Exception());
}

namespace {
std::thread::id& MainThreadId() {
    // Until Initialize runs, the first thread to reach this line is the one recorded, even if it
    // only asked IsMainThread.
    static std::thread::id id = std::this_thread::get_id();
    return id;
}
} // namespace

void SyncContextUtils::Initialize() { MainThreadId() = std::this_thread::get_id(); }

bool SyncContextUtils::IsMainThread() { return std::this_thread::get_id() == MainThreadId(); }

void SyncContextUtils::InvokeOnMainThread(std::function<void()> action) {
    if (IsMainThread()) {
        if (action) action();
        return;
    }
    if (!action) return;
    pf::Engine::Require().MainThread().Post(std::move(action));
}

} // namespace Kestrova
