#include "net/api/VoteApi.h"

#include <utility>

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/ProductApi.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

VoteApi::RequestPtr VoteApi::PhaseList() { return HttpRequestFactory::Get(ApiConstants::Url("/vote/phase")); }

void VoteApi::RequestPhaseList(Callback<ZuVotePhaseInfoResult> callback) {
    dw::endpoint::Request<ZuVotePhaseInfoResult>(PhaseList(), std::move(callback));
}

VoteApi::RequestPtr VoteApi::VoteShopPurchase(std::string_view productId) {
    return ProductApi::SendOnce("GET", ApiConstants::Url("/vote/shop/purchase/{0}", ApiConstants::PathSegment(productId)));
}
