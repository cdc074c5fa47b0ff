#pragma once
// Name tables for enumerations: the reflection that .NET gives
// every enum for free (names, values, parsing, printing), generated once per
// enum by a macro so the spellings stay exactly as declared.
//
//   PF_ENUM(League, int, NONE, (BRONZE, 10), SILVER, (GOLD, 30));   // defines the enum and its table
//   PF_ENUM_FLAGS(Mark, uint16_t, (None, 0), (Red, 1), (Blue, 2));  // a flag set, with | & ^ ~
//   PF_ENUM_TABLE(Existing, A, B, C);                               // a table for an enum declared elsewhere
//   PF_ENUM_TABLE_NAMED(Existing, "Duskwarden.Model.Existing", A, B, C);
//
// Inside a class body use PF_ENUM_IN_CLASS / PF_ENUM_FLAGS_IN_CLASS /
// PF_ENUM_TABLE_IN_CLASS (the table function becomes a hidden friend).
// Each macro defines, next to the enum, `const pf::EnumTable<E>& PfEnumTable(E)`,
// found by argument-dependent lookup; generic code (formatting, JSON) calls
// `PfEnumTable(value).ToString(value)` and tests `pf::HasEnumTable<E>`.
// A bare name takes the next value after the previous one (0 first), as in
// C#; `(Name, value)` sets it; the value may name an
// earlier enumerator, which makes an alias.
//
// Decided:
// - Aliases: the first declared name of a value is the one ToString gives.
// - Undefined values print as their decimal digits (unsigned types as unsigned).
// - Parsing follows the runtime's Enum.Parse: surrounding blanks are ignored,
//   a text that is a decimal number gives that value even when undeclared,
//   and a comma-joined list of names ORs its parts (for any enum, as the
//   runtime did; numbers inside a list are not accepted there either).
//   Names match exactly unless ignoreCase is asked (ASCII ordinal).
// - Convert() never throws: a failure goes to the log hook and yields the
//   value 0, whether or not 0 is declared.
// - Sorted value lists order values as unsigned numbers, as the runtime's
//   GetValues did; a value declared twice appears twice, side by side.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/lib/Ascii.h"

#include "platform/lib/Preprocessor.h"

namespace pf {

// Where Convert() failures go. The default writes the line to stderr; setting
// an empty function restores it. Safe to call from any thread.
using EnumLogHook = std::function<void(std::string_view message)>;
void SetEnumLogHook(EnumLogHook hook);
void EnumLogError(std::string_view message);

// The part of a table that does not depend on the enumeration: values are
// held as their bits zero-extended to 64, so one compiled copy serves every
// enum, whatever its underlying type. EnumTable<E> below is the typed face.
class EnumTableCore {
public:
    struct Entry {
        std::string_view name;
        std::uint64_t bits;
    };

    EnumTableCore(std::string_view typeName, bool flags, bool isSigned, std::size_t bytes, std::vector<Entry> entries);

    std::string_view TypeName() const { return typeName_; }
    bool IsFlags() const { return flags_; }
    std::size_t Size() const { return entries_.size(); }
    // Declaration order.
    const std::vector<Entry>& Entries() const { return entries_; }
    // Entry indices by ascending bits; stable, so the first declared name of
    // a value comes first.
    const std::vector<std::size_t>& Sorted() const { return sorted_; }

    // The entry index of the first declared name of the value.
    std::optional<std::size_t> FindValue(std::uint64_t bits) const;
    std::optional<std::uint64_t> FindName(std::string_view name, bool ignoreCase) const;
    bool HasName(std::string_view name) const { return byName_.find(name) != byName_.end(); }
    // Whether the number fits the underlying type.
    bool InRange(long long number) const;
    // The bits of the number in the underlying type (the caller checked the
    // range).
    std::uint64_t BitsOfNumber(long long number) const;
    std::optional<std::uint64_t> TryParse(std::string_view text, bool ignoreCase) const;
    std::uint64_t Convert(std::string_view text) const;
    std::string ToString(std::uint64_t bits) const;
    std::uint64_t Step(std::uint64_t bits, int delta) const;

private:
    std::optional<std::uint64_t> ParseNumber(std::string_view s) const;
    std::string Digits(std::uint64_t bits) const;
    std::optional<std::string> FlagsText(std::uint64_t bits) const;

    std::string_view typeName_;
    bool flags_;
    bool signed_;
    std::size_t bytes_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> sorted_;
    std::unordered_map<std::string_view, std::size_t> byName_;
};

template <class E>
class EnumTable {
    static_assert(std::is_enum_v<E>, "EnumTable needs an enumeration type");

public:
    using Underlying = std::underlying_type_t<E>;
    using Unsigned = std::make_unsigned_t<Underlying>;
    struct Entry {
        std::string_view name;
        E value;
    };

    EnumTable(std::string_view typeName, std::initializer_list<Entry> entries, bool flags = false)
        : entries_(entries), core_(typeName, flags, std::is_signed_v<Underlying>, sizeof(Underlying), CoreEntries(entries)) {}

    std::string_view TypeName() const { return core_.TypeName(); }
    bool IsFlags() const { return core_.IsFlags(); }
    std::size_t Size() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; } // declaration order

    std::vector<E> Values() const { // declaration order
        std::vector<E> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.value);
        return out;
    }
    std::vector<E> SortedValues() const { // ascending as unsigned numbers
        std::vector<E> out;
        out.reserve(entries_.size());
        for (std::size_t i : core_.Sorted()) out.push_back(entries_[i].value);
        return out;
    }
    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.name);
        return out;
    }

    bool IsDefined(E value) const { return core_.FindValue(Bits(value)).has_value(); }
    // Names only, exact case: "3" is not a name even when 3 is declared.
    bool IsDefined(std::string_view name) const { return core_.HasName(name); }
    // A number outside the underlying type is never defined.
    bool IsDefinedNumber(long long number) const {
        return core_.InRange(number) && core_.FindValue(core_.BitsOfNumber(number)).has_value();
    }

    // The first declared name of the value, or none.
    std::optional<std::string_view> NameOf(E value) const {
        if (std::optional<std::size_t> i = core_.FindValue(Bits(value))) return entries_[*i].name;
        return std::nullopt;
    }

    std::optional<E> FindName(std::string_view name, bool ignoreCase = false) const {
        return OfBits(core_.FindName(name, ignoreCase));
    }

    // Enum.TryParse: the whole text as a decimal number when it starts like
    // one, else one name or comma-joined names whose values are ORed.
    std::optional<E> TryParse(std::string_view text, bool ignoreCase = false) const {
        return OfBits(core_.TryParse(text, ignoreCase));
    }

    // Never throws: a failure is logged and gives the value 0.
    E Convert(std::string_view text) const { return OfBits(core_.Convert(text)); }

    // The name; for a flag set the ascending list of set names joined by ", ";
    // otherwise (or when bits are left over) the decimal digits.
    std::string ToString(E value) const { return core_.ToString(Bits(value)); }

    // Neighbours in the sorted value list, clamped at both ends. A value that
    // is not declared gives the first entry (its index counts as -1).
    E Next(E value) const { return OfBits(core_.Step(Bits(value), +1)); }
    E Previous(E value) const { return OfBits(core_.Step(Bits(value), -1)); }

private:
    static std::uint64_t Bits(E v) { return static_cast<Unsigned>(static_cast<Underlying>(v)); }
    static E OfBits(std::uint64_t bits) { return static_cast<E>(static_cast<Underlying>(static_cast<Unsigned>(bits))); }
    static std::optional<E> OfBits(std::optional<std::uint64_t> bits) {
        if (!bits) return std::nullopt;
        return OfBits(*bits);
    }
    static std::vector<EnumTableCore::Entry> CoreEntries(std::initializer_list<Entry> entries) {
        std::vector<EnumTableCore::Entry> out;
        out.reserve(entries.size());
        for (const Entry& e : entries) out.push_back({e.name, Bits(e.value)});
        return out;
    }

    std::vector<Entry> entries_;
    EnumTableCore core_;
};

// True when an enum has a table reachable by argument-dependent lookup.
template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires(E e) {
    { PfEnumTable(e) } -> std::same_as<const EnumTable<E>&>;
};

} // namespace pf

// ---- table macros ---------------------------------------------------------

// Enumerator list of the enum definition: `A,` or `A = v,`.
#define PF_ENUM_ENUMERATOR_(E, x) PF_PP_CAT(PF_ENUM_ENUMERATOR_, PF_PP_IS_PAREN(x))(x)
#define PF_ENUM_ENUMERATOR_0(x) x,
#define PF_ENUM_ENUMERATOR_1(x) PF_ENUM_ENUMERATOR_PAIR_ x
#define PF_ENUM_ENUMERATOR_PAIR_(name, value) name = value,

// Table entry: `{"A", E::A},`.
#define PF_ENUM_ENTRY_(E, x) PF_PP_CAT(PF_ENUM_ENTRY_, PF_PP_IS_PAREN(x))(E, x)
#define PF_ENUM_ENTRY_0(E, x) {#x, E::x},
#define PF_ENUM_ENTRY_1(E, x) PF_ENUM_ENTRY_PAIR_(E, PF_PP_ID x)
#define PF_ENUM_ENTRY_PAIR_(E, ...) PF_ENUM_ENTRY_PAIR_I_(E, __VA_ARGS__)
#define PF_ENUM_ENTRY_PAIR_I_(E, name, value) {#name, E::name},

#define PF_ENUM_TABLE_FN_(prefix, E, typeName, flags, ...)                                      \
    template <class PfEnumE>                                                                    \
        requires std::is_same_v<PfEnumE, E>                                                     \
    prefix const ::pf::EnumTable<PfEnumE>& PfEnumTable(PfEnumE) {                               \
        static const ::pf::EnumTable<PfEnumE> table(typeName, {PF_PP_FOR_EACH(PF_ENUM_ENTRY_, PfEnumE, __VA_ARGS__)}, \
                                              flags);                                           \
        return table;                                                                           \
    }

#define PF_ENUM_FLAG_OPS_(prefix, E)                                                                  \
    prefix constexpr E operator|(E a, E b) {                                                          \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) | static_cast<std::underlying_type_t<E>>(b)); \
    }                                                                                                 \
    prefix constexpr E operator&(E a, E b) {                                                          \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) & static_cast<std::underlying_type_t<E>>(b)); \
    }                                                                                                 \
    prefix constexpr E operator^(E a, E b) {                                                          \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) ^ static_cast<std::underlying_type_t<E>>(b)); \
    }                                                                                                 \
    prefix constexpr E operator~(E a) { return static_cast<E>(~static_cast<std::underlying_type_t<E>>(a)); } \
    prefix constexpr E& operator|=(E& a, E b) { return a = a | b; }                                   \
    prefix constexpr E& operator&=(E& a, E b) { return a = a & b; }                                   \
    prefix constexpr bool HasFlag(E set, E flag) { return (set & flag) == flag; }

#define PF_ENUM_TABLE(E, ...) PF_ENUM_TABLE_FN_(inline, E, #E, false, __VA_ARGS__) static_assert(true)
#define PF_ENUM_TABLE_NAMED(E, typeName, ...) PF_ENUM_TABLE_FN_(inline, E, typeName, false, __VA_ARGS__) static_assert(true)
#define PF_ENUM_TABLE_IN_CLASS(E, ...) PF_ENUM_TABLE_FN_(friend, E, #E, false, __VA_ARGS__) static_assert(true)

#define PF_ENUM(E, U, ...)                                                     \
    enum class E : U { PF_PP_FOR_EACH(PF_ENUM_ENUMERATOR_, E, __VA_ARGS__) }; \
    PF_ENUM_TABLE_FN_(inline, E, #E, false, __VA_ARGS__) static_assert(true)
#define PF_ENUM_IN_CLASS(E, U, ...)                                            \
    enum class E : U { PF_PP_FOR_EACH(PF_ENUM_ENUMERATOR_, E, __VA_ARGS__) }; \
    PF_ENUM_TABLE_FN_(friend, E, #E, false, __VA_ARGS__) static_assert(true)
#define PF_ENUM_FLAGS(E, U, ...)                                               \
    enum class E : U { PF_PP_FOR_EACH(PF_ENUM_ENUMERATOR_, E, __VA_ARGS__) }; \
    PF_ENUM_FLAG_OPS_(inline, E)                                               \
    PF_ENUM_TABLE_FN_(inline, E, #E, true, __VA_ARGS__) static_assert(true)
#define PF_ENUM_FLAGS_IN_CLASS(E, U, ...)                                      \
    enum class E : U { PF_PP_FOR_EACH(PF_ENUM_ENUMERATOR_, E, __VA_ARGS__) }; \
    PF_ENUM_FLAG_OPS_(friend, E)                                               \
    PF_ENUM_TABLE_FN_(friend, E, #E, true, __VA_ARGS__) static_assert(true)
