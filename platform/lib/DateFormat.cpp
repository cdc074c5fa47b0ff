/*
 * Turns dates, dates with offset and time spans into text and back, following .NET-style format
 * strings and culture tables. Writing expands a one-letter format into a pattern, then walks that
 * pattern and appends to one output string. Reading fills a Fields record, either along a pattern
 * or by guessing from tokens; Assemble turns it into a clock time, and ToDateTime or
 * ToDateTimeOffset then applies the offset and styles. Inside the date readers a mismatch travels
 * as ParseFailure, which becomes a FormatException or an empty optional before it reaches callers.
 * Time spans have their own walkers but share the literal and digit helpers.
 */
#include "platform/lib/DateFormat.h"

#include <cmath>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/lib/Ascii.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/TimeZone.h"

namespace pf {
namespace {

constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
// Indexed by the number of digits a fraction lacks to reach seven, since one second is 10,000,000
// ticks. Reading "25" gives 25 * Pow10[5] = 2,500,000 ticks; writing divides by the same entry.
constexpr int64_t Pow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Messages quote the input, but a runaway text must not flood a log.
std::string Shown(std::string_view s) {
    constexpr size_t Max = 120;
    if (s.size() <= Max) return std::string(s);
    return std::string(s.substr(0, Max)) + "...";
}

// The reason is phrased to follow the quoted format, as in "the format 'x' is empty". The
// exception is the same type as for bad input, so the Try methods that catch it also return
// nothing for a malformed pattern.
[[noreturn]] void BadFormat(std::string_view format, const std::string& why) {
    throw FormatException("Input string was not in a correct format: the format '" + Shown(format) + "' " + why + ".");
}

// The width is a minimum: 7 at two digits gives "07", while 2026 at three digits stays "2026".
void Pad(std::string& out, int64_t value, int digits) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < digits) out.append(static_cast<size_t>(digits) - s.size(), '0');
    out += s;
}

// An "F" fraction: padded like Pad, but without the zeros that end it.
void PadFraction(std::string& out, int64_t value, int digits) {
    std::string s;
    // Leading zeros have to be in place before the trailing ones go: 50 at three digits becomes
    // "050" and then "05". Trimming first would lose the digit's position.
    Pad(s, value, digits);
    while (!s.empty() && s.back() == '0') s.pop_back();
    out += s;
}

// Length of the run of equal characters that starts at i. With i inside f the result is at least
// 1, which is what keeps the pattern loops moving forward.
int Repeat(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// Copies a quoted literal (backslash escapes inside) to out; returns the
// index after the closing quote.
size_t QuotedLiteral(std::string_view f, size_t i, std::string& out) {
    char quote = f[i];
    size_t j = i + 1;
    while (j < f.size()) {
        char c = f[j++];
        if (c == quote) return j;
        // The escaped character is copied without being compared to the quote, so a quoted text
        // can contain its own quote character.
        if (c == '\\') {
            if (j >= f.size()) BadFormat(f, "ends with a backslash");
            out += f[j++];
        } else {
            out += c;
        }
    }
    // Reached only when the text runs out before the closing quote; BadFormat does not return, so
    // no index is needed here.
    BadFormat(f, std::string("has no matching quote for the character ") + quote);
}

// The forms that mean the same in every custom format, whether it is written
// or read: a quoted text, '%' before a lone format character, and a backslash
// before a literal character. At one of them, hands on the literal text or the
// one-character format and returns the index after the form; else npos.
template <typename OnLiteral, typename OnSingle>
size_t LiteralForm(std::string_view f, size_t i, std::string_view whole, OnLiteral onLiteral, OnSingle onSingle) {
    switch (f[i]) {
    case '\'':
    case '"': {
        std::string text;
        const size_t next = QuotedLiteral(f, i, text);
        onLiteral(std::string_view(text));
        return next;
    }
    case '%':
        // The message names the whole pattern, because f may be just the one-character slice of a
        // nested walk.
        if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat(whole, "has a '%' without a format character after it");
        // The callback walks a slice of exactly one character, so the run length there is 1. In
        // "%dd" the first d is therefore handled alone and the second one starts a new field.
        onSingle(f.substr(i + 1, 1));
        return i + 2;
    case '\\':
        if (i + 1 >= f.size()) BadFormat(whole, "ends with a backslash");
        onLiteral(f.substr(i + 1, 1));
        return i + 2;
    default:
        return std::string_view::npos;
    }
}

// Sequence length read from the first byte of a UTF-8 character. ASCII and continuation bytes both
// count as 1.
size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string FirstChar(const std::string& s) {
    if (s.empty()) return s;
    // Cuts after a whole character, so a one-letter AM/PM mark in a non-Latin script is not split
    // in the middle. The min keeps a truncated sequence within the string.
    return s.substr(0, std::min(s.size(), Utf8Length(static_cast<unsigned char>(s[0]))));
}

// Tells whether the pattern shows the day as a number, which makes the month name take its
// genitive form: true for "d MMMM", false for "MMMM yyyy" and for "dddd, MMMM". Quoted and escaped
// letters are skipped, so a literal d does not count.
bool UseGenitive(std::string_view f) {
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        if (c == '\'' || c == '"') {
            std::string skip;
            i = QuotedLiteral(f, i, skip);
        } else if (c == '\\') {
            i += 2;
        } else if (c == 'd') {
            int n = Repeat(f, i);
            if (n <= 2) return true;
            i += n;
        } else {
            ++i;
        }
    }
    return false;
}

// The ticks are the clock reading as displayed, not the UTC instant. With an offset of +02:00 and
// a clock of 10:00, ticks say 10:00.
struct Value {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::optional<TimeSpan> offset; // set for DateTimeOffset values
};

TimeSpan ZoneOffset(const Value& v) {
    // The value's own offset wins over its kind. An Unspecified date is treated like a local one
    // and gets the local zone's offset for that clock reading.
    if (v.offset) return *v.offset;
    if (v.kind == DateTimeKind::Utc) return TimeSpan::Zero;
    return TimeZone::Local()->GetUtcOffsetForLocal(v.ticks);
}

void AppendOffset(std::string& out, TimeSpan offset, int digits) {
    // The sign is taken from the total minutes before they are split, so -330 gives "-05:30" and
    // an offset of -30 minutes still shows its minus. One digit writes "+9", two write "+09",
    // three or more write "+09:00".
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    if (digits == 1) {
        out += std::to_string(minutes / 60);
    } else {
        Pad(out, minutes / 60, 2);
        if (digits >= 3) {
            out += ':';
            Pad(out, minutes % 60, 2);
        }
    }
}

void FormatCustom(std::string& out, std::string_view f, const Value& v, const DateTimeFormatInfo& dfi,
                  std::string_view whole) {
    // f is the part being walked and whole is the full pattern; they differ inside a '%' form.
    // Output is appended to out, so nested calls continue the same text.
    DateTime dt = DateTime::FromTicksUnchecked(v.ticks, v.kind);
    const int year = dt.Year(), month = dt.Month(), day = dt.Day(), hour = dt.Hour();
    // Decided over the complete pattern before any output, because the day number may come after
    // the month name, as in "MMMM d".
    const bool genitive = UseGenitive(whole);
    for (size_t i = 0; i < f.size();) {
        const size_t next = LiteralForm(
            f, i, whole, [&](std::string_view text) { out += text; },
            [&](std::string_view one) { FormatCustom(out, one, v, dfi, whole); });
        // A hit means a literal or nested format has already been written, so only the position
        // has to move. Otherwise f[i] starts a run of a format character or a plain character.
        if (next != std::string_view::npos) {
            i = next;
            continue;
        }
        char c = f[i];
        int n = Repeat(f, i);
        switch (c) {
        // The whole run yields one era mark, and it is the same for each date since years start at
        // 1.
        case 'g':
            out += "A.D.";
            break;
        case 'h':
            // On the 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
            Pad(out, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
            break;
        case 'H':
            Pad(out, hour, std::min(n, 2));
            break;
        case 'm':
            Pad(out, dt.Minute(), std::min(n, 2));
            break;
        case 's':
            Pad(out, dt.Second(), std::min(n, 2));
            break;
        case 'f':
        case 'F': {
            if (n > 7) BadFormat(whole, "has more than seven fraction digits");
            // Digits beyond the requested ones are cut, not rounded: 1,234,567 ticks at n = 3
            // gives 1,234,567 / 10,000 = 123.
            int64_t fraction = (v.ticks % TicksPerSecond) / Pow10[7 - n];
            if (c == 'f') {
                Pad(out, fraction, n);
            } else if (fraction != 0) {
                PadFraction(out, fraction, n);
            } else if (!out.empty() && out.back() == '.') {
                // Nothing to show: the runtime drops the point before it too.
                out.pop_back();
            }
            break;
        }
        case 't': {
            const std::string& designator = hour < 12 ? dfi.amDesignator : dfi.pmDesignator;
            // A single t shows the first character of the designator, a longer run all of it.
            out += n == 1 ? FirstChar(designator) : designator;
            break;
        }
        case 'd':
            // One or two letters give the day of the month, three the short weekday name, four or
            // more the full one. The name tables must be ordered by the numeric values of
            // DayOfWeek, because the cast value is the index.
            if (n <= 2)
                Pad(out, day, n);
            else
                out += (n == 3 ? dfi.abbreviatedDayNames : dfi.dayNames)[static_cast<int>(dt.DayOfWeek())];
            break;
        case 'M':
            if (n <= 2) {
                Pad(out, month, n);
            } else {
                const auto& names = n == 3 ? dfi.abbreviatedMonthNames : dfi.monthNames;
                const auto& gen = n == 3 ? dfi.abbreviatedMonthGenitiveNames : dfi.monthGenitiveNames;
                // A culture may leave its genitive entry empty; the plain name is used then.
                // Months count from 1 and the tables from 0.
                out += genitive && !gen[month - 1].empty() ? gen[month - 1] : names[month - 1];
            }
            break;
        case 'y':
            // Up to two letters show the year within its century, so 2005 is "5" for y and "05"
            // for yy. Longer runs pad but do not shorten: 2026 stays four digits under yyy.
            if (n <= 2)
                Pad(out, year % 100, n);
            else
                Pad(out, year, n);
            break;
        case 'z':
            AppendOffset(out, ZoneOffset(v), n);
            break;
        case 'K':
            // Each K stands for itself, so the run is cut to 1; the same holds for ':' and '/'. A
            // date of Unspecified kind writes nothing here, which lets the reader tell it from a
            // UTC or local one.
            n = 1;
            if (v.offset)
                AppendOffset(out, *v.offset, 3);
            else if (v.kind == DateTimeKind::Utc)
                out += 'Z';
            else if (v.kind == DateTimeKind::Local)
                AppendOffset(out, ZoneOffset(v), 3);
            break;
        case ':':
            n = 1;
            out += dfi.timeSeparator;
            break;
        case '/':
            n = 1;
            out += dfi.dateSeparator;
            break;
        default:
            // Other characters are copied one byte at a time, which also carries multi-byte UTF-8
            // text through unchanged.
            out += c;
            n = 1;
            break;
        }
        i += static_cast<size_t>(n);
    }
}

// Turns a one-letter format into its pattern; may move the value (UTC forms)
// and switch to the invariant culture, as the runtime does.
std::string Expand(char c, Value& v, const Culture*& culture, std::string_view format) {
    // Bound before the switch can redirect culture, so the patterns returned through d come from
    // the caller's culture.
    const DateTimeFormatInfo& d = culture->dateTime;
    // Moves the clock to UTC only for values that carry an offset: 10:00 at +02:00 becomes 08:00
    // at zero. A plain date keeps its clock here, whatever its kind.
    auto toUtc = [&] {
        if (v.offset) {
            v.ticks -= v.offset->Ticks();
            v.offset = TimeSpan::Zero;
        }
    };
    switch (c) {
    case 'd': return d.shortDatePattern;
    case 'D': return d.longDatePattern;
    case 'f': return d.longDatePattern + " " + d.shortTimePattern;
    case 'F': return d.fullDateTimePattern;
    case 'g': return d.shortDatePattern + " " + d.shortTimePattern;
    case 'G': return d.shortDatePattern + " " + d.longTimePattern;
    case 'm':
    case 'M': return d.monthDayPattern;
    case 't': return d.shortTimePattern;
    case 'T': return d.longTimePattern;
    case 'y':
    case 'Y': return d.yearMonthPattern;
    case 'o':
    case 'O':
        culture = &Culture::Invariant();
        // The separators are quoted so that no culture's own replace them. An offset value spells
        // out its offset with zzz; a plain date uses K, which depends on its kind.
        return v.offset ? "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffzzz" : "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        // The GMT in the pattern is fixed text, so an offset value has to be shifted before it is
        // written.
        toUtc();
        culture = &Culture::Invariant();
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        culture = &Culture::Invariant();
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u':
        toUtc();
        culture = &Culture::Invariant();
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U':
        if (v.offset) BadFormat(format, "is not valid for a date with offset");
        // Both ticks and kind change together; leaving the old kind would make a later zone lookup
        // treat the UTC clock as local.
        v.ticks = DateTime::FromTicksUnchecked(v.ticks, v.kind).ToUniversalTime().Ticks();
        v.kind = DateTimeKind::Utc;
        return d.fullDateTimePattern;
    default:
        BadFormat(format, "is not a known standard date format");
    }
}

// The value is taken by copy because Expand may shift its ticks or offset.
std::string FormatValue(Value v, std::string_view format, const Culture& culture) {
    const Culture* c = &culture;
    std::string pattern;
    // An empty format means short date and long time, with the offset added for values that have
    // one.
    if (format.empty()) {
        pattern = v.offset ? culture.dateTime.shortDatePattern + " " + culture.dateTime.longTimePattern + " zzz"
                           : culture.dateTime.shortDatePattern + " " + culture.dateTime.longTimePattern;
    } else if (format.size() == 1) {
        pattern = Expand(format[0], v, c, format);
    } else {
        pattern = std::string(format);
    }
    std::string out;
    // Uses c rather than culture, since Expand may have pointed it at the invariant culture. The
    // pattern is also passed as the whole, for the genitive choice and for messages.
    FormatCustom(out, pattern, v, c->dateTime, pattern);
    return out;
}

// ---------------------------------------------------------------- parsing

bool StartsWithNoCase(std::string_view s, size_t at, std::string_view what) {
    // An empty name or designator does not match; otherwise it would succeed without consuming
    // anything. The position must not exceed the text length, as the subtraction is unsigned.
    if (what.empty() || s.size() - at < what.size()) return false;
    return ascii::EqualsIgnoreCase(s.substr(at, what.size()), what);
}

// Longest case-insensitive match among names; returns its index or -1.
template <size_t N>
int MatchName(std::string_view s, size_t& i, const std::array<std::string, N>& names,
              const std::array<std::string, N>* also = nullptr) {
    int best = -1;
    size_t bestLen = 0;
    // Taking the first hit instead of the longest could accept a name that is only the start of
    // another and leave its rest to break the next pattern element. On equal length the earlier
    // entry stays, and the main list goes before the extra one.
    auto consider = [&](const std::array<std::string, N>& list) {
        for (size_t k = 0; k < N; ++k)
            if (list[k].size() > bestLen && StartsWithNoCase(s, i, list[k])) {
                best = static_cast<int>(k);
                bestLen = list[k].size();
            }
    };
    consider(names);
    if (also) consider(*also);
    if (best >= 0) i += bestLen;
    return best;
}

// What a reader found in the text, before defaults. A value of -1 means not given, which Assemble
// needs to tell a missing hour from hour 0.
struct Fields {
    int year = -1, month = -1, day = -1;
    int hour = -1, minute = -1, second = -1;
    int64_t fraction = 0; // ticks
    int ampm = -1;        // 0 AM, 1 PM
    int dayOfWeek = -1;
    // Set when the hour came from an h field, where 0 and values above 12 are refused if an AM/PM
    // mark is present.
    bool hour12 = false;
    bool twoDigitYear = false;
    std::optional<TimeSpan> offset;
    // True when the zero offset came from a Z or a UTC name instead of digits such as "+00:00".
    // ToDateTime treats the two differently under RoundtripKind.
    bool utc = false;
};

// Internal signal that the text does not fit. It carries no message, because the helpers that
// throw it do not know the full input; the entry points catch it and build one.
class ParseFailure {};

// Stops at maxDigits even if more digits follow, which is how "yyyyMMdd" splits "20261227" into
// 2026, 12 and 27. With minDigits 0 an absent number succeeds as 0. Position and result change
// only on success.
bool Digits(std::string_view s, size_t& i, int minDigits, int maxDigits, int& out) {
    size_t j = i;
    int v = 0;
    while (j < s.size() && ascii::IsDigit(s[j]) && static_cast<int>(j - i) < maxDigits) v = v * 10 + (s[j++] - '0');
    if (static_cast<int>(j - i) < minDigits) return false;
    i = j;
    out = v;
    return true;
}

bool Literal(std::string_view s, size_t& i, std::string_view lit) {
    // The comparison is case-sensitive. At the end of the text the substring is empty, so a
    // non-empty literal fails there, while an empty one succeeds without moving.
    if (s.substr(i, lit.size()) != lit) return false;
    i += lit.size();
    return true;
}

// ±hh, ±hh:mm or ±hhmm after the sign.
bool OffsetText(std::string_view s, size_t& i, bool needMinutes, int hourDigits, TimeSpan& out) {
    if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
    int sign = s[i] == '-' ? -1 : 1;
    size_t j = i + 1;
    int h = 0, m = 0;
    if (!Digits(s, j, hourDigits == 1 ? 1 : 2, 2, h)) return false;
    // After a colon two minute digits are required. Without one, minutes are read if the caller
    // demands them or if two more digits follow directly, so "+0530" is 5 h 30 min and "+05" is 5
    // h. The one-digit hour form does not pick up such digits.
    if (j < s.size() && s[j] == ':') {
        size_t k = j + 1;
        if (!Digits(s, k, 2, 2, m)) return false;
        j = k;
    } else if (needMinutes ||
               (hourDigits != 1 && j + 1 < s.size() && ascii::IsDigit(s[j]) && ascii::IsDigit(s[j + 1]))) {
        if (!Digits(s, j, 2, 2, m)) return false;
    }
    if (h > 14 || m > 59) return false;
    // Position and result are written after all checks, so a failed attempt leaves the caller
    // where it was.
    i = j;
    // The sign covers hours and minutes together: "-05:30" is -(5 * 60 + 30) = -330 minutes.
    out = TimeSpan(sign * (int64_t{h} * 60 + m) * TimeSpan::TicksPerMinute);
    return true;
}

// Two-digit years span 1930 to 2029: 29 becomes 2029 and 30 becomes 1930.
int FullYear(int twoDigits) { return twoDigits <= 29 ? 2000 + twoDigits : 1900 + twoDigits; }

void ParseCustom(std::string_view s, size_t& i, std::string_view f, const DateTimeFormatInfo& dfi,
                 DateTimeStyles styles, Fields& r, std::string_view whole) {
    // A mismatch in the text leaves through ParseFailure, while a fault in the pattern itself goes
    // through BadFormat. If a pattern names a field twice, the later value replaces the earlier.
    auto need = [](bool ok) {
        if (!ok) throw ParseFailure{};
    };
    for (size_t k = 0; k < f.size();) {
        const size_t next = LiteralForm(
            f, k, whole, [&](std::string_view text) { need(Literal(s, i, text)); },
            [&](std::string_view one) { ParseCustom(s, i, one, dfi, styles, r, whole); });
        if (next != std::string_view::npos) {
            k = next;
            continue;
        }
        char c = f[k];
        int n = Repeat(f, k);
        int v = 0;
        switch (c) {
        case 'y':
            if (n <= 2) {
                need(Digits(s, i, n == 1 ? 1 : 2, 2, v));
                r.year = FullYear(v);
            } else {
                // The formatter pads yyy to three digits but writes 2026 in full, so reading
                // accepts from n up to at least four digits.
                need(Digits(s, i, n, std::max(n, 4), v));
                r.year = v;
            }
            break;
        case 'M':
            if (n <= 2) {
                // A single letter accepts one or two digits, a double letter exactly two.
                need(Digits(s, i, n, 2, v));
                r.month = v;
            } else {
                // Both the plain and the genitive names are accepted, whether or not the pattern
                // shows a day number.
                int m = n == 3 ? MatchName(s, i, dfi.abbreviatedMonthNames, &dfi.abbreviatedMonthGenitiveNames)
                               : MatchName(s, i, dfi.monthNames, &dfi.monthGenitiveNames);
                need(m >= 0);
                r.month = m + 1;
            }
            break;
        case 'd':
            if (n <= 2) {
                need(Digits(s, i, n, 2, v));
                r.day = v;
            } else {
                int d = MatchName(s, i, n == 3 ? dfi.abbreviatedDayNames : dfi.dayNames);
                need(d >= 0);
                // The weekday does not select a date; it is kept so that Assemble can compare it
                // with the date found.
                r.dayOfWeek = d;
            }
            break;
        case 'h':
        case 'H':
        case 'm':
        case 's':
            need(Digits(s, i, std::min(n, 2), 2, v));
            if (c == 'm') r.minute = v;
            else if (c == 's') r.second = v;
            else {
                r.hour = v;
                r.hour12 = c == 'h';
            }
            break;
        case 'f':
        case 'F': {
            if (n > 7) BadFormat(whole, "has more than seven fraction digits");
            size_t start = i;
            need(Digits(s, i, c == 'f' ? n : 0, n, v));
            // Scales by the digits really read, not by n, because F accepts fewer. "25" gives 25 *
            // 100,000 = 2,500,000 ticks, and no digits at all gives 0.
            r.fraction = v * Pow10[7 - (i - start)];
            break;
        }
        case 't': {
            const std::string am = n == 1 ? FirstChar(dfi.amDesignator) : dfi.amDesignator;
            const std::string pm = n == 1 ? FirstChar(dfi.pmDesignator) : dfi.pmDesignator;
            bool isAm = StartsWithNoCase(s, i, am), isPm = StartsWithNoCase(s, i, pm);
            // Both can match when one designator begins with the other or they are equal. The
            // longer one is kept, and on a tie the text counts as AM.
            if (isAm && isPm) (am.size() >= pm.size() ? isPm : isAm) = false;
            need(isAm || isPm);
            i += isAm ? am.size() : pm.size();
            r.ampm = isAm ? 0 : 1;
            break;
        }
        case 'z': {
            TimeSpan o;
            // One z accepts a one-digit hour, two need both digits, and three or more also require
            // minutes.
            need(OffsetText(s, i, n >= 3, n, o));
            r.offset = o;
            break;
        }
        case 'K':
            // The zone is optional for K: if neither a Z nor a sign follows, nothing is consumed
            // and the offset stays unset.
            n = 1;
            if (i < s.size() && (s[i] == 'Z' || s[i] == 'z')) {
                ++i;
                r.offset = TimeSpan::Zero;
                r.utc = true;
            } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
                TimeSpan o;
                need(OffsetText(s, i, true, 2, o));
                r.offset = o;
            }
            break;
        case 'g':
            // The era is optional too; when neither spelling is present the position stays and
            // reading goes on.
            if (!Literal(s, i, "A.D.")) Literal(s, i, "AD");
            break;
        case ':':
            n = 1;
            need(Literal(s, i, dfi.timeSeparator));
            break;
        case '/':
            n = 1;
            need(Literal(s, i, dfi.dateSeparator));
            break;
        default:
            n = 1;
            // With AllowInnerWhite one blank in the pattern matches any number of blanks in the
            // text, including none. Of two blanks in a row the first takes them all and the second
            // matches nothing. Without the style, blanks must agree exactly.
            if (ascii::IsSpace(c) && HasStyle(styles, DateTimeStyles::AllowInnerWhite)) {
                while (i < s.size() && ascii::IsSpace(s[i])) ++i;
            } else {
                need(i < s.size() && s[i] == c);
                ++i;
            }
            break;
        }
        k += static_cast<size_t>(n);
    }
}

DateTime LocalToday() { return DateTime::Now().Date(); }

// Fields → clock; throws ParseFailure when they name no real date.
DateTime Assemble(Fields r, DateTimeStyles styles) {
    // Today's date, or 1 January of year 1 with NoCurrentDateDefault, fills in only if no part of
    // the date was given. "10:30" thus means today at 10:30.
    if (r.year < 0 && r.month < 0 && r.day < 0) {
        if (HasStyle(styles, DateTimeStyles::NoCurrentDateDefault)) {
            r.year = r.month = r.day = 1;
        } else {
            DateTime today = LocalToday();
            r.year = today.Year();
            r.month = today.Month();
            r.day = today.Day();
        }
    }
    // With part of the date present, a missing year is the current one and a missing month or day
    // is 1, so "March" means 1 March of this year.
    if (r.year < 0) r.year = LocalToday().Year();
    if (r.month < 0) r.month = 1;
    if (r.day < 0) r.day = 1;
    if (r.hour < 0) r.hour = 0;
    if (r.minute < 0) r.minute = 0;
    if (r.second < 0) r.second = 0;
    if (r.ampm >= 0) {
        // 12 AM becomes 0, 12 PM stays 12 and 5 PM becomes 17. For hours not read through h, a
        // 24-hour value may carry a matching mark: "15 PM" stays 15, while "13 AM" is refused.
        if (r.hour12 || r.hour <= 12) {
            if (r.hour > 12 || (r.hour12 && r.hour == 0)) throw ParseFailure{};
            if (r.ampm == 0 && r.hour == 12) r.hour = 0;
            if (r.ampm == 1 && r.hour < 12) r.hour += 12;
        } else if (r.ampm == 0) {
            throw ParseFailure{}; // "13 AM"
        }
    }
    // The order matters: year and month are known to be in range before DaysInMonth is asked about
    // them.
    if (r.year < 1 || r.year > 9999 || r.month < 1 || r.month > 12 || r.day < 1 ||
        r.day > DateTime::DaysInMonth(r.year, r.month) || r.hour > 23 || r.minute > 59 || r.second > 59)
        throw ParseFailure{};
    DateTime clock(r.year, r.month, r.day, r.hour, r.minute, r.second);
    // A rounded-up fraction may step past the last tick of year 9999.
    if (r.fraction > DateTime::MaxTicks - clock.Ticks()) throw ParseFailure{};
    // Added as ticks because a rounded fraction can be a full second: 23:59:59.99999995 carries
    // into midnight of the next day.
    clock = clock.AddTicks(r.fraction);
    // Compared after the carry, so the weekday has to fit the final date.
    if (r.dayOfWeek >= 0 && static_cast<int>(clock.DayOfWeek()) != r.dayOfWeek) throw ParseFailure{};
    return clock;
}

[[noreturn]] void NotADate(std::string_view text, const char* why = nullptr) {
    std::string msg = "String '" + Shown(text) + "' was not recognized as a valid DateTime.";
    if (why) msg += std::string(" ") + why;
    throw FormatException(msg);
}

std::string_view TrimAllowed(std::string_view s, DateTimeStyles styles) {
    // Used for exact parsing, where outer blanks are an error unless the styles permit them.
    // Free-form reading trims both ends regardless.
    if (HasStyle(styles, DateTimeStyles::AllowLeadingWhite)) s = ascii::TrimStart(s);
    if (HasStyle(styles, DateTimeStyles::AllowTrailingWhite)) s = ascii::TrimEnd(s);
    return s;
}

// Seconds' fraction after the point: any number of digits, rounded to ticks.
bool FractionTicks(std::string_view s, size_t& i, int64_t& ticks) {
    size_t start = i;
    int64_t v = 0;
    int used = 0;
    bool roundUp = false;
    while (i < s.size() && ascii::IsDigit(s[i])) {
        // Seven digits are kept, the eighth decides the rounding and later ones are only skipped.
        // "123456789" gives 1,234,567 and then 1,234,568 ticks because the eighth digit is 8.
        if (used < 7) {
            v = v * 10 + (s[i] - '0');
            ++used;
        } else if (used == 7) {
            roundUp = s[i] >= '5';
            ++used;
        }
        ++i;
    }
    if (i == start) return false;
    // Short fractions are scaled up, so "5" is 5,000,000 ticks. The count can reach 8 as a mark
    // that rounding is settled, hence the min.
    ticks = v * Pow10[7 - std::min(used, 7)] + (roundUp ? 1 : 0);
    return true;
}

// Strict reader for year-month-day with two-digit fields and an optional time and zone. It returns
// nothing instead of throwing, so that FreeForm can go on to its looser rules. A date alone yields
// midnight.
std::optional<DateFormat::Parsed> Iso(std::string_view s) {
    size_t i = 0;
    Fields r;
    if (!Digits(s, i, 4, 4, r.year) || !Literal(s, i, "-") || !Digits(s, i, 2, 2, r.month) || !Literal(s, i, "-") ||
        !Digits(s, i, 2, 2, r.day))
        return std::nullopt;
    if (i < s.size()) {
        if (s[i] != 'T' && s[i] != 't' && s[i] != ' ') return std::nullopt;
        ++i;
        if (!Digits(s, i, 2, 2, r.hour) || !Literal(s, i, ":") || !Digits(s, i, 2, 2, r.minute)) return std::nullopt;
        if (Literal(s, i, ":")) {
            if (!Digits(s, i, 2, 2, r.second)) return std::nullopt;
            if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
                ++i;
                if (!FractionTicks(s, i, r.fraction)) return std::nullopt;
            }
        }
        if (i < s.size() && (s[i] == 'Z' || s[i] == 'z')) {
            ++i;
            r.offset = TimeSpan::Zero;
            r.utc = true;
        } else if (i < s.size()) {
            TimeSpan o;
            // The zone must touch the time. Texts such as "2026-12-27 10:30 PM" or one with a
            // blank before the offset stop here and are left to the free-form reader.
            if (!OffsetText(s, i, false, 2, o)) return std::nullopt;
            r.offset = o;
        }
        if (i != s.size()) return std::nullopt;
    }
    try {
        DateFormat::Parsed p;
        // An impossible date such as month 13 has the right shape but fails here, and is reported
        // like any other mismatch.
        p.clock = Assemble(r, DateTimeStyles::None);
        p.offset = r.offset;
        p.utcDesignator = r.utc;
        return p;
    } catch (const ParseFailure&) {
        return std::nullopt;
    } catch (const ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

// --- free-form ---

struct DateToken {
    enum Kind { Number, Word, Sep } kind;
    std::string_view text;
    int value = 0;
    size_t pos = 0;
};

std::vector<DateToken> Tokenize(std::string_view s) {
    std::vector<DateToken> out;
    for (size_t i = 0; i < s.size();) {
        char c = s[i];
        // Blanks and commas leave no token, so two neighbouring tokens are not necessarily
        // adjacent in the text.
        if (ascii::IsSpace(c) || c == ',') {
            ++i;
        } else if (ascii::IsDigit(c)) {
            size_t j = i;
            int64_t v = 0;
            while (j < s.size() && ascii::IsDigit(s[j])) {
                // Growth stops once nine digits are held, which keeps the value within an int. The
                // token's text still has its full length, and that is what the length checks use.
                if (v < 100'000'000) v = v * 10 + (s[j] - '0');
                ++j;
            }
            out.push_back({DateToken::Number, s.substr(i, j - i), static_cast<int>(v), i});
            i = j;
        } else if (static_cast<unsigned char>(c) >= 0x80 || ascii::IsLetter(c)) {
            size_t j = i;
            // Non-ASCII bytes count as letters, so UTF-8 names stay in one piece. A point stays
            // inside a word only between letters, which keeps "p.m" together.
            while (j < s.size() && (static_cast<unsigned char>(s[j]) >= 0x80 || ascii::IsLetter(s[j]) ||
                                    (s[j] == '.' && j > i && s[j - 1] != '.' && j + 1 < s.size() &&
                                     ascii::IsLetter(s[j + 1]))))
                ++j;
            // A point after a word ("A.D.", "p.m.") belongs to it.
            if (j < s.size() && s[j] == '.' && j > i) ++j;
            out.push_back({DateToken::Word, s.substr(i, j - i), 0, i});
            i = j;
        } else {
            out.push_back({DateToken::Sep, s.substr(i, 1), 0, i});
            ++i;
        }
    }
    return out;
}

template <size_t N>
int FindName(std::string_view word, const std::array<std::string, N>& a, const std::array<std::string, N>& b) {
    // Compares the whole word, unlike MatchName, which accepts a name at the start of longer text.
    for (size_t k = 0; k < N; ++k)
        if (ascii::EqualsIgnoreCase(word, a[k]) || ascii::EqualsIgnoreCase(word, b[k])) return static_cast<int>(k);
    return -1;
}

// Order of day, month and year in the culture's short date pattern, e.g.
// "MDY" for "M/d/yyyy".
std::string DateOrder(const DateTimeFormatInfo& dfi) {
    std::string order;
    for (char c : dfi.shortDatePattern) {
        char u = c == 'd' ? 'D' : c == 'M' ? 'M' : c == 'y' ? 'Y' : 0;
        if (u && order.find(u) == std::string::npos) order += u;
    }
    // The first appearance of each letter sets the order, so "dd.MM.yyyy" gives "DMY". A pattern
    // lacking one of the three falls back to month, day, year.
    return order.size() == 3 ? order : "MDY";
}

DateFormat::Parsed FreeForm(std::string_view text, const Culture& culture, DateTimeStyles styles) {
    const DateTimeFormatInfo& dfi = culture.dateTime;
    std::string_view s = ascii::Trim(text);
    // The ISO form is tried first so that its meaning does not depend on the culture.
    if (auto iso = Iso(s)) return *iso;
    // Token positions refer to the trimmed s; the later calls that read raw text must use this
    // same string.
    std::vector<DateToken> t = Tokenize(s);
    Fields r;
    // The digit count is kept because it separates a year from a day: a number of three or more
    // digits is taken as written.
    struct Num {
        int value;
        size_t digits;
    };
    // Numbers outside the time and offset are collected first and assigned after the loop, since
    // their meaning depends on how many there are and whether a month name appears, possibly later
    // in the text.
    std::vector<Num> nums;
    bool timeSeen = false;
    auto fail = [] { throw ParseFailure{}; };
    for (size_t k = 0; k < t.size(); ++k) {
        const DateToken& tok = t[k];
        if (tok.kind == DateToken::Number) {
            // A number followed by a colon or the culture's time separator opens the time. This
            // works once; a second such group is not read as a time.
            bool startsTime = k + 1 < t.size() && t[k + 1].kind == DateToken::Sep &&
                              (t[k + 1].text == ":" || t[k + 1].text == dfi.timeSeparator.substr(0, 1));
            if (startsTime && !timeSeen) {
                timeSeen = true;
                r.hour = tok.value;
                if (tok.text.size() > 2 || k + 2 >= t.size() || t[k + 2].kind != DateToken::Number || t[k + 2].text.size() > 2) fail();
                r.minute = t[k + 2].value;
                // Stops on the last token used; the loop's own increment then moves past it.
                k += 2;
                if (k + 2 < t.size() && t[k + 1].kind == DateToken::Sep && t[k + 1].text == ":" && t[k + 2].kind == DateToken::Number) {
                    if (t[k + 2].text.size() > 2) fail();
                    r.second = t[k + 2].value;
                    k += 2;
                    // The fraction must directly follow the point. Tokens alone would not show a
                    // blank in between, so the positions are compared.
                    if (k + 2 < t.size() && t[k + 1].kind == DateToken::Sep &&
                        (t[k + 1].text == "." || t[k + 1].text == culture.number.decimalSeparator) &&
                        t[k + 2].kind == DateToken::Number && t[k + 2].pos == t[k + 1].pos + 1) {
                        // Read again from the raw text because a token's value loses leading
                        // zeros: "05" is 5 as a number but 500,000 ticks as a fraction.
                        size_t at = t[k + 2].pos;
                        if (!FractionTicks(s, at, r.fraction)) fail();
                        k += 2;
                    }
                }
                continue;
            }
            // Digit groups longer than four are refused, so an undivided "20261227" needs an exact
            // format.
            if (tok.text.size() > 4) fail();
            nums.push_back({tok.value, tok.text.size()});
            continue;
        }
        if (tok.kind == DateToken::Word) {
            std::string_view w = tok.text;
            auto is = [w](std::string_view name) { return ascii::EqualsIgnoreCase(w, name); };
            std::string_view bare = w;
            // The word is tried with its final point first, as a culture's abbreviation may
            // include it, and then without, so "Dec." also finds "Dec".
            if (!bare.empty() && bare.back() == '.' && bare.size() > 1) bare.remove_suffix(1);
            // English names are understood in every culture, as the runtime
            // does for RFC 1123 texts ("Sun, 27 Dec 2026 ...").
            const DateTimeFormatInfo& en = Culture::Invariant().dateTime;
            int m = FindName(w, dfi.monthNames, dfi.abbreviatedMonthNames);
            if (m < 0) m = FindName(bare, dfi.monthNames, dfi.abbreviatedMonthNames);
            if (m < 0) m = FindName(w, dfi.monthGenitiveNames, dfi.abbreviatedMonthGenitiveNames);
            if (m < 0) m = FindName(w, en.monthNames, en.abbreviatedMonthNames);
            // A word that names both a month and a weekday counts as the month while none is set,
            // and can still serve as the weekday afterwards.
            if (m >= 0 && r.month < 0) {
                r.month = m + 1;
                continue;
            }
            int d = FindName(w, dfi.dayNames, dfi.abbreviatedDayNames);
            if (d < 0) d = FindName(bare, dfi.dayNames, dfi.abbreviatedDayNames);
            if (d < 0) d = FindName(w, en.dayNames, en.abbreviatedDayNames);
            if (d >= 0 && r.dayOfWeek < 0) {
                r.dayOfWeek = d;
                continue;
            }
            if (r.ampm < 0 && (is(dfi.amDesignator) || is("AM") || is("A.M."))) {
                r.ampm = 0;
                continue;
            }
            if (r.ampm < 0 && (is(dfi.pmDesignator) || is("PM") || is("P.M."))) {
                r.ampm = 1;
                continue;
            }
            if (!r.offset && (is("GMT") || is("UTC") || is("Z"))) {
                r.offset = TimeSpan::Zero;
                r.utc = true;
                // "GMT+09:00" carries its own offset after the name.
                if (k + 2 < t.size() && t[k + 1].kind == DateToken::Sep && (t[k + 1].text == "+" || t[k + 1].text == "-") &&
                    t[k + 2].kind == DateToken::Number) {
                    size_t at = t[k + 1].pos;
                    TimeSpan o;
                    // Four digits after the sign are hours and minutes run together. On success at
                    // lies behind the offset, and the loop below skips the tokens it covered.
                    if (OffsetText(s, at, t[k + 2].text.size() == 4, 2, o)) {
                        r.offset = o;
                        // An explicit offset replaces the plain UTC meaning, so the result is no
                        // longer marked as given in UTC.
                        r.utc = false;
                        while (k + 1 < t.size() && t[k + 1].pos < at) ++k;
                    }
                }
                continue;
            }
            // Accepts the T that joins date and time, but only between a date number and the time.
            if (is("T") && !nums.empty() && !timeSeen) continue;
            if (is("A.D.") || is("AD")) continue;
            fail();
        }
        // Separators: date ones are skipped; a sign after the time starts an offset.
        std::string_view sep = tok.text;
        // Before the time a minus is just a date separator, as in "27-12-2026"; after it, as in
        // "10:30 -05:00", a sign in front of a number starts the offset.
        if ((sep == "+" || sep == "-") && timeSeen && !r.offset && k + 1 < t.size() && t[k + 1].kind == DateToken::Number) {
            size_t at = tok.pos;
            TimeSpan o;
            if (!OffsetText(s, at, t[k + 1].text.size() == 4, 2, o)) fail();
            r.offset = o;
            while (k + 1 < t.size() && t[k + 1].pos < at) ++k;
            continue;
        }
        // Date separators carry no information beyond splitting the numbers, so they may be mixed.
        if (sep == "/" || sep == "-" || sep == "." || sep == dfi.dateSeparator.substr(0, 1)) continue;
        fail();
    }
    // Resolve the date numbers.
    auto yearOf = [&](const Num& n) {
        r.twoDigitYear = n.digits <= 2;
        return n.digits <= 2 ? FullYear(n.value) : n.value;
    };
    if (r.month > 0) {
        if (nums.size() == 2) {
            // Next to a month name the first number is the year if it has three or more digits or
            // cannot be a day. "2026 Dec 27" starts with the year, while "27 Dec 26" is day 27 of
            // 2026.
            bool firstIsYear = nums[0].digits >= 3 || nums[0].value > 31;
            if (firstIsYear) {
                r.year = yearOf(nums[0]);
                r.day = nums[1].value;
            } else {
                r.day = nums[0].value;
                r.year = yearOf(nums[1]);
            }
        } else if (nums.size() == 1) {
            // "Dec 2026" gives a year and leaves the day to default to 1; "Dec 27" gives a day in
            // the current year.
            if (nums[0].digits >= 3) r.year = nums[0].value;
            else r.day = nums[0].value;
        } else if (!nums.empty()) {
            fail();
        }
    } else if (nums.size() == 3) {
        // A long first number means year, month, day in every culture. Otherwise the culture
        // decides: "03/04/2026" is 4 March under MDY and 3 April under DMY.
        if (nums[0].digits >= 3) {
            r.year = nums[0].value;
            r.month = nums[1].value;
            r.day = nums[2].value;
        } else {
            std::string order = DateOrder(dfi);
            for (size_t k = 0; k < 3; ++k) {
                if (order[k] == 'Y') r.year = yearOf(nums[k]);
                else if (order[k] == 'M') r.month = nums[k].value;
                else r.day = nums[k].value;
            }
        }
    } else if (nums.size() == 2) {
        // "2026/12" is year and month; "3/4" is a day and a month in the culture's order, with the
        // year left to default.
        if (nums[0].digits >= 3) {
            r.year = nums[0].value;
            r.month = nums[1].value;
        } else {
            std::string order = DateOrder(dfi);
            bool monthBeforeDay = order.find('M') < order.find('D');
            r.month = nums[monthBeforeDay ? 0 : 1].value;
            r.day = nums[monthBeforeDay ? 1 : 0].value;
        }
    } else if (!nums.empty() || (!timeSeen && r.dayOfWeek < 0)) {
        fail();
    }
    // Refuses a weekday name on its own. Together with a time it passes, and Assemble then checks
    // the weekday against the default date.
    if (r.year < 0 && r.month < 0 && r.day < 0 && !timeSeen) fail();
    DateFormat::Parsed p;
    p.clock = Assemble(r, styles);
    p.offset = r.offset;
    p.utcDesignator = r.utc;
    return p;
}

} // namespace

// ------------------------------------------------------------- public API

std::string DateFormat::Format(const DateTime& value, std::string_view format, const Culture& culture) {
    return FormatValue(Value{value.Ticks(), value.Kind(), std::nullopt}, format, culture);
}

std::string DateFormat::Format(const DateTimeOffset& value, std::string_view format, const Culture& culture) {
    // The kind is irrelevant here, because the offset is consulted before it wherever a zone is
    // written.
    return FormatValue(Value{value.clock.Ticks(), DateTimeKind::Unspecified, value.offset}, format, culture);
}

DateFormat::Parsed DateFormat::ParseExact(std::string_view text, std::string_view format, const Culture& culture,
                                          DateTimeStyles styles) {
    if (format.empty()) BadFormat(format, "is empty");
    const Culture* c = &culture;
    std::string pattern(format);
    if (format.size() == 1) {
        // Expand needs a value to work on, and this one has no offset, so "o" yields the pattern
        // with K, which reads a Z, an offset or nothing. U is swapped for F because both share a
        // pattern and U would also convert the placeholder.
        Value dummy;
        char f = format[0];
        pattern = Expand(f == 'U' ? 'F' : f, dummy, c, format);
    }
    std::string_view s = TrimAllowed(text, styles);
    size_t i = 0;
    Fields r;
    try {
        ParseCustom(s, i, pattern, c->dateTime, styles, r, pattern);
        // This exception is not a ParseFailure, so it passes the handler below and keeps its more
        // exact message.
        if (i != s.size()) NotADate(text, "There is text after the date.");
        Parsed p;
        p.clock = Assemble(r, styles);
        p.offset = r.offset;
        p.utcDesignator = r.utc;
        return p;
    } catch (const ParseFailure&) {
        NotADate(text, ("It does not match the format '" + Shown(format) + "'.").c_str());
    }
}

DateFormat::Parsed DateFormat::Parse(std::string_view text, const Culture& culture, DateTimeStyles styles) {
    try {
        return FreeForm(text, culture, styles);
    } catch (const ParseFailure&) {
        NotADate(text);
    }
}

std::optional<DateFormat::Parsed> DateFormat::TryParseIso8601(std::string_view text) { return Iso(text); }

DateTime DateFormat::ToDateTime(const Parsed& p, DateTimeStyles styles) {
    if (p.offset) {
        // The instant is the clock minus the offset: 10:30 at +02:00 is 08:30 UTC. Near years 1
        // and 9999 this can leave the valid range, so it is tested before a date is built.
        int64_t utc = p.clock.Ticks() - p.offset->Ticks();
        if (utc < 0 || utc > DateTime::MaxTicks)
            throw FormatException("The DateTime represented by the string is out of range.");
        DateTime u = DateTime::FromTicksUnchecked(utc, DateTimeKind::Utc);
        // Once an offset is known the result is either UTC or local. Under RoundtripKind a Z keeps
        // the date in UTC, whereas "+00:00" is converted to local time.
        if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) return u;
        if (HasStyle(styles, DateTimeStyles::RoundtripKind) && p.utcDesignator) return u;
        return u.ToLocalTime();
    }
    // From here on the text had no zone. AssumeUniversal takes precedence over AssumeLocal, and
    // with neither the clock is returned as it was read.
    if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        DateTime u = DateTime::SpecifyKind(p.clock, DateTimeKind::Utc);
        return HasStyle(styles, DateTimeStyles::AdjustToUniversal) ? u : u.ToLocalTime();
    }
    if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
        DateTime l = DateTime::SpecifyKind(p.clock, DateTimeKind::Local);
        return HasStyle(styles, DateTimeStyles::AdjustToUniversal) ? l.ToUniversalTime() : l;
    }
    return p.clock;
}

DateTimeOffset DateFormat::ToDateTimeOffset(const Parsed& p, DateTimeStyles styles) {
    TimeSpan offset;
    if (p.offset)
        offset = *p.offset;
    else if (HasStyle(styles, DateTimeStyles::AssumeUniversal))
        offset = TimeSpan::Zero;
    else
        offset = TimeZone::Local()->GetUtcOffsetForLocal(p.clock.Ticks());
    try {
        DateTimeOffset result(p.clock, offset);
        if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) result = result.ToOffset(TimeSpan::Zero);
        return result;
    } catch (const ArgumentException&) {
        // Translated to FormatException because that is the type the Try methods turn into an
        // empty result.
        throw FormatException("The UTC representation of the date falls outside the year range 1-9999.");
    }
}

// ---------------------------------------------------------------- TimeSpan

namespace {

[[noreturn]] void NotASpan(std::string_view text) {
    throw FormatException("String '" + Shown(text) + "' was not recognized as a valid TimeSpan.");
}

// Kept apart from NotASpan: the text has a valid shape but a number in it is too large.
[[noreturn]] void SpanOverflow(std::string_view text) {
    throw OverflowException("The TimeSpan '" + Shown(text) +
                            "' could not be parsed because at least one of the numeric components is out of range or "
                            "contains too many digits.");
}

void FormatSpanCustom(std::string& out, std::string_view f, int64_t days, int64_t time, std::string_view whole) {
    for (size_t i = 0; i < f.size();) {
        const size_t next = LiteralForm(
            f, i, whole, [&](std::string_view text) { out += text; },
            [&](std::string_view one) { FormatSpanCustom(out, one, days, time, whole); });
        if (next != std::string_view::npos) {
            i = next;
            continue;
        }
        // The parts arrive without a sign and none is written here, so a custom format shows minus
        // 90 minutes as 01:30 under hh\:mm.
        char c = f[i];
        int n = Repeat(f, i);
        switch (c) {
        case 'h':
        case 'm':
        case 's': {
            if (n > 2) BadFormat(whole, "repeats a time-span field more than twice");
            int64_t v = c == 'h' ? time / TimeSpan::TicksPerHour % 24
                        : c == 'm' ? time / TimeSpan::TicksPerMinute % 60
                                   : time / TicksPerSecond % 60;
            Pad(out, v, n);
            break;
        }
        case 'd':
            if (n > 8) BadFormat(whole, "has more than eight day digits");
            Pad(out, days, n);
            break;
        case 'f':
        case 'F': {
            if (n > 7) BadFormat(whole, "has more than seven fraction digits");
            int64_t fraction = (time % TicksPerSecond) / Pow10[7 - n];
            if (c == 'f') {
                Pad(out, fraction, n);
            } else if (fraction != 0) {
                PadFraction(out, fraction, n);
            }
            break;
        }
        default:
            // Stricter than for dates: even ':' and '.' have to be quoted or escaped in a custom
            // span format.
            BadFormat(whole, std::string("has the unquoted character '") + c + "'");
        }
        i += static_cast<size_t>(n);
    }
}

// The sign-free parts of a span: whole days and ticks within the day.
void SpanParts(TimeSpan t, bool& negative, int64_t& days, int64_t& time) {
    // Division truncates toward zero and the remainder takes the sign of the dividend, so minus 36
    // hours gives -1 day and -12 hours, each negated below. Splitting first matters, since the
    // smallest 64-bit value cannot itself be negated.
    negative = t.Ticks() < 0;
    days = t.Ticks() / TicksPerDay;
    time = t.Ticks() % TicksPerDay;
    if (negative) {
        days = -days;
        time = -time;
    }
}

} // namespace

std::string DateFormat::Format(TimeSpan value, std::string_view format, const Culture& culture) {
    bool negative;
    int64_t days, time;
    SpanParts(value, negative, days, time);
    const int64_t h = time / TimeSpan::TicksPerHour, m = time / TimeSpan::TicksPerMinute % 60,
                  s = time / TicksPerSecond % 60, frac = time % TicksPerSecond;
    std::string out;
    // The constant form ignores the culture: one day, 2:03:04 and a half second gives
    // "1.02:03:04.5000000". Days and fraction appear only if they are not zero.
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (negative) out += '-';
        if (days) out += std::to_string(days) + ".";
        Pad(out, h, 2);
        out += ':';
        Pad(out, m, 2);
        out += ':';
        Pad(out, s, 2);
        if (frac) {
            out += '.';
            Pad(out, frac, 7);
        }
        return out;
    }
    // The short form gives "1:2:03:04.5" for the same span where the decimal separator is a point:
    // the hour is not padded and the fraction loses its trailing zeros.
    if (format == "g") {
        if (negative) out += '-';
        if (days) out += std::to_string(days) + ":";
        out += std::to_string(h) + ":";
        Pad(out, m, 2);
        out += ':';
        Pad(out, s, 2);
        if (frac) {
            out += culture.number.decimalSeparator;
            PadFraction(out, frac, 7);
        }
        return out;
    }
    // The long form writes every part even when it is zero, giving "1:02:03:04.5000000" for that
    // span.
    if (format == "G") {
        if (negative) out += '-';
        out += std::to_string(days) + ":";
        Pad(out, h, 2);
        out += ':';
        Pad(out, m, 2);
        out += ':';
        Pad(out, s, 2);
        out += culture.number.decimalSeparator;
        Pad(out, frac, 7);
        return out;
    }
    if (format.size() == 1) BadFormat(format, "is not a known standard time-span format");
    FormatSpanCustom(out, format, days, time, format);
    return out;
}

TimeSpan DateFormat::ParseTimeSpan(std::string_view text, const Culture& culture) {
    std::string_view s = ascii::Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    // Up to five numbers split by ':' and '.', the fraction kept as text.
    std::vector<int64_t> nums;
    std::vector<char> seps;
    int64_t fraction = 0;
    bool haveFraction = false;
    while (true) {
        size_t start = i;
        int64_t v = 0;
        while (i < s.size() && ascii::IsDigit(s[i])) {
            v = v * 10 + (s[i] - '0');
            // Tested after each digit, so the value is stopped long before it could overflow.
            // Leading zeros do not count against the limit.
            if (v > 99'999'999) SpanOverflow(text);
            ++i;
        }
        // Each number needs a digit, which refuses empty parts as in "1::2" and a separator at the
        // end.
        if (i == start) NotASpan(text);
        nums.push_back(v);
        if (i >= s.size()) break;
        char c = s[i];
        const std::string& dec = culture.number.decimalSeparator;
        // A plain point is understood in every culture, next to the culture's own decimal
        // separator.
        bool isDot = c == '.' || (!dec.empty() && s.substr(i, dec.size()) == dec);
        if (c == ':') {
            seps.push_back(':');
            ++i;
        } else if (isDot) {
            size_t width = c == '.' ? 1 : dec.size();
            // A point after the seconds starts the fraction; before the hours it follows the days.
            size_t colons = std::count(seps.begin(), seps.end(), ':');
            // Two colons mean that the seconds have been read. With fewer, the point is stored as
            // a separator, so "10:30.5" ends in the shape ":." and is refused.
            if (colons >= 2) {
                i += width;
                size_t fs = i;
                int64_t fv = 0;
                while (i < s.size() && ascii::IsDigit(s[i])) {
                    // An eighth fraction digit is an overflow here, whereas free-form and ISO
                    // dates round it.
                    if (i - fs >= 7) SpanOverflow(text);
                    fv = fv * 10 + (s[i] - '0');
                    ++i;
                }
                if (i == fs) NotASpan(text);
                fraction = fv * Pow10[7 - (i - fs)];
                haveFraction = true;
                break;
            }
            seps.push_back('.');
            i += width;
        } else {
            NotASpan(text);
        }
        if (nums.size() > 4) NotASpan(text);
    }
    if (i != s.size()) NotASpan(text);
    int64_t d = 0, h = 0, m = 0, sec = 0;
    std::string shape(seps.begin(), seps.end());
    // A lone number is a count of days: "5" is five days, while "5:00" is five hours.
    if (shape.empty()) {
        if (haveFraction) NotASpan(text);
        d = nums[0];
    } else if (shape == ":" || shape == "::") {
        h = nums[0];
        m = nums[1];
        if (shape.size() == 2) sec = nums[2];
    } else if (shape == ".:" || shape == ".::") {
        d = nums[0];
        h = nums[1];
        m = nums[2];
        if (shape.size() == 3) sec = nums[3];
    } else if (shape == ":::") {
        d = nums[0];
        h = nums[1];
        m = nums[2];
        sec = nums[3];
    } else {
        NotASpan(text);
    }
    if (haveFraction && shape.find(':') == std::string::npos) NotASpan(text);
    // Parts do not carry over, so "24:00" is an overflow and not one day. 10,675,199 is the
    // largest number of whole days whose ticks fit into 64 bits.
    if (d > 10'675'199 || h > 23 || m > 59 || sec > 59) SpanOverflow(text);
    int64_t ticks = d * TicksPerDay + h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute +
                    sec * TicksPerSecond + fraction;
    if (ticks < 0) SpanOverflow(text); // beyond MaxValue
    return TimeSpan(negative ? -ticks : ticks);
}

TimeSpan DateFormat::ParseTimeSpanExact(std::string_view text, std::string_view format, const Culture& culture) {
    // The standard letters share the general reader, so any of them accepts all the shapes it
    // knows.
    if (format == "c" || format == "t" || format == "T" || format == "g" || format == "G")
        return ParseTimeSpan(text, culture);
    if (format.size() <= 1) BadFormat(format, "is not a known time-span format");
    int64_t d = 0, h = 0, m = 0, sec = 0, fraction = 0;
    size_t i = 0;
    auto fail = [&]() { NotASpan(text); };
    // Walks the format the way the formatter does, reading digits instead.
    std::function<void(std::string_view)> walk = [&](std::string_view f) {
        // The walk is recursive for the '%' form, and the text position i lies outside it so that
        // nested calls continue where the outer one stands.
        for (size_t k = 0; k < f.size();) {
            const size_t next = LiteralForm(
                f, k, format,
                [&](std::string_view lit) {
                    if (!Literal(text, i, lit)) fail();
                },
                [&](std::string_view one) { walk(one); });
            if (next != std::string_view::npos) {
                k = next;
                continue;
            }
            char c = f[k];
            int n = Repeat(f, k);
            int v = 0;
            switch (c) {
            case 'h':
            case 'm':
            case 's':
                if (n > 2) BadFormat(format, "repeats a time-span field more than twice");
                // h takes one or two digits and hh exactly two; the same goes for minutes and
                // seconds.
                if (!Digits(text, i, n, 2, v)) fail();
                (c == 'h' ? h : c == 'm' ? m : sec) = v;
                break;
            case 'd':
                if (n > 8) BadFormat(format, "has more than eight day digits");
                // A single d takes up to eight digits, while a longer run fixes the exact number.
                if (!Digits(text, i, n, n == 1 ? 8 : n, v)) fail();
                d = v;
                break;
            case 'f':
            case 'F': {
                if (n > 7) BadFormat(format, "has more than seven fraction digits");
                size_t start = i;
                if (!Digits(text, i, c == 'f' ? n : 0, n, v)) fail();
                fraction = v * Pow10[7 - (i - start)];
                break;
            }
            default:
                BadFormat(format, std::string("has the unquoted character '") + c + "'");
            }
            k += static_cast<size_t>(n);
        }
    };
    walk(format);
    // The text is not trimmed on this path, so blanks around it fail unless the format has them as
    // literals.
    if (i != text.size()) fail();
    if (d > 10'675'199 || h > 23 || m > 59 || sec > 59) SpanOverflow(text);
    // A minus in the text can match only as a literal of the format and does not negate the
    // result.
    return TimeSpan(d * TicksPerDay + h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute +
                    sec * TicksPerSecond + fraction);
}

// ------------------------------------------------- DateTime text members

std::string DateTime::ToString() const { return DateFormat::Format(*this, "G", Culture::Current()); }
std::string DateTime::ToString(std::string_view format) const {
    return DateFormat::Format(*this, format, Culture::Current());
}
std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    return DateFormat::Format(*this, format, culture);
}

std::optional<DateTime> DateTime::TryParseIso8601(std::string_view text) {
    auto p = DateFormat::TryParseIso8601(text);
    if (!p) return std::nullopt;
    try {
        // RoundtripKind keeps a text ending in Z in UTC; a numeric offset is converted to local
        // time.
        return DateFormat::ToDateTime(*p, DateTimeStyles::RoundtripKind);
    } catch (const FormatException&) {
        // The text can be well formed and still name an instant before year 1, such as
        // 0001-01-01T00:00+01:00.
        return std::nullopt;
    }
}

std::string DateTime::ToIso8601() const { return DateFormat::Format(*this, "o", Culture::Invariant()); }

DateTime DateTime::Parse(std::string_view text) { return Parse(text, Culture::Current()); }
DateTime DateTime::Parse(std::string_view text, const Culture& culture, DateTimeStyles styles) {
    // The styles act twice: during reading they choose defaults, and afterwards they decide on the
    // conversion between UTC and local time.
    return DateFormat::ToDateTime(DateFormat::Parse(text, culture, styles), styles);
}
std::optional<DateTime> DateTime::TryParse(std::string_view text) { return TryParse(text, Culture::Current()); }
std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture, DateTimeStyles styles) {
    try {
        return Parse(text, culture, styles);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}
DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const Culture& culture,
                              DateTimeStyles styles) {
    return DateFormat::ToDateTime(DateFormat::ParseExact(text, format, culture, styles), styles);
}
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const Culture& culture, DateTimeStyles styles) {
    try {
        // A malformed format string raises the same exception type as unsuitable text, so the
        // caller cannot tell the two apart here.
        return ParseExact(text, format, culture, styles);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

// ------------------------------------------- DateTimeOffset text members

std::optional<DateTimeOffset> DateTimeOffset::TryParseIso8601(std::string_view text) {
    auto p = DateFormat::TryParseIso8601(text);
    if (!p) return std::nullopt;
    try {
        // A text without a zone gets the local zone's offset for its clock reading.
        return DateFormat::ToDateTimeOffset(*p, DateTimeStyles::None);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}
DateTimeOffset DateTimeOffset::Parse(std::string_view text) { return Parse(text, Culture::Current()); }
DateTimeOffset DateTimeOffset::Parse(std::string_view text, const Culture& culture, DateTimeStyles styles) {
    return DateFormat::ToDateTimeOffset(DateFormat::Parse(text, culture, styles), styles);
}
std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text, const Culture& culture,
                                                       DateTimeStyles styles) {
    try {
        return Parse(text, culture, styles);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}
DateTimeOffset DateTimeOffset::ParseExact(std::string_view text, std::string_view format, const Culture& culture,
                                          DateTimeStyles styles) {
    return DateFormat::ToDateTimeOffset(DateFormat::ParseExact(text, format, culture, styles), styles);
}
std::string DateTimeOffset::ToIso8601() const { return DateFormat::Format(*this, "o", Culture::Invariant()); }
std::string DateTimeOffset::ToString(std::string_view format, const Culture& culture) const {
    return DateFormat::Format(*this, format, culture);
}
std::string DateTimeOffset::ToString() const { return DateFormat::Format(*this, "", Culture::Current()); }

} // namespace pf
