/*
 * Starts a single GET whose reply carries the gem count under "ersAvailableGem".
 */
#include "net/api/MembershipApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

MembershipApi::RequestPtr MembershipApi::GetAvailableGem() {
    return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url("/membership"));
}
