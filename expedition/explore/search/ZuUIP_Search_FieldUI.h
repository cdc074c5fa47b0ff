#pragma once
// The field view of the search. Only what the scene's screen root calls is
// here so far: the stance button and icons, the stance popup, the background
// effect, opening the stance popup and stopping the search effect. The
// lantern, the touch area and the search effect's routine are not built yet.
#include <cstdint>

#include "platform/engine/Object.h"
#include "ui/ZuUIComponentManager.h"

namespace Duskwarden::PvE {

class ZuUIP_Search_BackgroundEffect;
class ZuUIP_Search_StancePopUpUI;

class ZuUIP_Search_FieldUI : public ZuUIComponentManager {
public:
    // "Button_Stance", "Stance_Nomal" and "Stance_Speed", the stance popup
    // (hidden) and the scene's background effect.
    void Initialize() override;
    // Shows the stance popup.
    void OnClick_Stance();
    void StopSearchEff() { p_searchEffPlaying = false; }
    // "Stance_Nomal" shown exactly for Normal (0), "Stance_Speed" for Fast (1).
    void SetStance(std::int32_t stance);
    void ShowButtons() { SetActive(goBtn_Stance.Get(), true); }
    void HideButtons() { SetActive(goBtn_Stance.Get(), false); }

    pf::SceneObject* p_goBtn_Stance() const { return goBtn_Stance.Get(); }
    pf::SceneObject* p_goStanceNormal() const { return goStanceNormal.Get(); }
    pf::SceneObject* p_goStanceSpeed() const { return goStanceSpeed.Get(); }
    ZuUIP_Search_StancePopUpUI* p_uiStancePopup() const { return uiStancePopup.Get(); }
    ZuUIP_Search_BackgroundEffect* p_backgroundEffectUI() const { return backgroundEffectUI.Get(); }
    bool p_searchEffPlaying = false;

private:
    pf::Ref<pf::SceneObject> goBtn_Stance;
    pf::Ref<pf::SceneObject> goStanceNormal;
    pf::Ref<pf::SceneObject> goStanceSpeed;
    pf::Ref<ZuUIP_Search_StancePopUpUI> uiStancePopup;
    pf::Ref<ZuUIP_Search_BackgroundEffect> backgroundEffectUI;
};

} // namespace Duskwarden::PvE
