#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"

#include "expedition/explore/search/ZuUIP_Search_BackgroundEffect.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneObject.h"

namespace Duskwarden::PvE {

void ZuUIP_Search_FieldUI::Initialize() {
    goBtn_Stance = FindChildObject(transform(), "Button_Stance");
    goStanceNormal = FindChildObject(transform(), "Stance_Nomal");
    goStanceSpeed = FindChildObject(transform(), "Stance_Speed");
    uiStancePopup = AddByFind<ZuUIP_Search_StancePopUpUI>(false, true);
    backgroundEffectUI = pf::FindObjectOfType<ZuUIP_Search_BackgroundEffect>(true);
}

void ZuUIP_Search_FieldUI::OnClick_Stance() {
    if (ZuUIP_Search_StancePopUpUI* popup = uiStancePopup.Get()) popup->SetActive(true);
}

void ZuUIP_Search_FieldUI::SetStance(std::int32_t stance) {
    SetActive(goStanceNormal.Get(), stance == 0);
    SetActive(goStanceSpeed.Get(), stance == 1);
}

} // namespace Duskwarden::PvE
