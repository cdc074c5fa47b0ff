#pragma once
// The player's daily deals.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/records/ProductRecords.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class DailyApi {
public:
    DailyApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using Callback = std::function<void(const T&)>;

    struct DailyProductResult {
        std::vector<Duskwarden::Model::UserDailyProduct> allDailyProducts;
    };

    // GET "/dailyProduct/all/{userNum}": DailyProductResult.
    static RequestPtr AllDailyProduct(std::int64_t userNum);

    // For the signed-in user, with the loading overlay: a reply's deals go to
    // the product manager (dw::NetShopState::UpdateDailyProductList) before the
    // callback; an error is logged and calls nothing.
    static void RequestAllDailyProduct(Callback<DailyProductResult> callback);

    // Draws another deal in place of the signed-in user's deal of that
    // product (GET "/dailyProduct/reroll/{userNum}/{productId}", the id one
    // path segment, sent once, since each reroll counts against the deal's
    // limit). The reply's deals reach the product manager before the
    // callback; a refusal (no rerolls left, no such deal) is logged and calls
    // nothing.
    static void RequestReRollProduct(std::string_view productId, Callback<DailyProductResult> callback);
};
PF_JSON_FIELDS(DailyApi::DailyProductResult, allDailyProducts);
