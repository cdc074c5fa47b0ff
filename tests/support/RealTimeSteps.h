#pragma once
// Real sockets need real time: tests against the development server step the
// engine one frame at a time, with a short sleep between frames, until the
// condition holds or the cap has passed.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Engine.h"

namespace dwtest {

// A frame of `frameSeconds` (0 holds the game clock where it is, for a test
// whose animation must not move on while a reply is awaited).
inline bool StepUntilReal(pf::Engine& engine, const std::function<bool()>& done, double capSeconds = 5.0,
                          float frameSeconds = 0.016f) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
    while (std::chrono::steady_clock::now() < until) {
        engine.Step(frameSeconds);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

} // namespace dwtest
