/*
 * Fills the purchase popup for a skin, goods, a product or a pack, and sends the purchase once the
 * player confirms. _SetData clears the popup and hands the data to one SetData method.
 * SetData_Goods draws the bare preview; the product and skin paths run it first, since it clears
 * the popup, and then lay ownership and sale checks over it, while packs draw themselves. A passed
 * check ends in SetOnClick_Btn_Purchase, a missing character in a button leading to that
 * character. The click handlers act on what is held in _product, _purchasedCallback and
 * _goToCharacter.
 */
#include "features/shop/ZuUIL_Purchase_Popup.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/app/CoreResources.h"
#include "data/model/GoodsResource.h"
#include "data/tables/CosmeticCatalogues.h"
#include "platform/engine/Texture.h"
#include "platform/lib/EnumTable.h"

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/CharacterDB.h"
#include "features/shop/PopupWidgets.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyHooks.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/lib/Random.h"
#include "core/text/Korean.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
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

// The vote shop sells only while the vote runs.
bool VoteIsOn() {
    // Without a LobbyEvents role the vote counts as over, so goods priced in vote stamps are not
    // offered.
    dw::LobbyEvents* events = dw::RoleOf<dw::LobbyEvents>();
    return events && events->IsShowVoteView();
}

// The player's record of that skin, whatever its kind; none without one.
const Duskwarden::Model::CharacterSkin* PlayerSkin(std::int32_t skinCode) {
    // The result points into the player's own list and holds only as long as that list is
    // unchanged. No list yet and no match both give null.
    const auto& skins = ZuPlayerInfo::Get().p_characterSkins;
    if (!skins) return nullptr;
    for (const auto& skin : *skins)
        if (skin.characterSkinType == skinCode) return &skin;
    return nullptr;
}

// The red of the purchase popup's refusals.
std::string PurchaseRefusal(const std::string& text) { return StringUtil::Coloring(pf::Color32{255, 0, 0, 255}, text); }

// The blue of the additional descriptions.
constexpr pf::Color32 kAddDescColor{119, 202, 255, 255};

// The skin code of skin goods; none when the sub type is not a number.
std::optional<std::int32_t> SkinCodeOf(const Duskwarden::Model::Goods& goods) {
    const std::string& sub = goods.subType();
    std::int32_t code = 0;
    // from_chars takes no leading blanks or plus sign and reports overflow as an error, so a sub
    // type too large for 32 bits is refused, not cut down.
    const auto [end, error] = std::from_chars(sub.data(), sub.data() + sub.size(), code);
    // The end must be reached as well: "10501" gives 10501, while "10501a" parses as 10501 but
    // stops one character early and gives none.
    if (sub.empty() || error != std::errc() || end != sub.data() + sub.size()) return std::nullopt;
    return code;
}

// The small form of a goods picture where the goods have one.
pf::Texture* ThumbnailOf(const Duskwarden::Resource::GoodsResource& resource) {
    // The two resource kinds with a small picture are told apart by their runtime type; a resource
    // of another kind falls through to its full texture.
    if (const auto* thumbnail = dynamic_cast<const Duskwarden::Resource::ZuThumbnailGoodsResource*>(&resource))
        return thumbnail->GetThumTexture();
    if (const auto* announce = dynamic_cast<const Duskwarden::Resource::ZuAnnounceGoodsResource*>(&resource))
        return announce->GetThumTexture();
    return resource.GetTexture();
}

} // namespace

// Shrinks the four pictures named here and leaves the others at full size. The names are compared
// whole, so "GoodsTex_10502" gives 0.2 and "GoodsTex_105020" or an empty name gives 1.
float ZuUIL_Purchase_Popup::DecoThemeScale(std::string_view name) {
    if (name == "GoodsTex_10502" || name == "GoodsTex_10902") return 0.2f;
    if (name == "GoodsTex_10501" || name == "GoodsTex_10901") return 0.3f;
    return 1.f;
}

// Builds the object tree the component works on. _OnCreate finds the parts by these names and
// under these parents, so a rename or a move has to be made in both places.
void ZuUIL_Purchase_Popup::BuildTemplate(pf::SceneObject& root) {
    for (const char* name : {"Texture_Deco_Theme", "Texture_Emoticon_Lantern", "Texture_Avatar", "Texture_Skin",
                             "Texture_Voice"})
        shop::PopupMakeChild(root, name)->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* title = shop::PopupMakeChild(root, "ResearchTitle");
    shop::PopupMakeChild(*title, "Sprite_TitleIcon")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(*title, "Sprite_TitleLabel")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(root, "OfflineGoods");
    shop::PopupMakeChild(*shop::PopupMakeChild(root, "VoiceTicket"), "Sprite_VoiceMark")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* package = shop::PopupMakeChild(root, "Package");
    shop::PopupMakeChild(*package, "Sprite_Package")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* skinVoice = shop::PopupMakeChild(*package, "SkinVoice");
    shop::PopupMakeChild(*skinVoice, "Texture_Skin_01")->AddComponent<pf::ui::TextureWidget>();
    shop::PopupMakeChild(*skinVoice, "Texture_Skin_02")->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* buff = shop::PopupMakeChild(root, "Sprite_AvatarBuffInfo");
    buff->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(*buff, "Label_AvatarBuffInfoTitle")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(*buff, "Label_AvatarBuffInfoDesc")->AddComponent<pf::ui::Label>();
    // The tags' row across the popup's top left, one 100-wide cell each, so the
    // two tag buttons sit side by side clear of the close button and the texts.
    pf::SceneObject* tags = shop::PopupMakeChild(root, "Tags");
    tags->transform()->SetLocalPosition(pf::Vector3(-300.f, 220.f, 0.f));
    auto* tagGrid = tags->AddComponent<pf::ui::Grid>();
    tagGrid->cellWidth = 100.f;
    tagGrid->cellHeight = 100.f;
    shop::PopupMakeChild(*tags, "Sprite_Live2D")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeButton(*tags, "Button_Voice", 100.f, 0.f, 80, 80, 10);
    shop::PopupMakeButton(*tags, "Button_AvatarBuff", 200.f, 0.f, 80, 80, 10);
    for (const char* name : {"Label_Name", "Label_Desc", "Label_Info", "Label_Caution"})
        shop::PopupMakeChild(root, name)->AddComponent<pf::ui::Label>();
    // Below the goods' texts, where the simple purchase popup has its own.
    pf::SceneObject* button = shop::PopupMakeButton(root, "Button_Purchase", 0.f, -180.f, 240, 80, 10);
    pf::SceneObject* price = shop::PopupMakeChild(*button, "Price");
    shop::PopupMakeChild(*price, "Table")->AddComponent<pf::ui::Table>();
    shop::PopupMakeChild(*price, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(*price, "Label")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(*shop::PopupMakeChild(*button, "NonPrice"), "Label")->AddComponent<pf::ui::Label>();
    // The close button in the top right corner, its label above it.
    shop::PopupMakeChild(*shop::PopupMakeButton(*shop::PopupMakeChild(root, "Info"), "Button_Close", 300.f, 220.f, 160,
                                                60, 10),
                         "Label")
        ->AddComponent<pf::ui::Label>()
        ->SetDepth(11);
    // The component comes last, when the children it looks up by name are already in place.
    root.AddComponent<ZuUIL_Purchase_Popup>();
}

// Looks up the parts by name, sets the texts that do not depend on the shown goods and connects
// the three buttons. The handlers take no product: they read the popup's state at the moment of
// the click, so they are connected just once, here.
void ZuUIL_Purchase_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _skinTexture = shop::PopupFind<pf::ui::TextureWidget>(self, "Texture_Skin");
    _decoThemeTexture = shop::PopupFind<pf::ui::TextureWidget>(self, "Texture_Deco_Theme");
    _emoticonLanternTexture = shop::PopupFind<pf::ui::TextureWidget>(self, "Texture_Emoticon_Lantern");
    _avatarTexture = shop::PopupFind<pf::ui::TextureWidget>(self, "Texture_Avatar");
    _voiceTexture = shop::PopupFind<pf::ui::TextureWidget>(self, "Texture_Voice");
    _researchTitle = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "ResearchTitle"));
    _titleIconSprite = shop::PopupFind<pf::ui::Sprite>(_researchTitle.Get(), "Sprite_TitleIcon");
    _titleLabelSprite = shop::PopupFind<pf::ui::Sprite>(_researchTitle.Get(), "Sprite_TitleLabel");
    _offlineGoods = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "OfflineGoods"));
    _voiceTicket = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "VoiceTicket"));
    _voiceMarkSprite = shop::PopupFind<pf::ui::Sprite>(_voiceTicket.Get(), "Sprite_VoiceMark");
    _packageObject = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Package"));
    _packageSprite = shop::PopupFind<pf::ui::Sprite>(_packageObject.Get(), "Sprite_Package");
    // SkinVoice sits under Package, not under the root, so the search starts from the package
    // object.
    _packageSkinVoice = std::make_unique<ZuPackageSkinVoice>(shop::PopupChild(_packageObject.Get(), "SkinVoice"));
    _avatarBuffInfo = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Sprite_AvatarBuffInfo"));
    _avatarBuffDescLabel = shop::PopupFind<pf::ui::Label>(_avatarBuffInfo.Get(), "Label_AvatarBuffInfoDesc");
    // The title of the buff box is the same for every avatar; only the description below it is set
    // per goods, in SetData_Goods.
    ZuUIComponent::SetLabel(shop::PopupFind<pf::ui::Label>(_avatarBuffInfo.Get(), "Label_AvatarBuffInfoTitle").Get(),
                            LocalizationDB::Dynamic(AVATAR_BUFF_TITLE_KEY));
    pf::SceneObject* tags = shop::PopupChild(self, "Tags");
    _live2DTag = pf::Ref<pf::SceneObject>(shop::PopupChild(tags, "Sprite_Live2D"));
    _voiceButton = pf::Ref<pf::SceneObject>(shop::PopupChild(tags, "Button_Voice"));
    _avatarBuffButton = pf::Ref<pf::SceneObject>(shop::PopupChild(tags, "Button_AvatarBuff"));
    _nameLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Name");
    _descLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Desc");
    _infoLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Info");
    _cautionLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Caution");
    _purchaseButton = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Button_Purchase"));
    _priceObject = pf::Ref<pf::SceneObject>(shop::PopupChild(_purchaseButton.Get(), "Price"));
    _currencySprite = shop::PopupFind<pf::ui::Sprite>(_priceObject.Get(), "Sprite_Icon");
    _priceLabel = shop::PopupFind<pf::ui::Label>(_priceObject.Get(), "Label");
    if (pf::SceneObject* nonPrice = shop::PopupChild(_purchaseButton.Get(), "NonPrice"))
        ZuUIComponent::SetLabel(nonPrice->transform(), "Label", LocalizationDB::Dynamic(GO_TO_CHARACTER_KEY));
    if (pf::SceneObject* close = shop::PopupChild(shop::PopupChild(self, "Info"), "Button_Close"))
        ZuUIComponent::SetLabel(close->transform(), "Label", LocalizationDB::Dynamic(CLOSE_KEY));
    // The handlers hold a reference they test before use, not a bare this, so a click arriving
    // after the popup is gone does nothing.
    pf::Ref<ZuUIL_Purchase_Popup> me(this);
    if (_purchaseButton) ZuUIButton::EventClick(_purchaseButton.Get(), [me] {
        if (me) me->OnClickPurchase();
    });
    if (_voiceButton) ZuUIButton::EventClick(_voiceButton.Get(), [me] {
        if (me) me->OnClickVoice();
    });
    if (_avatarBuffButton) ZuUIButton::EventClick(_avatarBuffButton.Get(), [me] {
        if (me) me->OnClickAvatarBuff();
    });
    // The working copy that OnClickVoice shuffles in place; the constant group itself keeps its
    // order.
    _randomList.assign(std::begin(VOICE_GROUP), std::end(VOICE_GROUP));
}

// Returns the popup to an empty state: nothing shown, nothing to buy, nowhere to go. The SetData
// methods switch on only what they need and rely on this for the rest, so a part or field added to
// the popup needs its reset here too.
void ZuUIL_Purchase_Popup::Clear() {
    ZuUIComponent::SetActive(_purchaseButton.Get(), false);
    ZuUIComponent::SetActive(_live2DTag.Get(), false);
    ZuUIComponent::SetActive(_voiceButton.Get(), false);
    ZuUIComponent::SetActive(_avatarBuffButton.Get(), false);
    for (pf::ui::TextureWidget* texture :
         {_skinTexture.Get(), _decoThemeTexture.Get(), _emoticonLanternTexture.Get(), _avatarTexture.Get(),
          _voiceTexture.Get()})
        ZuUIComponent::SetActive(texture, false);
    for (pf::SceneObject* object : {_researchTitle.Get(), _offlineGoods.Get(), _voiceTicket.Get(),
                                    _packageObject.Get(), _avatarBuffInfo.Get()})
        ZuUIComponent::SetActive(object, false);
    // Zero marks the start of a round, so the first voice click on the next goods shuffles the
    // lines anew.
    _playSoundCount = 0;
    _voiceCode = 0;
    _voiceName.clear();
    _announce.reset();
    for (pf::ui::Label* label : {_nameLabel.Get(), _descLabel.Get(), _infoLabel.Get(), _cautionLabel.Get()})
        ZuUIComponent::SetLabel(label, std::string());
    // These three decide what the purchase button does. Left over from the goods shown before,
    // they would let a click buy the wrong product or lead to the wrong character.
    _product.reset();
    _purchasedCallback = nullptr;
    _goToCharacter.reset();
}

// Takes the popup's argument as the caller packed it. The clear comes first, so data of an unknown
// type or with nothing in it leaves an empty popup and not the previous goods.
void ZuUIL_Purchase_Popup::_SetData(const std::any& data) {
    Clear();
    // The most derived argument first: a pack's data is a PopupData too.
    if (const auto* pack = std::any_cast<PackagePopupData>(&data)) {
        // A pack is bought without a callback, so nobody is told through this popup when its
        // purchase succeeds.
        if (pack->product) SetData_Package(*pack->product, pack->packData, nullptr);
        return;
    }
    // The pointer form of any_cast gives null on another type where the reference form would
    // throw.
    const auto* given = std::any_cast<PopupData>(&data);
    if (!given) return;
    // The first field that is filled wins: a product is offered for sale even if goods are given
    // too, goods alone are a preview, and the skin list counts only when both are missing.
    if (given->product)
        SetData_Product(*given->product, given->purchasedCallback);
    else if (given->goods)
        SetData_Goods(*given->goods);
    else if (!given->skinList.empty())
        SetData_CharacterSkin(given->skinList, given->skinType, given->purchasedCallback);
}

// Shows one skin out of a character's list and offers it if it can be bought. The checks run from
// the strongest reason to the weakest: already owned, not sold here, character missing, parent
// skin missing. The first that applies writes the info text and ends the method with _product
// still empty.
void ZuUIL_Purchase_Popup::SetData_CharacterSkin(const std::vector<Duskwarden::Model::CharacterSkin>& skinList,
                                                 std::int32_t skinType, PurchasedCallback callback) {
    using Duskwarden::Model::Goods;
    // Draws the preview and clears the popup, so it has to come before the product and the
    // callback are stored below.
    SetData_Goods(Goods(GoodsType::CHARACTER_SKIN, std::to_string(skinType), 1));
    const auto record = std::find_if(skinList.begin(), skinList.end(), [&](const Duskwarden::Model::CharacterSkin& s) {
        return s.characterSkinType == skinType;
    });
    // A skin outside the given list stays a plain preview, without info text or button; so does
    // one lacking its skin row or its product below.
    if (record == skinList.end()) return;
    const CharacterDB* characters = GameDB::character();
    const ProductDB* products = GameDB::product();
    const CharacterSkinData* row = characters ? characters->FindSkinData(skinType) : nullptr;
    const Product* product = products ? products->FindCharacterSkin(skinType) : nullptr;
    if (!row || !product) return;
    // Ownership is read from the record in the given list, not from the player's own records as
    // OfferSkin does it.
    if (record->owned) {
        ZuUIComponent::SetLabel(_infoLabel.Get(), LocalizationDB::Dynamic(OWNED_SKIN_KEY));
        return;
    }
    const auto refuse = [this](const char* key) {
        ZuUIComponent::SetLabel(_infoLabel.Get(), PurchaseRefusal(LocalizationDB::Dynamic(key)));
    };
    // Credit and mileage skins are turned away here with a text of their own. SetData_Product does
    // not refuse those two methods, so the same skin can be bought when it is opened as a product.
    switch (product->purchaseMethod) {
    case PurchaseMethod::NONE: refuse(NOT_FOR_SALE_KEY); return;
    case PurchaseMethod::CREDIT: refuse(CREDIT_SHOP_KEY); return;
    case PurchaseMethod::MILEAGE: refuse(MILEAGE_SHOP_KEY); return;
    default: break;
    }
    const std::int32_t characterClass = row->p_characterClass();
    // The character comes before the parent skin: a player without the character is told about the
    // character alone, and the button leads there if the character table has a row to name it.
    if (!ZuPlayerInfo::Get().IsOwnCharacter(static_cast<Duskwarden::Model::ZuE_CharacterClass>(characterClass), true)) {
        if (characters->Find(characterClass)) {
            ZuUIComponent::SetLabel(_infoLabel.Get(),
                                    PurchaseRefusal(Korean::ReplaceJosa(LocalizationDB::StringFormat(
                                        NOT_OWN_CHARACTER_KEY, characters->GetCharacterName(characterClass)))));
            SetOnClick_Btn_Action_BuyCharacter(characterClass);
        }
        return;
    }
    // A parent of 0 means the skin needs no other skin. Otherwise any record of the parent in the
    // player's list is enough, whatever its kind.
    if (row->p_parentSkin() == 0 || PlayerSkin(row->p_parentSkin())) {
        _product = *product;
        _purchasedCallback = std::move(callback);
        ZuUIComponent::SetLabel(_infoLabel.Get(),
                                Korean::ReplaceJosa(LocalizationDB::StringFormat(ASK_KEY, CharacterDB::GetSkinName(skinType))));
        // Comes after the question is written, because it empties the info text again when a vote
        // stamp product cannot be sold now.
        SetOnClick_Btn_Purchase(*product);
        return;
    }
    // Reached only with the character owned and the parent skin missing; the text names both skins
    // and no button is shown.
    ZuUIComponent::SetLabel(_infoLabel.Get(),
                            PurchaseRefusal(LocalizationDB::StringFormat(ONLY_WITH_PARENT_KEY,
                                                                         CharacterDB::GetSkinName(skinType),
                                                                         CharacterDB::GetSkinName(row->p_parentSkin()))));
}

// Puts the additional text in blue below the description, with a blank line between. An empty
// addition leaves out the gap as well, so the label does not end in blank lines.
void ZuUIL_Purchase_Popup::SetDesc(const std::string& desc, const std::string& addDesc) {
    ZuUIComponent::SetLabel(_descLabel.Get(),
                            addDesc.empty() ? desc : desc + "\n\n" + StringUtil::Coloring(kAddDescColor, addDesc));
}

// Shows a skin's picture, texts, tag and voice. False means that nothing was shown, either because
// the sub type is no number or because the loaded character table does not list the skin.
bool ZuUIL_Purchase_Popup::SetSkinGoods(const Duskwarden::Model::Goods& goods) {
    const std::optional<std::int32_t> code = SkinCodeOf(goods);
    if (!code) {
        ZuLogger::LogWarning(pf::Format("subType '{0}' is not skin type", goods.subType()));
        return false;
    }
    // Without the character table the skin is shown as far as it goes; with
    // it a skin it does not list shows nothing more.
    const CharacterDB* characters = GameDB::character();
    const CharacterSkinData* row = characters ? characters->FindSkinData(*code) : nullptr;
    if (characters && !row) return false;
    ZuUIComponent::SetTexture(_skinTexture.Get(), CharacterDB::GetSkinTexture(*code, false), false);
    ZuUIComponent::SetActive(_skinTexture.Get(), true);
    ZuUIComponent::SetLabel(_nameLabel.Get(), LocalizationDB::CharacterSkinName(*code));
    // The code is padded to five digits in both keys, so 501 looks up skinDesc_00501.
    SetDesc(LocalizationDB::Dynamic(pf::Format("skinDesc_{0:00000}", *code)),
            LocalizationDB::IgnoreDynamic(pf::Format("skinDescAdd_{0:00000}", *code)));
    // The tag follows the kind of the goods on show, not whether the player's own record of the
    // skin has its rig active.
    ZuUIComponent::SetActive(_live2DTag.Get(), goods.goodsType() == GoodsType::LIVE2D_SKIN);
    // The voice goes by character class. Without a skin row the class is taken from the code by
    // dropping its last two digits, so 10501 gives 105.
    SetData_Voice(row ? row->p_characterClass() : *code / 100, std::string());
    return true;
}

// Draws the preview for each kind of goods: which picture widget is used, which texts, and whether
// a voice or buff button appears. It clears the popup itself because the skin and product paths
// build on it. Anything a caller wants to keep, such as the product or an info text, must be set
// afterwards.
void ZuUIL_Purchase_Popup::SetData_Goods(const Duskwarden::Model::Goods& goods) {
    ZuUIComponent::SetActive(gameObject(), true);
    Clear();
    const GoodsType type = goods.goodsType();
    const ProductDB* products = GameDB::product();
    const auto resource = GoodsExtension::ResourceMeta(goods);
    const auto show = [](pf::ui::TextureWidget* widget, pf::Texture* texture) {
        ZuUIComponent::SetTexture(widget, texture, false);
        ZuUIComponent::SetActive(widget, true);
    };
    // The additional description is asked for only by the kinds that pass true; the others show
    // the plain description.
    const auto texts = [&](bool withAdd) {
        ZuUIComponent::SetLabel(_nameLabel.Get(), GoodsTexts::GetName(goods));
        SetDesc(GoodsTexts::GetDesc(goods), withAdd ? GoodsTexts::GetDescAdd(goods) : std::string());
    };
    const auto voiceTicket = [&](const char* mark) {
        ZuUIComponent::SetActive(_voiceTicket.Get(), true);
        ZuUIComponent::SetSprite(_voiceMarkSprite.Get(), mark, false);
    };
    switch (type) {
    case GoodsType::CHARACTER_SKIN:
    // Skins take their texts from the skin's own keys inside SetSkinGoods, which is why this case
    // does not call the shared text helper.
    case GoodsType::LIVE2D_SKIN: SetSkinGoods(goods); break;
    case GoodsType::LIVE2D_SKIN_TICKET:
        // A ticket shows the full picture of its character in the skin widget, but gets neither
        // the rig tag nor a voice button.
        show(_skinTexture.Get(), resource->GetTexture("CharFull_"));
        texts(false);
        break;
    case GoodsType::FURNITURE:
    case GoodsType::BACKGROUND: {
        // Backgrounds use their small form where they have one and bring an additional
        // description; furniture uses the full texture and has none here.
        show(_decoThemeTexture.Get(), type == GoodsType::BACKGROUND ? ThumbnailOf(*resource) : resource->GetTexture());
        texts(type == GoodsType::BACKGROUND);
        if (_decoThemeTexture) {
            // The name is read back from the widget, so this has to follow the call that sets the
            // texture. The scale is written for each of these goods, also when it is 1, because
            // the widget is reused and would otherwise keep the 0.2 or 0.3 of the goods before.
            const pf::Texture* texture = _decoThemeTexture->MainTexture();
            const float scale = DecoThemeScale(texture ? std::string_view(texture->Name()) : std::string_view());
            _decoThemeTexture->transform()->SetLocalScale(pf::Vector3(scale, scale, scale));
        }
        break;
    }
    case GoodsType::ANNOUNCE: {
        show(_skinTexture.Get(), resource->GetTexture());
        texts(false);
        // The popup keeps its own copy of the table row. With no row the picture and texts remain
        // and the voice button stays hidden.
        if (const auto* row = products ? products->FindAnnounce(goods.subType()) : nullptr)
            SetData_Announce(std::make_shared<const Duskwarden::Model::AnnounceType>(*row));
        break;
    }
    case GoodsType::LANTERN:
    case GoodsType::EMOTICON:
        show(_emoticonLanternTexture.Get(), resource->GetTexture());
        texts(true);
        break;
    case GoodsType::CHARACTER_VOICE: {
        show(_voiceTexture.Get(), ThumbnailOf(*resource));
        voiceTicket(VOICE_PACK_MARK);
        texts(true);
        const CharacterVoiceType* voice = products ? products->FindCharacterVoice(goods.subType()) : nullptr;
        if (!voice) {
            ZuLogger::LogWarning("[PerchaseView.SetGoods] characterVoiceType is null : " + goods.subType());
            break;
        }
        // A voice pack passes its skin code and sound name, where a skin passes a class and an
        // empty name. OnClickVoice hands either pair to the sound manager unchanged.
        SetData_Voice(voice->p_skinCode(), voice->p_soundName());
        break;
    }
    case GoodsType::AVATAR: {
        show(_avatarTexture.Get(), resource->GetTexture());
        texts(true);
        ZuUIComponent::SetActive(_avatarBuffButton.Get(), true);
        const AvatarType* avatar = products ? products->FindAvatar(goods.subType()) : nullptr;
        // An avatar with code 12 reads GoodsBuff/AVATAR/00012; one without a table row falls back
        // to the key ending in 00000. The text waits in the hidden box until the buff button is
        // clicked.
        ZuUIComponent::SetLabel(_avatarBuffDescLabel.Get(),
                                LocalizationDB::Dynamic(pf::Format("GoodsBuff/AVATAR/{0:00000}", avatar ? avatar->p_code() : 0)));
        break;
    }
    case GoodsType::MONOLOGUE: {
        show(_voiceTexture.Get(), resource->GetTexture("GoodsTex_CharProfile_"));
        voiceTicket(MONOLOGUE_MARK);
        texts(true);
        // A monologue row is held as an announcement, so one field and one branch of OnClickVoice
        // serve both kinds.
        if (const auto* row = products ? products->FindMonologue(goods.subType()) : nullptr)
            SetData_Announce(std::make_shared<const Duskwarden::Model::MonologueType>(*row));
        break;
    }
    case GoodsType::RESEARCHER_TITLE: {
        ZuUIComponent::SetActive(_researchTitle.Get(), true);
        if (const ResearcherTitleType* title = products ? products->FindResearcherTitle(goods.subType()) : nullptr) {
            ZuUIComponent::SetSprite(_titleIconSprite.Get(), title->p_texture(), false);
            ZuUIComponent::SetSprite(_titleLabelSprite.Get(), title->GetTitleLabelSpriteName(), false);
        }
        texts(true);
        break;
    }
    case GoodsType::OFFLINE:
        ZuUIComponent::SetActive(_offlineGoods.Get(), true);
        texts(true);
        break;
    // Goods of the remaining kinds get a name and a description but no picture.
    default: texts(false); break;
    }
    // A preview alone never offers the purchase.
    ZuUIComponent::SetActive(_purchaseButton.Get(), false);
}

// Shows the product's goods and then decides whether it may be bought. A refusing check has
// already written its reason, so the method just returns; only a product that passes them all
// reaches the question and the price button. The product must not be the popup's own _product,
// which SetData_Goods resets on the way.
void ZuUIL_Purchase_Popup::SetData_Product(const Product& product, PurchasedCallback callback) {
    if (!product.goods) {
        ZuLogger::LogWarning("product without goods: " + product.productId);
        return;
    }
    const Duskwarden::Model::Goods& goods = *product.goods;
    // Has to precede the two assignments below, since its clear would wipe them.
    SetData_Goods(goods);
    // Stored before the checks, so a refused product is held too. That offers nothing by itself:
    // the purchase button stays hidden, or leads to the character, which OnClickPurchase looks at
    // first.
    _product = product;
    _purchasedCallback = std::move(callback);
    // The ticket is no skin type of its own, yet its sub type is a skin code too, so it goes
    // through the same check.
    const bool skinLike = Duskwarden::Model::GoodsTypeExtension::IsSkinType(goods.goodsType()) ||
                          goods.goodsType() == GoodsType::LIVE2D_SKIN_TICKET;
    if (skinLike && !OfferSkin(product, goods)) return;
    if ((goods.goodsType() == GoodsType::CHARACTER_VOICE || goods.goodsType() == GoodsType::MONOLOGUE) &&
        !OfferVoice(goods))
        return;
    // Skins and voices get null here, as their ownership was settled above.
    if (const char* owned = OwnedCollectibleKey(goods)) {
        ZuUIComponent::SetLabel(_infoLabel.Get(),
                                Korean::ReplaceJosa(LocalizationDB::StringFormat(owned, GoodsTexts::GetName(goods))));
        return;
    }
    // Offline goods are reserved and not bought, so their question is worded differently.
    const char* ask = goods.goodsType() == GoodsType::OFFLINE ? RESERVE_KEY : ASK_KEY;
    ZuUIComponent::SetLabel(_infoLabel.Get(),
                            Korean::ReplaceJosa(LocalizationDB::StringFormat(ask, GoodsTexts::GetName(goods))));
    SetOnClick_Btn_Purchase(product);
}

// Gives the text key for a collectible the player already holds. Null means that it may be
// offered: the kind is not checked here, the inventory is not there yet, or the goods are not in
// it.
const char* ZuUIL_Purchase_Popup::OwnedCollectibleKey(const Duskwarden::Model::Goods& goods) {
    switch (goods.goodsType()) {
    case GoodsType::FURNITURE:
    case GoodsType::BACKGROUND:
    case GoodsType::ANNOUNCE:
    case GoodsType::LANTERN:
    case GoodsType::EMOTICON:
    case GoodsType::AVATAR:
    case GoodsType::RIZERAD_DECO:
    case GoodsType::RESEARCHER_TITLE: break;
    default: return nullptr;
    }
    ZuInvenManager* inven = ZuPlayerInfo::Get().p_invenManager.get();
    if (!inven || !inven->GetInvenGoods(goods.goodsType(), goods.subType())) return nullptr;
    // Only the wording differs by kind. The default covers the rest of the kinds let through
    // above, such as lanterns and avatars.
    switch (goods.goodsType()) {
    case GoodsType::BACKGROUND: return OWNED_THEME_KEY;
    case GoodsType::FURNITURE: return OWNED_DECO_KEY;
    case GoodsType::RESEARCHER_TITLE: return OWNED_TITLE_KEY;
    default: return OWNED_KEY;
    }
}

// Checks a voice pack or monologue before it is offered. The goods lead to a skin code, the skin
// to its character, and the character must be owned before the inventory is asked. A missing table
// or row also refuses, but without an info text, as there is no character to name.
bool ZuUIL_Purchase_Popup::OfferVoice(const Duskwarden::Model::Goods& goods) {
    const ProductDB* products = GameDB::product();
    const CharacterDB* characters = GameDB::character();
    if (!products || !characters) return false;
    const bool isVoice = goods.goodsType() == GoodsType::CHARACTER_VOICE;
    std::int32_t skinCode = 0;
    if (isVoice) {
        const CharacterVoiceType* voice = products->FindCharacterVoice(goods.subType());
        if (!voice) return false;
        skinCode = voice->p_skinCode();
    } else {
        const auto* monologue = products->FindMonologue(goods.subType());
        if (!monologue) return false;
        skinCode = monologue->_characterSkinType;
    }
    const CharacterClassData* character = characters->FindClassDataBySkinType(skinCode, true);
    if (!character) return false;
    const auto characterClass = static_cast<Duskwarden::Model::ZuE_CharacterClass>(character->characterNum);
    // Asked before the inventory, so a player who lacks the character gets the way to it even if
    // the goods are already held.
    if (!ZuPlayerInfo::Get().IsOwnCharacter(characterClass, true)) {
        ZuUIComponent::SetLabel(_infoLabel.Get(),
                                PurchaseRefusal(Korean::ReplaceJosa(LocalizationDB::StringFormat(
                                    NOT_OWN_CHARACTER_KEY, characters->GetCharacterName(character->characterNum)))));
        SetOnClick_Btn_Action_BuyCharacter(character->characterNum);
        return false;
    }
    ZuInvenManager* inven = ZuPlayerInfo::Get().p_invenManager.get();
    if (inven && inven->GetInvenGoods(goods.goodsType(), goods.subType())) {
        ZuUIComponent::SetLabel(_infoLabel.Get(), LocalizationDB::Dynamic(isVoice ? OWNED_VOICE_KEY : OWNED_MONOLOGUE_KEY));
        return false;
    }
    return true;
}

// Shows a pack from its product and its pack data. Unlike the other paths it does not clear the
// popup itself, so it counts on _SetData having done that. The picture is drawn for packs that
// cannot be bought too; only the info text and the button depend on the checks.
void ZuUIL_Purchase_Popup::SetData_Package(const Product& product, const PackData& packData,
                                           PurchasedCallback callback) {
    // A pack's product may come without goods. The empty goods stand in for them, and name,
    // description and atlas are then taken from the pack data or left out.
    const Duskwarden::Model::Goods goods = product.goods ? *product.goods : Duskwarden::Model::Goods();
    const std::string name = product.goods ? GoodsTexts::GetName(goods) : packData.GetName();
    ZuUIComponent::SetLabel(_nameLabel.Get(), name);
    ZuUIComponent::SetLabel(_descLabel.Get(), product.goods ? GoodsTexts::GetDesc(goods) : packData.GetDesc());
    ZuUIComponent::SetLabel(_cautionLabel.Get(), packData.GetCaution());
    // Tested ahead of the purchase history, so a new character pack that counts as purchased gets
    // this text and not the general one for owned goods.
    if (packData.packDetailType == PackDetailType::NEW_CHARACTER && packData.IsNewCharacterPackPurchased()) {
        ZuUIComponent::SetLabel(_infoLabel.Get(), LocalizationDB::Dynamic(PACK_NOT_PURCHASABLE_KEY));
    } else if (ZuProductManager::Instance().IsPurchasedProduct(product.productId)) {
        ZuUIComponent::SetLabel(_infoLabel.Get(), LocalizationDB::Dynamic(OWNED_KEY));
    } else {
        // Only a pack that can be bought is stored; after the two texts above _product stays empty
        // and the button hidden.
        _product = product;
        _purchasedCallback = std::move(callback);
        ZuUIComponent::SetLabel(_infoLabel.Get(), Korean::ReplaceJosa(LocalizationDB::StringFormat(ASK_KEY, name)));
        SetOnClick_Btn_Purchase(product);
    }
    ZuUIComponent::SetActive(_packageObject.Get(), true);
    // The atlas is found through the goods and needs the resources role as well. If any link is
    // missing, the sprite is set by its name alone.
    const std::optional<ZuE_ATLAS_TYPE> atlasType = product.goods ? GoodsTexts::GetSpriteAtlas(goods) : std::nullopt;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::ui::Atlas* atlas = atlasType && resources ? resources->LoadAtlas(PfEnumTable(*atlasType).ToString(*atlasType))
                                                  : nullptr;
    if (atlas)
        ZuUIComponent::SetSprite(_packageSprite.Get(), atlas, packData.GetPackageSpriteName(), false);
    else
        ZuUIComponent::SetSprite(_packageSprite.Get(), packData.GetPackageSpriteName(), false);
    if (!_packageSkinVoice) return;
    const auto skin = std::find_if(packData.goodsList.begin(), packData.goodsList.end(),
                                   [](const Duskwarden::Model::Goods& g) {
                                       return Duskwarden::Model::GoodsTypeExtension::IsSkinType(g.goodsType());
                                   });
    // Decided anew for each pack, because Clear hides the package object around this part but does
    // not touch the part itself. The first skin in the goods list is the one shown.
    if (packData.packDetailType == PackDetailType::ACTUATION && skin != packData.goodsList.end())
        _packageSkinVoice->SetSkinTexture(SkinCodeOf(*skin).value_or(0));
    else
        _packageSkinVoice->SetActive(false);
}

// Each click flips the buff box between shown and hidden; Clear hides it again for the next goods.
void ZuUIL_Purchase_Popup::OnClickAvatarBuff() {
    ZuUIComponent::SetActive(_avatarBuffInfo.Get(), !(_avatarBuffInfo && _avatarBuffInfo->ActiveSelf()));
}

// Tells whether a skin, a rig skin or a ticket may be sold to this player. A skin is sold to those
// who lack it, a ticket to those who own the skin without its active rig. Apart from the two early
// returns on an unknown skin, each refusal leaves a text in the info label.
bool ZuUIL_Purchase_Popup::OfferSkin(const Product& product, const Duskwarden::Model::Goods& goods) {
    // The goods set-up has logged a sub type that is not a skin code.
    const std::int32_t skinCode = SkinCodeOf(goods).value_or(0);
    if (skinCode == 0) return false;
    // Without the character table only the player's records decide; with it a
    // skin it does not list is not offered.
    const CharacterDB* characters = GameDB::character();
    const CharacterSkinData* row = characters ? characters->FindSkinData(skinCode) : nullptr;
    if (characters && !row) return false;
    const bool isTicket = goods.goodsType() == GoodsType::LIVE2D_SKIN_TICKET;
    const bool isRig = isTicket || goods.goodsType() == GoodsType::LIVE2D_SKIN;
    const Duskwarden::Model::CharacterSkin* record = PlayerSkin(skinCode);
    // A skin held only as EXPERIENCE does not count as owned, so the player can still buy it, but
    // a ticket for it is refused further down.
    const bool owned = record && record->skinEnableType != Duskwarden::Model::SkinEnableType::EXPERIENCE;
    // For a ticket this is the one ownership refusal: the rig it would bring is already active. An
    // owned skin whose rig is not active passes on to the sale checks.
    if (owned && isRig && record->activeLive2D) {
        ZuUIComponent::SetLabel(_infoLabel.Get(), LocalizationDB::Dynamic(isTicket ? RIG_APPLIED_KEY : OWNED_SKIN_KEY));
        return false;
    }
    if (owned && !isTicket) {
        ZuUIComponent::SetLabel(_infoLabel.Get(), LocalizationDB::Dynamic(OWNED_SKIN_KEY));
        return false;
    }
    // Comes after ownership, so a skin the player has that is no longer on sale reads as owned and
    // not as unavailable.
    if (product.purchaseMethod == PurchaseMethod::NONE) {
        ZuUIComponent::SetLabel(_infoLabel.Get(), PurchaseRefusal(LocalizationDB::Dynamic(NOT_FOR_SALE_KEY)));
        return false;
    }
    // Only without a character table can the row still be null here; class and parent skin are
    // then unknown and the product is offered.
    if (!row) return true;
    const auto characterClass = static_cast<Duskwarden::Model::ZuE_CharacterClass>(row->p_characterClass());
    if (ZuPlayerInfo::Get().IsOwnCharacter(characterClass, true)) {
        // A ticket changes a skin the player already has, so here it needs the skin itself, where
        // an ordinary skin needs its parent.
        if (isTicket && !owned) {
            ZuUIComponent::SetLabel(_infoLabel.Get(), PurchaseRefusal(LocalizationDB::StringFormat(
                                                          ONLY_WITH_SKIN_KEY, CharacterDB::GetSkinName(skinCode))));
            return false;
        }
        // A parent held only as EXPERIENCE is enough, since PlayerSkin accepts any record.
        if (!isTicket && row->p_parentSkin() != 0 && !PlayerSkin(row->p_parentSkin())) {
            ZuUIComponent::SetLabel(_infoLabel.Get(),
                                    PurchaseRefusal(LocalizationDB::StringFormat(
                                        ONLY_WITH_PARENT_KEY, CharacterDB::GetSkinName(skinCode),
                                        CharacterDB::GetSkinName(row->p_parentSkin()))));
            return false;
        }
        return true;
    }
    // Without a character row there is no name for the refusal and no screen to lead to, so the
    // skin is offered.
    if (!characters->Find(row->p_characterClass())) return true;
    ZuUIComponent::SetLabel(_infoLabel.Get(),
                            PurchaseRefusal(Korean::ReplaceJosa(LocalizationDB::StringFormat(
                                NOT_OWN_CHARACTER_KEY, characters->GetCharacterName(row->p_characterClass())))));
    SetOnClick_Btn_Action_BuyCharacter(row->p_characterClass());
    return false;
}

// Turns the purchase button into a way to the character: the price part is hidden and the other
// label shown in its place.
void ZuUIL_Purchase_Popup::SetOnClick_Btn_Action_BuyCharacter(std::int32_t characterClass) {
    // On the detail screen the player is already where the button would lead.
    if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Character_Detail) return;
    // From now on a click leads to this character, even if a product is stored as well.
    _goToCharacter = characterClass;
    ZuUIComponent::SetActive(_purchaseButton.Get(), true);
    ZuUIComponent::SetActive(_priceObject.Get(), false);
    ZuUIComponent::SetActive(shop::PopupChild(_purchaseButton.Get(), "NonPrice"), true);
}

// Closes the popup, opens the detail screen, selects the character there and plays its greeting.
// The selection comes after the scene change because it acts on the screen just opened. The class
// is passed by value, so clearing the popup's own copy on the way does not matter.
void ZuUIL_Purchase_Popup::GoToCharacter(std::int32_t characterClass) {
    Close();
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
    // The lobby may not have set this hook; the screen then opens without a selection and the
    // voice still plays.
    if (const auto& select = dw::LobbyHooks::Get().characterDetailPartNormalSelectCharacter) select(characterClass);
    const auto& inven = ZuPlayerInfo::Get().p_invenManager;
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, characterClass, ZuE_CHARACTER_SITUATION::SELECT,
                                         inven ? inven->GetVoicePack(characterClass) : std::string());
}

// Sets what the voice button plays. A code of 0 or less is ignored and the button stays hidden,
// which matches the test in OnClickVoice.
void ZuUIL_Purchase_Popup::SetData_Voice(std::int32_t code, const std::string& voiceName) {
    if (code <= 0) return;
    _voiceCode = code;
    _voiceName = voiceName;
    ZuUIComponent::SetActive(_voiceButton.Get(), true);
}

// From here on the voice button plays this announcement and no character lines, as OnClickVoice
// asks for it first.
void ZuUIL_Purchase_Popup::SetData_Announce(std::shared_ptr<const Duskwarden::Model::AnnounceType> announce) {
    _announce = std::move(announce);
    ZuUIComponent::SetActive(_voiceButton.Get(), true);
}

// Plays the announcement if one is held, otherwise the next character line. The lines run in
// shuffled rounds, so each entry of the list is heard once before any comes again.
void ZuUIL_Purchase_Popup::OnClickVoice() {
    if (_announce) {
        ZuSoundManager::Instance().StopAnnounce();
        ZuSoundManager::Instance().PlayLobbyAnnounce(_announce, ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_select);
        return;
    }
    if (_voiceCode <= 0 || _randomList.empty()) return;
    // Shuffled only at the start of a round; doing it on each click could repeat some lines and
    // skip others. Swapping keeps all entries in the list.
    if (_playSoundCount == 0) {
        // Each position swapped with one drawn from the whole list: a new
        // order for every round of the six lines.
        for (std::size_t i = 0; i < _randomList.size(); ++i)
            std::swap(_randomList[i], _randomList[static_cast<std::size_t>(
                                          pf::EngineRandom::Range(0, static_cast<int>(_randomList.size())))]);
    }
    _lastPlayed = _randomList[static_cast<std::size_t>(_playSoundCount)];
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, _voiceCode, *_lastPlayed, _voiceName);
    // With six lines the count runs 0 to 5 and returns to 0, which triggers the next shuffle. The
    // last line of one round may therefore also open the next.
    _playSoundCount = (_playSoundCount + 1) % static_cast<int>(_randomList.size());
}

// Prepares the price and shows the button if the product can be sold now. The button is hidden
// first, so both early returns below leave it hidden.
void ZuUIL_Purchase_Popup::SetOnClick_Btn_Purchase(const Product& product) {
    ZuUIComponent::SetActive(_purchaseButton.Get(), false);
    // The promotion's sale price when there is one: what the purchase charges.
    ZuUIComponent::SetLabel(_priceLabel.Get(), ZuProductManager::Instance().GetLocalizedPrice(product));
    const std::string icon = Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(product.purchaseMethod);
    ZuUIComponent::SetSprite(_currencySprite.Get(), icon, false);
    // The caller has already written its question into the info label. It is emptied here, so that
    // the popup does not ask about a purchase it offers no button for.
    if (product.purchaseMethod == PurchaseMethod::VOTE_STAMP && !VoteIsOn()) {
        ZuUIComponent::SetLabel(_infoLabel.Get(), std::string());
        return;
    }
    // Only in-app purchases may go without a currency icon; another method without a sprite name
    // is not offered.
    if (product.purchaseMethod != PurchaseMethod::IAP && icon.empty()) return;
    ZuUIComponent::SetActive(_purchaseButton.Get(), true);
    ZuUIComponent::SetActive(_priceObject.Get(), true);
    ZuUIComponent::SetActive(shop::PopupChild(_purchaseButton.Get(), "NonPrice"), false);
    // The layout runs last, once the price text and icon are set and their parent is active.
    if (auto* table = _priceObject ? ZuUIComponent::FindComponent<pf::ui::Table>(_priceObject->transform(), "Table", true)
                                   : nullptr)
        table->Reposition();
}

// The click has two meanings, and the way to a character goes first because _product may be filled
// in that case too. A purchase is asked about once more in a message box and sent only after OK.
void ZuUIL_Purchase_Popup::OnClickPurchase() {
    if (_goToCharacter) {
        GoToCharacter(*_goToCharacter);
        return;
    }
    if (!_product || !_product->goods) return;
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // The answer comes later, when the popup may be gone, so the callback tests the reference
    // before it uses the popup.
    pf::Ref<ZuUIL_Purchase_Popup> me(this);
    box->ShowMessage(LocalizationDB::StringFormat(ASK_KEY, GoodsTexts::GetName(*_product->goods)),
                     LocalizationDB::Dynamic(ASK_TITLE_KEY), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                     [me](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         if (!me || answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                         // The popup closes before the purchase is sent, and Purchase still reads
                         // _product after that, so closing must leave the stored product alone.
                         me->Close();
                         me->Purchase();
                     });
}

void ZuUIL_Purchase_Popup::Purchase() {
    if (!_product) return;
    // The popup may be opened on another product before the reply comes.
    PurchasedCallback callback = _purchasedCallback;
    // Both copies are taken before the request, and the reply handler holds only the callback, so
    // it works without the popup.
    const Product product = *_product;
    ZuPurchaseManager::Instance().Purchase(
        &product,
        [callback](const std::shared_ptr<ProductApi::PurchaseResult>& result) {
            // A null result means the purchase brought nothing to report, and the caller is not
            // told. The callback itself may be empty, as it is for packs.
            if (result && callback) callback(*result);
        },
        true);
}
