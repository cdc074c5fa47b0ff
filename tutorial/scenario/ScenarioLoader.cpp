/*
 * Keeps one list of scenario records, unique by id. The overload taking a number fetches the
 * catalogue's record and passes it to the overload taking a pointer, where the duplicate check is
 * made.
 */
#include "tutorial/scenario/ScenarioLoader.h"

#include <algorithm>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/tables/GameDB.h"

namespace Scenario {

void ScenarioLoader::AddScenario(std::shared_ptr<ScenarioInfo> info) {
    if (!info) {
        ZuLogger::LogError("[ScenarioLoader.AddScenario] no scenario to add");
        return;
    }
    // The record held first stays and the new one is dropped without a log line, even if its
    // contents differ.
    if (Find(info->id)) return;
    scenarioData.push_back(std::move(info));
}

void ScenarioLoader::AddScenario(int id) {
    const ScenarioDB* catalogue = GameDB::scenario();
    std::shared_ptr<ScenarioInfo> info = catalogue ? catalogue->GetScenario(id) : nullptr;
    if (!info) {
        ZuLogger::LogError("[ScenarioLoader.AddScenario] no scenario " + std::to_string(id) + " in the catalogue");
        return;
    }
    AddScenario(std::move(info));
}

void ScenarioLoader::SubScenario(const ScenarioInfo& info) {
    std::erase_if(scenarioData, [&](const std::shared_ptr<ScenarioInfo>& held) { return held->id == info.id; });
}

// Entries are dereferenced unchecked, so no null may enter the public list.
std::shared_ptr<ScenarioInfo> ScenarioLoader::Find(const std::string& id) const {
    for (const auto& held : scenarioData)
        if (held->id == id) return held;
    return nullptr;
}

} // namespace Scenario
