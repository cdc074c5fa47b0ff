/*
 * Puts a price in front of the text input box: OK goes on to the name check only when the player
 * holds enough of the currency. Creation and showing replace the base versions instead of
 * extending them, but share FindInput, ResetInput and the stored change callback with them. The
 * price is only compared here, not deducted; the callbacks learn of the OK through the base class.
 */
#include "ui/ZuUIG_MessageBox_Input_Purchase.h"

#include <string>

#include "core/Hooks.h"
#include "core/app/CoreGameTables.h"
#include "core/app/CorePlayerData.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

void ZuUIG_MessageBox_Input_Purchase::_OnCreate() {
    // Its own parts only: no title and no cancel button.
    FindCommonParts();
    // Searched below the OK button, so a "Sprite_Icon" elsewhere in the box is not picked up.
    if (_goOK)
        _sprIcon = pf::Ref<pf::ui::Sprite>(
            ZuObjectFinder::FindComponent<pf::ui::Sprite>(_goOK.Get(), "Sprite_Icon", false));
    pf::Ref<ZuUIG_MessageBox_Input_Purchase> self(this);
    // The base _OnCreate is not called, so OK is bound here. The captured reference turns a click
    // after the box is destroyed into a no-op.
    ZuUIButton::EventClick(gameObject(), "BTN_OK", [self] {
        if (self) self->_OnClick_OK();
    });
    FindInput();
}

bool ZuUIG_MessageBox_Input_Purchase::_Accepts(const ZuMessageBoxInfo& request) const {
    return dynamic_cast<const ZuMessageBoxInfo_Input_Purchase*>(&request) != nullptr;
}

void ZuUIG_MessageBox_Input_Purchase::_ShowMessage(const ZuMessageBoxInfo& request) {
    const auto& info = static_cast<const ZuMessageBoxInfo_Input_Purchase&>(request);
    if (pf::ui::Label* message = _lblMessage.Get()) message->SetText(info.message);
    if (pf::ui::Sprite* icon = _sprIcon.Get()) {
        auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
        icon->SetSpriteName(gameTables ? gameTables->CurrencySpriteName(info.purchaseMethod) : std::string());
    }
    // Plain digits without separators: a price of 1200 reads "1200".
    SetButtonText(_goOK.Get(), std::to_string(info.price));
    ResetInput(info.keyboardType);
    _onChangeCallback = info.onChangeCallback;
    if (_goClose) _goClose->SetActive(isOnBack);
    Reposition();
}

void ZuUIG_MessageBox_Input_Purchase::_OnClick_OK() {
    // The shared pointer keeps the request alive past Close(), since its purchaseMethod is still
    // read for the shortage text.
    const auto info = std::dynamic_pointer_cast<const ZuMessageBoxInfo_Input_Purchase>(_current);
    if (!info) return;
    auto* playerData = dw::RoleOf<dw::CorePlayerData>();
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    // Funds are checked before the name, so a bad name with too little currency leads to the
    // shortage box and not to the name error.
    if (playerData && playerData->IsEnoughCurrency(info->purchaseMethod, info->price)) {
        ZuUIG_MessageBox_Input::_OnClick_OK();
        return;
    }
    Close();
    const std::string shortage = gameTables ? gameTables->CurrencyShortageText(info->purchaseMethod) : "";
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    box->ShowCustomMessage(shortage, LocalizationDB::Dynamic("알림"), LocalizationDB::Dynamic("구매하기"),
                           LocalizationDB::Dynamic("취소"), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                           [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                               if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                   ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
                           });
}

void ZuUIG_MessageBox_Input_Purchase::BuildTemplate(pf::SceneObject& root) {
    BuildCommonTemplate(root, false);
    pf::SceneObject* buttons = ZuObjectFinder::FindChild(&root, "Button");
    pf::SceneObject* ok = AddTextButton(*buttons, "BTN_OK");
    auto* icon = pf::CreateChild(*ok, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    icon->SetDimensions(40, 40);
    // Above the input's own depths of 4 to 6.
    icon->SetDepth(7);
    AddInputTemplate(root);
    root.AddComponent<ZuUIG_MessageBox_Input_Purchase>();
}
