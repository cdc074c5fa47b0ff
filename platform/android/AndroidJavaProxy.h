#pragma once
// A Java interface implemented in C++, and runnables handed to Java.
//
// Java calls reach Invoke(method, args). The default Invoke picks, among
// the methods the subclass defined under that name, the first whose
// parameter kinds fit the arguments, so overloads such as
// onResult(int, int, String) and onResult(String, int, String) live side by
// side. A fit is the same kind, null for a String/byte[]/object parameter,
// or an int for a long/float/double one. No fit: AndroidJavaException.
// A subclass overriding Invoke should add `using AndroidJavaProxy::Invoke;`
// to keep the Java-object overload visible.
//
// Proxies are held by std::shared_ptr (use std::make_shared); the Java
// object that stands for a proxy holds it alive while Java holds that object.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/android/JavaValue.h"

namespace pf::android {

class AndroidJavaObject;

class AndroidJavaProxy : public std::enable_shared_from_this<AndroidJavaProxy> {
public:
    using Body = std::function<JavaValue(const JavaArgs&)>;

    explicit AndroidJavaProxy(std::string interfaceName);
    virtual ~AndroidJavaProxy();
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    const std::string& InterfaceName() const { return interfaceName_; }

    virtual JavaValue Invoke(const std::string& method, const JavaArgs& args);
    // Java objects as arguments: each becomes an object value, then as above.
    JavaValue Invoke(const std::string& method, const std::vector<AndroidJavaObject>& javaArgs);

    // The Java object that stands for this proxy (the same one while any
    // holder keeps it). Needs the proxy to be owned by a shared_ptr.
    JavaObjectRef JavaObject();

protected:
    void DefineMethod(std::string name, std::vector<JavaKind> parameters, Body body);

private:
    struct Overload {
        std::string name;
        std::vector<JavaKind> parameters;
        Body body;
    };
    std::string interfaceName_;
    std::vector<Overload> overloads_;
    std::weak_ptr<JavaInstance> object_;
};

// The engine's AndroidJavaRunnable: a parameterless action that Java runs
// as a "java.lang.Runnable".
using AndroidJavaRunnable = std::function<void()>;

// The proxy a runnable travels as; its "run" calls the action.
class AndroidJavaRunnableProxy : public AndroidJavaProxy {
public:
    explicit AndroidJavaRunnableProxy(AndroidJavaRunnable action);
    // For the bridge and tests: runs the action now.
    void Run();

private:
    AndroidJavaRunnable action_;
};

} // namespace pf::android
