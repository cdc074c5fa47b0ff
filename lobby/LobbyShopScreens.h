#pragma once
// What the shop's popups are to the lobby's screens. The shop plays it;
// without a player nothing opens and nothing is bought.
#include <functional>
#include <string>

#include "data/records/GoodsSubTypes.h"

namespace dw {

class LobbyShopScreens {
public:
    virtual ~LobbyShopScreens() = default;
    // ZuUIL_Simple_Purchase_Popup.SetData in its message-only form: the
    // message, the payment kind, the price text and the confirm action.
    virtual void OpenSimplePurchase(const std::string& message, Duskwarden::Model::PurchaseMethod method,
                                    const std::string& priceText, std::function<void()> onConfirm) = 0;
};

} // namespace dw
