/*
 * Supplies the parts of the box that need no template: finding a base class at run time, naming
 * types for messages, and comparing two boxes. Type tests and casts in the header go through the
 * upcast here, and a failed cast ends in the one function that builds the exception text.
 */
#include "platform/lib/Box.h"

#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <typeindex>
#include <unordered_map>

namespace pf {

namespace detail {

const void* UpcastTo(const std::type_info& dynamicType, const void* object, const std::type_info& target) {
    if (!object) return nullptr;
    // An exact match needs no pointer adjustment, and it also serves targets that are not classes,
    // which the ABI route below turns away.
    if (dynamicType == target) return object;
    // dynamic_cast needs both classes at compile time, but the box learns
    // the wanted class only at the test. The C++ ABI answers the same
    // question for catch clauses: it walks the dynamic class's public bases
    // and adjusts the pointer to the one asked for.
    const auto* targetClass = dynamic_cast<const abi::__class_type_info*>(&target);
    if (!targetClass) return nullptr;
    void* adjusted = const_cast<void*>(object);
    // With several bases the wanted one may start at an offset inside the object, so the adjusted
    // pointer must be used, not the original.
    if (dynamicType.__do_upcast(targetClass, &adjusted)) return adjusted;
    return nullptr;
}

std::string RuntimeTypeName(const std::type_info& type) {
    static const std::unordered_map<std::type_index, const char*> builtIn = {
        {typeid(bool), "System.Boolean"},     {typeid(signed char), "System.SByte"},
        {typeid(unsigned char), "System.Byte"},
        {typeid(char16_t), "System.Char"},    {typeid(short), "System.Int16"},
        {typeid(unsigned short), "System.UInt16"}, {typeid(int), "System.Int32"},
        {typeid(unsigned int), "System.UInt32"}, {typeid(long), "System.Int64"},
        {typeid(unsigned long), "System.UInt64"}, {typeid(long long), "System.Int64"},
        {typeid(unsigned long long), "System.UInt64"}, {typeid(float), "System.Single"},
        {typeid(double), "System.Double"},    {typeid(std::string), "System.String"},
    };
    if (auto it = builtIn.find(std::type_index(type)); it != builtIn.end()) return it->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangled text is allocated with malloc, so it is freed here once copied; free accepts
    // the null left by a failure.
    std::free(demangled);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

} // namespace detail

Box::Box(const char* text) {
    if (text) holder_ = std::make_shared<const ValueHolder<std::string>>(std::string(text));
}

Box::Box(std::string_view text) : holder_(std::make_shared<const ValueHolder<std::string>>(std::string(text))) {}

std::string Box::TypeName() const { return holder_ ? detail::RuntimeTypeName(holder_->Type()) : "null"; }

bool operator==(const Box& a, const Box& b) {
    // Two empty boxes are equal; an empty one never equals a full one.
    if (!a.holder_ || !b.holder_) return !a.holder_ && !b.holder_;
    if (a.holder_ == b.holder_) return true;
    if (a.holder_->IsObject() != b.holder_->IsObject()) return false;
    if (a.holder_->IsObject()) return a.holder_->Address() == b.holder_->Address();
    return a.holder_->ValueEquals(*b.holder_);
}

// Unlike ==, this never compares values: two boxes made separately from 5 are == but not the same
// reference, while a box and its copy share a holder and are.
bool Box::ReferenceEquals(const Box& a, const Box& b) {
    if (!a.holder_ || !b.holder_) return !a.holder_ && !b.holder_;
    if (a.holder_ == b.holder_) return true;
    return a.holder_->IsObject() && b.holder_->IsObject() && a.holder_->Address() == b.holder_->Address();
}

void Box::ThrowCast(const std::type_info& target) const {
    throw InvalidCastException("Specified cast is not valid: a " + TypeName() + " is not a " +
                               detail::RuntimeTypeName(target) + ".");
}

} // namespace pf
