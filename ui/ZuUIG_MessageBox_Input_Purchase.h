#pragma once
// The text input box with a price on its OK button: it shows only
// ZuMessageBoxInfo_Input_Purchase requests, has no title and no cancel
// button.
//
// - Showing: the message; the currency's icon "Sprite_Icon" inside "BTN_OK"
//   (dw::CoreGameTables::CurrencySpriteName); the price in decimal digits on OK's
//   label; the input emptied with the request's keyboard type; the close
//   button by the back-key rule.
// - OK: when the player holds the price (dw::CorePlayerData::IsEnoughCurrency) it acts
//   as the input box's OK, the name check included. Otherwise this box closes
//   and the global message box asks, as a CUSTOM OK_CANCEL box, the currency's
//   shortage text with the looked-up "알림", "구매하기" and "취소"; OK there
//   goes to the shop's paid-currency tab (L_Shop, L_Shop_IAP). The request's
//   own handler is not called on that path. Without the player's data (an
//   empty slot) the price counts as not held.
#include "ui/ZuUIG_MessageBox_Input.h"

class ZuUIG_MessageBox_Input_Purchase : public ZuUIG_MessageBox_Input {
public:
    // The request on screen, none while hidden.
    const ZuMessageBoxInfo_Input_Purchase* p_info() const {
        return dynamic_cast<const ZuMessageBoxInfo_Input_Purchase*>(_current.get());
    }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    bool _Accepts(const ZuMessageBoxInfo& request) const override;
    void _ShowMessage(const ZuMessageBoxInfo& request) override;
    void _OnClick_OK() override;

    pf::Ref<pf::ui::Sprite> _sprIcon;
};
