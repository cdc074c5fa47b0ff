/*
 * Installs, resizes and closes the platform's cache through the Java bridge, and mirrors its
 * condition in three static values: whether the platform has it, whether one is installed, and the
 * size to use next. The first operation of a run fills these in through EnsureInitialised, and the
 * ones that touch Java stop early when the platform lacks the cache.
 */
#include "net/http/AndroidHttpResponseCache.h"

#include "core/log/ZuLogger.h"
#include "core/app/EngineReset.h"
#include "net/http/AndroidOsBuild.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/engine/Application.h"
#include "platform/lib/Files.h"

namespace Tolvane::Http {

namespace {
constexpr const char* kCacheClass = "android.net.http.HttpResponseCache";

// Disposes the bridge handle at the end of the scope, also on a failure.
struct Released {
    // A reference, so the handle must be declared before its Released and thus outlive it.
    pf::android::AndroidJavaObject& object;
    ~Released() { object.Dispose(); }
};
} // namespace

std::string AndroidHttpResponseCache::HttpCacheDirectory() {
    return pf::Files::Combine(pf::Application::TemporaryCachePath(), "http");
}

void AndroidHttpResponseCache::EnsureInitialised() {
    if (initialised) return;
    // Decided at the first use of a run; a test's engine teardown forgets it.
    static const bool resets = (dw::OnEngineReset(&AndroidHttpResponseCache::ResetForTests), true);
    (void)resets;
    const std::int32_t sdk = Android::AndroidOsBuild::SDK_INT();
    ZuLogger::Log("[Device] " + std::to_string(sdk) + " || [JELLY BEAN] " + std::to_string(18));
    enabledCache = sdk > 17;
    // Marked first: GetMaxSize and Install below are uses too.
    initialised = true;
    try {
        const std::int64_t installed = GetMaxSize();
        // Zero also means that the platform has no cache; Install then returns without doing
        // anything and enabled stays false.
        if (installed < 1) {
            Install();
        } else {
            enabled = true;
            lastCacheSize = installed;
        }
    } catch (...) {
        initialised = false;
        enabled = false;
        lastCacheSize = HttpCacheSize;
        throw;
    }
}

bool AndroidHttpResponseCache::Enabled() {
    EnsureInitialised();
    return enabled;
}

void AndroidHttpResponseCache::SetEnabled(bool value) {
    EnsureInitialised();
    if (!enabledCache || value == enabled) return;
    if (value)
        Install();
    else
        Close();
}

std::int64_t AndroidHttpResponseCache::MaxSize() {
    EnsureInitialised();
    return lastCacheSize;
}

// While no cache is installed the new size is just remembered for the next Install. Otherwise,
// going from 31457280 to 10485760 closes the old cache and installs one of 10485760 bytes. If that
// Install throws, enabled is already false and the new size is kept.
void AndroidHttpResponseCache::SetMaxSize(std::int64_t value) {
    EnsureInitialised();
    if (!enabledCache || value == lastCacheSize) return;
    lastCacheSize = value;
    if (enabled) {
        Close();
        Install();
    }
}

bool AndroidHttpResponseCache::EnabledCache() {
    EnsureInitialised();
    return enabledCache;
}

void AndroidHttpResponseCache::Install() { Install(HttpCacheDirectory(), lastCacheSize); }

// The folder and size apply to this call alone; lastCacheSize is not changed by them. The flag is
// set after Java has accepted the cache, so a failure leaves it as it was.
void AndroidHttpResponseCache::Install(const std::string& folder, std::int64_t size) {
    EnsureInitialised();
    if (!enabledCache) return;
    pf::android::AndroidJavaObject file("java.io.File", folder);
    Released releaseFile{file};
    pf::android::AndroidJavaClass cache(kCacheClass);
    Released releaseCache{cache};
    auto installed = cache.CallStatic<pf::android::AndroidJavaObject>("install", file, size);
    installed.Dispose();
    enabled = true;
}

namespace {
// Runs `method` on the installed cache, when there is one.
void OnInstalled(const char* method) {
    pf::android::AndroidJavaClass cache(kCacheClass);
    Released releaseCache{cache};
    auto installed = cache.CallStatic<pf::android::AndroidJavaObject>("getInstalled");
    Released releaseInstalled{installed};
    if (!installed.IsNull()) installed.Call(method);
}
} // namespace

void AndroidHttpResponseCache::Close() {
    EnsureInitialised();
    if (!enabledCache) return;
    OnInstalled("close");
    // Cleared even when no cache was found, but not when the bridge call threw before this point.
    enabled = false;
}

void AndroidHttpResponseCache::Delete() {
    EnsureInitialised();
    if (!enabledCache) return;
    OnInstalled("delete");
    enabled = false;
}

// Asks Java rather than lastCacheSize, which lets EnsureInitialised discover a cache that was
// installed before this class was first used.
std::int64_t AndroidHttpResponseCache::GetMaxSize() {
    EnsureInitialised();
    if (!enabledCache) return 0;
    pf::android::AndroidJavaClass cache(kCacheClass);
    Released releaseCache{cache};
    auto installed = cache.CallStatic<pf::android::AndroidJavaObject>("getInstalled");
    Released releaseInstalled{installed};
    return installed.IsNull() ? 0 : installed.Call<std::int64_t>("maxSize");
}

// Touches the C++ values alone. A cache still installed in Java stays there and is taken over at
// the next first use.
void AndroidHttpResponseCache::ResetForTests() {
    initialised = false;
    enabled = false;
    enabledCache = false;
    lastCacheSize = HttpCacheSize;
}

} // namespace Tolvane::Http
