#include "net/api/VoteApi.h"

#include <utility>

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

VoteApi::RequestPtr VoteApi::PhaseList() { return HttpRequestFactory::Get(ApiConstants::Url("/vote/phase")); }

void VoteApi::RequestPhaseList(Callback<ZuVotePhaseInfoResult> callback) {
    dw::endpoint::Request<ZuVotePhaseInfoResult>(PhaseList(), std::move(callback));
}
