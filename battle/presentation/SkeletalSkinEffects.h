#pragma once
// Components that live inside rig templates and are driven by the rig's own
// animation, never by code:
// - ZuSpineModule, on skeletal rigs: a receiver for every named skeleton
//   event (so none goes unanswered) and developer buttons that replay one
//   motion after half a second, the last pressed winning.
// - Voze_Bleeding_Effect, on Voze's layered rig: while its bleeding
//   animation runs ("l2d_colorchange" with 1, ended by "stopcolor"), the
//   whole rig and four of its drawables are tinted again every frame, over
//   any other colour change meanwhile.
//
// Decided: the rig's render colour lives on RigModel, so the bleeding tint
// takes the RigModel of its object as the render controller; the four
// drawables are that rig's "Drawables/ArtMesh26" to "ArtMesh29".
#include <array>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf {
class Animator;
}
namespace pf::rig {
class RigDrawable;
class RigModel;
} // namespace pf::rig

class ZuSpineModule : public pf::ScriptBehaviour {
public:
    static constexpr float kTestDelay = 0.5f;

    // Skeleton events: nothing to do but receive them.
    void attack();
    void damage();
    void failed();
    void idle();
    void low_hp();
    void rest();
    void success();
    void surprise();
    void touch();
    void victory();
    void victory_idle();
    void enemy_damage();

    // Developer buttons: the pending replay is dropped and this state
    // plays after kTestDelay.
    void attackTest() { Replay("attack"); }
    void damageTest() { Replay("damage"); }
    void failedTest() { Replay("failed"); }
    void idleTest() { Replay("idle"); }
    void low_hpTest() { Replay("low_hp"); }
    void restTest() { Replay("rest"); }
    void successTest() { Replay("success"); }
    void surpriseTest() { Replay("surprise"); }
    void touchTest() { Replay("touch"); }
    void victoryTest() { Replay("victory"); }
    void victory_idleTest() { Replay("victory_idle"); }
    void enemy_damageTest() { Replay("enemy_damage"); }

    // An empty name is logged and plays nothing.
    pf::Routine DelayCall(std::string animation, float waitTime);

    pf::Ref<pf::Animator> _animator;

private:
    void Replay(const char* state);
};

class Voze_Bleeding_Effect : public pf::ScriptBehaviour {
public:
    static constexpr std::array<const char*, 4> kIgnored = {"Drawables/ArtMesh26", "Drawables/ArtMesh27",
                                                            "Drawables/ArtMesh28", "Drawables/ArtMesh29"};

    void Start() override;
    // Takes the rig and its four drawables; with 1, tints them every frame
    // until stopped.
    pf::Routine l2d_colorchange(int time);
    void stopcolor();

    pf::rig::RigModel* crender() const { return crender_.Get(); }
    const std::array<pf::rig::RigDrawable*, 4>& ignore() const { return ignore_; }

    pf::Color live2d_color{1, 1, 1, 1};
    pf::Color blood_color{1, 1, 1, 1};

private:
    void Bind();

    pf::Ref<pf::rig::RigModel> crender_;
    std::array<pf::rig::RigDrawable*, 4> ignore_{};
};
