#pragma once
// The supply panel: the entries of one supply window in two category tabs
// (material, recovery), one row each; the player picks a row and confirms,
// and the panel closes and sends "takeInGameSuppliesItem" with the row's
// supply code and the window.
//
// Templates "UIB_SupplyPanel" (centred; closed with the match; opened before
// it is handed its data): "TitleLabel", "Label_Tip", "ScrollView" with a
// "Grid", tabs "Tab_Material" and "Tab_Recovery" (each with "Selected" and
// "UnSelected" holding its label), "ConfirmButton", "CloseBtn" and the shade
// "Spr_Shade"; and the row "UIB_SupplyPanel_SupplyItem".
//
// A reply that took the supply (SUCCESS, PARTIAL_ADDED, or NO_AVAILABLE_SLOT,
// whose item went to the remembered box of the area) writes the action-log
// line "Supply_ActionLog_2" with the item's name, plays the category's
// animation and sends the drone away; a full inventory also refills the
// remembered boxes.
//
// Decided:
// - A reply of NONE or ZERO_QTY took nothing: it is logged ("Wrong Result
//   || result = ... || _selectCategory = ...") and shown as nothing else; the
//   drone stays for another try while its window lasts.
// - A tab whose category has no entries in the window shows an empty list:
//   rows left from the other tab would offer entries of the wrong category.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/panels/SupplyRecords.h"
#include "battle/panels/ZuBattleUI.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuGridItem.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace Duskwarden::Model {
struct RequestSupplyResult;
}
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui
class ZuUIScrollView;

// One entry of the window: its item's name and icon, a selection frame and
// light coloured by category, and the count for recovery entries.
class ZuUIB_SupplyItem : public ZuUIScrollViewItem {
public:
    ZuUIB_SupplyItem() = default;
    ZuUIB_SupplyItem(const ZuUIB_SupplyItem& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // A ZuSupplyItemInfo is shown; anything else leaves the row cleared.
    void SetData(const std::any& data) override;
    void ClearItem();
    void SetCountLabel();
    void OnClickItem();

    const ::SupplyItemData* p_bindSupplyItemData() const {
        return _bindSupplyItemData ? &*_bindSupplyItemData : nullptr;
    }
    bool p_isSelected() const;

protected:
    void _Init() override;
    void _SelectItem(bool isSelected) override;
    void _OnClick_Btn() override { OnClickItem(); }

private:
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _countLabel;
    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Sprite> _frameSprite;
    pf::Ref<pf::ui::Sprite> _lightSprite;
    std::optional<::SupplyItemData> _bindSupplyItemData;
    std::function<void(int, int, int)> _bindCallback;
};

// A row of a category list ("Label" and the marker "Sprite_Selected"), for a
// list of categories; the supply panel shows its two tabs instead.
class ZuUIB_SupplyCategoryItem : public ZuTableItem {
public:
    ZuUIB_SupplyCategoryItem() = default;
    ZuUIB_SupplyCategoryItem(const ZuUIB_SupplyCategoryItem& other) : ZuTableItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void Init() override;
    // A ZuSupplyCategoryInfo with a category of 1 or more is shown as the
    // text of "Category_{0}"; a lower one is refused.
    void SetData(const std::any& data) override;
    void SetSelect(bool isSelect) override;
    void OnClickItem();

    int p_bindCategory() const { return _bindCategory; }

private:
    pf::Ref<pf::ui::Label> _label;
    pf::Ref<pf::SceneObject> _selectObject;
    int _bindCategory = 0;
    std::function<void(int)> _bindCallback;
};

class ZuUIB_SupplyPanel : public ZuBattleUI {
public:
    ZuUIB_SupplyPanel() = default;
    // A copy finds its own parts in Init.
    ZuUIB_SupplyPanel(const ZuUIB_SupplyPanel& other) : ZuBattleUI(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void Init() override;
    void Clear() override;
    void SetData(const pf::Box& info) override;

    void OnClickCategoryItem(int category);
    void OnClickSupplyItem(int supplyCode, int itemId, int index);
    void OnClickRequestButton();

    int p_selectCategory() const { return _selectCategory; }
    int p_supplyStep() const { return _supplyStep; }
    int p_selectSupplyCode() const { return _selectSupplyCode; }
    int p_selectSupplyId() const { return _selectSupplyId; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    void OnSupplyTaken(const Duskwarden::Model::RequestSupplyResult& result);

    std::map<int, std::vector<ZuSupplyItemInfo>> _supplyItemInfoDic;
    pf::Ref<ZuUIScrollView> _scrollView;
    int _selectCategory = 0;
    int _supplyStep = 0;
    int _selectSupplyCode = 0;
    int _selectSupplyId = 0;
};
