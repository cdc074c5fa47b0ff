/*
 * Builds a popup that shows the price of one charge ticket and runs a caller-supplied action once
 * the player confirms and holds that price. BuildTemplate lays out the named children, _OnCreate
 * looks them up by the same names and wires the buttons, and _SetData finds the ticket row, fills
 * the purchase button and stores the action. OnClickOkButton then depends on the row and action
 * that _SetData left behind.
 */
#include "features/shop/store/ZuUIL_PvE_Purchase_Popup.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/ProductDB.h"
#include "features/shop/PopupWidgets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

// The child names are a contract with _OnCreate, which finds the widgets by these strings, so a
// rename has to be made in both places.
void ZuUIL_PvE_Purchase_Popup::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* purchase = shop::PopupMakeChild(root, "Button_Purchase");
    shop::PopupMakeChild(*purchase, "Table")->AddComponent<pf::ui::Table>();
    shop::PopupMakeChild(*purchase, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(*purchase, "Label")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(root, "BTN_Close");
    shop::PopupMakeChild(*shop::PopupMakeChild(root, "Button_Close"), "Label")->AddComponent<pf::ui::Label>();
    shop::PopupMakeChild(root, "Label_Message")->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_PvE_Purchase_Popup>();
}

void ZuUIL_PvE_Purchase_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    SetCloseButton("BTN_Close");
    SetCloseButton("Button_Close");
    _okButton = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Button_Purchase"));
    _assetSprite = shop::PopupFind<pf::ui::Sprite>(_okButton.Get(), "Sprite_Icon");
    _priceLabel = shop::PopupFind<pf::ui::Label>(_okButton.Get(), "Label");
    _buttonTable = shop::PopupFind<pf::ui::Table>(_okButton.Get(), "Table");
    if (pf::SceneObject* cancel = shop::PopupChild(self, "Button_Close"))
        ZuUIComponent::SetLabel(cancel->transform(), "Label", LocalizationDB::Dynamic("취소"));
    ZuUIComponent::SetLabel(shop::PopupFind<pf::ui::Label>(self, "Label_Message").Get(),
                            LocalizationDB::Dynamic(MESSAGE_KEY));
    // The click handler holds a pf::Ref and tests it before the call instead of capturing a bare
    // this.
    pf::Ref<ZuUIL_PvE_Purchase_Popup> me(this);
    if (_okButton) ZuUIButton::EventClick(_okButton.Get(), [me] {
        if (me) me->OnClickOkButton();
    });
}

void ZuUIL_PvE_Purchase_Popup::_SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a lambda put straight into the any is not taken, it must be wrapped in
    // std::function<void()> first.
    const auto* action = std::any_cast<std::function<void()>>(&data);
    if (!action) return;
    using Duskwarden::Model::GoodsType;
    using Duskwarden::Model::ProductName;
    using Duskwarden::Model::ZuProductConfig;
    const ProductDB* table = GameDB::product();
    // Kept as a plain pointer to the found row and read again on the click, so the row has to
    // outlive the popup's use of it.
    _ticketProduct = table ? table->FindIdByType(GoodsType::TICKET,
                                                 ZuProductConfig::GetProductId(ProductName::PVE_CHARGE_TICKET_01))
                           : nullptr;
    if (!_ticketProduct) {
        ZuLogger::LogWarning("_ticketProduct is Null");
        return;
    }
    ZuUIComponent::SetSprite(_assetSprite.Get(),
                             Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(_ticketProduct->purchaseMethod),
                             false);
    // Rounded down just as in OnClickOkButton, so the price shown is the price checked: 30.9 would
    // show "30" and require 30.
    ZuUIComponent::SetLabel(_priceLabel.Get(), std::to_string(static_cast<long long>(std::floor(_ticketProduct->price))));
    // Comes after the icon and price are set, so the layout works from the new contents.
    if (_buttonTable) _buttonTable->Reposition();
    _onOkClick = *action;
}

void ZuUIL_PvE_Purchase_Popup::OnClickOkButton() {
    if (_ticketProduct &&
        ZuPlayerInfo::Get().IsEnoughCurrency(_ticketProduct->purchaseMethod, std::floor(_ticketProduct->price))) {
        // The action runs while the popup is still open, and Close follows.
        if (_onOkClick) _onOkClick();
        Close();
        return;
    }
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    pf::Ref<ZuUIL_PvE_Purchase_Popup> me(this);
    box->ShowMessage(LocalizationDB::Dynamic(SHORTAGE_KEY), std::string(), ZuE_MESSAGE_BOX_TYPE::YES_NO,
                     [me](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         // Any answer other than OK leaves the popup open.
                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                         ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
                         // The answer arrives later through a callback, so the scene change goes
                         // ahead regardless and only the closing depends on the popup still being
                         // there.
                         if (me) me->Close();
                     });
}
