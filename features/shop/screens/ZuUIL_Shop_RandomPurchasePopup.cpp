/*
 * Shows one daily deal as a popup and turns its two buttons into a purchase or a reroll. The data
 * given on opening runs through _SetData into Fill, which writes the widgets and keeps a copy of
 * the deal once its signature is found; both buttons act on that copy. A reroll reply comes back
 * through OnReRolled into the same _SetData, so the first fill and a refill share one path and one
 * way to fail.
 */
#include "features/shop/screens/ZuUIL_Shop_RandomPurchasePopup.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"
#include "features/shop/PopupWidgets.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/screens/ZuUIL_Shop.h"
#include "features/shop/screens/ZuUIL_ShopPart.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::PurchaseMethodExtension;
using Duskwarden::Model::UserDailyProduct;

// The child names given here are the ones _OnCreate looks up, so a child renamed in one place must
// be renamed in the other.
void ZuUIL_Shop_RandomPurchasePopup::BuildTemplate(pf::SceneObject& root) {
    shop::PopupMakeChild(root, "Sprite_Black");
    shop::PopupMakeChild(root, "Button_Close");
    pf::SceneObject* icon = shop::PopupMakeChild(root, "UIL_Dna_Icon");
    shop::PopupMakeChild(*icon, "CharacterTexture")->AddComponent<pf::ui::TextureWidget>();
    for (const char* part : {"Frame_02", "Frame", "BgSprite2", "BgSprite"})
        shop::PopupMakeChild(*icon, part)->AddComponent<pf::ui::Sprite>();
    icon->AddComponent<ZuUIL_Dna_Icon>();
    shop::PopupMakeChild(root, "Label_Message")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(root, "Label_ReRoll")->AddComponent<pf::ui::Label>();
    pf::SceneObject* purchase = shop::PopupMakeChild(root, "Button_Purchase");
    pf::SceneObject* table = shop::PopupMakeChild(*purchase, "Table");
    table->AddComponent<pf::ui::Table>();
    shop::PopupMakeChild(*table, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(*table, "Label")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(root, "ReRoll");
    root.AddComponent<ZuUIL_Shop_RandomPurchasePopup>();
}

void ZuUIL_Shop_RandomPurchasePopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _dnaIcon = shop::PopupFind<ZuUIL_Dna_Icon>(self, "UIL_Dna_Icon");
    _descLabel = shop::PopupFind<pf::ui::Label>(self, "Label_Message");
    _reRollLabel = shop::PopupFind<pf::ui::Label>(self, "Label_ReRoll");
    // The icon and the price are searched from this table and not from the popup, so the plain
    // name "Label" is matched inside the purchase button.
    _table = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Table"));
    _assetSprite = shop::PopupFind<pf::ui::Sprite>(_table.Get(), "Sprite_Icon");
    _priceLabel = shop::PopupFind<pf::ui::Label>(_table.Get(), "Label");
    // The click handlers hold a reference and test it, so a click that comes after the popup is
    // gone does nothing.
    pf::Ref<ZuUIL_Shop_RandomPurchasePopup> me(this);
    if (pf::SceneObject* button = shop::PopupChild(self, "Button_Purchase"))
        ZuUIButton::EventClick(button, [me] {
            if (me) me->OnClickPurchaseButton();
        });
    if (pf::SceneObject* button = shop::PopupChild(self, "ReRoll"))
        ZuUIButton::EventClick(button, [me] {
            if (me) me->OnClickReRollButton();
        });
}

void ZuUIL_Shop_RandomPurchasePopup::_SetData(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so both end in the same close as an unknown signature.
    const auto* deal = std::any_cast<UserDailyProduct>(&data);
    if (!deal || !Fill(*deal)) {
        ZuLogger::SimpleTrace("dailyProduct or signatureData is Null");
        Close();
    }
}

// The signature is looked up before any widget is touched: when this returns false, the texts and
// the kept deal are still those of the last successful fill.
bool ZuUIL_Shop_RandomPurchasePopup::Fill(const UserDailyProduct& deal) {
    const SignatureData* signature = nullptr;
    const SignatureDB* table = GameDB::signature();
    if (!table || !table->TryGetSignatureData(std::string_view(deal.buySubType), signature) || !signature)
        return false;
    if (_dnaIcon) _dnaIcon->SetData(signature);
    ZuUIComponent::SetLabel(_descLabel.Get(), LocalizationDB::StringFormat(DESC_KEY, deal.GetLocalizationName()));
    // With 1 reroll used of 3 the label reads "1 / 3".
    ZuUIComponent::SetLabel(_reRollLabel.Get(), pf::Format("{0} / {1}", deal.rerollCount, deal.reRollMaxCount));
    // A price of 0 shows the free text and an empty sprite name; a price of 300 shows "300" beside
    // the icon of the deal's paySubType.
    if (deal.payAmount < 1) {
        ZuUIComponent::SetSprite(_assetSprite.Get(), std::string(), false);
        ZuUIComponent::SetLabel(_priceLabel.Get(), LocalizationDB::Dynamic(FREE_KEY));
    } else {
        ZuUIComponent::SetSprite(_assetSprite.Get(), PurchaseMethodExtension::GetSpriteName(deal.paySubType), false);
        ZuUIComponent::SetLabel(_priceLabel.Get(), std::to_string(deal.payAmount));
    }
    // The price's width changed; the table lays the icon and the label out
    // again on its next update.
    if (auto* layout = _table ? _table->GetComponent<pf::ui::Table>() : nullptr) layout->SetRepositionNow(true);
    // Kept by value, because the deal may live in a temporary that ends with the call, as the one
    // OnReRolled passes does.
    _bindDailyProduct = deal;
    return true;
}

void ZuUIL_Shop_RandomPurchasePopup::OnClickPurchaseButton() {
    // Empty only until the first successful fill, since nothing here resets it.
    if (!_bindDailyProduct) {
        ZuLogger::SimpleTrace("_bindDailyProduct is Null");
        return;
    }
    // The purchase flow keeps its own copy; the popup does not wait for it,
    // so a refusal (matchmaking, a shortage) shows over the shop page.
    const UserDailyProduct deal = *_bindDailyProduct;
    ZuPurchaseManager::Instance().Purchase(&deal, nullptr, true);
    Close();
}

void ZuUIL_Shop_RandomPurchasePopup::OnClickReRollButton() {
    if (!_bindDailyProduct) {
        ZuLogger::SimpleTrace("_bindDailyProduct is Null");
        return;
    }
    // With a limit of 3, a count of 2 still sends a request and a count of 3 sends none. The count
    // is the one of the last fill, so it moves on only when a reply has been filled in.
    if (_bindDailyProduct->rerollCount >= _bindDailyProduct->reRollMaxCount) return;
    pf::Ref<ZuUIL_Shop_RandomPurchasePopup> me(this);
    ZuProductManager::Instance().RequestReRollProduct(*_bindDailyProduct,
                                                      [me](const DailyApi::DailyProductResult& result) {
                                                          if (me) me->OnReRolled(result.allDailyProducts);
                                                      });
}

// The reply lists all daily deals, and the first one that sells DNA is taken as this popup's new
// deal. Without one, the popup and the page keep what they show.
void ZuUIL_Shop_RandomPurchasePopup::OnReRolled(const std::vector<UserDailyProduct>& deals) {
    const UserDailyProduct* dna = nullptr;
    for (const UserDailyProduct& deal : deals)
        if (deal.buyGoodsType == GoodsType::DNA) {
            dna = &deal;
            break;
        }
    if (!dna) {
        ZuLogger::SimpleTrace("dnaProduct is Null");
        return;
    }
    // This may close the popup, so the steps after it use no member of it.
    _SetData(std::any(*dna));
    // SetData is called directly and not OnRefresh, which would first request "/products/all"
    // again.
    if (ZuUIL_Shop* shopUI = ZuUIManager::Instance().p_shopUI())
        if (ZuUIL_ShopPart_Recommend* recommend = shopUI->p_partRecommend()) recommend->SetData();
}
