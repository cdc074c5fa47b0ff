#pragma once
// The global door that closes over the screen before a battle-type scene
// loads and opens after it. The UI manager loads it from the template
// "UIG_Door" under "UI_Global" the first time p_door is asked for; it hides
// itself when it is created.
//
// - PlayStart(delay, callback): shows the door, fires the animator trigger
//   "Close" on "DoorAnimation", sets that child's widget to alpha 1 and runs
//   the callback once after `delay` seconds of game time (the engine's scaled
//   time; the game manager loads the scene in it, after 1 s).
// - PlayIdle fires "Idle"; PlayEnd plays the state "open"; PlayAnimation
//   plays a state after a delay in milliseconds of game time; Close hides the
//   door; ChangeLabel sets both labels "Text_m" and "Text_s".
// - It takes the back key while it shows.
// - When it is destroyed, its texture widgets (its own, then those of its
//   descendants, not looking below one that has one) let go of their
//   textures, so that the door's textures can be unloaded.
//
// Decided: a door without an animator hides itself, as it cannot animate,
// but still runs PlayStart's callback (at once): the scene change waiting
// in it must not hang on a broken template.
#include <string>
#include <string_view>

#include "core/Hooks.h"
#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIGlobal.h"

namespace pf {
class Animator;
class ParticleSystem;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Widget;
} // namespace pf::ui

class ZuUIG_Door : public ZuUIGlobal, public dw::IDoorScreen {
public:
    void Awake() override;
    void OnDestroy() override;

    void PlayStart(float delayCallTime, Callback callback) override;
    void PlayIdle();
    void PlayEnd();
    void PlayAnimation(const std::string& stateName, int delayMilliseconds);
    void Close();
    void ChangeLabel(const std::string& text);
    bool IsActiveDoor() const;
    void ExecuteAnimEndCallback();
    bool OnBack() override { return IsActiveDoor(); }

    // Between PlayStart and its callback.
    bool p_isClosing() const { return static_cast<bool>(_animEndcallback); }

    // The door's tree: "DoorAnimation" with its animator (states "Close",
    // "Idle" and "open", triggers "Close" and "Idle"), its widget, the
    // particle children and the DoorAnim events; the labels.
    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Routine CallAfter(float seconds);
    pf::Routine PlayAfter(std::string stateName, float seconds);
    void SetAlpha(float alpha);

    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::ui::Widget> _animWidget;
    pf::Ref<pf::ui::Label> _lblDoor;
    pf::Ref<pf::ui::Label> _lblDoorEffect;
    Callback _animEndcallback;
    // Set while PlayStart is activating the object, so that the creation
    // call that activation may run does not hide it again.
    bool showing_ = false;
};

// The animation events of the door's clips, on the animated object.
class DoorAnim : public pf::ScriptBehaviour {
public:
    void Awake() override;

    void fxstart();
    void fxstart_02();
    void fxend();
    void fxend_02();
    void PlayOpenSound();
    void PlayCloseSound();
    void Exit() {}

private:
    pf::Ref<pf::ParticleSystem> _doorWheelParticleSystem;
    pf::Ref<pf::ParticleSystem> _doorCloseParticleSystem;
};
