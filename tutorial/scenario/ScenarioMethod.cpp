/*
 * Holds the inherited defaults of a method and the table of method factories by group. With the
 * defaults a job does nothing at its start and is finished at its first Update. In each group the
 * set of class keys refuses repeats while the vector keeps the order of adding.
 */
#include "tutorial/scenario/ScenarioMethod.h"

#include <map>
#include <set>
#include <utility>

#include "core/app/EngineReset.h"

namespace Scenario {

void ScenarioMethod::Start(JobContext&) {}
bool ScenarioMethod::Update(JobContext&) { return true; }
void ScenarioMethod::Release() {}

void ScenarioMethod::Parse(ParameterMap& map) const {
    if (IsBlockMethod() && !map.ContainsKey("block")) map.Set("block", "true");
}

ScenarioMethod::Util& ScenarioMethod::Util::Instance() {
    static Util util;
    return util;
}

namespace {

struct Group {
    std::set<std::string, std::less<>> classes;
    std::vector<ScenarioMethodFactory> factories;
};
using Groups = std::map<std::string, Group, std::less<>>;

Groups& AllGroups() { return dw::ResetWithEngineInstance<Groups>(); }

} // namespace

void ScenarioMethodGroups::Add(const std::string& group, std::string_view classKey, ScenarioMethodFactory make) {
    // operator[] makes the group on first use.
    Group& entry = AllGroups()[group];
    if (!entry.classes.emplace(classKey).second) return;
    entry.factories.push_back(std::move(make));
}

// Map nodes do not move, so the pointer outlasts the adding of other groups; adding to this group
// can still invalidate iterators into its list.
const std::vector<ScenarioMethodFactory>* ScenarioMethodGroups::Find(std::string_view group) {
    Groups& groups = AllGroups();
    const auto found = groups.find(group);
    return found == groups.end() ? nullptr : &found->second.factories;
}

} // namespace Scenario
