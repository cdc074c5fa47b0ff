/*
 * Maps, classifies, compares, trims and splits text, mostly by decoding UTF-8 to code points and
 * asking glibc's wide-character tables in a private locale. The casing primitives at the top feed
 * MapUtf8 and MapUtf16, which the public casing functions call with a per-character map. The
 * ignore-case functions build on those: they upper-case both sides to UTF-16 and compare units.
 * Trimming goes through TrimBy with a predicate, except for the byte-wise TrimBytes. The one piece
 * of shared state is the locale behind Ct(), created on first use; the casing primitives and
 * letter tests answer for ASCII before they reach it.
 */
#include "platform/lib/TextUtil.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>

#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

namespace pf {
namespace {

// A private locale: the process-wide locale stays untouched.
struct Ctype {
    locale_t loc = nullptr;
    // May stay null even when loc is set; TitleCulture then falls back to upper case.
    wctrans_t title = nullptr;
    Ctype() {
        loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (loc) title = wctrans_l("totitle", loc);
    }
};

// The static is built once, on the first call, and its locale is not freed. When the locale could
// not be created, each call throws, so a caller that handles ASCII first still works for ASCII.
const Ctype& Ct() {
    static const Ctype ct;
    if (!ct.loc) throw NotSupportedException("The C.UTF-8 locale is not available for character classes.");
    return ct;
}

// Number of UTF-16 units the code point takes: 2 from U+10000 up, otherwise 1.
inline std::size_t UnitsOf(char32_t c) { return c >= 0x10000 ? 2 : 1; }

// Simple mappings keep UTF-16 length; refuse any that would not.
inline char32_t KeepLength(char32_t from, char32_t to) { return UnitsOf(from) == UnitsOf(to) ? to : from; }

// Surrogates and values past U+10FFFF are not characters and come back unchanged without a table
// lookup. The U+0130 and U+0131 exceptions are not made here but in the Invariant functions, so
// title casing, which calls the Culture functions directly, does not have them.
char32_t UpperCulture(char32_t c) {
    if (c < 0x80) return static_cast<char32_t>(ascii::ToUpper(static_cast<char>(c)));
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return c;
    return KeepLength(c, static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), Ct().loc)));
}

char32_t LowerCulture(char32_t c) {
    if (c < 0x80) return static_cast<char32_t>(ascii::ToLower(static_cast<char>(c)));
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return c;
    return KeepLength(c, static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), Ct().loc)));
}

// Title case differs from upper case for the digraphs: U+01C6 becomes U+01C5 here, but U+01C4 in
// UpperCulture. For ASCII the two are the same.
char32_t TitleCulture(char32_t c) {
    if (c < 0x80) return UpperCulture(c);
    const Ctype& ct = Ct();
    if (!ct.title) return UpperCulture(c);
    return KeepLength(c, static_cast<char32_t>(towctrans_l(static_cast<wint_t>(c), ct.title, ct.loc)));
}

// Applies map to each code point. DecodeUtf8At moves i past what it decoded, so the loop advances
// i itself only on the ASCII path. The reserve is a guess: a mapped letter can need more UTF-8
// bytes than the original, as U+0250 (two bytes) does when it becomes U+2C6F (three).
template <typename Map>
std::string MapUtf8(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            // The cast to one byte relies on map turning ASCII into ASCII, which both invariant
            // maps do.
            out.push_back(static_cast<char>(map(b)));
            ++i;
            continue;
        }
        AppendUtf8(out, map(DecodeUtf8At(text, i)));
    }
    return out;
}

// The same for UTF-16: a valid pair is joined, mapped and split again, and a lone surrogate is
// copied without calling map. The output has as many units as the input, which lets indexes found
// in mapped text serve for the original.
template <typename Map>
std::u16string MapUtf16(std::u16string_view s, Map map) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
            // For D801 DC28 this gives 0x10000 + (1 << 10) + 0x28 = U+10428. Its upper case
            // U+10400 leaves 0x400 after the subtraction, which splits into D801 and DC00.
            char32_t c = 0x10000 + ((char32_t(s[i]) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            c = map(c) - 0x10000; // supplementary stays supplementary (KeepLength)
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
            ++i;
        } else if (IsSurrogate(s[i])) {
            out.push_back(s[i]);
        } else {
            out.push_back(static_cast<char16_t>(map(s[i])));
        }
    }
    return out;
}

// Starts of the Unicode decimal-digit runs (each ten long, except the
// mathematical digits at U+1D7CE, fifty long).
constexpr std::array<char32_t, 62> kDigitRuns = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,   0xC66,
    0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,
    0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,
    0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0,
    0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60,
    0x16AC0, 0x16B50, 0x1D7CE, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0,
};

// Combining marks and non-decimal numbers that glibc does not call
// alphabetic but that do not end a word in title casing.
bool ContinuesWord(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0xB2 || c == 0xB3 || c == 0xB9 ||
           (c >= 0xBC && c <= 0xBE) || (c >= 0x2070 && c <= 0x2089) || (c >= 0x2150 && c <= 0x218B) ||
           (c >= 0x2460 && c <= 0x249B) || (c >= 0x3099 && c <= 0x309A);
}

// A space or other separator fails the first three tests and reaches the last, so title casing
// needs the locale even for plain ASCII text of several words.
bool InWord(char32_t c) { return IsLetter(c) || IsDigit(c) || ContinuesWord(c) || iswalpha_l(c, Ct().loc); }

std::u16string UpperUnits(std::string_view s) { return ToUpperInvariant(Utf8ToUtf16(s)); }

// Reduces the result to -1, 0 or 1, since compare() promises only a sign.
int CompareUnits(std::u16string_view a, std::u16string_view b) {
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool IsFullTrimExtra(char32_t c) { return c == 0xFEFF || c == 0x200B; }

// Drops characters that satisfy pred from the chosen ends and returns an owned, sanitized copy.
// pred sees code points, so a multi-byte character is removed whole or not at all.
template <typename Pred>
std::string TrimBy(std::string_view text, Pred pred, bool start, bool end) {
    std::size_t from = 0, to = text.size();
    if (start) {
        while (from < to) {
            std::size_t next = from;
            if (!pred(DecodeUtf8At(text, next))) break;
            from = next;
        }
    }
    if (end) {
        // UTF-8 is decoded forwards only, so the end is found by scanning everything from the
        // start and remembering the position after the last character to keep. For "a b " keepEnd
        // goes 1, then 3, and the last space is cut. If every character matches, keepEnd stays at
        // from and the result is empty.
        std::size_t keepEnd = from, pos = from;
        while (pos < to) {
            if (!pred(DecodeUtf8At(text, pos))) keepEnd = pos;
        }
        to = keepEnd;
    }
    return SanitizeUtf8(text.substr(from, to - from));
}

} // namespace

// ---- casing ----------------------------------------------------------------

char32_t ToUpperInvariant(char32_t c) { return c == 0x0131 ? c : UpperCulture(c); }
char32_t ToLowerInvariant(char32_t c) { return c == 0x0130 ? c : LowerCulture(c); }

std::string ToUpperInvariant(std::string_view text) {
    return MapUtf8(text, [](char32_t c) { return ToUpperInvariant(c); });
}
std::string ToLowerInvariant(std::string_view text) {
    return MapUtf8(text, [](char32_t c) { return ToLowerInvariant(c); });
}
std::u16string ToUpperInvariant(std::u16string_view text) {
    return MapUtf16(text, [](char32_t c) { return ToUpperInvariant(c); });
}
std::u16string ToLowerInvariant(std::u16string_view text) {
    return MapUtf16(text, [](char32_t c) { return ToLowerInvariant(c); });
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii::ToUpper(c);
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii::ToLower(c);
    return out;
}

// Works on code points in one pass. Each word's first letter is written at once; the rest waits
// until its end or an apostrophe, because a lower-case letter found late also decides how the
// letters before it are written. "McDONALD" becomes "Mcdonald", while "BOSS" has no lower-case
// letter and is copied as it is.
std::string ToTitleCase(std::string_view text) {
    const std::u32string cps = Utf8ToUtf32(text);
    std::u32string out;
    out.reserve(cps.size());
    std::size_t i = 0;
    while (i < cps.size()) {
        if (!IsLetter(cps[i])) {
            out.push_back(cps[i++]);
            continue;
        }
        out.push_back(TitleCulture(cps[i]));
        // The first letter counts too, so "iPHONE" becomes "Iphone".
        bool hasLower = IsLower(cps[i]);
        ++i;
        std::size_t segment = i; // start of the part still to be copied
        // Writes cps[segment..upTo) with the hasLower known at that moment. At an apostrophe it
        // must run before hasLower is forced to true: in "IT'S" the "T" is written as a capital
        // and only the "S" is lowered.
        auto flush = [&](std::size_t upTo) {
            for (std::size_t k = segment; k < upTo; ++k) out.push_back(hasLower ? LowerCulture(cps[k]) : cps[k]);
            segment = upTo;
        };
        while (i < cps.size()) {
            const char32_t c = cps[i];
            if (c == '\'') {
                ++i;
                flush(i);
                hasLower = true; // what follows an apostrophe is never kept in capitals
            } else if (InWord(c)) {
                if (IsLetter(c) && IsLower(c)) hasLower = true;
                ++i;
            } else {
                break;
            }
        }
        flush(i);
    }
    return Utf32ToUtf8(out);
}

// ---- ordinal comparison ------------------------------------------------------

int CompareOrdinal(std::string_view a, std::string_view b) {
    if (IsValidUtf8(a) && IsValidUtf8(b)) {
        // UTF-8 byte order equals code point order; it departs from UTF-16
        // order only where a supplementary character meets U+E000..U+FFFF.
        const std::size_t n = std::min(a.size(), b.size());
        std::size_t i = 0;
        while (i < n && a[i] == b[i]) ++i;
        // One text is a prefix of the other, so the shorter sorts first.
        if (i == n) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // Lead bytes from 0xEE up start U+E000 and above, supplementary characters included. Below
        // that, byte order and UTF-16 order agree, and the first differing byte decides without
        // any conversion.
        if (x < 0xEE && y < 0xEE) return x < y ? -1 : 1;
    }
    // Reached for invalid input, or when a differing byte is 0xEE or more. For example U+FF10
    // (EF...) is below U+10000 (F0...) in bytes, yet its unit FF10 is above the surrogate D800.
    return CompareUnits(Utf8ToUtf16(a), Utf8ToUtf16(b));
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) { return CompareUnits(UpperUnits(a), UpperUnits(b)); }

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    // Only a shortcut for identical bytes. Different sizes must not mean unequal, because the two
    // cases of a letter can differ in UTF-8 length, as with U+0250 and U+2C6F.
    if (a.size() == b.size() && a == b) return true;
    return UpperUnits(a) == UpperUnits(b);
}

// startIndex and the result count UTF-16 units, not bytes: "b" in "가B" is found at 1, although it
// is the fourth byte. Upper-casing keeps the unit count, so the index also fits the original text
// in UTF-16.
std::ptrdiff_t IndexOfOrdinalIgnoreCase(std::string_view text, std::string_view value, std::size_t startIndex) {
    const std::u16string h = UpperUnits(text);
    if (startIndex > h.size())
        throw ArgumentOutOfRangeException("startIndex " + std::to_string(startIndex) +
                                          " is out of range for a string of length " + std::to_string(h.size()) + ".");
    const std::size_t at = h.find(UpperUnits(value), startIndex);
    return at == std::u16string::npos ? -1 : static_cast<std::ptrdiff_t>(at);
}

bool ContainsOrdinalIgnoreCase(std::string_view text, std::string_view value) {
    return IndexOfOrdinalIgnoreCase(text, value) >= 0;
}

bool StartsWithOrdinalIgnoreCase(std::string_view text, std::string_view prefix) {
    const std::u16string h = UpperUnits(text), p = UpperUnits(prefix);
    return h.size() >= p.size() && h.compare(0, p.size(), p) == 0;
}

bool EndsWithOrdinalIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size test must come first, or h.size() - s.size() would wrap around when the suffix is
    // longer.
    const std::u16string h = UpperUnits(text), s = UpperUnits(suffix);
    return h.size() >= s.size() && h.compare(h.size() - s.size(), s.size(), s) == 0;
}

// ---- character classes -------------------------------------------------------

bool IsWhiteSpace(char32_t c) {
    switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

bool IsDigit(char32_t c) {
    if (c < 0x80) return IsAsciiDigit(c);
    // Finds the last run that starts at or before c. For U+0665, upper_bound stops at 0x6F0, the
    // run before it starts at 0x660, and the offset 5 is below 10. U+066A gives offset 10 and is
    // no digit. The table must stay sorted for this search.
    const auto it = std::upper_bound(kDigitRuns.begin(), kDigitRuns.end(), c);
    if (it == kDigitRuns.begin()) return false;
    const char32_t start = *(it - 1);
    return c - start < (start == 0x1D7CE ? 50u : 10u);
}

bool IsLetter(char32_t c) {
    if (c < 0x80) return IsAsciiLetter(c);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    // glibc counts decimal digits outside ASCII as alphabetic, so they are taken out here.
    return iswalpha_l(static_cast<wint_t>(c), Ct().loc) && !IsDigit(c);
}

bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }

bool IsUpper(char32_t c) {
    if (c < 0x80) return ascii::IsUpper(static_cast<char>(c));
    if (c > 0x10FFFF) return false;
    return iswupper_l(static_cast<wint_t>(c), Ct().loc);
}

bool IsLower(char32_t c) {
    if (c < 0x80) return ascii::IsLower(static_cast<char>(c));
    if (c > 0x10FFFF) return false;
    return iswlower_l(static_cast<wint_t>(c), Ct().loc);
}

bool IsHangulJamo(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xD7B0 && c <= 0xD7FF);
}

bool IsHangul(char32_t c) { return IsHangulSyllable(c) || IsHangulJamo(c); }

bool IsHiragana(char32_t c) { return c >= 0x3040 && c <= 0x309F; }

bool IsKatakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool IsKana(char32_t c) { return IsHiragana(c) || IsKatakana(c); }

bool IsCjkIdeograph(char32_t c) {
    return c == 0x3005 || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F);
}

// Syllables lie in blocks of 28, one for each choice of final consonant. For 한 (U+D55C) the offset
// is 10588, and 10588 mod 28 is 4; 가 (U+AC00) gives 0, no final consonant.
int HangulFinalConsonant(char32_t c) { return IsHangulSyllable(c) ? static_cast<int>((c - 0xAC00) % 28) : -1; }

bool HasFinalConsonant(char32_t c) { return HangulFinalConsonant(c) > 0; }

// ---- trimming ------------------------------------------------------------------

std::string Trim(std::string_view text) { return TrimBy(text, IsWhiteSpace, true, true); }
std::string TrimStart(std::string_view text) { return TrimBy(text, IsWhiteSpace, true, false); }
std::string TrimEnd(std::string_view text) { return TrimBy(text, IsWhiteSpace, false, true); }

std::string Trim(std::string_view text, std::u32string_view chars) {
    return TrimBy(text, [&](char32_t c) { return chars.find(c) != std::u32string_view::npos; }, true, true);
}

// The result is a view into text, so it lives no longer than the caller's buffer. If every byte is
// listed, it is the empty view at the end of text.
std::string_view TrimBytes(std::string_view text, std::string_view bytes) {
    const std::size_t from = text.find_first_not_of(bytes);
    if (from == std::string_view::npos) return text.substr(text.size());
    return text.substr(from, text.find_last_not_of(bytes) - from + 1);
}

std::string TrimFull(std::string_view text) {
    const std::string once = Trim(text);
    return TrimBy(once, IsFullTrimExtra, true, true);
}

// Empty text counts as white space, and the scan ends at the first other character.
bool IsNullOrWhiteSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size())
        if (!IsWhiteSpace(DecodeUtf8At(text, i))) return false;
    return true;
}

// ---- lines -------------------------------------------------------------------

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the LF of a CRLF pair, which would otherwise add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> ReadLines(std::string_view text) {
    std::vector<std::string> lines = SplitLines(text);
    // SplitLines returns at least one entry, so back() is valid even for empty text. One empty
    // entry at most is removed: "a\n\n" still yields "a" and "".
    if (lines.back().empty()) lines.pop_back(); // the final newline, or empty text
    return lines;
}

// --- splitting ---
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator, or the whole text when there was none; "a,,b" gives "a",
    // "" and "b".
    parts.emplace_back(text.substr(start));
    return parts;
}

} // namespace pf
