#pragma once
// The push set-up, the last step of the start-up. For now it ends at once: no
// push registration is made and the player's push setting is not sent.
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_Push : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::Push; }

protected:
    void _Execute() override;
};
