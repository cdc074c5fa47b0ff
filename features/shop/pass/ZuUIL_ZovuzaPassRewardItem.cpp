/*
 * Fills one goods tile from a tuple and passes a touch on it to the reward class's block popup.
 * The child names created in BuildTemplate are the ones StandaloneInit looks up, so the two must
 * change together. StandaloneInit has to run before data is set, as it fills the references used
 * for drawing. List data enters through SetData and direct data through StandaloneSetData, and
 * both end in the same drawing code.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassRewardItem.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "data/model/GoodsTexts.h"
#include "features/shop/PopupWidgets.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassReward.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

void ZuUIL_ZovuzaPassRewardItem::BuildTemplate(pf::SceneObject& root) {
    shop::PopupMakeChild(root, "Label")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(root, "Texture_Goods")->AddComponent<pf::ui::TextureWidget>();
    shop::PopupMakeChild(root, "Sprite_Goods")->AddComponent<pf::ui::Sprite>();
    root.AddComponent<ZuUIL_ZovuzaPassRewardItem>();
}

ZuUIL_ZovuzaPassRewardItem::Tile ZuUIL_ZovuzaPassRewardItem::MakeTile(const Duskwarden::Model::Goods& goods) {
    const auto [sprite, atlas, texture] = ZuZovuzaPassManager::GetZovuzaPassRewardIcon(goods);
    return {sprite, atlas, texture, goods};
}

void ZuUIL_ZovuzaPassRewardItem::StandaloneInit() {
    pf::SceneObject* self = gameObject();
    _descLabel = shop::PopupFind<pf::ui::Label>(self, "Label");
    _goodsTexture = shop::PopupFind<pf::ui::TextureWidget>(self, "Texture_Goods");
    _goodsSprite = shop::PopupFind<pf::ui::Sprite>(self, "Sprite_Goods");
    pf::Ref<ZuUIL_ZovuzaPassRewardItem> me(this);
    ZuUIButton::EventClick(self, [me] {
        if (me) me->OnClickItem();
    });
}

// Hides both icon widgets, so a reused tile cannot show the last goods' sprite beside the new
// goods' texture. The label and _bindGoods stay until StandaloneSetData overwrites them.
void ZuUIL_ZovuzaPassRewardItem::_Clear() {
    ZuUIComponent::SetActive(_goodsTexture.Get(), false);
    ZuUIComponent::SetActive(_goodsSprite.Get(), false);
}

void ZuUIL_ZovuzaPassRewardItem::SetData(const std::any& data) {
    if (const auto* tile = std::any_cast<Tile>(&data)) StandaloneSetData(*tile);
}

void ZuUIL_ZovuzaPassRewardItem::StandaloneSetData(const Tile& tile) {
    _Clear();
    const auto& [sprite, atlas, texture, goods] = tile;
    // The sprite name alone picks the branch: ("", "", tex, goods) draws tex, while ("icon", "",
    // null, goods) skips the atlas load and sets the sprite by name only.
    if (sprite.empty()) {
        ZuUIComponent::SetActive(_goodsTexture.Get(), true);
        ZuUIComponent::SetTexture(_goodsTexture.Get(), texture, false);
    } else {
        ZuUIComponent::SetActive(_goodsSprite.Get(), true);
        auto* resources = dw::RoleOf<dw::CoreResources>();
        pf::ui::Atlas* loaded = resources && !atlas.empty() ? resources->LoadAtlas(atlas) : nullptr;
        if (loaded)
            ZuUIComponent::SetSprite(_goodsSprite.Get(), loaded, sprite, false);
        else
            ZuUIComponent::SetSprite(_goodsSprite.Get(), sprite, false);
    }
    ZuUIComponent::SetLabel(_descLabel.Get(), GoodsTexts::GetZovuzaPassDetail(goods));
    // Kept for OnClickItem, which does nothing while no goods are bound.
    _bindGoods = goods;
}

void ZuUIL_ZovuzaPassRewardItem::OnClickItem() {
    if (_bindGoods) ZuUIL_ZovuzaPassReward::ShowBlockPopup(*_bindGoods);
}
