/*
 * Builds the package tile's object tree, binds its parts and fills them with ready-made texts and
 * sprite names. BuildTemplate and _Init are tied by the child names: what one places, the other
 * looks up, so a rename has to touch both. The render methods can run again and again on one tile,
 * so they also reset what the previous product left behind, and they skip a part that wasn't
 * found. RenderActuationPackageItem runs the plain render first and then turns to the skin view.
 */
#include "features/shop/screens/ZuUIL_ShopPackageItem.h"

#include <string_view>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "features/shop/screens/ShopScreenParts.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using shop::screens::Child;
using shop::screens::Part;
using shop::screens::SetActive;

void ClearTime(ZuUIL_ExpiredTimeLabel* label) {
    if (label) label->Clear(true);
}

} // namespace

void ZuUIL_ShopPackageItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Depths step up from the frame at 20 over the picture (21), the skin textures (22), and the
    // texts and price icon (23) to the sold-out sprite (25) and its caption (26).
    constexpr int depth = 20;
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(280, 360);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(280.f, 360.f, 0.f));
    Place(root, "Sprite_Bg", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
    Place(root, "Sprite_Package", 0, 40)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    pf::SceneObject* time = Place(root, "Label_Time", 0, 150);
    time->AddComponent<pf::ui::Label>()->SetDepth(depth + 3);
    time->AddComponent<ZuUIL_ExpiredTimeLabel>();
    // Starts hidden, as do the sold-out and skin objects below, so a tile that hasn't been
    // rendered yet shows none of them.
    time->SetActive(false);
    Caption(root, "Label_Name", 0, -100, depth + 3);
    pf::SceneObject* table = Place(root, "Table_Price", 0, -140);
    // Two columns put the icon and the price side by side in one row.
    table->AddComponent<pf::ui::Table>()->columns = 2;
    Place(*table, "Sprite_Icon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
    Caption(*table, "Label_Price", 0, 0, depth + 3);
    pf::SceneObject* soldOut = Place(root, "SoldOut", 0, 0);
    soldOut->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 5);
    Caption(*soldOut, "Label_SoldOut", 0, 0, depth + 6);
    soldOut->SetActive(false);
    pf::SceneObject* skin = Place(root, "SkinVoice", 0, 40);
    Place(*skin, "Texture_Skin_01", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 2);
    Place(*skin, "Texture_Skin_02", 80, -40)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 2);
    skin->SetActive(false);
    // Added last, when the children that _Init looks up are all in place.
    root.AddComponent<ZuUIL_ShopPackageItem>();
}

void ZuUIL_ShopPackageItem::_Init() {
    pf::SceneObject* go = gameObject();
    _backgroundSprite = Part<pf::ui::Sprite>(go, "Sprite_Bg");
    _packageSprite = Part<pf::ui::Sprite>(go, "Sprite_Package");
    _expiredTimeLabel = Part<ZuUIL_ExpiredTimeLabel>(go, "Label_Time");
    _nameLabel = Part<pf::ui::Label>(go, "Label_Name");
    _priceTable = Part<pf::ui::Table>(go, "Table_Price");
    _assetSprite = Part<pf::ui::Sprite>(go, "Sprite_Icon");
    _priceLabel = Part<pf::ui::Label>(go, "Label_Price");
    _soldOutObject = pf::Ref<pf::SceneObject>(Child(go, "SoldOut"));
    _soldOutLabel = Part<pf::ui::Label>(_soldOutObject.Get(), "Label_SoldOut");
    // Only a default: RenderPackageItem writes the caller's text over it whenever it shows the
    // overlay.
    if (_soldOutLabel) _soldOutLabel->SetText(LocalizationDB::Dynamic("구매완료"));
    _skinVoice = pf::Ref<pf::SceneObject>(Child(go, "SkinVoice"));
    // Made whether or not the child was found, so a null pointer means that _Init hasn't run.
    _packageSkinVoice = std::make_unique<ZuPackageSkinVoice>(_skinVoice.Get());
}

void ZuUIL_ShopPackageItem::RenderPackageItem(const std::string& packageSprite, const std::string& assetSprite,
                                              const std::string& productName, const std::string& price,
                                              const std::string& soldOutText, const pf::DateTime& expiredTime,
                                              bool isLimited) {
    // Hidden first, since a tile that last showed an actuation pack would otherwise keep its skin
    // over a plain package.
    SetActive(_skinVoice.Get(), false);
    if (_backgroundSprite) _backgroundSprite->SetSpriteName(isLimited ? LIMITED_BACKGROUND : NORMAL_BACKGROUND);
    if (_packageSprite) _packageSprite->SetSpriteName(packageSprite);
    if (_nameLabel) _nameLabel->SetText(productName);
    if (_priceLabel) _priceLabel->SetText(price);
    if (_assetSprite) _assetSprite->SetSpriteName(assetSprite);
    // Comes after the price and the icon have changed, so the table lays out what it now holds.
    if (_priceTable) _priceTable->Reposition();

    // The text doubles as the flag: empty means still on sale. A sold-out tile gets no countdown
    // even when expiredTime is set.
    if (soldOutText.empty()) {
        SetActive(_soldOutObject.Get(), false);
        if (expiredTime != pf::DateTime::MinValue) {
            if (_expiredTimeLabel) _expiredTimeLabel->SetTimer(expiredTime, false, false);
        } else {
            ClearTime(_expiredTimeLabel.Get());
        }
    } else {
        SetActive(_soldOutObject.Get(), true);
        if (_soldOutLabel) _soldOutLabel->SetText(soldOutText);
        ClearTime(_expiredTimeLabel.Get());
    }
}

void ZuUIL_ShopPackageItem::RenderActuationPackageItem(int skinCode, const std::string& packageSprite,
                                                       const std::string& assetSprite, const std::string& productName,
                                                       const std::string& price, const std::string& soldOutText,
                                                       const pf::DateTime& expiredTime, bool isLimited) {
    RenderPackageItem(packageSprite, assetSprite, productName, price, soldOutText, expiredTime, isLimited);
    // Has to follow the plain render, which hides the skin view.
    if (_packageSkinVoice) _packageSkinVoice->SetSkinTexture(skinCode);
}
