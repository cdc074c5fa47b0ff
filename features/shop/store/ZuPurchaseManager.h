#pragma once
// The one entry through which every screen buys a product with an in-game
// currency (gold, gems, points, credits, mileage, experiment memory,
// tournament points, vote stamps, expedition points): the matchmaking guard,
// the currency check, the server route by promotion and purchase method, the
// reply applied, then the counters, the follow-up request, onRefresh and the
// caller's callback, in that order.
#include <functional>
#include <memory>
#include <string>

#include "core/app/ZuSingleton.h"
#include "data/records/ProductRecords.h"
#include "net/api/ProductApi.h"
#include "platform/lib/Event.h"

class ZuPurchaseManager : public ZuSingleton<ZuPurchaseManager> {
public:
    using Product = Duskwarden::Model::Product;
    using UserDailyProduct = Duskwarden::Model::UserDailyProduct;
    using PurchaseResult = ProductApi::PurchaseResult;
    // Gets the server's reply at the end of a purchase; never called on failure.
    using PurchaseCallback = std::function<void(const std::shared_ptr<PurchaseResult>&)>;

    // Buys a product: refused while matchmaking runs, and an IAP product is
    // not bought here (a notice box says so). isCheckCurrency runs the
    // currency check (the shortage box) first. A null product is logged.
    void Purchase(const Product* product, PurchaseCallback callback, bool isCheckCurrency = true);
    // Buys a daily deal by its own route.
    void Purchase(const UserDailyProduct* dailyProduct, PurchaseCallback callback, bool isCheckCurrency = true);

    // Raised after a purchase is applied; the shop pages refill on it.
    pf::Event<> onRefresh;
};
