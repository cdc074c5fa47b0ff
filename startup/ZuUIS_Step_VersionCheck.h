#pragma once
// The version check. For now it ends at once: the server's initial settings,
// the update offer and the content server's choice come with the
// version-check step itself; until then the REST root and the content root
// stay as the build configured them.
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_VersionCheck : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::VersionCheck; }

protected:
    void _Execute() override;
};
