#pragma once
// The shop screen (L_Shop, "UIL_Shop"): seven pages behind seven tabs, the
// two scroll views the pages share (a table for the block pages, a wrap list
// for the skin and voice pack pages, whose title bar holds the filter
// drop-down) and the package tab's red dot.
//
// - Other screens open the shop with ZuUIManager::ChangeScene(L_Shop, page);
//   a tab press asks the manager for its page. The screen never consumes the
//   back key.
// - _ChangeScene runs from each page's _ChangePart and, on entry from
//   another screen, once more from ZuUIScene::ChangeScene: it marks the tab,
//   shows the page's scroll view, and on entry shows the package red dot
//   while ZuRedDotChecker::IsNeed_Shop_Package() says something is unseen; on
//   a page switch inside the shop it hides the shown page's red dot.
// - Only the package dot is ever switched on. A dot goes off when its tab is
//   pressed, when its page is shown again inside the shop and when the shop
//   closes on its page.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ZuUITypes.h"
#include "platform/engine/Object.h"
#include "platform/lib/OrderedMap.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIL_DropDown_Panel.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
} // namespace ui
} // namespace pf
class ZuUIScrollView;
class ZuUIL_SimpleComboBox;
class ZuUIL_ShopPart;
class ZuUIL_ShopPart_Recommend;
class ZuUIL_ShopPart_Package;
class ZuUIL_ShopPart_IAP;
class ZuUIL_ShopPart_Item;
class ZuUIL_ShopPart_Skin;
class ZuUIL_ShopPart_VoicePack;
class ZuUIL_ShopPart_Potential;

class ZuUIL_Shop : public ZuUIScene {
public:
    using DropDownData = ZuUIL_DropDown_Panel::DropDownData;
    using SelectCallback = std::function<void(const dw::EnumRef& type)>;

    static constexpr const char* TEMPLATE_NAME = "UIL_Shop";

    static void BuildTemplate(pf::SceneObject& root);

    ZuUIL_SimpleComboBox* p_shopComboBox() const { return _shopComboBox.Get(); }

    // The wrap list's title bar with the text, its drop-down filled with the
    // entries (left-aligned) and the first entry chosen at once; every choice
    // calls back with the entry's value.
    void ShowWrapContentCategory(const std::string& categoryName, const std::vector<DropDownData>& dataList,
                                 SelectCallback callback);
    void OnClickTabButton(ZuE_UI_PART part, const std::string& tabName);
    // The table for the block pages, the wrap list for the skin and voice
    // pack pages; any other part changes nothing.
    void ShowScrollViewAnchor(ZuE_UI_PART part);

    ZuUIL_ShopPart_Recommend* p_partRecommend() const { return _partRecommend.Get(); }
    ZuUIL_ShopPart_Package* p_partPackage() const { return _partPackage.Get(); }
    ZuUIL_ShopPart_IAP* p_partIAP() const { return _partIAP.Get(); }
    ZuUIL_ShopPart_Item* p_partItem() const { return _partItem.Get(); }
    ZuUIL_ShopPart_Skin* p_partSkin() const { return _partSkin.Get(); }
    ZuUIL_ShopPart_VoicePack* p_partVoicePack() const { return _partVoicePack.Get(); }
    ZuUIL_ShopPart_Potential* p_partPotential() const { return _partPotential.Get(); }

    // The red dot of the page's tab; none for a part without a tab.
    pf::SceneObject* RedDot(ZuE_UI_PART part) const;
    pf::SceneObject* p_tableScrollViewAnchor() const { return _tabelScrollViewAnchorObj.Get(); }
    pf::SceneObject* p_wrapScrollViewAnchor() const { return _wrapScrollViewAnchorObj.Get(); }
    ZuUIScrollView* p_tableScrollView() const { return _tableScrollView.Get(); }
    ZuUIScrollView* p_wrapScrollView() const { return _wrapScrollView.Get(); }
    pf::SceneObject* p_wrapScrollTitle() const { return _wrapScrollTitle.Get(); }
    pf::ui::Label* p_wrapScrollTitleLabel() const { return _wrapScrollTitleLabel.Get(); }

    // The tab of each page: (button object name, tab text key), in tab order.
    static const pf::OrderedMap<ZuE_UI_PART, std::pair<std::string, std::string>>& TabInfoList();

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    friend class ZuUIL_ShopPart;
    static void HideIfShown(pf::SceneObject* dot);

    pf::Ref<pf::SceneObject> _tabelScrollViewAnchorObj;
    pf::Ref<ZuUIScrollView> _tableScrollView;
    pf::Ref<pf::SceneObject> _wrapScrollViewAnchorObj;
    pf::Ref<ZuUIScrollView> _wrapScrollView;
    pf::Ref<pf::SceneObject> _wrapScrollTitle;
    pf::Ref<pf::ui::Label> _wrapScrollTitleLabel;
    pf::Ref<ZuUIL_SimpleComboBox> _shopComboBox;
    pf::Ref<pf::ui::Grid> _tabGrid;
    pf::OrderedMap<ZuE_UI_PART, pf::Ref<pf::SceneObject>> _redDotDic;

    pf::Ref<ZuUIL_ShopPart_Recommend> _partRecommend;
    pf::Ref<ZuUIL_ShopPart_Package> _partPackage;
    pf::Ref<ZuUIL_ShopPart_IAP> _partIAP;
    pf::Ref<ZuUIL_ShopPart_Item> _partItem;
    pf::Ref<ZuUIL_ShopPart_Skin> _partSkin;
    pf::Ref<ZuUIL_ShopPart_VoicePack> _partVoicePack;
    pf::Ref<ZuUIL_ShopPart_Potential> _partPotential;
};
