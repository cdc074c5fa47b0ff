#pragma once
// An enumeration value held as an object, for widgets that carry "some
// enumeration value" per entry without knowing its type (the drop-down's
// entries, the combo boxes' rows).
//
// - Identity: a dw::EnumRef is a shared pointer; two entries are the same
//   entry when they hold the same object, whatever their values. The
//   drop-down compares entries that way (it only ever compares objects taken
//   from its own entries).
// - Name: the value's declared name when the enumeration has a name table
//   (PF_ENUM), else its decimal digits; the combo boxes compare entries by it.
// - As<E>(): the value when it is of type E, else none.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/lib/EnumTable.h"

namespace dw {

class EnumObject {
public:
    template <class E>
    static std::shared_ptr<const EnumObject> Make(E value) {
        static_assert(std::is_enum_v<E>, "EnumObject holds enumeration values");
        std::string name;
        if constexpr (pf::HasEnumTable<E>) name = PfEnumTable(value).ToString(value);
        else name = std::to_string(static_cast<long long>(value));
        return std::shared_ptr<const EnumObject>(new EnumObject(std::any(value), std::move(name)));
    }

    const std::any& p_value() const { return value_; }
    const std::string& p_name() const { return name_; }
    template <class E>
    std::optional<E> As() const {
        if (const E* held = std::any_cast<E>(&value_)) return *held;
        return std::nullopt;
    }

private:
    EnumObject(std::any value, std::string name) : value_(std::move(value)), name_(std::move(name)) {}
    std::any value_;
    std::string name_;
};

using EnumRef = std::shared_ptr<const EnumObject>;

// The same enumeration name on both (none equals none only).
inline bool SameEnumName(const EnumRef& a, const EnumRef& b) {
    if (!a || !b) return !a && !b;
    return a->p_name() == b->p_name();
}

} // namespace dw
