/*
 * Builds the scenario GETs and offers two senders that fetch a task's status and the task list
 * without an overlay. Both senders go through RequestQuietly, which waits by way of
 * RequestDelegate and passes on only a decoded result. A builder alone gives just the started
 * request; its caller has to hand that to RequestDelegate to get a typed reply.
 */
#include "net/api/ScenarioApi.h"

#include <optional>
#include <utility>

#include "core/log/ZuLogger.h"
#include "net/api/ApiConstants.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

// The wrappers' handler: no overlay to hide; an error is logged and stops.
template <class T>
void RequestQuietly(ScenarioApi::RequestPtr req, ScenarioApi::Callback<T> callback) {
    RequestDelegate::request<T>(std::move(req), [callback = std::move(callback)](
                                                    std::optional<RequestDelegateError> error, std::optional<T> result) {
        // The caller is not told of an error, so it must not wait for the callback in order to go
        // on.
        if (error) {
            ZuLogger::LogError(error->message);
            return;
        }
        // The callback takes a plain T, so the optional is tested before it is unwrapped; an empty
        // callback is allowed.
        if (result && callback) callback(*result);
    });
}

} // namespace

ScenarioApi::RequestPtr ScenarioApi::GetTaskList() {
    return HttpRequestFactory::Get(ApiConstants::Url("/scenario/clearedScenario"));
}

ScenarioApi::RequestPtr ScenarioApi::GetTaskStatus(std::int32_t taskNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/scenario/{0}/rewardAndClearedCount", taskNum));
}

ScenarioApi::RequestPtr ScenarioApi::ScenarioStart(std::int32_t taskNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/scenario/{0}/start", taskNum));
}

ScenarioApi::RequestPtr ScenarioApi::ScenarioClear(std::int32_t taskNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/scenario/{0}/clear", taskNum));
}

ScenarioApi::RequestPtr ScenarioApi::ScenarioClearedTask() {
    return HttpRequestFactory::Get(ApiConstants::Url("/scenario/clearedTask"));
}

void ScenarioApi::RequestGetTaskStatus(std::int32_t scenarioCode, Callback<TaskInfoResult> callback) {
    // scenarioCode fills the taskNum slot of the path: 12 asks for
    // "/scenario/12/rewardAndClearedCount".
    RequestQuietly<TaskInfoResult>(GetTaskStatus(scenarioCode), std::move(callback));
}

void ScenarioApi::RequestGetTaskList(Callback<TaskResult> callback) {
    RequestQuietly<TaskResult>(GetTaskList(), std::move(callback));
}
