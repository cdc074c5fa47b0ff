#pragma once
// The game-data step: initialises the sound manager, then loads the game-data
// tables (GameDBLoader::Load) and shows their progress on the start screen's
// bar until the loader is initialised; the bar reads 1 when the step ends.
//
// The routine: 0.5 s, the loader's Load, 0.5 s, the text of "게임을
// 초기화하고 있습니다." in the download label and an empty progress label,
// then once a frame the loader's state. A failing table is the loader's to
// handle (its box and reload); the step only waits.
#include "platform/engine/Routine.h"
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_GameDBLoad : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::GameDBLoad; }
    pf::Routine LoadGameDB();

protected:
    void _Execute() override;
};
