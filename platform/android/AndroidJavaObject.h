#pragma once
// Java objects and classes by name, answered by the handlers of Bridge.h.
//
//   AndroidJavaClass build("android.os.Build$VERSION");
//   int sdk = build.GetStatic<int>("SDK_INT");
//   AndroidJavaObject file("java.io.File", path);
//   int n = stream.CallSig<int>("read", "([BII)I", buffer, 0, 2048);
//
// Arguments: bool, integers (32-bit and below as int, wider as long),
// float, double, text, JavaByteArray, a String[] (JavaStringArray, or a
// std::vector<std::string> copied into a new one), AndroidJavaObject, a proxy
// (shared_ptr), an AndroidJavaRunnable, nullptr, or a JavaValue.
// Results: void, those kinds, or JavaValue as given. A null result read as
// text, bytes or strings gives ""/empty, as an object a null
// AndroidJavaObject.
//
// Decide: calls on a disposed or null object raise AndroidJavaException
// (not a crash), the same error callers already catch around bridge calls.
// Copies share the Java object; Dispose drops this handle's reference only.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/Bridge.h"
#include "platform/android/JavaValue.h"

namespace pf::android {

class AndroidJavaObject;

namespace detail {
template <class A>
JavaValue ToJava(A&& arg);
template <class T>
T FromJava(const JavaValue& value, const std::string& context);
} // namespace detail

class AndroidJavaObject {
public:
    // A null object.
    AndroidJavaObject() = default;
    // Runs the class's constructor handler with the arguments.
    template <class... A>
    explicit AndroidJavaObject(std::string className, A&&... args)
        : AndroidJavaObject(ConstructTag{}, std::move(className), JavaArgs{detail::ToJava(std::forward<A>(args))...}) {}
    // A handle for an existing instance (null stays null).
    static AndroidJavaObject Wrap(JavaObjectRef instance);

    virtual ~AndroidJavaObject() = default;
    AndroidJavaObject(const AndroidJavaObject&) = default;
    AndroidJavaObject& operator=(const AndroidJavaObject&) = default;
    AndroidJavaObject(AndroidJavaObject&&) = default;
    AndroidJavaObject& operator=(AndroidJavaObject&&) = default;

    bool IsNull() const { return !instance_; }
    bool IsDisposed() const { return disposed_; }
    const std::string& ClassName() const { return className_; }
    const JavaObjectRef& Instance() const { return instance_; }
    // Releases this handle's reference; later calls through it fail.
    void Dispose();

    template <class T = void, class... A>
    T Call(const std::string& method, A&&... args) {
        return Invoke<T>(JavaCallKind::Instance, method, {}, JavaArgs{detail::ToJava(std::forward<A>(args))...});
    }
    template <class T = void, class... A>
    T CallSig(const std::string& method, const std::string& signature, A&&... args) {
        return Invoke<T>(JavaCallKind::Instance, method, signature,
                         JavaArgs{detail::ToJava(std::forward<A>(args))...});
    }
    template <class T = void, class... A>
    T CallStatic(const std::string& method, A&&... args) {
        return Invoke<T>(JavaCallKind::Static, method, {}, JavaArgs{detail::ToJava(std::forward<A>(args))...});
    }
    template <class T = void, class... A>
    T CallStaticSig(const std::string& method, const std::string& signature, A&&... args) {
        return Invoke<T>(JavaCallKind::Static, method, signature,
                         JavaArgs{detail::ToJava(std::forward<A>(args))...});
    }
    template <class T>
    T Get(const std::string& field) {
        return Invoke<T>(JavaCallKind::GetField, field, {}, {});
    }
    template <class A>
    void Set(const std::string& field, A&& value) {
        Invoke<void>(JavaCallKind::SetField, field, {}, JavaArgs{detail::ToJava(std::forward<A>(value))});
    }
    template <class T>
    T GetStatic(const std::string& field) {
        return Invoke<T>(JavaCallKind::GetStaticField, field, {}, {});
    }
    template <class A>
    void SetStatic(const std::string& field, A&& value) {
        Invoke<void>(JavaCallKind::SetStaticField, field, {}, JavaArgs{detail::ToJava(std::forward<A>(value))});
    }

protected:
    struct ClassTag {};
    AndroidJavaObject(ClassTag, std::string className);

private:
    struct ConstructTag {};
    AndroidJavaObject(ConstructTag, std::string className, JavaArgs args);

    JavaValue InvokeRaw(JavaCallKind kind, const std::string& member, const std::string& signature,
                        JavaArgs args);
    template <class T>
    T Invoke(JavaCallKind kind, const std::string& member, const std::string& signature, JavaArgs args) {
        JavaValue result = InvokeRaw(kind, member, signature, std::move(args));
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            return detail::FromJava<T>(result, className_ + "." + member);
        }
    }

    std::string className_;
    JavaObjectRef instance_;
    bool disposed_ = false;
};

// A Java class by name: static calls and fields. Instance calls through it
// raise the bridge error, as there is no instance.
class AndroidJavaClass : public AndroidJavaObject {
public:
    explicit AndroidJavaClass(std::string className) : AndroidJavaObject(ClassTag{}, std::move(className)) {}
};

namespace detail {

template <class A>
JavaValue ToJava(A&& arg) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, JavaValue>) {
        return arg;
    } else if constexpr (std::is_same_v<D, bool>) {
        return JavaValue(static_cast<bool>(arg));
    } else if constexpr (std::is_integral_v<D>) {
        if constexpr (sizeof(D) <= 4 && !(std::is_unsigned_v<D> && sizeof(D) == 4))
            return JavaValue(static_cast<std::int32_t>(arg));
        else
            return JavaValue(static_cast<std::int64_t>(arg));
    } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        return JavaValue(arg);
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return JavaValue();
    } else if constexpr (std::is_base_of_v<AndroidJavaObject, D>) {
        return JavaValue(arg.Instance());
    } else if constexpr (std::is_same_v<D, AndroidJavaRunnable>) {
        return JavaValue(std::make_shared<AndroidJavaRunnableProxy>(std::forward<A>(arg))->JavaObject());
    } else if constexpr (requires { arg->JavaObject(); }) {
        return arg ? JavaValue(arg->JavaObject()) : JavaValue();
    } else {
        return JavaValue(std::forward<A>(arg));
    }
}

template <class T>
T FromJava(const JavaValue& value, const std::string& context) {
    if constexpr (std::is_same_v<T, JavaValue>) return value;
    else if constexpr (std::is_same_v<T, bool>) return value.AsBool(context);
    else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) return static_cast<T>(value.AsInt(context));
    else if constexpr (std::is_integral_v<T>) return static_cast<T>(value.AsLong(context));
    else if constexpr (std::is_same_v<T, float>) return value.AsFloat(context);
    else if constexpr (std::is_same_v<T, double>) return value.AsDouble(context);
    else if constexpr (std::is_same_v<T, std::string>) return value.AsString(context);
    else if constexpr (std::is_same_v<T, JavaByteArray>) return value.AsByteArray(context);
    else if constexpr (std::is_same_v<T, JavaStringArray>) return value.AsStringArray(context);
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) return value.AsStringArray(context).Strings();
    else if constexpr (std::is_same_v<T, AndroidJavaObject>) return AndroidJavaObject::Wrap(value.AsObject(context));
    else static_assert(sizeof(T) == 0, "unsupported Java result type");
}

} // namespace detail
} // namespace pf::android
