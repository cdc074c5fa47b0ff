/*
 * Fills a popup with one reward: a picture, its name, its description. The template builder and
 * the create step share child names, so a name changed in one must change in the other. After
 * creation the popup only reacts to new data, where the goods type decides whether the skin
 * picture or the music group is visible. The widgets outlive each showing and keep what the last
 * reward put in them.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassItemReviewPopup.h"

#include "core/text/LocalizationDB.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/records/Goods.h"
#include "data/tables/CharacterDB.h"
#include "features/shop/PopupWidgets.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;

void ZuUIL_ZovuzaPassItemReviewPopup::BuildTemplate(pf::SceneObject& root) {
    shop::PopupMakeChild(root, "Texture_Skin")->AddComponent<pf::ui::TextureWidget>();
    // The music picture sits inside the "BGM" group, so switching the group off hides everything
    // placed under it together.
    shop::PopupMakeChild(*shop::PopupMakeChild(root, "BGM"), "Texture_BGM")->AddComponent<pf::ui::TextureWidget>();
    shop::PopupMakeChild(root, "Label_Name")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(root, "Label_Desc")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(root, "Button_Close");
    shop::PopupMakeChild(*shop::PopupMakeChild(root, "Button_Action"), "Label")->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_ZovuzaPassItemReviewPopup>();
}

void ZuUIL_ZovuzaPassItemReviewPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _skinTexture = shop::PopupFind<pf::ui::TextureWidget>(self, "Texture_Skin");
    _bgmObject = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "BGM"));
    _bgmTexture = shop::PopupFind<pf::ui::TextureWidget>(_bgmObject.Get(), "Texture_BGM");
    _nameLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Name");
    _descLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Desc");
    SetCloseButton("Button_Close");
    SetCloseButton("Button_Action");
    if (pf::SceneObject* action = shop::PopupChild(self, "Button_Action"))
        ZuUIComponent::SetLabel(action->transform(), "Label", LocalizationDB::Dynamic(OK_KEY));
}

void ZuUIL_ZovuzaPassItemReviewPopup::_SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, which is what
    // makes the quiet return below possible.
    const auto* goods = std::any_cast<Goods>(&data);
    if (!goods) return;
    switch (goods->goodsType()) {
    // These types share one branch because the subtype of each is used as the skin code for the
    // picture lookup. Each picture branch switches both the skin picture and the music group,
    // since the previous reward may have left the other one visible.
    case GoodsType::CHARACTER:
    case GoodsType::CHARACTER_SKIN:
    case GoodsType::LIVE2D_SKIN_TICKET:
        ZuUIComponent::SetActive(_skinTexture.Get(), true);
        ZuUIComponent::SetTexture(_skinTexture.Get(), CharacterDB::GetSkinTexture(goods->GetIntSubType(), false), false);
        ZuUIComponent::SetActive(_bgmObject.Get(), false);
        ZuUIComponent::SetLabel(_nameLabel.Get(), GoodsTexts::GetName(*goods));
        break;
    case GoodsType::BGM: {
        ZuUIComponent::SetActive(_skinTexture.Get(), false);
        ZuUIComponent::SetActive(_bgmObject.Get(), true);
        const auto thumb = GoodsExtension::ResourceMeta<Duskwarden::Resource::ZuThumbnailGoodsResource>(*goods);
        // Goods without a thumbnail resource pass a null texture, so the lookup result is tested
        // before it is used.
        ZuUIComponent::SetTexture(_bgmTexture.Get(), thumb ? thumb->GetThumTexture() : nullptr, false);
        ZuUIComponent::SetLabel(_nameLabel.Get(), GoodsTexts::GetName(*goods));
        break;
    }
    default: break;
    }
    ZuUIComponent::SetLabel(_descLabel.Get(), GoodsTexts::GetDesc(*goods));
}
