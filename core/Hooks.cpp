/*
 * Hands out the one CoreHooks table, emptied at each engine static reset.
 */
#include "core/Hooks.h"

#include "core/app/EngineReset.h"

namespace dw {

CoreHooks& CoreHooks::Get() { return ResetWithEngineInstance<CoreHooks>(); }

} // namespace dw
