#pragma once
// Internal to platform/audio: the single state behind RuntimeManager and the
// handles. Not for game code.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioTypes.h"

namespace pf::audio::detail {

struct EventData {
    std::string path;
    int lengthMs = 0;
    bool loop = false;
    int fadeOutMs = 0;
    std::vector<UserProperty> properties;
};

struct BankData {
    std::string name;
    std::vector<std::shared_ptr<EventData>> events;
    int framesUntilLoaded = 0; // > 0 while loading
};

struct InstanceData {
    std::shared_ptr<const EventData> event;
    const BankData* bank = nullptr;
    PlaybackState state = PlaybackState::Stopped;
    bool paused = false;
    bool released = false;
    float volume = 1.f;
    double positionMs = 0.0;   // playhead while playing
    double fadeLeftMs = 0.0;   // while Stopping
    int startFrame = 0;        // Time::FrameCount() at Start
    Attributes3D attributes;
};

struct AudioState {
    std::vector<std::shared_ptr<BankData>> banks; // load order
    std::map<std::uint64_t, InstanceData> instances;
    int loadDelayFrames = 0;
    bool initialized = false;
    bool recording = false;
    std::deque<EventRecord> records; // oldest first, while recording
};

AudioState& State();
// Adds a start or stop to the record while recording is on.
void Record(const InstanceData& instance, bool started);
// The instance behind a handle id, or null when it is gone.
InstanceData* FindInstance(std::uint64_t id);
// Drops a released instance once it has stopped.
void CollectIfDone(std::uint64_t id);
// Hooks the audio update into the current engine's frames, once per engine.
void EnsureFrameHook();

} // namespace pf::audio::detail
