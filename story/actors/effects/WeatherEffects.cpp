/*
 * Fades a particle system's emission rate up to an intensity and back to zero. Awake finds or adds
 * the particle system and creates the tweener, the parameter setters store the target and times,
 * and the two awaits both run through FadeToAsync. A kind reads further parameters by overriding
 * SetExtraSpawnParameters, as Rain does.
 */
#include "story/actors/effects/WeatherEffects.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/effects/EffectParameters.h"
#include "story/engine/Engine.h"

namespace Kestrova {

// The values in use start out usable, so the fades also work when no parameters were set.
WeatherEffect::WeatherEffect(float intensity)
    : Intensity(intensity), FadeInTime(5), FadeOutTime(5), defaultIntensity(intensity) {}

void WeatherEffect::Awake() {
    pf::ParticleSystem* particles = GetComponent<pf::ParticleSystem>();
    if (!particles) particles = gameObject()->AddComponent<pf::ParticleSystem>();
    particles_ = particles;
    // Nothing falls before the fade-in.
    particles->Emission().rateOverTimeMultiplier = 0;
    intensityTweener_ = std::make_unique<Tweener<FloatTween>>(this);
}

float WeatherEffect::EmissionRateMultiplier() const {
    return particles_ ? particles_->Emission().rateOverTimeMultiplier : 0.f;
}

void WeatherEffect::SetSpawnParameters(const SpawnParameters& parameters) {
    Intensity = EffectParameters::FloatAt(parameters, 0).value_or(defaultIntensity);
    FadeInTime = std::abs(EffectParameters::FloatAt(parameters, 1).value_or(defaultFadeInTime));
    SetExtraSpawnParameters(parameters);
}

void WeatherEffect::SetDestroyParameters(const SpawnParameters& parameters) {
    FadeOutTime = std::abs(EffectParameters::FloatAt(parameters, 0).value_or(defaultFadeOutTime));
}

pf::Task<void> WeatherEffect::AwaitSpawnAsync() {
    PlaceInFrontOfBackgrounds();
    return FadeToAsync(Intensity, FadeInTime);
}

pf::Task<void> WeatherEffect::AwaitDestroyAsync() { return FadeToAsync(0, FadeOutTime); }

pf::Task<void> WeatherEffect::FadeToAsync(float target, float seconds) {
    // Both are made in Awake; without them the fade ends at once.
    if (!intensityTweener_ || !particles_) co_return;
    // A running fade is ended before the current rate is read, so the new one starts from whatever
    // value that left.
    if (intensityTweener_->IsRunning()) intensityTweener_->CompleteInstantly();
    // The callback holds its own reference and tests it, as the particle system may go before the
    // tween does.
    pf::Ref<pf::ParticleSystem> particles = particles_;
    FloatTween tween(EmissionRateMultiplier(), target, seconds, [particles](float value) {
        if (particles) particles.Get()->Emission().rateOverTimeMultiplier = value;
    });
    // The tweener lives on this object: its removal releases the wait.
    co_await intensityTweener_->RunAsync(tween);
}

void WeatherEffect::PlaceInFrontOfBackgrounds() {
    const std::vector<BackgroundManager*> backgrounds = Engine::GetAllServices<BackgroundManager>();
    // Without a background manager the offset of a default configuration is used.
    const float z = backgrounds.empty() ? BackgroundsConfiguration{}.ZOffset : backgrounds.front()->ZOffset();
    transform()->SetPosition({0.f, 0.f, z - 1.f});
}

void Rain::SetExtraSpawnParameters(const SpawnParameters& parameters) {
    pf::ParticleSystem* particles = Particles();
    if (!particles) return;
    auto& velocity = particles->VelocityOverLifetime();
    // Multiplied in place: a value of 1.5 with parameter 2 becomes 3, and setting the parameters
    // again makes it 6.
    velocity.xMultiplier *= EffectParameters::FloatAt(parameters, 2).value_or(defaultVelocityX);
    velocity.yMultiplier *= EffectParameters::FloatAt(parameters, 3).value_or(defaultVelocityY);
}

} // namespace Kestrova
