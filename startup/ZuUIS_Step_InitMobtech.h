#pragma once
// The SMS and QQ sign-in kit's set-up. For now it ends at once: the kit's
// bridges are not made, so the login offers only the guest sign-in.
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_InitMobtech : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::InitMobtech; }

protected:
    void _Execute() override;
};
