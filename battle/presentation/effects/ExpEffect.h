#pragma once
// The experience coins of a search: a sound, the coin object's "Search"
// state and its particles. Playing while they play restarts them.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class ParticleSystem;
} // namespace pf

class ExpEffect : public pf::ScriptBehaviour {
public:
    static constexpr const char* PLAY = "Search";

    pf::Ref<pf::Animator> animator;
    pf::Ref<pf::ParticleSystem> particle;

    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

private:
    bool isPlaying = false;
};
