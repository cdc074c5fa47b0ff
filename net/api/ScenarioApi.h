#pragma once
// The scenario tasks (the practice missions played against the server's
// scripted games): the list of the player's tasks with their cleared state,
// the state of one task, starting and clearing a task.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/MailRecords.h"
#include "data/records/ModelRecords.h"

namespace Tolvane::Http {
class HttpRequest;
}

class ScenarioApi {
public:
    ScenarioApi() = delete;
    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using Callback = std::function<void(const T&)>;

    // --- reply records: every field travels under its own name ---
    struct TaskResult {
        std::vector<Duskwarden::Model::TaskSummary> tasks;
    };
    struct TaskInfoResult {
        Duskwarden::Model::TaskInfo clearedTask;
    };
    struct ScenarioClearResult {
        Duskwarden::Model::TaskReward taskReward;
        bool serverCheck = false;
    };
    // The records below belong to paths no caller uses.
    struct ScenarioClearedTaskResult {
        std::vector<std::int32_t> clearedTask;
    };
    struct ServerTimeResult {
        bool serverCheck = false;
        bool beforeServerCheck = false;
        std::string serverCheckMessage;
    };
    struct StagePlayStatusResult {
        std::vector<Duskwarden::Model::TaskSummary> tasks;
    };

    // --- builders, all GET without a body ---
    // "/scenario/clearedScenario": TaskResult.
    static RequestPtr GetTaskList();
    // "/scenario/{task}/rewardAndClearedCount": TaskInfoResult.
    static RequestPtr GetTaskStatus(std::int32_t taskNum);
    // "/scenario/{task}/start": IngameApi::IngameRequestResult.
    static RequestPtr ScenarioStart(std::int32_t taskNum);
    // "/scenario/{task}/clear": ScenarioClearResult.
    static RequestPtr ScenarioClear(std::int32_t taskNum);
    // "/scenario/clearedTask": nothing decoded.
    static RequestPtr ScenarioClearedTask();

    // --- wrappers, without the loading overlay; an error is logged and calls nothing ---
    static void RequestGetTaskStatus(std::int32_t scenarioCode, Callback<TaskInfoResult> callback);
    static void RequestGetTaskList(Callback<TaskResult> callback);
};
PF_JSON_FIELDS(ScenarioApi::TaskResult, tasks);
PF_JSON_FIELDS(ScenarioApi::TaskInfoResult, clearedTask);
PF_JSON_FIELDS(ScenarioApi::ScenarioClearResult, taskReward, serverCheck);
PF_JSON_FIELDS(ScenarioApi::ScenarioClearedTaskResult, clearedTask);
PF_JSON_FIELDS(ScenarioApi::ServerTimeResult, serverCheck, beforeServerCheck, serverCheckMessage);
PF_JSON_FIELDS(ScenarioApi::StagePlayStatusResult, tasks);
