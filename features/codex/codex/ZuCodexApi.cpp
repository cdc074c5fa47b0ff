/*
 * Builds the GET request for the codex's personal values and sends it through the endpoint helper,
 * which delivers the parsed record to the callback.
 */
#include "features/codex/codex/ZuCodexApi.h"

#include <utility>

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

ZuCodexApi::RequestPtr ZuCodexApi::GetInfo() {
    return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url(INFO_PATH));
}

void ZuCodexApi::RequestInfo(std::function<void(const ZuCodexInfoResult&)> callback) {
    dw::endpoint::Request<ZuCodexInfoResult>(GetInfo(), std::move(callback));
}
