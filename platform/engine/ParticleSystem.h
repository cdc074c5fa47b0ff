#pragma once
// Particle systems without drawing: emission is counted, lifetimes run out.
//
// Decided:
// - Play() restarts the system (time 0, particles cleared) even when it
//   was playing; with children (the default) every particle system below
//   the object restarts too. Systems whose object is not active in the
//   hierarchy do not play.
// - Particles are emitted at rateOverTime x rateOverTimeMultiplier per
//   second while emitting and each lives startLifetime seconds; the count
//   is capped at maxParticles.
// - IsAlive() holds while the system emits and until startLifetime
//   seconds after emission ended (duration reached without loop, or Stop),
//   whether or not any particle was counted (bursts are not simulated);
//   Clear() and StopEmittingAndClear end it at once when not emitting.
// - Time runs at simulationSpeed over scaled time (unscaled with
//   useUnscaledTime) after startDelay.
// - Deactivating the object stops and clears the system; with playOnAwake
//   (the default) it plays again each time it is enabled.
// - Module settings are plain fields: ps->Main().loop = false.
#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/lib/Color.h"

namespace pf {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startDelay = 0.f;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor{1.f, 1.f, 1.f, 1.f};
        float simulationSpeed = 1.f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        float rateOverTimeMultiplier = 1.f;
    };
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        float xMultiplier = 1.f;
        float yMultiplier = 1.f;
        float zMultiplier = 1.f;
        float speedModifierMultiplier = 1.f;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    MainModule& Main() { return main_; }
    const MainModule& Main() const { return main_; }
    EmissionModule& Emission() { return emission_; }
    const EmissionModule& Emission() const { return emission_; }
    VelocityOverLifetimeModule& VelocityOverLifetime() { return velocity_; }
    const VelocityOverLifetimeModule& VelocityOverLifetime() const { return velocity_; }

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits count particles at once (a playing or stopped system).
    void Emit(int count);
    // Jumps t seconds ahead, as game code's Simulate (restart first when asked).
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    bool IsEmitting() const;
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(deaths_.size()); }
    // Seconds into the current cycle of the duration.
    float Time() const { return static_cast<float>(cycleTime_); }

    // The renderer on this object (added with the system), or none.
    class ParticleSystemRenderer* GetRenderer() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlayOne();
    void Advance(double seconds);
    void ClearOne();
    bool AliveOne() const;

    MainModule main_;
    EmissionModule emission_;
    VelocityOverLifetimeModule velocity_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    double age_ = 0.0;          // seconds since Play, delay included
    double cycleTime_ = 0.0;
    double emitCarry_ = 0.0;
    double aliveUntil_ = 0.0;   // age after which a stopped system is dead
    std::vector<double> deaths_; // ages at which counted particles die
};

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer& other) = default;
};

void RegisterParticleSystemTypes();

} // namespace pf
