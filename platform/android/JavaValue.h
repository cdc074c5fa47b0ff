#pragma once
// Values crossing the Java bridge: arguments, results and fields.
//
// - Java byte arrays are shared, as in Java: a handler that fills a buffer
//   passed to "read" ("([BII)I") is seen by the caller holding the array.
// - Objects are shared instances; a proxy or a runnable handed to Java
//   travels as an object whose instance points back at the C++ proxy.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace pf::android {

class AndroidJavaProxy;

// A Java byte[]; copies share the same bytes.
class JavaByteArray {
public:
    JavaByteArray() : bytes_(std::make_shared<std::vector<std::uint8_t>>()) {}
    explicit JavaByteArray(std::size_t length)
        : bytes_(std::make_shared<std::vector<std::uint8_t>>(length)) {}
    explicit JavaByteArray(std::vector<std::uint8_t> bytes)
        : bytes_(std::make_shared<std::vector<std::uint8_t>>(std::move(bytes))) {}

    std::size_t Length() const { return bytes_->size(); }
    std::vector<std::uint8_t>& Bytes() const { return *bytes_; }
    bool SameArray(const JavaByteArray& other) const { return bytes_ == other.bytes_; }

private:
    std::shared_ptr<std::vector<std::uint8_t>> bytes_;
};

struct JavaValue;

// One live Java object. Handlers keep their own state in `native`, and the
// fields the bridge reads and writes by name in `fields`.
struct JavaInstance {
    std::string className;
    std::shared_ptr<AndroidJavaProxy> proxy; // set for proxies and runnables
    std::shared_ptr<void> native;
    std::map<std::string, std::shared_ptr<JavaValue>> fields;
    std::mutex mutex; // guards `fields` against calls from other threads
};

using JavaObjectRef = std::shared_ptr<JavaInstance>;

enum class JavaKind { Null, Bool, Int, Long, Float, Double, String, ByteArray, Object };
const char* JavaKindName(JavaKind kind);

// Null is the empty state; an empty object reference reads as Null too.
struct JavaValue {
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                 std::string, JavaByteArray, JavaObjectRef>;
    Storage value;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool v) : value(v) {}
    JavaValue(std::int32_t v) : value(v) {}
    JavaValue(std::int64_t v) : value(v) {}
    JavaValue(float v) : value(v) {}
    JavaValue(double v) : value(v) {}
    JavaValue(std::string v) : value(std::move(v)) {}
    JavaValue(const char* v) : value(std::string(v)) {}
    JavaValue(JavaByteArray v) : value(std::move(v)) {}
    JavaValue(JavaObjectRef v) {
        if (v) value = std::move(v);
    }

    JavaKind Kind() const;
    bool IsNull() const { return Kind() == JavaKind::Null; }

    // Reads with Java's widening (int -> long, float, double; long -> float,
    // double; float -> double). Any other kind is AndroidJavaException
    // naming `context`. AsString and AsByteArray accept null as "" / empty;
    // AsObject accepts null as an empty reference.
    bool AsBool(const std::string& context = {}) const;
    std::int32_t AsInt(const std::string& context = {}) const;
    std::int64_t AsLong(const std::string& context = {}) const;
    float AsFloat(const std::string& context = {}) const;
    double AsDouble(const std::string& context = {}) const;
    std::string AsString(const std::string& context = {}) const;
    JavaByteArray AsByteArray(const std::string& context = {}) const;
    JavaObjectRef AsObject(const std::string& context = {}) const;

    // For logs: "null", "true", "42", "42L", "\"text\"", "byte[3]", "<class>".
    std::string ToString() const;

    // Same kind and value; objects and arrays by identity.
    friend bool operator==(const JavaValue& a, const JavaValue& b);
};

using JavaArgs = std::vector<JavaValue>;

} // namespace pf::android
