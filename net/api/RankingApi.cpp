/*
 * Starts the two ranking GETs and runs the one for a region's top list behind the loading overlay.
 * The overlay goes up before RequestDelegate takes the request and comes down in its callback,
 * which runs in a later frame.
 */
#include "net/api/RankingApi.h"

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Duskwarden::Model::RankingBattleRegion;
using Tolvane::Http::HttpRequestFactory;

RankingApi::RequestPtr RankingApi::leagueRankings() {
    return HttpRequestFactory::Get(ApiConstants::Url("/rankings/league"));
}

RankingApi::RequestPtr RankingApi::topRankings(RankingBattleRegion::ZuE_REGION region) {
    return HttpRequestFactory::Get(ApiConstants::Url("/rankings/top/{0}", region));
}

void RankingApi::RequestTopRankings(RankingBattleRegion::ZuE_REGION region, RankingCallback resCallback) {
    dw::endpoint::ShowLoading();
    RequestDelegate::request<RankingResult>(
        topRankings(region), [resCallback = std::move(resCallback)](std::optional<RequestDelegateError> error,
                                                                    std::optional<RankingResult> result) {
            // Hidden before the caller's code runs, so an overlay that resCallback shows for a
            // follow-up request is not taken down here.
            dw::endpoint::HideLoading();
            if (error) ZuLogger::LogError(error->message);
            if (resCallback) resCallback(result);
        });
}
