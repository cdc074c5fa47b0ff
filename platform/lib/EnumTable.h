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
        : typeName_(typeName), flags_(flags), entries_(entries) {
        sorted_.resize(entries_.size());
        for (std::size_t i = 0; i < sorted_.size(); ++i) sorted_[i] = i;
        // Stable, so the first declared name of a value comes first.
        std::stable_sort(sorted_.begin(), sorted_.end(), [this](std::size_t a, std::size_t b) {
            return Bits(entries_[a].value) < Bits(entries_[b].value);
        });
        byName_.reserve(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) byName_.emplace(entries_[i].name, i);
    }

    std::string_view TypeName() const { return typeName_; }
    bool IsFlags() const { return flags_; }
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
        out.reserve(sorted_.size());
        for (std::size_t i : sorted_) out.push_back(entries_[i].value);
        return out;
    }
    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.name);
        return out;
    }

    bool IsDefined(E value) const { return FindValue(value) != nullptr; }
    // Names only, exact case: "3" is not a name even when 3 is declared.
    bool IsDefined(std::string_view name) const { return byName_.find(name) != byName_.end(); }
    // A number outside the underlying type is never defined.
    bool IsDefinedNumber(long long number) const {
        if (!InRange(number)) return false;
        return IsDefined(static_cast<E>(static_cast<Underlying>(number)));
    }

    // The first declared name of the value, or none.
    std::optional<std::string_view> NameOf(E value) const {
        if (const Entry* e = FindValue(value)) return e->name;
        return std::nullopt;
    }

    std::optional<E> FindName(std::string_view name, bool ignoreCase = false) const {
        if (auto it = byName_.find(name); it != byName_.end()) return entries_[it->second].value;
        if (ignoreCase)
            for (const auto& e : entries_)
                if (ascii::EqualsIgnoreCase(e.name, name)) return e.value;
        return std::nullopt;
    }

    // Enum.TryParse: the whole text as a decimal number when it starts like
    // one, else one name or comma-joined names whose values are ORed.
    std::optional<E> TryParse(std::string_view text, bool ignoreCase = false) const {
        std::string_view whole = ascii::Trim(text);
        if (whole.empty()) return std::nullopt;
        char c = whole.front();
        if (ascii::IsDigit(c) || c == '-' || c == '+') {
            if (auto v = ParseNumber(whole)) return v;
        }
        Unsigned acc = 0;
        while (true) {
            std::size_t comma = text.find(',');
            std::string_view part = ascii::Trim(text.substr(0, comma));
            if (part.empty()) return std::nullopt;
            std::optional<E> v = FindName(part, ignoreCase);
            if (!v) return std::nullopt;
            acc = static_cast<Unsigned>(acc | Bits(*v));
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
        return static_cast<E>(static_cast<Underlying>(acc));
    }

    // Never throws: a failure is logged and gives the value 0.
    E Convert(std::string_view text) const {
        if (auto v = TryParse(text)) return *v;
        EnumLogError("[ Fail the Enum Convert ] \"" + std::string(text) + "\" is can't convert to the \"" +
                     std::string(typeName_) + "\"");
        return static_cast<E>(0);
    }

    // The name; for a flag set the ascending list of set names joined by ", ";
    // otherwise (or when bits are left over) the decimal digits.
    std::string ToString(E value) const {
        if (const Entry* e = FindValue(value)) return std::string(e->name);
        if (flags_) {
            if (auto s = FlagsText(value)) return *s;
        }
        return Digits(value);
    }

    // Neighbours in the sorted value list, clamped at both ends. A value that
    // is not declared gives the first entry (its index counts as -1).
    E Next(E value) const { return Step(value, +1); }
    E Previous(E value) const { return Step(value, -1); }

private:
    static Unsigned Bits(E v) { return static_cast<Unsigned>(static_cast<Underlying>(v)); }

    static bool InRange(long long n) {
        if constexpr (std::is_signed_v<Underlying>)
            return n >= static_cast<long long>(std::numeric_limits<Underlying>::min()) &&
                   n <= static_cast<long long>(std::numeric_limits<Underlying>::max());
        else
            return n >= 0 && static_cast<unsigned long long>(n) <=
                                 static_cast<unsigned long long>(std::numeric_limits<Underlying>::max());
    }

    static std::optional<E> ParseNumber(std::string_view s) {
        if (s.front() == '+') s.remove_prefix(1);
        if (s.empty() || s.front() == '+') return std::nullopt;
        Underlying v{};
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
        return static_cast<E>(v);
    }

    static std::string Digits(E value) {
        if constexpr (std::is_signed_v<Underlying>)
            return std::to_string(static_cast<long long>(static_cast<Underlying>(value)));
        else
            return std::to_string(static_cast<unsigned long long>(static_cast<Underlying>(value)));
    }

    const Entry* FindValue(E value) const {
        Unsigned key = Bits(value);
        auto it = std::lower_bound(sorted_.begin(), sorted_.end(), key,
                                   [this](std::size_t i, Unsigned k) { return Bits(entries_[i].value) < k; });
        if (it != sorted_.end() && Bits(entries_[*it].value) == key) return &entries_[*it];
        return nullptr;
    }

    std::optional<std::string> FlagsText(E value) const {
        Unsigned rest = Bits(value);
        if (rest == 0) return std::nullopt; // 0 without a declared name prints as "0"
        std::vector<std::string_view> parts;
        for (std::size_t k = sorted_.size(); k-- > 0;) {
            Unsigned bits = Bits(entries_[sorted_[k]].value);
            if (bits == 0) break;
            // Skip later spellings of the same value so each is used once.
            if (k > 0 && Bits(entries_[sorted_[k - 1]].value) == bits) continue;
            if ((rest & bits) == bits) {
                rest = static_cast<Unsigned>(rest & ~bits);
                parts.push_back(entries_[sorted_[k]].name);
            }
        }
        if (rest != 0) return std::nullopt;
        std::string out;
        for (std::size_t i = parts.size(); i-- > 0;) {
            out += parts[i];
            if (i) out += ", ";
        }
        return out;
    }

    E Step(E value, int delta) const {
        if (sorted_.empty()) return value;
        long long index = -1;
        for (std::size_t i = 0; i < sorted_.size(); ++i)
            if (Bits(entries_[sorted_[i]].value) == Bits(value)) {
                index = static_cast<long long>(i);
                break;
            }
        long long target = std::clamp<long long>(index + delta, 0, static_cast<long long>(sorted_.size()) - 1);
        return entries_[sorted_[static_cast<std::size_t>(target)]].value;
    }

    std::string_view typeName_;
    bool flags_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> sorted_;
    std::unordered_map<std::string_view, std::size_t> byName_;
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
