#pragma once
// The season pass's pass purchase (p_zovuzaPassYVPass, template
// "UIL_ZovuzaPass_YVPassPurchase"): the plain ("YVPass") and premium
// ("YVPass+") tiers side by side, each with the paid track's skins, skin
// tickets and music in its "GoodsItem" tiles, the summed currencies in its
// "AssetItem" tiles, and its price. Buying goes through the pass manager's
// PurchaseYvPass, which asks, checks the EXPERIMENT_MEMORY held, and closes
// this popup when the purchase has ended.
//
// Opening it again for the same episode keeps the tiles (only the bound
// progress follows); another episode rebuilds them. Goods beyond the tiles
// there are not shown; tiles beyond the goods hide.
#include <any>
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/ZovuzaPassRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf

class ZuUIL_ZovuzaPassRewardItem;

class ZuUIL_ZovuzaPassYVPassPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_YVPassPurchase";
    static constexpr const char* PLAIN_MESSAGE_KEY = "ZOVUZAPASS_SP_06_1_DESC";
    static constexpr const char* PREMIUM_MESSAGE_KEY = "ZOVUZAPASS_SP_06_2_DESC";
    // The template with the given number of goods and asset tiles per tier.
    static void BuildTemplate(pf::SceneObject& root);
    static void BuildTemplateWith(pf::SceneObject& root, int goodsTiles, int assetTiles);

    using ZuUIPopup::SetData;
    void OnClickYvPassButton();
    void OnClickPremiumYvPassButton();

    const std::vector<Duskwarden::Model::Goods>& p_goodsList() const { return _goodsList; }
    const std::vector<Duskwarden::Model::Goods>& p_assetList() const { return _assetList; }
    const std::vector<ZuUIL_ZovuzaPassRewardItem*>& p_goodsItemList() const { return _goodsItemList; }
    const std::vector<ZuUIL_ZovuzaPassRewardItem*>& p_premiumGoodsItemList() const { return _premiumGoodsItemList; }
    const std::vector<ZuUIL_ZovuzaPassRewardItem*>& p_assetItemList() const { return _assetItemList; }
    pf::ui::Label* p_passPriceLabel() const { return _passPriceLabel.Get(); }
    pf::ui::Label* p_passPlusPriceLabel() const { return _passPlusPriceLabel.Get(); }
    // How often the tiles were rebuilt.
    int p_builds() const { return _builds; }

protected:
    void _OnCreate() override;
    // Only a ZovuzaPassProgress is taken; anything else keeps the content.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    static void SetData(const std::vector<Duskwarden::Model::Goods>& goodsList,
                        const std::vector<ZuUIL_ZovuzaPassRewardItem*>& tiles);

    pf::Ref<pf::ui::Label> _passPriceLabel;
    pf::Ref<pf::ui::Label> _passPlusPriceLabel;
    // Tiles live as long as the popup's own objects.
    std::vector<ZuUIL_ZovuzaPassRewardItem*> _goodsItemList, _assetItemList, _premiumGoodsItemList,
        _premiumAssetItemList;
    std::vector<Duskwarden::Model::Goods> _goodsList, _assetList;
    std::optional<Duskwarden::Model::ZovuzaPassProgress> _bindProgress;
    int _builds = 0;
};
