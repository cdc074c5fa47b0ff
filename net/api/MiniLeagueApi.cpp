/*
 * Pairs three parameterless GET builders with wrappers that hand the started request and the
 * callback to dw::endpoint::Request. The template argument there decides how the reply is decoded,
 * so it must match the builder beside it. Calling a builder already sends the request.
 */
#include "net/api/MiniLeagueApi.h"

#include <utility>

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

MiniLeagueApi::RequestPtr MiniLeagueApi::GetCurrentLeague() {
    return HttpRequestFactory::Get(ApiConstants::Url("/miniLeague/current"));
}

MiniLeagueApi::RequestPtr MiniLeagueApi::Join() { return HttpRequestFactory::Get(ApiConstants::Url("/miniLeague/join")); }

MiniLeagueApi::RequestPtr MiniLeagueApi::TakeReward() {
    return HttpRequestFactory::Get(ApiConstants::Url("/miniLeague/reward"));
}

void MiniLeagueApi::RequestCurrentLeague(Callback<GetCurrentLeagueResult> callback) {
    dw::endpoint::Request<GetCurrentLeagueResult>(GetCurrentLeague(), std::move(callback));
}

void MiniLeagueApi::RequestJoinGroup(Callback<JoinResult> callback) {
    dw::endpoint::Request<JoinResult>(Join(), std::move(callback));
}

// Only TakeRewardResult has the optional reward; decoding this reply as JoinResult would leave the
// reward unread.
void MiniLeagueApi::RequestTakeReward(Callback<TakeRewardResult> callback) {
    dw::endpoint::Request<TakeRewardResult>(TakeReward(), std::move(callback));
}
