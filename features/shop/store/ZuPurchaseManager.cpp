#include "features/shop/store/ZuPurchaseManager.h"

#include "core/log/ZuLogger.h"

void ZuPurchaseManager::Purchase(const Product* product, PurchaseCallback, bool) {
    if (product == nullptr) {
        ZuLogger::LogError("[ZuPurchaseManager.PurchaseItem] product is Null");
    }
}

void ZuPurchaseManager::Purchase(const UserDailyProduct* dailyProduct, PurchaseCallback, bool) {
    if (dailyProduct == nullptr) {
        ZuLogger::LogError("dailyProduct is Null");
    }
}
