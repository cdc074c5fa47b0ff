#pragma once
// The builder of the paid nickname change's popup: the product's picture,
// one message line, the input field and one gem-style buy button carrying
// the price and the currency icon. It makes no title line; the popup's
// header label still shows the title.
#include <string>
#include <vector>

#include "ui/popup/PopupBuilders.h"

namespace Duskwarden::Model {

class NicknameChangePopup : public InputPopupBase {
public:
    // purchaseMethod is a PurchaseMethod number; atlas may be none.
    NicknameChangePopup(ButtonCountType buttonCount, const std::string& title, const std::string& message, int price,
                        int purchaseMethod, pf::ui::Atlas* atlas, const std::string& spriteName, int keyboadType,
                        const std::string& confirm, const std::string& cancel);

    std::vector<PopupButtonInfo> GetButtons(const std::string& option_text, const std::string& option_icon) override;
    void Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
              bool isException) override;
};

} // namespace Duskwarden::Model
