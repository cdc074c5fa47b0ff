#pragma once
// The cleared-scenarios step: GET "/scenario/clearedScenario" without the
// HTTP error box; the reply's tasks become the player's task summaries and
// the step ends. A failure runs the step again after the delayed call
// (delay 1).
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_ScenarioRequest : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::ScenarioRequest; }

protected:
    void _Execute() override;
};
