/*
 * Builds the requests for listing, starting and clearing tutorials and returns each to the caller,
 * keeping no state and reading no reply.
 */
#include "net/api/TutorialApi.h"

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

TutorialApi::RequestPtr TutorialApi::TutorialList() {
    return HttpRequestFactory::Get(ApiConstants::Url("/tutorial/list"));
}

TutorialApi::RequestPtr TutorialApi::TutorialStart(int tutorialNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/tutorial/start/{0}", tutorialNum));
}

TutorialApi::RequestPtr TutorialApi::TutorialStartBattle(int tutorialNum,
                                                         const Duskwarden::Model::BattleOptionParam& option) {
    // The number stays in the path and only the battle options form the body, so this start is a
    // POST where TutorialStart, with nothing to add, is a GET.
    return HttpRequestFactory::Post(ApiConstants::Url("/tutorial/startBattle/{0}", tutorialNum),
                                    dw::endpoint::Body(option));
}

TutorialApi::RequestPtr TutorialApi::TutorialClear(int tutorialNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/tutorial/clear/{0}", tutorialNum));
}
