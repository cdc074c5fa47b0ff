#pragma once
// The priority of the engine's background (asynchronous) loading, as game
// code sets it to keep frames smooth while content streams in. Headless
// loads take the frames AssetLoader gives them whatever the value; it is
// kept so callers and tests can read what was asked.
namespace pf {

// Numbered as game code expects.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class BackgroundLoading {
public:
    static ThreadPriority Priority();
    static void SetPriority(ThreadPriority priority);
};

} // namespace pf
