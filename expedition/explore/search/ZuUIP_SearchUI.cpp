/*
 * Collects the parts of the search screen into typed references when Initialize runs, so that
 * other code reaches them through the accessors instead of searching the scene. It also connects
 * the dictionary button to the popup that the scene UI opens.
 */
#include "expedition/explore/search/ZuUIP_SearchUI.h"

#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_Search_AlliancePopupUI.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_MultipleItemPopUpUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

void ZuUIP_SearchUI::Initialize() {
    // The first flag is true for the field view, radar and bag, which start visible, and false for
    // the popups and banners below.
    _uiField = AddByFind<ZuUIP_Search_FieldUI>(true, true);
    _uiRadar = AddByFind<ZuUIP_Search_RadarUI>(true, true);
    _uiBag = AddByFind<ZuUIP_Search_BagUI>(true, true);
    _uiAllyPopup = AddByFind<ZuUIP_Search_AlliancePopupUI>(false, true);
    _uiItemUsePopup = AddUI<ZuUIComponent>(ZuUIP_SceneUI::FindByTypeName(transform(), ITEM_USE_POPUP_TYPE), false,
                                           true);
    _uiMultipleItem = AddByFind<ZuUIP_Search_MultipleItemPopUpUI>(false, true);
    _uiBattleStartUI = AddByFind<ZuUIP_Search_BattleStartUI>(false, true);
    _uiSearchEndUI = AddByFind<ZuUIP_Search_EndUI>(false, true);
    pf::Ref<ZuUIP_SearchUI> self(this);
    // The handler holds a Ref and tests it before the call, so it does not depend on a raw this
    // pointer staying valid.
    goBtnDic = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(gameObject(), "Button_Dictionary", [self] {
        if (self) self->OnDictionary();
    }));
}

void ZuUIP_SearchUI::OnDictionary() { ZuUIP_SceneUI::Open_ItemDicUI(); }

void ZuUIP_SearchUI::SetActive_BtnDic(bool active) { SetActive(goBtnDic.Get(), active); }

} // namespace Duskwarden::PvE
