/*
 * Connects the expedition shop to the lobby shop's purchase history and popups, and gives
 * expedition-point products their own purchase request. The hooks look up the managers when they
 * are called, not when they are wired. A purchase by the routed method goes from the popup to the
 * labyrinth request, whose answer is reduced to a single optional result for the popup.
 */
#include "app/PvEShopSlots.h"

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <utility>

#include "core/ui/ZuUIPopupManager.h"
#include "expedition/session/ExpeditionHooks.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"

namespace app {

void WirePvEShopSlots() {
    dw::ExpeditionHooks& hooks = dw::ExpeditionHooks::Get();
    hooks.boughtToday = [](const std::string& productId) {
        const auto& history = ZuProductManager::Instance().GetTodayPurchaseHistory();
        // Matches by product id only, so one purchase or five of the same product today both give
        // true; an empty history gives false.
        return std::any_of(history.begin(), history.end(),
                           [&](const Duskwarden::Model::PurchaseHistory& h) { return h.productId == productId; });
    };
    hooks.addTodayPurchaseHistory = [](const std::string& productId) {
        ZuProductManager::Instance().AddTodayPurchaseHistory(productId);
    };
    // --- the shop's purchase popups (purchase) ---
    hooks.openPurchasePopup = [](const Duskwarden::Model::Product& product,
                                 std::function<void(const ProductApi::PurchaseResult&)> purchasedCallback) {
        // Without a popup nothing opens and the callback is dropped uncalled, so a caller must not
        // count on being called back.
        if (auto* popup = ZuUIPopupManager::Instance().p_purchase())
            popup->SetData(std::any(ZuUIL_Purchase_Popup::PopupData{product, std::move(purchasedCallback)}));
    };
    hooks.openSimplePurchasePopup = [](const std::string& message, const std::string& atlas,
                                       const std::string& spriteName, Duskwarden::Model::PurchaseMethod method,
                                       const std::string& price, std::function<void()> callback) {
        if (auto* popup = ZuUIPopupManager::Instance().p_simplePurchase())
            popup->SetData(std::any(ZuUIL_Simple_Purchase_Popup::PopupData{message, atlas, spriteName, method, price,
                                                                           std::move(callback)}));
    };
    // Products paid in expedition points are the expedition shop's: sent
    // once, as every purchase is.
    ZuUIL_Purchase_Popup::SetPurchaseRoute(
        Duskwarden::Model::PurchaseMethod::LABYRINTH_POINT,
        [](const Duskwarden::Model::Product& product,
           std::function<void(const std::optional<ProductApi::PurchaseResult>&)> done) {
            LabyrinthApi::RequestPurchasePvEShopAsSignedIn(
                "ZuUIL_Purchase_Popup.Purchase", product.productId,
                [done](const std::optional<RequestDelegateError>& error,
                       const std::optional<ProductApi::PurchaseResult>& result) {
                    // An error wins over any result that came with it. A missing result without an
                    // error also arrives as nullopt, so the popup sees both failures alike.
                    done(error ? std::nullopt : result);
                });
        });
    // --- (purchase) ---
}

} // namespace app
