/*
 * Fills one result card from the drawn goods and plays the credit animation of a duplicate.
 * SetGoods clears the card, stores a copy of the goods and shows the card; SetCreditReward comes
 * after it, because it reads the credit from the stored grade. OnEnable then starts the animation
 * if the credit effect is on. The widgets are looked up on first use, so the card can be filled
 * before it has ever been enabled, and a widget that is not found is passed over.
 */
#include "features/shop/research/GachaResultItem.h"

#include <cmath>
#include <limits>

#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Tweener.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::RouletteGoodsGradeExtend;

// Gives an empty reference when the root, the path or the component is missing, so callers test
// the part and not each step of the search.
template <class T>
pf::Ref<T> PartAt(pf::Transform* root, const char* path) {
    pf::Transform* found = root ? root->Find(path) : nullptr;
    return pf::Ref<T>(found ? found->gameObject()->GetComponent<T>() : nullptr);
}

pf::SceneObject* ObjectAt(pf::Transform* root, const char* path) {
    pf::Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Chooses the picture by goods type, going through the resource class that serves that type. Null
// means no picture: the type is not listed, or its resource was not found. SetGoods hands that
// null on to the widget, and the card is still shown.
pf::Texture* CardTexture(const Duskwarden::Model::Goods& goods) {
    using namespace Duskwarden::Resource;
    switch (goods.goodsType()) {
    case GoodsType::ASSET: return GoodsTexts::GetAssetTexture(goods);
    case GoodsType::CHARACTER:
    case GoodsType::CHARACTER_SKIN:
    case GoodsType::LIVE2D_SKIN:
    case GoodsType::LIVE2D_SKIN_TICKET: {
        auto skin = GoodsExtension::ResourceMeta<CharacterSkinGoodsResource>(goods);
        return skin ? skin->GetProfileTexture() : nullptr;
    }
    case GoodsType::FURNITURE:
    case GoodsType::BACKGROUND:
    case GoodsType::AVATAR: {
        auto thumbnail = GoodsExtension::ResourceMeta<ZuThumbnailGoodsResource>(goods);
        return thumbnail ? thumbnail->GetThumTexture() : nullptr;
    }
    case GoodsType::ANNOUNCE: {
        auto announce = GoodsExtension::ResourceMeta<ZuAnnounceGoodsResource>(goods);
        return announce ? announce->GetThumTexture() : nullptr;
    }
    // These two share the thumbnail resource with the furniture group above but take its
    // GetTexture, not its GetThumTexture.
    case GoodsType::LANTERN:
    case GoodsType::EMOTICON: {
        auto thumbnail = GoodsExtension::ResourceMeta<ZuThumbnailGoodsResource>(goods);
        return thumbnail ? thumbnail->GetTexture() : nullptr;
    }
    default: return nullptr;
    }
}

} // namespace

void GachaResultItem::RegisterType() {
    pf::TypeRegistry::Register<GachaResultItem, pf::ScriptBehaviour>("GachaResultItem")
        .Method("OnClick", &GachaResultItem::OnClick);
}

void GachaResultItem::EnsureParts() {
    if (partsFound) return;
    // Set before the search, so a part that is missing is not searched for again on later calls.
    partsFound = true;
    pf::Transform* root = transform();
    goodsTex = PartAt<pf::ui::TextureWidget>(root, "Product/Texture");
    goodsName = PartAt<pf::ui::Label>(root, "Product/Label");
    liveTag = pf::Ref<pf::SceneObject>(ObjectAt(root, "Product/LiveTag"));
    border = PartAt<pf::ui::Sprite>(root, "Bg/Border");
    effectBorder = PartAt<pf::ui::Sprite>(root, "CreditEffect/Shutter/Bg/Border");
    glow = PartAt<pf::ui::Sprite>(root, "Bg/Glow");
    button = pf::Ref<OvikTweenButton>(gameObject()->GetComponent<OvikTweenButton>());
    creditEffectObj = pf::Ref<pf::SceneObject>(ObjectAt(root, "CreditEffect"));
    // The credit parts are searched from the credit effect object; without it they all stay empty.
    pf::Transform* credit = creditEffectObj ? creditEffectObj->transform() : nullptr;
    creditAnimation = PartAt<pf::ui::Tweener>(credit, "Shutter");
    creditLabel = PartAt<pf::ui::Label>(credit, "Shutter/Reward/Label");
    creditBonusLabel = PartAt<pf::ui::Label>(credit, "Shutter/Reward/Label2");
}

pf::ui::TextureWidget* GachaResultItem::p_goodsTex() { EnsureParts(); return goodsTex.Get(); }
pf::ui::Label* GachaResultItem::p_goodsName() { EnsureParts(); return goodsName.Get(); }
pf::SceneObject* GachaResultItem::p_liveTag() { EnsureParts(); return liveTag.Get(); }
pf::SceneObject* GachaResultItem::p_creditEffect() { EnsureParts(); return creditEffectObj.Get(); }
pf::ui::Label* GachaResultItem::p_creditLabel() { EnsureParts(); return creditLabel.Get(); }
pf::ui::Label* GachaResultItem::p_creditBonusLabel() { EnsureParts(); return creditBonusLabel.Get(); }
pf::ui::Sprite* GachaResultItem::p_border() { EnsureParts(); return border.Get(); }
pf::ui::Sprite* GachaResultItem::p_effectBorder() { EnsureParts(); return effectBorder.Get(); }
pf::ui::Sprite* GachaResultItem::p_glow() { EnsureParts(); return glow.Get(); }
pf::ui::Tweener* GachaResultItem::p_creditAnimation() { EnsureParts(); return creditAnimation.Get(); }

void GachaResultItem::OnEnable() {
    ScriptBehaviour::OnEnable();
    EnsureParts();
    // The animation is rewound each time the card is enabled with its credit effect on. Switching
    // the effect on while the card is already enabled does not start it from here.
    if (creditEffectObj && creditEffectObj->ActiveSelf() && creditAnimation) {
        creditAnimation->ResetToBeginning();
        creditAnimation->PlayForward();
    }
}

// Blanks the card's view only. The stored goods stay until SetGoods replaces or clears them.
void GachaResultItem::Reset() {
    EnsureParts();
    gameObject()->SetActive(false);
    if (goodsTex) goodsTex->SetMainTexture(nullptr);
    if (goodsName) goodsName->SetText(std::string());
    if (liveTag) liveTag->SetActive(false);
    if (creditEffectObj) creditEffectObj->SetActive(false);
}

void GachaResultItem::SetGoods(const Duskwarden::Model::RouletteGoods* value) {
    Reset();
    // The old goods are dropped before the new ones are copied, so the pointer must not lead to
    // this card's own p_goods.
    goods.reset();
    if (!value) return;
    goods = *value;
    if (goodsTex) goodsTex->SetMainTexture(CardTexture(*goods));
    // Only the skin itself gets the tag; a LIVE2D_SKIN_TICKET shares its picture source but not
    // the tag.
    if (liveTag) liveTag->SetActive(goods->goodsType() == GoodsType::LIVE2D_SKIN);
    if (goodsName) goodsName->SetText(std::string());
    SetGlowColor(goods->rouletteGoodsGrade);
    gameObject()->SetActive(true);
}

void GachaResultItem::SetGlowColor(const Duskwarden::Model::RouletteGoodsGradeData& grade) {
    EnsureParts();
    const pf::Color borderColor = pf::Color::FromColor32(RouletteGoodsGradeExtend::GetBorderColor(grade));
    // The credit effect has a border of its own, which takes the same colour so that it matches
    // the card beneath.
    if (border) border->SetColor(borderColor);
    if (effectBorder) effectBorder->SetColor(borderColor);
    if (glow) glow->SetColor(pf::Color::FromColor32(RouletteGoodsGradeExtend::GetGlowColor(grade)));
}

bool GachaResultItem::IsBonusRate(float bonusRate) {
    // The tolerance is the smallest positive float, far below the gap between neighbouring floats
    // near 1, so in effect every rate other than exactly 1 is a bonus. That includes rates below
    // 1, and 0.
    return std::fabs(bonusRate - 1.0f) > std::numeric_limits<float>::denorm_min();
}

std::int32_t GachaResultItem::CreditOf(std::int32_t credit, float bonusRate) {
    if (!IsBonusRate(bonusRate)) return credit;
    // Rounded up after the multiplication: a credit of 15 at 1.5 gives 22.5 and pays 23.
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(credit) * bonusRate));
}

void GachaResultItem::SetCreditReward(bool active, float bonusRate) {
    EnsureParts();
    // Without goods the credit counts as 0.
    const std::int32_t credit = goods ? goods->rouletteGoodsGrade.credit : 0;
    if (active && IsBonusRate(bonusRate)) {
        // With a credit of 15 and a rate of 1.5 the labels read "[s]+15[/s]" and "+23"; with a
        // rate of 1 they read "+15" and nothing.
        if (creditLabel) creditLabel->SetText(pf::Format("[s]+{0}[/s]", credit));
        if (creditBonusLabel) creditBonusLabel->SetText(pf::Format("+{0}", CreditOf(credit, bonusRate)));
    } else if (active) {
        if (creditLabel) creditLabel->SetText(pf::Format("+{0}", credit));
        // Emptied so that the bonus of an earlier draw does not stay beside the plain credit.
        if (creditBonusLabel) creditBonusLabel->SetText(std::string());
    }
    // When not active, the texts are left alone and only the effect is hidden.
    if (creditEffectObj) creditEffectObj->SetActive(active);
}

void GachaResultItem::OnClick() {
    if (!goods || goods->goodsType() == GoodsType::ASSET) return;
    if (auto* popup = ZuUIPopupManager::Instance().p_purchase()) {
        ZuUIL_Purchase_Popup::PopupData data;
        // The popup gets the Goods side of the drawn goods, wrapped in a std::any that holds its
        // own copy of the data.
        data.goods = static_cast<const Duskwarden::Model::Goods&>(*goods);
        popup->SetData(std::any(data));
    }
}
