/*
 * Returns the shared hook table, held in an instance tied to the engine reset.
 */
#include "battle/session/skills/SearchHooks.h"

#include "core/app/EngineReset.h"

dw::SearchHooks& dw::SearchHooks::Get() { return dw::ResetWithEngineInstance<SearchHooks>(); }
