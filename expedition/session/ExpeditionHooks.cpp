/*
 * Gives registration and scene loading the same hook set, held by ResetWithEngineInstance.
 */
#include "expedition/session/ExpeditionHooks.h"

#include "core/app/EngineReset.h"

dw::ExpeditionHooks& dw::ExpeditionHooks::Get() { return dw::ResetWithEngineInstance<ExpeditionHooks>(); }
