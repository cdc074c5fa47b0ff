#pragma once
// The field view of the search: the stance button and icons, the lantern,
// the touch area that starts a step, the stance popup and the district's
// background. The view never changes the search state: a touch posts the
// step's request to the scene, which answers with the state change.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponentManager.h"

class LanternFX_PlayControl;

namespace pf {
class Collider2D;
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_Search_BackgroundEffect;
class ZuUIP_Search_StancePopUpUI;

class ZuUIP_Search_FieldUI : public ZuUIComponentManager {
public:
    static constexpr const char* BASIC_LANTERN = "Basic_Lantern";
    static constexpr const char* DEFAULT_LANTERN = "DEFAULT_LANTERN";
    static constexpr const char* READY_STATE = "Ready2Action";

    // The stance button and icons, the lantern (stopped), the touch area, the
    // stance popup (hidden) and the scene's background effect.
    void Initialize() override;
    bool OnBack() override;
    // Only in "Ready2Action": the stance popup.
    void OnClick_Stance();
    // Only in "Ready2Action": asks the scene for a step.
    void OnSearch();
    // The touch area goes off; the lantern and the background walk one step.
    void PlaySearchEff();
    // The lantern stops and the touch area comes back.
    void StopSearchEff();
    // "Stance_Nomal" shown exactly for Normal (0), "Stance_Speed" for Fast (1).
    void SetStance(std::int32_t stance);
    void ShowButtons() { SetActive(goBtn_Stance.Get(), true); }
    void HideButtons() { SetActive(goBtn_Stance.Get(), false); }

    pf::SceneObject* p_goBtn_Stance() const { return goBtn_Stance.Get(); }
    pf::SceneObject* p_goStanceNormal() const { return goStanceNormal.Get(); }
    pf::SceneObject* p_goStanceSpeed() const { return goStanceSpeed.Get(); }
    pf::SceneObject* p_touchCollider() const { return touchCollider.Get(); }
    ZuUIP_Search_StancePopUpUI* p_uiStancePopup() const { return uiStancePopup.Get(); }
    ZuUIP_Search_BackgroundEffect* p_backgroundEffectUI() const { return backgroundEffectUI.Get(); }
    // The lantern's play speed; 0 while it stands.
    float p_lanternSpeed() const { return lanternSpeed; }
    LanternFX_PlayControl* p_uiLantern() const { return uiLantern.Get(); }
    // The template of the player's first activated lantern goods: its sub
    // type, or the basic lantern for the default one, none owned, or goods
    // not loaded yet.
    static std::string LanternTemplateName();
    bool p_searchEffPlaying = false;

private:
    pf::Routine SearchEff(float stepTime);
    void LoadLantern();
    void SetLantern(float speed);
    void SetTouchEnabled(bool enabled);

    pf::Ref<pf::SceneObject> goBtn_Stance;
    pf::Ref<pf::SceneObject> goStanceNormal;
    pf::Ref<pf::SceneObject> goStanceSpeed;
    pf::Ref<pf::SceneObject> touchCollider;
    pf::Ref<LanternFX_PlayControl> uiLantern;
    float lanternSpeed = 0.0f;
    pf::RoutineHandle effRoutine;
    pf::Ref<ZuUIP_Search_StancePopUpUI> uiStancePopup;
    pf::Ref<ZuUIP_Search_BackgroundEffect> backgroundEffectUI;
};

} // namespace Duskwarden::PvE
