/*
 * Holds the shared slot table, renewed with each engine static reset.
 */
#include "battle/facade/IngameActionHooks.h"

#include "core/app/EngineReset.h"

dw::IngameActionHooks& dw::IngameActionHooks::Get() { return dw::ResetWithEngineInstance<IngameActionHooks>(); }
