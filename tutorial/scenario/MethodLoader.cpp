/*
 * Builds a group name from one parameter and registers that group with the job's manager:
 * `namespace` "Intro" gives "Scenario.ScenarioMethods.Intro". The match is case-sensitive.
 */
#include "tutorial/scenario/MethodLoader.h"

#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"

namespace Scenario::ScenarioMethods {

void MethodLoader::Start(JobContext& context) {
    const std::string group = std::string(ScenarioMethodGroups::kBaseGroup) + "." +
                              context.GetValue("namespace").value_or(std::string());
    context.p_manager().AddMethodGroup(group);
}

} // namespace Scenario::ScenarioMethods
