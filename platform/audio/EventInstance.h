#pragma once
// A playing (or playable) copy of an event, addressed by a handle.
//
// Headless playback, driven once a frame by the engine:
// - Start puts the instance in Starting; on the next engine frame it turns
//   Playing and the playhead moves by that frame's real (unscaled) delta, so
//   the time scale never stretches sound. Start on a playing instance
//   restarts it. It begins at the position set by SetTimelinePosition while
//   stopped (0 otherwise); that pending position is used once.
// - A non-looping event stops by itself when the playhead reaches its length;
//   a looping one wraps forever.
// - SetPaused(true) holds the playhead (and a fade-out) without changing the
//   playback state.
// - Stop(AllowFadeOut) keeps the playhead moving for the event's fade-out
//   time in Stopping, then Stopped; an event without fade-out time stops at
//   once. Stop(Immediate) stops at once. Stopping resets the playhead to 0.
// - Release destroys the instance as soon as it is stopped (at once when it
//   already is); from then on the handle is invalid. Unloading the bank of
//   its event also destroys it.
#include <cstdint>

#include "platform/audio/AudioTypes.h"

namespace pf::audio {

class EventDescription;

class EventInstance {
public:
    EventInstance() = default;

    bool IsValid() const;

    Result Start();
    Result Stop(StopMode mode);
    Result SetPaused(bool paused);
    Result GetPaused(bool& paused) const;
    Result GetPlaybackState(PlaybackState& state) const;

    // Volume is a gain factor from 0 up; negative or non-finite values are
    // refused with ERR_INVALID_PARAM.
    Result SetVolume(float volume);
    Result GetVolume(float& volume) const;

    // Milliseconds along the event's timeline; negative is ERR_INVALID_PARAM.
    Result SetTimelinePosition(int positionMs);
    Result GetTimelinePosition(int& positionMs) const;

    Result Set3DAttributes(const Attributes3D& attributes);
    Result Get3DAttributes(Attributes3D& attributes) const;

    Result Release();
    Result GetDescription(EventDescription& description) const;

    std::uint64_t Id() const { return id_; }
    bool operator==(const EventInstance& other) const { return id_ == other.id_; }

private:
    friend class RuntimeManager;
    friend class EventDescription;
    explicit EventInstance(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

} // namespace pf::audio
