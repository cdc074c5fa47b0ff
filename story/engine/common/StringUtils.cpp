/*
 * Searches, cuts, trims and formats UTF-8 text, keeping no state between calls. The extraction
 * helpers share one path: Occurs checks for an exact match, FindFirst or FindLast gives its byte
 * range, and substr cuts at one end of that range. An ordinal search works on the bytes
 * themselves, while an ignore-case search runs over folded UTF-16 and maps the hit back to bytes
 * of the unfolded text. Trimming valid text is two passes of TrimValidBy with different
 * predicates.
 */
#include "story/engine/common/StringUtils.h"

#include <array>
#include <cstddef>

#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"

namespace Kestrova {

namespace {

// A match found in UTF-8 text, as byte offsets.
struct Occurrence {
    // Both fields at npos mean "not found", so the finders can return {} for a miss.
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;
    bool Found() const { return begin != std::string_view::npos; }
};

// BytesOfUnits applies indices found in the folded text to the original, so folding must keep the
// number of units; a mapping that changed the length would shift every later offset.
std::u16string FoldedUnits(std::string_view text) { return pf::ToUpperInvariant(pf::Utf8ToUtf16(text)); }

// The unit range [unit, unit + units) of `content` as byte offsets.
Occurrence BytesOfUnits(std::string_view content, std::size_t unit, std::size_t units) {
    // For "éa|b", unit 2 with length 1 gives {3, 4}, since "é" is one unit but two bytes.
    return {pf::Utf8PositionOfUnit(content, unit).byteOffset, pf::Utf8PositionOfUnit(content, unit + units).byteOffset};
}

Occurrence FindFirst(std::string_view content, std::string_view match, std::size_t fromByte,
                     StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) {
        // An empty match is found at fromByte itself with zero width, so begin equals end.
        const std::size_t at = content.find(match, fromByte);
        if (at == std::string_view::npos) return {};
        return {at, at + match.size()};
    }
    const std::u16string folded = FoldedUnits(content);
    const std::u16string foldedMatch = FoldedUnits(match);
    // fromByte counts bytes but the folded text is indexed by units, so it is converted before the
    // search.
    const std::size_t fromUnit = pf::Utf16IndexOfByte(content, fromByte);
    const std::size_t at = folded.find(foldedMatch, fromUnit);
    if (at == std::u16string::npos) return {};
    // The length comes from the folded match in units, not from match.size(), because the two
    // cases of a letter can differ in UTF-8 length: U+023A takes two bytes, its lower case U+2C65
    // three.
    return BytesOfUnits(content, at, foldedMatch.size());
}

Occurrence FindLast(std::string_view content, std::string_view match, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) {
        // The last start wins, even among overlapping hits: "aa" in "aaa" is found at 1 here and
        // at 0 by FindFirst. An empty match is found at the end of the content.
        const std::size_t at = content.rfind(match);
        if (at == std::string_view::npos) return {};
        return {at, at + match.size()};
    }
    const std::u16string folded = FoldedUnits(content);
    const std::u16string foldedMatch = FoldedUnits(match);
    const std::size_t at = folded.rfind(foldedMatch);
    if (at == std::u16string::npos) return {};
    return BytesOfUnits(content, at, foldedMatch.size());
}

bool Occurs(std::string_view content, std::string_view match) {
    return content.find(match) != std::string_view::npos;
}

// Digits count as capitals for InsertCamel, so "Level12" becomes "Level 12" with no break inside
// the number.
bool IsUpperOrDigit(char32_t c) { return pf::IsUpper(c) || pf::IsDigit(c); }

// The code point of valid UTF-8 that ends at byte `end`, and the byte it starts at.
char32_t CodePointEndingAt(std::string_view validUtf8, std::size_t end, std::size_t& start) {
    // `end` must be above 0, or this wraps around. Continuation bytes have the form 10xxxxxx, so
    // the loop steps back to the lead byte: for E2 80 8B ending at 3, start goes 2, 1, 0.
    start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(validUtf8[start]) & 0xC0) == 0x80) --start;
    // The decoder moves the position it is given, so it gets a copy and `start` stays on the lead
    // byte.
    std::size_t pos = start;
    return pf::DecodeUtf8At(validUtf8, pos);
}

bool IsZeroWidthTrimMark(char32_t c) { return c == 0xFEFF || c == 0x200B; }

// Strips the code points `drop` holds from both ends of valid UTF-8. An ASCII
// byte is its own code point, so only the other bytes are decoded.
template <typename Pred>
std::string_view TrimValidBy(std::string_view text, Pred drop, bool (*dropAscii)(unsigned char)) {
    // [from, to) is the part still kept. Text that is dropped completely leaves from equal to to,
    // which gives an empty view.
    std::size_t from = 0, to = text.size();
    while (from < to) {
        const auto c = static_cast<unsigned char>(text[from]);
        if (c < 0x80) {
            if (!dropAscii(c)) break;
            ++from;
            continue;
        }
        std::size_t next = from;
        if (!drop(pf::DecodeUtf8At(text, next))) break;
        // Moves on only after the whole code point was accepted for dropping, so the first kept
        // one is never cut.
        from = next;
    }
    // `from` is at a code point boundary here, so stepping back from `to` cannot pass it.
    while (to > from) {
        const auto c = static_cast<unsigned char>(text[to - 1]);
        if (c < 0x80) {
            if (!dropAscii(c)) break;
            --to;
            continue;
        }
        std::size_t start = 0;
        if (!drop(CodePointEndingAt(text, to, start))) break;
        to = start;
    }
    return text.substr(from, to - from);
}

// The range from tab to carriage return is 0x09 to 0x0D; white space beyond ASCII is left to the
// decoded predicate.
bool IsAsciiWhiteSpaceByte(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// Used with IsZeroWidthTrimMark, whose marks both lie outside ASCII, so that pass ends at the
// first ASCII byte on either side.
bool IsNoAsciiByte(unsigned char) { return false; }

// Each entry is 1024 times the one before; FormatFileSize's unitIndex is an index into this table.
constexpr std::array<std::string_view, 9> kSizeUnits = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

} // namespace

bool StringUtils::EqualsFast(std::string_view content, std::string_view comparedString) {
    return content == comparedString;
}

bool StringUtils::EqualsFastIgnoreCase(std::string_view content, std::string_view comparedString) {
    return pf::EqualsOrdinalIgnoreCase(content, comparedString);
}

bool StringUtils::StartsWithFast(std::string_view content, std::string_view match) {
    return content.starts_with(match);
}

bool StringUtils::EndsWithFast(std::string_view content, std::string_view match) { return content.ends_with(match); }

bool StringUtils::WrappedIn(std::string_view content, std::string_view match, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return content.starts_with(match) && content.ends_with(match);
    // There is no Occurs check here, unlike in the extraction helpers, so a match in another case
    // counts: "Xhix" is wrapped in "x".
    return pf::StartsWithOrdinalIgnoreCase(content, match) && pf::EndsWithOrdinalIgnoreCase(content, match);
}

std::optional<std::string> StringUtils::TrySubset(std::string_view source, int startIndex, int endIndex) {
    if (pf::IsNullOrWhiteSpace(source)) return std::nullopt;
    // Signed and wider than int, so the comparisons below need no unsigned conversion of the
    // indices.
    const auto length = static_cast<long long>(pf::Utf16Length(source));
    if (startIndex < 0 || startIndex >= length) return std::nullopt;
    if (endIndex < 0 || endIndex >= length) return std::nullopt;
    if (endIndex < startIndex) return std::nullopt;
    // endIndex is included, hence the + 1: "hello" from 1 to 3 takes 3 units, "ell", and equal
    // indices take one.
    return pf::Utf16Substring(source, static_cast<std::size_t>(startIndex),
                              static_cast<std::size_t>(endIndex - startIndex + 1));
}

std::optional<std::string> StringUtils::GetBetween(std::string_view content, std::string_view startMatch,
                                                   std::string_view endMatch, StringComparison comparison) {
    if (!Occurs(content, startMatch) || !Occurs(content, endMatch)) return std::nullopt;
    const Occurrence start = FindFirst(content, startMatch, 0, comparison);
    if (!start.Found()) return std::nullopt;
    // Searching from start.end keeps the two matches apart. In "a[b]c" the start is {1, 2} and the
    // end {3, 4}, so one byte from offset 2 is cut: "b".
    const Occurrence end = FindFirst(content, endMatch, start.end, comparison);
    if (!end.Found())
        throw pf::ArgumentOutOfRangeException("GetBetween: the end match does not follow the start match (length)");
    return std::string(content.substr(start.end, end.begin - start.end));
}

std::optional<std::string> StringUtils::GetBetween(std::string_view content, std::string_view match,
                                                   StringComparison comparison) {
    // The second search begins behind the first hit, so text that holds a nonempty match only once
    // throws instead of giving none.
    return GetBetween(content, match, match, comparison);
}

std::optional<std::string> StringUtils::GetBefore(std::string_view content, std::string_view match,
                                                  StringComparison comparison) {
    if (!Occurs(content, match)) return std::nullopt;
    const Occurrence at = FindFirst(content, match, 0, comparison);
    if (!at.Found()) return std::nullopt;
    // A match at the very start gives an empty string, not none.
    return std::string(content.substr(0, at.begin));
}

std::optional<std::string> StringUtils::GetBeforeLast(std::string_view content, std::string_view match,
                                                      StringComparison comparison) {
    if (!Occurs(content, match)) return std::nullopt;
    // Only the last match cuts, so earlier ones stay in the result: "a|b|c" with "|" gives "a|b".
    const Occurrence at = FindLast(content, match, comparison);
    if (!at.Found()) return std::nullopt;
    return std::string(content.substr(0, at.begin));
}

std::optional<std::string> StringUtils::GetAfter(std::string_view content, std::string_view match,
                                                 StringComparison comparison) {
    if (!Occurs(content, match)) return std::nullopt;
    // Searches from the back, unlike GetAfterFirst: "a|b|c" with "|" gives "c" here and "b|c"
    // there.
    const Occurrence at = FindLast(content, match, comparison);
    if (!at.Found()) return std::nullopt;
    return std::string(content.substr(at.end));
}

std::optional<std::string> StringUtils::GetAfterFirst(std::string_view content, std::string_view match,
                                                      StringComparison comparison) {
    if (!Occurs(content, match)) return std::nullopt;
    const Occurrence at = FindFirst(content, match, 0, comparison);
    if (!at.Found()) return std::nullopt;
    return std::string(content.substr(at.end));
}

std::optional<std::vector<std::string>> StringUtils::SplitByNewLine(std::string_view content,
                                                                    StringSplitOptions options) {
    if (content.empty()) return std::nullopt;
    std::vector<std::string> lines = pf::SplitLines(content);
    // Filtering after the split means that text made only of line breaks gives an empty list, not
    // none. Lines of blanks are not empty and stay.
    if (options == StringSplitOptions::RemoveEmptyEntries) std::erase_if(lines, [](const std::string& l) { return l.empty(); });
    return lines;
}

std::string StringUtils::TrimEnd(std::string_view source, std::string_view value) {
    if (value.empty() || !source.ends_with(value)) return std::string(source);
    return std::string(source.substr(0, source.size() - value.size()));
}

// Valid text, the usual case, is trimmed in place; pf::TrimFull also mends bad
// bytes, which only it knows how to.
std::string StringUtils::TrimFull(std::string_view source) {
    if (pf::IsValidUtf8(source)) return std::string(TrimFullOfValid(source));
    return pf::TrimFull(source);
}

std::string_view StringUtils::TrimFullOfValid(std::string_view validUtf8) {
    // Most lines begin and end with an ASCII character other than white
    // space, which neither trim drops.
    if (!validUtf8.empty()) {
        const auto front = static_cast<unsigned char>(validUtf8.front());
        const auto back = static_cast<unsigned char>(validUtf8.back());
        // A byte of 0x80 or above at either end may belong to U+00A0 or U+FEFF, so such text takes
        // the full route.
        if (front < 0x80 && back < 0x80 && !IsAsciiWhiteSpaceByte(front) && !IsAsciiWhiteSpaceByte(back))
            return validUtf8;
    }
    const std::string_view once = TrimValidBy(validUtf8, pf::IsWhiteSpace, IsAsciiWhiteSpaceByte);
    // Works on the result of the first pass, so a mark hidden behind outer blanks is reached too:
    // a blank, U+200B and "x" give "x".
    return TrimValidBy(once, IsZeroWidthTrimMark, IsNoAsciiByte);
}

bool StringUtils::IsNullEmptyOrWhiteSpace(std::optional<std::string_view> content) {
    return !content || content->empty() || pf::TrimFull(*content).empty();
}

std::string StringUtils::FormatFileSize(double size, int unitIndex) {
    if (unitIndex < 0 || unitIndex >= static_cast<int>(kSizeUnits.size()))
        throw pf::ArgumentOutOfRangeException("FormatFileSize: unit index " + std::to_string(unitIndex));
    // 1536 with index 0 becomes 1.5 with index 1, "1.5 KB". Negative sizes and NaN never enter the
    // loop and keep the given unit; infinity climbs until the throw.
    while (size >= 1024) {
        size *= 1.0 / 1024;
        // The index is raised before the test, so it is a valid table index whenever the loop
        // ends.
        if (++unitIndex >= static_cast<int>(kSizeUnits.size()))
            throw pf::ArgumentOutOfRangeException("FormatFileSize: the size is beyond the largest unit");
    }
    // Rounding comes after the unit is chosen, so 1023.9 bytes print as "1024 B". The invariant
    // culture keeps the decimal point the same in every locale.
    return pf::Format(pf::Culture::Invariant(), "{0:G4} {1}", size, kSizeUnits[static_cast<std::size_t>(unitIndex)]);
}

std::string StringUtils::InsertCamel(std::string_view source, char32_t insert, bool preserveAcronyms) {
    // Also guarantees that text[0] exists below.
    if (pf::IsNullOrWhiteSpace(source) || pf::Utf16Length(source) < 2) return std::string(source);
    // Whole code points, so that a neighbour is never half of a surrogate pair.
    const std::u32string text = pf::Utf8ToUtf32(source);
    std::string out;
    out.reserve(source.size() + source.size() / 2);
    pf::AppendUtf8(out, text[0]);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t c = text[i];
        const char32_t p = text[i - 1];
        const bool last = i + 1 == text.size();
        if (IsUpperOrDigit(c)) {
            // The test against `insert` avoids doubling a separator that is already there: "My
            // Text" stays as it is.
            const bool wordStart = p != insert && !IsUpperOrDigit(p);
            // The last capital before a small letter begins a new word. In "MyXMLReader", M and L
            // are followed by capitals and get no break, but R is followed by "e" and does. `last`
            // guards the read of text[i + 1].
            const bool acronymEnd = preserveAcronyms && IsUpperOrDigit(p) && !last && !IsUpperOrDigit(text[i + 1]);
            if (wordStart || acronymEnd) pf::AppendUtf8(out, insert);
        }
        pf::AppendUtf8(out, c);
    }
    return out;
}

} // namespace Kestrova
