/*
 * Builds, binds and fills a single shop tile. BuildTemplate lays out the named children, _Init
 * finds them again by those names, and the Render methods start with Clear and then set picture,
 * price and texts. Sprite and texture share one spot, so SetSprite and SetTexture each put the
 * other away. The _isActiveLock flag ties SetActiveLock, SetPriceLabel and SetDiscount together,
 * which makes their order matter. Discounts, tags and locks have to be set after a Render call, as
 * its Clear wipes what came before.
 */
#include "features/shop/screens/ZuUIL_ShopItem.h"

#include <string>
#include <string_view>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/records/CharacterCollection.h"
#include "data/records/ProductRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"
#include "features/shop/screens/ShopScreenParts.h"
#include "features/shop/screens/ZuShopItemBuildManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"

namespace {

using Duskwarden::Model::GoodsType;
using shop::screens::Child;
using shop::screens::Part;
using shop::screens::Show;

// Spares the callers a null check: a label that was not bound is passed over.
void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

// ---------------------------------------------------------------- template

void ZuUIL_ShopItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Base of the draw order: background 20, picture and grade frame 21, voice ticket 22, texts
    // and the face on the ticket 23, tags 24, fade 25 and its text 26. A new part needs a value
    // that keeps the fade highest.
    constexpr int depth = 20;
    // The tile is its own button: a sprite with a collider over the cell.
    dw::templates::Hit<pf::ui::Sprite>(root, "Sprite_Bg", 0, 0, 180, 240, depth);
    // Same 180 by 240 as the background sprite, so the area that takes input matches the cell;
    // change both together.
    if (auto* collider = root.AddComponent<pf::BoxCollider>()) collider->SetSize(pf::Vector3(180.f, 240.f, 0.f));
    pf::SceneObject* goods = Place(root, "Goods", 0, 30);
    // The picture shows once a texture is set; a sprite tile leaves it hidden.
    pf::SceneObject* picture = Place(*goods, "Texture_Goods", 0, 0);
    picture->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 1);
    picture->SetActive(false);
    Place(*goods, "Sprite_Goods", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    Caption(root, "Label_GoodsName", 0, -60, depth + 3);
    Caption(root, "Label_Goods", 0, -80, depth + 3);
    pf::SceneObject* condition = Place(root, "PriceCondition", 0, -105);
    pf::SceneObject* table = Place(*condition, "Table_Price", 0, 0);
    // Two columns put the currency icon and the price side by side in one row.
    table->AddComponent<pf::ui::Table>()->columns = 2;
    Place(*table, "Sprite_Asset", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
    Caption(*table, "Label_Price", 0, 0, depth + 3);
    pf::SceneObject* discount = Place(*condition, "Discount", 0, 20);
    Caption(*discount, "Label_Discount", 0, 0, depth + 3);
    discount->SetActive(false);
    pf::SceneObject* ticket = Place(root, "Texture_VoiceTicket", 0, 30);
    ticket->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 2);
    ticket->SetActive(false);
    // The character's face is printed on the ticket: it shows with it.
    Place(*ticket, "Texture_Character", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 3);
    pf::SceneObject* fade = Place(root, "FadeLock", 0, 0);
    fade->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 5);
    Caption(*fade, "Label_FadeLock", 0, 0, depth + 6);
    fade->SetActive(false);
    pf::SceneObject* value = Place(root, "Value", 60, 100);
    Caption(*value, "Label_Value", 0, 0, depth + 4);
    value->SetActive(false);
    // These five tags share one position and start hidden; the setters switch them on by product.
    for (const char* tag : {"Credit", "Sprite_Live2d", "Sprite_New", "Sprite_Sale", "Sprite_ReRoll"}) {
        pf::SceneObject* object = Place(root, tag, -60, 100);
        object->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 4);
        object->SetActive(false);
    }
    // Stands at the same place as PriceCondition: the lock text appears where the price was, which
    // SetActiveLock empties.
    Caption(root, "Label_Not_Img", 0, -105, depth + 3);
    for (const char* frame : {"Sprite_Bg_SkinGrade", "Sprite_Bg_SkinGrade_Line"}) {
        pf::SceneObject* object = Place(root, frame, 0, 0);
        object->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
        object->SetActive(false);
    }
    root.AddComponent<ZuUIL_ShopItem>();
}

// ---------------------------------------------------------------- binding and clearing

void ZuUIL_ShopItem::_Init() {
    // The names are the link to BuildTemplate, so a child renamed there must be renamed here. This
    // runs again on every SetData, so each step has to bear being repeated. The DNA icon is not
    // bound here, because RenderDailyItem makes it on demand.
    pf::SceneObject* go = gameObject();
    _goodsObject = pf::Ref<pf::SceneObject>(Child(go, "Goods"));
    _productTexture = Part<pf::ui::TextureWidget>(go, "Texture_Goods");
    _productSprite = Part<pf::ui::Sprite>(go, "Sprite_Goods");
    _goodsName = Part<pf::ui::Label>(go, "Label_GoodsName");
    _goodsDesc = Part<pf::ui::Label>(go, "Label_Goods");
    pf::SceneObject* condition = Child(go, "PriceCondition");
    _priceTable = Part<pf::ui::Table>(condition, "Table_Price");
    pf::SceneObject* table = _priceTable ? _priceTable->gameObject() : nullptr;
    _assetIconSprite = Part<pf::ui::Sprite>(table, "Sprite_Asset");
    _priceLabel = Part<pf::ui::Label>(table, "Label_Price");
    _discount = pf::Ref<pf::SceneObject>(Child(condition, "Discount"));
    _discountLabel = Part<pf::ui::Label>(_discount.Get(), "Label_Discount");
    _voiceTicket = pf::Ref<pf::SceneObject>(Child(go, "Texture_VoiceTicket"));
    // The ticket's picture is the card's own, the same on every voice pack.
    auto* ticket = _voiceTicket ? _voiceTicket->GetComponent<pf::ui::TextureWidget>() : nullptr;
    // Loaded only while the ticket has no texture, so the repeated _Init of a refilled list entry
    // does not ask for it again.
    if (auto* resources = dw::RoleOf<dw::CoreResources>(); ticket && !ticket->MainTexture() && resources)
        ticket->SetMainTexture(resources->LoadTexture(VOICE_TICKET_TEXTURE, false));
    _voiceCharacterTexture = Part<pf::ui::TextureWidget>(go, "Texture_Character");
    _fadeLock = pf::Ref<pf::SceneObject>(Child(go, "FadeLock"));
    _fadeLockLabel = Part<pf::ui::Label>(_fadeLock.Get(), "Label_FadeLock");
    _creditTag = pf::Ref<pf::SceneObject>(Child(go, "Credit"));
    _live2dTag = pf::Ref<pf::SceneObject>(Child(go, "Sprite_Live2d"));
    _newTag = pf::Ref<pf::SceneObject>(Child(go, "Sprite_New"));
    _valueTag = pf::Ref<pf::SceneObject>(Child(go, "Value"));
    _valueTagLabel = Part<pf::ui::Label>(_valueTag.Get(), "Label_Value");
    saleTag = pf::Ref<pf::SceneObject>(Child(go, "Sprite_Sale"));
    _reRollTag = pf::Ref<pf::SceneObject>(Child(go, "Sprite_ReRoll"));
    _notLabel = Part<pf::ui::Label>(go, "Label_Not_Img");
    _skinGradeBgSprite = Part<pf::ui::Sprite>(go, "Sprite_Bg_SkinGrade");
    _skinGradeLineSprite = Part<pf::ui::Sprite>(go, "Sprite_Bg_SkinGrade_Line");
    // Comes last because clearing works through the references bound above; on a new tile an
    // earlier call would find none of them.
    Clear();
}

// Wipes what belongs to one product, so that a reused tile does not show the tags, texts or frame
// of the former one.
void ZuUIL_ShopItem::_Clear() {
    SetText(_goodsName, std::string());
    SetText(_goodsDesc, std::string());
    Show(_discount, false);
    Show(_voiceTicket, false);
    // The icon object is kept and only hidden, ready for the next DNA deal.
    if (_dnaIcon) _dnaIcon->SetActive(false);
    Show(_creditTag, false);
    Show(_valueTag, false);
    SetText(_valueTagLabel, std::string());
    Show(saleTag, false);
    Show(_live2dTag, false);
    Show(_newTag, false);
    Show(_reRollTag, false);
    // Empties the fade text too, as the text argument defaults to an empty string.
    SetFade(false);
    // Takes back the shift of 4 that RenderCharacterSkinItem gives the picture.
    if (_productTexture) _productTexture->transform()->SetLocalPosition(pf::Vector3(0.f, 0.f, 0.f));
    SetText(_notLabel, std::string());
    Show(_skinGradeBgSprite, false);
    Show(_skinGradeLineSprite, false);
    // Otherwise a lock from the former product would hold back the price of the new one.
    _isActiveLock = false;
}

// ---------------------------------------------------------------- rendering

void ZuUIL_ShopItem::RenderItem(const std::string& itemName, pf::ui::Atlas* atlas, const std::string& spriteName,
                                const std::string& desc, const std::string& price, const std::string& assetIcon,
                                bool isPurchased) {
    Clear();
    SetSprite(spriteName, atlas);
    // The price has to come before the fade: an empty or "0" price goes through SetActiveLock,
    // whose ActiveLockClear turns the fade off. The other way round, a purchased item priced "0"
    // would lose its fade.
    SetPriceLabel(price, assetIcon);
    SetText(_goodsName, itemName);
    SetText(_goodsDesc, desc);
    SetFade(isPurchased);
    if (_productTexture) _productTexture->SetGray(isPurchased);
}

// Ordinary goods use the sprite and description of the deal, while DNA goods are drawn by a
// separate icon object fed with the signature row. Name, price and fade are common to both paths.
void ZuUIL_ShopItem::RenderDailyItem(const Duskwarden::Model::UserDailyProduct& dailyProduct, const std::string& price,
                                     const std::string& assetIcon) {
    Clear();
    if (dailyProduct.buyGoodsType != GoodsType::DNA) {
        SetSprite(dailyProduct.GetSpriteName(), dailyProduct.GetAtlas());
        SetText(_goodsDesc, dailyProduct.GetLocalizationDesc());
    } else {
        const SignatureData* signature = nullptr;
        const SignatureDB* table = GameDB::signature();
        // When the table or the row is missing, the rest of the DNA path is skipped: the icon
        // stays hidden and the description empty, as Clear left them, while name and price are
        // still set below.
        if (table && table->TryGetSignatureData(std::string_view(dailyProduct.buySubType), signature) && signature) {
            // Made only when the tile has no icon yet; later DNA deals reuse it and just give it
            // new data.
            if (!_dnaIcon && _goodsObject) {
                _dnaIcon = pf::Ref<ZuUIL_Dna_Icon>(
                    ZuUIManager::Instance().CreateUI<ZuUIL_Dna_Icon>(_goodsObject.Get(), DNA_ICON_TEMPLATE, true));
                if (_dnaIcon) {
                    pf::Transform* t = _dnaIcon->transform();
                    t->SetLocalPosition(pf::Vector3(10.f, 10.f, 0.f));
                    t->SetLocalScale(pf::Vector3(0.8f, 0.8f, t->LocalScale().z));
                }
            }
            // The DNA sub type is the class and the signature kind joined by "-".
            const std::string& subType = dailyProduct.buySubType;
            // Splits at the first dash: "a-b-c" gives "a" and "b-c". Without a dash there is no
            // pair to look up and the description is left empty.
            const std::size_t dash = subType.find('-');
            SetText(_goodsDesc, dash == std::string::npos
                                    ? std::string()
                                    : GoodsTexts::GetSignatureName(subType.substr(0, dash), subType.substr(dash + 1)));
            if (_dnaIcon) {
                _dnaIcon->SetData(signature);
                _dnaIcon->SetActive(true);
            }
            // Survives a locked price below, because ActiveLockClear leaves the re-roll tag alone.
            Show(_reRollTag, true);
        }
    }
    SetText(_goodsName, dailyProduct.GetLocalizationName());
    SetPriceLabel(price, assetIcon);
    // Set after the price for the same reason as in RenderItem.
    SetFade(dailyProduct.purchased);
    if (_productTexture) _productTexture->SetGray(dailyProduct.purchased);
}

void ZuUIL_ShopItem::RenderCharacterSkinItem(const std::string& skinName, pf::Texture* skinTexture,
                                             const std::string& price, const std::string& assetIcon, int skinGrade,
                                             const pf::Rect& rect) {
    Clear();
    // Has to follow Clear, which puts the picture back at 0.
    if (_productTexture) _productTexture->transform()->SetLocalPosition(pf::Vector3(4.f, 0.f, 0.f));
    SetTexture(skinTexture);
    SetPriceLabel(price, assetIcon);
    SetRect(rect);
    SetText(_goodsName, skinName);
    SetSkinGradeSprite(skinGrade);
}

void ZuUIL_ShopItem::RenderVoicePackItem(const std::string& packName, pf::Texture* characterTexture,
                                         const std::string& price, const std::string& assetIcon) {
    Clear();
    SetPriceLabel(price, assetIcon);
    // Only the face changes from pack to pack; the ticket's own picture was set in _Init.
    SetVoiceTicket(characterTexture, true);
    SetText(_goodsName, packName);
}

void ZuUIL_ShopItem::RenderPotentialItem(const std::string& potentialName, pf::ui::Atlas* atlas,
                                         const std::string& spriteName, const std::string& desc,
                                         const std::string& bottomText, const std::string& assetIcon) {
    Clear();
    SetSprite(spriteName, atlas);
    // The bottom text takes the price path, so an empty text or "0" shows the not-purchasable lock
    // instead.
    SetPriceLabel(bottomText, assetIcon);
    SetText(_goodsName, potentialName);
    SetText(_goodsDesc, desc);
}

// ---------------------------------------------------------------- price, lock and tags

void ZuUIL_ShopItem::SetPriceLabel(const std::string& price, const std::string& assetIcon) {
    // A lock set since the last Clear wins: icon, price and layout are skipped and only the flag
    // falls. Example: after SetActiveLock, a call with "500" changes nothing on screen, and a
    // second call with "500" writes it.
    if (!_isActiveLock) {
        if (_assetIconSprite) {
            // Clear does not touch the icon, so an empty name must hide it here, or the former
            // product's currency would stand beside this price.
            if (assetIcon.empty()) {
                Show(_assetIconSprite, false);
            } else {
                // The currency icons live in the common atlas; a name without it draws nothing.
                if (auto* resources = dw::RoleOf<dw::CoreResources>())
                    _assetIconSprite->SetAtlas(resources->LoadAtlas("Common"));
                _assetIconSprite->SetSpriteName(assetIcon);
                Show(_assetIconSprite, true);
            }
        }
        // The lock hides the icon shown just above. The flag it raises falls at the end of this
        // same call, so a lock made here does not hold back the next price.
        if (price.empty() || price == "0") SetActiveLock(LocalizationDB::Dynamic(NOT_PURCHASABLE_KEY));
        else SetText(_priceLabel, price);
        RepositionPriceTable();
    }
    // A lock holds back exactly one price.
    _isActiveLock = false;
}

// Puts a lock text in place of the price. The clearing step also takes the sale, value, live2d and
// new tags and the fade, so any of these wanted on a locked tile has to be set after this call.
// Name, description, picture, credit tag and re-roll tag stay.
void ZuUIL_ShopItem::SetActiveLock(const std::string& lockText) {
    ActiveLockClear();
    SetText(_notLabel, lockText);
    _isActiveLock = true;
    Show(_assetIconSprite, false);
    Show(_discount, false);
    RepositionPriceTable();
}

// Makes room for a lock rather than undoing one: the flag and the lock text are left as they are,
// and Clear is what resets both.
void ZuUIL_ShopItem::ActiveLockClear() {
    SetText(_priceLabel, std::string());
    if (_assetIconSprite) _assetIconSprite->SetSpriteName(std::string());
    Show(_valueTag, false);
    SetText(_valueTagLabel, std::string());
    Show(saleTag, false);
    Show(_live2dTag, false);
    Show(_newTag, false);
    SetFade(false);
}

// Needs the full price in the price label first, as it copies that text. With "1000" there and a
// discountPrice of 800, the discount label becomes "[s]1000[-]" and the price label "800". A
// second call without a new price would strike through the 800.
void ZuUIL_ShopItem::SetDiscount(int discountPrice) {
    if (_isActiveLock) return;
    Show(_discount, true);
    // The kit's strike-through markup around the price before the discount.
    SetText(_discountLabel, "[s]" + (_priceLabel ? _priceLabel->Text() : std::string()) + "[-]");
    SetText(_priceLabel, std::to_string(discountPrice));
}

void ZuUIL_ShopItem::SetSaleTag(bool visible) { Show(saleTag, visible); }

void ZuUIL_ShopItem::SetValueTag(const std::string& text) {
    Show(_valueTag, true);
    SetText(_valueTagLabel, text);
}

void ZuUIL_ShopItem::SetCreditTag(bool visible) { Show(_creditTag, visible); }

void ZuUIL_ShopItem::SetLive2dTag(bool visible) { Show(_live2dTag, visible); }

// The text is written on every call, so leaving it out clears an older one.
void ZuUIL_ShopItem::SetFade(bool isFade, const std::string& text) {
    Show(_fadeLock, isFade);
    SetText(_fadeLockLabel, text);
}

// Compares first, so a tile already in the wanted state gets no further SetActive call.
void ZuUIL_ShopItem::SetActive(bool isActive) {
    if (gameObject()->ActiveSelf() != isActive) gameObject()->SetActive(isActive);
}

// ---------------------------------------------------------------- picture

void ZuUIL_ShopItem::DropProductTexture() {
    // Takes the texture out and hides the widget in one step. With no texture set there is nothing
    // to take out, and the template starts the widget hidden.
    if (_productTexture && _productTexture->MainTexture()) {
        _productTexture->SetMainTexture(nullptr);
        Show(_productTexture, false);
    }
}

void ZuUIL_ShopItem::SetSprite(const std::string& spriteName, pf::ui::Atlas* atlas) {
    // Done before the null check, so an old texture goes even when the tile has no sprite to show
    // instead.
    DropProductTexture();
    if (!_productSprite) return;
    Show(_productSprite, true);
    _productSprite->SetAtlas(atlas);
    _productSprite->SetSpriteName(spriteName);
}

// Counterpart of SetSprite. The sprite only needs hiding, because SetSprite gives it atlas and
// name anew before its next use.
void ZuUIL_ShopItem::SetTexture(pf::Texture* texture) {
    Show(_productSprite, false);
    if (!_productTexture) return;
    Show(_productTexture, true);
    _productTexture->SetMainTexture(texture);
}

void ZuUIL_ShopItem::SetRect(const pf::Rect& rect) {
    if (!_productTexture) return;
    // An all-zero rect counts as none given and leaves the UV rect as it is.
    if (rect.x == 0.f && rect.y == 0.f && rect.width == 0.f && rect.height == 0.f) return;
    // Only the offset comes from the picture: the shown size is the template's.
    const pf::Rect current = _productTexture->UvRect();
    // Example: a rect of (0.1, 0.2, 0.5, 0.5) over a current (0, 0, 1, 1) gives (0.1, 0.2, 1, 1).
    _productTexture->SetUvRect(pf::Rect(rect.x, rect.y, current.width, current.height));
    _productTexture->MarkAsChanged();
}

void ZuUIL_ShopItem::SetSkinGradeSprite(int skinGrade) {
    using Grade = CharacterDB::ZuE_GRADE;
    // Common and anything below it shows no frame. Higher numbers are cast to the enum as they
    // stand, so the caller has to pass a ZuE_GRADE value.
    const bool show = skinGrade > static_cast<int>(Grade::Common);
    Show(_skinGradeBgSprite, show);
    Show(_skinGradeLineSprite, show);
    if (!show) return;
    const auto grade = static_cast<Grade>(skinGrade);
    if (_skinGradeBgSprite) _skinGradeBgSprite->SetSpriteName(CharacterDB::GetSkinGradeBgSprite(grade));
    if (_skinGradeLineSprite) _skinGradeLineSprite->SetSpriteName(CharacterDB::GetSkinGradeLineSprite(grade));
}

// The ticket and the product picture both sit at (0, 30), so the picture is taken away first. That
// happens with visible false as well, after which the texture has to be set anew.
void ZuUIL_ShopItem::SetVoiceTicket(pf::Texture* characterTexture, bool visible) {
    DropProductTexture();
    // The emptied picture draws nothing: it stays hidden rather than shown empty.
    if (_voiceCharacterTexture) _voiceCharacterTexture->SetMainTexture(characterTexture);
    Show(_voiceTicket, visible);
}

void ZuUIL_ShopItem::RepositionPriceTable() {
    if (_priceTable) _priceTable->Reposition();
}

// ---------------------------------------------------------------- wrap list entries

void ZuUIL_ShopItem::SetData(const std::any& data) {
    // Binding comes first because the render calls below write through the bound references, and a
    // copied tile starts with none: its copy constructor passes on only the base.
    _Init();
    // Data of another type leaves the tile cleared, because _Init ends with Clear; the price and
    // the picture stay from before.
    if (const auto* skin = std::any_cast<Duskwarden::Model::CharacterSkin>(&data))
        ZuShopItemBuildManager::RenderSkin(this, *skin);
    else if (const auto* product = std::any_cast<Duskwarden::Model::Product>(&data))
        ZuShopItemBuildManager::RenderVoicePack(this, *product);
}
