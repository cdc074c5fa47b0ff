#pragma once
// A process-wide value of the canvas system (a list of the enabled things of
// one kind, a count) that the engine's static reset sets back to where it
// started: the reset destroys every object that was in it first. `Tag` tells
// the values apart.
#include "platform/engine/Engine.h"

namespace pf::canvas {

template <class T, class Tag>
T& EngineState() {
    static T value{};
    static const bool hooked = (Engine::AddStaticResetHook([] { value = T{}; }), true);
    (void)hooked;
    return value;
}

} // namespace pf::canvas
