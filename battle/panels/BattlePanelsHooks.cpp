/*
 * Keeps the one shared hook table, tied to engine resets.
 */
#include "battle/panels/BattlePanelsHooks.h"

#include "core/app/EngineReset.h"

dw::BattlePanelsHooks& dw::BattlePanelsHooks::Get() { return dw::ResetWithEngineInstance<BattlePanelsHooks>(); }
