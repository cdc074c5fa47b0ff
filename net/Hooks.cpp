/*
 * Hands out the shared NetHooks instance, whose lifetime follows the engine reset.
 */
#include "net/Hooks.h"

#include "core/app/EngineReset.h"

namespace dw {

NetHooks& NetHooks::Get() { return ResetWithEngineInstance<NetHooks>(); }

} // namespace dw
