/*
 * Turns integers, doubles and floats into text under .NET-style format strings. The Format
 * functions at the end first split the format into a standard letter with optional digits or a
 * custom pattern, then reduce the value to NumberDigits: a digit string read as 0.digits times ten
 * to the power of scale, plus a sign. FormatStandard or FormatCustom rounds its own copy of those
 * digits and lays them out with the culture's symbols. Rounding must come before the sign is read,
 * because a value that rounds to zero loses its sign. Plain decimal and hexadecimal integer output
 * skips the digit form, and an unsupported letter raises FormatException.
 */
#include "platform/lib/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

constexpr const char* kBadSpecifier = "Format specifier was invalid.";

struct Specifier {
    char letter = 0; // 0: custom format
    int digits = -1; // -1: none given
};

// A letter with at most two digits is a standard format; everything else is custom.
Specifier ParseSpecifier(std::string_view f) {
    // An empty format behaves as "G" with no digit count.
    if (f.empty()) return {'G', -1};
    if (ascii::IsLetter(f[0])) {
        if (f.size() == 1) return {f[0], -1};
        if (f.size() == 2 && ascii::IsDigit(f[1])) return {f[0], f[1] - '0'};
        // "E12" gives {'E', 12}. "F123" has three digits, matches none of these lengths and is
        // therefore read as a custom pattern.
        if (f.size() == 3 && ascii::IsDigit(f[1]) && ascii::IsDigit(f[2]))
            return {f[0], (f[1] - '0') * 10 + (f[2] - '0')};
    }
    return {0, -1};
}

// Keeps `pos` significant positions (counted from the first digit), half away
// from zero. A result of zero drops the sign: the runtime never prints "-0".
void RoundDigits(NumberDigits& n, int pos) {
    std::string& d = n.digits;
    // `pos` may be zero or negative. 0.05 under "F1" has digits "5" and scale -1, so pos is 0 and
    // the first digit itself decides: the result is 0.1. 0.004 under "F1" gives pos -1, which
    // never equals i, so the number becomes zero.
    int i = 0;
    while (i < pos && i < static_cast<int>(d.size())) ++i;
    // Only the first dropped digit is examined. When there are fewer digits than `pos`, nothing is
    // rounded and the other branch just strips trailing zeros.
    if (i == pos && i < static_cast<int>(d.size()) && d[i] >= '5') {
        while (i > 0 && d[i - 1] == '9') --i;
        if (i > 0) {
            // Nines before the cut have already been stepped over and fall away in the resize:
            // "1296" kept to three places becomes "13", which at the same scale still means 1300.
            ++d[i - 1];
        } else {
            // Every kept digit was a nine, or none was kept. "996" to two places becomes "1" with
            // the scale one higher, so 996 turns into 1000.
            ++n.scale;
            d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d[i - 1] == '0') --i;
    }
    // Empty digits are how zero is represented throughout, and the scale goes back to 0 so that
    // layout code does not print stray integer zeros.
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    d.resize(i);
}

// Group boundaries counted from the decimal point: the cumulative sums of the
// sizes, the last size repeating; a size of 0 stops grouping.
std::vector<int> GroupBoundaries(const std::vector<int>& sizes, int integerDigits) {
    std::vector<int> out;
    if (sizes.empty()) return out;
    size_t index = 0;
    int total = sizes[0];
    // The strict comparison prevents a separator before the first digit: with size 3, seven digits
    // give boundaries 3 and 6, while six digits give only 3.
    while (integerDigits > total) {
        if (sizes[index] <= 0) break;
        out.push_back(total);
        if (index + 1 < sizes.size()) ++index;
        // Sizes {3, 0} give the single boundary 3, so 1234567 is grouped as 1234,567.
        if (sizes[index] <= 0) break;
        total += sizes[index];
    }
    return out;
}

// `minDigits` pads the exponent with zeros and leaves the sign out of the count: value 5 with
// minDigits 3 and a positive sign gives E+005. A wider exponent is not cut.
void AppendExponent(std::string& out, const NumberFormatInfo& info, int value, char expChar, int minDigits,
                    bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += info.negativeSign;
        value = -value;
    } else if (positiveSign) {
        out += info.positiveSign;
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Expects digits already rounded to `decimals` places, since it truncates anything beyond them. A
// null `groups` turns grouping off. `di` runs on from the integer part into the fraction, so
// "12345" with scale 3 and two decimals gives 123.45.
void AppendFixed(std::string& out, const NumberDigits& n, int decimals, const std::vector<int>* groups,
                 const std::string& decimalSep, const std::string& groupSep) {
    size_t di = 0;
    int digPos = n.scale;
    if (digPos > 0) {
        std::string integer;
        integer.reserve(digPos);
        // Places beyond the stored digits are zeros, because rounding strips trailing ones: "12"
        // with scale 4 is 1200.
        for (int i = 0; i < digPos; ++i) integer += di < n.digits.size() ? n.digits[di++] : '0';
        if (groups) {
            std::vector<int> bounds = GroupBoundaries(*groups, digPos);
            size_t start = 0;
            // Boundaries count from the right, so walking them backwards cuts the text from left
            // to right. For 1234567 with boundaries 3 and 6, the cuts fall at offsets 1 and 4,
            // giving 1,234,567.
            for (auto it = bounds.rbegin(); it != bounds.rend(); ++it) {
                size_t cut = integer.size() - *it;
                out.append(integer, start, cut - start);
                out += groupSep;
                start = cut;
            }
            out.append(integer, start, std::string::npos);
        } else {
            out += integer;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += decimalSep;
        // A negative scale means zeros between the point and the first digit. 0.005 is "5" with
        // scale -2, so two zeros come first, limited to the decimals asked for.
        if (digPos < 0) {
            int zeros = std::min(-digPos, decimals);
            out.append(zeros, '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += di < n.digits.size() ? n.digits[di++] : '0';
    }
}

// `digits` counts all significant digits, including the one before the point, so callers pass the
// precision of "E" plus one.
void AppendScientific(std::string& out, const NumberDigits& n, int digits, const NumberFormatInfo& info,
                      char expChar) {
    size_t di = 0;
    out += n.digits.empty() ? '0' : n.digits[di++];
    // With "E0" the count is 1, and neither a separator nor a fraction is written.
    if (digits != 1) out += info.decimalSeparator;
    while (--digits > 0) out += di < n.digits.size() ? n.digits[di++] : '0';
    // The scale places the point before the first digit, while this notation places it after,
    // hence the minus one: 1234 has scale 4 and exponent 3. Zero gets exponent 0.
    int e = n.digits.empty() ? 0 : n.scale - 1;
    AppendExponent(out, info, e, expChar, 3, true);
}

void AppendGeneral(std::string& out, const NumberDigits& n, int maxDigits, const NumberFormatInfo& info,
                   char expChar, bool suppressScientific) {
    int digPos = n.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays in positional form; 0.00001 has scale -4 and becomes 1E-05. On
    // the large side the switch comes once the integer part has more than `maxDigits` digits.
    if (!suppressScientific && (digPos > maxDigits || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    size_t di = 0;
    if (digPos > 0) {
        do {
            out += di < n.digits.size() ? n.digits[di++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The separator appears only when digits remain, so whole numbers end without one. The
    // remaining digits are copied as they stand, which lets "150" with scale 1 print as 1.50.
    if (di < n.digits.size() || digPos < 0) {
        out += info.decimalSeparator;
        for (; digPos < 0; ++digPos) out += '0';
        out.append(n.digits, di, std::string::npos);
    }
    if (scientific) AppendExponent(out, info, n.scale - 1, expChar, 2, true);
}

// Expands a pattern where 'n' stands for the number, '$' for the currency
// symbol, '%' for the percent symbol and '-' for the negative sign.
void AppendPattern(std::string& out, const char* pattern, const std::string& number, const std::string& symbol,
                   const std::string& negative) {
    for (const char* p = pattern; *p; ++p) {
        switch (*p) {
        case 'n': out += number; break;
        case '$':
        case '%': out += symbol; break;
        case '-': out += negative; break;
        default: out += *p; break;
        }
    }
}

// An index outside the table falls back to entry 0 instead of failing.
const char* Pick(const char* const* table, int count, int index) {
    return (index >= 0 && index < count) ? table[index] : table[0];
}

// In these tables the position of an entry is the pattern number held in NumberFormatInfo, so
// reordering entries changes the output. The callers pass each table's length to Pick as a
// literal, which has to change along with the table.
constexpr const char* kNumberNegative[] = {"(n)", "-n", "- n", "n-", "n -"};
constexpr const char* kPercentPositive[] = {"n %", "n%", "%n", "% n"};
constexpr const char* kPercentNegative[] = {"-n %", "-n%", "-%n", "%-n", "%n-", "n-%",
                                            "n%-", "-% n", "n %-", "% n-", "% -n", "n- %"};
constexpr const char* kCurrencyPositive[] = {"$n", "n$", "$ n", "n $"};
constexpr const char* kCurrencyNegative[] = {"($n)", "-$n", "$-n", "$n-", "(n$)", "-n$", "n-$", "n$-",
                                             "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};

// Takes the digits by value because the cases round and rescale them. The case of `letter` matters
// only for the exponent character.
std::string FormatStandard(NumberDigits n, char letter, int digits, const NumberFormatInfo& info) {
    std::string out;
    switch (ascii::ToUpper(letter)) {
    case 'C': {
        if (digits < 0) digits = info.currencyDecimalDigits;
        // Scale plus decimals is the number of significant digits to keep: 12.345 has scale 2, so
        // two decimals keep four digits and give 12.35.
        RoundDigits(n, n.scale + digits);
        std::string body;
        AppendFixed(body, n, digits, &info.currencyGroupSizes, info.currencyDecimalSeparator,
                    info.currencyGroupSeparator);
        if (n.negative)
            AppendPattern(out, Pick(kCurrencyNegative, 16, info.currencyNegativePattern), body, info.currencySymbol,
                          info.negativeSign);
        else
            AppendPattern(out, Pick(kCurrencyPositive, 4, info.currencyPositivePattern), body, info.currencySymbol,
                          info.negativeSign);
        return out;
    }
    case 'F': {
        if (digits < 0) digits = info.numberDecimalDigits;
        RoundDigits(n, n.scale + digits);
        // Tested after rounding: -0.004 under "F2" has become zero by now and prints 0.00 without
        // a sign.
        if (n.negative) out += info.negativeSign;
        AppendFixed(out, n, digits, nullptr, info.decimalSeparator, info.groupSeparator);
        return out;
    }
    case 'N': {
        if (digits < 0) digits = info.numberDecimalDigits;
        RoundDigits(n, n.scale + digits);
        std::string body;
        AppendFixed(body, n, digits, &info.groupSizes, info.decimalSeparator, info.groupSeparator);
        if (n.negative)
            AppendPattern(out, Pick(kNumberNegative, 5, info.numberNegativePattern), body, "", info.negativeSign);
        else
            out = std::move(body);
        return out;
    }
    case 'E': {
        if (digits < 0) digits = 6;
        // The format counts digits after the point and rounding counts all of them. "E2" on 1234.5
        // keeps three digits and gives 1.23E+003.
        ++digits;
        RoundDigits(n, digits);
        if (n.negative) out += info.negativeSign;
        AppendScientific(out, n, digits, info, letter);
        return out;
    }
    case 'G': {
        bool suppressScientific = false;
        if (digits < 1) {
            // Only a plain "G" takes this path. "G0" on a Decimal goes on to rounding with the
            // number's own precision and may use an exponent.
            if (n.kind == NumberDigits::Kind::Decimal && digits == -1) {
                // Decimal keeps its trailing zeros and never switches to an exponent.
                suppressScientific = true;
                // This path skips RoundDigits, which elsewhere clears the sign of zero, so it is
                // done here.
                if (n.digits.empty()) n.negative = false;
                if (n.negative) out += info.negativeSign;
                AppendGeneral(out, n, digits, info, char(letter - ('G' - 'E')), true);
                return out;
            }
            digits = n.precision;
        }
        RoundDigits(n, digits);
        if (n.negative) out += info.negativeSign;
        // The subtraction maps 'G' to 'E' and 'g' to 'e', so the exponent letter follows the case
        // of the format.
        AppendGeneral(out, n, digits, info, char(letter - ('G' - 'E')), suppressScientific);
        return out;
    }
    case 'P': {
        if (digits < 0) digits = info.percentDecimalDigits;
        // Raising the scale by two multiplies by 100 without touching the digits, and has to
        // precede rounding: 0.1234 under "P1" becomes 12.34 and then 12.3. For zero, RoundDigits
        // puts the scale back to 0, so a single 0 is printed before the point.
        n.scale += 2;
        RoundDigits(n, n.scale + digits);
        std::string body;
        AppendFixed(body, n, digits, &info.percentGroupSizes, info.percentDecimalSeparator,
                    info.percentGroupSeparator);
        if (n.negative)
            AppendPattern(out, Pick(kPercentNegative, 12, info.percentNegativePattern), body, info.percentSymbol,
                          info.negativeSign);
        else
            AppendPattern(out, Pick(kPercentPositive, 4, info.percentPositivePattern), body, info.percentSymbol,
                          info.negativeSign);
        return out;
    }
    default: throw FormatException(kBadSpecifier);
    }
}

// ---- Custom formats --------------------------------------------------------

bool IsPerMille(std::string_view f, size_t i) {
    // Matches the three UTF-8 bytes of the per mille sign, U+2030.
    return i + 2 < f.size() && static_cast<unsigned char>(f[i]) == 0xE2 &&
           static_cast<unsigned char>(f[i + 1]) == 0x80 && static_cast<unsigned char>(f[i + 2]) == 0xB0;
}

// Length taken from the lead byte and cut to what is left of the format, so a truncated character
// at the end cannot run past it. A stray continuation byte counts as one. It lets a backslash
// escape cover a whole character.
size_t Utf8SequenceLength(std::string_view f, size_t i) {
    unsigned char c = static_cast<unsigned char>(f[i]);
    size_t len = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(len, f.size() - i);
}

// Start of the given section (0 positive, 1 negative, 2 zero); 0 when that
// section is missing or empty, so the first one serves.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t i = 0;
    while (i < f.size()) {
        char ch = f[i++];
        if (ch == '\'' || ch == '"') {
            // A semicolon inside quotes or after a backslash does not separate sections. An
            // unclosed quote runs to the end of the format.
            while (i < f.size() && f[i++] != ch) {
            }
        } else if (ch == '\\') {
            if (i < f.size()) i += Utf8SequenceLength(f, i);
        } else if (ch == ';') {
            if (--section != 0) continue;
            // The result is the byte offset just past the semicolon: in "0;(0)" section 1 starts
            // at 2. In "0;;nil" section 1 is empty and gives 0, while section 2 starts at 3.
            if (i < f.size() && f[i] != ';') return i;
            return 0;
        }
    }
    return 0;
}

// Positions here count digit placeholders ('#' and '0'), not characters. firstDigit is the index
// of the first '0' and lastDigit is one past the last '0'. "#,##0.00" gives digitCount 6,
// decimalPos 4, firstDigit 3, lastDigit 6 and thousandSeps true.
struct SectionShape {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    bool thousandSeps = false;
    int scaleAdjust = 0;
};

// Measures one section before anything is written, since rounding and grouping depend on the whole
// of it. It has to skip quotes, escapes and exponent zeros in step with the output loop in
// FormatCustom, or the placeholder positions would drift apart.
SectionShape ReadSection(std::string_view f, size_t start) {
    SectionShape s;
    int thousandPos = -1;
    int thousandCount = 0;
    size_t i = start;
    while (i < f.size() && f[i] != ';') {
        if (IsPerMille(f, i)) {
            s.scaleAdjust += 3;
            i += 3;
            continue;
        }
        char ch = f[i++];
        switch (ch) {
        case '#': ++s.digitCount; break;
        case '0':
            if (s.firstDigit == 0x7FFFFFFF) s.firstDigit = s.digitCount;
            ++s.digitCount;
            s.lastDigit = s.digitCount;
            break;
        case '.':
            if (s.decimalPos < 0) s.decimalPos = s.digitCount;
            break;
        case ',':
            // A comma matters only after a placeholder and before the point. Its meaning depends
            // on what follows: directly before the point it divides by 1000, between placeholders
            // it asks for grouping.
            if (s.digitCount > 0 && s.decimalPos < 0) {
                if (thousandPos >= 0) {
                    if (thousandPos == s.digitCount) {
                        ++thousandCount;
                        break;
                    }
                    // A comma at a new position shows that the earlier one had placeholders after
                    // it and so meant grouping. "#,##0," therefore both groups and divides by
                    // 1000.
                    s.thousandSeps = true;
                }
                thousandPos = s.digitCount;
                thousandCount = 1;
            }
            break;
        case '%': s.scaleAdjust += 2; break;
        case '\'':
        case '"':
            while (i < f.size() && f[i++] != ch) {
            }
            break;
        case '\\':
            if (i < f.size()) i += Utf8SequenceLength(f, i);
            break;
        case 'E':
        case 'e':
            // 'E' starts an exponent only when a zero follows, directly or after a sign. Those
            // zeros are skipped so that they do not count as placeholders.
            if ((i < f.size() && f[i] == '0') ||
                (i + 1 < f.size() && (f[i] == '+' || f[i] == '-') && f[i + 1] == '0')) {
                while (++i < f.size() && f[i] == '0') {
                }
                s.scientific = true;
            }
            break;
        default: break;
        }
    }
    // Without a point, the decimal position is the end of the placeholders. This must be settled
    // before the comma test below: "0,," has two commas at position 1, equal to decimalPos, so the
    // scale drops by 6 and 1234567 prints as 1.
    if (s.decimalPos < 0) s.decimalPos = s.digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == s.decimalPos)
            s.scaleAdjust -= thousandCount * 3;
        else
            s.thousandSeps = true;
    }
    return s;
}

std::string FormatCustom(NumberDigits n, std::string_view f, const NumberFormatInfo& info) {
    // The section is chosen from the unrounded value: third for zero, second for negative,
    // otherwise first.
    size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    SectionShape s;
    while (true) {
        s = ReadSection(f, section);
        if (!n.digits.empty()) {
            // Scale adjustments come from literal '%' and ','; bounded by the format's length.
            n.scale += s.scaleAdjust;
            // An exponent format keeps as many significant digits as it has placeholders;
            // otherwise the integer digits plus the decimal placeholders are kept. 1.256 under
            // "0.0" has scale 1 and one decimal place, so two digits remain and give 1.3.
            int pos = s.scientific ? s.digitCount : n.scale + s.digitCount - s.decimalPos;
            RoundDigits(n, pos);
            if (n.digits.empty()) {
                size_t zero = FindSection(f, 2);
                // A value that rounds to zero moves to the zero section: 0.4 under "0;-0;nil"
                // prints nil. The second pass finds no digits and takes the other branch, so the
                // loop ends.
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // Both are re-based on the decimal point. firstDigit becomes the number of integer places that
    // must be printed, and lastDigit becomes minus the number of compulsory decimals. "#,##0.00"
    // gives 1 and -2.
    int firstDigit = s.firstDigit < s.decimalPos ? s.decimalPos - s.firstDigit : 0;
    int lastDigit = s.lastDigit > s.decimalPos ? s.decimalPos - s.lastDigit : 0;
    int digPos;
    int adjust;
    if (s.scientific) {
        digPos = s.decimalPos;
        adjust = 0;
    } else {
        // digPos is the place about to be written, counted leftward from the point. A positive
        // adjust is the number of digits with no placeholder of their own; a negative one is the
        // number of placeholders that come before the value's first digit. 5 under "000" gives
        // digPos 3 and adjust -2.
        digPos = std::max(n.scale, s.decimalPos);
        adjust = n.scale - s.decimalPos;
    }

    // Positions (digits left of the decimal point) after which a group separator goes.
    std::vector<int> bounds;
    bool thousandSeps = s.thousandSeps;
    if (thousandSeps) {
        if (info.groupSizes.empty()) {
            thousandSeps = false;
        } else {
            int totalDigits = digPos + (adjust < 0 ? adjust : 0);
            // Compulsory zeros count towards grouping: 12 under "0,000" prints 0,012, while under
            // "#,##0" it stays 12.
            int numDigits = std::max(firstDigit, totalDigits);
            bounds = GroupBoundaries(info.groupSizes, numDigits);
        }
    }
    auto groupAfter = [&](std::string& out, int position) {
        // `position` includes the digit just written, so position minus one digits follow it
        // before the point. The test for more than 1 keeps separators out of the fraction.
        if (thousandSeps && position > 1 && std::find(bounds.begin(), bounds.end(), position - 1) != bounds.end())
            out += info.groupSeparator;
    };

    std::string out;
    // A negative section of its own supplies its own sign text. The sign is added here only when
    // the first section also serves negatives.
    if (n.negative && section == 0) out += info.negativeSign;

    size_t di = 0;
    bool decimalWritten = false;
    size_t i = section;
    while (i < f.size() && f[i] != ';') {
        // Surplus digits wait for the first placeholder or point, so literal text ahead of it
        // stays ahead of the number. 1234 under "0" writes 123 here and 4 at the placeholder.
        if (adjust > 0 && (f[i] == '#' || f[i] == '0' || f[i] == '.')) {
            // More integer digits than the format has places: they all come out here.
            while (adjust > 0) {
                out += di < n.digits.size() ? n.digits[di++] : '0';
                groupAfter(out, digPos);
                --digPos;
                --adjust;
            }
        }
        if (IsPerMille(f, i)) {
            out += info.perMilleSymbol;
            i += 3;
            continue;
        }
        char ch = f[i++];
        switch (ch) {
        case '#':
        case '0': {
            char c;
            if (adjust < 0) {
                ++adjust;
                // The value has no digit at this place yet. A zero is written only from the
                // leftmost '0' placeholder onwards; earlier '#' places print nothing.
                c = digPos <= firstDigit ? '0' : '\0';
            } else {
                // Once the digits run out, zeros continue through the integer places and the
                // compulsory decimals. Under "0.0#", 1 prints 1.0 and 1.5 prints 1.5.
                c = di < n.digits.size() ? n.digits[di++] : digPos > lastDigit ? '0' : '\0';
            }
            if (c != '\0') {
                out += c;
                groupAfter(out, digPos);
            }
            // Moves on even when nothing was printed, because the point and the group separators
            // are placed by this counter.
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            // The separator needs a compulsory decimal or a remaining digit, so 5 under "0.##"
            // prints 5 with no point.
            if (lastDigit < 0 || (s.decimalPos < s.digitCount && di < n.digits.size())) {
                out += info.decimalSeparator;
                decimalWritten = true;
            }
            break;
        case '%': out += info.percentSymbol; break;
        case ',': break;
        case '\'':
        case '"':
            while (i < f.size() && f[i] != ch) out += f[i++];
            // Steps over the closing quote, which is absent when the quoted text runs to the end
            // of the format.
            if (i < f.size()) ++i;
            break;
        case '\\':
            if (i < f.size()) {
                size_t len = Utf8SequenceLength(f, i);
                out.append(f.substr(i, len));
                i += len;
            }
            break;
        case 'E':
        case 'e': {
            bool positiveSign = false;
            int zeros = 0;
            if (s.scientific) {
                if (i + 1 < f.size() && f[i] == '+' && f[i + 1] == '0') {
                    positiveSign = true;
                    ++i;
                } else if (i + 1 < f.size() && f[i] == '-' && f[i + 1] == '0') {
                    ++i;
                } else if (i >= f.size() || f[i] != '0') {
                    out += ch;
                    break;
                }
                for (; i < f.size() && f[i] == '0'; ++i) ++zeros;
                zeros = std::min(zeros, 10);
                // The pattern shows decimalPos digits before the point, and the exponent makes up
                // the difference: 12345 under "00.0E+0" has scale 5 and decimalPos 2, giving
                // 12.3E+3.
                int exp = n.digits.empty() ? 0 : n.scale - s.decimalPos;
                AppendExponent(out, info, exp, ch, zeros, positiveSign);
                // The exponent is written once. A later 'E' in the section goes to the branch
                // below, which copies its sign and zeros literally instead of letting the zeros
                // take up digits.
                s.scientific = false;
            } else {
                out += ch;
                if (i < f.size() && (f[i] == '+' || f[i] == '-')) out += f[i++];
                while (i < f.size() && f[i] == '0') out += f[i++];
            }
            break;
        }
        default: out += ch; break;
        }
    }
    return out;
}

// Zero gets empty digits and scale 0, the form the formatters test for. Other values have a scale
// equal to their digit count: 42 is "42" with scale 2.
NumberDigits IntegerDigits(std::uint64_t magnitude, bool negative, int precision) {
    NumberDigits n;
    n.kind = NumberDigits::Kind::Integer;
    n.precision = precision;
    n.negative = negative;
    if (magnitude != 0) n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    if (magnitude == 0) n.scale = 0;
    return n;
}

std::string ToHex(std::uint64_t bits, int digits, bool lower) {
    const char* alphabet = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    do {
        out += alphabet[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    // Digits are collected lowest first, so zeros appended here end up in front after the
    // reversal.
    if (static_cast<int>(out.size()) < digits) out.append(digits - out.size(), '0');
    std::reverse(out.begin(), out.end());
    return out;
}

std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t twosComplement, int byteWidth,
                          std::string_view format, const Culture& culture) {
    const NumberFormatInfo& info = culture.number;
    Specifier choice = ParseSpecifier(format);
    char up = ascii::ToUpper(choice.letter);
    // These formats print the integer directly, with no rounding. Padding counts digits only and
    // goes after the sign: -5 under "D3" is -005.
    if ((up == 'G' && choice.digits < 1) || up == 'D') {
        std::string digits = std::to_string(magnitude);
        std::string out = negative ? info.negativeSign : std::string();
        if (static_cast<int>(digits.size()) < choice.digits) out.append(choice.digits - digits.size(), '0');
        return out + digits;
    }
    // Hexadecimal shows the bits, not the magnitude, so -1 in one byte prints FF without a sign.
    if (up == 'X') return ToHex(twosComplement, choice.digits, choice.letter == 'x');
    int precision = byteWidth >= 8 ? (negative || magnitude <= 9223372036854775807ULL ? 19 : 20) : byteWidth == 4 ? 10
                    : byteWidth == 2                                                            ? 5
                                                                                                : 3;
    NumberDigits n = IntegerDigits(magnitude, negative, precision);
    if (choice.letter == 0) return FormatCustom(std::move(n), format, info);
    if (up == 'R') throw FormatException(kBadSpecifier);
    return FormatStandard(std::move(n), choice.letter, choice.digits, info);
}

// Exact decimal digits of a positive finite double, at least `count` of them
// unrounded. A short rounded print serves unless its tail could hide a carry.
std::string ExactLeadingDigits(double v, int count, int& exponent) {
    // Has to hold the longest print below: 800 decimals plus the leading digit, the point and the
    // exponent.
    char buf[850];
    auto print = [&](int precision) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision);
        std::string_view text(buf, r.ptr - buf);
        size_t e = text.find('e');
        std::string digits;
        digits += text[0];
        if (e > 2) digits.append(text.substr(2, e - 2));
        int exp = 0;
        // from_chars does not accept a leading plus sign, so it is skipped by hand. Each print
        // sets `exponent` again, because a rounding carry can raise it.
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp);
        exponent = exp;
        return digits;
    };
    std::string digits = print(count + 2);
    // The printed tail (two digits past the wanted ones) reads "00" when rounding
    // may have carried into the wanted digits; then the exact expansion decides,
    // unless the value has so few exact digits (0.5, 100) that nothing was rounded.
    if (digits[count + 1] == '0' && digits[count + 2] == '0') {
        int binaryExponent = 0;
        double fraction = std::frexp(v, &binaryExponent);
        auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        int e = binaryExponent - 53;
        // With the factors of two removed, the value is an odd integer times 2^e. For a negative e
        // it has exactly -e decimal places, hence scale - e significant digits below. 0.5 is 1
        // times 2^-1 with scale 0, so it has one digit.
        while (mantissa != 0 && (mantissa & 1) == 0) {
            mantissa >>= 1;
            ++e;
        }
        int scale = exponent + 1;
        int exactDigits = e >= 0 ? scale : scale - e;
        // A double has at most 767 significant decimal digits, so 800 places print it exactly.
        if (exactDigits > count + 1) digits = print(800);
    }
    return digits;
}

NumberDigits SpecialOrDigits(double value, int precision, NumberDigits::Kind kind) {
    NumberDigits n = DoubleToDigits(value, precision);
    n.kind = kind;
    return n;
}

// Tells whether the shortened digits still parse to the same value; the sign is left out on both
// sides. A float is parsed directly as a float, so that it is not rounded twice.
bool ReadsBack(const NumberDigits& n, double value, bool single) {
    std::string text = n.digits.empty() ? "0" : "0." + n.digits + "e" + std::to_string(n.scale);
    if (single) {
        float f = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), f);
        if (r.ec == std::errc::result_out_of_range) return false;
        return std::fabs(f) == static_cast<float>(std::fabs(value));
    }
    double d = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), d);
    // Rounding to 15 digits can push the largest doubles past the range. That counts as a mismatch
    // and sends the caller to the long form.
    if (r.ec == std::errc::result_out_of_range) return false;
    return d == std::fabs(value);
}

std::string FormatFloating(double value, bool single, std::string_view format, const Culture& culture) {
    const NumberFormatInfo& info = culture.number;
    Specifier choice = ParseSpecifier(format);
    char up = ascii::ToUpper(choice.letter);
    // The runtime answers NaN and infinities before it looks at the format.
    if (std::isnan(value)) return info.nanSymbol;
    if (std::isinf(value)) return value > 0 ? info.positiveInfinitySymbol : info.negativeInfinitySymbol;
    if (choice.letter != 0 && std::string_view("CFNEGPR").find(up) == std::string_view::npos)
        throw FormatException(kBadSpecifier);

    const int shortDigits = single ? 7 : 15;
    const int longDigits = single ? 9 : 17;
    const auto kind = single ? NumberDigits::Kind::Single : NumberDigits::Kind::Double;
    // Tries the short form first and takes the long one only if the short does not parse back. The
    // result is laid out as 'G', so even "r" writes an upper-case exponent letter.
    if (up == 'R') {
        NumberDigits n = SpecialOrDigits(value, shortDigits, kind);
        int digits = shortDigits;
        if (!ReadsBack(n, value, single)) {
            digits = longDigits;
            n = SpecialOrDigits(value, digits, kind);
        }
        return FormatStandard(std::move(n), 'G', digits, info);
    }
    // Asking "G" or "E" for more digits than the short form has takes the long form.
    int precision = shortDigits;
    // "E" counts digits after the point, so its limit is one lower: "E15" needs 16 significant
    // digits and takes the long form, "E14" does not.
    if ((up == 'G' && choice.digits > shortDigits) || (up == 'E' && choice.digits > shortDigits - 1))
        precision = longDigits;
    // The value is cut to this precision before the format is applied, so 0.1 under "F20" prints
    // 0.1 followed by zeros, not the double's exact expansion.
    NumberDigits n = SpecialOrDigits(value, precision, kind);
    n.precision = shortDigits;
    if (choice.letter == 0) return FormatCustom(std::move(n), format, info);
    return FormatStandard(std::move(n), choice.letter, choice.digits, info);
}

} // namespace

// Gives at most `precision` significant digits, half away from zero, with no trailing zeros. Zero,
// NaN, infinity and a precision below 1 return empty digits with the sign bit kept, so negative
// zero is still marked negative until a formatter clears it.
NumberDigits DoubleToDigits(double value, int precision) {
    NumberDigits n;
    n.kind = NumberDigits::Kind::Double;
    n.precision = precision;
    n.negative = std::signbit(value);
    double v = std::fabs(value);
    if (v == 0 || !std::isfinite(v) || precision < 1) return n;
    precision = std::min(precision, 767);
    int exponent = 0;
    std::string digits = ExactLeadingDigits(v, precision, exponent);
    // The printed form has one digit before the point and NumberDigits has none, hence the plus
    // one.
    n.scale = exponent + 1;
    if (static_cast<int>(digits.size()) > precision) {
        bool up = digits[precision] >= '5';
        digits.resize(precision);
        if (up) {
            int i = precision;
            while (i > 0 && digits[i - 1] == '9') --i;
            if (i == 0) {
                // The carry ran through every digit: 9.996 at precision 3 becomes "1" with scale
                // 2, which is 10.
                digits = "1";
                ++n.scale;
            } else {
                ++digits[i - 1];
                digits.resize(i);
            }
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    n.digits = std::move(digits);
    return n;
}

// Entry for callers that already hold digits. "R" is laid out as "G" with the number's own
// precision for kinds other than Integer and Decimal. "D" and "X" are refused for every kind,
// because they are handled only where the integer itself is at hand.
std::string FormatNumberDigits(NumberDigits number, std::string_view format, const Culture& culture) {
    Specifier choice = ParseSpecifier(format);
    if (choice.letter == 0) return FormatCustom(std::move(number), format, culture.number);
    char up = ascii::ToUpper(choice.letter);
    if (up == 'R' && number.kind != NumberDigits::Kind::Integer && number.kind != NumberDigits::Kind::Decimal)
        return FormatStandard(std::move(number), 'G', number.precision, culture.number);
    if (up == 'D' || up == 'X' || up == 'R') throw FormatException(kBadSpecifier);
    return FormatStandard(std::move(number), choice.letter, choice.digits, culture.number);
}

std::string FormatSigned(std::int64_t value, int byteWidth, std::string_view format, const Culture& culture) {
    // Negating in unsigned arithmetic also works for the lowest int64, whose magnitude
    // 9223372036854775808 does not fit the signed type.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t bits = static_cast<std::uint64_t>(value);
    // Drops the sign extension above the type's width, so -1 in two bytes becomes FFFF. Eight
    // bytes are left out because shifting a 64-bit value by 64 is undefined.
    if (byteWidth < 8) bits &= (std::uint64_t{1} << (8 * byteWidth)) - 1;
    return FormatInteger(magnitude, value < 0, bits, byteWidth, format, culture);
}

std::string FormatUnsigned(std::uint64_t value, int byteWidth, std::string_view format, const Culture& culture) {
    // For an unsigned value the magnitude and the bit pattern are the same number.
    return FormatInteger(value, false, value, byteWidth, format, culture);
}

std::string FormatDouble(double value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, false, format, culture);
}

std::string FormatSingle(float value, std::string_view format, const Culture& culture) {
    // Widening a float to double is exact, so no digits are lost; the flag selects the shorter
    // float precisions.
    return FormatFloating(static_cast<double>(value), true, format, culture);
}

} // namespace pf
