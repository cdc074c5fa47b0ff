#include "net/api/InitApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

std::shared_ptr<Tolvane::Http::HttpRequest> InitApi::ServerCheck() {
    return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url("/serverCheck"));
}
