/*
 * Answers queries on a bank through a weak reference, so a handle never keeps the bank loaded.
 * Path and loading state can be read while it loads, but the event queries wait until
 * framesUntilLoaded has reached zero.
 */
#include "platform/audio/Bank.h"

#include "platform/audio/EventDescription.h"
#include "platform/audio/detail/AudioState.h"

namespace pf::audio {

bool Bank::IsValid() const { return !bank_.expired(); }

Result Bank::GetPath(std::string& path) const {
    auto bank = bank_.lock();
    if (!bank) return Result::ERR_INVALID_HANDLE;
    path = "bank:/" + bank->name;
    return Result::OK;
}

Result Bank::GetLoadingState(LoadingState& state) const {
    auto bank = bank_.lock();
    if (!bank) return Result::ERR_INVALID_HANDLE;
    state = bank->framesUntilLoaded > 0 ? LoadingState::Loading : LoadingState::Loaded;
    return Result::OK;
}

Result Bank::GetEventCount(int& count) const {
    auto bank = bank_.lock();
    if (!bank) return Result::ERR_INVALID_HANDLE;
    // `count` is left untouched on this and the invalid-handle return.
    if (bank->framesUntilLoaded > 0) return Result::ERR_NOTREADY;
    count = static_cast<int>(bank->events.size());
    return Result::OK;
}

Result Bank::GetEventList(std::vector<EventDescription>& events) const {
    // Cleared before the checks, so a failed call leaves no stale events.
    events.clear();
    auto bank = bank_.lock();
    if (!bank) return Result::ERR_INVALID_HANDLE;
    if (bank->framesUntilLoaded > 0) return Result::ERR_NOTREADY;
    for (const auto& event : bank->events) events.push_back(EventDescription(event));
    return Result::OK;
}

std::string Bank::Path() const {
    std::string path;
    // The result can be ignored because a failure leaves `path` empty.
    GetPath(path);
    return path;
}

} // namespace pf::audio
