/*
 * Plays audio clips on pooled sources, with fades and delayed stops. AudioController finds or
 * makes the track for a clip, and AudioTrack drives one source through a volume tween and a stop
 * timer. A play goes through PrepareTrack, which stops the clip's old track, returns idle sources
 * to the pool and builds a fresh track. Track pointers handed out by the controller are borrowed:
 * the next play may delete tracks that have stopped.
 */
#include "story/actors/audio/AudioController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/AudioSettings.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Kestrova {

// ---- AudioTrack ----

AudioTrack::AudioTrack(pf::AudioClip* clip, pf::AudioSource* source, pf::ScriptBehaviour* routineContainer,
                       float volume, bool loop, pf::AudioMixerGroup* mixerGroup, pf::AudioClip* introClip)
    : clip_(clip), introClip_(introClip), source_(source), volumeTweener_(routineContainer),
      stopTimer_(0, false, false, routineContainer, [this] { Stop(); }) {
    // The stop timer and the volume tween call back through `this`, so a track must keep its
    // address. The controller holds each one in a unique_ptr, which lets its vector grow and shift
    // without moving the track itself.
    if (!source_) return;
    source_->SetClip(clip);
    source_->SetVolume(volume);
    source_->SetLoop(loop);
    source_->SetOutputAudioMixerGroup(mixerGroup);
}

std::string AudioTrack::Name() const { return clip_ ? clip_->Name() : std::string(); }

void AudioTrack::SetLooped(bool loop) {
    if (IsValid()) source_->SetLoop(loop);
}

void AudioTrack::SetMuted(bool mute) {
    if (IsValid()) source_->SetMute(mute);
}

void AudioTrack::SetVolume(float volume) {
    if (IsValid()) source_->SetVolume(volume);
}

// Runners are settled first, so that a stop still pending from an earlier fade-out cannot cut off
// the playback started here.
void AudioTrack::Play() {
    if (!IsValid()) return;
    CompleteAllRunners();
    if (!pf::IsValid(introClip_)) {
        source_->Play();
        return;
    }
    source_->PlayOneShot(introClip_.Get());
    // Scheduling on the audio clock keeps the join independent of frame time. With the clock at
    // 100 and an intro of 4 seconds, the main clip is set to start at 104.
    source_->PlayScheduled(pf::AudioSettings::DspTime() + introClip_->Length());
}

pf::Task<void> AudioTrack::PlayAsync(float fadeInTime) {
    if (!IsValid()) co_return;
    CompleteAllRunners();
    if (!IsPlaying()) Play();
    // Volume() is read after the runners have settled and becomes the end of the fade. A track
    // built with volume 0.8 and a fade of 2 seconds rises from 0 to 0.8 in that time.
    co_await StartFade(0, Volume(), fadeInTime);
}

// Completing a pending stop timer calls Stop again from inside CompleteAllRunners. This ends
// because the timer must no longer count as running when it calls back; the outer call then stops
// the source once more, which does no harm.
void AudioTrack::Stop() {
    if (!IsValid()) return;
    CompleteAllRunners();
    source_->Stop();
}

pf::Task<void> AudioTrack::StopAsync(float fadeOutTime) {
    if (!IsValid()) co_return;
    CompleteAllRunners();
    // Both runners start after CompleteAllRunners, which would otherwise finish them at once. The
    // fade only lowers the volume; it is this timer that stops the source.
    stopTimer_.Run(fadeOutTime, false, false);
    // A stop of no time has already stopped the source.
    co_await StartFade(Volume(), 0, fadeOutTime);
}

pf::Task<void> AudioTrack::FadeAsync(float volume, float fadeTime) {
    if (!IsValid()) co_return;
    CompleteAllRunners();
    co_await StartFade(Volume(), volume, fadeTime);
}

// The callers touch nothing of the track after waiting for it: a later
// pooling pass may have dropped the track meanwhile.
pf::Task<RoutineRunner*> AudioTrack::StartFade(float from, float to, float time) {
    // Each step goes through SetVolume, which checks the clip and source, so a source destroyed in
    // the middle of a fade turns the remaining steps into no-ops.
    volumeTweener_.Run(FloatTween(from, to, time, [this](float value) { SetVolume(value); }));
    return volumeTweener_.CompletionTask();
}

void AudioTrack::CompleteAllRunners() {
    if (volumeTweener_.IsRunning()) volumeTweener_.CompleteInstantly();
    if (stopTimer_.IsRunning()) stopTimer_.CompleteInstantly();
}

// ---- AudioController ----

void AudioController::Awake() {
    listenerVolumeTweener_ = std::make_unique<Tweener<FloatTween>>(this);
    Listener();
}

pf::AudioListener* AudioController::Listener() {
    // An empty reference, on first use or once the listener is gone, starts a new search.
    if (!audioListener_) audioListener_ = FindOrAddListener();
    return audioListener_.Get();
}

pf::AudioListener* AudioController::FindOrAddListener() {
    if (pf::AudioListener* found = pf::AudioListener::FindFirst()) return found;
    return gameObject()->AddComponent<pf::AudioListener>();
}

void AudioController::AttachListener(pf::Transform* target) {
    pf::AudioListener* listener = Listener();
    if (!listener || !target) return;
    // This moves the whole object that carries the listener. If the listener was added by
    // FindOrAddListener, that is the controller's own object. The position is reset but the local
    // rotation is left alone.
    listener->transform()->SetParent(target, false);
    listener->transform()->SetLocalPosition(pf::Vector3());
}

void AudioController::FadeVolume(float volume, float time) {
    // Covers a fade requested before Awake has made the tweener.
    if (!listenerVolumeTweener_) listenerVolumeTweener_ = std::make_unique<Tweener<FloatTween>>(this);
    if (listenerVolumeTweener_->IsRunning()) listenerVolumeTweener_->CompleteInstantly();
    // The start is read after the running fade was completed. If a fade from 1 to 0.2 is
    // interrupted by one to 0.5, the new one runs from 0.2.
    listenerVolumeTweener_->Run(FloatTween(
        Volume(), volume, time, [](float value) { pf::AudioListener::SetVolume(value); }, true));
}

bool AudioController::IsClipPlaying(pf::AudioClip* clip) const {
    AudioTrack* track = GetTrack(clip);
    return track && track->IsPlaying();
}

AudioTrack* AudioController::GetTrack(pf::AudioClip* clip) const {
    if (!pf::IsValid(clip)) return nullptr;
    // Clips are matched by identity, not by name; two clips with equal names have separate tracks.
    for (const TrackEntry& entry : audioTracks_)
        if (entry.clip.Get() == clip) return entry.track.get();
    return nullptr;
}

std::vector<AudioTrack*> AudioController::GetTracksByClipName(const std::string& name) const {
    std::vector<AudioTrack*> tracks;
    for (const TrackEntry& entry : audioTracks_)
        if (entry.clip && entry.clip->Name() == name) tracks.push_back(entry.track.get());
    return tracks;
}

AudioTrack* AudioController::PrepareTrack(pf::AudioClip* clip, pf::AudioSource* source, float volume, bool loop,
                                          pf::AudioMixerGroup* mixerGroup, pf::AudioClip* introClip) {
    if (!pf::IsValid(clip)) return nullptr;
    // Stopping before pooling matters: the source this clip was using counts as idle by the next
    // line and can be reused for the new track.
    StopClip(clip);
    PoolUnusedSources();
    if (source && IsOwnedByController(source)) source = nullptr;
    if (!source) source = GetPooledSource();
    // A stopped track that pooling kept (a caller's source) gives its place
    // to the new one: a clip has one track.
    std::erase_if(audioTracks_, [clip](const TrackEntry& entry) { return entry.clip.Get() == clip; });
    audioTracks_.push_back({pf::Ref<pf::AudioClip>(clip),
                            std::make_unique<AudioTrack>(clip, source, this, volume, loop, mixerGroup, introClip)});
    return audioTracks_.back().track.get();
}

void AudioController::PlayClip(pf::AudioClip* clip, pf::AudioSource* source, float volume, bool loop,
                               pf::AudioMixerGroup* mixerGroup, pf::AudioClip* introClip) {
    if (AudioTrack* track = PrepareTrack(clip, source, volume, loop, mixerGroup, introClip)) track->Play();
}

pf::Task<void> AudioController::PlayClipAsync(pf::AudioClip* clip, float fadeInTime, pf::AudioSource* source,
                                              float volume, bool loop, pf::AudioMixerGroup* mixerGroup,
                                              pf::AudioClip* introClip) {
    AudioTrack* track = PrepareTrack(clip, source, volume, loop, mixerGroup, introClip);
    if (!track) co_return;
    co_await track->PlayAsync(fadeInTime);
}

void AudioController::StopClip(pf::AudioClip* clip) {
    AudioTrack* track = GetTrack(clip);
    if (track && track->IsPlaying()) track->Stop();
}

pf::Task<void> AudioController::StopClipAsync(pf::AudioClip* clip, float fadeOutTime) {
    AudioTrack* track = GetTrack(clip);
    if (!track || !track->IsPlaying()) co_return;
    co_await track->StopAsync(fadeOutTime);
}

void AudioController::StopAllClips() {
    // There is no check for playing tracks here, so running fades and pending stops are settled
    // too. The tracks stay listed until the next play pools them.
    for (TrackEntry& entry : audioTracks_) entry.track->Stop();
}

pf::Task<void> AudioController::StopAllClipsAsync(float fadeOutTime) {
    std::vector<pf::Task<void>> stops;
    for (TrackEntry& entry : audioTracks_) stops.push_back(entry.track->StopAsync(fadeOutTime));
    co_await pf::WhenAll(std::move(stops));
}

void AudioController::PoolUnusedSources() {
    std::vector<TrackEntry> kept;
    for (TrackEntry& entry : audioTracks_) {
        if (entry.track->IsPlaying()) {
            kept.push_back(std::move(entry));
            continue;
        }
        // A track that has stopped is dropped in either case, but a source passed in by a caller
        // is not pooled and stays with its owner.
        pf::AudioSource* source = entry.track->Source();
        if (source && IsOwnedByController(source)) sourcesPool_.emplace_back(source);
    }
    audioTracks_ = std::move(kept);
}

bool AudioController::IsOwnedByController(const pf::AudioSource* source) const {
    return source && source->gameObject() == gameObject();
}

pf::AudioSource* AudioController::GetPooledSource() {
    // References whose source has been destroyed are discarded on the way. A new component is
    // added just when the pool runs dry, so three clips playing at once need three sources, and
    // later plays reuse them.
    while (!sourcesPool_.empty()) {
        pf::Ref<pf::AudioSource> pooled = sourcesPool_.back();
        sourcesPool_.pop_back();
        if (pooled) return pooled.Get();
    }
    return gameObject()->AddComponent<pf::AudioSource>();
}

} // namespace Kestrova
