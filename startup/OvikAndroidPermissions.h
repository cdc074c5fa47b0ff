#pragma once
// Android run-time permissions through the studio's Java utility class:
// status, request and the rationale question, each a static Java call with
// the running activity. A Java failure (on Linux: no handler registered for
// the call) reaches the caller as pf::android::AndroidJavaException.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace pf::android {
class AndroidJavaObject;
}

PF_ENUM(NativeAndroidPermissionStatus, int, (PERMISSION_GRANTED, 0), (PERMISSION_DENIED, -1));

// One answer of the Java side to a permission request.
struct AndroidPermissionRequestResult {
    std::string Permission;
    std::int32_t RawStatus = 0;
    bool NeverAskAgain = false; // set by the bridge, not sent by Java

    NativeAndroidPermissionStatus Status() const { return static_cast<NativeAndroidPermissionStatus>(RawStatus); }
};
PF_JSON_FIELDS(AndroidPermissionRequestResult, Permission, RawStatus);

class OvikAndroidPermissions {
public:
    static constexpr const char* GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
    static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* READ_CONTACTS = "android.permission.READ_CONTACTS";
    static constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr const char* ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* ACCESS_NETWORK_STATE = "android.permission.ACCESS_NETWORK_STATE";
    static constexpr const char* ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
    static constexpr const char* CAMERA = "android.permission.CAMERA";
    static constexpr const char* GET_TASKS = "android.permission.GET_TASKS";
    static constexpr const char* INTERNET = "android.permission.INTERNET";
    static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr const char* SEND_SMS = "android.permission.SEND_SMS";

    struct PermissionGroups {
        static constexpr const char* CALENDAR = "android.permission-group.CALENDAR";
        static constexpr const char* CAMERA = "android.permission-group.CAMERA";
        static constexpr const char* CONTACTS = "android.permission-group.CONTACTS";
        static constexpr const char* LOCATION = "android.permission-group.LOCATION";
        static constexpr const char* MICROPHONE = "android.permission-group.MICROPHONE";
        static constexpr const char* PHONE = "android.permission-group.PHONE";
        static constexpr const char* SENSORS = "android.permission-group.SENSORS";
        static constexpr const char* SMS = "android.permission-group.SMS";
        static constexpr const char* STORAGE = "android.permission-group.STORAGE";
    };

    enum class StatusResponse : int {
        PLATFORM_NOT_SUPPORTED = -1,
        PERMISSION_RESPONSE_GRANTED = 0,
        PERMISSION_RESPONSE_PROVIDE_RATIONALE = 1,
        PERMISSION_RESPONSE_CAN_REQUEST = 2,
    };

    // The studio's Java classes, by their fully qualified names.
    static constexpr const char* ROOT_ACTIVITY_NAME = "com.duskwarden.engine.OvikEngineActivity";
    static constexpr const char* ENGINE_INTERFACE_CLASSNAME = "com.duskwarden.engine.EngineInterface";

    // The running activity: the static field `activity` of the studio's activity class.
    pf::android::AndroidJavaObject GetOvikActivity();
    // 0 granted, -1 denied.
    int GetAndroidPermissionStatus(const std::string& permission);
    // The answer arrives later through OvikAndroidLibsBridge::AndroidPermissionCallback.
    void RequestAndroidPermissions(const std::vector<std::string>& permissions);
    bool GetAndroidShouldShowPermissionRationale(const std::string& permission);
};
