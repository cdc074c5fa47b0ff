#pragma once
// The shop's server paths and reply records: the product state (all, new,
// promotions, purchase history), the three purchases of in-game currency
// products (normal, promotion, daily) and the coupons. The daily deals'
// paths are DailyApi's. The builders keep no state; the caller hands the
// started request to RequestDelegate::request with the reply named here.
//
// Decided:
// - A product id and a coupon code are each one path segment,
//   percent-encoded ("/", "?", "#", "%" included, ".." as "%2E%2E"): an id
//   from the product table or a code the player typed must never reach
//   another path or add a query.
// - Every purchase is sent once: the HTTP layer does not resend it after a
//   time-out (the server may have carried it out), and the runner offers no
//   retry of it; the purchase flow re-reads the state instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/CharacterCollection.h"
#include "data/records/EventRecords.h"
#include "data/records/ModelRecords.h"
#include "data/records/ProductRecords.h"
#include "data/records/ProvideResult.h"
#include "data/records/SocialRecords.h"
#include "data/records/User.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class ProductApi {
public:
    ProductApi() = delete;
    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // What a purchase gave: the balances after it, the goods and the
    // attendance event the purchase moved on, each absent when not sent.
    struct PurchaseResult {
        std::optional<Duskwarden::Model::UserAsset> userAsset;
        std::optional<Duskwarden::Model::ProvideResult> provideResult;
        std::optional<Duskwarden::Model::AttendanceEventRecord> attendanceEventRecord;
    };
    // A tournament shop purchase also names the researcher title it gave.
    struct TournamentPurchaseResult : PurchaseResult {
        std::int32_t titleCode = 0;
    };

    struct ProductAllResult {
        std::vector<Duskwarden::Model::NewProduct> newProduct;
        std::vector<Duskwarden::Model::Promotion> promotions;
        std::vector<Duskwarden::Model::Promotion> userPromotions;
        std::vector<Duskwarden::Model::PurchaseHistory> purchaseHistories;
        std::vector<Duskwarden::Model::Character> ownCharacters;
        std::vector<Duskwarden::Model::CharacterSkin> ownSkins;
        std::vector<std::string> productIds;
        pf::DateTime tournamentStartDtm;
    };
    struct NewProductResult {
        std::vector<Duskwarden::Model::NewProduct> newProduct;
    };
    struct PromotionResult {
        std::vector<Duskwarden::Model::Promotion> promotions;
        std::vector<Duskwarden::Model::Promotion> userPromotions;
    };
    struct PurchaseHistoryResult {
        std::vector<Duskwarden::Model::PurchaseHistory> purchaseHistories;
    };

    // GET "/products/all": ProductAllResult.
    static RequestPtr ProductAll();
    // GET "/products/promotions": PromotionResult.
    static RequestPtr PromotionInfo();
    // GET "/products/new": NewProductResult.
    static RequestPtr newProducts();
    // GET "/products/purchase/history": PurchaseHistoryResult.
    static RequestPtr productsHistory();
    // GET "/products/purchase/normal/{productId}", sent once: PurchaseResult.
    static RequestPtr purchase(std::string_view productId);
    // POST "/products/purchase/promotion/{productId}/{type}/{id}" without a
    // body, sent once: PurchaseResult.
    static RequestPtr purchasePromotion(std::string_view productId, std::int32_t promotionType,
                                        std::int32_t promotionId);
    // GET "/products/purchase/daily/{productId}", sent once: PurchaseResult.
    static RequestPtr purchaseDaily(std::string_view productId);
    // GET "/products/coupon/{code}", sent once (a coupon is used up by it):
    // any object; on success the coupon's goods wait in the mailbox. The
    // code goes as given: the settings page strips its dashes and drops an
    // empty one first.
    static RequestPtr Coupon(std::string_view code);

    // The paths alone, as the builders above send them.
    static std::string PurchasePath(std::string_view productId);
    static std::string PromotionPurchasePath(std::string_view productId, std::int32_t promotionType,
                                             std::int32_t promotionId);
    static std::string DailyPurchasePath(std::string_view productId);
    static std::string CouponPath(std::string_view code);

    // A request that changes the server's state, opened and sent with no
    // resend by the HTTP layer.
    static RequestPtr SendOnce(std::string_view method, const std::string& url);
};
PF_JSON_FIELDS(ProductApi::PurchaseResult, userAsset, provideResult, attendanceEventRecord);
PF_JSON_FIELDS(ProductApi::TournamentPurchaseResult, PF_JSON_BASE(ProductApi::PurchaseResult), titleCode);
PF_JSON_FIELDS(ProductApi::ProductAllResult, newProduct, promotions, userPromotions, purchaseHistories, ownCharacters,
               ownSkins, productIds, tournamentStartDtm);
PF_JSON_FIELDS(ProductApi::NewProductResult, newProduct);
PF_JSON_FIELDS(ProductApi::PromotionResult, promotions, userPromotions);
PF_JSON_FIELDS(ProductApi::PurchaseHistoryResult, purchaseHistories);
