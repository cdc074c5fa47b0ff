/*
 * Each method looks up its Java class afresh and makes a single static access, and the three
 * permission calls pass along the activity that GetOvikActivity reads at that moment. No Java
 * object is kept between calls.
 */
#include "startup/OvikAndroidPermissions.h"

#include "platform/android/AndroidJavaObject.h"

using pf::android::AndroidJavaClass;
using pf::android::AndroidJavaObject;

AndroidJavaObject OvikAndroidPermissions::GetOvikActivity() {
    AndroidJavaClass activityClass(ROOT_ACTIVITY_NAME);
    // Read again on each call, so nothing here holds on to an activity that has since been
    // replaced.
    return activityClass.GetStatic<AndroidJavaObject>("activity");
}

int OvikAndroidPermissions::GetAndroidPermissionStatus(const std::string& permission) {
    AndroidJavaClass engine(ENGINE_INTERFACE_CLASSNAME);
    return engine.CallStatic<int>("getPermissionStatus", GetOvikActivity(), permission);
}

void OvikAndroidPermissions::RequestAndroidPermissions(const std::vector<std::string>& permissions) {
    AndroidJavaClass engine(ENGINE_INTERFACE_CLASSNAME);
    engine.CallStatic("requestPermission", GetOvikActivity(), permissions);
}

bool OvikAndroidPermissions::GetAndroidShouldShowPermissionRationale(const std::string& permission) {
    AndroidJavaClass engine(ENGINE_INTERFACE_CLASSNAME);
    return engine.CallStatic<bool>("shouldShowRequestPermissionRationale", GetOvikActivity(), permission);
}
