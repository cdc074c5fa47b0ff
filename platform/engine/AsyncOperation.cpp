/*
 * Keeps an operation's progress and completion state, and hands each completed handler its call
 * either at once or when Complete() raises the event.
 */
#include "platform/engine/AsyncOperation.h"

#include <algorithm>
#include <cmath>

namespace pf {

EventToken AsyncOperation::AddCompleted(CompletedHandler handler) {
    if (!handler) return {};
    if (done_) {
        handler(*this);
        return {};
    }
    return completed_.Add(std::move(handler));
}

void AsyncOperation::SetProgress(float progress) {
    if (std::isnan(progress)) return;
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    // Handlers run once: later ones are called at subscription instead.
    auto keep = weak_from_this().lock();
    // The shared pointer taken above keeps the operation alive if a handler drops the last outside
    // reference.
    completed_.Raise(*this);
    completed_.Clear();
}

} // namespace pf
