#include "net/api/ScenarioApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

ScenarioApi::RequestPtr ScenarioApi::GetTaskList() {
    return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url("/scenario/clearedScenario"));
}
