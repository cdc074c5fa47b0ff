/*
 * Turns handles and calls into JavaCall records and passes them to Bridge::Dispatch. Construction
 * makes the instance first and dispatches a constructor call on it; member calls go through one
 * checked path, which rejects disposed or null handles before the bridge sees them.
 */
#include "platform/android/AndroidJavaObject.h"

namespace pf::android {

AndroidJavaObject::AndroidJavaObject(ConstructTag, std::string className, JavaArgs args)
    : className_(std::move(className)) {
    JavaCall call;
    call.kind = JavaCallKind::Constructor;
    call.className = className_;
    call.member = "<init>";
    call.self = Bridge::NewInstance(className_);
    call.args = std::move(args);
    Bridge::Dispatch(call);
    // Moved only after the dispatch, which needs call.self to set up the instance; if it throws,
    // no handle comes into being.
    instance_ = std::move(call.self);
}

AndroidJavaObject::AndroidJavaObject(ClassTag, std::string className) : className_(std::move(className)) {}

AndroidJavaObject AndroidJavaObject::Wrap(JavaObjectRef instance) {
    AndroidJavaObject o;
    if (instance) o.className_ = instance->className;
    o.instance_ = std::move(instance);
    return o;
}

void AndroidJavaObject::Dispose() {
    instance_.reset();
    disposed_ = true;
}

JavaValue AndroidJavaObject::InvokeRaw(JavaCallKind kind, const std::string& member, const std::string& signature,
                                       JavaArgs args) {
    const std::string where = (className_.empty() ? std::string("<null>") : className_) + "." + member;
    if (disposed_) throw AndroidJavaException("object already disposed: " + where);
    const bool needsInstance = kind == JavaCallKind::Instance || kind == JavaCallKind::GetField ||
                               kind == JavaCallKind::SetField;
    if (needsInstance && !instance_) throw AndroidJavaException("call on a null object: " + where);
    // A null object has no class name, so this also stops static calls on it; a class handle has a
    // name and passes.
    if (className_.empty()) throw AndroidJavaException("call on a null object: " + where);
    JavaCall call;
    call.kind = kind;
    call.className = className_;
    call.member = member;
    call.signature = signature;
    if (needsInstance) call.self = instance_;
    call.args = std::move(args);
    return Bridge::Dispatch(call);
}

} // namespace pf::android
