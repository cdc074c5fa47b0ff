/*
 * Get hands out one shared set of slots through ResetWithEngineInstance.
 */
#include "battle/session/hud/IngameHudHooks.h"

#include "core/app/EngineReset.h"

dw::IngameHudHooks& dw::IngameHudHooks::Get() { return dw::ResetWithEngineInstance<IngameHudHooks>(); }
