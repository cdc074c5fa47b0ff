/*
 * Controls one playing event through a numeric id that every call looks up again in the shared
 * audio state, so a handle holds no pointer that could go stale. Start and Stop move the instance
 * between playback states and record the change. Stop and Release then offer the instance for
 * collection.
 */
#include "platform/audio/EventInstance.h"

#include <cmath>

#include "platform/audio/EventDescription.h"
#include "platform/audio/detail/AudioState.h"
#include "platform/engine/Time.h"

namespace pf::audio {

using detail::FindInstance;
using detail::InstanceData;

// An id of 0 is invalid without a lookup.
bool EventInstance::IsValid() const { return id_ != 0 && FindInstance(id_) != nullptr; }

Result EventInstance::Start() {
    InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    // A restart begins from the start unless a position was set meanwhile.
    if (in->state != PlaybackState::Stopped) in->positionMs = 0.0;
    in->state = PlaybackState::Starting;
    in->fadeLeftMs = 0.0;
    in->startFrame = Time::FrameCount();
    // A restart records another start with no stop before it.
    detail::Record(*in, true);
    detail::EnsureFrameHook();
    return Result::OK;
}

Result EventInstance::Stop(StopMode mode) {
    InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    if (in->state == PlaybackState::Stopped || in->state == PlaybackState::Stopping) {
        // A fade already running goes on with the time it has left instead of starting over, and a
        // position set while stopped is kept.
        if (mode == StopMode::AllowFadeOut) return Result::OK;
    }
    // Cutting a fade short with Immediate adds no second stop record, as the first Stop already
    // made one.
    if (in->state != PlaybackState::Stopped && in->state != PlaybackState::Stopping) detail::Record(*in, false);
    // Not yet heard (Starting) or no fade to play: nothing to fade out.
    const bool fade = mode == StopMode::AllowFadeOut && in->event->fadeOutMs > 0 &&
                      in->state == PlaybackState::Playing;
    if (fade) {
        in->state = PlaybackState::Stopping;
        // With fadeOutMs 500, a Playing instance enters Stopping with 500 ms left, while one still
        // Starting goes straight to Stopped.
        in->fadeLeftMs = in->event->fadeOutMs;
    } else {
        in->state = PlaybackState::Stopped;
        in->positionMs = 0.0;
        in->fadeLeftMs = 0.0;
    }
    // Kept last because the entry may be removed here, so `in` must not be used afterwards.
    detail::CollectIfDone(id_);
    return Result::OK;
}

Result EventInstance::SetPaused(bool paused) {
    InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    // The flag is separate from the playback state, and neither Start nor Stop clears it.
    in->paused = paused;
    return Result::OK;
}

Result EventInstance::GetPaused(bool& paused) const {
    const InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    paused = in->paused;
    return Result::OK;
}

Result EventInstance::GetPlaybackState(PlaybackState& state) const {
    const InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    state = in->state;
    return Result::OK;
}

Result EventInstance::SetVolume(float volume) {
    InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    // NaN compares false with 0, so the sign test alone would let it through. There is no upper
    // limit, so 2.0 is accepted.
    if (!std::isfinite(volume) || volume < 0.f) return Result::ERR_INVALID_PARAM;
    in->volume = volume;
    return Result::OK;
}

Result EventInstance::GetVolume(float& volume) const {
    const InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    volume = in->volume;
    return Result::OK;
}

Result EventInstance::SetTimelinePosition(int positionMs) {
    InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    // Only negative positions are refused; the event's length is not checked.
    if (positionMs < 0) return Result::ERR_INVALID_PARAM;
    in->positionMs = positionMs;
    return Result::OK;
}

Result EventInstance::GetTimelinePosition(int& positionMs) const {
    const InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    // Drops the fraction of a millisecond, so 1499.9 reads as 1499.
    positionMs = static_cast<int>(in->positionMs);
    return Result::OK;
}

Result EventInstance::Set3DAttributes(const Attributes3D& attributes) {
    InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    in->attributes = attributes;
    return Result::OK;
}

Result EventInstance::Get3DAttributes(Attributes3D& attributes) const {
    const InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    attributes = in->attributes;
    return Result::OK;
}

// Only marks the instance, without stopping it, so one that still plays can go on to its end.
Result EventInstance::Release() {
    InstanceData* in = FindInstance(id_);
    if (!in) return Result::ERR_INVALID_HANDLE;
    in->released = true;
    detail::CollectIfDone(id_);
    return Result::OK;
}

Result EventInstance::GetDescription(EventDescription& description) const {
    const InstanceData* in = FindInstance(id_);
    if (!in) {
        // Cleared on failure, unlike the other getters here, which leave their output as it was.
        description = EventDescription();
        return Result::ERR_INVALID_HANDLE;
    }
    description = EventDescription(in->event);
    return Result::OK;
}

} // namespace pf::audio
