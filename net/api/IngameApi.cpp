/*
 * Starts the requests that enter matchmaking or a private room. Six of the seven are POSTs with
 * the battle options as their JSON body, and the path tells the server which kind of entry is
 * wanted; the seventh is a GET without a body. No overlay is shown and no state is changed here,
 * so replies and errors are the caller's to handle.
 */
#include "net/api/IngameApi.h"

#include <string>

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Duskwarden::Model::BattleOptionParam;
using Tolvane::Http::HttpRequestFactory;
using RequestPtr = IngameApi::RequestPtr;

RequestPtr IngameApi::RequestMatchingTeam(const BattleOptionParam& battleOptionParam) {
    return HttpRequestFactory::Post(ApiConstants::Url("/ingame/matching/team"), dw::endpoint::Body(battleOptionParam));
}

RequestPtr IngameApi::RequestMatchingNormal(const BattleOptionParam& battleOptionParam) {
    return HttpRequestFactory::Post(ApiConstants::Url("/ingame/matching/normal"),
                                    dw::endpoint::Body(battleOptionParam));
}

RequestPtr IngameApi::RequestMatchingRank(const BattleOptionParam& battleOptionParam) {
    return HttpRequestFactory::Post(ApiConstants::Url("/ingame/matching/rank"), dw::endpoint::Body(battleOptionParam));
}

RequestPtr IngameApi::RequestJoinMatchingTeam(const BattleOptionParam& battleOptionParam, std::string_view roomKey) {
    // The key is escaped before it is joined to the path, so a slash inside it cannot start
    // another segment.
    return HttpRequestFactory::Post(ApiConstants::Url("/ingame/matchingInfo/" + ApiConstants::PathSegment(roomKey)),
                                    dw::endpoint::Body(battleOptionParam));
}

RequestPtr IngameApi::RequestCreatePrivateRoom(const BattleOptionParam& battleOptionParam, int playMode) {
    return HttpRequestFactory::Post(ApiConstants::Url("/ingame/create/{0}", playMode),
                                    dw::endpoint::Body(battleOptionParam));
}

RequestPtr IngameApi::RequestJoinPrivateRoom(const BattleOptionParam& battleOptionParam, int playMode,
                                             std::string_view roomKey) {
    // Mode 3 and key ab12 give a path ending in /ingame/join/3/ab12; the server sees the mode
    // before the key.
    return HttpRequestFactory::Post(
        ApiConstants::Url("/ingame/join/{0}/{1}", playMode, ApiConstants::PathSegment(roomKey)),
        dw::endpoint::Body(battleOptionParam));
}

RequestPtr IngameApi::RequestEnterable(std::int64_t userNum, int playMode) {
    // The user number comes first: user 42 and mode 3 give /gameplay/check/42/3. Both are
    // integers, so arguments passed in the wrong order would still compile.
    return HttpRequestFactory::Get(ApiConstants::Url("/gameplay/check/{0}/{1}", userNum, playMode));
}
