#pragma once
// The plug-in set-up. For now it ends at once: no store expansion file,
// storage permission or plug-in service is set up before the login.
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_InitalizePlugin : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::IntializePlugin; }

protected:
    void _Execute() override;
};
