/*
 * Extends the plain reward cell for the paid side of the track with a lock, an unlock animation, a
 * large picture and a skin grade frame. Building, setup and data each run the base version first
 * and then add their own part. The lock object's active state doubles as the record of whether the
 * pass is paid: setting data writes it and a click reads it.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassPaidReward.h"

#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/shop/PopupWidgets.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"

using Duskwarden::Model::GoodsType;

void ZuUIL_ZovuzaPassPaidReward::BuildChildren(pf::SceneObject& root) {
    ZuUIL_ZovuzaPassReward::BuildChildren(root);
    shop::PopupMakeChild(root, "Texture_Goods")->AddComponent<pf::ui::TextureWidget>();
    // The lock and the unlock animation start hidden; SetData decides on the first and
    // PlayUnLockAnimation shows the second.
    shop::PopupMakeChild(root, "Sprite_Lock")->SetActive(false);
    pf::SceneObject* unlock = shop::PopupMakeChild(root, "UnlockAnimation");
    unlock->AddComponent<pf::Animator>();
    unlock->SetActive(false);
    shop::PopupMakeChild(root, "Sprite_Bg_SkinGrade")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(root, "Sprite_Bg_SkinGrade_Line")->AddComponent<pf::ui::Sprite>();
}

void ZuUIL_ZovuzaPassPaidReward::Init(pf::ui::ScrollView* scrollView) {
    ZuUIL_ZovuzaPassReward::Init(scrollView);
    pf::SceneObject* self = gameObject();
    _rewardTexture = shop::PopupFind<pf::ui::TextureWidget>(self, "Texture_Goods");
    _lockObject = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Sprite_Lock"));
    _unLockAnimator = shop::PopupFind<pf::Animator>(self, "UnlockAnimation");
    _skinGradeBgSprite = shop::PopupFind<pf::ui::Sprite>(self, "Sprite_Bg_SkinGrade");
    _skinGradeLineSprite = shop::PopupFind<pf::ui::Sprite>(self, "Sprite_Bg_SkinGrade_Line");
}

void ZuUIL_ZovuzaPassPaidReward::SetData(const std::optional<ZovuzaPassReward>& reward, const ZovuzaPassData* data,
                                         bool isRewardOpen, bool isProgressPaid) {
    ZuUIL_ZovuzaPassReward::SetData(reward, data, isRewardOpen, isProgressPaid);
    // The lock depends on the purchase alone, not on whether the reward's step is open. Without
    // pass data it keeps its state.
    if (data) ZuUIComponent::SetActive(_lockObject.Get(), !isProgressPaid);
}

// The manager returns either a texture or a sprite with its atlas. A texture takes precedence and
// hides the sprite; otherwise the texture is hidden and the base draws the icon.
void ZuUIL_ZovuzaPassPaidReward::SetRewardIcon(const Goods& goods) {
    const auto [sprite, atlas, texture] = ZuZovuzaPassManager::GetZovuzaPassRewardIcon(goods);
    if (texture) {
        ZuUIComponent::SetActive(_rewardSprite.Get(), false);
        ZuUIComponent::SetActive(_rewardTexture.Get(), true);
        ZuUIComponent::SetTexture(_rewardTexture.Get(), texture, false);
    } else {
        ZuUIComponent::SetActive(_rewardTexture.Get(), false);
        ZuUIL_ZovuzaPassReward::SetRewardIcon(goods);
    }
    switch (const GoodsType type = goods.goodsType()) {
    case GoodsType::CHARACTER:
    case GoodsType::CHARACTER_SKIN:
    case GoodsType::LIVE2D_SKIN:
    case GoodsType::LIVE2D_SKIN_TICKET: SetSkinGradeSprite(goods.GetIntSubType(), type); break;
    // Other goods have no skin grade, so both frame parts are hidden in case this cell showed a
    // skin before.
    default:
        ZuUIComponent::SetActive(_skinGradeBgSprite.Get(), false);
        ZuUIComponent::SetActive(_skinGradeLineSprite.Get(), false);
        break;
    }
}

void ZuUIL_ZovuzaPassPaidReward::SetSkinGradeSprite(int skinCode, GoodsType goodsType) {
    const bool live2D = goodsType == GoodsType::LIVE2D_SKIN || goodsType == GoodsType::LIVE2D_SKIN_TICKET;
    const CharacterDB* characters = GameDB::character();
    // The frame appears only for a grade above common. A missing character table also counts as
    // not shown, so the return below protects the two lookups that use the table.
    const bool shown = characters && characters->IsSkinGradeOverCommon(skinCode, live2D);
    ZuUIComponent::SetActive(_skinGradeBgSprite.Get(), shown);
    ZuUIComponent::SetActive(_skinGradeLineSprite.Get(), shown);
    if (!shown) return;
    ZuUIComponent::SetSprite(_skinGradeBgSprite.Get(), characters->GetSkinGradeBgSprite(skinCode, live2D), false);
    ZuUIComponent::SetSprite(_skinGradeLineSprite.Get(), characters->GetSkinGradeLineSprite(skinCode, live2D), false);
}

// A locked cell shows the block popup for its goods and never reaches the base click, even when
// there are no goods to show.
void ZuUIL_ZovuzaPassPaidReward::OnClickReward() {
    if (_lockObject && _lockObject->ActiveSelf()) {
        if (_bindPassData && _bindPassData->goods) ShowBlockPopup(*_bindPassData->goods);
        return;
    }
    ZuUIL_ZovuzaPassReward::OnClickReward();
}

void ZuUIL_ZovuzaPassPaidReward::PlayUnLockAnimation() {
    if (!_unLockAnimator) return;
    // The template leaves this object inactive, so it is switched on before its state is played.
    _unLockAnimator->gameObject()->SetActive(true);
    _unLockAnimator->Play(UNLOCK_STATE);
}
