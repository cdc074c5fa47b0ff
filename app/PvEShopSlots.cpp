#include "app/PvEShopSlots.h"

#include <algorithm>
#include <string>

#include "expedition/session/ExpeditionHooks.h"
#include "features/shop/ZuProductManager.h"

namespace app {

void WirePvEShopSlots() {
    dw::ExpeditionHooks& hooks = dw::ExpeditionHooks::Get();
    hooks.boughtToday = [](const std::string& productId) {
        const auto& history = ZuProductManager::Instance().GetTodayPurchaseHistory();
        return std::any_of(history.begin(), history.end(),
                           [&](const Duskwarden::Model::PurchaseHistory& h) { return h.productId == productId; });
    };
    hooks.addTodayPurchaseHistory = [](const std::string& productId) {
        ZuProductManager::Instance().AddTodayPurchaseHistory(productId);
    };
}

} // namespace app
