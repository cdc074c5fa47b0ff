/*
 * Hands out the hook table that ResetWithEngineInstance keeps for this type.
 */
#include "battle/connection/client/IngameClientHooks.h"

#include "core/app/EngineReset.h"

dw::IngameClientHooks& dw::IngameClientHooks::Get() { return dw::ResetWithEngineInstance<IngameClientHooks>(); }
