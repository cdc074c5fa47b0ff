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
//   without a purchase method (NONE) cannot be bought. A skin of a character
//   the player does not own outright offers the way to that character
//   instead; a rig ticket needs its skin, a skin its parent skin.
// - The purchase goes through ZuPurchaseManager::Purchase with the currency
//   check on: the shortage box comes before anything is sent, and each
//   request is sent once.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/GoodsSubTypes.h"
#include "core/sound/SoundEnums.h"
#include "data/records/CharacterCollection.h"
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
    static constexpr const char* RIG_APPLIED_KEY = "이미 Live2D가 적용된 스킨입니다.";
    static constexpr const char* ONLY_WITH_SKIN_KEY = "{0} 보유한 상태에서만 구매 가능";
    static constexpr const char* ONLY_WITH_PARENT_KEY = "{0} {1} 보유한 상태에서만 구매 가능";
    static constexpr const char* NOT_OWN_CHARACTER_KEY = "{0} 보유하고 있지 않아요.";
    static constexpr const char* RESERVE_KEY = "{0}(을)를 예약하시겠습니까?";
    static constexpr const char* OWNED_THEME_KEY = "이미 보유중인 테마입니다.";
    static constexpr const char* OWNED_DECO_KEY = "이미 보유중인 데코입니다.";
    static constexpr const char* OWNED_TITLE_KEY = "이미 보유중인 칭호입니다.";
    static constexpr const char* OWNED_KEY = "이미 보유하고 있습니다.";
    static constexpr const char* CREDIT_SHOP_KEY = "크래딧샵에서 구매 가능한 스킨입니다.";
    static constexpr const char* MILEAGE_SHOP_KEY = "마일리지샵에서 구매 가능한 스킨입니다.";
    static void BuildTemplate(pf::SceneObject& root);

    using PurchasedCallback = std::function<void(const ProductApi::PurchaseResult&)>;
    // One of product, goods or skin list is meant to be set; a product wins
    // over goods, goods over a skin list.
    struct PopupData {
        std::optional<Duskwarden::Model::Product> product;
        PurchasedCallback purchasedCallback; // may be empty
        std::optional<Duskwarden::Model::Goods> goods; // a preview only: no purchase
        std::vector<Duskwarden::Model::CharacterSkin> skinList;
        std::int32_t skinType = 0; // the skin of skinList to offer
    };

    // The six situations the voice button plays, one per press, in a
    // shuffled order that starts anew after the sixth.
    static constexpr ZuE_CHARACTER_SITUATION VOICE_GROUP[] = {
        ZuE_CHARACTER_SITUATION::ABILITY, ZuE_CHARACTER_SITUATION::LOSE,  ZuE_CHARACTER_SITUATION::MEET,
        ZuE_CHARACTER_SITUATION::SELECT,  ZuE_CHARACTER_SITUATION::START, ZuE_CHARACTER_SITUATION::WIN};

    void Clear();
    // Shows the voice button for that code (nothing for 0 or less).
    void SetData_Voice(std::int32_t code, const std::string& voiceName);
    void OnClickVoice();
    std::optional<ZuE_CHARACTER_SITUATION> p_lastPlayedSituation() const { return _lastPlayed; }
    pf::SceneObject* p_voiceButton() const { return _voiceButton.Get(); }
    void SetData_Goods(const Duskwarden::Model::Goods& goods);
    void SetData_Product(const Duskwarden::Model::Product& product, PurchasedCallback callback);
    // A skin of a character's skin list (the detail pages): the record of
    // skinType in the list decides, then the product that sells the skin.
    void SetData_CharacterSkin(const std::vector<Duskwarden::Model::CharacterSkin>& skinList, std::int32_t skinType,
                               PurchasedCallback callback);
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
    // The skin rules of a product offer; false when the offer stops here.
    bool OfferSkin(const Duskwarden::Model::Product& product, const Duskwarden::Model::Goods& goods);
    // The button leads to the character's detail page instead of buying.
    void SetOnClick_Btn_Action_BuyCharacter(std::int32_t characterClass);
    // The text of a decoration or collectible the player owns already; none
    // for other goods and for one not owned.
    static const char* OwnedCollectibleKey(const Duskwarden::Model::Goods& goods);
    void GoToCharacter(std::int32_t characterClass);

    std::optional<std::int32_t> _goToCharacter;
    pf::Ref<pf::SceneObject> _voiceButton;
    std::vector<ZuE_CHARACTER_SITUATION> _randomList;
    int _playSoundCount = 0;
    std::int32_t _voiceCode = 0;
    std::string _voiceName;
    std::optional<ZuE_CHARACTER_SITUATION> _lastPlayed;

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
