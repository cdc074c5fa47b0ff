#pragma once
// The scenarios to play next: filled by the scene-load method, read by the
// interpreter when it is made and by the battle result screen (which reports
// them and marks them cleared), emptied when the player leaves the result
// screen, a room, or a scenario scene (unless a new player is on the way to
// the next one).
//
// Decided:
// - No record is none: adding none (an id the catalogue does not hold, or
//   no catalogue yet) logs the id and changes nothing, so no later reader
//   meets an empty entry.
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/tables/ScenarioDB.h"

namespace Scenario {

class ScenarioLoader : public ZuSingleton<ScenarioLoader> {
public:
    // Appends unless a record with the same id is already there.
    void AddScenario(std::shared_ptr<ScenarioInfo> info);
    // The catalogue's record of that number ("{0:00000}").
    void AddScenario(int id);
    // Removes the record with info's id; nothing when there is none.
    void SubScenario(const ScenarioInfo& info);
    void Clear() { scenarioData.clear(); }

    // A copy: changing it leaves the loader as it was.
    std::vector<std::shared_ptr<ScenarioInfo>> GetScenarioData() const { return scenarioData; }
    int GetScenarioCount() const { return static_cast<int>(scenarioData.size()); }
    // The current record with that id, or none.
    std::shared_ptr<ScenarioInfo> Find(const std::string& id) const;

    // In insertion order, no two with the same id.
    std::vector<std::shared_ptr<ScenarioInfo>> scenarioData;

private:
    friend class ZuSingleton<ScenarioLoader>;
    ScenarioLoader() = default;
};

} // namespace Scenario
