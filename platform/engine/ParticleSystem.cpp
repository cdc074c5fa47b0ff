/*
 * Simulates particle counts and lifetimes without positions: each particle is just its time of
 * death on the system's own clock, age_. Update() and Simulate() cut time into steps and hand them
 * to Advance(), which drops the dead, applies delay and duration, and emits new ones. Emission
 * (emitting_) and playback (state_) are tracked apart, so particles can outlive a stop.
 * aliveUntil_ keeps the system alive for a last lifetime after emission ends, even if no particle
 * is stored.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace pf {

namespace {
// Simulate() and long frames are walked in steps of 0.1 s, so emission and
// deaths stay interleaved as they would over frames; very long spans take
// at most 64 steps.
double StepFor(double left) { return std::max(0.1, left / 64.0); }
// Ages are sums of steps: compare them with this slack so a lifetime of
// exactly 2 s ends at 2 s however the frames were cut.
constexpr double kSlack = 1e-7;
} // namespace

// Copies the settings only; particles, clock and playback state are not taken over from the other
// system.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), main_(other.main_), emission_(other.emission_), velocity_(other.velocity_) {}

ParticleSystemRenderer* ParticleSystem::GetRenderer() const { return GetComponent<ParticleSystemRenderer>(); }

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::ClearOne() {
    deaths_.clear();
    emitCarry_ = 0.0;
    // Once emission is over nothing else can be alive, so the end is pulled back to now. While
    // emitting it is left alone, as AliveOne() does not consult it then.
    if (!emitting_) aliveUntil_ = age_;
}

void ParticleSystem::PlayOne() {
    if (!gameObject() || !gameObject()->ActiveInHierarchy()) return;
    // Resuming keeps the clock, the particles and the emission carry; only a fresh start resets
    // them.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    state_ = State::Playing;
    emitting_ = true;
    age_ = 0.0;
    cycleTime_ = 0.0;
    // Death times belong to the old clock, which has just gone back to 0, so they cannot be kept.
    deaths_.clear();
    emitCarry_ = 0.0;
    aliveUntil_ = 0.0;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // Play restarts, unless it resumes a pause.
        if (ps->state_ == State::Playing) ps->state_ = State::Stopped;
        ps->PlayOne();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren))
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // Only the stop that ends emission sets the end: stopped at age 3 with lifetime 2 it is 5,
        // and a second Stop() at age 4 does not push it to 6.
        if (ps->emitting_) ps->aliveUntil_ = ps->age_ + std::max(0.f, ps->main_.startLifetime);
        ps->emitting_ = false;
        ps->state_ = State::Stopped;
        // Has to follow emitting_ = false, or ClearOne() would leave aliveUntil_ a lifetime ahead.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->ClearOne();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->ClearOne();
}

void ParticleSystem::Emit(int count) {
    double lifetime = std::max(0.f, main_.startLifetime);
    for (int i = 0; i < count && static_cast<int>(deaths_.size()) < main_.maxParticles; ++i)
        deaths_.push_back(age_ + lifetime);
    // The max keeps a later end that an earlier call or stop has already set.
    aliveUntil_ = std::max(aliveUntil_, age_ + lifetime);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (restart) {
            // Leaves a pause first, because PlayOne() would otherwise resume it instead of
            // starting over.
            ps->state_ = State::Stopped;
            ps->PlayOne();
        }
        double left = std::max(0.f, t);
        while (left > 0.0) {
            // The last step takes the remainder: 0.25 s is walked as 0.1, 0.1 and 0.05.
            double step = std::min(left, StepFor(left));
            ps->Advance(step);
            left -= step;
        }
    }
}

// A paused system still counts as emitting, and so as alive.
bool ParticleSystem::IsEmitting() const { return emitting_ && state_ != State::Stopped; }

bool ParticleSystem::AliveOne() const {
    if (IsEmitting()) return true;
    return !deaths_.empty() || age_ < aliveUntil_ - kSlack;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (AliveOne()) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps->AliveOne()) return true;
    return false;
}

void ParticleSystem::Advance(double seconds) {
    if (seconds <= 0.0) return;
    double before = age_;
    age_ += seconds;
    // Particles whose life ended.
    deaths_.erase(std::remove_if(deaths_.begin(), deaths_.end(), [this](double d) { return d <= age_ + kSlack; }),
                  deaths_.end());
    if (!emitting_) return;
    double delay = std::max(0.f, main_.startDelay);
    double duration = std::max(0.f, main_.duration);
    // Only the part of the step after the start delay emits: a step from 0.45 to 0.55 with delay
    // 0.5 counts for 0.05 s.
    double activeFrom = std::max(before, delay);
    if (age_ <= delay) return;
    double activeTo = age_;
    // Trims the step that passes the end of a one-shot system. With delay 0.5 and duration 2, a
    // step from 2.45 to 2.55 emits up to 2.5 and then stops. The slack lets a sum of steps that
    // falls a hair short still end here.
    if (!main_.loop && activeTo >= delay + duration - kSlack) {
        activeTo = delay + duration;
        emitting_ = false;
        state_ = State::Stopped;
        aliveUntil_ = delay + duration + std::max(0.f, main_.startLifetime);
    }
    cycleTime_ = duration > 0.0 ? std::fmod(std::min(age_, activeTo) - delay, duration) : 0.0;
    // At the end fmod(duration, duration) gives 0, which would read as the start of a cycle.
    if (!main_.loop && !emitting_) cycleTime_ = duration;
    if (emission_.enabled && activeTo > activeFrom) {
        // Fractions carry over: 25 per second over 0.1 s adds 2.5, so 2 are emitted and 0.5 waits;
        // the next step reaches 3.0 and emits 3.
        emitCarry_ += (activeTo - activeFrom) * std::max(0.f, emission_.rateOverTime * emission_.rateOverTimeMultiplier);
        int count = static_cast<int>(std::floor(emitCarry_ + kSlack));
        // The slack can round the count up past the carry, hence the floor at zero.
        emitCarry_ = std::max(0.0, emitCarry_ - count);
        double lifetime = std::max(0.f, main_.startLifetime);
        // The count has already left the carry, so particles refused at maxParticles are dropped,
        // not emitted later.
        for (int i = 0; i < count && static_cast<int>(deaths_.size()) < main_.maxParticles; ++i)
            deaths_.push_back(activeTo + lifetime);
    }
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    state_ = State::Stopped;
    deaths_.clear();
    // With emission off and no particles left, this makes the system read as not alive at once.
    aliveUntil_ = age_;
}

void ParticleSystem::Update() {
    if (state_ == State::Paused) return;
    // A stopped system keeps advancing until its particles have died and aliveUntil_ has passed;
    // only then does it cost nothing.
    if (state_ == State::Stopped && deaths_.empty() && age_ >= aliveUntil_) return;
    double dt = main_.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // A speed of zero or below gives no time to walk, which freezes the system without changing
    // its state.
    double left = dt * std::max(0.f, main_.simulationSpeed);
    while (left > 0.0) {
        double step = std::min(left, StepFor(left));
        Advance(step);
        left -= step;
    }
}

// Ties each particle system to a ParticleSystemRenderer, the component GetRenderer() looks up.
void RegisterParticleSystemTypes() {
    TypeRegistry::Register<ParticleSystemRenderer, Renderer>("pf.ParticleSystemRenderer").DisallowMultiple();
    TypeRegistry::Register<ParticleSystem, Behaviour>("pf.ParticleSystem")
        .DisallowMultiple()
        .Requires<ParticleSystemRenderer>();
}

} // namespace pf
