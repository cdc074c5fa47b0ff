/*
 * Hands out the one shared hook table through ResetWithEngineInstance.
 */
#include "battle/session/panels/PanelTooltipHooks.h"

#include "core/app/EngineReset.h"

dw::PanelTooltipHooks& dw::PanelTooltipHooks::Get() { return dw::ResetWithEngineInstance<PanelTooltipHooks>(); }
