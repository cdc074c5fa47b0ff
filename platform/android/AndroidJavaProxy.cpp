/*
 * Lets C++ code stand in for a Java interface. Subclasses add method bodies with DefineMethod,
 * JavaObject makes the instance that Java holds, and calls on that instance come back through
 * Invoke, which selects a body by name, argument count and kinds. The runnable proxy is the
 * smallest case: one run method wrapping an action.
 */
#include "platform/android/AndroidJavaProxy.h"

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/Bridge.h"
#include "platform/lib/Exceptions.h"

namespace pf::android {

AndroidJavaProxy::AndroidJavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}

AndroidJavaProxy::~AndroidJavaProxy() = default;

namespace {
// Not symmetric: an Int argument fits a Long parameter, but a Long argument does not fit an Int
// one.
bool Fits(JavaKind parameter, JavaKind given) {
    if (parameter == given) return true;
    if (given == JavaKind::Null)
        return parameter == JavaKind::String || parameter == JavaKind::ByteArray || parameter == JavaKind::Object ||
               parameter == JavaKind::StringArray;
    if (given == JavaKind::Int)
        return parameter == JavaKind::Long || parameter == JavaKind::Float || parameter == JavaKind::Double;
    return false;
}
} // namespace

JavaValue AndroidJavaProxy::Invoke(const std::string& method, const JavaArgs& args) {
    // Definition order decides between overloads that both fit: with (Long) defined before (Int),
    // an Int argument runs the Long body.
    for (const Overload& o : overloads_) {
        if (o.name != method || o.parameters.size() != args.size()) continue;
        bool fits = true;
        for (std::size_t i = 0; i < args.size() && fits; ++i) fits = Fits(o.parameters[i], args[i].Kind());
        if (fits) return o.body(args);
    }
    std::string kinds;
    for (const JavaValue& a : args) kinds += (kinds.empty() ? "" : ", ") + std::string(JavaKindName(a.Kind()));
    throw AndroidJavaException("no method " + method + "(" + kinds + ") in proxy of " + interfaceName_);
}

JavaValue AndroidJavaProxy::Invoke(const std::string& method, const std::vector<AndroidJavaObject>& javaArgs) {
    JavaArgs args;
    args.reserve(javaArgs.size());
    for (const AndroidJavaObject& o : javaArgs) args.emplace_back(o.Instance());
    return Invoke(method, args);
}

JavaObjectRef AndroidJavaProxy::JavaObject() {
    if (auto existing = object_.lock()) return existing;
    // Still empty while the constructor runs, as no shared_ptr owns the proxy yet.
    std::shared_ptr<AndroidJavaProxy> self = weak_from_this().lock();
    if (!self) throw InvalidOperationException("a proxy of " + interfaceName_ + " must be owned by a shared_ptr");
    JavaObjectRef object = Bridge::NewInstance(interfaceName_);
    object->proxy = std::move(self);
    // Held weakly here because the instance holds the proxy strongly; two strong references would
    // keep both alive forever.
    object_ = object;
    return object;
}

void AndroidJavaProxy::DefineMethod(std::string name, std::vector<JavaKind> parameters, Body body) {
    if (!body) throw ArgumentNullException("body of proxy method " + name);
    overloads_.push_back({std::move(name), std::move(parameters), std::move(body)});
}

AndroidJavaRunnableProxy::AndroidJavaRunnableProxy(AndroidJavaRunnable action)
    : AndroidJavaProxy("java.lang.Runnable"), action_(std::move(action)) {
    DefineMethod("run", {}, [this](const JavaArgs&) {
        Run();
        return JavaValue();
    });
}

void AndroidJavaRunnableProxy::Run() {
    // An empty action makes run do nothing instead of throwing bad_function_call.
    if (action_) action_();
}

} // namespace pf::android
