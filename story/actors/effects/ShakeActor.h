#pragma once
// Shakes an actor: a number of quick out-across-back moves of its position,
// each drawn around the nominal duration and amplitude, then the effect
// removes itself and the actor stands where it began. A count below 1 shakes
// until the effect is removed. Spawn parameters, in order: actor id (none:
// the kind's default actor), count, duration in seconds, duration variation
// (0..1), amplitude in world units, amplitude variation (0..1), horizontal,
// vertical (true or false; another word fails the spawn).
//
// Decided: the actor is found again by its id at each move and at the end,
// so an actor removed while it shakes ends the shake instead of being
// touched after it is gone.
#include <memory>
#include <string>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "story/actors/spawn/SpawnContracts.h"

namespace Kestrova {

class IActor;
class IActorManager;

class ShakeActor : public pf::ScriptBehaviour, public ISpawnParameterized, public ISpawnAwaitable {
public:
    std::string ActorId;
    int ShakesCount = 3;
    float ShakeDuration = 0.15f;
    float DurationVariation = 0.25f;
    float ShakeAmplitude = 0.5f;
    float AmplitudeVariation = 0.5f;
    bool ShakeHorizontally = false;
    bool ShakeVertically = true;

    int defaultShakesCount = 3;
    float defaultShakeDuration = 0.15f;
    float defaultDurationVariation = 0.25f;
    float defaultShakeAmplitude = 0.5f;
    float defaultAmplitudeVariation = 0.5f;
    bool defaultShakeHorizontally = false;
    bool defaultShakeVertically = true;

    void SetSpawnParameters(const SpawnParameters& parameters) override;
    pf::Task<void> AwaitSpawnAsync() override;

    bool Loops() const { return loop_; }

protected:
    // The manager of the kind's actors; none without the engine.
    virtual IActorManager* Manager() const = 0;
    // The actor of ActorId, or the kind's default actor without one.
    virtual IActor* GetActor();
    // The kind's actor when no id is given.
    virtual IActor* DefaultActor(IActorManager& manager) = 0;
    virtual pf::Task<void> ShakeSequenceAsync(std::string actorId);
    void OnDestroy() override;

private:
    IActor* FindShaken() const;
    void DestroySelf();

    std::string shakenId_;
    pf::Vector3 initialPos_;
    pf::Vector3 deltaPos_;
    bool loop_ = false;
    bool started_ = false;
};

// A character; without an id the first visible one.
class ShakeCharacter : public ShakeActor {
protected:
    IActorManager* Manager() const override;
    IActor* DefaultActor(IActorManager& manager) override;
};

// A background; without an id "MainBackground".
class ShakeBackground : public ShakeActor {
protected:
    IActorManager* Manager() const override;
    IActor* DefaultActor(IActorManager& manager) override;
};

// A text printer; without an id the active one.
class ShakePrinter : public ShakeActor {
protected:
    IActorManager* Manager() const override;
    IActor* DefaultActor(IActorManager& manager) override;
};

} // namespace Kestrova
