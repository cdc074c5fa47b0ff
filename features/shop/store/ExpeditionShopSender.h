#pragma once
// What the expedition's shop service is to the purchase manager, which sits
// below it: the sender of a purchase paid in expedition points
// (LABYRINTH_POINT), whose request this module cannot build. The application
// plays it; without a player such a purchase is logged and nothing is sent.
#include <string>

#include "features/shop/store/ZuPurchaseManager.h"

namespace dw {

class ExpeditionShopSender {
public:
    virtual ~ExpeditionShopSender() = default;
    // Sends the purchase of one product id once; done gets its reply.
    virtual void SendPurchase(const std::string& productId, ZuPurchaseManager::RouteDone done) = 0;
};

} // namespace dw
