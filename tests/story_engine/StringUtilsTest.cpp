/*
 * Checks the text helpers of StringUtils: cutting text around a match, inclusive subsets,
 * comparisons, line splitting, trimming, file sizes and camel-case splitting. Most tests run a
 * table of inputs and expected results through one helper, and the extraction table goes through
 * Extract, which picks the helper by its Op. Several helpers return an optional, and the tests
 * keep three outcomes apart: an empty text, no result, and an exception for arguments out of
 * range. The random trimming test compares two trims with the platform's own as the reference. The
 * tests share no changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "platform/lib/TextUtil.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {
namespace {

using Opt = std::optional<std::string>;
constexpr StringComparison kOrdinal = StringComparison::Ordinal;
constexpr StringComparison kIgnoreCase = StringComparison::OrdinalIgnoreCase;

// Failure messages print the operation as its number, counted from Before = 0 to AfterFirst = 3.
enum class Op { Before, BeforeLast, After, AfterFirst };

// One call and its result. An expected std::nullopt means the match was not found, which is
// different from an expected empty text.
struct ExtractCase {
    Op op;
    const char* content;
    const char* match;
    StringComparison comparison;
    Opt expected;
};

// Runs the helper named by the case. The return after the switch covers a value outside the
// enumeration.
Opt Extract(const ExtractCase& c) {
    switch (c.op) {
    case Op::Before: return StringUtils::GetBefore(c.content, c.match, c.comparison);
    case Op::BeforeLast: return StringUtils::GetBeforeLast(c.content, c.match, c.comparison);
    case Op::After: return StringUtils::GetAfter(c.content, c.match, c.comparison);
    case Op::AfterFirst: return StringUtils::GetAfterFirst(c.content, c.match, c.comparison);
    }
    return std::nullopt;
}

TEST(StringUtilsTest, ExtractionPicksTheOccurrenceEachHelperNames) {
    // The plain names are not symmetric: Before cuts at the first occurrence but After cuts at the
    // last, so "a/b/c" gives "a" and "c". In "xBxb" with match "b", the final b passes the
    // presence test; the ignore-case search then stops at the B at index 1 and gives "x", while
    // the ordinal search goes on to index 3 and gives "xBx".
    const std::vector<ExtractCase> cases = {
        {Op::After, "a/b/c", "/", kOrdinal, "c"},
        {Op::AfterFirst, "a/b/c", "/", kOrdinal, "b/c"},
        {Op::Before, "a/b/c", "/", kOrdinal, "a"},
        {Op::BeforeLast, "a/b/c", "/", kOrdinal, "a/b"},
        // Nothing after the occurrence is the empty text; no occurrence is none.
        {Op::After, "abc:", ":", kOrdinal, ""},
        {Op::AfterFirst, "abc:", ":", kOrdinal, ""},
        {Op::After, "abc", ":", kOrdinal, std::nullopt},
        {Op::AfterFirst, "abc", ":", kOrdinal, std::nullopt},
        {Op::Before, "abc", ":", kOrdinal, std::nullopt},
        {Op::BeforeLast, "abc", ":", kOrdinal, std::nullopt},
        {Op::Before, ":abc", ":", kOrdinal, ""},
        // The presence test is ordinal and case-sensitive whatever the comparison.
        {Op::Before, "ABC", "b", kIgnoreCase, std::nullopt},
        {Op::After, "ABC", "b", kIgnoreCase, std::nullopt},
        // Once present, the ignore-case search may find an earlier occurrence in another case.
        {Op::Before, "xBxb", "b", kIgnoreCase, "x"},
        {Op::Before, "xBxb", "b", kOrdinal, "xBx"},
        {Op::After, "bxBx", "b", kIgnoreCase, "x"},
        {Op::After, "bxBx", "b", kOrdinal, "xBx"},
        {Op::BeforeLast, "Bxbx", "B", kIgnoreCase, "Bx"},
        // Multi-unit and non-ASCII text: the result is whole characters.
        {Op::After, "가/나/다", "/", kOrdinal, "다"},
        {Op::Before, "ÄxäY", "ä", kIgnoreCase, ""},
        {Op::AfterFirst, "ÄxäY", "ä", kIgnoreCase, "xäY"},
        {Op::AfterFirst, "a::b::c", "::", kOrdinal, "b::c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Extract(c), c.expected) << "content '" << c.content << "' match '" << c.match << "' op "
                                      << static_cast<int>(c.op);
    }
}

TEST(StringUtilsTest, GetBetweenTakesTheFirstStartAndTheNextEnd) {
    EXPECT_EQ(StringUtils::GetBetween("x[a]y[b]", "[", "]"), "a");
    // With one match given, it serves as both start and end. The search for the end begins behind
    // the start, so the first bar cannot close itself.
    EXPECT_EQ(StringUtils::GetBetween("a|b|c", "|"), "b");
    EXPECT_EQ(StringUtils::GetBetween("[]", "[", "]"), "");
    // A start or end match that is absent from the whole text gives none. The exceptions below are
    // for matches that are present but leave no end behind the start.
    EXPECT_EQ(StringUtils::GetBetween("x[a", "[", "]"), std::nullopt);
    EXPECT_EQ(StringUtils::GetBetween("xa]", "[", "]"), std::nullopt);
    EXPECT_THROW(StringUtils::GetBetween("|only", "|"), pf::ArgumentOutOfRangeException)
        << "one occurrence: no second to end at";
    // An end match found only before the start match cannot give a length.
    EXPECT_THROW(StringUtils::GetBetween("]x[", "[", "]"), pf::ArgumentOutOfRangeException);
    EXPECT_EQ(StringUtils::GetBetween("<X>ab</x>", "<x>", "</x>", kIgnoreCase), std::nullopt)
        << "'<x>' does not occur with its case";
    // The trailing "<x>" is there to pass the case-sensitive presence test. The ignore-case search
    // then finds "<X>" at index 0, and the text up to "</x>" is "ab".
    EXPECT_EQ(StringUtils::GetBetween("<X>ab</x><x>", "<x>", "</x>", kIgnoreCase), "ab");
}

TEST(StringUtilsTest, TrySubsetIncludesBothEndsAndRefusesEveryOutOfRangeIndex) {
    // Both indices are inclusive, so a result has end - start + 1 units: 1 to 3 of "hello" is the
    // three letters "ell", and equal indices give one letter.
    struct Case {
        const char* source;
        int start, end;
        Opt expected;
    };
    // End 5 is refused for "hello" because its last index is 4. The blank source is refused
    // although 0 and 1 lie inside its three spaces. In the text with the emoji, a is unit 0, the
    // emoji is units 1 and 2, and z is unit 3, so index 4 is already out of range.
    const std::vector<Case> cases = {
        {"hello", 1, 3, "ell"},   {"hello", 0, 4, "hello"},  {"hello", 4, 4, "o"},
        {"hello", 3, 1, std::nullopt}, {"hello", 0, 5, std::nullopt}, {"hello", 5, 5, std::nullopt},
        {"hello", -1, 2, std::nullopt}, {"hello", 1, -1, std::nullopt}, {"   ", 0, 1, std::nullopt},
        {"", 0, 0, std::nullopt},
        // Indices count UTF-16 units: "가" is one unit, U+1F600 two.
        {"가나다", 1, 2, "나다"},      {"a\xF0\x9F\x98\x80z", 3, 3, "z"}, {"a\xF0\x9F\x98\x80z", 1, 2, "\xF0\x9F\x98\x80"},
        {"a\xF0\x9F\x98\x80z", 0, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::TrySubset(c.source, c.start, c.end), c.expected)
            << "'" << c.source << "' " << c.start << ".." << c.end;
    }
}

TEST(StringUtilsTest, ComparisonsAndWrapping) {
    // One quote mark counts as wrapped: the same character may serve as both the opening and the
    // closing mark.
    EXPECT_TRUE(StringUtils::WrappedIn("\"", "\""));
    EXPECT_TRUE(StringUtils::WrappedIn("\"x\"", "\""));
    EXPECT_FALSE(StringUtils::WrappedIn("\"x", "\""));
    EXPECT_TRUE(StringUtils::WrappedIn("AbcA", "a", kIgnoreCase));
    EXPECT_FALSE(StringUtils::WrappedIn("AbcA", "a", kOrdinal));
    // Ignoring case compares letter by letter, so ß is not expanded to SS. The next line shows
    // that letters outside ASCII are still folded.
    EXPECT_TRUE(StringUtils::EqualsFastIgnoreCase("Straße", "STRASSE") == false);
    EXPECT_TRUE(StringUtils::EqualsFastIgnoreCase("Ärger", "äRGER"));
    EXPECT_FALSE(StringUtils::EqualsFast("a", "A"));
    EXPECT_TRUE(StringUtils::StartsWithFast("@cmd", "@"));
    // A suffix longer than the text gives false, not an error.
    EXPECT_FALSE(StringUtils::EndsWithFast("a", "ab"));
}

TEST(StringUtilsTest, SplitByNewLineTreatsEachBreakKindAsOne) {
    using Lines = std::vector<std::string>;
    // Three breaks make four entries: CR followed by LF is one break, and the break at the end
    // leaves an empty last line.
    EXPECT_EQ(StringUtils::SplitByNewLine("a\r\nb\rc\n"), (Lines{"a", "b", "c", ""}));
    EXPECT_EQ(StringUtils::SplitByNewLine("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(StringUtils::SplitByNewLine("\r\r\n"), (Lines{"", "", ""})) << "CR then CRLF: two breaks";
    EXPECT_EQ(StringUtils::SplitByNewLine("\n\r"), (Lines{"", "", ""})) << "LF then CR: two breaks, not one";
    // The option drops the empty line in the middle as well as the one after the final break.
    EXPECT_EQ(StringUtils::SplitByNewLine("a\n\nb\n", StringSplitOptions::RemoveEmptyEntries), (Lines{"a", "b"}));
    // Empty text gives none, not a list with one empty line, so a caller must test the optional
    // before using the lines.
    EXPECT_EQ(StringUtils::SplitByNewLine(""), std::nullopt);
    EXPECT_EQ(StringUtils::SplitByNewLine("x"), (Lines{"x"}));
}

// Valid text is trimmed without mending: the result must be the one the
// mending trim gives, for every white space and zero-width mark at either end.
TEST(StringUtilsTest, TrimmingValidTextMatchesTheMendingTrim) {
    // Each piece is a whole character, so any joining of them is valid text, as TrimFullOfValid
    // requires. A piece added here must be whole as well.
    const std::vector<std::string> pieces = {" ",
                                             "\t",
                                             "\r",
                                             "\n",
                                             "\v",
                                             "\f",
                                             "a",
                                             "Z",
                                             "\xC2\x85",
                                             "\xC2\xA0",
                                             "\xE1\x9A\x80",
                                             "\xE2\x80\x80",
                                             "\xE2\x80\x8A",
                                             "\xE2\x80\x8B",
                                             "\xE2\x80\xA8",
                                             "\xE2\x80\xAF",
                                             "\xE2\x81\x9F",
                                             "\xE3\x80\x80",
                                             "\xEF\xBB\xBF",
                                             "\xEB\xAF\xB8",
                                             "\xC3\xA4",
                                             "\xF0\x9F\x90\x9F",
                                             "\xE2\x80\x8C",
                                             "\xC2\xA1"};
    // The seed is fixed and the standard defines this generator's output, so each run tests the
    // same texts and a failure can be repeated.
    std::mt19937 rng(77);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Joins 0 to 6 pieces, so empty texts and texts made up entirely of trimmed characters
        // come up too.
        for (int n = static_cast<int>(rng() % 7); n > 0; --n) text += pieces[rng() % pieces.size()];
        // ASSERT ends the test at the first difference; EXPECT could print a message for each of
        // the 20000 rounds.
        ASSERT_EQ(StringUtils::TrimFull(text), pf::TrimFull(text)) << "'" << text << "'";
        ASSERT_EQ(StringUtils::TrimFullOfValid(text), pf::TrimFull(text)) << "'" << text << "'";
    }
    // Bad bytes still come out mended.
    EXPECT_EQ(StringUtils::TrimFull(" a\xff "), "a\xEF\xBF\xBD");
    // The two bytes of an unfinished character are mended to one replacement character, not one
    // per byte, and the space behind them is still trimmed.
    EXPECT_EQ(StringUtils::TrimFull("\xE2\x80 "), "\xEF\xBF\xBD");
}

TEST(StringUtilsTest, TrimmingHelpers) {
    EXPECT_EQ(StringUtils::TrimFull("  text\xEF\xBB\xBF"), "text");
    // The zero-width mark shields the space from the white-space trim. Removing the mark
    // afterwards uncovers the space, and no second white-space pass follows, so it stays.
    EXPECT_EQ(StringUtils::TrimFull("\xE2\x80\x8B text"), " text") << "the white-space trim runs first";
    EXPECT_EQ(StringUtils::TrimFull("\xE3\x80\x80x\xC2\xA0"), "x") << "ideographic and no-break spaces are white space";
    EXPECT_EQ(StringUtils::TrimFull("\xEF\xBB\xBF\xE2\x80\x8B" "a\xE2\x80\x8B"), "a");
    // One occurrence of the suffix is removed, not every repetition: "abab" keeps its first "ab".
    // An empty suffix leaves the text as it is.
    EXPECT_EQ(StringUtils::TrimEnd("abab", "ab"), "ab");
    EXPECT_EQ(StringUtils::TrimEnd("abc", "ab"), "abc");
    EXPECT_EQ(StringUtils::TrimEnd("ab", "ab"), "");
    EXPECT_EQ(StringUtils::TrimEnd("ab", ""), "ab");
    EXPECT_TRUE(StringUtils::IsNullEmptyOrWhiteSpace(std::optional<std::string>{}));
    EXPECT_TRUE(StringUtils::IsNullEmptyOrWhiteSpace(""));
    EXPECT_TRUE(StringUtils::IsNullEmptyOrWhiteSpace(" \t\xEF\xBB\xBF"));
    // Text counts as blank when nothing visible is in it, so a lone zero-width mark is enough.
    EXPECT_TRUE(StringUtils::IsNullEmptyOrWhiteSpace("\xE2\x80\x8B"));
    EXPECT_FALSE(StringUtils::IsNullEmptyOrWhiteSpace(" x "));
}

TEST(StringUtilsTest, FormatFileSizeClimbsUnitsAtEach1024) {
    // The unit is the one the size is already given in, counted from 0 for bytes to 8 for YB, so
    // 2048 with unit 1 is 2048 KB and becomes "2 MB".
    struct Case {
        double size;
        int unit;
        const char* expected;
    };
    // The size is divided by 1024 until it is below 1024, and rounding to one decimal comes after
    // that. So 1536 gives 1.5 KB, while 1048575 stops at 1023.999 KB and is then rounded up to
    // "1024 KB" without moving on to MB.
    const std::vector<Case> cases = {
        {0, 0, "0 B"},           {1000, 0, "1000 B"},    {1023, 0, "1023 B"},  {1024, 0, "1 KB"},
        {1536, 0, "1.5 KB"},     {1048576, 0, "1 MB"},   {1048575, 0, "1024 KB"}, {123456789, 0, "117.7 MB"},
        {2048, 1, "2 MB"},       {1, 8, "1 YB"},         {1023, 8, "1023 YB"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::FormatFileSize(c.size, c.unit), c.expected) << c.size;
    // 1024 YB would have to climb to a unit beyond the last one, so it throws, while 1023 YB in
    // the table does not. Starting units 9 and -1 throw even for a size that needs no climbing.
    EXPECT_THROW(StringUtils::FormatFileSize(1024, 8), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(StringUtils::FormatFileSize(1, 9), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(StringUtils::FormatFileSize(1, -1), pf::ArgumentOutOfRangeException);
}

TEST(StringUtilsTest, InsertCamelSplitsWordsAndKeepsAcronyms) {
    struct Case {
        const char* source;
        char32_t insert;
        bool acronyms;
        const char* expected;
    };
    // With acronyms on, the last capital of a run starts the next word when a small letter
    // follows, so XMLReader becomes "XML Reader"; with it off, the run stays joined to that word.
    // A digit is set apart on both sides, as in "Save_2_Slot". A capital already behind a space
    // gets no second one.
    const std::vector<Case> cases = {
        {"MyXMLReader", U' ', true, "My XML Reader"},
        {"MyXMLReader", U' ', false, "My XMLReader"},
        {"PlayerHP", U' ', true, "Player HP"},
        {"Save2Slot", U'_', true, "Save_2_Slot"},
        {"already Spaced", U' ', true, "already Spaced"},
        {"A", U' ', true, "A"},
        {"  ", U' ', true, "  "},
        {"aB", U'-', true, "a-B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::InsertCamel(c.source, c.insert, c.acronyms), c.expected) << c.source;
    }
}

} // namespace
} // namespace Kestrova
