/*
 * Holds the switch in a static flag worked out lazily: the getter and the setter both pass through
 * EnsureInitialised, which itself ends by calling the setter.
 */
#include "net/http/AndroidHttpKeepAlive.h"

#include <exception>

#include "core/app/EngineReset.h"
#include "net/http/AndroidOsBuild.h"
#include "net/http/LibraryLog.h"
#include "platform/android/AndroidJavaObject.h"

namespace Tolvane::Http {

void AndroidHttpKeepAlive::EnsureInitialised() {
    if (initialised) return;
    // Decided at the first use of a run; a test's engine teardown forgets it.
    static const bool resets = (dw::OnEngineReset(&AndroidHttpKeepAlive::ResetForTests), true);
    (void)resets;
    const bool supported = Android::AndroidOsBuild::SDK_INT() >= Android::AndroidOsBuild::GetVersionCode("FROYO");
    // Marked before SetEnabled runs, because SetEnabled calls EnsureInitialised again and would
    // otherwise recurse without end. If reading the SDK level throws, this line is not reached.
    // With enabled put to true first, a supported device changes nothing and an older one writes
    // "false".
    initialised = true;
    enabled = true;
    SetEnabled(supported);
}

bool AndroidHttpKeepAlive::Enabled() {
    EnsureInitialised();
    return enabled;
}

void AndroidHttpKeepAlive::SetEnabled(bool value) {
    EnsureInitialised();
    if (value == enabled) return;
    enabled = value;
    try {
        pf::android::AndroidJavaClass system("java.lang.System");
        system.CallStatic<pf::android::JavaValue>("setProperty", "http.keepAlive", value ? "true" : "false");
        system.Dispose();
    } catch (const std::exception& e) {
        Log::Logger::Exception(e);
    }
}

void AndroidHttpKeepAlive::ResetForTests() {
    initialised = false;
    enabled = true;
}

} // namespace Tolvane::Http
