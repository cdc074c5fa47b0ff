#pragma once
// The research room's two shops in one panel ("MileageAndCredit"): the
// products on sale for mileage (purchase method MILEAGE) or for credit
// (CREDIT), filtered by goods kind through a drop-down and listed as goods
// cells ("UIL_Technology_Item"), each bought through the purchase popup.
//
// - Every UpdateData starts on the whole list ("전체 보기") with the
//   drop-down closed; the drop-down offers the kinds on sale, in the
//   cosmetics order, one "한정 스킨" entry covering both skin kinds.
// - The list is sorted by goods kind in that order, then by product id
//   compared ordinally.
#include <vector>

#include "data/records/Goods.h"
#include "data/records/ProductRecords.h"
#include "data/records/PurchaseMethod.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/widgets/ZuUIL_DropDown_Panel.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf
class ZuUIScrollView;
class ZuUIL_ExpiredTimeLabel;

class ZuUIL_Technology_MileageAndCredit : public pf::ScriptBehaviour {
public:
    using DropDownData = ZuUIL_DropDown_Panel::DropDownData;

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Start() override;

    void UpdateData(Duskwarden::Model::PurchaseMethod purchaseMethod);
    void InitDropDown();
    // A value that is no goods kind is ignored.
    void SelectDropDown(const dw::EnumRef& type);
    void SelectDropDown(Duskwarden::Model::GoodsType type);
    static std::string GetDropDownText(Duskwarden::Model::GoodsType type);
    void UpdateProducts(Duskwarden::Model::GoodsType goodsType);
    // True when x lists before y.
    static bool SortFunc(const Duskwarden::Model::Product& x, const Duskwarden::Model::Product& y);
    void OnClick_Btn_DropDown();

    Duskwarden::Model::PurchaseMethod p_curPurchaseMethod() const { return _curPurchaseMethod; }
    const std::vector<DropDownData>& p_dropDownEntries() const { return _dropDownEntries; }
    const std::vector<Duskwarden::Model::Product>& p_products() const { return _products; }
    ZuUIL_DropDown_Panel* p_dropDown() const { return _dropDown.Get(); }
    pf::ui::Label* p_selectedDropBoxLabel() const { return _selectedDropBoxLabel.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    void EnsureInit();

    bool _isInit = false;
    pf::Ref<pf::ui::Label> _selectedDropBoxLabel;
    pf::Ref<ZuUIL_DropDown_Panel> _dropDown;
    pf::Ref<pf::SceneObject> _mileageTimeLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    Duskwarden::Model::PurchaseMethod _curPurchaseMethod = Duskwarden::Model::PurchaseMethod::MILEAGE;
    std::vector<DropDownData> _dropDownEntries;
    std::vector<Duskwarden::Model::Product> _products;
};
