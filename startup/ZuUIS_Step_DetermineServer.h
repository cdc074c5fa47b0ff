#pragma once
// The server choice in both start-up queues: it ends at once. The server
// type and the addresses stay those the version check left in ApiConstants
// (its fallback server, its content address); a developer build picks them
// with ZuUIS_Step_SelectServer instead, which no queue contains.
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_DetermineServer : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::DetermineServer; }

protected:
    void _Execute() override;
};
