#pragma once
// Drives a character picture's animation parameters: the hit flash and the
// random idle. Animation events and controls of the scene call it by name
// ("SetHit", "SetNextIdle").
//
// Decided: the idle numbers run from 1 to MaxIdleCount, each of them
// reachable. A draw that left MaxIdleCount out would never play the last
// idle, and a picture with two idles would always play the first one.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
} // namespace pf

class CharAnimationControl : public pf::ScriptBehaviour {
public:
    static constexpr float kHitFlashSeconds = 0.1f;

    // Finds the animator on the child "Char_Anim".
    void Initialize();
    // The hit parameter on, and off again 0.1 s later.
    void SetHit();
    // The idle parameter to a new random idle.
    void SetNextIdle();
    // A whole number from 1 to MaxIdleCount (1 when it is below 2).
    int MakeRandomIdle() const;

    // Set by the scene.
    int MaxIdleCount = 1;
    pf::Ref<pf::Animator> AniController;
    std::string IdleType = "IdleType";
    std::string Hit = "Hit";

private:
    pf::Routine HitFlash();
    pf::RoutineHandle hitRoutine_;
};
