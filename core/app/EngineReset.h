#pragma once
// Game state that lives for the whole run (singletons, hook tables) returns
// to its start at the engine's static reset: a test's engine teardown, or the
// end of the run. Registration is once per process: call these where the
// state is first made.
#include <functional>

namespace dw {

void OnEngineReset(std::function<void()> reset);

// `value` = T{} at each engine static reset.
template <class T>
void ResetWithEngine(T& value) {
    OnEngineReset([&value] { value = T{}; });
}

// The one process-wide T (a hook table), back to T{} at each engine static reset.
template <class T>
T& ResetWithEngineInstance() {
    static T value;
    static const bool resets = (ResetWithEngine(value), true);
    (void)resets;
    return value;
}

} // namespace dw
