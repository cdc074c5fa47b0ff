#pragma once
// Casing, comparison, character classes, trimming and line splitting with
// .NET's rules, on UTF-8 text. Positions are UTF-16 units.
//
// Decided:
// - Invariant upper/lower map each code point by the Unicode simple case
//   mapping (glibc's tables under C.UTF-8), so UTF-16 length never changes.
//   As the runtime's invariant culture does, the Turkish dotless i (U+0131) and
//   dotted capital I (U+0130) are left as they are. The runtime's older tables
//   left a few more letters alone (µ, ſ, final sigma, the digraphs ǅ ǈ ǋ ǲ,
//   letters added to Unicode later); here they map as Unicode says.
// - Ordinal ignore-case compares the invariant upper-case forms unit by unit,
//   so "ß" and "SS" differ and "ı" and "I" differ, as in the runtime.
// - Title case follows the en-US rules of TextInfo.ToTitleCase for every
//   culture (the client stores no culture whose rules differ; Turkish casing is
//   not used): a word starts at a letter; letters, digits, other numbers and
//   combining marks continue it; anything else ends it. The first letter takes
//   its title-case form; the rest is lower-cased only when the word holds a
//   lower-case letter, so "BOSS" and "PROCESS_SHOW" stay. After an apostrophe
//   the rest of the word is lower-cased ("IT'S" → "IT's").
// - IsLetter is glibc's alphabetic class without decimal digits, so it also
//   accepts the combining vowel signs and letter-like numbers that glibc counts
//   as alphabetic (char.IsLetter does not); IsDigit is the Unicode decimal-digit
//   class (char.IsDigit); IsWhiteSpace is exactly char.IsWhiteSpace's set.
// - Invalid UTF-8 in the input comes out as U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Ascii.h"

namespace pf {

// ---- casing ----------------------------------------------------------------

char32_t ToUpperInvariant(char32_t c);
char32_t ToLowerInvariant(char32_t c);
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
// Lone surrogate units are kept as they are.
std::u16string ToUpperInvariant(std::u16string_view text);
std::u16string ToLowerInvariant(std::u16string_view text);
// Only A-Z / a-z change; every other byte is kept.
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

// en-US TextInfo.ToTitleCase (see above).
std::string ToTitleCase(std::string_view text);

// ---- ordinal comparison ------------------------------------------------------

// string.CompareOrdinal: UTF-16 unit order (which differs from UTF-8 byte order
// for U+E000..U+FFFF against supplementary characters). Only the sign counts.
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);
// UTF-16 index of the first match at or after startIndex, or -1; an empty value
// is found at startIndex; startIndex past the end → pf::ArgumentOutOfRangeException.
std::ptrdiff_t IndexOfOrdinalIgnoreCase(std::string_view text, std::string_view value, std::size_t startIndex = 0);
bool ContainsOrdinalIgnoreCase(std::string_view text, std::string_view value);
bool StartsWithOrdinalIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithOrdinalIgnoreCase(std::string_view text, std::string_view suffix);

// ---- character classes -------------------------------------------------------

bool IsWhiteSpace(char32_t c);
bool IsLetter(char32_t c);
bool IsDigit(char32_t c);
bool IsLetterOrDigit(char32_t c);
bool IsUpper(char32_t c);
bool IsLower(char32_t c);
constexpr bool IsAsciiLetter(char32_t c) { return c < 0x80 && ascii::IsLetter(static_cast<char>(c)); }
constexpr bool IsAsciiDigit(char32_t c) { return c < 0x80 && ascii::IsDigit(static_cast<char>(c)); }

// Precomposed syllables U+AC00..U+D7A3.
constexpr bool IsHangulSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
// Conjoining jamo (U+1100..U+11FF, U+A960..U+A97F, U+D7B0..U+D7FF) and
// compatibility jamo (U+3130..U+318F).
bool IsHangulJamo(char32_t c);
bool IsHangul(char32_t c); // syllable or jamo
// U+3040..U+309F.
bool IsHiragana(char32_t c);
// U+30A0..U+30FF, phonetic extensions U+31F0..U+31FF, half-width U+FF66..U+FF9F.
bool IsKatakana(char32_t c);
bool IsKana(char32_t c);
// Unified ideographs and extension A (U+3400..U+4DBF, U+4E00..U+9FFF),
// compatibility ideographs (U+F900..U+FAFF), the supplementary ideograph
// planes (U+20000..U+3134F) and U+3005 (the iteration mark).
bool IsCjkIdeograph(char32_t c);

// Index 0..27 of a syllable's final consonant, 0 meaning none: (c − 0xAC00) mod 28.
// -1 for anything that is not a precomposed syllable.
int HangulFinalConsonant(char32_t c);
// True only for a syllable that ends in a consonant.
bool HasFinalConsonant(char32_t c);
// Index of ㄹ among the final consonants, which takes "로" rather than "으로".
inline constexpr int kHangulFinalRieul = 8;

// ---- trimming ------------------------------------------------------------------

// string.Trim(): IsWhiteSpace characters from both ends.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Trims the given characters (string.Trim(params char[])) from both ends.
std::string Trim(std::string_view text, std::u32string_view chars);
// Removes the listed bytes from both ends, byte by byte and without decoding:
// unlike Trim, no UTF-8 is checked, so bytes at or above 0x80 (which protocol
// text such as an HTTP header value may carry) come out exactly as they went in.
std::string_view TrimBytes(std::string_view text, std::string_view bytes);
// White space from both ends, then U+FEFF and U+200B from both ends, in that
// order (a space behind a leading U+200B therefore stays).
std::string TrimFull(std::string_view text);
bool IsNullOrWhiteSpace(std::string_view text);

// ---- lines -------------------------------------------------------------------

// As a text reader yields them: lines end at CR, LF or CRLF; a final newline
// adds no empty line; empty text has no lines.
std::vector<std::string> ReadLines(std::string_view text);
// As Split on "\r\n", "\n", "\r" keeping empty entries: n separators give
// n + 1 entries, so empty text gives one empty entry.
std::vector<std::string> SplitLines(std::string_view text);

// --- splitting ---
// .NET's string.Split(char): n separators give n + 1 entries, empty ones kept.
std::vector<std::string> Split(std::string_view text, char separator);

} // namespace pf
