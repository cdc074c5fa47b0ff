#pragma once
// The search screen: the field view, the radar, the bag panel, the popups and
// banners of a district's search, found among the children by type and
// initialised (field view, radar and bag shown; the others hidden), and the
// dictionary button. The item-change popup is not built yet.
//
// The item popup (ZuUIP_ItemUsePopUpUI) belongs to the expedition screens,
// which sit above the exploration: it is found by its registered type name
// and called on its own class.
#include "platform/engine/Object.h"
#include "ui/ZuUIComponentManager.h"

namespace Duskwarden::PvE {

class ZuUIP_Search_AlliancePopupUI;
class ZuUIP_Search_BagUI;
class ZuUIP_Search_BattleStartUI;
class ZuUIP_Search_EndUI;
class ZuUIP_Search_FieldUI;
class ZuUIP_Search_MultipleItemPopUpUI;
class ZuUIP_Search_RadarUI;

class ZuUIP_SearchUI : public ZuUIComponentManager {
public:
    static constexpr const char* ITEM_USE_POPUP_TYPE = "ZuUIP_ItemUsePopUpUI";

    void Initialize() override;
    // The item dictionary popup.
    void OnDictionary();
    // Shows or hides "Button_Dictionary".
    void SetActive_BtnDic(bool active);

    ZuUIP_Search_FieldUI* p_uiField() const { return _uiField.Get(); }
    ZuUIP_Search_RadarUI* p_uiRadar() const { return _uiRadar.Get(); }
    ZuUIP_Search_BagUI* p_uiBag() const { return _uiBag.Get(); }
    ZuUIP_Search_AlliancePopupUI* p_uiAllyPopup() const { return _uiAllyPopup.Get(); }
    ZuUIComponent* p_uiItemUsePopup() const { return _uiItemUsePopup.Get(); }
    ZuUIP_Search_MultipleItemPopUpUI* p_uiMultipleItem() const { return _uiMultipleItem.Get(); }
    ZuUIP_Search_BattleStartUI* p_uiBattleStartUI() const { return _uiBattleStartUI.Get(); }
    ZuUIP_Search_EndUI* p_uiSearchEndUI() const { return _uiSearchEndUI.Get(); }
    pf::SceneObject* p_goBtnDic() const { return goBtnDic.Get(); }

private:
    pf::Ref<ZuUIP_Search_FieldUI> _uiField;
    pf::Ref<ZuUIP_Search_RadarUI> _uiRadar;
    pf::Ref<ZuUIP_Search_BagUI> _uiBag;
    pf::Ref<ZuUIP_Search_AlliancePopupUI> _uiAllyPopup;
    pf::Ref<ZuUIComponent> _uiItemUsePopup;
    pf::Ref<ZuUIP_Search_MultipleItemPopUpUI> _uiMultipleItem;
    pf::Ref<ZuUIP_Search_BattleStartUI> _uiBattleStartUI;
    pf::Ref<ZuUIP_Search_EndUI> _uiSearchEndUI;
    pf::Ref<pf::SceneObject> goBtnDic;
};

} // namespace Duskwarden::PvE
