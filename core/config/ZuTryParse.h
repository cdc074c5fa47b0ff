#pragma once
// Texts of game-data tables, scripts and server messages read as numbers,
// flags and enumeration values without ever failing: a text that does not
// parse (an absent one too) gives the type's zero value, and a warning goes
// to the formatted ZuLogger.LogWarning with the text as its one argument
// (a form that keeps nothing). The caller cannot tell a parsed zero from a
// failure.
//
// - AsFloat, AsDouble: .NET's float.Parse styles (surrounding white space,
//   sign, decimal point, exponent, group separators) in the device culture.
// - AsInt: white space and a leading sign, no decimal point ("12.5" fails).
// - AsBool: "true" or "false" in any letter case, white space around ignored.
// - AsEnum: a member name in exact case, several names joined by commas (their
//   values combined), or a decimal number, taken as the value even when the
//   enumeration names no member for it. The enumeration needs a PF_ENUM table.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/log/ZuLogger.h"
#include "platform/lib/EnumTable.h"

class ZuTryParse {
public:
    // An absent text: std::nullopt, or a null pointer.
    using Text = std::optional<std::string_view>;

    static float AsFloat(Text param);
    static std::int32_t AsInt(Text param);
    static double AsDouble(Text param);
    static bool AsBool(Text param);

    template <class T>
    static T AsEnum(Text param) {
        if (param) {
            if (std::optional<T> value = PfEnumTable(T{}).TryParse(*param, false)) return *value;
        }
        Warn("Could not parse Enum. [{0}]", param);
        return T{};
    }

    static float AsFloat(const char* param) { return AsFloat(Of(param)); }
    static std::int32_t AsInt(const char* param) { return AsInt(Of(param)); }
    static double AsDouble(const char* param) { return AsDouble(Of(param)); }
    static bool AsBool(const char* param) { return AsBool(Of(param)); }
    template <class T>
    static T AsEnum(const char* param) {
        return AsEnum<T>(Of(param));
    }

private:
    static Text Of(const char* param) { return param ? Text(std::string_view(param)) : std::nullopt; }
    // The formatted warning, with null for an absent text.
    static void Warn(std::string_view format, const Text& param) {
        if (param)
            ZuLogger::LogWarning(format, *param);
        else
            ZuLogger::LogWarning(format, nullptr);
    }
};
