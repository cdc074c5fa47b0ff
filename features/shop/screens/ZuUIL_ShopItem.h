#pragma once
// The ordinary shop tile ("UIL_ShopItem"): a picture (sprite or texture), a
// name, a short description, a price with its currency icon, and the tags
// and overlays the builder switches (sale, value, credit, animated skin,
// new, re-roll, discount, lock text, fade lock, skin grade frame, DNA icon).
//
// - Every rendering operation starts with Clear, so a lock or tag set before
//   it is gone after it. Clear leaves the price, the currency icon and which
//   of sprite and texture shows: the next SetPriceLabel, SetSprite or
//   SetTexture sets them.
// - The lock: SetActiveLock holds back exactly one SetPriceLabel (which then
//   clears the flag); SetDiscount does nothing while the flag is set. A price
//   of "0" or an empty price locks the tile with the text of "구매불가".
// - The children are bound by name at _Init, which also runs at the start of
//   every SetData (the wrap list's refill); a child the template lacks is
//   left out and every step that would touch it skips it.
#include <any>
#include <string>

#include "features/shop/screens/ZuUIL_ShopItemBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"

namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Atlas;
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIL_Dna_Icon;
namespace Duskwarden::Model {
struct UserDailyProduct;
}

class ZuUIL_ShopItem : public ZuUIL_ShopItemBase {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ShopItem";
    static constexpr const char* DNA_ICON_TEMPLATE = "UIL_Dna_Icon";
    static constexpr const char* VOICE_TICKET_TEXTURE = "Shop_VoiceTicket";
    static constexpr const char* NOT_PURCHASABLE_KEY = "구매불가";

    ZuUIL_ShopItem() = default;
    // A copy binds its own children at its _Init.
    ZuUIL_ShopItem(const ZuUIL_ShopItem& other) : ZuUIL_ShopItemBase(other) {}

    // Builds the tile's tree under the template root.
    static void BuildTemplate(pf::SceneObject& root);

    // --- what the builder calls ---
    void RenderItem(const std::string& itemName, pf::ui::Atlas* atlas, const std::string& spriteName,
                    const std::string& desc, const std::string& price, const std::string& assetIcon, bool isPurchased);
    void RenderDailyItem(const Duskwarden::Model::UserDailyProduct& dailyProduct, const std::string& price,
                         const std::string& assetIcon);
    void RenderCharacterSkinItem(const std::string& skinName, pf::Texture* skinTexture, const std::string& price,
                                 const std::string& assetIcon, int skinGrade, const pf::Rect& rect);
    void RenderVoicePackItem(const std::string& packName, pf::Texture* characterTexture, const std::string& price,
                             const std::string& assetIcon);
    void RenderPotentialItem(const std::string& potentialName, pf::ui::Atlas* atlas, const std::string& spriteName,
                             const std::string& desc, const std::string& bottomText, const std::string& assetIcon);

    virtual void SetPriceLabel(const std::string& price, const std::string& assetIcon);
    void SetActiveLock(const std::string& lockText);
    void ActiveLockClear();
    void SetDiscount(int discountPrice);
    void SetSaleTag(bool visible);
    void SetValueTag(const std::string& text);
    void SetCreditTag(bool visible);
    void SetLive2dTag(bool visible);
    void SetFade(bool isFade, const std::string& text = std::string());
    void SetActive(bool isActive);
    void SetSprite(const std::string& spriteName, pf::ui::Atlas* atlas);
    void SetTexture(pf::Texture* texture);
    void SetRect(const pf::Rect& rect);
    void SetSkinGradeSprite(int skinGrade);
    void SetVoiceTicket(pf::Texture* characterTexture, bool visible);

    // A CharacterSkin goes to the builder's RenderSkin, a Product to its
    // RenderVoicePack; anything else is ignored.
    void SetData(const std::any& data) override;

    bool p_isActiveLock() const { return _isActiveLock; }
    pf::ui::Label* p_goodsName() const { return _goodsName.Get(); }
    pf::ui::Label* p_goodsDesc() const { return _goodsDesc.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }
    pf::ui::Sprite* p_assetIconSprite() const { return _assetIconSprite.Get(); }
    pf::ui::Label* p_discountLabel() const { return _discountLabel.Get(); }
    pf::SceneObject* p_discount() const { return _discount.Get(); }
    pf::ui::Label* p_notLabel() const { return _notLabel.Get(); }
    pf::SceneObject* p_fadeLock() const { return _fadeLock.Get(); }
    pf::ui::Label* p_fadeLockLabel() const { return _fadeLockLabel.Get(); }
    pf::ui::Sprite* p_productSprite() const { return _productSprite.Get(); }
    pf::ui::TextureWidget* p_productTexture() const { return _productTexture.Get(); }
    pf::ui::Sprite* p_skinGradeBgSprite() const { return _skinGradeBgSprite.Get(); }
    pf::ui::Sprite* p_skinGradeLineSprite() const { return _skinGradeLineSprite.Get(); }
    pf::SceneObject* p_saleTag() const { return saleTag.Get(); }
    pf::SceneObject* p_valueTag() const { return _valueTag.Get(); }
    pf::SceneObject* p_newTag() const { return _newTag.Get(); }
    pf::SceneObject* p_live2dTag() const { return _live2dTag.Get(); }
    pf::SceneObject* p_creditTag() const { return _creditTag.Get(); }
    pf::SceneObject* p_reRollTag() const { return _reRollTag.Get(); }
    pf::SceneObject* p_voiceTicket() const { return _voiceTicket.Get(); }
    pf::ui::TextureWidget* p_voiceCharacterTexture() const { return _voiceCharacterTexture.Get(); }
    ZuUIL_Dna_Icon* p_dnaIcon() const { return _dnaIcon.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    void RepositionPriceTable();
    void DropProductTexture();

    pf::Ref<pf::SceneObject> _goodsObject;
    pf::Ref<pf::ui::TextureWidget> _productTexture;
    pf::Ref<pf::ui::Sprite> _productSprite;
    pf::Ref<pf::ui::Label> _goodsName;
    pf::Ref<pf::ui::Label> _goodsDesc;
    pf::Ref<pf::ui::Table> _priceTable;
    pf::Ref<pf::ui::Sprite> _assetIconSprite;
    pf::Ref<pf::ui::Label> _priceLabel;
    pf::Ref<pf::SceneObject> _discount;
    pf::Ref<pf::ui::Label> _discountLabel;
    pf::Ref<pf::SceneObject> _voiceTicket;
    pf::Ref<pf::ui::TextureWidget> _voiceCharacterTexture;
    pf::Ref<pf::SceneObject> _fadeLock;
    pf::Ref<pf::ui::Label> _fadeLockLabel;
    pf::Ref<pf::SceneObject> _creditTag;
    pf::Ref<pf::SceneObject> _live2dTag;
    pf::Ref<pf::SceneObject> _newTag;
    pf::Ref<pf::SceneObject> _valueTag;
    pf::Ref<pf::ui::Label> _valueTagLabel;
    pf::Ref<pf::SceneObject> saleTag;
    pf::Ref<pf::SceneObject> _reRollTag;
    pf::Ref<pf::ui::Label> _notLabel;
    pf::Ref<pf::ui::Sprite> _skinGradeBgSprite;
    pf::Ref<pf::ui::Sprite> _skinGradeLineSprite;
    pf::Ref<ZuUIL_Dna_Icon> _dnaIcon;
    bool _isActiveLock = false;
};
