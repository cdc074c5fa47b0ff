#pragma once
// The vote shop (L_Vote_Shop, "UIL_Vote_Shop"): two category rows, season
// goods (skins, animated skins and their tickets, voices, monologues,
// offline goods) and credit exchanges (products whose goods are an asset),
// each with a title, a tooltip, a countdown to the vote's end (the row hides
// itself at zero) and a grid of products in the server's order. The list is
// asked for at every entry ("/vote/shop"). Season goods are bought through
// the shared purchase popup, credit exchanges through the simple purchase
// popup and "/vote/shop/purchase/{id}", sent once.
//
// Decided: after a credit purchase the bought item is drawn again, as after
// a season purchase, so the shop never shows a state older than the reply.
#include <any>
#include <optional>
#include <vector>

#include "data/records/ProductRecords.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIScrollView;
class ZuUIL_ExpiredTimeLabel;

class ZuUIL_Vote_Shop_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Shop_Item";
    enum class ZuE_ITEM_TYPE { Season = 0, Credit = 1 };

    struct ItemData {
        ZuE_ITEM_TYPE itemType = ZuE_ITEM_TYPE::Season;
        Duskwarden::Model::Product product;
    };

    static void BuildTemplate(pf::SceneObject& root);
    // The price as the grid shows it: no thousands separator, decimals only when present.
    static std::string PriceText(float price);
    // The price the simple purchase popup shows: rounded to the nearest integer, halves to even.
    static std::string RoundedPriceText(float price);
    static bool IsHaveGoods(const Duskwarden::Model::Goods& goods);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;
    void UpdateSkinGradeSprite();
    void OnClick_Btn_Item();
    void PurchaseCredit();

    const std::optional<ItemData>& p_itemData() const { return _itemData; }
    pf::SceneObject* p_creditChangeObj() const { return _creditChangeObj.Get(); }
    pf::SceneObject* p_seasonObj() const { return _seasonObj.Get(); }
    pf::SceneObject* p_offlineGoodsObj() const { return _offlineGoodsObj.Get(); }
    pf::SceneObject* p_skinObj() const { return _skinObj.Get(); }
    pf::SceneObject* p_skinLiveTagObj() const { return _skinLiveTagObj.Get(); }
    pf::SceneObject* p_voiceObj() const { return _voiceObj.Get(); }
    pf::SceneObject* p_haveLabelObj() const { return _haveLabelObj.Get(); }
    pf::SceneObject* p_priceObj() const { return _priceObj.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::TextureWidget* p_skinTexture() const { return _skinTexture.Get(); }

protected:
    void _Init() override;
    void _Clear() override;
    void _OnClick_Btn() override { OnClick_Btn_Item(); }

private:
    pf::Ref<pf::SceneObject> _creditChangeObj, _seasonObj, _offlineGoodsObj, _skinObj, _skinLiveTagObj, _voiceObj,
        _haveLabelObj, _priceObj;
    pf::Ref<pf::ui::TextureWidget> _skinTexture, _voiceCharacterTexture;
    pf::Ref<pf::ui::Sprite> _skinGradeBgSprite, _skinGradeLineSprite, _voiceTagSprite;
    pf::Ref<pf::ui::Label> _nameLabel, _priceLabel;
    std::optional<ItemData> _itemData;
};

class ZuUIL_Vote_Shop_CategoryItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Shop_CategoryItem";
    using ZuE_ITEM_TYPE = ZuUIL_Vote_Shop_Item::ZuE_ITEM_TYPE;

    struct ItemData {
        ZuE_ITEM_TYPE itemType = ZuE_ITEM_TYPE::Season;
        std::optional<std::vector<Duskwarden::Model::Product>> productList;
    };

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;
    void UpdateItem();
    void OnClick_Btn_Tip();

    const std::optional<ItemData>& p_itemData() const { return _itemData; }
    const std::vector<pf::Ref<ZuUIL_Vote_Shop_Item>>& p_itemList() const { return _itemList; }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    ZuUIL_ExpiredTimeLabel* p_timeLabel() const { return _timeLabel.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    pf::Ref<pf::SceneObject> _tipBtnObj, _itemGrid;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _timeLabel;
    std::vector<pf::Ref<ZuUIL_Vote_Shop_Item>> _itemList;
    std::optional<ItemData> _itemData;
};

class ZuUIL_Vote_Shop : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Shop";

    static void BuildTemplate(pf::SceneObject& root);
    // The two rows of a product list, season goods then credit exchanges, in
    // list order; a product without goods is in neither.
    static std::vector<ZuUIL_Vote_Shop_CategoryItem::ItemData> Split(const std::vector<Duskwarden::Model::Product>& products);

    ZuUIScrollView* p_itemScrollView() const { return _itemScrollView.Get(); }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override {}
    bool _OnBack() override { return false; }

private:
    pf::Ref<ZuUIScrollView> _itemScrollView;
};
