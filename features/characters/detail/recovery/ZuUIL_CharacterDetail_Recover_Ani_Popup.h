#pragma once
// The short injection scene after a dead character was revived
// (p_characterRecoverAni, template "UIL_CharacterDetail_Recover_Ani_Popup"),
// opened without data: a regeneration syringe glides to an arm, pushes green
// liquid in while the dead blood fades and the blood vessels light up, then
// withdraws; the popup closes itself. The skip button ("Button_Skip") and
// the back key close it at once.
//
// One run per opening, 6.6 s of waits and tweens plus six physics steps and
// one frame: approach (0.5 s, "Syringe" shown, three physics steps, 0.5 s, to
// the focus point in 0.6 s, 0.8 s, to the injection point in 0.4 s),
// injection (a frame, the vessels shown, three physics steps, the vessels in
// and the dead blood out over 1.2 s while the plunger moves to x 116),
// withdrawal (0.7 s, the vessels out over 1.5 s while the syringe moves to
// its end in 2 s, 0.5 s, "Syringe" out over 0.3 s, 2 s, close). Moves snap
// to whole units.
//
// - Clear (at creation and after the closing fade) puts everything back:
//   the regeneration syringe shown at its rest position, the plunger at its
//   own, the vessels hidden and clear white, the dead blood shown in plain
//   white, "Syringe" hidden at full fade alpha; every routine stops.
// - The rest position is (77.3, 87.1) until the popup first starts; from then
//   it is the local position of "Syringe" in the template.
// - A stage starts from a tween's end only while the popup is shown and not
//   closing, so a closed popup never resumes.
//
// Decided: Clear also ends the syringe's and the plunger's running tweens, so
// a run cut short cannot keep moving them once the next opening has put them
// back; and the skip stops the run at once rather than letting it go on under
// the closing fade.
#include <any>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Sprite;
}
} // namespace pf

class ZuFadeControl;

class ZuUIL_CharacterDetail_Recover_Ani_Popup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_CharacterDetail_Recover_Ani_Popup";
    static constexpr const char* BLOOD_VESSEL = "Sprite_BloodVessel_Arm";
    static constexpr const char* DEAD_BLOOD = "Sprite_DeadBlood_Arm";
    static constexpr const char* SYRINGE = "Syringe";
    static constexpr const char* REGENERATION_SYRINGE = "RegenerationSyringe";
    static constexpr const char* PLUNGER = "Sprite_Push";
    static constexpr const char* SKIP_BUTTON = "Button_Skip";
    static void BuildTemplate(pf::SceneObject& root);

    inline static const pf::Vector3 FOCUS_POINT{-19.7f, 14.7f, 0.f};
    inline static const pf::Vector3 INJECTION_POINT{-50.7f, -8.9f, 0.f};
    static constexpr float PLUNGER_END_X = 116.f;

    void Start() override;
    void Clear();
    void OnClick_Btn_Skip();

    pf::Routine MoveInputSyringeRegeneration();
    pf::Routine PushGreenLiquidRegeneration();
    pf::Routine MoveReturnSyringeRegeneration();

    pf::Vector3 p_restPosition() const { return _start_syringeRegenerationLocalPos; }
    pf::SceneObject* p_syringe() const { return _syringeObj.Get(); }
    pf::SceneObject* p_regenerationSyringe() const { return _syringeRegenerationObj.Get(); }
    pf::Transform* p_plunger() const { return _syringeRegenerationPushTr.Get(); }
    pf::ui::Sprite* p_bloodVessel() const { return _bloodVesselSprite.Get(); }
    pf::ui::Sprite* p_deadBlood() const { return _deadBloodSprite.Get(); }
    ZuFadeControl* p_syringeFade() const { return _syringeObjFadeControl.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override { Clear(); }
    bool _OnBack() override { return false; }

private:
    // Shown, and not on its way out.
    bool IsRunning() const;

    pf::Ref<pf::ui::Sprite> _bloodVesselSprite;
    pf::Ref<ZuFadeControl> _bloodVesselSpriteFadeControl;
    pf::Ref<pf::ui::Sprite> _deadBloodSprite;
    pf::Ref<ZuFadeControl> _deadBloodSpriteFadeControl;
    pf::Ref<pf::SceneObject> _syringeObj;
    pf::Ref<ZuFadeControl> _syringeObjFadeControl;
    pf::Ref<pf::SceneObject> _syringeRegenerationObj;
    pf::Ref<pf::Transform> _syringeRegenerationPushTr;

    pf::Vector3 _start_syringeRegenerationLocalPos{77.3f, 87.1f, 0.f};
    pf::Vector3 _start_syringeRegenerationPushLocalPos{264.f, 3.f, 0.f};
    pf::Vector3 _end_syringeRegenerationLocalPos{243.6f, 211.4f, 0.f};
};
