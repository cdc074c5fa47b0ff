#pragma once
// The expedition shop (L_PvE_Shop 50, template "UIL_PvE_Shop"): the server's
// expedition products in two rows, skins and the daily exchange goods (with
// the time left until midnight in Korea), and one skin on sale shown in the
// background, the next one at each visit. The product list is asked again
// only when the last reply is more than five minutes old.
//
// Decided:
// - Products whose goods are missing are left out of both rows: there is
//   nothing to name, show or buy. Unknown goods types count as exchange goods
//   and show what their texts give; the row never blanks for one bad entry.
// - The exchange goods are ordered by price with a stable sort, so equal
//   prices keep the server's order.
// - The shared purchase popups belong to the lobby's shop and are opened
//   through the role dw::ExpeditionShopPurchases; without a player the tap
//   only logs.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/ProductRecords.h"
#include "net/api/ProductApi.h"
#include "platform/engine/Object.h"
#include "platform/lib/DateTime.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuGridItem.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
class ZuUIGrid;
class ZuUIL_ExpiredTimeLabel;
namespace pf {
class SceneObject;
class Component;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

struct ZuPvEShopItemInfo {
    Duskwarden::Model::Product product;
};

struct ZuPvEShopCategoryItemInfo {
    std::string _title;
    pf::TimeSpan _expiredTimeSpan; // zero: no countdown
    std::vector<ZuPvEShopItemInfo> _itemInfoList;

    std::tuple<std::string, pf::TimeSpan, std::vector<ZuPvEShopItemInfo>> Deconstruct() const {
        return {_title, _expiredTimeSpan, _itemInfoList};
    }
};

class ZuUIL_PvE_ShopItem : public ZuGridItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_PvE_Shop_Item";
    static constexpr const char* SOLD_OUT_KEY = "구매불가";
    static constexpr const char* OWNED_KEY = "보유중";
    static constexpr const char* ONCE_A_DAY_KEY = "하루에 한번만 구매가능한 상품입니다.";
    static constexpr const char* BOUGHT_KEY = "상품 구매 성공";
    static constexpr const char* EXCHANGE_DESC_KEY = "Lobby_LUI/Shop_Item_PopUp_Desc/EXCHANGE_GEM";
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIL_PvE_ShopItem() = default;
    ZuUIL_PvE_ShopItem(const ZuUIL_PvE_ShopItem& other) : ZuGridItem(other) {}

    void Init() override;
    void SetData(const std::any& data) override;
    void Clear();
    void SetSkinGrade(std::int32_t skinCode, Duskwarden::Model::GoodsType goodsType);
    void SetTag(Duskwarden::Model::GoodsType goodsType);
    void OnClickItem();
    // The simple purchase popup's confirm: buys the exchange product once.
    void PurchaseExchange();

    // A product whose goods are a skin (CHARACTER_SKIN or LIVE2D_SKIN).
    static bool IsSkinProduct(const Duskwarden::Model::Product& product);
    // The delivered goods of a purchase reply's provide result, when any.
    static std::optional<Duskwarden::Model::Goods> DeliveredGoods(const ProductApi::PurchaseResult& result);

    const std::optional<Duskwarden::Model::Product>& p_bindProduct() const { return _bindProduct; }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }
    pf::ui::Label* p_haveLabel() const { return _haveLabel.Get(); }
    pf::SceneObject* p_haveObject() const { return _haveObject.Get(); }
    pf::SceneObject* p_skinObject() const { return _skinObject.Get(); }
    pf::SceneObject* p_tagObject() const { return _tagObject.Get(); }
    pf::SceneObject* p_gemChangeObject() const { return _gemChangeObject.Get(); }
    pf::SceneObject* p_gemChangeDimmedObject() const { return _gemChangeDimmedObject.Get(); }
    pf::SceneObject* p_priceTable() const { return _priceTable.Get(); }

private:
    void OnPurchased(const std::optional<ProductApi::PurchaseResult>& result, bool showMessage);

    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::SceneObject> _skinObject;
    pf::Ref<pf::ui::TextureWidget> _productTexture;
    pf::Ref<pf::ui::Sprite> _gradeBackgroundSprite;
    pf::Ref<pf::ui::Sprite> _gradeLineSprite;
    pf::Ref<pf::SceneObject> _tagObject;
    pf::Ref<pf::SceneObject> _gemChangeObject;
    pf::Ref<pf::SceneObject> _gemChangeDimmedObject;
    pf::Ref<pf::SceneObject> _priceTable;
    pf::Ref<pf::ui::Label> _priceLabel;
    pf::Ref<pf::SceneObject> _haveObject;
    pf::Ref<pf::ui::Label> _haveLabel;
    std::optional<Duskwarden::Model::Product> _bindProduct;
};

class ZuUIL_PvE_ShopCategoryItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_PvE_Shop_CategoryItem";
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIL_PvE_ShopCategoryItem() = default;
    ZuUIL_PvE_ShopCategoryItem(const ZuUIL_PvE_ShopCategoryItem& other) : ZuUIScrollViewItem(other) {}

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;

    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    ZuUIL_ExpiredTimeLabel* p_timeLabel() const { return _timeLabel.Get(); }
    ZuUIGrid* p_grid() const { return _grid.Get(); }
    const pf::TimeSpan& p_expiredTimeSpan() const { return _expiredTimeSpan; }
    const std::vector<ZuPvEShopItemInfo>& p_productList() const { return _productList; }

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _timeLabel;
    pf::Ref<ZuUIGrid> _grid;
    pf::TimeSpan _expiredTimeSpan;
    std::vector<ZuPvEShopItemInfo> _productList;
};

class ZuUIL_PvE_Shop : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_PvE_Shop";
    static constexpr float CACHE_MINUTES = 5.0f;
    static void BuildTemplate(pf::SceneObject& root);

    void SetData(bool isRefresh);
    using ZuUIScene::SetData;
    void Refresh() { SetData(true); }
    void ShowBackgroundSkin();
    // Takes a shop reply apart into the two lists and redraws.
    void OnShopData(const std::optional<std::vector<Duskwarden::Model::Product>>& productList);

    const std::vector<Duskwarden::Model::Product>& p_cacheProductList() const { return _cacheProductList; }
    const std::vector<Duskwarden::Model::Product>& p_skinList() const { return _skinList; }
    const std::vector<Duskwarden::Model::Product>& p_gemChangeList() const { return _gemChangeList; }
    const std::vector<ZuPvEShopCategoryItemInfo>& p_categoryItemList() const { return _categoryItemList; }
    std::int32_t p_showSkinIndex() const { return showSkinIndex; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    // The skin code last given to the background renderer; none before.
    const std::optional<std::int32_t>& p_shownSkin() const { return _shownSkin; }

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART iPartType) override;
    void _CloseScene() override {}
    bool _OnBack() override { return false; }

private:
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::Component> _skinRenderer;
    std::vector<Duskwarden::Model::Product> _cacheProductList;
    std::vector<Duskwarden::Model::Product> _skinList;
    std::vector<Duskwarden::Model::Product> _gemChangeList;
    std::vector<ZuPvEShopCategoryItemInfo> _categoryItemList;
    std::int32_t showSkinIndex = 0;
    std::optional<std::int32_t> _shownSkin;
};
