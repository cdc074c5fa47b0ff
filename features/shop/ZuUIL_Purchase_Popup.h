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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/GoodsSubTypes.h"
#include "core/sound/SoundEnums.h"
#include "data/records/CharacterCollection.h"
#include "data/records/ProductRecords.h"
#include "data/tables/ProductDB.h"
#include "features/shop/store/ZuPackageSkinVoice.h"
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
    static constexpr const char* OWNED_VOICE_KEY = "이미 보유중인 보이스입니다";
    static constexpr const char* OWNED_MONOLOGUE_KEY = "이미 보유중인 모놀로그입니다.";
    static constexpr const char* PACK_NOT_PURCHASABLE_KEY = "구매 불가";
    static constexpr const char* GO_TO_CHARACTER_KEY = "캐릭터 구매하러";
    static constexpr const char* AVATAR_BUFF_TITLE_KEY = "SB_AVATARBUFF_VP_TITLE";
    static constexpr const char* VOICE_PACK_MARK = "Lobby_Icon_Voicepack";
    static constexpr const char* MONOLOGUE_MARK = "Lobby_Icon_Monologue";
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
    // A pack: the pack's product (PopupData::product) with its pack row.
    struct PackagePopupData : PopupData {
        PackData packData;
    };

    // The six situations the voice button plays, one per press, in a
    // shuffled order that starts anew after the sixth.
    static constexpr ZuE_CHARACTER_SITUATION VOICE_GROUP[] = {
        ZuE_CHARACTER_SITUATION::ABILITY, ZuE_CHARACTER_SITUATION::LOSE,  ZuE_CHARACTER_SITUATION::MEET,
        ZuE_CHARACTER_SITUATION::SELECT,  ZuE_CHARACTER_SITUATION::START, ZuE_CHARACTER_SITUATION::WIN};

    void Clear();
    // The few large decoration pictures are drawn smaller to fit the frame.
    static float DecoThemeScale(std::string_view textureName);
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
    void SetData_Package(const Duskwarden::Model::Product& product, const PackData& packData,
                         PurchasedCallback callback);
    // The description, then (when there is one) two line breaks and the
    // additional description in blue.
    void SetDesc(const std::string& desc, const std::string& addDesc);
    void OnClickAvatarBuff();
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
    pf::ui::TextureWidget* p_decoThemeTexture() const { return _decoThemeTexture.Get(); }
    pf::ui::TextureWidget* p_emoticonLanternTexture() const { return _emoticonLanternTexture.Get(); }
    pf::ui::TextureWidget* p_avatarTexture() const { return _avatarTexture.Get(); }
    pf::ui::TextureWidget* p_voiceTexture() const { return _voiceTexture.Get(); }
    pf::ui::Label* p_cautionLabel() const { return _cautionLabel.Get(); }
    pf::SceneObject* p_packageObject() const { return _packageObject.Get(); }
    pf::ui::Sprite* p_packageSprite() const { return _packageSprite.Get(); }
    const ZuPackageSkinVoice* p_packageSkinVoice() const { return _packageSkinVoice.get(); }
    pf::SceneObject* p_avatarBuffButton() const { return _avatarBuffButton.Get(); }
    pf::SceneObject* p_avatarBuffInfo() const { return _avatarBuffInfo.Get(); }
    pf::ui::Label* p_avatarBuffDescLabel() const { return _avatarBuffDescLabel.Get(); }
    pf::SceneObject* p_voiceTicket() const { return _voiceTicket.Get(); }
    pf::ui::Sprite* p_voiceMarkSprite() const { return _voiceMarkSprite.Get(); }
    pf::SceneObject* p_researchTitle() const { return _researchTitle.Get(); }
    pf::SceneObject* p_offlineGoods() const { return _offlineGoods.Get(); }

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
    // The voice and monologue rules of a product offer; false when the offer
    // stops here.
    bool OfferVoice(const Duskwarden::Model::Goods& goods);
    // The skin rows of the goods table: false when the set-up stops.
    bool SetSkinGoods(const Duskwarden::Model::Goods& goods);
    // The voice button plays the announcer row's lobby line instead of a
    // character's voices.
    void SetData_Announce(std::shared_ptr<const Duskwarden::Model::AnnounceType> announce);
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
    std::shared_ptr<const Duskwarden::Model::AnnounceType> _announce;

    std::optional<Duskwarden::Model::Product> _product;
    PurchasedCallback _purchasedCallback;
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::SceneObject> _live2DTag;
    pf::Ref<pf::ui::TextureWidget> _decoThemeTexture;
    pf::Ref<pf::ui::TextureWidget> _emoticonLanternTexture;
    pf::Ref<pf::ui::TextureWidget> _avatarTexture;
    pf::Ref<pf::ui::TextureWidget> _voiceTexture;
    pf::Ref<pf::SceneObject> _researchTitle;
    pf::Ref<pf::ui::Sprite> _titleIconSprite;
    pf::Ref<pf::ui::Sprite> _titleLabelSprite;
    pf::Ref<pf::SceneObject> _offlineGoods;
    pf::Ref<pf::SceneObject> _voiceTicket;
    pf::Ref<pf::ui::Sprite> _voiceMarkSprite;
    pf::Ref<pf::SceneObject> _packageObject;
    pf::Ref<pf::ui::Sprite> _packageSprite;
    std::unique_ptr<ZuPackageSkinVoice> _packageSkinVoice;
    pf::Ref<pf::SceneObject> _avatarBuffInfo;
    pf::Ref<pf::ui::Label> _avatarBuffDescLabel;
    pf::Ref<pf::SceneObject> _avatarBuffButton;
    pf::Ref<pf::ui::Label> _cautionLabel;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Label> _infoLabel;
    pf::Ref<pf::SceneObject> _purchaseButton;
    pf::Ref<pf::SceneObject> _priceObject;
    pf::Ref<pf::ui::Sprite> _currencySprite;
    pf::Ref<pf::ui::Label> _priceLabel;
};
