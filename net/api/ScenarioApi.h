#pragma once
// The scenario paths the start-up uses: the list of the player's scenario
// tasks with their cleared state.
#include <memory>
#include <vector>

#include "data/records/ModelRecords.h"

namespace Tolvane::Http {
class HttpRequest;
}

class ScenarioApi {
public:
    ScenarioApi() = delete;
    struct TaskResult {
        std::vector<Duskwarden::Model::TaskSummary> tasks;
    };
    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // GET "/scenario/clearedScenario": TaskResult.
    static RequestPtr GetTaskList();
};
PF_JSON_FIELDS(ScenarioApi::TaskResult, tasks);
