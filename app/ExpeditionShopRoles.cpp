/*
 * Connects the expedition shop to the lobby's purchase history and popups, and sends expedition
 * point purchases through the expedition service. The two players are independent and stateless;
 * results come back through the callbacks passed in. SetExpeditionShopRoles installs both.
 */
#include "app/ExpeditionShopRoles.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/app/Roles.h"
#include "core/ui/ZuUIPopupManager.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "features/shop/store/ZuPurchaseManager.h"

namespace app {

bool LobbyShopPurchases::BoughtToday(const std::string& productId) {
    const auto& history = ZuProductManager::Instance().GetTodayPurchaseHistory();
    // Matches on the product id alone, so one entry is enough and the number bought does not
    // matter; an empty history gives false.
    return std::any_of(history.begin(), history.end(),
                       [&](const Duskwarden::Model::PurchaseHistory& h) { return h.productId == productId; });
}

void LobbyShopPurchases::AddTodayPurchaseHistory(const std::string& productId) {
    ZuProductManager::Instance().AddTodayPurchaseHistory(productId);
}

void LobbyShopPurchases::OpenPurchasePopup(const Duskwarden::Model::Product& product,
                                           std::function<void(const ProductApi::PurchaseResult&)> purchased) {
    ZuUIL_Purchase_Popup::PopupData data;
    data.product = product;
    data.purchasedCallback = std::move(purchased);
    // std::any gives its content back only under the exact type stored, so the popup must read
    // PopupData. Without a popup, the data and its callback are dropped and the callback is not
    // run from here.
    if (auto* popup = ZuUIPopupManager::Instance().p_purchase()) popup->SetData(std::any(std::move(data)));
}

void LobbyShopPurchases::OpenSimplePurchasePopup(const std::string& message, const std::string& atlas,
                                                 const std::string& spriteName,
                                                 Duskwarden::Model::PurchaseMethod method, const std::string& price,
                                                 std::function<void()> onConfirm) {
    // As above, no popup means onConfirm is not called from here.
    if (auto* popup = ZuUIPopupManager::Instance().p_simplePurchase())
        popup->SetData(std::any(
            ZuUIL_Simple_Purchase_Popup::PopupData{message, atlas, spriteName, method, price, std::move(onConfirm)}));
}

void ExpeditionPointPurchaseSender::SendPurchase(const std::string& productId, ZuPurchaseManager::RouteDone done) {
    LabyrinthApi::RequestPurchasePvEShopAsSignedIn(
        "ZuPurchaseManager.PurchaseItem", productId,
        [done = std::move(done)](const std::optional<RequestDelegateError>& error,
                                 const std::optional<ProductApi::PurchaseResult>& result) {
            // Error and result pass through unchanged, success or failure; this route has nothing
            // for the third argument and leaves it empty.
            done(error, result, std::nullopt);
        });
}

void SetExpeditionShopRoles() {
    dw::SetRole<dw::ExpeditionShopPurchases>(std::make_unique<LobbyShopPurchases>());
    dw::SetRole<dw::ExpeditionShopSender>(std::make_unique<ExpeditionPointPurchaseSender>());
}

} // namespace app
