#pragma once
// What the expedition shop asks of the lobby's shop: today's purchases and
// the shared purchase popups. The shop's module and the expedition do not see
// each other, so the application plays the role (app/ExpeditionShopRoles.cpp).
#include <functional>
#include <string>

#include "data/records/GoodsSubTypes.h"
#include "data/records/ProductRecords.h"
#include "net/api/ProductApi.h"

namespace dw {

class ExpeditionShopPurchases {
public:
    virtual ~ExpeditionShopPurchases() = default;

    // Whether today's purchases hold that product id.
    virtual bool BoughtToday(const std::string& productId) = 0;
    virtual void AddTodayPurchaseHistory(const std::string& productId) = 0;
    // The purchase popup on the product; purchased gets the reply of a
    // purchase made there.
    virtual void OpenPurchasePopup(const Duskwarden::Model::Product& product,
                                   std::function<void(const ProductApi::PurchaseResult&)> purchased) = 0;
    // The confirmation popup, whose confirm runs onConfirm.
    virtual void OpenSimplePurchasePopup(const std::string& message, const std::string& atlas,
                                         const std::string& spriteName, Duskwarden::Model::PurchaseMethod method,
                                         const std::string& price, std::function<void()> onConfirm) = 0;
};

} // namespace dw
