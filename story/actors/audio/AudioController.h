#pragma once
// The low-level player every story clip goes through: a component on an
// object of its own that owns the audio sources it plays on (pooled on that
// object), keeps one AudioTrack per clip, and sets the global listener
// volume and pause. Music, effects and voices are only the mixer groups the
// caller passes in.
//
// - A clip never sounds twice: playing it again stops its track and starts
//   it on a new one. Before each play, tracks that no longer play leave the
//   map and their sources (only the controller's own) go back to the pool;
//   sources are never destroyed.
// - A source passed in that is one of the controller's own is ignored, so no
//   two tracks share a source.
// - Track fades run in scaled time (skip mode speeds them up); the listener
//   fade runs in unscaled time.
// - A fade, play or stop that interrupts a running one first completes it at
//   its end value, and a pending fade-out stop is carried out.
// - Missing or destroyed clips make plays, stops and queries do nothing
//   (queries answer false or none); nothing reports an error.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Task.h"
#include "story/engine/common/Timer.h"
#include "story/engine/common/Tweener.h"

namespace pf {
class Transform;
}

namespace Kestrova {

// One clip (with an optional intro played once before it) on one source:
// its volume fades and its delayed stop. Inert once the clip or the source
// is gone.
class AudioTrack {
public:
    AudioTrack(pf::AudioClip* clip, pf::AudioSource* source, pf::ScriptBehaviour* routineContainer, float volume = 1,
               bool loop = false, pf::AudioMixerGroup* mixerGroup = nullptr, pf::AudioClip* introClip = nullptr);
    AudioTrack(const AudioTrack&) = delete;
    AudioTrack& operator=(const AudioTrack&) = delete;

    pf::AudioClip* Clip() const { return clip_.Get(); }
    pf::AudioClip* IntroClip() const { return introClip_.Get(); }
    pf::AudioSource* Source() const { return source_.Get(); }
    // The clip's name; empty once the clip is gone.
    std::string Name() const;
    bool IsValid() const { return clip_ && source_; }

    bool IsPlaying() const { return IsValid() && source_->IsPlaying(); }
    bool IsLooped() const { return IsValid() && source_->Loop(); }
    void SetLooped(bool loop);
    bool IsMuted() const { return IsValid() && source_->Mute(); }
    void SetMuted(bool mute);
    float Volume() const { return IsValid() ? source_->Volume() : 0.0f; }
    void SetVolume(float volume);

    // With an intro: the intro as a one-shot, the main clip scheduled on the
    // audio clock to start when it ends, so a loop repeats the main clip only.
    void Play();
    // Plays unless playing, then fades from 0 to the source's volume.
    pf::Task<void> PlayAsync(float fadeInTime);
    void Stop();
    // Fades to 0 while a timer of the same time stops the source; the volume
    // stays at 0 (the next track on the source sets its own).
    pf::Task<void> StopAsync(float fadeOutTime);
    pf::Task<void> FadeAsync(float volume, float fadeTime);
    // The running fade jumps to its end value, then a pending stop stops.
    void CompleteAllRunners();

private:
    pf::Task<RoutineRunner*> StartFade(float from, float to, float time);

    pf::Ref<pf::AudioClip> clip_;
    pf::Ref<pf::AudioClip> introClip_;
    pf::Ref<pf::AudioSource> source_;
    Tweener<FloatTween> volumeTweener_;
    Timer stopTimer_;
};

class AudioController : public pf::ScriptBehaviour {
public:
    AudioController() = default;

    // The listener that hears the story: the first of the loaded scenes, else
    // one added to the controller's object; found on first use.
    pf::AudioListener* Listener();
    // The global listener volume (linear 0..1) and pause.
    float Volume() const { return pf::AudioListener::Volume(); }
    void SetVolume(float volume) { pf::AudioListener::SetVolume(volume); }
    bool IsMuted() const { return pf::AudioListener::Pause(); }
    void SetMuted(bool muted) { pf::AudioListener::SetPause(muted); }

    void AttachListener(pf::Transform* target);
    // Linear, in unscaled time; returns at once.
    void FadeVolume(float volume, float time);

    bool IsClipPlaying(pf::AudioClip* clip) const;
    AudioTrack* GetTrack(pf::AudioClip* clip) const;
    // Tracks whose clip name equals `name` (ordinal).
    std::vector<AudioTrack*> GetTracksByClipName(const std::string& name) const;
    // Sources kept for reuse.
    int PooledSourceCount() const { return static_cast<int>(sourcesPool_.size()); }

    void PlayClip(pf::AudioClip* clip, pf::AudioSource* source = nullptr, float volume = 1, bool loop = false,
                  pf::AudioMixerGroup* mixerGroup = nullptr, pf::AudioClip* introClip = nullptr);
    pf::Task<void> PlayClipAsync(pf::AudioClip* clip, float fadeInTime, pf::AudioSource* source = nullptr,
                                 float volume = 1, bool loop = false, pf::AudioMixerGroup* mixerGroup = nullptr,
                                 pf::AudioClip* introClip = nullptr);
    void StopClip(pf::AudioClip* clip);
    pf::Task<void> StopClipAsync(pf::AudioClip* clip, float fadeOutTime);
    void StopAllClips();
    pf::Task<void> StopAllClipsAsync(float fadeOutTime);

protected:
    void Awake() override;

private:
    struct TrackEntry {
        pf::Ref<pf::AudioClip> clip;
        std::unique_ptr<AudioTrack> track;
    };

    // Removes the old track's place and builds the new one, ready to start.
    AudioTrack* PrepareTrack(pf::AudioClip* clip, pf::AudioSource* source, float volume, bool loop,
                             pf::AudioMixerGroup* mixerGroup, pf::AudioClip* introClip);
    void PoolUnusedSources();
    bool IsOwnedByController(const pf::AudioSource* source) const;
    pf::AudioSource* GetPooledSource();
    pf::AudioListener* FindOrAddListener();

    pf::Ref<pf::AudioListener> audioListener_;
    std::unique_ptr<Tweener<FloatTween>> listenerVolumeTweener_;
    std::vector<TrackEntry> audioTracks_;
    std::vector<pf::Ref<pf::AudioSource>> sourcesPool_;
};

} // namespace Kestrova
