#pragma once
// Rain and snow: a particle system whose emission fades in when spawned and
// out when removed with parameters. Spawn parameters: intensity (the target
// emission rate multiplier), fade-in seconds (absolute value); rain also
// multiplies the particles' x and y velocity by elements 2 and 3 (each
// spawn compounds on the template's values). Removal parameter: fade-out
// seconds (absolute value). The object stands just in front of the first
// background (its z offset less one) and emits nothing before the fade-in.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ScriptBehaviour.h"
#include "story/actors/spawn/SpawnContracts.h"
#include "story/engine/common/TweenValues.h"
#include "story/engine/common/Tweener.h"

namespace Kestrova {

class WeatherEffect : public pf::ScriptBehaviour,
                      public ISpawnParameterized,
                      public ISpawnAwaitable,
                      public IDestroySpawnedParameterized,
                      public IDestroySpawnedAwaitable {
public:
    // In use; the defaults below are what a missing parameter gives.
    float Intensity = 0;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    float defaultIntensity = 0;
    float defaultFadeInTime = 5;
    float defaultFadeOutTime = 5;

    void SetSpawnParameters(const SpawnParameters& parameters) override;
    pf::Task<void> AwaitSpawnAsync() override;
    void SetDestroyParameters(const SpawnParameters& parameters) override;
    pf::Task<void> AwaitDestroyAsync() override;

    pf::ParticleSystem* Particles() const { return particles_.Get(); }
    float EmissionRateMultiplier() const;

protected:
    explicit WeatherEffect(float intensity);
    void Awake() override;
    virtual void SetExtraSpawnParameters(const SpawnParameters&) {}

private:
    pf::Task<void> FadeToAsync(float target, float seconds);
    void PlaceInFrontOfBackgrounds();

    pf::Ref<pf::ParticleSystem> particles_;
    std::unique_ptr<Tweener<FloatTween>> intensityTweener_;
};

class Rain : public WeatherEffect {
public:
    Rain() : WeatherEffect(500) {}
    float defaultVelocityX = 1;
    float defaultVelocityY = 1;

protected:
    void SetExtraSpawnParameters(const SpawnParameters& parameters) override;
};

class Snow : public WeatherEffect {
public:
    Snow() : WeatherEffect(100) {}
};

} // namespace Kestrova
