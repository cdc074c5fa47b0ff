#pragma once
// Values crossing the Java bridge: arguments, results and fields.
//
// - Java byte arrays are shared, as in Java: a handler that fills a buffer
//   passed to "read" ("([BII)I") is seen by the caller holding the array.
// - Java String[] arrays are shared the same way (a handler may fill in a
//   result array the caller passed). Decided: a null element is not kept
//   apart from "": the calls made here never pass null elements.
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

// A Java String[]; copies share the same elements.
class JavaStringArray {
public:
    JavaStringArray() : strings_(std::make_shared<std::vector<std::string>>()) {}
    explicit JavaStringArray(std::vector<std::string> strings)
        : strings_(std::make_shared<std::vector<std::string>>(std::move(strings))) {}

    std::size_t Length() const { return strings_->size(); }
    std::vector<std::string>& Strings() const { return *strings_; }
    // AndroidJavaException outside the array (Java's index error).
    const std::string& At(std::size_t index) const;
    bool SameArray(const JavaStringArray& other) const { return strings_ == other.strings_; }

private:
    std::shared_ptr<std::vector<std::string>> strings_;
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

enum class JavaKind { Null, Bool, Int, Long, Float, Double, String, ByteArray, Object, StringArray };
const char* JavaKindName(JavaKind kind);

// Null is the empty state; an empty object reference reads as Null too.
struct JavaValue {
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                 std::string, JavaByteArray, JavaObjectRef, JavaStringArray>;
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
    JavaValue(JavaStringArray v) : value(std::move(v)) {}
    // A new String[] holding copies of the strings.
    JavaValue(std::vector<std::string> v) : value(JavaStringArray(std::move(v))) {}
    JavaValue(JavaObjectRef v) {
        if (v) value = std::move(v);
    }

    JavaKind Kind() const;
    bool IsNull() const { return Kind() == JavaKind::Null; }

    // Reads with Java's widening (int -> long, float, double; long -> float,
    // double; float -> double). Any other kind is AndroidJavaException
    // naming `context`. AsString, AsByteArray and AsStringArray accept null
    // as "" / empty;
    // AsObject accepts null as an empty reference.
    bool AsBool(const std::string& context = {}) const;
    std::int32_t AsInt(const std::string& context = {}) const;
    std::int64_t AsLong(const std::string& context = {}) const;
    float AsFloat(const std::string& context = {}) const;
    double AsDouble(const std::string& context = {}) const;
    std::string AsString(const std::string& context = {}) const;
    JavaByteArray AsByteArray(const std::string& context = {}) const;
    JavaStringArray AsStringArray(const std::string& context = {}) const;
    JavaObjectRef AsObject(const std::string& context = {}) const;

    // For logs: "null", "true", "42", "42L", "\"text\"", "byte[3]", "String[2]",
    // "<class>".
    std::string ToString() const;

    // Same kind and value; objects and arrays by identity.
    friend bool operator==(const JavaValue& a, const JavaValue& b);
};

using JavaArgs = std::vector<JavaValue>;

} // namespace pf::android
