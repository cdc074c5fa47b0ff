/*
 * Passes each reset callback on to the engine's static reset hooks.
 */
#include "core/app/EngineReset.h"

#include "platform/engine/Engine.h"

namespace dw {

void OnEngineReset(std::function<void()> reset) { pf::Engine::AddStaticResetHook(std::move(reset)); }

} // namespace dw
