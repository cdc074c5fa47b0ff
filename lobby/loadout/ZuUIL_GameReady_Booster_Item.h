#pragma once
// One row of the loadout's booster and supply-box lists (template
// "UIL_GameReady_Booster_Item"): a product, or the "all" row that ticks every
// product of its list at once. A product row is owned (the player holds its
// goods and the match uses one), priced (bought with gems with the match
// request) or, for a supply box in a herbivorous league, free. Ticking buys
// nothing: a priced row's tick shows its price taken off the navigation
// bar's gem counter until the panel refreshes.
//
// A row is ticked exactly while "Sprite_Check" is shown on screen. The whole
// row is its button and hands the tap to its list.
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf
class ZuUIL_GameReadySetting;

class ZuUIL_GameReady_Booster_Item : public ZuUIScrollViewItem {
public:
    using GoodsType = Duskwarden::Model::GoodsType;
    using Product = Duskwarden::Model::Product;
    using InvenGoods = Duskwarden::Model::InvenGoods;

    struct ItemData {
        bool isSelectableAllProduct = false;
        GoodsType goodsType = GoodsType::NONE; // BOOSTER or SUPPLY_BOX
        std::optional<Product> product;        // none for the all row
        std::optional<InvenGoods> invenGoods;  // the owned entry, none when not owned
        pf::Ref<ZuUIL_GameReadySetting> readySetting;
    };

    enum class ZuE_STATE_TYPE : std::int32_t { Purchase = 0, HasInven = 1 };

    ZuUIL_GameReady_Booster_Item() = default;
    // A copy finds its own children.
    ZuUIL_GameReady_Booster_Item(const ZuUIL_GameReady_Booster_Item& other) : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    // An ItemData is shown, unticked; anything else leaves the row as it is.
    void SetData(const std::any& data) override;
    void SetOnlyLabel(const std::string& text);
    void SetPrice(const std::string& text);
    void UpdateItemIcon();
    bool IsSelected() const;
    // Shows or hides the tick. Only a change of the tick moves a priced row's
    // gem preview, so unticking a row that is not ticked gives back nothing.
    void Select(bool isSelect);
    void Select() { Select(!IsSelected()); }
    // An owned row shows what would remain: the owned amount, one less while
    // ticked. The all row, a priced row and a free row keep their text.
    void UpdateItemCount();

    const ItemData& p_itemData() const { return _itemData; }
    ZuE_STATE_TYPE p_stateType() const { return _stateType; }
    bool IsAllRow() const { return _itemData.isSelectableAllProduct; }
    bool IsPriced() const { return _stateType == ZuE_STATE_TYPE::Purchase; }
    // A product row the player owns at least one of (and that is not free).
    bool IsOwned() const;
    // The product's price in whole gems, the fraction dropped; 0 without one.
    std::int64_t WholePrice() const;
    // The product's goods sub type; empty for the all row.
    std::string SubType() const;

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override;
    void _Clear() override;
    void _OnClick_Btn() override;

private:
    pf::Ref<pf::SceneObject> _checkObj;
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::SceneObject> _onlyLabelObj;
    pf::Ref<pf::ui::Label> _onlyLabel;
    pf::Ref<pf::SceneObject> _priceObj;
    pf::Ref<pf::ui::Label> _priceLabel;
    ItemData _itemData;
    ZuE_STATE_TYPE _stateType = ZuE_STATE_TYPE::HasInven;
    bool _free = false;
};
