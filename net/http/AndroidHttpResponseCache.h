#pragma once
// The Android platform's HTTP response cache ("android.net.http.HttpResponseCache"),
// one for the process, installed in the "http" folder of the application's
// temporary cache. The platform offers it from SDK level 18 on; below that
// every operation does nothing (GetMaxSize gives 0) and CanCache of the
// Android transport is false. Main thread.
//
// On first use it logs the SDK level, decides whether the platform offers the
// cache, and asks for the size of a cache already installed: with none (a
// size below 1) it installs one of lastCacheSize bytes, otherwise it takes
// that cache as its own.
//
// Decided:
// - close and delete are methods of the installed cache in Java (not
//   statics): Close and Delete call them on what getInstalled gives, and do
//   nothing more when none is installed.
// - Failures of the bridge are raised to the caller. One during the first use
//   leaves it undone, so the next use tries again.
#include <cstdint>
#include <string>

namespace Tolvane::Http {

class AndroidHttpResponseCache {
public:
    AndroidHttpResponseCache() = delete;

    static constexpr std::int64_t HttpCacheSize = 31457280; // 30 MiB
    // The application's temporary-cache folder combined with "http".
    static std::string HttpCacheDirectory();

    // A cache is installed.
    static bool Enabled();
    // True installs, false closes; only on a change.
    static void SetEnabled(bool value);
    // The size to install with.
    static std::int64_t MaxSize();
    // A different value is kept and, while enabled, the cache is closed and installed again with it.
    static void SetMaxSize(std::int64_t value);
    // The platform offers the cache (SDK level above 17).
    static bool EnabledCache();

    static void Install();
    static void Install(const std::string& folder, std::int64_t size);
    static void Close();
    static void Delete();
    // The installed cache's maximum size; 0 when none is installed or offered.
    static std::int64_t GetMaxSize();

    // Forgets the first use (tests; also at the engine's static reset).
    static void ResetForTests();

private:
    static void EnsureInitialised();
    static inline bool initialised = false;
    static inline bool enabled = false;
    static inline bool enabledCache = false;
    static inline std::int64_t lastCacheSize = HttpCacheSize;
};

} // namespace Tolvane::Http
