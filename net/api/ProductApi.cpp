/*
 * Builds the shop's URLs and starts its requests. The four state queries go out as ordinary GET
 * requests, while purchases and coupons go through SendOnce, which switches off retries and
 * connection reuse before sending. The path helpers encode product ids and codes, and the purchase
 * and coupon builders use those same helpers.
 */
#include "net/api/ProductApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

// The method doesn't tell whether a request changes state: several purchases are GET. Any request
// that must not be repeated belongs here, not in HttpRequestFactory::Get.
ProductApi::RequestPtr ProductApi::SendOnce(std::string_view method, const std::string& url) {
    RequestPtr request = HttpRequestFactory::Open(method, url);
    request->SetMaxRetry(0);
    // On its own connection: the transport never resends it when a pooled
    // connection turns out closed after the server carried it out.
    request->SetKeepAlive(false);
    // Sending comes last because the retry and keep-alive settings have to be in place before the
    // request starts.
    request->Send();
    return request;
}

ProductApi::RequestPtr ProductApi::ProductAll() {
    return HttpRequestFactory::Get(ApiConstants::Url("/products/all"));
}

ProductApi::RequestPtr ProductApi::PromotionInfo() {
    return HttpRequestFactory::Get(ApiConstants::Url("/products/promotions"));
}

ProductApi::RequestPtr ProductApi::newProducts() {
    return HttpRequestFactory::Get(ApiConstants::Url("/products/new"));
}

ProductApi::RequestPtr ProductApi::productsHistory() {
    return HttpRequestFactory::Get(ApiConstants::Url("/products/purchase/history"));
}

std::string ProductApi::PurchasePath(std::string_view productId) {
    return ApiConstants::Url("/products/purchase/normal/{0}", ApiConstants::PathSegment(productId));
}

// Only the product id is text and needs encoding; type and id are integers. Product "a/b" with
// type 2 and id 7 ends in "/promotion/a%2Fb/2/7", so the slash can't shift the later segments.
std::string ProductApi::PromotionPurchasePath(std::string_view productId, std::int32_t promotionType,
                                              std::int32_t promotionId) {
    return ApiConstants::Url("/products/purchase/promotion/{0}/{1}/{2}", ApiConstants::PathSegment(productId),
                             promotionType, promotionId);
}

std::string ProductApi::DailyPurchasePath(std::string_view productId) {
    return ApiConstants::Url("/products/purchase/daily/{0}", ApiConstants::PathSegment(productId));
}

// The code is free text, so encoding keeps it in one segment: "A?B" becomes "A%3FB" and starts no
// query.
std::string ProductApi::CouponPath(std::string_view code) {
    return ApiConstants::Url("/products/coupon/{0}", ApiConstants::PathSegment(code));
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

ProductApi::RequestPtr ProductApi::Coupon(std::string_view code) { return SendOnce("GET", CouponPath(code)); }
