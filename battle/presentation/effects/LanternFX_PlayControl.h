#pragma once
// The lantern that swings while the player searches: its animation and its
// particles run at the search's speed. The effect layer plays and stops it
// for the search walk; the spectator view plays it with a callback at the
// moment the watched player's search result may show.
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class ParticleSystem;
} // namespace pf

class LanternFX_PlayControl : public pf::ScriptBehaviour {
public:
    // How long a spectator's trap result waits.
    static constexpr float TrapWaitSeconds = 0.1f;

    pf::Ref<pf::Animator> animator;
    std::vector<pf::Ref<pf::ParticleSystem>> particles;

    void Awake() override;

    void Play(float timeScale);
    void Stop();
    void stopfx();
    void ChangeSpeed(float timeScale);
    // Plays as Play does, then calls back after the lantern clip's length
    // scaled by (2 - timeScale), or after TrapWaitSeconds for a trap. A
    // wait still pending from an earlier call is dropped. Without a clip
    // playing on the first layer the callback never comes.
    void Play_Spectator(float timeScale, std::function<void()> callback, bool trap);

private:
    pf::Routine _ActionSearchResult(float length, std::function<void()> callback);
};
