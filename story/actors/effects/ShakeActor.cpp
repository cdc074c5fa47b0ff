/*
 * Shakes an actor by awaiting position moves, then removes the effect's own object. Once the
 * parameters are set, AwaitSpawnAsync picks the actor, keeps its id and starting position, and
 * awaits one sequence after another, for a count or for as long as loop_ holds. OnDestroy clears
 * loop_ and puts the actor back. The kinds at the end supply only the manager and the default
 * actor.
 */
#include "story/actors/effects/ShakeActor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <typeinfo>

#include "core/log/ZuLogger.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Random.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/effects/EffectParameters.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/spawn/SpawnManager.h"
#include "story/engine/Engine.h"

namespace Kestrova {

namespace {

template <class T>
T* ShakeService() {
    const std::vector<T*> all = Engine::GetAllServices<T>();
    return all.empty() ? nullptr : all.front();
}

} // namespace

void ShakeActor::SetSpawnParameters(const SpawnParameters& parameters) {
    ActorId = EffectParameters::TextAt(parameters, 0).value_or(std::string());
    const long long count = EffectParameters::IntAt(parameters, 1).value_or(defaultShakesCount);
    // The count is widened because the absolute value of the lowest int does not fit an int:
    // -2147483648 becomes 2147483648 and is then cut to 2147483647.
    ShakesCount = static_cast<int>(std::min<long long>(std::llabs(count), std::numeric_limits<int>::max()));
    ShakeDuration = std::abs(EffectParameters::FloatAt(parameters, 2).value_or(defaultShakeDuration));
    DurationVariation = std::clamp(EffectParameters::FloatAt(parameters, 3).value_or(defaultDurationVariation), 0.f, 1.f);
    ShakeAmplitude = std::abs(EffectParameters::FloatAt(parameters, 4).value_or(defaultShakeAmplitude));
    AmplitudeVariation =
        std::clamp(EffectParameters::FloatAt(parameters, 5).value_or(defaultAmplitudeVariation), 0.f, 1.f);
    ShakeHorizontally = EffectParameters::FlagAt(parameters, 6, defaultShakeHorizontally);
    ShakeVertically = EffectParameters::FlagAt(parameters, 7, defaultShakeVertically);
    // After the absolute value above only 0 is still below 1, so "-3" shakes three times and "0"
    // loops.
    loop_ = ShakesCount < 1;
}

IActor* ShakeActor::GetActor() {
    IActorManager* manager = Manager();
    if (!manager) return nullptr;
    // An unknown id is logged by the manager itself.
    return ActorId.empty() ? DefaultActor(*manager) : manager->GetActor(ActorId);
}

IActor* ShakeActor::FindShaken() const {
    IActorManager* manager = Manager();
    // Existence is asked first because GetActor logs an unknown id, and an actor removed during
    // the shake is an expected case here.
    if (!manager || shakenId_.empty() || !manager->ActorExists(shakenId_)) return nullptr;
    return manager->GetActor(shakenId_);
}

pf::Task<void> ShakeActor::AwaitSpawnAsync() {
    IActor* actor = GetActor();
    if (!actor) {
        const std::string effect = pf::ShortTypeName(typeid(*this));
        DestroySelf();
        ZuLogger::LogWarning("Failed to apply `" + effect + "` FX to `" + ActorId + "` actor: actor not found.");
        co_return;
    }
    // The id comes from the actor found, since ActorId is empty when the default actor was taken.
    shakenId_ = actor->Id();
    // Must be read before the first move: each sequence starts from this position and OnDestroy
    // returns to it.
    initialPos_ = actor->Position();
    deltaPos_ = {ShakeHorizontally ? ShakeAmplitude : 0.f, ShakeVertically ? ShakeAmplitude : 0.f, 0.f};
    // OnDestroy restores the position only when this is set, so it has to follow initialPos_.
    started_ = true;
    pf::Ref<ShakeActor> self(this);
    if (loop_) {
        while (self && loop_) {
            co_await ShakeSequenceAsync(shakenId_);
            // The effect may have been destroyed during the wait, so the reference is tested
            // before any member is read.
            if (!self) co_return;
            if (!FindShaken()) break;
        }
        // Only the shaken actor's removal ends a shake that runs until removed.
        if (self && loop_) DestroySelf();
        co_return;
    }
    const int count = ShakesCount;
    for (int i = 0; i < count; ++i) {
        co_await ShakeSequenceAsync(shakenId_);
        if (!self) co_return;
        // A missing actor ends the count early, and the effect still removes itself below.
        if (!FindShaken()) break;
    }
    DestroySelf();
}

pf::Task<void> ShakeActor::ShakeSequenceAsync(std::string actorId) {
    // One random factor scales both axes, so the direction stays the same. Amplitude 0.5 with
    // variation 0.5 gives 0.25 to 0.75. The duration gets its own draw: 0.15 with variation 0.25
    // gives 0.1125 to 0.1875 seconds.
    const pf::Vector3 amplitude = deltaPos_ + deltaPos_ * pf::EngineRandom::Range(-AmplitudeVariation, AmplitudeVariation);
    const float duration = ShakeDuration + ShakeDuration * pf::EngineRandom::Range(-DurationVariation, DurationVariation);
    const pf::Vector3 start = initialPos_;
    // From 0 with amplitude 0.5 the actor goes to -0.25, across to 0.5 and back to 0. The times
    // are a quarter, a half and a quarter, so they add up to the drawn duration.
    const pf::Vector3 steps[] = {start - amplitude * 0.5f, start + amplitude, start};
    const float times[] = {duration * 0.25f, duration * 0.5f, duration * 0.25f};
    pf::Ref<ShakeActor> self(this);
    for (int i = 0; i < 3; ++i) {
        if (!self) co_return;
        IActor* actor = FindShaken();
        if (!actor || actor->Id() != actorId) co_return;
        co_await actor->ChangePositionAsync(steps[i], times[i], EasingType::SmoothStep);
    }
}

void ShakeActor::DestroySelf() {
    if (SpawnManager* spawn = ShakeService<SpawnManager>()) {
        const std::string path = gameObject()->Name();
        const std::optional<SpawnedObject> spawned = spawn->GetSpawnedObject(path);
        // The name is used as the spawn path, and the entry is removed only if it holds this very
        // object. Otherwise the object is destroyed directly.
        if (spawned && spawned->Object.Get() == gameObject()) {
            spawn->DestroySpawnedObject(path);
            return;
        }
    }
    pf::Destroy(gameObject());
}

void ShakeActor::OnDestroy() {
    loop_ = false;
    if (started_) {
        if (IActor* actor = FindShaken()) actor->SetPosition(initialPos_);
    }
    SpawnManager* spawn = ShakeService<SpawnManager>();
    if (!spawn) return;
    const std::string path = gameObject()->Name();
    const std::optional<SpawnedObject> spawned = spawn->GetSpawnedObject(path);
    // Covers an object destroyed by another route while the manager still lists it.
    if (spawned && spawned->Object.Get() == gameObject()) spawn->DestroySpawnedObject(path);
}

// ---- the kinds ----

IActorManager* ShakeCharacter::Manager() const { return ShakeService<CharacterManager>(); }

IActor* ShakeCharacter::DefaultActor(IActorManager& manager) {
    for (IActor* actor : manager.AnyActors())
        if (actor->IsVisible()) return actor;
    // Null takes AwaitSpawnAsync to its warning and removal.
    return nullptr;
}

IActorManager* ShakeBackground::Manager() const { return ShakeService<BackgroundManager>(); }

IActor* ShakeBackground::DefaultActor(IActorManager& manager) {
    return manager.GetActor(BackgroundManager::MainActorId);
}

IActorManager* ShakePrinter::Manager() const { return ShakeService<TextPrinterManager>(); }

IActor* ShakePrinter::DefaultActor(IActorManager& /*manager*/) {
    // The active printer is asked of TextPrinterManager itself, so the manager passed in is not
    // used.
    TextPrinterManager* printers = ShakeService<TextPrinterManager>();
    return printers ? printers->GetActivePrinter() : nullptr;
}

} // namespace Kestrova
