#pragma once
// The base of every engine operation that finishes over frames (scene loads,
// resource and bundle loads, web requests). Loaders derive from it, report
// progress as they go and call Complete() once; routines `co_await` a
// std::shared_ptr to one (see Wait.h), tasks can too.
//
// - Operations are shared: hold them in a std::shared_ptr so a waiting
//   routine keeps the operation alive even when the loader drops it.
// - Complete() marks the operation done and sets progress to 1 BEFORE the
//   completed handlers run, so a handler sees IsDone() true; a second
//   Complete() does nothing.
// - A completed handler added after completion runs at once, inside
//   AddCompleted (loaders' callers rely on this:
//   subscribing late never loses the notification).
// - A handler that throws stops the remaining handlers (pf::Event rules) and
//   the exception reaches whoever called Complete(); the operation stays done.
#include <functional>
#include <memory>

#include "platform/lib/Event.h"

namespace pf {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    using CompletedHandler = std::function<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    // 0..1. Scene loads hold at 0.9 while activation is not allowed.
    float Progress() const { return progress_; }

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // Only scene loads give this a meaning; they override the setter to
    // resume a held activation.
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    virtual void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    EventToken AddCompleted(CompletedHandler handler);
    bool RemoveCompleted(EventToken token) { return completed_.Remove(token); }

protected:
    // Clamped to 0..1; a NaN is ignored.
    void SetProgress(float progress);
    void Complete();

private:
    Event<AsyncOperation&> completed_;
    float progress_ = 0.0f;
    int priority_ = 0;
    bool done_ = false;
    bool allowSceneActivation_ = true;
};

// An operation finished by hand: for tests and for code that needs to hand
// out an operation that some other event completes.
class ManualAsyncOperation : public AsyncOperation {
public:
    using AsyncOperation::Complete;
    using AsyncOperation::SetProgress;
};

} // namespace pf
