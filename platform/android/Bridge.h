#pragma once
// The Java side of the Android bridge, as a registry of handlers.
//
// There is no Java runtime here: every call that AndroidJavaClass /
// AndroidJavaObject make is answered by a handler the app or a test
// registered by class and method (or field) name. Without one the call
// raises AndroidJavaException "not available on this platform: <class>.<method>",
// which is what callers already catch for the engine's bridge errors, so on
// Linux every Android-only path takes its fallback.
//
// Decided:
// - Lookup order for a call: a handler registered for (class, method,
//   signature), then for (class, method) with any signature, then the
//   built-ins. Registered handlers therefore override built-ins.
// - Always built in: "java.util.HashMap" (constructor, put, get, containsKey,
//   size), keeping entries in insertion order so callers' maps can be read
//   back as sent; and calls on a proxy object, which reach its Invoke.
// - "Android device" mode (off by default, SetDeviceMode) adds the few
//   facts game code reads: "android.os.Build$VERSION".SDK_INT (the device
//   stand-in's SystemInfo::SdkLevel, so the engine's device facts and the
//   Java side tell one level), "android.os.Build$VERSION_CODES" FROYO 8 and
//   JELLY_BEAN_MR2 18,
//   "com.unity3d.player.UnityPlayer".currentActivity (an
//   "android.app.Activity"), the activity's getFilesDir() -> "java.io.File"
//   whose getCanonicalPath() is Application::PersistentDataPath(),
//   getPackageName(), getPackageManager().getPackageInfo(name, flags)
//   .versionCode (DeviceVersionCode, default 1), and runOnUiThread.
// - runOnUiThread posts the runnable to the current engine's main-thread
//   queue, so it runs at the next frame's queue drain, never inside the
//   call: the callers post and return at once, and the work they post
//   touches main-thread state.
// - Every call, construction and field access is logged (class, member,
//   arguments), whether answered or not, for tests to read.
// - Reset() clears handlers, fields, the log and the device mode; the
//   app's start-up and each test call it. The SDK level is the device's
//   (SystemInfo::Reset puts it back).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/android/JavaValue.h"
#include "platform/lib/Exceptions.h"

namespace pf::android {

// The bridge's error, named as the engine's Java exceptions reach C#.
PF_DECLARE_EXCEPTION(AndroidJavaException, Exception, "UnityEngine.AndroidJavaException");

enum class JavaCallKind { Static, Instance, Constructor, GetField, SetField, GetStaticField, SetStaticField };
const char* JavaCallKindName(JavaCallKind kind);

// What a handler sees.
struct JavaCall {
    JavaCallKind kind = JavaCallKind::Static;
    std::string className;
    std::string member;    // method or field name; "<init>" for constructors
    std::string signature; // "" unless the caller gave one
    JavaObjectRef self;    // the instance (instance calls, constructors, instance fields)
    JavaArgs args;
};

using JavaHandler = std::function<JavaValue(JavaCall&)>;
// Initialises `call.self` (its native state and fields) from the arguments.
using JavaConstructor = std::function<void(JavaCall&)>;
struct JavaField {
    std::function<JavaValue(JavaCall&)> get;
    // Without a setter the field is read-only: setting it raises the bridge error.
    std::function<void(JavaCall&, const JavaValue&)> set;
};

struct JavaCallRecord {
    JavaCallKind kind;
    std::string className;
    std::string member;
    std::string signature;
    JavaArgs args;
};

class Bridge {
public:
    Bridge() = delete;

    static void RegisterStatic(std::string className, std::string method, JavaHandler handler);
    static void RegisterStatic(std::string className, std::string method, std::string signature,
                               JavaHandler handler);
    static void RegisterInstance(std::string className, std::string method, JavaHandler handler);
    static void RegisterInstance(std::string className, std::string method, std::string signature,
                                 JavaHandler handler);
    static void RegisterConstructor(std::string className, JavaConstructor handler);
    // Instance and static fields share one table per class; the handler
    // sees `self` empty for static access.
    static void RegisterField(std::string className, std::string field, JavaField handler);
    // A plain stored field with an initial value, readable and writable.
    static void RegisterField(std::string className, std::string field, JavaValue initial);

    static void SetDeviceMode(bool on);
    static bool DeviceMode();
    static void SetDeviceVersionCode(int code);
    static int DeviceVersionCode();

    // A copy: calls may come from other threads.
    static std::vector<JavaCallRecord> CallLog();
    static void ClearCallLog();
    // Reads of a "java.util.HashMap" made through the bridge, in put order.
    static std::vector<std::pair<JavaValue, JavaValue>> HashMapEntries(const JavaObjectRef& map);

    static void Reset();

    // --- for AndroidJavaObject / AndroidJavaClass ---
    // Runs the call through the handlers; AndroidJavaException when none answers.
    static JavaValue Dispatch(JavaCall& call);
    // A new instance of `className` (no constructor run).
    static JavaObjectRef NewInstance(std::string className);
};

} // namespace pf::android
