#pragma once
// The expedition shop sits beside the lobby's shop and cannot see its purchase
// history or popups: the application, which links both, plays the shop's role
// dw::ExpeditionShopPurchases with them.
#include "expedition/screens/shop/ExpeditionShopPurchases.h"
#include "features/shop/store/ExpeditionShopSender.h"

namespace app {

// ZuProductManager's purchases of today and the popup manager's purchase
// popups.
class LobbyShopPurchases : public dw::ExpeditionShopPurchases {
public:
    bool BoughtToday(const std::string& productId) override;
    void AddTodayPurchaseHistory(const std::string& productId) override;
    void OpenPurchasePopup(const Duskwarden::Model::Product& product,
                           std::function<void(const ProductApi::PurchaseResult&)> purchased) override;
    void OpenSimplePurchasePopup(const std::string& message, const std::string& atlas, const std::string& spriteName,
                                 Duskwarden::Model::PurchaseMethod method, const std::string& price,
                                 std::function<void()> onConfirm) override;
};

// The expedition service's purchase request, for the lobby shop's products
// paid in expedition points: sent once, as every purchase is.
class ExpeditionPointPurchaseSender : public dw::ExpeditionShopSender {
public:
    void SendPurchase(const std::string& productId, ZuPurchaseManager::RouteDone done) override;
};

// Sets the players of both roles.
void SetExpeditionShopRoles();

} // namespace app
