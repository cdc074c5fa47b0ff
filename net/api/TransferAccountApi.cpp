#include "net/api/TransferAccountApi.h"

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Ascii.h"

using Tolvane::Http::HttpRequestFactory;

bool TransferAccountApi::IsValidCode(std::string_view code) {
    if (code.size() != CodeLength) return false;
    for (char c : code)
        if (!pf::ascii::IsLetterOrDigit(c)) return false;
    return true;
}

TransferAccountApi::RequestPtr TransferAccountApi::create(const UserApi::UserIdentity& oldIdentity) {
    return HttpRequestFactory::Post(ApiConstants::Url("/transferAccount/create/{0}", oldIdentity.userNum),
                                    dw::endpoint::Body(oldIdentity));
}

TransferAccountApi::RequestPtr TransferAccountApi::enter(std::int64_t oldUserNum, std::string_view code) {
    return HttpRequestFactory::Get(ApiConstants::Url("/transferAccount/enter/{0}/", oldUserNum) +
                                   ApiConstants::PathSegment(code));
}

TransferAccountApi::RequestPtr TransferAccountApi::confirm(std::int64_t chosenUserNum, std::int64_t oldUserNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/transferAccount/confirm/{0}/{1}", chosenUserNum, oldUserNum));
}
