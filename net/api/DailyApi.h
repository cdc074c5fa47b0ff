#pragma once
// The player's daily deals: the builders of their two paths and the
// requests that run them and keep the reply's deals in the product manager
// (dw::NetShopState::UpdateDailyProductList, which keeps and sorts them).
// The forms without a user number are the signed-in user's.
//
// Decided:
// - The deal's product id is one percent-encoded path segment, as the
//   shop's other ids are (ProductApi).
// - A reroll is sent once: each counts against the deal's limit, so the
//   HTTP layer never resends it after a time-out.
// - Without a signed-in user the own forms send nothing: the builders give
//   none and the requests log "[DailyApi.<operation>] no signed-in user".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

    // The whole list of the player's deals; a reroll's reply too, with each
    // deal's rerollCount and reRollMaxCount.
    struct DailyProductResult {
        std::vector<Duskwarden::Model::UserDailyProduct> allDailyProducts;
    };

    // GET "/dailyProduct/all/{userNum}": DailyProductResult.
    static RequestPtr AllDailyProduct();
    static RequestPtr AllDailyProduct(std::int64_t userNum);
    // GET "/dailyProduct/reroll/{userNum}/{productId}", sent once:
    // DailyProductResult.
    static RequestPtr ReRollProduct(std::string_view productId);
    static RequestPtr ReRollProduct(std::int64_t userNum, std::string_view productId);

    // The paths alone, as the builders above send them.
    static std::string AllDailyProductPath(std::int64_t userNum);
    static std::string ReRollProductPath(std::int64_t userNum, std::string_view productId);

    // Runs AllDailyProduct under the loading overlay: a reply's deals reach
    // the product manager, then the callback (when given) has the reply. An
    // error is logged; the product manager keeps its list and the callback
    // is not called.
    static void RequestAllDailyProduct(Callback<DailyProductResult> callback);
    static void RequestAllDailyProduct(std::int64_t userNum, Callback<DailyProductResult> callback);

    // Runs ReRollProduct the same way: a refusal (no rerolls left, no such
    // deal) leaves the held list and calls nothing.
    static void RequestReRollProduct(std::string_view productId, Callback<DailyProductResult> callback);
    static void RequestReRollProduct(std::int64_t userNum, std::string_view productId,
                                     Callback<DailyProductResult> callback);
};
PF_JSON_FIELDS(DailyApi::DailyProductResult, allDailyProducts);
