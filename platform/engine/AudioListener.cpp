/*
 * Keeps the volume, the pause bookkeeping and a registry of listeners in one shared state.
 * Constructors and the destructor maintain the registry, the searches walk it, and the pause
 * setter feeds the playback clock.
 */
#include "platform/engine/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AudioSettings.h"
#include "platform/engine/SceneObject.h"

namespace pf {

namespace {

struct ListenerState {
    float volume = 1.f;
    bool paused = false;
    double pausedSince = 0.0;
    double pausedTotal = 0.0;
    std::vector<AudioListener*> listeners;
};

ListenerState& S() {
    static ListenerState state;
    return state;
}

} // namespace

AudioListener::AudioListener() { S().listeners.push_back(this); }

// A clone must register itself too, or the searches would miss it.
AudioListener::AudioListener(const AudioListener& other) : Behaviour(other) { S().listeners.push_back(this); }

AudioListener::~AudioListener() { std::erase(S().listeners, this); }

std::unique_ptr<Component> AudioListener::CloneComponent() const {
    return std::unique_ptr<Component>(new AudioListener(*this));
}

float AudioListener::Volume() { return S().volume; }

// The comparison is false for NaN, so NaN becomes 0 as well.
void AudioListener::SetVolume(float volume) { S().volume = volume > 0.f ? volume : 0.f; }

bool AudioListener::Pause() { return S().paused; }

void AudioListener::SetPause(bool pause) {
    ListenerState& s = S();
    // Repeating a pause must not move pausedSince, which would lose time already paused.
    if (pause == s.paused) return;
    double now = AudioSettings::DspTime();
    if (pause)
        s.pausedSince = now;
    else
        s.pausedTotal += std::max(0.0, now - s.pausedSince);
    s.paused = pause;
}

double AudioListener::PlaybackClock() {
    const ListenerState& s = S();
    double now = AudioSettings::DspTime();
    // Paused at 4 with 1 already in the total, the clock at 10 reads 10 - (1 + 6) = 3, the same as
    // when the pause began.
    double paused = s.pausedTotal + (s.paused ? std::max(0.0, now - s.pausedSince) : 0.0);
    return now - paused;
}

AudioListener* AudioListener::FindFirst() {
    for (AudioListener* l : S().listeners)
        if (l->gameObject() && !l->IsDying() && !l->gameObject()->IsDying() && l->IsActiveAndEnabled()) return l;
    return nullptr;
}

std::vector<AudioListener*> AudioListener::All() {
    std::vector<AudioListener*> out;
    for (AudioListener* l : S().listeners)
        if (l->gameObject() && !l->IsDying()) out.push_back(l);
    return out;
}

// The registry stays, since its listeners still exist.
void AudioListener::ResetStatics() {
    ListenerState& s = S();
    s.volume = 1.f;
    s.paused = false;
    s.pausedSince = 0.0;
    s.pausedTotal = 0.0;
}

} // namespace pf
