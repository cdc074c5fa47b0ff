#pragma once
// The type a start-up step reports when it ends (ZuUIS_StepBase::End); the
// start screen runs the next step only when the report names the step that
// is running. The numbers are the game's (10 is unused).
#include <cstdint>

#include "platform/lib/EnumTable.h"

PF_ENUM(E_STEP_TYPE, std::int32_t, (OBB, 0), (Logo, 1), (SelectServer, 2), (VersionCheck, 3), (DetermineServer, 4),
        (IntializePlugin, 5), (InitOmbrel, 6), (InitMobtech, 7), (LoginRequest, 8), (TermsAgree, 9),
        (ResourceDown, 11), (GameTextLoad, 12), (GameDBLoad, 13), (PromotionInfoLoad, 14), (ScenarioRequest, 15),
        (Push, 16), (None, 17));
