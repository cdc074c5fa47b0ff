/*
 * Turns text into integers, floating-point values, bools and dotted versions, in throwing and Try
 * forms that share the same readers. ParseNumberParts scans a number into a digit string, a scale
 * and a sign. ParseInteger rebuilds an exact magnitude from those parts, or takes the ParseHex
 * path instead, while ParseFloating hands them to std::from_chars. Both report an Outcome, which
 * the throwing entry points map to exceptions and the Try ones to false with a zeroed result.
 * There is no shared mutable state, since culture and styles are passed down through each call.
 */
#include "platform/lib/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

constexpr const char* kBadNumber = "Input string was not in a correct format.";


// Matches `pattern` at `pos`; a no-break space in the pattern also takes a
// plain space, as typed text rarely holds U+00A0.
bool Match(std::string_view s, size_t& pos, const std::string& pattern) {
    // An empty separator or sign must not match: it would succeed without moving pos, and the
    // scanning loops in ParseNumberParts would then never end.
    if (pattern.empty()) return false;
    size_t i = pos;
    for (size_t k = 0; k < pattern.size(); ++k) {
        if (i >= s.size()) return false;
        // U+00A0 is the two bytes C2 A0 in UTF-8, so the pattern index advances by two here (once
        // below, once by the loop) while the text advances by one.
        if (k + 1 < pattern.size() && static_cast<unsigned char>(pattern[k]) == 0xC2 &&
            static_cast<unsigned char>(pattern[k + 1]) == 0xA0 && s[i] == ' ') {
            ++k;
            ++i;
            continue;
        }
        if (s[i] != pattern[k]) return false;
        ++i;
    }
    // pos moves only after a full match, so a caller can try another pattern from the same place
    // after a failure.
    pos = i;
    return true;
}

// Also true when pos is already at the end, which is the usual case of a fully read text.
bool OnlyNulsFrom(std::string_view s, size_t pos) {
    for (; pos < s.size(); ++pos)
        if (s[pos] != '\0') return false;
    return true;
}

// Digits kept exactly; past this many a non-zero tail is remembered as one
// digit, which is enough for a correctly rounded double.
constexpr size_t kMaxDigits = 800;

using Parsed = ParsedNumber;

// Leaves the scale alone, because scale counts from the front of the digits: "1500" goes from
// digits "1500" to "15" with scale 4 both times, still 0.15 x 10^4.
void TrimTrailingZeros(Parsed& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
}

} // namespace

// Works in three passes that share the position p and the state bits: leading white space and
// signs, then digits and separators with an optional exponent, then trailing marks. The result is
// overwritten from the start, so on false it may hold a partly read number.
bool ParseNumberParts(std::string_view s, NumberStyles styles, const Culture& culture, ParsedNumber& out) {
    const NumberFormatInfo& info = culture.number;
    out = ParsedNumber{};
    // kSign means that a sign or an opening parenthesis has been taken and blocks a second one,
    // leading or trailing. kNonZero marks the first stored digit, after which zeros count as
    // digits too.
    enum : unsigned { kSign = 1, kParens = 2, kDigits = 4, kNonZero = 8, kDecimal = 16 };
    unsigned state = 0;
    size_t p = 0;
    while (p < s.size()) {
        char ch = s[p];
        // White space before a sign is skipped freely, but after a sign or parenthesis only when
        // numberNegativePattern is 2; otherwise "- 5" stops here and fails for lack of digits.
        if (ascii::IsSpace(ch) && HasStyle(styles, NumberStyles::AllowLeadingWhite) &&
            (!(state & kSign) || info.numberNegativePattern == 2)) {
            ++p;
        } else if (HasStyle(styles, NumberStyles::AllowLeadingSign) && !(state & kSign) &&
                   (Match(s, p, info.positiveSign) || (Match(s, p, info.negativeSign) && (out.negative = true)))) {
            state |= kSign;
        } else if (ch == '(' && HasStyle(styles, NumberStyles::AllowParentheses) && !(state & kSign)) {
            state |= kSign | kParens;
            out.negative = true;
            ++p;
        } else {
            break;
        }
    }
    bool truncatedNonZero = false;
    while (p < s.size()) {
        char ch = s[p];
        if (ascii::IsDigit(ch)) {
            state |= kDigits;
            // Leading zeros are not stored. Before the decimal separator they change nothing;
            // after it each one lowers the scale. So "12.5" gives digits "125" with scale 2, and
            // "0.05" gives "5" with scale -1, which is 0.5 x 10^-1.
            if (ch != '0' || (state & kNonZero)) {
                if (out.digits.size() < kMaxDigits) {
                    out.digits += ch;
                } else if (ch != '0') {
                    truncatedNonZero = true;
                }
                // Counted even for digits dropped past kMaxDigits, as the magnitude depends on how
                // many whole digits there are, not on how many are kept.
                if (!(state & kDecimal)) ++out.scale;
                state |= kNonZero;
            } else if (state & kDecimal) {
                --out.scale;
            }
            ++p;
        } else if (HasStyle(styles, NumberStyles::AllowDecimalPoint) && !(state & kDecimal) &&
                   Match(s, p, info.decimalSeparator)) {
            // From here on neither another decimal separator nor a group separator is accepted.
            // Before it, group separators are skipped anywhere after the first digit without
            // checking group sizes, so "1,2,3" with a comma separator reads as 123.
            state |= kDecimal;
        } else if (HasStyle(styles, NumberStyles::AllowThousands) && (state & kDigits) && !(state & kDecimal) &&
                   Match(s, p, info.groupSeparator)) {
        } else {
            break;
        }
    }
    // A separator alone is not a number, but one digit on either side is enough: ".5" and "5."
    // both pass.
    if (!(state & kDigits)) return false;
    if (truncatedNonZero) out.digits += '1';

    if (HasStyle(styles, NumberStyles::AllowExponent) && p < s.size() && (s[p] == 'E' || s[p] == 'e')) {
        // Remembers where the 'E' stands. If no digit follows, as in "5e+", the position is put
        // back and the unread 'E' makes the final check fail.
        size_t saved = p++;
        bool negativeExponent = false;
        if (!Match(s, p, info.positiveSign) && Match(s, p, info.negativeSign)) negativeExponent = true;
        if (p < s.size() && ascii::IsDigit(s[p])) {
            // Growth stops once the value reaches 100000, so it ends at 999999 at most and cannot
            // overflow however many digits follow.
            std::int64_t exponent = 0;
            while (p < s.size() && ascii::IsDigit(s[p])) {
                // Past any double's range the exact figure no longer matters.
                if (exponent < 100000) exponent = exponent * 10 + (s[p] - '0');
                ++p;
            }
            // The exponent only shifts the scale: "1.5e3" has digits "15" and scale 1 + 3 = 4, or
            // 0.15 x 10^4.
            out.scale += negativeExponent ? -exponent : exponent;
        } else {
            p = saved;
        }
    }
    while (p < s.size()) {
        char ch = s[p];
        if (ascii::IsSpace(ch) && HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
            ++p;
        } else if (HasStyle(styles, NumberStyles::AllowTrailingSign) && !(state & kSign) &&
                   (Match(s, p, info.positiveSign) || (Match(s, p, info.negativeSign) && (out.negative = true)))) {
            state |= kSign;
        } else if (ch == ')' && (state & kParens)) {
            // Clearing the bit lets one ')' close the one '('; a second is left unread and fails
            // the final check. kSign stays set, so "(5)-" is refused too.
            state &= ~kParens;
            ++p;
        } else {
            break;
        }
    }
    if (state & kParens) return false;
    if (out.digits.empty()) out.negative = false; // "-0" reads as plain zero
    return OnlyNulsFrom(s, p);
}

namespace {

// Keeps malformed text apart from a value out of range, so that the throwing callers can choose
// the exception while the Try callers treat both as failure.
enum class Outcome { Ok, Format, Overflow };

// Hex text as the raw bits of a `bits`-wide integer ("FFFFFFFF" is -1 for Int32).
Outcome ParseHex(std::string_view s, NumberStyles styles, int bits, std::uint64_t& out) {
    size_t p = 0;
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite))
        while (p < s.size() && ascii::IsSpace(s[p])) ++p;
    // At least one hex digit is required and no sign is read.
    if (p >= s.size() || ascii::HexValue(s[p]) < 0) return Outcome::Format;
    std::uint64_t v = 0;
    bool overflow = false;
    for (; p < s.size() && ascii::HexValue(s[p]) >= 0; ++p) {
        // A set top nibble would be shifted out by the next digit. For 32 bits, "FFFFFFFF" fits
        // and a ninth digit overflows, while leading zeros may be of any length. Scanning
        // continues after an overflow so that bad characters later in the text still report
        // Format.
        if (v >> (bits - 4)) overflow = true;
        v = (v << 4) | static_cast<std::uint64_t>(ascii::HexValue(s[p]));
        // Skipped for 64 bits, where the shift by the full width would be undefined and the type
        // already drops the high bits.
        if (bits < 64) v &= (std::uint64_t{1} << bits) - 1;
    }
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite))
        while (p < s.size() && ascii::IsSpace(s[p])) ++p;
    if (!OnlyNulsFrom(s, p)) return Outcome::Format;
    if (overflow) return Outcome::Overflow;
    out = v;
    return Outcome::Ok;
}

Outcome ParseInteger(std::string_view s, NumberStyles styles, const Culture& culture, std::int64_t min,
                     std::uint64_t max, int bits, std::int64_t& out) {
    if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
        std::uint64_t raw = 0;
        Outcome o = ParseHex(s, styles, bits, raw);
        if (o != Outcome::Ok) return o;
        // Below 64 bits the sign is applied by subtracting 2^bits when the top bit is set: for 32
        // bits, 4294967295 - 4294967296 is -1. At 64 bits that shift is not possible, so the bits
        // are cast directly.
        out = bits == 64 ? static_cast<std::int64_t>(raw)
                         : static_cast<std::int64_t>(raw) - ((raw >> (bits - 1)) ? (std::int64_t{1} << bits) : 0);
        return Outcome::Ok;
    }
    Parsed n;
    if (!ParseNumberParts(s, styles, culture, n)) return Outcome::Format;
    // Must precede the size test below, so that "1.00" becomes digits "1" with scale 1 and is
    // accepted, while "1.5" keeps two digits against scale 1 and is an overflow.
    TrimTrailingZeros(n);
    // Fraction digits other than zeros, or more than 20 whole digits, cannot fit.
    if (n.scale > 20 || n.scale < static_cast<std::int64_t>(n.digits.size())) return Outcome::Overflow;
    std::uint64_t magnitude = 0;
    for (std::int64_t i = 0; i < n.scale; ++i) {
        // Positions past the stored digits are the trimmed zeros: "1500" is rebuilt from "15" and
        // scale 4.
        unsigned d = i < static_cast<std::int64_t>(n.digits.size()) ? unsigned(n.digits[i] - '0') : 0;
        // Tests before multiplying, since unsigned arithmetic would wrap silently. With
        // 1844674407370955161 so far, a next digit of 5 just fits and 6 does not.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return Outcome::Overflow;
        magnitude = magnitude * 10 + d;
    }
    if (n.negative) {
        // Computes the size of min without negating min itself, which would overflow for Int64.
        // For Int32 it is 2147483647 + 1 = 2147483648.
        if (magnitude > static_cast<std::uint64_t>(-(min + 1)) + 1) return Outcome::Overflow;
        // Subtracting one before the cast and again after the negation reaches the Int64 minimum,
        // whose magnitude 2^63 does not fit a signed value.
        out = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    } else {
        if (magnitude > max) return Outcome::Overflow;
        out = static_cast<std::int64_t>(magnitude);
    }
    return Outcome::Ok;
}

// The shared throwing path; typeName appears only in the overflow message.
std::int64_t ParseOrThrow(std::string_view s, NumberStyles styles, const Culture& culture, std::int64_t min,
                          std::uint64_t max, int bits, const char* typeName) {
    std::int64_t v = 0;
    switch (ParseInteger(s, styles, culture, min, max, bits, v)) {
    case Outcome::Ok: return v;
    case Outcome::Format: throw FormatException(kBadNumber);
    case Outcome::Overflow:
        throw OverflowException(std::string("Value was either too large or too small for an ") + typeName + ".");
    }
    return v;
}

// Strips trailing NULs first, then the white space the styles allow, and compares byte for byte,
// case included. An empty symbol never matches, so blank text is not taken for infinity or NaN.
bool TrimmedEquals(std::string_view s, NumberStyles styles, const std::string& symbol) {
    size_t b = 0, e = s.size();
    while (e > b && s[e - 1] == '\0') --e;
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite))
        while (b < e && ascii::IsSpace(s[b])) ++b;
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite))
        while (e > b && ascii::IsSpace(s[e - 1])) --e;
    return !symbol.empty() && s.substr(b, e - b) == symbol;
}

Outcome ParseFloating(std::string_view s, NumberStyles styles, const Culture& culture, bool single, double& out) {
    const NumberFormatInfo& info = culture.number;
    Parsed n;
    // The culture's symbols are tried only after the text fails as a number.
    if (!ParseNumberParts(s, styles, culture, n)) {
        if (TrimmedEquals(s, styles, info.positiveInfinitySymbol)) {
            out = std::numeric_limits<double>::infinity();
        } else if (TrimmedEquals(s, styles, info.negativeInfinitySymbol)) {
            out = -std::numeric_limits<double>::infinity();
        } else if (TrimmedEquals(s, styles, info.nanSymbol)) {
            out = std::numeric_limits<double>::quiet_NaN();
        } else {
            return Outcome::Format;
        }
        return Outcome::Ok;
    }
    TrimTrailingZeros(n);
    double v = 0;
    if (!n.digits.empty()) {
        // The first digit is never zero here, so the value is at least 10^(scale - 1). Scales
        // beyond 400 either way lie far outside a double's range and are settled without
        // converting.
        if (n.scale > 400) return Outcome::Overflow;
        if (n.scale < -400) {
            v = 0;
        } else {
            // Rebuilds a plain '.' and 'e' form whatever the culture, as from_chars ignores
            // locale: "1.5" becomes "0.15e1".
            std::string text = "0." + n.digits + "e" + std::to_string(n.scale);
            auto r = std::from_chars(text.data(), text.data() + text.size(), v);
            if (r.ec == std::errc::result_out_of_range) {
                // from_chars reports too large and too small with the same error; the sign of the
                // scale tells them apart, and an underflow becomes zero.
                if (n.scale > 0) return Outcome::Overflow;
                v = 0;
            }
        }
    }
    // A value that fits a double may still be too large for a float: "1e39" is an overflow only
    // when single is set.
    if (single && std::isinf(static_cast<float>(v))) return Outcome::Overflow;
    if (std::isinf(v)) return Outcome::Overflow;
    // A negative value that underflowed gives -0.0, whereas a text of only zeros had its sign
    // dropped earlier and gives +0.0.
    out = n.negative ? -v : v;
    return Outcome::Ok;
}

} // namespace

bool TryParseDigits(std::string_view text, std::int64_t& out) {
    out = 0;
    if (text.empty()) return false;
    std::int64_t v = 0;
    for (char c : text) {
        if (!ascii::IsDigit(c)) return false;
        // Checks the limit before multiplying, so v never passes the Int64 maximum.
        if (v > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

bool TryParseDigits(std::string_view text, std::int32_t& out) {
    std::int64_t v = 0;
    out = 0;
    // The 64-bit reader takes no sign, so only the upper bound needs a test.
    if (!TryParseDigits(text, v) || v > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

std::int32_t ParseInt32(std::string_view text, NumberStyles styles, const Culture& culture) {
    return static_cast<std::int32_t>(ParseOrThrow(text, styles, culture, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max(), 32, "Int32"));
}

std::int64_t ParseInt64(std::string_view text, NumberStyles styles, const Culture& culture) {
    return ParseOrThrow(text, styles, culture, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max(), 64, "Int64");
}

// Reads into a 64-bit local, so out stays 0 on failure and the narrowing below happens only after
// the range check.
bool TryParseInt32(std::string_view text, std::int32_t& out, NumberStyles styles, const Culture& culture) {
    std::int64_t v = 0;
    out = 0;
    if (ParseInteger(text, styles, culture, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), 32, v) != Outcome::Ok)
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool TryParseInt64(std::string_view text, std::int64_t& out, NumberStyles styles, const Culture& culture) {
    std::int64_t v = 0;
    out = 0;
    if (ParseInteger(text, styles, culture, std::numeric_limits<std::int64_t>::min(),
                     std::numeric_limits<std::int64_t>::max(), 64, v) != Outcome::Ok)
        return false;
    out = v;
    return true;
}

double ParseDouble(std::string_view text, NumberStyles styles, const Culture& culture) {
    double v = 0;
    switch (ParseFloating(text, styles, culture, false, v)) {
    case Outcome::Ok: return v;
    case Outcome::Format: throw FormatException(kBadNumber);
    case Outcome::Overflow: throw OverflowException("Value was either too large or too small for a Double.");
    }
    return v;
}

// Reads as a double with the float range check on, then narrows.
float ParseSingle(std::string_view text, NumberStyles styles, const Culture& culture) {
    double v = 0;
    switch (ParseFloating(text, styles, culture, true, v)) {
    case Outcome::Ok: return static_cast<float>(v);
    case Outcome::Format: throw FormatException(kBadNumber);
    case Outcome::Overflow: throw OverflowException("Value was either too large or too small for a Single.");
    }
    return 0;
}

bool TryParseDouble(std::string_view text, double& out, NumberStyles styles, const Culture& culture) {
    double v = 0;
    out = 0;
    if (ParseFloating(text, styles, culture, false, v) != Outcome::Ok) return false;
    out = v;
    return true;
}

bool TryParseSingle(std::string_view text, float& out, NumberStyles styles, const Culture& culture) {
    double v = 0;
    out = 0;
    if (ParseFloating(text, styles, culture, true, v) != Outcome::Ok) return false;
    out = static_cast<float>(v);
    return true;
}

bool TryParseInvariantFloat(std::string_view text, float& out) {
    // Float lacks AllowThousands, unlike the default styles, under which the invariant comma would
    // be skipped and "1,5" would read as 15.
    return TryParseSingle(text, out, NumberStyles::Float, Culture::Invariant());
}

// out is false both for "false" and for a failure, so only the return value tells them apart.
bool TryParseBool(std::string_view text, bool& out) {
    out = false;
    size_t b = 0, e = text.size();
    while (e > b && (text[e - 1] == '\0' || ascii::IsSpace(text[e - 1]))) --e;
    while (b < e && ascii::IsSpace(text[b])) ++b;
    std::string_view word = text.substr(b, e - b);
    if (ascii::EqualsIgnoreCase(word, "true")) {
        out = true;
        return true;
    }
    return ascii::EqualsIgnoreCase(word, "false");
}

bool ParseBool(std::string_view text) {
    bool v = false;
    if (!TryParseBool(text, v)) throw FormatException("String was not recognized as a valid Boolean.");
    return v;
}

// Splits on every dot and keeps empty pieces, so "1..2" has three parts and fails on the empty one
// with a FormatException. The part count is checked before any number is read.
Version Version::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        throw ArgumentException("Version string portion was too short or too long.\nParameter name: input");
    // Parts not given keep these values: "1.2" becomes 1, 2, -1, -1.
    int values[4] = {0, 0, -1, -1};
    for (size_t i = 0; i < parts.size(); ++i) {
        values[i] = ParseInt32(parts[i]);
        // ParseInt32 accepts a sign, so "1.-2" gets this far and must be refused here; otherwise
        // -1 could pass for a missing part.
        if (values[i] < 0)
            throw ArgumentOutOfRangeException(
                "Version's parameters must be greater than or equal to zero.\nParameter name: input");
    }
    return Version{values[0], values[1], values[2], values[3]};
}

bool Version::TryParse(std::string_view text, Version& out) {
    try {
        // Assigned only after Parse returns; a failure resets out to the default version, 0.0,
        // rather than leaving its old value.
        out = Parse(text);
        return true;
    } catch (const Exception&) {
        out = Version{};
        return false;
    }
}

std::string Version::ToString() const {
    std::string s = std::to_string(major) + "." + std::to_string(minor);
    if (build >= 0) s += "." + std::to_string(build);
    // The revision is written only after a build, so it cannot appear in the build's place: 1, 2,
    // -1, 5 prints as "1.2".
    if (build >= 0 && revision >= 0) s += "." + std::to_string(revision);
    return s;
}

} // namespace pf
