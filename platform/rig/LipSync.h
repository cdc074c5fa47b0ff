#pragma once
// Opens the rig's mouth from a level: one set by code, or the playback of
// an engine AudioSource. Headless there are no samples to measure, so the
// audio level is set by hand (SetAudioLevel) and counts only while the
// source plays.
//
// Decided:
// - Applied in LateUpdate, after animations have set their values, so the
//   mouth follows the voice over whatever a motion does to it.
// - The target is clamp(level x gain, 0, 1); for the audio source the level
//   is also scaled by the source's volume, as a measured output would be. A
//   source that stopped or was destroyed gives 0.
// - Smoothing is a time constant in seconds over scaled time: each frame
//   the value moves by 1 - exp(-dt / smoothing) of the way to the target
//   (0 follows at once; a paused game holds the mouth). Gain and smoothing
//   must be finite and not negative (ArgumentException); a NaN level is
//   refused and keeps the previous one.
// - The value goes to every listed parameter through the rig (so each one's
//   range clamps it); missing parameters are skipped silently.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace pf {
class AudioSource;
}

namespace pf::rig {

enum class LipSyncSource { Value = 0, Audio = 1 };

class LipSync : public Behaviour {
public:
    const std::vector<std::string>& ParameterIds() const { return ids_; }
    void SetParameterIds(std::vector<std::string> ids) { ids_ = std::move(ids); }

    LipSyncSource Source() const { return source_; }
    // Switches to the level set by code.
    void SetValue(float level);
    float Value() const { return level_; }
    // Switches to the source's playback; null goes back to the code value.
    void SetAudioSource(AudioSource* source);
    AudioSource* GetAudioSource() const { return audio_.Get(); }
    void SetAudioLevel(float level);
    float AudioLevel() const { return audioLevel_; }

    float Gain() const { return gain_; }
    void SetGain(float gain);
    float Smoothing() const { return smoothing_; }
    void SetSmoothing(float seconds);

    // The level times the gain, clamped, before smoothing.
    float TargetValue() const;
    // What was last written to the parameters.
    float MouthValue() const { return mouth_; }

    // Moves the mouth by `deltaTime` seconds, as the frame does.
    void Advance(float deltaTime);
    void LateUpdate() override;

private:
    std::vector<std::string> ids_{"ParamMouthOpenY"};
    LipSyncSource source_ = LipSyncSource::Value;
    float level_ = 0.f;
    Ref<AudioSource> audio_;
    float audioLevel_ = 0.f;
    float gain_ = 1.f;
    float smoothing_ = 0.f;
    float mouth_ = 0.f;
};

} // namespace pf::rig
