/*
 * Turns a sound level into a smoothed mouth opening on the rig. The setters only store state;
 * LateUpdate calls Advance, which takes the goal from TargetValue, moves mouth_ towards it and
 * writes the result to the listed parameters.
 */
#include "platform/rig/LipSync.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "platform/rig/RigModel.h"

namespace pf::rig {

void LipSync::SetValue(float level) {
    // The source switches even when the level is NaN; the earlier level then applies.
    source_ = LipSyncSource::Value;
    if (!std::isnan(level)) level_ = level;
}

void LipSync::SetAudioSource(AudioSource* source) {
    audio_ = Ref<AudioSource>(source);
    source_ = source ? LipSyncSource::Audio : LipSyncSource::Value;
}

void LipSync::SetAudioLevel(float level) {
    if (!std::isnan(level)) audioLevel_ = level;
}

void LipSync::SetGain(float gain) {
    if (!std::isfinite(gain) || gain < 0) throw ArgumentException("lip sync gain must be finite and not negative");
    gain_ = gain;
}

void LipSync::SetSmoothing(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw ArgumentException("lip sync smoothing must be a finite number of seconds, not negative");
    smoothing_ = seconds;
}

float LipSync::TargetValue() const {
    float level = level_;
    if (source_ == LipSyncSource::Audio) {
        AudioSource* s = audio_.Get();
        level = s && s->IsPlaying() ? audioLevel_ * s->Volume() : 0.f;
    }
    float v = level * gain_;
    // A product that overflows upwards opens the mouth fully; negative infinity or NaN (an
    // infinite level times zero gain) closes it, since clamp would let NaN through.
    if (!std::isfinite(v)) v = v > 0 ? 1.f : 0.f;
    return std::clamp(v, 0.f, 1.f);
}

void LipSync::Advance(float deltaTime) {
    float target = TargetValue();
    // Handled first, as the formula below divides by smoothing_.
    if (smoothing_ <= 0) mouth_ = target;
    else if (deltaTime > 0 && std::isfinite(deltaTime))
        mouth_ += (target - mouth_) * (1.f - std::exp(-deltaTime / smoothing_));
    if (!gameObject()) return;
    RigModel* model = GetComponent<RigModel>();
    if (!model) return;
    for (const auto& id : ids_)
        if (model->FindParameter(id)) model->SetParameterValue(id, mouth_);
}

void LipSync::LateUpdate() { Advance(Time::DeltaTime()); }

} // namespace pf::rig
