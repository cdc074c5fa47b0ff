#pragma once
// The enumeration conversions every subsystem uses on names and numbers that
// come from game data, client tables, scripts and replies: whether a name or
// number is defined, a name (in exact case or in any case) or a number to the
// value, conversions that report failure instead of logging, the value list
// and the neighbours of a value. One generic helper over the PF_ENUM name
// tables (platform/lib/EnumTable.h), so no enumeration needs code of its own.
//
//   ZuEnum::Convert<ZuE_CharacterClass>("Zividu")           // the value
//   ZuEnum::ConvertAllCase<ZuE_CharacterClass>("zividu")    // through title case
//   ZuEnum::TryGetValue("GOLD", assetType)                  // false and 0 on failure
//
// None of them raises: a failed conversion yields the value 0 (whether or not
// the enumeration declares 0) and, where said, logs at error level with the
// text or number and the enumeration's type name.
//
// Case rules, which differ on purpose between the helpers because callers
// rely on each as it stands:
// - IsDefinedAllCase tries the text as given, upper-cased, lower-cased, and
//   the title case of its lower-case form;
// - ConvertAllCase and TryGetValueAllCase try the text as given, the title
//   case of its lower-case form, and that form upper-cased: the plain
//   lower-case form is not tried, so a value named all in lower case is found
//   by IsDefinedAllCase but not by these two.
// Title case is StringUtil.GetTitleCase (the en-US rules of .NET's
// TextInfo.ToTitleCase); upper and lower case are the invariant mappings.
//
// Decided: the type name in the log lines is the name the enumeration's table
// carries (PF_ENUM's, or the full name given to PF_ENUM_TABLE_NAMED).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuLogger.h"
#include "core/text/StringUtil.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/TextUtil.h"

class ZuEnum {
public:
    ZuEnum() = default;

    // The text is the name of a value, exact case; a number written as text
    // is not a name.
    template <class T>
    requires pf::HasEnumTable<T>
    static bool IsDefined(std::string_view name) { return Table<T>().IsDefined(name); }
    template <class T>
    requires pf::HasEnumTable<T>
    static bool IsDefined(T value) { return Table<T>().IsDefined(value); }

    template <class T>
    requires pf::HasEnumTable<T>
    static bool IsDefinedAllCase(std::string_view name) {
        const auto& table = Table<T>();
        if (table.IsDefined(name)) return true;
        if (table.IsDefined(pf::ToUpperInvariant(name))) return true;
        const std::string lower = pf::ToLowerInvariant(name);
        if (table.IsDefined(lower)) return true;
        return table.IsDefined(StringUtil::GetTitleCase(lower));
    }

    template <class T>
    requires pf::HasEnumTable<T>
    static bool IsDefinedInt(std::int64_t number) { return Table<T>().IsDefinedNumber(number); }
    // value is 0 first; the defined value and true, else false.
    template <class T>
    requires pf::HasEnumTable<T>
    static bool IsDefinedInt(std::int64_t number, T& value) {
        value = T{};
        if (!IsDefinedInt<T>(number)) return false;
        value = ConvertInt<T>(number);
        return true;
    }

    // One entry per declared name, ascending by value compared as unsigned
    // numbers; a number declared under two names is listed twice, side by side.
    template <class T>
    requires pf::HasEnumTable<T>
    static std::vector<T> GetValues() { return Table<T>().SortedValues(); }

    // The entry before (after) the first entry equal to the value in
    // GetValues, clamped to the list: the first stays the first, the last the
    // last, and a value that is not listed gives the first entry for both.
    template <class T>
    requires pf::HasEnumTable<T>
    static T PrevValue(T value) { return Table<T>().Previous(value); }
    template <class T>
    requires pf::HasEnumTable<T>
    static T NextValue(T value) { return Table<T>().Next(value); }

    // The value named by the text (exact case), or given as a decimal number
    // (also one the enumeration does not declare), as .NET's Enum.Parse reads
    // it. On failure logs "[ Fail the Enum Convert ] "<text>" is can't
    // convert to the "<type>"" and yields 0.
    template <class T>
    requires pf::HasEnumTable<T>
    static T Convert(std::string_view name) {
        if (auto value = Table<T>().TryParse(name)) return *value;
        LogFailure<T>("[ Fail the Enum Convert ]", name);
        return T{};
    }

    // The first defined form among the text, the title case of its lower-case
    // form and that form upper-cased; none defined: 0, without a log.
    template <class T>
    requires pf::HasEnumTable<T>
    static T ConvertAllCase(std::string_view name) {
        T value{};
        TryGetValueAllCase(name, value);
        return value;
    }

    // The value with that number when it is declared, else 0 without a log.
    template <class T>
    requires pf::HasEnumTable<T>
    static T ConvertInt(std::int64_t number) {
        if (!Table<T>().IsDefinedNumber(number)) return T{};
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(number));
    }

    template <class T>
    requires pf::HasEnumTable<T>
    static bool TryGetValue(std::int64_t number, T& value) { return IsDefinedInt(number, value); }
    // value is 0 first; a defined name (exact case; not a number) converts
    // and gives true.
    template <class T>
    requires pf::HasEnumTable<T>
    static bool TryGetValue(std::string_view name, T& value) {
        value = T{};
        if (!IsDefined<T>(name)) return false;
        value = Convert<T>(name);
        return true;
    }
    // value is 0 first; tries the text, the title case of its lower-case form
    // and that form upper-cased; the first defined one converts and gives true.
    template <class T>
    requires pf::HasEnumTable<T>
    static bool TryGetValueAllCase(std::string_view name, T& value) {
        value = T{};
        const auto& table = Table<T>();
        const std::string title = StringUtil::GetTitleCase(pf::ToLowerInvariant(name));
        for (const std::string& form : {std::string(name), title, pf::ToUpperInvariant(title)}) {
            if (auto found = table.FindName(form)) {
                value = *found;
                return true;
            }
        }
        return false;
    }

    template <class T>
    requires pf::HasEnumTable<T>
    static bool IsDefault(T value) { return value == T{}; }

private:
    template <class T>
    static const pf::EnumTable<T>& Table() {
        return PfEnumTable(T{});
    }

    template <class T>
    static void LogFailure(std::string_view words, std::string_view text) {
        ZuLogger::LogError(std::string(words) + " \"" + std::string(text) + "\" is can't convert to the \"" +
                           std::string(Table<T>().TypeName()) + "\"");
    }
};

struct EnumExtension {
    // The title case of the lower-case form of the value's name ("BATTLE" ->
    // "Battle"); an undefined value's name is its number.
    template <class T>
    requires pf::HasEnumTable<T>
    static std::string ToTitleCaseString(T value) {
        return StringUtil::GetTitleCase(pf::ToLowerInvariant(PfEnumTable(value).ToString(value)));
    }
};
