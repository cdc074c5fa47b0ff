/*
 * Plays clips without a tick: a start stores a clock value and a clip position, and later queries
 * compute the present state from them. Play, PlayDelayed and PlayScheduled meet in StartAt, while
 * Pause freezes position and remaining delay for UnPause. Playback queries run Refresh first,
 * which is where a finished clip becomes Stopped and finished one-shots are dropped. One-shots
 * live in their own list with their own pause flag, beside the main clip.
 */
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace pf {

namespace {
// std::clamp would let NaN through, as its comparisons are false; the old value stays instead.
float ClampOr(float v, float lo, float hi, float keep) { return std::isnan(v) ? keep : std::clamp(v, lo, hi); }
} // namespace

// Copies the settings but no playback state, so a clone of a playing source begins stopped,
// without one-shots.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      group_(other.group_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      spatialBlend_(other.spatialBlend_),
      panStereo_(other.panStereo_),
      priority_(other.priority_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      ignoreListenerPause_(other.ignoreListenerPause_),
      ignoreListenerVolume_(other.ignoreListenerVolume_) {}

std::unique_ptr<Component> AudioSource::CloneComponent() const {
    return std::unique_ptr<Component>(new AudioSource(*this));
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip_.Raw() == clip && (clip_ || !clip)) return;
    if (phase_ != Phase::Stopped) {
        phase_ = Phase::Stopped;
        pendingTime_ = 0.0;
    }
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) { volume_ = ClampOr(volume, 0.f, 1.f, volume_); }

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) return;
    pitch = std::clamp(pitch, -3.f, 3.f);
    if (phase_ == Phase::Playing) {
        // Re-base so the position reached so far is kept.
        double now = Clock();
        // Nothing has played before the start clock. Example: after 2 s at pitch 1, pitch 2 sets
        // startPos_ to 2, and one second later the position is 4, not 6.
        if (now > startClock_) {
            startPos_ = RawPosition(now);
            startClock_ = now;
        }
    }
    pitch_ = pitch;
}

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = ClampOr(blend, 0.f, 1.f, spatialBlend_); }
void AudioSource::SetPanStereo(float pan) { panStereo_ = ClampOr(pan, -1.f, 1.f, panStereo_); }
void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }

// Stored clock values are on this clock, which need not equal DspTime(); a dspTime argument is
// therefore turned into a distance from DspTime() first.
double AudioSource::Clock() const {
    return ignoreListenerPause_ ? AudioSettings::DspTime() : AudioListener::PlaybackClock();
}

double AudioSource::RawPosition(double clock) const {
    if (clock <= startClock_) return startPos_;
    return startPos_ + (clock - startClock_) * static_cast<double>(pitch_);
}

// The scheduled end is tested early, so it also stops a looping clip or one still waiting to
// start. At pitch 0 the clip reaches no end by itself.
bool AudioSource::MainEnded(double clock) const {
    if (!clip_) return true;
    if (clock >= endClock_) return true;
    if (loop_ || clock <= startClock_) return false;
    double pos = RawPosition(clock);
    double length = clip_->Length();
    return pitch_ > 0.f ? pos >= length : (pitch_ < 0.f ? pos <= 0.0 : false);
}

void AudioSource::Refresh() const {
    double now = Clock();
    if (phase_ == Phase::Playing && MainEnded(now)) phase_ = Phase::Stopped;
    if (phase_ == Phase::Paused && !clip_) phase_ = Phase::Stopped;
    // The stored start clocks are shifted only in UnPause, so testing them during the pause would
    // drop one-shots too early.
    if (oneShotsPaused_) return;
    std::erase_if(oneShots_, [&](const OneShot& s) {
        if (!s.clip) return true;
        // Pitch 0 never reaches an end and would divide by zero. Otherwise a 3 s clip at pitch
        // -1.5 lasts 2 s.
        if (s.pitch == 0.f) return false;
        return now >= s.startClock + s.clip->Length() / std::fabs(static_cast<double>(s.pitch));
    });
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled() && !IsDying()) return true;
    LogWarning(std::string("Can not ") + what + " a disabled audio source");
    return false;
}

void AudioSource::StartAt(double startClock) {
    if (!clip_ || !CanPlay("play")) return;
    phase_ = Phase::Playing;
    startClock_ = startClock;
    startPos_ = pendingTime_;
    // Playing backwards from 0 would end at once, so it begins at the clip's end; a time set
    // beforehand is kept.
    if (pitch_ < 0.f && startPos_ == 0.0) startPos_ = clip_->Length();
    pendingTime_ = 0.0;
    // Each start clears the scheduled end, so SetScheduledEndTime must come after the play call.
    endClock_ = std::numeric_limits<double>::infinity();
}

void AudioSource::Play() { StartAt(Clock()); }

void AudioSource::PlayDelayed(float delaySeconds) {
    double delay = std::isnan(delaySeconds) ? 0.0 : std::max(0.0, static_cast<double>(delaySeconds));
    StartAt(Clock() + delay);
}

void AudioSource::PlayScheduled(double dspTime) {
    // With DspTime() at 100 and Clock() at 90, a dspTime of 103 is 3 s ahead and starts at clock
    // 93.
    double ahead = std::isnan(dspTime) ? 0.0 : std::max(0.0, dspTime - AudioSettings::DspTime());
    StartAt(Clock() + ahead);
}

void AudioSource::SetScheduledStartTime(double dspTime) {
    Refresh();
    double now = Clock();
    if (phase_ != Phase::Playing || now >= startClock_ || std::isnan(dspTime)) return;
    startClock_ = now + std::max(0.0, dspTime - AudioSettings::DspTime());
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    if (std::isnan(dspTime)) return;
    // A time already past puts the end behind the clock, and the next Refresh stops the clip.
    endClock_ = Clock() + (dspTime - AudioSettings::DspTime());
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip || clip->IsDestroyed()) {
        LogWarning("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!CanPlay("play")) return;
    Refresh();
    // During a pause a new one-shot is stamped with the pause time, so the shift in UnPause makes
    // it begin at that moment.
    double start = oneShotsPaused_ ? oneShotsPausedAt_ : Clock();
    oneShots_.push_back(OneShot{clip, start, std::isnan(volumeScale) ? 1.f : volumeScale, pitch_});
}

void AudioSource::Stop() {
    phase_ = Phase::Stopped;
    pendingTime_ = 0.0;
    oneShots_.clear();
    oneShotsPaused_ = false;
}

void AudioSource::Pause() {
    Refresh();
    double now = Clock();
    if (phase_ == Phase::Playing) {
        pausedPos_ = RawPosition(now);
        // A start still ahead is kept as a delay: start 10 paused at 8 leaves 2 s, and UnPause at
        // 20 starts at 22.
        pausedDelay_ = std::max(0.0, startClock_ - now);
        phase_ = Phase::Paused;
    }
    if (!oneShotsPaused_ && !oneShots_.empty()) {
        oneShotsPaused_ = true;
        oneShotsPausedAt_ = now;
    }
}

void AudioSource::UnPause() {
    double now = Clock();
    if (phase_ == Phase::Paused) {
        double shift = now + pausedDelay_ - startClock_;
        phase_ = Phase::Playing;
        startClock_ = now + pausedDelay_;
        startPos_ = pausedPos_;
        if (!std::isinf(endClock_)) endClock_ += std::max(0.0, shift);
    }
    if (oneShotsPaused_) {
        double shift = now - oneShotsPausedAt_;
        // A one-shot begun at 5, paused at 7 and resumed at 10 moves to 8, so its 2 s played still
        // count.
        for (auto& s : oneShots_) s.startClock += shift;
        oneShotsPaused_ = false;
    }
}

bool AudioSource::IsPlaying() const {
    Refresh();
    if (phase_ == Phase::Playing) return true;
    return !oneShotsPaused_ && !oneShots_.empty();
}

float AudioSource::Time() const {
    // A clip that has run out is Stopped after this, so its time reads 0 rather than its length.
    Refresh();
    double length = clip_ ? clip_->Length() : 0.0;
    double pos = 0.0;
    switch (phase_) {
    case Phase::Playing: pos = RawPosition(Clock()); break;
    case Phase::Paused: pos = pausedPos_; break;
    case Phase::Stopped: pos = pendingTime_; break;
    }
    if (loop_ && length > 0.0 && phase_ != Phase::Stopped) {
        pos = std::fmod(pos, length);
        // fmod keeps the sign: with length 4, position -1 becomes 3.
        if (pos < 0.0) pos += length;
    }
    return static_cast<float>(std::clamp(pos, 0.0, length));
}

void AudioSource::SetTime(float seconds) {
    if (std::isnan(seconds)) return;
    Refresh();
    double length = clip_ ? clip_->Length() : 0.0;
    double t = std::clamp(static_cast<double>(seconds), 0.0, length);
    switch (phase_) {
    case Phase::Playing: {
        double now = Clock();
        startPos_ = t;
        // A start still to come keeps its clock; only the position changes.
        if (now > startClock_) startClock_ = now;
        break;
    }
    case Phase::Paused: pausedPos_ = t; break;
    case Phase::Stopped: pendingTime_ = t; break;
    }
}

int AudioSource::TimeSamples() const {
    if (!clip_) return 0;
    double samples = static_cast<double>(Time()) * clip_->Frequency();
    return std::min(static_cast<int>(samples), clip_->Samples());
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip_) return;
    SetTime(static_cast<float>(static_cast<double>(std::max(samples, 0)) / clip_->Frequency()));
}

float AudioSource::EffectiveVolume() const {
    if (mute_ || !IsPlaying()) return 0.f;
    float v = volume_;
    if (!ignoreListenerVolume_) v *= AudioListener::Volume();
    if (AudioMixerGroup* g = group_.Get()) v *= g->Gain();
    return v;
}

int AudioSource::OneShotCount() const {
    Refresh();
    return static_cast<int>(oneShots_.size());
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace pf
