#include "net/api/ZovuzaPassApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

ZovuzaPassApi::RequestPtr ZovuzaPassApi::ProgressAll(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/zovuza/pass/progress/all/{0}", userNum));
}
