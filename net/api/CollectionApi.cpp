/*
 * Builds the two GET requests for skin collections; the paths must keep the spelling "colletions",
 * since that is what the server answers to.
 */
#include "net/api/CollectionApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

CollectionApi::RequestPtr CollectionApi::CollectionList() {
    return HttpRequestFactory::Get(ApiConstants::Url("/colletions/list"));
}

CollectionApi::RequestPtr CollectionApi::CollectionRewardOf(std::int64_t userNum, std::int32_t collection) {
    return HttpRequestFactory::Get(ApiConstants::Url("/colletions/reward/{0}/{1}", userNum, collection));
}
