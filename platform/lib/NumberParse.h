#pragma once
// Reading numbers, bools and versions as .NET's Parse/TryParse.
//
// - Integers (int.Parse style, NumberStyles.Integer): [white][sign]digits[white];
//   white is ASCII space and \t..\r; trailing NULs are ignored. Parse throws
//   FormatException ("Input string was not in a correct format.") or
//   OverflowException ("Value was either too large or too small for an Int32.");
//   TryParse gives false and 0. TryParseDigits accepts nothing but ASCII digits.
// - Floats (double.Parse style, NumberStyles.Float | AllowThousands) read the
//   culture's separators and signs ("1.234,5" in de-DE; a no-break space group
//   separator also matches a plain space) and its NaN/Infinity symbols, exactly.
//   Out of range is an OverflowException, as that runtime did; underflow is 0.
//   TryParseInvariantFloat is the game's strict reader: NumberStyles.Float with
//   the invariant culture, so "1,5" fails.
// - The culture defaults to the invariant one, never the device culture.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lib/Culture.h"

namespace pf {

enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowHexSpecifier = 512,
    Integer = 7,
    HexNumber = 515,
    Number = 111,
    Float = 167,
    Any = 255, // without a currency symbol, which is not supported
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(NumberStyles s, NumberStyles flag) {
    return (static_cast<unsigned>(s) & static_cast<unsigned>(flag)) != 0;
}

bool TryParseDigits(std::string_view text, std::int32_t& out);
bool TryParseDigits(std::string_view text, std::int64_t& out);

std::int32_t ParseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer,
                        const Culture& culture = Culture::Invariant());
std::int64_t ParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer,
                        const Culture& culture = Culture::Invariant());
bool TryParseInt32(std::string_view text, std::int32_t& out, NumberStyles styles = NumberStyles::Integer,
                   const Culture& culture = Culture::Invariant());
bool TryParseInt64(std::string_view text, std::int64_t& out, NumberStyles styles = NumberStyles::Integer,
                   const Culture& culture = Culture::Invariant());

constexpr NumberStyles kFloatStyles = NumberStyles::Float | NumberStyles::AllowThousands;
double ParseDouble(std::string_view text, NumberStyles styles = kFloatStyles,
                   const Culture& culture = Culture::Invariant());
float ParseSingle(std::string_view text, NumberStyles styles = kFloatStyles,
                  const Culture& culture = Culture::Invariant());
bool TryParseDouble(std::string_view text, double& out, NumberStyles styles = kFloatStyles,
                    const Culture& culture = Culture::Invariant());
bool TryParseSingle(std::string_view text, float& out, NumberStyles styles = kFloatStyles,
                    const Culture& culture = Culture::Invariant());
bool TryParseInvariantFloat(std::string_view text, float& out);

// The digits of a number text as the styles and culture read it, for number
// types defined elsewhere (Decimal): value = 0.digits x 10^scale; the digits
// keep their trailing zeros ("1.50" is "150", scale 1; "0.00" is "", scale -2).
// Past 800 digits a non-zero tail is kept as one final '1'. False when the
// text is not a number.
struct ParsedNumber {
    std::string digits;
    std::int64_t scale = 0;
    bool negative = false;
};
bool ParseNumberParts(std::string_view text, NumberStyles styles, const Culture& culture, ParsedNumber& out);

// "True"/"False" in any case, surrounded by white space or trailing NULs;
// FormatException "String was not recognized as a valid Boolean." otherwise.
bool ParseBool(std::string_view text);
bool TryParseBool(std::string_view text, bool& out);

// A dotted version "major.minor[.build[.revision]]", as System.Version: missing
// parts are -1 and sort before 0 (1.2 < 1.2.0); parts compare numerically.
struct Version {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    // Throws ArgumentException (wrong number of parts), FormatException (a part
    // that is not a number), ArgumentOutOfRangeException (negative part) or
    // OverflowException, with the runtime's messages.
    static Version Parse(std::string_view text);
    static bool TryParse(std::string_view text, Version& out);
    std::string ToString() const;
    auto operator<=>(const Version&) const = default;
};

} // namespace pf
