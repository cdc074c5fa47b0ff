#pragma once
// The device's Android build facts, read through the Java bridge: the SDK
// level ("android.os.Build$VERSION".SDK_INT) and the level a version code
// names ("android.os.Build$VERSION_CODES", e.g. "FROYO"). Each read releases
// the bridge object it used; a failure of the bridge (off Android every call
// fails) is raised to the caller as the bridge's AndroidJavaException.
#include <cstdint>
#include <string>

namespace Tolvane::Android {

class AndroidOsBuild {
public:
    AndroidOsBuild() = delete;

    static std::int32_t SDK_INT();
    static std::int32_t GetVersionCode(const std::string& name);
};

} // namespace Tolvane::Android
