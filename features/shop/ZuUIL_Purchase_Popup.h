#pragma once
// The purchase popup (p_purchase, template "UIL_Purchase_Popup") opened on a
// product: shows its goods (a skin's picture, name and description, the rig
// tag of an animated skin), says whether it can be bought, and offers the
// purchase button with the price and the currency's icon. The press asks
// "{0} 구매하시겠습니까?" once more; OK closes the popup and buys through the
// route of the product's currency, and a reply that comes back is handed to
// the caller's purchasedCallback.
//
// Decided:
// - Only products are offered here (the lobby's goods previews, skin lists
//   and packs open other forms).
// - A skin the player owns says so ("이미 보유중인 스킨입니다.") and offers no
//   button, so a second purchase of it is never sent from here; a product
//   without a purchase method (NONE) cannot be bought.
// - The purchase goes through ZuPurchaseManager::Purchase with the currency
//   check on: the shortage box comes before anything is sent, and each
//   request is sent once.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/records/GoodsSubTypes.h"
#include "data/records/ProductRecords.h"
#include "net/api/ProductApi.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_Purchase_Popup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Purchase_Popup";
    static constexpr const char* ASK_KEY = "{0} 구매하시겠습니까?";
    static constexpr const char* ASK_TITLE_KEY = "알림";
    static constexpr const char* OWNED_SKIN_KEY = "이미 보유중인 스킨입니다.";
    static constexpr const char* NOT_FOR_SALE_KEY = "구매 불가 스킨입니다.";
    static constexpr const char* CLOSE_KEY = "닫기";
    static void BuildTemplate(pf::SceneObject& root);

    using PurchasedCallback = std::function<void(const ProductApi::PurchaseResult&)>;
    struct PopupData {
        Duskwarden::Model::Product product;
        PurchasedCallback purchasedCallback; // may be empty
    };

    void Clear();
    void SetData_Goods(const Duskwarden::Model::Goods& goods);
    void SetData_Product(const Duskwarden::Model::Product& product, PurchasedCallback callback);
    // The purchase button's press: asks, and on OK closes and buys.
    void OnClickPurchase();
    // Buys the shown product through its currency's route.
    void Purchase();

    const std::optional<Duskwarden::Model::Product>& p_product() const { return _product; }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Label* p_infoLabel() const { return _infoLabel.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }
    pf::ui::Sprite* p_currencySprite() const { return _currencySprite.Get(); }
    pf::SceneObject* p_purchaseButton() const { return _purchaseButton.Get(); }
    pf::SceneObject* p_live2DTag() const { return _live2DTag.Get(); }
    pf::ui::TextureWidget* p_skinTexture() const { return _skinTexture.Get(); }

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    // Only a PopupData is taken; anything else shows nothing more.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    void SetOnClick_Btn_Purchase(const Duskwarden::Model::Product& product);

    std::optional<Duskwarden::Model::Product> _product;
    PurchasedCallback _purchasedCallback;
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::SceneObject> _live2DTag;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Label> _infoLabel;
    pf::Ref<pf::SceneObject> _purchaseButton;
    pf::Ref<pf::SceneObject> _priceObject;
    pf::Ref<pf::ui::Sprite> _currencySprite;
    pf::Ref<pf::ui::Label> _priceLabel;
};
