#pragma once
// The one entry through which every screen buys a product with an in-game
// currency (gold, gems, points, credits, mileage, experiment memory,
// tournament points, vote stamps, expedition points): the matchmaking guard,
// the currency check, the server route by promotion and purchase method, the
// reply applied, then the counters, the follow-up request, onRefresh and the
// caller's callback, in that order. It also keeps today's and all of the
// player's purchase histories.
//
// Decided:
// - A purchase request goes out once: the HTTP layer does not resend it and
//   the runner's error box offers no retry, since the server may have
//   carried out a purchase whose reply was lost. A lost or failed reply
//   shows the "실패" box and then re-reads the products ("/products/all")
//   and the inventory ("/inven"), so the screens show what the server did;
//   the balances come back in the reply headers of those reads.
// - A reply without a provideResult changes nothing (no goods, no history,
//   no refresh, no callback).
// - Goods of a reply that this client does not know (a character class or
//   skin without a table row) are skipped with a log line; the rest of the
//   reply is applied.
// - onRefresh is raised over a snapshot of its subscribers: a page may
//   subscribe or leave while it runs.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "core/config/ModelEnums.h"
#include "data/records/ProductRecords.h"
#include "data/records/SocialRecords.h"
#include "net/api/ProductApi.h"
#include "net/api/RequestDelegateError.h"
#include "platform/lib/Event.h"

class ZuPurchaseManager : public ZuSingleton<ZuPurchaseManager> {
public:
    using Product = Duskwarden::Model::Product;
    using UserDailyProduct = Duskwarden::Model::UserDailyProduct;
    using PurchaseHistory = Duskwarden::Model::PurchaseHistory;
    using PurchaseMethod = Duskwarden::Model::PurchaseMethod;
    using PurchaseResult = ProductApi::PurchaseResult;
    // Gets the server's reply at the end of a purchase; never called on failure.
    using PurchaseCallback = std::function<void(const std::shared_ptr<PurchaseResult>&)>;
    // How a sender reports its reply: an error, or the reply (a tournament
    // shop reply's titleCode beside it).
    using RouteDone = std::function<void(const std::optional<RequestDelegateError>& error,
                                         std::optional<PurchaseResult> result, std::optional<std::int32_t> titleCode)>;

    // Buys a product: refused while matchmaking runs, and an IAP product is
    // not bought here (a notice box says so). isCheckCurrency runs the
    // currency check (the shortage box) first. A null product is logged.
    void Purchase(const Product* product, PurchaseCallback callback, bool isCheckCurrency = true);
    // Buys a daily deal by its own route.
    void Purchase(const UserDailyProduct* dailyProduct, PurchaseCallback callback, bool isCheckCurrency = true);
    // The bodies of the two above, without the matchmaking guard.
    void PurchaseItem(const Product* product, PurchaseCallback callback, bool isCheckCurrency);
    void PurchaseDailyItem(const UserDailyProduct* dailyProduct, PurchaseCallback callback, bool isCheckCurrency);

    // True when the player holds the price in that method's currency (NONE
    // always); otherwise shows the shortage box and answers false.
    bool CheckAssetCurrency(PurchaseMethod checkMethod, std::int64_t price);

    // One request each, its reply through PurchasedResultProcess.
    void PurchaseNormalItem(const std::string& productId, PurchaseCallback callback);
    void PurchasePromotionItem(const std::string& productId, std::int32_t promotionType, std::int32_t promotionId,
                               PurchaseCallback callback);
    void PurchaseTournamentItem(const std::string& productId, PurchaseCallback callback);
    void PurchaseVoteItem(const std::string& productId, PurchaseCallback callback);
    void PurchaseDailyProduct(const std::string& productId, PurchaseCallback callback);
    // A purchase paid in expedition points (LABYRINTH_POINT) is sent by the
    // role dw::ExpeditionShopSender (store/ExpeditionShopSender.h); without a
    // player it is logged and nothing is sent.

    // The reply handling every route shares.
    void PurchasedResultProcess(const std::string& productId, const std::optional<RequestDelegateError>& err,
                                std::optional<PurchaseResult> res, std::optional<std::int32_t> titleCode,
                                PurchaseCallback callback);
    // Applies a successful reply (Purchase's steps after the goods).
    void OnPurchased(const std::shared_ptr<PurchaseResult>& res, Duskwarden::Model::ProductName purchasedProductName,
                     PurchaseCallback callback);
    void OnRefresh();
    // Equips the goods of a reply.
    void OnChange(const PurchaseResult& res);

    // --- purchase histories ---
    const std::vector<PurchaseHistory>& GetTodayPurchaseHistory();
    void AddTodayPurchaseHistory(const std::string& productId);
    void AddTodayPurchaseHistory(const std::vector<PurchaseHistory>& list);
    const std::vector<PurchaseHistory>& GetPurchaseHistory();
    void AddPurchaseHistory(const std::vector<PurchaseHistory>& list);
    std::vector<PurchaseHistory> GetPurchaseHistory(const std::string& productId);
    bool TryGetPurchaseHistory(const std::string& productId, std::vector<PurchaseHistory>& entries);

    // Raised after a purchase is applied; the shop pages refill on it.
    pf::Event<> onRefresh;
    // Raised with the product id when a purchase ends without its callback:
    // refused before it is sent (matchmaking, an IAP product, a shortage
    // box, no route for its method), or sent and ended by a failed or lost
    // reply (its box shown, the re-read under way) or by a reply that granted
    // nothing. A screen waiting on the callback learns here that none will
    // come. A null product names none and raises nothing.
    pf::Event<const std::string&> onPurchaseFailed;

private:
    // After a failed or lost purchase reply: the server's state read again.
    void ReloadAfterFailure();

    std::optional<std::vector<PurchaseHistory>> _todayPurchaseHistories;
    std::optional<std::vector<PurchaseHistory>> _allPurchaseHistories;
};
