#include "net/api/DailyApi.h"

#include <optional>
#include <utility>

#include "net/api/NetShopState.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/ProductApi.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

DailyApi::RequestPtr DailyApi::AllDailyProduct(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/dailyProduct/all/{0}", userNum));
}

void DailyApi::RequestAllDailyProduct(Callback<DailyProductResult> callback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("DailyApi.RequestAllDailyProduct");
    if (!own) return;
    dw::endpoint::Request<DailyProductResult>(AllDailyProduct(*own), std::move(callback),
                                              [](const DailyProductResult& result) {
                                                  if (auto* shop = dw::RoleOf<dw::NetShopState>())
                                                      shop->UpdateDailyProductList(result.allDailyProducts);
                                              });
}

void DailyApi::RequestReRollProduct(std::string_view productId, Callback<DailyProductResult> callback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("DailyApi.RequestReRollProduct");
    if (!own) return;
    dw::endpoint::Request<DailyProductResult>(ProductApi::rerollDaily(*own, productId), std::move(callback),
                                              [](const DailyProductResult& result) {
                                                  if (auto* shop = dw::RoleOf<dw::NetShopState>())
                                                      shop->UpdateDailyProductList(result.allDailyProducts);
                                              });
}
