#pragma once
// Substring, line and trimming helpers that the script parser, the script
// loader, the resource locators and managed text build on.
//
// How the engine holds text: every string is UTF-8 in a std::string. The
// script format's markers (@ ; # > : [ ] " blank, tab) are all ASCII, and an
// ASCII byte never occurs inside a multi-byte UTF-8 sequence, so searching
// the bytes finds exactly the occurrences a search over UTF-16 code units
// finds, in the same order. Where a caller hands over or receives a position
// or a length (TrySubset, RegexUtils::GetEndIndex), it counts UTF-16 code
// units, as .NET's strings do, through platform/lib/Utf16. Ignore-case
// comparisons fold each unit with .NET's invariant simple case mapping
// (platform/lib/TextUtil), white space is char.IsWhiteSpace's set.
//
// "none" results are std::nullopt. Arguments are views, so a missing text
// cannot be passed; callers holding an optional text test it first.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrova {

// The comparisons the extraction helpers search with.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

// What SplitByNewLine keeps.
enum class StringSplitOptions { None, RemoveEmptyEntries };

class StringUtils {
public:
    StringUtils() = delete;

    static bool EqualsFast(std::string_view content, std::string_view comparedString);
    static bool EqualsFastIgnoreCase(std::string_view content, std::string_view comparedString);
    static bool StartsWithFast(std::string_view content, std::string_view match);
    static bool EndsWithFast(std::string_view content, std::string_view match);
    // One unit can be both the start and the end: "a" is wrapped in "a".
    static bool WrappedIn(std::string_view content, std::string_view match,
                          StringComparison comparison = StringComparison::Ordinal);

    // The units from startIndex to endIndex, both included (UTF-16 indices);
    // none for blank text, an index outside the text, or end before start.
    static std::optional<std::string> TrySubset(std::string_view source, int startIndex, int endIndex);

    // Every extraction first checks, ordinally and with case, that each match
    // occurs at all; only the position search uses `comparison`. So an
    // ignore-case search for a match that occurs only in another case gives none.

    // Between the first startMatch and the next endMatch after it. An endMatch
    // that occurs only before the startMatch is pf::ArgumentOutOfRangeException.
    static std::optional<std::string> GetBetween(std::string_view content, std::string_view startMatch,
                                                 std::string_view endMatch,
                                                 StringComparison comparison = StringComparison::Ordinal);
    // Between the first two occurrences of one match ("a|b|c" with "|" gives "b").
    static std::optional<std::string> GetBetween(std::string_view content, std::string_view match,
                                                 StringComparison comparison = StringComparison::Ordinal);
    static std::optional<std::string> GetBefore(std::string_view content, std::string_view match,
                                                StringComparison comparison = StringComparison::Ordinal);
    static std::optional<std::string> GetBeforeLast(std::string_view content, std::string_view match,
                                                    StringComparison comparison = StringComparison::Ordinal);
    // After the LAST occurrence; empty (not none) when nothing follows it.
    static std::optional<std::string> GetAfter(std::string_view content, std::string_view match,
                                               StringComparison comparison = StringComparison::Ordinal);
    // After the FIRST occurrence; empty (not none) when nothing follows it.
    static std::optional<std::string> GetAfterFirst(std::string_view content, std::string_view match,
                                                    StringComparison comparison = StringComparison::Ordinal);

    // Lines split at "\r\n", "\n" or "\r"; none for empty text. Empty lines
    // are kept by default, so a trailing break gives a final empty line.
    static std::optional<std::vector<std::string>> SplitByNewLine(
        std::string_view content, StringSplitOptions options = StringSplitOptions::None);

    // Without one trailing `value` ("abab" with "ab" gives "ab").
    static std::string TrimEnd(std::string_view source, std::string_view value);
    // White space from both ends, then U+FEFF and U+200B from both ends, once
    // each in that order: a blank behind a leading U+200B stays.
    static std::string TrimFull(std::string_view source);
    // TrimFull of valid UTF-8, as a view into `validUtf8` (text that is not
    // valid UTF-8 needs TrimFull, which also mends its bad bytes).
    static std::string_view TrimFullOfValid(std::string_view validUtf8);
    static bool IsNullEmptyOrWhiteSpace(std::optional<std::string_view> content);

    // "1.5 KB", "1000 B": four significant digits and the unit. unitIndex
    // names the unit `size` is already in (0 = bytes); a size that would climb
    // past "YB" is pf::ArgumentOutOfRangeException.
    static std::string FormatFileSize(double size, int unitIndex = 0);

    // "MyXMLReader" becomes "My XML Reader".
    static std::string InsertCamel(std::string_view source, char32_t insert = U' ', bool preserveAcronyms = true);
};

} // namespace Kestrova
