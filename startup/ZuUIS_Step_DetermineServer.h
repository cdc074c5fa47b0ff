#pragma once
// The server choice. For now it ends at once: the build's server type and
// addresses are used as configured, and the developers' server picker is not
// offered.
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_DetermineServer : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::DetermineServer; }

protected:
    void _Execute() override;
};
