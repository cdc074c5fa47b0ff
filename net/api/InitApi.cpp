/*
 * Starts three GETs without a body: two go under the root that ApiConstants::Url supplies, while
 * the status check uses the root its caller passes.
 */
#include "net/api/InitApi.h"

#include <string>

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

InitApi::RequestPtr InitApi::init() { return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url("/init")); }

InitApi::RequestPtr InitApi::ServerCheck() {
    return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url("/serverCheck"));
}

InitApi::RequestPtr InitApi::CheckServerStatus(std::string_view rootURL) {
    std::string url(rootURL);
    // An empty root has no final slash, so it gives just "/status".
    url += url.ends_with('/') ? "status" : "/status";
    return Tolvane::Http::HttpRequestFactory::Get(url);
}
