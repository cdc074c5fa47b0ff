#pragma once
// A step in no queue that ends at once; registered so a build's scene can
// carry it.
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_InitOmbrel : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::InitOmbrel; }

protected:
    void _Execute() override { End(); }
};
