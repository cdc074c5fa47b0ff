#pragma once
// methodLoader: registers the method group "Scenario.ScenarioMethods." +
// the parameter `namespace` with the interpreter the job runs in, so that
// the scenario's later elements can use its methods. Blocks; finishes in the
// frame it starts. A group that is already registered fails at its first
// class (logged by the job reader); the registry keeps what it had.
#include <string>

#include "tutorial/scenario/ScenarioMethod.h"

namespace Scenario::ScenarioMethods {

class MethodLoader : public ScenarioMethod {
public:
    std::string GetID() const override { return "methodLoader"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
};

} // namespace Scenario::ScenarioMethods
