/*
 * Reads static int fields of Java classes, with one helper behind both lookups. Nothing is cached
 * here, so repeated calls cross the bridge again.
 */
#include "net/http/AndroidOsBuild.h"

#include "platform/android/AndroidJavaObject.h"

namespace Tolvane::Android {

namespace {
std::int32_t StaticInt(const char* className, const std::string& field) {
    pf::android::AndroidJavaClass cls(className);
    struct Release {
        pf::android::AndroidJavaClass& cls;
        // Runs after the value is read, and also when GetStatic throws.
        ~Release() { cls.Dispose(); }
    } release{cls};
    return cls.GetStatic<std::int32_t>(field);
}
} // namespace

std::int32_t AndroidOsBuild::SDK_INT() { return StaticInt("android.os.Build$VERSION", "SDK_INT"); }

std::int32_t AndroidOsBuild::GetVersionCode(const std::string& name) {
    return StaticInt("android.os.Build$VERSION_CODES", name);
}

} // namespace Tolvane::Android
