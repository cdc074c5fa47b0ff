/*
 * Gives JavaValue its behaviour: which kind it holds, how it reads as a C++ type, how it prints
 * and when two values are equal. Kind() is the base of the rest, since it folds an empty object
 * reference into Null. The As readers test the stored alternative directly and end in Mismatch
 * when no accepted one is found. Arrays and objects are handed out as shared references, so a
 * caller writes to the same data.
 */
#include "platform/android/JavaValue.h"

#include "platform/android/Bridge.h"

namespace pf::android {

const char* JavaKindName(JavaKind kind) {
    switch (kind) {
    case JavaKind::Null: return "null";
    case JavaKind::Bool: return "boolean";
    case JavaKind::Int: return "int";
    case JavaKind::Long: return "long";
    case JavaKind::Float: return "float";
    case JavaKind::Double: return "double";
    case JavaKind::String: return "String";
    case JavaKind::ByteArray: return "byte[]";
    case JavaKind::Object: return "Object";
    case JavaKind::StringArray: return "String[]";
    }
    // There is no default case, so a compiler can warn when an enumerator is added but not named
    // here.
    return "?";
}

// The reference points into the shared vector, so resizing it through Strings() on a copy
// invalidates the result. With 2 elements, index 1 is the last accepted and index 2 throws.
const std::string& JavaStringArray::At(std::size_t index) const {
    if (index >= strings_->size())
        throw AndroidJavaException("String[] index " + std::to_string(index) + " is outside an array of " +
                                   std::to_string(strings_->size()));
    return (*strings_)[index];
}

JavaKind JavaValue::Kind() const {
    // The case numbers are positions in JavaValue::Storage, so reordering or inserting an
    // alternative there means renumbering here. The default covers index 0, the monostate.
    switch (value.index()) {
    case 1: return JavaKind::Bool;
    case 2: return JavaKind::Int;
    case 3: return JavaKind::Long;
    case 4: return JavaKind::Float;
    case 5: return JavaKind::Double;
    case 6: return JavaKind::String;
    case 7: return JavaKind::ByteArray;
    // A null reference can still sit in this slot when `value` is assigned directly, past the
    // constructor that filters it.
    case 8: return std::get<JavaObjectRef>(value) ? JavaKind::Object : JavaKind::Null;
    case 9: return JavaKind::StringArray;
    default: return JavaKind::Null;
    }
}

namespace {
// Being noreturn lets the readers end without a return statement. AsInt on a long with context
// "size" gives "cannot read long as int in size".
[[noreturn]] void Mismatch(const JavaValue& v, const char* wanted, const std::string& context) {
    throw AndroidJavaException(std::string("cannot read ") + JavaKindName(v.Kind()) + " as " + wanted +
                               (context.empty() ? "" : " in " + context));
}
} // namespace

bool JavaValue::AsBool(const std::string& context) const {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    Mismatch(*this, "boolean", context);
}

// Accepts an int only: a long is refused even when its value would fit, and so is null.
std::int32_t JavaValue::AsInt(const std::string& context) const {
    if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
    Mismatch(*this, "int", context);
}

std::int64_t JavaValue::AsLong(const std::string& context) const {
    if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (auto* l = std::get_if<std::int64_t>(&value)) return *l;
    Mismatch(*this, "long", context);
}

// Large integers are rounded to the nearest float, so 16777217 reads as 16777216. A double is
// refused because that would be narrowing.
float JavaValue::AsFloat(const std::string& context) const {
    if (auto* i = std::get_if<std::int32_t>(&value)) return static_cast<float>(*i);
    if (auto* l = std::get_if<std::int64_t>(&value)) return static_cast<float>(*l);
    if (auto* f = std::get_if<float>(&value)) return *f;
    Mismatch(*this, "float", context);
}

double JavaValue::AsDouble(const std::string& context) const {
    if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (auto* l = std::get_if<std::int64_t>(&value)) return static_cast<double>(*l);
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* d = std::get_if<double>(&value)) return *d;
    Mismatch(*this, "double", context);
}

std::string JavaValue::AsString(const std::string& context) const {
    if (IsNull()) return {};
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    Mismatch(*this, "String", context);
}

// Null gives a fresh empty array, so bytes added to it are seen by no other holder.
JavaByteArray JavaValue::AsByteArray(const std::string& context) const {
    if (IsNull()) return JavaByteArray();
    if (auto* a = std::get_if<JavaByteArray>(&value)) return *a;
    Mismatch(*this, "byte[]", context);
}

JavaStringArray JavaValue::AsStringArray(const std::string& context) const {
    if (IsNull()) return JavaStringArray();
    if (auto* a = std::get_if<JavaStringArray>(&value)) return *a;
    Mismatch(*this, "String[]", context);
}

JavaObjectRef JavaValue::AsObject(const std::string& context) const {
    if (IsNull()) return nullptr;
    if (auto* o = std::get_if<JavaObjectRef>(&value)) return *o;
    Mismatch(*this, "Object", context);
}

// Floating values carry six decimals from std::to_string, so 1.5f prints as "1.500000f". Text is
// quoted but not escaped.
std::string JavaValue::ToString() const {
    switch (Kind()) {
    case JavaKind::Null: return "null";
    case JavaKind::Bool: return std::get<bool>(value) ? "true" : "false";
    case JavaKind::Int: return std::to_string(std::get<std::int32_t>(value));
    case JavaKind::Long: return std::to_string(std::get<std::int64_t>(value)) + "L";
    case JavaKind::Float: return std::to_string(std::get<float>(value)) + "f";
    case JavaKind::Double: return std::to_string(std::get<double>(value));
    case JavaKind::String: return "\"" + std::get<std::string>(value) + "\"";
    case JavaKind::ByteArray: return "byte[" + std::to_string(std::get<JavaByteArray>(value).Length()) + "]";
    // Kind() reports Object only for a non-empty reference, so this dereference never meets null.
    case JavaKind::Object: return "<" + std::get<JavaObjectRef>(value)->className + ">";
    case JavaKind::StringArray:
        return "String[" + std::to_string(std::get<JavaStringArray>(value).Length()) + "]";
    }
    return "?";
}

// Kinds are compared without widening, so int 1 and long 1 differ. Comparing Kind() first makes a
// monostate equal to an empty object reference, which the variant's own comparison would tell
// apart.
bool operator==(const JavaValue& a, const JavaValue& b) {
    if (a.Kind() != b.Kind()) return false;
    switch (a.Kind()) {
    case JavaKind::Null: return true;
    case JavaKind::ByteArray: return std::get<JavaByteArray>(a.value).SameArray(std::get<JavaByteArray>(b.value));
    case JavaKind::StringArray:
        return std::get<JavaStringArray>(a.value).SameArray(std::get<JavaStringArray>(b.value));
    default: return a.value == b.value;
    }
}

} // namespace pf::android
