#pragma once
// The goods cell of the research lists ("UIL_Technology_Item") and the goods
// group of the draw preview ("UIL_Technology_Item_Group").
//
// - A cell shows either a draw's goods (RouletteGoods: picture, name, tags,
//   "기간 한정" / "특별 상품" / "일반 상품", never a price) or a product for sale
//   (picture, name, tags, then the price with its currency icon, or "보유중"
//   when the player owns it). A tap opens the purchase popup with the goods
//   (a preview) or the product; a draw's ASSET goods and an empty cell do
//   nothing. A purchase draws the cell again from its data.
// - A group shows its title (and a warning for the limited skins and the
//   Live2D tickets) over a grid of cells. Cells are made on first need and
//   never destroyed: a shorter group hides the rest.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "net/api/ProductApi.h"
#include "platform/engine/Object.h"
#include "platform/lib/EnumTable.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_Technology_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Technology_Item";
    static constexpr const char* OWNED_KEY = "보유중";

    PF_ENUM_IN_CLASS(State, int, (NONE, 0), (PURCHASE_ABLE, 1), (ALREADY_HAVE, 2), (NO_PERMISSION, 3));

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;
    void OnClick();
    void OnPurchased(const ProductApi::PurchaseResult& result);

    // Sets the state by the player's skins and inventory; true when it can be bought.
    bool CheckPurchaseAble(const Duskwarden::Model::Product& product);

    State p_state() const { return _state; }
    const std::optional<Duskwarden::Model::RouletteGoods>& p_rouletteGoods() const { return _rouletteGoods; }
    const std::optional<Duskwarden::Model::Product>& p_product() const { return _product; }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }
    pf::ui::Sprite* p_priceIconSprite() const { return _priceIconSprite.Get(); }
    pf::ui::TextureWidget* p_productTexture() const { return _productTexture.Get(); }
    pf::SceneObject* p_liveTagObj() const { return _liveTagObj.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    void Draw();
    void RenderGoods(const Duskwarden::Model::Goods& goods);
    void RenderTag(Duskwarden::Model::GoodsType goodsType);
    void RenderLimitType(const Duskwarden::Model::RouletteGoods& goods);
    void RenderPrice(const Duskwarden::Model::Product& product);
    void SetSkinGradeSprite(const Duskwarden::Model::Goods& goods);
    void CreateCharacterRect();
    void EnsureInit();

    bool _isInit = false;
    pf::Ref<pf::ui::Sprite> _productSprite;
    pf::Ref<pf::ui::TextureWidget> _productTexture;
    pf::Ref<pf::ui::TextureWidget> _skinProductTexture;
    pf::Ref<pf::SceneObject> _live2dTicketBgObj;
    pf::Ref<pf::SceneObject> _live2dSkinTagObj;
    pf::Ref<pf::ui::TextureWidget> _live2dSkinTexture;
    pf::Ref<pf::SceneObject> _liveTagObj;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Sprite> _priceIconSprite;
    pf::Ref<pf::ui::Label> _priceLabel;
    pf::Ref<pf::ui::Sprite> _skinGradeBgSprite;
    pf::Ref<pf::ui::Sprite> _skinGradeLineSprite;

    State _state = State::NONE;
    std::optional<Duskwarden::Model::RouletteGoods> _rouletteGoods;
    std::optional<Duskwarden::Model::Product> _product;
};

class ZuUIL_Technology_Item_Group : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Technology_Item_Group";

    struct GroupData {
        Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType = Duskwarden::Model::ZuE_ROULETTE_TYPE::SEASON_ROULETTE;
        Duskwarden::Model::GoodsType goodsType = Duskwarden::Model::GoodsType::NONE;
        std::vector<Duskwarden::Model::RouletteGoods> rouletteGoods;
    };

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;

    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_warnLabel() const { return _warnLabel.Get(); }
    const std::vector<pf::Ref<ZuUIL_Technology_Item>>& p_itemList() const { return _itemList; }

protected:
    void _Init() override;

private:
    void SetLabel(Duskwarden::Model::GoodsType goodsType, Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType);
    void SetItemData(const std::vector<Duskwarden::Model::RouletteGoods>& goods);
    void EnsureInit();

    bool _isInit = false;
    pf::Ref<pf::ui::Table> _table;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _warnLabel;
    pf::Ref<pf::ui::Grid> _itemGrid;
    std::vector<pf::Ref<ZuUIL_Technology_Item>> _itemList;
};
