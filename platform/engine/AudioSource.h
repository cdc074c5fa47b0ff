#pragma once
// A player of clips, with the states game code can observe and no sound.
//
// Playback runs on the audio clock (AudioSettings.h), so it ignores the
// time scale; positions are computed from the clock when asked, so nothing
// needs ticking.
// - IsPlaying() is true from Play (or a scheduled or delayed play, even
//   before its start time) until a non-looping clip has played to its end,
//   Stop, Pause, a scheduled end, or the clip's destruction. It is also
//   true while a one-shot sounds.
// - Play() starts from the beginning, or from a time set while stopped;
//   playing again restarts. Pause keeps the position for UnPause; Play
//   after Pause starts over.
// - Pitch scales the rate (a clip of L seconds at pitch 2 ends after L/2);
//   pitch 0 holds the position. A negative pitch plays backwards from the
//   end.
// - Setting another clip stops the main playback; one-shots go on.
// - Play and PlayOneShot on a source that is not active and enabled log a
//   warning and do nothing. Disabling stops the source;
//   enabling plays it when PlayOnAwake and a clip is set.
// - PlayOneShot ignores loop, scheduled ends and the time setters.
#include <limits>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Component.h"

namespace pf {

class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    std::unique_ptr<Component> CloneComponent() const override;

    AudioClip* Clip() const { return clip_.Get(); }
    void SetClip(AudioClip* clip);
    // Clamped to 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Clamped to -3..3.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    AudioMixerGroup* OutputAudioMixerGroup() const { return group_.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { group_ = group; }
    // Clamped to 0..1.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    // Clamped to -1..1.
    float PanStereo() const { return panStereo_; }
    void SetPanStereo(float pan);
    // Clamped to 0..256.
    int Priority() const { return priority_; }
    void SetPriority(int priority);
    bool IgnoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }
    bool IgnoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool ignore) { ignoreListenerVolume_ = ignore; }

    void Play();
    void PlayDelayed(float delaySeconds);
    // Starts at that audio clock time (at once when it has passed).
    void PlayScheduled(double dspTime);
    void SetScheduledStartTime(double dspTime);
    void SetScheduledEndTime(double dspTime);
    // A null clip logs a warning and does nothing.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const;
    // Seconds into the clip (within 0..length); settable while playing,
    // paused (kept for UnPause) or stopped (kept for the next Play).
    float Time() const;
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    // What the listener would hear of the main clip and one-shots: 0 when
    // nothing plays or muted; else volume x listener volume x mixer gain.
    float EffectiveVolume() const;
    // One-shots still sounding.
    int OneShotCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Phase { Stopped, Playing, Paused };
    struct OneShot {
        Ref<AudioClip> clip;
        double startClock;
        float volumeScale;
        float pitch;
    };

    double Clock() const;
    // Seconds into the clip at `clock`, unwrapped.
    double RawPosition(double clock) const;
    bool MainEnded(double clock) const;
    // Drops finished playback; const because queries run it.
    void Refresh() const;
    bool CanPlay(const char* what) const;
    void StartAt(double startClock);

    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> group_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    float spatialBlend_ = 0.f;
    float panStereo_ = 0.f;
    int priority_ = 128;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;

    mutable Phase phase_ = Phase::Stopped;
    double startClock_ = 0.0;
    double startPos_ = 0.0;
    double endClock_ = std::numeric_limits<double>::infinity();
    double pausedPos_ = 0.0;
    double pausedDelay_ = 0.0;
    double pendingTime_ = 0.0;
    mutable std::vector<OneShot> oneShots_;
    bool oneShotsPaused_ = false;
    double oneShotsPausedAt_ = 0.0;
};

} // namespace pf
