/*
 * Gives all modules one shared back-key status, reset with the engine.
 */
#include "core/app/BackKeyStatus.h"

#include "core/app/EngineReset.h"

namespace dw {

// Bind the result to a reference; writes to a copy are lost.
BackKeyStatus& BackKeyStatusInScence() { return ResetWithEngineInstance<BackKeyStatus>(); }

} // namespace dw
