#include "net/api/ProductApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

ProductApi::RequestPtr ProductApi::SendOnce(std::string_view method, const std::string& url) {
    RequestPtr request = HttpRequestFactory::Open(method, url);
    request->SetMaxRetry(0);
    // On its own connection: the transport never resends it when a pooled
    // connection turns out closed after the server carried it out.
    request->SetKeepAlive(false);
    request->Send();
    return request;
}

ProductApi::RequestPtr ProductApi::all() { return HttpRequestFactory::Get(ApiConstants::Url("/products/all")); }

ProductApi::RequestPtr ProductApi::newProduct() { return HttpRequestFactory::Get(ApiConstants::Url("/products/new")); }

ProductApi::RequestPtr ProductApi::promotions() {
    return HttpRequestFactory::Get(ApiConstants::Url("/products/promotions"));
}

ProductApi::RequestPtr ProductApi::purchaseHistory() {
    return HttpRequestFactory::Get(ApiConstants::Url("/products/purchase/history"));
}

std::string ProductApi::PurchasePath(std::string_view productId) {
    return ApiConstants::Url("/products/purchase/normal/{0}", ApiConstants::PathSegment(productId));
}

std::string ProductApi::PromotionPurchasePath(std::string_view productId, std::int32_t promotionType,
                                              std::int32_t promotionId) {
    return ApiConstants::Url("/products/purchase/promotion/{0}/{1}/{2}", ApiConstants::PathSegment(productId),
                             promotionType, promotionId);
}

std::string ProductApi::DailyPurchasePath(std::string_view productId) {
    return ApiConstants::Url("/products/purchase/daily/{0}", ApiConstants::PathSegment(productId));
}

ProductApi::RequestPtr ProductApi::purchase(std::string_view productId) {
    return SendOnce("GET", PurchasePath(productId));
}

ProductApi::RequestPtr ProductApi::purchasePromotion(std::string_view productId, std::int32_t promotionType,
                                                     std::int32_t promotionId) {
    return SendOnce("POST", PromotionPurchasePath(productId, promotionType, promotionId));
}

ProductApi::RequestPtr ProductApi::purchaseDaily(std::string_view productId) {
    return SendOnce("GET", DailyPurchasePath(productId));
}

ProductApi::RequestPtr ProductApi::rerollDaily(std::int64_t userNum, std::string_view productId) {
    return SendOnce("GET", ApiConstants::Url("/dailyProduct/reroll/{0}/{1}", userNum, ApiConstants::PathSegment(productId)));
}
