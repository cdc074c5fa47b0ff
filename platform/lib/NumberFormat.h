#pragma once
// Numeric text as .NET (the Mono 6.8 runtime) writes it: standard formats
// ("D2", "N0", "F1", "P0", "X2", "G4", "E", "C", "R") and custom ones
// ("00.00", "#,###", "0.##", sections with ';').
//
// What the client relies on:
// - Digits are made once, then rounded half away from zero at the digit a format
//   asks for. Doubles keep 15 significant digits before that, floats 7, so
//   1.005.ToString("F2") is "1.01" and 0.15000001f.ToString("P0") is "15 %".
// - Default text ("G") of a float has 7 significant digits (1.234568E+08, 1E-05),
//   of a double 15; "R" tries 15 (7) digits and falls back to 17 (9) when they do
//   not read back as the same value.
// - A value that rounds to zero loses its sign ("-0.001" with "F2" is "0.00").
// - The culture is always an argument; the default is en-US, never the device
//   culture: callers that want the device culture pass Culture::Current().
// - A bad standard format ("Q", "D2" on a double) throws pf::FormatException;
//   anything that is not a letter with at most two digits is a custom format,
//   which never throws ("F100" is the literal F, 1, then two digit places).
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/lib/Culture.h"

namespace pf {

// The decimal digits of a value, before a format shapes them. Also the bridge
// for number types defined elsewhere (Decimal builds one and formats it here).
struct NumberDigits {
    enum class Kind { Integer, Single, Double, Decimal };
    std::string digits;    // '0'..'9', no leading zeros; empty for zero
    int scale = 0;         // value = 0.d1d2d3... x 10^scale
    bool negative = false;
    Kind kind = Kind::Integer;
    int precision = 0;     // digits "G" keeps when none are given
};

// Shapes the digits by a standard or custom format; the integer-only formats
// ("D", "X") are refused here, as they need the value's width.
std::string FormatNumberDigits(NumberDigits number, std::string_view format, const Culture& culture);

// byteWidth (1, 2, 4 or 8) sets the two's complement digits of "X" for negatives.
std::string FormatSigned(std::int64_t value, int byteWidth, std::string_view format, const Culture& culture);
std::string FormatUnsigned(std::uint64_t value, int byteWidth, std::string_view format, const Culture& culture);
std::string FormatDouble(double value, std::string_view format, const Culture& culture);
std::string FormatSingle(float value, std::string_view format, const Culture& culture);

// The first `precision` significant digits of a finite double, the last one
// rounded half away from zero on its exact binary value (trailing zeros kept off).
NumberDigits DoubleToDigits(double value, int precision);

template <typename T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

template <FormattableInteger T>
std::string ToString(T value, std::string_view format = {}, const Culture& culture = Culture::EnUS()) {
    if constexpr (std::is_signed_v<T>)
        return FormatSigned(static_cast<std::int64_t>(value), static_cast<int>(sizeof(T)), format, culture);
    else
        return FormatUnsigned(static_cast<std::uint64_t>(value), static_cast<int>(sizeof(T)), format, culture);
}
inline std::string ToString(double value, std::string_view format = {}, const Culture& culture = Culture::EnUS()) {
    return FormatDouble(value, format, culture);
}
inline std::string ToString(float value, std::string_view format = {}, const Culture& culture = Culture::EnUS()) {
    return FormatSingle(value, format, culture);
}
inline std::string ToString(bool value) { return value ? "True" : "False"; }

} // namespace pf
