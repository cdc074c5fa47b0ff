#pragma once
// The game-text step: ends at once when the game texts are loaded already
// (an earlier start-up of the run); otherwise asks the text database to load
// them from the downloaded bundles and checks once a frame until they are
// there.
#include "platform/engine/Routine.h"
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_GameTextLoad : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::GameTextLoad; }
    pf::Routine LoadGameText();

protected:
    void _Execute() override;
};
