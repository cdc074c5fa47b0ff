#pragma once
// The push set-up, the last step of the start-up: when the player allows push
// messages, the push handler registers and the step ends once the handler is
// done (with the Android handler, at once); otherwise the step ends at once.
//
// The handler is a ZuPushHandler_Android on the step's child "IPushHandler",
// added when the step is created. Decided: the start screen's builder makes
// no such child, so the step makes it when it is missing.
#include "platform/engine/Routine.h"
#include "startup/ZuUIS_StepBase.h"

class IPushHandler;

class ZuUIS_Step_Push : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::Push; }

    IPushHandler* p_pushHandler() const { return _iPushHandler; }

    pf::Routine WaitRegisterPush(IPushHandler* handler);

protected:
    void _OnCreate() override;
    void _Execute() override;

private:
    IPushHandler* _iPushHandler = nullptr; // a component of the step's own child
};
