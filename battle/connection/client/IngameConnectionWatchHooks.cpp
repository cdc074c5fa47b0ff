/*
 * Hands out the shared hooks table, whose lifetime ResetWithEngineInstance manages.
 */
#include "battle/connection/client/IngameConnectionWatchHooks.h"

#include "core/app/EngineReset.h"

dw::IngameConnectionWatchHooks& dw::IngameConnectionWatchHooks::Get() {
    return dw::ResetWithEngineInstance<IngameConnectionWatchHooks>();
}
