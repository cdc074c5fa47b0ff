/*
 * Builds the daily-deal requests and, in the Request forms, runs them with DailyApiKeepDeals as
 * the state update. Each layer rests on the one below: path, builder, runner. The forms without a
 * user number look up the signed-in user, then call the form that takes one. A list request and a
 * reroll share one update, because both replies carry the whole list.
 */
#include "net/api/DailyApi.h"

#include <optional>
#include <utility>

#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/NetShopState.h"
#include "net/api/ProductApi.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

// Runs before the caller's callback, so a callback that reads the shop state finds the new deals
// there. When RoleOf gives no NetShopState the deals are dropped, yet the callback still runs.
void DailyApiKeepDeals(const DailyApi::DailyProductResult& result) {
    if (auto* shop = dw::RoleOf<dw::NetShopState>()) shop->UpdateDailyProductList(result.allDailyProducts);
}

} // namespace

std::string DailyApi::AllDailyProductPath(std::int64_t userNum) {
    return ApiConstants::Url("/dailyProduct/all/{0}", userNum);
}

std::string DailyApi::ReRollProductPath(std::int64_t userNum, std::string_view productId) {
    return ApiConstants::Url("/dailyProduct/reroll/{0}/{1}", userNum, ApiConstants::PathSegment(productId));
}

DailyApi::RequestPtr DailyApi::AllDailyProduct(std::int64_t userNum) {
    return HttpRequestFactory::Get(AllDailyProductPath(userNum));
}

DailyApi::RequestPtr DailyApi::AllDailyProduct() {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("DailyApi.AllDailyProduct");
    // The result is a null pointer without a signed-in user, so a caller must test it first.
    return own ? AllDailyProduct(*own) : nullptr;
}

DailyApi::RequestPtr DailyApi::ReRollProduct(std::int64_t userNum, std::string_view productId) {
    return ProductApi::SendOnce("GET", ReRollProductPath(userNum, productId));
}

DailyApi::RequestPtr DailyApi::ReRollProduct(std::string_view productId) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("DailyApi.ReRollProduct");
    return own ? ReRollProduct(*own, productId) : nullptr;
}

void DailyApi::RequestAllDailyProduct(std::int64_t userNum, Callback<DailyProductResult> callback) {
    dw::endpoint::Request<DailyProductResult>(AllDailyProduct(userNum), std::move(callback), DailyApiKeepDeals);
}

void DailyApi::RequestAllDailyProduct(Callback<DailyProductResult> callback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("DailyApi.RequestAllDailyProduct");
    // Checking the number here, instead of passing on a null request, means the loading overlay is
    // not shown when there is nothing to send.
    if (own) RequestAllDailyProduct(*own, std::move(callback));
}

void DailyApi::RequestReRollProduct(std::int64_t userNum, std::string_view productId,
                                    Callback<DailyProductResult> callback) {
    // The id is copied into the path before this call returns, so the text behind productId need
    // not outlive it.
    dw::endpoint::Request<DailyProductResult>(ReRollProduct(userNum, productId), std::move(callback),
                                              DailyApiKeepDeals);
}

void DailyApi::RequestReRollProduct(std::string_view productId, Callback<DailyProductResult> callback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("DailyApi.RequestReRollProduct");
    if (own) RequestReRollProduct(*own, productId, std::move(callback));
}
