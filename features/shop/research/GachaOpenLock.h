#pragma once
// The scanner box of the research draw screen: the player holds a finger on
// it until its gauge is full, which buys the draw once.
//
// - Pressing runs the gauge up at 1.8 a second, releasing runs it down at
//   3.0 a second (a full hold takes about 0.56 s, a release from the top
//   about 0.33 s); one fill routine moves it while it is strictly between
//   0 and 1 and plays the scanner particles meanwhile.
// - A full gauge plays "Gacha_Success" and asks the draw screen to buy; every
//   later press and release is ignored until Ready.
// - The box's touch event trigger is the lock's own: its press and release
//   lists are replaced by PlayForward and PlayReverse.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class Animator;
class ParticleSystem;
namespace ui {
class EventTrigger;
class Sprite;
} // namespace ui
} // namespace pf

class GachaOpenLock : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(AnimationState, int, (Forward, 0), (Reverse, 1), (Complete, 2));

    static constexpr float OFFSET = 0.1f;
    static constexpr float MAX_HEIGHT = 260.0f;
    static constexpr float BASE_PLAY_SPEED = 1.0f;
    static constexpr float FORWARD_SPEED = 1.8f;
    static constexpr float REVERSE_SPEED = 3.0f;

    static void RegisterType();

    // Lookups and touch bindings, a reset, and the lock shown.
    void Ready();
    void Reset();
    void PlayForward();
    void PlayReverse();

    AnimationState p_state() const { return state; }
    float p_progress() const { return progress; }
    bool p_isFilling() const { return static_cast<bool>(fillRoutine); }
    pf::ParticleSystem* p_scanner() const { return scanner.Get(); }
    pf::ui::Sprite* p_fingerPrint() const { return fingerPrint.Get(); }
    pf::ui::Sprite* p_background() const { return background.Get(); }

    void Awake() override;

private:
    void Init();
    void UpdateProgress();
    void Complete();
    pf::Routine Fill();

    AnimationState state = AnimationState::Forward;
    float progress = 0.0f;
    pf::Vector2 current;
    pf::RoutineHandle fillRoutine;

    pf::Ref<pf::Animator> animator;
    pf::Ref<pf::ParticleSystem> scanner;
    pf::Ref<pf::ui::Sprite> fingerPrint;
    pf::Ref<pf::ui::Sprite> background;
    pf::Ref<pf::ui::EventTrigger> eventTrigger;
};
