/*
 * Builds the popup in two stages: the constructor hands the shared `popup` its parts, then Show
 * creates them under the given parents and keeps the input field.
 */
#include "ui/popup/NicknameChangePopup.h"

#include "platform/lib/Format.h"
#include "platform/ui/InputField.h"

namespace Duskwarden::Model {

NicknameChangePopup::NicknameChangePopup(ButtonCountType buttonCount, const std::string& title,
                                         const std::string& message, int price, int purchaseMethod,
                                         pf::ui::Atlas* atlas, const std::string& spriteName, int keyboadType,
                                         const std::string& confirm, const std::string& cancel)
    : InputPopupBase(buttonCount, title, confirm, cancel) {
    // The base constructor has already run, and a virtual call made here resolves to this class's
    // GetButtons. A price of 1200 becomes the button text "1200".
    popup->SetButton(GetButtons(pf::Format("{0}", price), PopupCurrencySprite(purchaseMethod)));
    popup->SetSubstance({PopupSubstanceInfo(message, default_font_size)});
    popup->SetImage(GetImage(atlas, spriteName));
    popup->SetTitle(GetTitle(title, PopupTitleType::NOTITLE));
    popup->SetInput(GetInput(keyboadType));
}

// Returns one button whatever button count the constructor was given; its label is the inherited
// `confirm`.
std::vector<PopupButtonInfo> NicknameChangePopup::GetButtons(const std::string& option_text,
                                                             const std::string& option_icon) {
    return {PopupButtonInfo(PopupButtonStyle::BUY_GEM_BUTTON, confirm, option_text, option_icon)};
}

void NicknameChangePopup::Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform*,
                               bool isException) {
    popup->AddImage(contentParent);
    // Keeping the field in `input` leaves it reachable after Show returns.
    input = pf::Ref<pf::ui::InputField>(popup->CreateWithInput(contentParent, buttonParent, &callbacks, isException));
}

} // namespace Duskwarden::Model
