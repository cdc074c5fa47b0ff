#pragma once
// The ear of the scene, and the global volume and pause every source obeys.
//
// - Volume() scales every source (linear; negative or NaN is taken as 0).
// - Pause(true) freezes every source that does not ignore the listener
//   pause: their positions, scheduled starts and ends hold until the pause
//   is lifted. PlaybackClock() is the audio clock without the paused spans.
// - FindFirst() is the first listener, in creation order, that is enabled
//   on an active object: the one a "find or add" takes.
#include <vector>

#include "platform/engine/Component.h"

namespace pf {

class AudioListener final : public Behaviour {
public:
    AudioListener();
    AudioListener(const AudioListener& other);
    ~AudioListener() override;
    std::unique_ptr<Component> CloneComponent() const override;

    static float Volume();
    static void SetVolume(float volume);
    static bool Pause();
    static void SetPause(bool pause);
    static double PlaybackClock();

    static AudioListener* FindFirst();
    // Live listeners in creation order, enabled or not.
    static std::vector<AudioListener*> All();
    // Volume 1, not paused (AudioSettings::Reset calls it).
    static void ResetStatics();
};

} // namespace pf
