/*
 * Answers Java calls made by name with C++ handlers, keeping the handler tables, call log and
 * device settings in one process-wide state behind a mutex. Dispatch logs each call, then tries
 * registered methods and constructors, registered fields, the built-in hash map, the target's
 * proxy and the device built-ins, in that order; a call that none of them takes raises
 * AndroidJavaException. A built-in returns false to pass the call on, and a registered handler
 * overrides the built-in answer. Handlers are copied out and run with the state unlocked, so they
 * can make bridge calls themselves.
 */
#include "platform/android/Bridge.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/android/AndroidJavaProxy.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SystemInfo.h"

namespace pf::android {

const char* JavaCallKindName(JavaCallKind kind) {
    switch (kind) {
    case JavaCallKind::Static: return "static";
    case JavaCallKind::Instance: return "instance";
    case JavaCallKind::Constructor: return "constructor";
    case JavaCallKind::GetField: return "get";
    case JavaCallKind::SetField: return "set";
    case JavaCallKind::GetStaticField: return "get static";
    case JavaCallKind::SetStaticField: return "set static";
    }
    return "?";
}

namespace {

constexpr const char* kHashMap = "java.util.HashMap";
constexpr const char* kPlayer = "com.unity3d.player.UnityPlayer";
constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kFile = "java.io.File";
constexpr const char* kPackageManager = "android.content.pm.PackageManager";
constexpr const char* kPackageInfo = "android.content.pm.PackageInfo";

// Entries sit in a list in insertion order and are searched by JavaValue equality, so a lookup
// takes time linear in the size. The map has its own mutex, separate from the bridge state.
struct HashMapState {
    std::mutex mutex;
    std::vector<std::pair<JavaValue, JavaValue>> entries;
};

// One mutex guards all of it. It is not recursive, so a function that holds it must not call
// another that locks it.
struct State {
    std::mutex mutex;
    std::unordered_map<std::string, JavaHandler> methods; // "S|cls|m|sig" / "I|cls|m|sig"
    std::unordered_map<std::string, JavaConstructor> constructors;
    std::unordered_map<std::string, JavaField> fields; // "cls|field"
    std::vector<JavaCallRecord> log;
    bool deviceMode = false;
    int versionCode = 1;
    JavaObjectRef activity;
};

State& S() {
    static State state;
    return state;
}

// Static and instance methods of one name get separate keys, and an empty signature leaves a
// trailing bar: instance method read of class A becomes I|A|read| in the table.
std::string MethodKey(char kind, const std::string& cls, const std::string& method, const std::string& sig) {
    return std::string(1, kind) + "|" + cls + "|" + method + "|" + sig;
}

std::string FieldKey(const std::string& cls, const std::string& field) { return cls + "|" + field; }

[[noreturn]] void NotAvailable(const JavaCall& call) {
    throw AndroidJavaException("not available on this platform: " + call.className + "." + call.member);
}

// The message counts from one: index 1 on a call with one argument reports that it needs 2
// argument(s), got 1.
const JavaValue& Arg(const JavaCall& call, std::size_t index) {
    if (index >= call.args.size())
        throw AndroidJavaException(call.className + "." + call.member + " needs " + std::to_string(index + 1) +
                                   " argument(s), got " + std::to_string(call.args.size()));
    return call.args[index];
}

// A null reference and an instance without native state end in the same exception. The returned
// shared_ptr keeps the entries alive while the caller uses them.
std::shared_ptr<HashMapState> MapOf(const JavaObjectRef& self) {
    auto state = std::static_pointer_cast<HashMapState>(self ? self->native : nullptr);
    if (!state) throw AndroidJavaException("not a java.util.HashMap made through the bridge");
    return state;
}

// Java's HashMap: put returns the previous value (null when new).
bool HashMapBuiltIn(JavaCall& call, JavaValue& result) {
    if (call.className != kHashMap) return false;
    if (call.kind == JavaCallKind::Constructor) {
        call.self->native = std::make_shared<HashMapState>();
        return true;
    }
    if (call.kind != JavaCallKind::Instance) return false;
    auto map = MapOf(call.self);
    std::lock_guard lock(map->mutex);
    auto find = [&](const JavaValue& key) {
        for (auto it = map->entries.begin(); it != map->entries.end(); ++it)
            if (it->first == key) return it;
        return map->entries.end();
    };
    if (call.member == "put") {
        // Both arguments are checked before the map changes, so a put with one argument throws and
        // leaves the map as it was.
        const JavaValue& key = Arg(call, 0);
        const JavaValue& value = Arg(call, 1);
        auto it = find(key);
        if (it == map->entries.end()) {
            map->entries.emplace_back(key, value);
            result = JavaValue();
        } else {
            // Copied out before the overwrite; the other order would return the new value. Putting
            // a=1 and then a=2 returns null, then 1, and the size stays 1.
            result = it->second;
            it->second = value;
        }
        return true;
    }
    if (call.member == "get") {
        auto it = find(Arg(call, 0));
        // A missing key and a key stored with null both give null; containsKey tells them apart.
        result = it == map->entries.end() ? JavaValue() : it->second;
        return true;
    }
    if (call.member == "containsKey") {
        result = JavaValue(find(Arg(call, 0)) != map->entries.end());
        return true;
    }
    if (call.member == "size") {
        result = JavaValue(static_cast<std::int32_t>(map->entries.size()));
        return true;
    }
    return false;
}

// Made on first use and kept until Reset, so repeated reads of currentActivity give the same
// instance.
JavaObjectRef Activity() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.activity) {
        s.activity = std::make_shared<JavaInstance>();
        s.activity->className = kActivity;
    }
    return s.activity;
}

bool DeviceBuiltIn(JavaCall& call, JavaValue& result) {
    State& s = S();
    {
        // The lock covers just the mode check: Activity and DeviceVersionCode, used below, lock
        // the same mutex and would deadlock if it were still held.
        std::lock_guard lock(s.mutex);
        if (!s.deviceMode) return false;
    }
    const std::string& cls = call.className;
    const std::string& m = call.member;
    if (call.kind == JavaCallKind::GetStaticField) {
        if (cls == "android.os.Build$VERSION" && m == "SDK_INT") {
            result = JavaValue(static_cast<std::int32_t>(SystemInfo::SdkLevel()));
            return true;
        }
        if (cls == "android.os.Build$VERSION_CODES" && (m == "FROYO" || m == "JELLY_BEAN_MR2")) {
            result = JavaValue(static_cast<std::int32_t>(m == "FROYO" ? 8 : 18));
            return true;
        }
        if (cls == kPlayer && m == "currentActivity") {
            result = JavaValue(Activity());
            return true;
        }
        return false;
    }
    if (call.kind == JavaCallKind::GetField && cls == kPackageInfo && m == "versionCode") {
        result = JavaValue(Bridge::DeviceVersionCode());
        return true;
    }
    if (call.kind != JavaCallKind::Instance) return false;
    if (cls == kActivity) {
        if (m == "getFilesDir") {
            JavaObjectRef file = Bridge::NewInstance(kFile);
            file->native = std::make_shared<std::string>(Application::PersistentDataPath());
            result = JavaValue(file);
            return true;
        }
        if (m == "getPackageName") {
            result = JavaValue(Application::Identifier());
            return true;
        }
        if (m == "getPackageManager") {
            result = JavaValue(Bridge::NewInstance(kPackageManager));
            return true;
        }
        if (m == "runOnUiThread") {
            JavaObjectRef runnable = Arg(call, 0).AsObject(cls + "." + m);
            if (!runnable || !runnable->proxy) throw AndroidJavaException("runOnUiThread needs a runnable");
            // Captured by shared_ptr so that the proxy stays alive for the posted action even if
            // the caller drops its handle.
            std::shared_ptr<AndroidJavaProxy> proxy = runnable->proxy;
            Engine::Require().MainThread().Post([proxy] { proxy->Invoke("run", JavaArgs{}); });
            result = JavaValue();
            return true;
        }
        return false;
    }
    if (cls == kFile && (m == "getCanonicalPath" || m == "getAbsolutePath" || m == "getPath")) {
        auto path = std::static_pointer_cast<std::string>(call.self->native);
        // A file whose constructor handler stored nothing in native has no path here, so the call
        // is left unanswered and Dispatch raises the not-available error.
        if (!path) return false;
        result = JavaValue(*path);
        return true;
    }
    if (cls == kPackageManager && m == "getPackageInfo") {
        // The arguments are ignored and the instance carries no data; its versionCode is answered
        // by the GetField case above, from the setting at the time of the read.
        result = JavaValue(Bridge::NewInstance(kPackageInfo));
        return true;
    }
    return false;
}

bool FieldCall(JavaCall& call, JavaValue& result) {
    const bool get = call.kind == JavaCallKind::GetField || call.kind == JavaCallKind::GetStaticField;
    const bool set = call.kind == JavaCallKind::SetField || call.kind == JavaCallKind::SetStaticField;
    if (!get && !set) return false;
    // Copied under the lock and called after it, so a getter or setter may use the bridge, and
    // replacing the registration cannot destroy it in the middle of a call.
    JavaField field;
    {
        State& s = S();
        std::lock_guard lock(s.mutex);
        auto it = s.fields.find(FieldKey(call.className, call.member));
        if (it == s.fields.end()) return false;
        field = it->second;
    }
    if (get) {
        if (!field.get) return false;
        result = field.get(call);
        return true;
    }
    // An unregistered field passes to the next step, but a registered one without a setter stops
    // here with an error.
    if (!field.set) throw AndroidJavaException("field is read-only: " + call.className + "." + call.member);
    field.set(call, Arg(call, 0));
    result = JavaValue();
    return true;
}

} // namespace

void Bridge::RegisterStatic(std::string className, std::string method, JavaHandler handler) {
    RegisterStatic(std::move(className), std::move(method), {}, std::move(handler));
}

// An empty handler is refused at once, because Dispatch would treat it as no registration at all.
// Registering the same class, method and signature again replaces the earlier handler.
void Bridge::RegisterStatic(std::string className, std::string method, std::string signature, JavaHandler handler) {
    if (!handler) throw ArgumentNullException("handler for " + className + "." + method);
    std::lock_guard lock(S().mutex);
    S().methods[MethodKey('S', className, method, signature)] = std::move(handler);
}

void Bridge::RegisterInstance(std::string className, std::string method, JavaHandler handler) {
    RegisterInstance(std::move(className), std::move(method), {}, std::move(handler));
}

void Bridge::RegisterInstance(std::string className, std::string method, std::string signature,
                              JavaHandler handler) {
    if (!handler) throw ArgumentNullException("handler for " + className + "." + method);
    std::lock_guard lock(S().mutex);
    S().methods[MethodKey('I', className, method, signature)] = std::move(handler);
}

void Bridge::RegisterConstructor(std::string className, JavaConstructor handler) {
    if (!handler) throw ArgumentNullException("constructor handler for " + className);
    std::lock_guard lock(S().mutex);
    S().constructors[className] = std::move(handler);
}

void Bridge::RegisterField(std::string className, std::string field, JavaField handler) {
    // The getter is required, while a missing setter makes the field read-only.
    if (!handler.get) throw ArgumentNullException("getter for " + className + "." + field);
    std::lock_guard lock(S().mutex);
    S().fields[FieldKey(className, field)] = std::move(handler);
}

void Bridge::RegisterField(std::string className, std::string field, JavaValue initial) {
    // Static access uses the shared cell; each instance gets its own cell on
    // first write, reading the shared value until then.
    auto shared = std::make_shared<JavaValue>(std::move(initial));
    // Both closures share the cell and this mutex, which live as long as a copy of either closure
    // does.
    auto guard = std::make_shared<std::mutex>();
    JavaField f;
    f.get = [shared, guard, field](JavaCall& call) {
        // Static access carries no self and goes straight to the shared cell. With an initial
        // value of 5, writing 7 through one instance makes that instance read 7, while static
        // reads and instances not yet written still give 5.
        if (call.self) {
            std::lock_guard lock(call.self->mutex);
            auto it = call.self->fields.find(field);
            if (it != call.self->fields.end()) return *it->second;
        }
        std::lock_guard lock(*guard);
        return *shared;
    };
    f.set = [shared, guard, field](JavaCall& call, const JavaValue& value) {
        if (call.self) {
            std::lock_guard lock(call.self->mutex);
            call.self->fields[field] = std::make_shared<JavaValue>(value);
            return;
        }
        std::lock_guard lock(*guard);
        *shared = value;
    };
    RegisterField(std::move(className), field, std::move(f));
}

void Bridge::SetDeviceMode(bool on) {
    std::lock_guard lock(S().mutex);
    S().deviceMode = on;
}

bool Bridge::DeviceMode() {
    std::lock_guard lock(S().mutex);
    return S().deviceMode;
}

void Bridge::SetDeviceVersionCode(int code) {
    std::lock_guard lock(S().mutex);
    S().versionCode = code;
}

int Bridge::DeviceVersionCode() {
    std::lock_guard lock(S().mutex);
    return S().versionCode;
}

// A copy taken under the lock, so calls dispatched later do not change what the caller holds.
std::vector<JavaCallRecord> Bridge::CallLog() {
    std::lock_guard lock(S().mutex);
    return S().log;
}

void Bridge::ClearCallLog() {
    std::lock_guard lock(S().mutex);
    S().log.clear();
}

std::vector<std::pair<JavaValue, JavaValue>> Bridge::HashMapEntries(const JavaObjectRef& map) {
    auto state = MapOf(map);
    std::lock_guard lock(state->mutex);
    return state->entries;
}

// Instances that callers hold stay alive; only the bridge's own references go, and the next
// currentActivity read in device mode makes a new activity.
void Bridge::Reset() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.methods.clear();
    s.constructors.clear();
    s.fields.clear();
    s.log.clear();
    s.deviceMode = false;
    s.versionCode = 1;
    s.activity.reset();
}

JavaObjectRef Bridge::NewInstance(std::string className) {
    auto instance = std::make_shared<JavaInstance>();
    instance->className = std::move(className);
    return instance;
}

JavaValue Bridge::Dispatch(JavaCall& call) {
    State& s = S();
    JavaHandler handler;
    JavaConstructor constructor;
    {
        std::lock_guard lock(s.mutex);
        // Logged before the lookup, so calls that go on to fail are recorded too.
        s.log.push_back({call.kind, call.className, call.member, call.signature, call.args});
        if (call.kind == JavaCallKind::Static || call.kind == JavaCallKind::Instance) {
            const char k = call.kind == JavaCallKind::Static ? 'S' : 'I';
            auto it = s.methods.find(MethodKey(k, call.className, call.member, call.signature));
            if (it == s.methods.end() && !call.signature.empty())
                it = s.methods.find(MethodKey(k, call.className, call.member, {}));
            if (it != s.methods.end()) handler = it->second;
        } else if (call.kind == JavaCallKind::Constructor) {
            auto it = s.constructors.find(call.className);
            if (it != s.constructors.end()) constructor = it->second;
        }
    }
    // Handlers run outside the lock: they may call back into the bridge.
    if (handler) return handler(call);
    if (constructor) {
        // This replaces the built-in constructor, so a handler registered for the hash map class
        // must set up native itself or the built-in map methods throw.
        constructor(call);
        return JavaValue();
    }
    JavaValue result;
    if (FieldCall(call, result)) return result;
    if (HashMapBuiltIn(call, result)) return result;
    if (call.kind == JavaCallKind::Instance && call.self && call.self->proxy)
        return call.self->proxy->Invoke(call.member, call.args);
    if (DeviceBuiltIn(call, result)) return result;
    NotAvailable(call);
}

} // namespace pf::android
