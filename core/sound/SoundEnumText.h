#pragma once
// The enumeration lookups the sound tables use (the data model's ZuEnum forms
// ConvertInt, TryGetValue, ConvertAllCase and TryGetValueAllCase), over the
// PF_ENUM name tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/StringUtil.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/EnumTable.h"

namespace dw::sound {

// The member with that value when defined; the zero member otherwise.
template <class E>
E ConvertInt(std::int64_t code) {
    const auto& table = PfEnumTable(E{});
    return table.IsDefinedNumber(code) ? static_cast<E>(code) : E{};
}

// The member name of a defined value; "" for an undefined one.
template <class E>
std::string MemberName(E value) {
    auto name = PfEnumTable(value).NameOf(value);
    return name ? std::string(*name) : std::string();
}

// The member named so: the text unchanged, else the text lower-cased then in
// title case, else the text upper-cased. False and the zero member when none
// matches.
template <class E>
bool TryGetValueAllCase(std::string_view name, E& value) {
    const auto& table = PfEnumTable(E{});
    std::string lower(name);
    for (char& c : lower) c = pf::ascii::ToLower(c);
    for (const std::string& candidate : {std::string(name), StringUtil::GetTitleCase(lower), [&] {
                                             std::string upper(name);
                                             for (char& c : upper) c = pf::ascii::ToUpper(c);
                                             return upper;
                                         }()}) {
        if (auto found = table.FindName(candidate)) {
            value = *found;
            return true;
        }
    }
    value = E{};
    return false;
}

template <class E>
E ConvertAllCase(std::string_view name) {
    E value{};
    TryGetValueAllCase(name, value);
    return value;
}

} // namespace dw::sound
