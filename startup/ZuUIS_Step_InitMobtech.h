#pragma once
// The SMS and QQ sign-in kit's set-up, in the full and the signed-in queues:
// waits 1 s, initialises ZuMobtechManager (it binds the SMS kit's results to
// the manager's events), waits 2 s more and ends. The step takes 3 s of
// scaled game time, which the login after it relies on: the kit has settled
// before the sign-in boxes ask it for anything.
//
// Decided: the manager is initialised only when the start screen holds the
// kit's plug-in object (p_mobtechObj). A build without that built-in
// resource has no SMS sign-in, so the step only logs a warning and still
// takes its 3 s and ends: the start-up carries on with the other sign-ins.
#include "platform/engine/Routine.h"
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_InitMobtech : public ZuUIS_StepBase {
public:
    static constexpr float kWaitBefore = 1.0f; // seconds before the kit's set-up
    static constexpr float kWaitAfter = 2.0f;  // seconds after it, before End

    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::InitMobtech; }

    pf::Routine MobtechInit();

protected:
    void _Execute() override;
};
