#include "features/shop/ZuUIL_Purchase_Popup.h"

#include <algorithm>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/CharacterDB.h"
#include "features/shop/PopupWidgets.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;

// The player's record of the skin counts as owned unless it is only a trial
// of it (EXPERIENCE).
bool PurchaseOwnsSkin(std::int32_t skinCode) {
    const auto& skins = ZuPlayerInfo::Get().p_characterSkins;
    if (!skins) return false;
    return std::any_of(skins->begin(), skins->end(), [&](const Duskwarden::Model::CharacterSkin& s) {
        return s.characterSkinType == skinCode && s.skinEnableType != Duskwarden::Model::SkinEnableType::EXPERIENCE;
    });
}

// The red of the purchase popup's refusals.
std::string PurchaseRefusal(const std::string& text) { return StringUtil::Coloring(pf::Color32{255, 0, 0, 255}, text); }

} // namespace

void ZuUIL_Purchase_Popup::BuildTemplate(pf::SceneObject& root) {
    shop::PopupMakeChild(root, "Texture_Skin")->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* tags = shop::PopupMakeChild(root, "Tags");
    tags->AddComponent<pf::ui::Grid>();
    shop::PopupMakeChild(*tags, "Sprite_Live2D")->AddComponent<pf::ui::Sprite>();
    for (const char* name : {"Label_Name", "Label_Desc", "Label_Info", "Label_Caution"})
        shop::PopupMakeChild(root, name)->AddComponent<pf::ui::Label>();
    pf::SceneObject* button = shop::PopupMakeChild(root, "Button_Purchase");
    pf::SceneObject* price = shop::PopupMakeChild(*button, "Price");
    shop::PopupMakeChild(*price, "Table")->AddComponent<pf::ui::Table>();
    shop::PopupMakeChild(*price, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(*price, "Label")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(*shop::PopupMakeChild(*button, "NonPrice"), "Label")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(*shop::PopupMakeChild(*shop::PopupMakeChild(root, "Info"), "Button_Close"), "Label")
        ->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_Purchase_Popup>();
}

void ZuUIL_Purchase_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _skinTexture = shop::PopupFind<pf::ui::TextureWidget>(self, "Texture_Skin");
    _live2DTag = pf::Ref<pf::SceneObject>(shop::PopupChild(shop::PopupChild(self, "Tags"), "Sprite_Live2D"));
    _nameLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Name");
    _descLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Desc");
    _infoLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Info");
    _purchaseButton = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Button_Purchase"));
    _priceObject = pf::Ref<pf::SceneObject>(shop::PopupChild(_purchaseButton.Get(), "Price"));
    _currencySprite = shop::PopupFind<pf::ui::Sprite>(_priceObject.Get(), "Sprite_Icon");
    _priceLabel = shop::PopupFind<pf::ui::Label>(_priceObject.Get(), "Label");
    if (pf::SceneObject* close = shop::PopupChild(shop::PopupChild(self, "Info"), "Button_Close"))
        ZuUIComponent::SetLabel(close->transform(), "Label", LocalizationDB::Dynamic(CLOSE_KEY));
    pf::Ref<ZuUIL_Purchase_Popup> me(this);
    if (_purchaseButton) ZuUIButton::EventClick(_purchaseButton.Get(), [me] {
        if (me) me->OnClickPurchase();
    });
}

void ZuUIL_Purchase_Popup::Clear() {
    ZuUIComponent::SetActive(_purchaseButton.Get(), false);
    ZuUIComponent::SetActive(_live2DTag.Get(), false);
    ZuUIComponent::SetActive(_skinTexture.Get(), false);
    for (pf::ui::Label* label : {_nameLabel.Get(), _descLabel.Get(), _infoLabel.Get()})
        ZuUIComponent::SetLabel(label, std::string());
    _product.reset();
    _purchasedCallback = nullptr;
}

void ZuUIL_Purchase_Popup::_SetData(const std::any& data) {
    Clear();
    const auto* given = std::any_cast<PopupData>(&data);
    if (!given) return;
    SetData_Product(given->product, given->purchasedCallback);
}

void ZuUIL_Purchase_Popup::SetData_Goods(const Duskwarden::Model::Goods& goods) {
    ZuUIComponent::SetLabel(_nameLabel.Get(), GoodsTexts::GetName(goods));
    ZuUIComponent::SetLabel(_descLabel.Get(), GoodsTexts::GetDesc(goods));
    const GoodsType type = goods.goodsType();
    if (type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN) {
        ZuUIComponent::SetTexture(_skinTexture.Get(), CharacterDB::GetSkinTexture(goods.GetIntSubType(), false), false);
        ZuUIComponent::SetActive(_skinTexture.Get(), true);
        ZuUIComponent::SetActive(_live2DTag.Get(), type == GoodsType::LIVE2D_SKIN);
    }
    // A preview alone never offers the purchase.
    ZuUIComponent::SetActive(_purchaseButton.Get(), false);
}

void ZuUIL_Purchase_Popup::SetData_Product(const Product& product, PurchasedCallback callback) {
    if (!product.goods) {
        ZuLogger::LogWarning("product without goods: " + product.productId);
        return;
    }
    const Duskwarden::Model::Goods& goods = *product.goods;
    SetData_Goods(goods);
    _product = product;
    _purchasedCallback = std::move(callback);
    if (Duskwarden::Model::GoodsTypeExtension::IsSkinType(goods.goodsType())) {
        const std::int32_t skinCode = goods.GetIntSubType();
        if (skinCode == 0) {
            ZuLogger::LogWarning(pf::Format("subType '{0}' is not skin type", goods.subType()));
            return;
        }
        if (PurchaseOwnsSkin(skinCode)) {
            ZuUIComponent::SetLabel(_infoLabel.Get(), LocalizationDB::Dynamic(OWNED_SKIN_KEY));
            return;
        }
        if (product.purchaseMethod == PurchaseMethod::NONE) {
            ZuUIComponent::SetLabel(_infoLabel.Get(), PurchaseRefusal(LocalizationDB::Dynamic(NOT_FOR_SALE_KEY)));
            return;
        }
    }
    ZuUIComponent::SetLabel(_infoLabel.Get(), LocalizationDB::StringFormat(ASK_KEY, GoodsTexts::GetName(goods)));
    SetOnClick_Btn_Purchase(product);
}

void ZuUIL_Purchase_Popup::SetOnClick_Btn_Purchase(const Product& product) {
    ZuUIComponent::SetActive(_purchaseButton.Get(), false);
    ZuUIComponent::SetLabel(_priceLabel.Get(), pf::Format("{0}", product.price));
    const std::string icon = Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(product.purchaseMethod);
    ZuUIComponent::SetSprite(_currencySprite.Get(), icon, false);
    if (product.purchaseMethod != PurchaseMethod::IAP && icon.empty()) return;
    ZuUIComponent::SetActive(_purchaseButton.Get(), true);
    ZuUIComponent::SetActive(_priceObject.Get(), true);
    ZuUIComponent::SetActive(shop::PopupChild(_purchaseButton.Get(), "NonPrice"), false);
    if (auto* table = _priceObject ? ZuUIComponent::FindComponent<pf::ui::Table>(_priceObject->transform(), "Table", true)
                                   : nullptr)
        table->Reposition();
}

void ZuUIL_Purchase_Popup::OnClickPurchase() {
    if (!_product || !_product->goods) return;
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    pf::Ref<ZuUIL_Purchase_Popup> me(this);
    box->ShowMessage(LocalizationDB::StringFormat(ASK_KEY, GoodsTexts::GetName(*_product->goods)),
                     LocalizationDB::Dynamic(ASK_TITLE_KEY), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                     [me](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         if (!me || answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                         me->Close();
                         me->Purchase();
                     });
}

void ZuUIL_Purchase_Popup::Purchase() {
    if (!_product) return;
    // The popup may be opened on another product before the reply comes.
    PurchasedCallback callback = _purchasedCallback;
    const Product product = *_product;
    ZuPurchaseManager::Instance().Purchase(
        &product,
        [callback](const std::shared_ptr<ProductApi::PurchaseResult>& result) {
            if (result && callback) callback(*result);
        },
        true);
}
