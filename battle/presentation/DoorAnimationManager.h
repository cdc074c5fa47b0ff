#pragma once
// The closed door of the battle's opening, with its two caption labels (a
// plain one and one with an effect, always showing the same text). The
// intro, the tutorial scripts and the spectator view drive it through the
// current door (`inst`), which whoever finds the door sets.
//
// - PlayEnd is refused in the lobby and the start scene; PlayStart only
//   runs in the lobby. Both hide the door for good (Delete) when it has no
//   animator.
// - PlayAnimation's wait is a routine of the door: a door destroyed or
//   deactivated before its time plays nothing.
// - Removal takes the main texture off every texture widget below the door,
//   so the pictures can be released.
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class SceneObject;
namespace ui {
class Label;
class RectBase;
} // namespace ui
} // namespace pf

class DoorAnimationManager : public pf::ScriptBehaviour {
public:
    static constexpr const char* Trigger_Idle = "Idle";
    static constexpr const char* Trigger_Close = "Close";
    static constexpr const char* State_Open = "open";

    static DoorAnimationManager* inst() { return instance.Get(); }
    static void set_inst(DoorAnimationManager* door) { instance = pf::Ref<DoorAnimationManager>(door); }

    pf::Ref<pf::Animator> animator;
    pf::Ref<pf::ui::RectBase> animPanel;
    pf::Ref<pf::ui::Label> doorLabel;
    pf::Ref<pf::ui::Label> doorEffectLabel;

    void ChangeLabel(const std::string& text);
    void PlayIdle();
    void PlayEnd();
    void PlayStart();
    void PlayAnimation(const std::string& key, int ms);
    void Delete();

    // The door "Ingame_Door" with its animator, panel and labels
    // ("DoorLabel", "DoorEffectLabel").
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void OnDestroy() override;

private:
    pf::Routine PlayAfter(std::string key, float seconds);
    void ShowDoor();

    static inline pf::Ref<DoorAnimationManager> instance;
};
