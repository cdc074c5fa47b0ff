#include "net/api/CollectionApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

CollectionApi::RequestPtr CollectionApi::CollectionList() {
    return HttpRequestFactory::Get(ApiConstants::Url("/colletions/list"));
}
