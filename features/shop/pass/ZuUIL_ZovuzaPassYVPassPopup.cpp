/*
 * Builds the two purchase tiers of a pass episode and fills them from its paid track. _OnCreate
 * collects the tiles and price labels and wires the buy buttons; _SetData sorts the paid goods
 * into two lists, draws the same lists in both tiers and binds the progress, which a click then
 * hands to ZuZovuzaPassManager. The tiers differ in title, two of the three descriptions, price
 * and message key, not in goods. Object names in BuildTemplateWith and _OnCreate must stay in
 * step.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassYVPassPopup.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/PopupWidgets.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassRewardItem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;

namespace {

// The tiles are plain children of a tier, made from the tile template's
// builder so they hold its children.
void MakeTiles(pf::SceneObject& group, const char* name, int count) {
    // The siblings share one name on purpose: CollectTiles gathers them by it.
    for (int i = 0; i < count; ++i) ZuUIL_ZovuzaPassRewardItem::BuildTemplate(*shop::PopupMakeChild(group, name));
}

// A null group gives an empty list, for which SetData has nothing to draw. An object without the
// tile component gets one here, and StandaloneInit is called directly because these tiles do not
// come from a scroll view. The order in which they are found decides which goods each one shows.
std::vector<ZuUIL_ZovuzaPassRewardItem*> CollectTiles(pf::SceneObject* group, const char* name) {
    std::vector<pf::SceneObject*> found;
    if (group) ZuObjectFinder::FindChilds(group, name, found);
    std::vector<ZuUIL_ZovuzaPassRewardItem*> tiles;
    for (pf::SceneObject* object : found) {
        auto* tile = object->GetComponent<ZuUIL_ZovuzaPassRewardItem>();
        if (!tile) tile = object->AddComponent<ZuUIL_ZovuzaPassRewardItem>();
        tile->StandaloneInit();
        tiles.push_back(tile);
    }
    return tiles;
}

} // namespace

void ZuUIL_ZovuzaPassYVPassPopup::BuildTemplate(pf::SceneObject& root) { BuildTemplateWith(root, 4, 4); }

void ZuUIL_ZovuzaPassYVPassPopup::BuildTemplateWith(pf::SceneObject& root, int goodsTiles, int assetTiles) {
    for (const char* tier : {"YVPass", "YVPass+"}) {
        pf::SceneObject* group = shop::PopupMakeChild(root, tier);
        MakeTiles(*group, "GoodsItem", goodsTiles);
        MakeTiles(*group, "AssetItem", assetTiles);
        for (const char* name : {"Label_YVPass", "Label_Shadow", "Label_Desc_01", "Label_Desc_02", "Label_Desc_03"})
            shop::PopupMakeChild(*group, name)->AddComponent<pf::ui::Label>();
        shop::PopupMakeChild(*shop::PopupMakeChild(*group, "Btn_Purchase"), "Label")->AddComponent<pf::ui::Label>();
    }
    shop::PopupMakeChild(root, "Btn_Close");
    root.AddComponent<ZuUIL_ZovuzaPassYVPassPopup>();
}

void ZuUIL_ZovuzaPassYVPassPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    pf::Ref<ZuUIL_ZovuzaPassYVPassPopup> me(this);
    // One round per tier: false picks "YVPass" and the plain members, true picks "YVPass+" and the
    // premium ones. A missing group or button ends only its own round, so the other tier is still
    // set up.
    for (const bool premium : {false, true}) {
        pf::SceneObject* group = shop::PopupChild(self, premium ? "YVPass+" : "YVPass");
        (premium ? _premiumGoodsItemList : _goodsItemList) = CollectTiles(group, "GoodsItem");
        (premium ? _premiumAssetItemList : _assetItemList) = CollectTiles(group, "AssetItem");
        if (!group) continue;
        pf::Transform* at = group->transform();
        const std::string title = LocalizationDB::Dynamic(premium ? "ZOVUZAPASS_PURCHASE_YVPASS_PLUS_01"
                                                                  : "ZOVUZAPASS_PURCHASE_YVPASS_01");
        ZuUIComponent::SetLabel(at, "Label_YVPass", title);
        ZuUIComponent::SetLabel(at, "Label_Shadow", title);
        ZuUIComponent::SetLabel(at, "Label_Desc_01", LocalizationDB::Dynamic(premium ? "ZOVUZAPASS_PURCHASE_YVPASS_PLUS_02"
                                                                                     : "ZOVUZAPASS_PURCHASE_YVPASS_02"));
        ZuUIComponent::SetLabel(at, "Label_Desc_02", LocalizationDB::Dynamic("ZOVUZAPASS_PURCHASE_YVPASS_GUIDE"));
        ZuUIComponent::SetLabel(at, "Label_Desc_03", LocalizationDB::Dynamic(premium ? "ZOVUZAPASS_PURCHASE_YVPASS_PLUS_03"
                                                                                     : "ZOVUZAPASS_PURCHASE_YVPASS_03"));
        pf::SceneObject* buy = shop::PopupChild(group, "Btn_Purchase");
        if (!buy) continue;
        // The premium flag is copied into the handler, so each button keeps its own tier after the
        // loop has ended.
        ZuUIButton::EventClick(buy, [me, premium] {
            if (!me) return;
            if (premium)
                me->OnClickPremiumYvPassButton();
            else
                me->OnClickYvPassButton();
        });
        (premium ? _passPlusPriceLabel : _passPriceLabel) = shop::PopupFind<pf::ui::Label>(buy, "Label");
    }
    SetCloseButton("Btn_Close");
}

void ZuUIL_ZovuzaPassYVPassPopup::_SetData(const std::any& data) {
    const auto* progress = std::any_cast<Duskwarden::Model::ZovuzaPassProgress>(&data);
    if (!progress) return;
    // For the same episode only the progress is replaced, so a purchase sends the latest one while
    // tiles and prices stay. Episode 3 opened twice and then episode 4 leaves _builds at 2.
    if (_bindProgress && _bindProgress->episode == progress->episode) {
        _bindProgress = *progress;
        return;
    }
    ++_builds;
    _goodsList.clear();
    _assetList.clear();
    std::vector<Goods> assets;
    const ZovuzaPassDB* table = GameDB::zovuzaPass();
    const CharacterDB* characters = GameDB::character();
    // Without a table an empty vector stands in: the loop does not run, both lists stay empty and
    // the tiles hide.
    for (const ZovuzaPassData& row : table ? table->GetEpisodeData(progress->episode) : std::vector<ZovuzaPassData>{}) {
        if (!row.paid || !row.goods) continue;
        const Goods& goods = *row.goods;
        switch (goods.goodsType()) {
        case GoodsType::ASSET: assets.push_back(goods); break;
        case GoodsType::CHARACTER_SKIN:
            // A skin is listed only if the character table is there, knows its id and reports no
            // Live2D for it. The ticket and music cases below are taken without such a test.
            if (characters && characters->FindSkinData(goods.GetIntSubType()) &&
                !characters->ExistLive2D(goods.GetIntSubType()))
                _goodsList.push_back(goods);
            break;
        case GoodsType::LIVE2D_SKIN_TICKET:
        case GoodsType::BGM: _goodsList.push_back(goods); break;
        // Types not named above, ZOVUZA_PASS_STORY for one, go into neither list, so a paid row
        // may have no tile.
        default: break;
        }
    }
    // Merging comes before sorting and drawing, so that rows of one currency share a tile: 100 and
    // 200 of it become 300.
    _assetList = ZuZovuzaPassManager::MergeGoods(assets);
    ZuZovuzaPassManager::SortList(_goodsList, ZuZovuzaPassManager::SortType::NONE);
    ZuZovuzaPassManager::SortList(_assetList, ZuZovuzaPassManager::SortType::ASSET);
    SetData(_goodsList, _goodsItemList);
    SetData(_goodsList, _premiumGoodsItemList);
    SetData(_assetList, _assetItemList);
    SetData(_assetList, _premiumAssetItemList);
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    ZuUIComponent::SetLabel(_passPriceLabel.Get(), std::to_string(pass.GetEpisodePassPrice(progress->episode, false)));
    ZuUIComponent::SetLabel(_passPlusPriceLabel.Get(), std::to_string(pass.GetEpisodePassPrice(progress->episode, true)));
    // From here the buy buttons act, and the next call compares its episode with this one.
    _bindProgress = *progress;
}

void ZuUIL_ZovuzaPassYVPassPopup::SetData(const std::vector<Goods>& goodsList,
                                          const std::vector<ZuUIL_ZovuzaPassRewardItem*>& tiles) {
    // The loop runs over the tiles, not the goods, so each tile is either filled or hidden and
    // none keeps goods of an earlier, longer list. With 4 tiles, 6 goods show the first four, and
    // 2 goods hide the last two.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i < goodsList.size()) {
            ZuUIComponent::SetActive(tiles[i]->gameObject(), true);
            tiles[i]->StandaloneSetData(ZuUIL_ZovuzaPassRewardItem::MakeTile(goodsList[i]));
        } else {
            ZuUIComponent::SetActive(tiles[i]->gameObject(), false);
        }
    }
}

void ZuUIL_ZovuzaPassYVPassPopup::OnClickYvPassButton() {
    // Until valid data has been bound there is no episode to buy for, so the click does nothing.
    if (!_bindProgress) return;
    pf::Ref<ZuUIL_ZovuzaPassYVPassPopup> me(this);
    // The callback may come after the popup is gone, so it tests the reference before closing.
    ZuZovuzaPassManager::Instance().PurchaseYvPass(*_bindProgress, false, PLAIN_MESSAGE_KEY, [me] {
        if (me) me->Close();
    });
}

// Differs from OnClickYvPassButton only in the premium flag and the message key; a change to the
// flow of one most likely belongs in both.
void ZuUIL_ZovuzaPassYVPassPopup::OnClickPremiumYvPassButton() {
    if (!_bindProgress) return;
    pf::Ref<ZuUIL_ZovuzaPassYVPassPopup> me(this);
    ZuZovuzaPassManager::Instance().PurchaseYvPass(*_bindProgress, true, PREMIUM_MESSAGE_KEY, [me] {
        if (me) me->Close();
    });
}
