#pragma once
// The component of the pass-code scene object ("Hacking_Camera_Obj"): its
// animation calls two decision points by name. At "CheckDead" a player who
// died while the scene played sees the death animation (and, outside team
// modes, the defeat); a living one sends the pass code. At "PasscodeEnter"
// the facade ends the scene as a success.
//
// The scene's timeline is the template's: the hacking clip holds both
// events, and the flag "Dead" turns it to the death clip, which holds
// neither, so a dead player never reaches the entry.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class SceneObject;
class Transform;
} // namespace pf

class CheckHackStatus : public pf::ScriptBehaviour {
public:
    // The scene object: its camera animator, the child "Hacking" with the
    // screen's animator, and this component.
    static void BuildTemplate(pf::SceneObject& root);
    // Registers the component type with its two animation events and the
    // template "Hacking_Camera_Obj".
    static void Register();
    // The death and fight notices mark the player dead for the scene the
    // facade holds, if it holds one.
    static void MarkDead();

    void Awake() override;

    void CheckDead();
    void PasscodeEnter();
    void SetDeadStatus(bool flag) { DeadStatus = flag; }
    void ChangeBackground() {}
    // The cancel button: both animations stop and the object hides.
    void HideHackingAnimation();

    bool p_deadStatus() const { return DeadStatus; }
    pf::Animator* p_hackCam() const { return HackCam.Get(); }
    pf::Animator* p_hackObj() const { return HackObj.Get(); }

    // The template's timeline, in seconds from the start of the scene.
    static constexpr float kCheckDeadAt = 2.0f;
    static constexpr float kPasscodeEnterAt = 4.0f;

private:
    pf::Ref<pf::Animator> HackCam;
    pf::Ref<pf::Animator> HackObj;
    pf::Ref<pf::Transform> ThisTransform;
    bool DeadStatus = false;
};
