#include "net/api/TutorialApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

TutorialApi::RequestPtr TutorialApi::TutorialList() {
    return HttpRequestFactory::Get(ApiConstants::Url("/tutorial/list"));
}
