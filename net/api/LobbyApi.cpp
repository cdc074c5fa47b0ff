/*
 * Turns each lobby call into a started HTTP request: ApiConstants::Url forms the address and
 * HttpRequestFactory sends it. The builders leave the reply to their caller; the one wrapper
 * passes its builder's request to dw::endpoint::Request and reports only that the reply came.
 */
#include "net/api/LobbyApi.h"

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;
using RequestPtr = LobbyApi::RequestPtr;

RequestPtr LobbyApi::lobby() { return HttpRequestFactory::Get(ApiConstants::Url("/lobby")); }

RequestPtr LobbyApi::latencyLog(const Duskwarden::Model::LatencyHttpModel& log) {
    return HttpRequestFactory::Post(ApiConstants::Url("/user/latency"), dw::endpoint::Body(log));
}

RequestPtr LobbyApi::checkRunningBattle() { return HttpRequestFactory::Get(ApiConstants::Url("/checkRunningBattle")); }

RequestPtr LobbyApi::lobbyTutorialClear(int clearStep) {
    // clearStep fills {0}, so step 3 asks for "/scenario/lobbyTutorial/clear/3".
    return HttpRequestFactory::Get(ApiConstants::Url("/scenario/lobbyTutorial/clear/{0}", clearStep));
}

void LobbyApi::RequestCheckRunningBattle(Callback resCallBack) {
    // The reply's results are not read: any JSON value serves as the record.
    dw::endpoint::Request<pf::JsonValue>(checkRunningBattle(),
                                         [resCallBack = std::move(resCallBack)](const pf::JsonValue&) {
                                             // An empty callback is allowed: the reply then ends
                                             // here without a call.
                                             if (resCallBack) resCallBack();
                                         });
}
