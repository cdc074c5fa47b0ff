/*
 * Holds the pf text functions to tables of expected answers for case mapping, comparison, search,
 * character classes, trimming and line splitting. Most functions take UTF-8, but lengths, indexes
 * and ordinal order count UTF-16 units, so many rows use characters whose byte, unit and code
 * point counts differ. Each table is walked row by row and most checks print the input or code
 * point on failure. Several functions are checked against each other on the same row, so a change
 * to one can break the expectations of its partner.
 */
#include "platform/lib/TextUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

namespace {

// One title-case row: the UTF-8 input and the whole expected output.
struct Pair {
    std::string in, out;
};

// Answers of the Mono 6.8 runtime: CultureInfo.GetCultureInfo("en-US").TextInfo.ToTitleCase(in).
TEST(TextUtilTitleCase, MatchesRuntimeTable) {
    // A word wholly in capitals stays as it is, so "hello WORLD" gives "Hello WORLD"; in a mixed
    // word the letters after the first are lowered, so "hELLO" gives "Hello". Spaces, underscores,
    // hyphens and symbols end a word. Digits do not: "ABC123def" is one word and gives
    // "Abc123def", while leading digits are passed over, as in "123Abc". An apostrophe inside a
    // word lowers what follows but leaves capitals before it: "IT'S" gives "IT's" and
    // "HELLO'world'FOO" gives "HELLO'world'foo".
    const std::vector<Pair> cases = {
        {"", ""},
        {"hello world", "Hello World"},
        {"HELLO WORLD", "HELLO WORLD"},
        {"hello WORLD", "Hello WORLD"},
        {"hELLO wORLD", "Hello World"},
        {"BOSS", "BOSS"},
        {"PROCESS_SHOW", "PROCESS_SHOW"},
        {"process_show", "Process_Show"},
        {"Process_show", "Process_Show"},
        {"boss_stage_1", "Boss_Stage_1"},
        {"labyrinth bgm", "Labyrinth Bgm"},
        {"LABYRINTH_BGM", "LABYRINTH_BGM"},
        {"fire-ball", "Fire-Ball"},
        {"o'neil", "O'neil"},
        {"don't stop", "Don't Stop"},
        {"mcdonald", "Mcdonald"},
        {"ABC123def", "Abc123def"},
        {"abc123DEF", "Abc123def"},
        {"123abc", "123Abc"},
        {"a1b2c3", "A1b2c3"},
        {"x", "X"},
        {"X", "X"},
        {"iPhone", "Iphone"},
        {"IPhone", "Iphone"},
        {"hello.world", "Hello.World"},
        {"hello,world", "Hello,World"},
        {"tab\there", "Tab\tHere"},
        {"line\nbreak", "Line\nBreak"},
        {"  leading spaces", "  Leading Spaces"},
        {"stra\u00DFe", "Stra\u00DFe"},
        {"\u01C6emal", "\u01C5emal"},
        {"\u01C5emal", "\u01C5emal"},
        {"\u00C9COLE \u00E9l\u00E8ve", "\u00C9COLE \u00C9l\u00E8ve"},
        {"\uAC00\uB098\uB2E4 abc", "\uAC00\uB098\uB2E4 Abc"},
        {"abc\uAC00def", "Abc\uAC00def"},
        {"AbC DeF", "Abc Def"},
        {"\u03A3\u038A\u03A3\u03A5\u03A6\u039F\u03A3", "\u03A3\u038A\u03A3\u03A5\u03A6\u039F\u03A3"},
        {"\u03C3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C2", "\u03A3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C2"},
        {"\uFB01re", "\uFB01re"},
        {"it's", "It's"},
        {"IT'S", "IT's"},
        {"hello  world", "Hello  World"},
        {"a-b-c", "A-B-C"},
        {"A-B-C", "A-B-C"},
        {"under_score_WORD", "Under_Score_WORD"},
        {"snake_CASE_name", "Snake_CASE_Name"},
        {"Effect_Up", "Effect_Up"},
        {"ATK_UP", "ATK_UP"},
        {"atk_up", "Atk_Up"},
        {"HP RECOVERY", "HP RECOVERY"},
        {"hp recovery", "Hp Recovery"},
        {"i", "I"},
        {"\u0131", "I"},
        {"\u0130stanbul", "\u0130stanbul"},
        {"\u00FCber", "\u00DCber"},
        {"the quick brown FOX", "The Quick Brown FOX"},
        {"McDONALD", "Mcdonald"},
        {"x-RAY", "X-RAY"},
        {"X-ray", "X-Ray"},
        {"3d", "3D"},
        {"3D", "3D"},
        {"a.b.c", "A.B.C"},
        {"e.g.", "E.G."},
        {"A.B.C.", "A.B.C."},
        {"file.TXT", "File.TXT"},
        {"\u00C0\u00C9\u00CE", "\u00C0\u00C9\u00CE"},
        {"\u00E0\u00E9\u00EE", "\u00C0\u00E9\u00EE"},
        {"\u216B roman", "\u216B Roman"},
        {"abc\U0001F600def", "Abc\U0001F600Def"},
        {"\U0001F600abc", "\U0001F600Abc"},
        {"hello\u00A0world", "Hello\u00A0World"},
        {"foo(bar)", "Foo(Bar)"},
        {"foo[BAR]", "Foo[BAR]"},
        {"\u01C8", "\u01C8"},
        // What continues a word (letters, digits, numbers, marks) and what ends it.
        {"ab+cd", "Ab+Cd"},
        {"ab\u00ADcd", "Ab\u00ADCd"},
        {"ab\u2019cd", "Ab\u2019Cd"},
        {"ab\u3000cd", "Ab\u3000Cd"},
        {"ab1cd", "Ab1cd"},
        {"ab\u0661cd", "Ab\u0661cd"},
        {"ab\u00B2cd", "Ab\u00B2cd"},
        {"ab\u00BDcd", "Ab\u00BDcd"},
        {"ab\u0301cd", "Ab\u0301cd"},
        {"ab\u0903cd", "Ab\u0903cd"},
        {"ab\u02B0cd", "Ab\u02B0cd"},
        {"ab\u216Bcd", "Ab\u217Bcd"},
        {"AB\u216BCD", "AB\u216BCD"},
        // The apostrophe.
        {"AB'cd", "AB'cd"},
        {"ab'CD", "Ab'cd"},
        {"A'B'C", "A'b'c"},
        {"'abc", "'Abc"},
        {"abc'", "Abc'"},
        {"''a", "''A"},
        {"HELLO'world'FOO", "HELLO'world'foo"},
        {"x''Y", "X''y"},
    };
    // The first letter takes its title form, which is not always its capital: U+01C6 becomes
    // U+01C5, the form with a large first and a small second letter.
    for (const auto& c : cases) EXPECT_EQ(pf::ToTitleCase(c.in), c.out) << c.in;
}

TEST(TextUtilTitleCase, InvalidUtf8BecomesReplacement) {
    // The byte FF occurs nowhere in valid UTF-8. It turns into U+FFFD, bytes EF BF BD, which also
    // ends the word, so the c after it is capitalised. The literals are split because a hex escape
    // would otherwise swallow the following c and d as digits.
    EXPECT_EQ(pf::ToTitleCase("ab\xFF" "cd"), "Ab\xEF\xBF\xBD" "Cd");
}

// Answers of the Mono 6.8 runtime (ToUpperInvariant / ToLowerInvariant), except
// where noted: Unicode's simple mapping is used where the runtime's older table had none.
TEST(TextUtilCase, InvariantTable) {
    // The mapping is one character to one character and independent of language, so characters
    // without such a partner come back unchanged in both columns.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        // text, upper, lower
        {"Hello, World 123", "HELLO, WORLD 123", "hello, world 123"},
        {"\u00E9\u00C9\u00FF\u0178", "\u00C9\u00C9\u0178\u0178", "\u00E9\u00E9\u00FF\u00FF"},
        {"stra\u00DFe", "STRA\u00DFE", "stra\u00DFe"},        // no one-to-one upper for ß
        {"\u0131\u0130", "\u0131\u0130", "\u0131\u0130"},      // Turkish i left alone
        {"\u03C3\u03A3", "\u03A3\u03A3", "\u03C3\u03C3"},
        {"\u0430\u0410\u0451", "\u0410\u0410\u0401", "\u0430\u0430\u0451"},
        {"\uFF41\uFF21", "\uFF21\uFF21", "\uFF41\uFF41"},      // full-width Latin
        {"\uAC00\u3042\u4E00", "\uAC00\u3042\u4E00", "\uAC00\u3042\u4E00"},
        {"\U00010428\U00010400", "\U00010400\U00010400", "\U00010428\U00010428"}, // Unicode, not Mono
        {"\U0001F600", "\U0001F600", "\U0001F600"},
    };
    for (const auto& [text, upper, lower] : cases) {
        EXPECT_EQ(pf::ToUpperInvariant(text), upper) << text;
        EXPECT_EQ(pf::ToLowerInvariant(text), lower) << text;
        // The UTF-16 overloads must agree with the UTF-8 ones. The U+10428 row makes them map a
        // surrogate pair as one character, since neither half has a case of its own.
        EXPECT_EQ(pf::ToUpperInvariant(pf::Utf8ToUtf16(text)), pf::Utf8ToUtf16(upper));
        EXPECT_EQ(pf::ToLowerInvariant(pf::Utf8ToUtf16(text)), pf::Utf8ToUtf16(lower));
    }
}

TEST(TextUtilCase, UnitLengthIsPreservedForEveryBmpCharacter) {
    std::u16string all;
    // The counter is 32 bits wide because a 16-bit one would wrap before reaching 0x10000.
    // Surrogates are left out so that the string converts to UTF-8 and back without loss, which
    // leaves 65535 - 2048 = 63487 units.
    for (char32_t c = 1; c < 0x10000; ++c)
        if (c < 0xD800 || c > 0xDFFF) all.push_back(static_cast<char16_t>(c));
    EXPECT_EQ(pf::ToLowerInvariant(all).size(), all.size());
    EXPECT_EQ(pf::ToUpperInvariant(all).size(), all.size());
    const std::string utf8 = pf::Utf16ToUtf8(all);
    // Counted in UTF-16 units because a change of case can alter the number of UTF-8 bytes.
    EXPECT_EQ(pf::Utf16Length(pf::ToLowerInvariant(utf8)), all.size());
    // Lone halves pass through the UTF-16 forms untouched.
    EXPECT_EQ(pf::ToUpperInvariant(std::u16string{u'a', 0xD800, u'b'}), (std::u16string{u'A', 0xD800, u'B'}));
}

TEST(TextUtilCase, AsciiOnlyVariantsLeaveOtherBytes) {
    // The two bytes of U+00E9 are outside ASCII and pass through, so the letter keeps its case
    // while its neighbours change.
    EXPECT_EQ(pf::ToUpperAscii("abc\u00E9z_1"), "ABC\u00E9Z_1");
    EXPECT_EQ(pf::ToLowerAscii("ABC\u00C9Z_1"), "abc\u00C9z_1");
    // An invalid byte is kept as it is, whereas ToTitleCase replaces it.
    EXPECT_EQ(pf::ToUpperAscii(std::string("a\xFF", 2)), std::string("A\xFF", 2));
}

// Signs from the Mono 6.8 runtime's string.Compare(a, b, StringComparison.OrdinalIgnoreCase)
// and string.CompareOrdinal.
TEST(TextUtilCompare, OrdinalTables) {
    struct Case {
        std::string a, b;
        // Both columns hold signs only: -1, 0 or 1.
        int ordinal, ignoreCase;
    };
    // "a" against "B" shows why the columns differ: 0x61 is above 0x42, but with case ignored A
    // sorts before B. In the U+FFFF row the other string starts with the surrogate D800, so U+FFFF
    // is greater although its code point is smaller. Sharp s does not expand to SS, and the
    // dotless i does not match I.
    const std::vector<Case> cases = {
        {"a", "B", 1, -1},
        {"abc", "ABC", 1, 0},
        {"\u00E9", "\u00C9", 1, 0},
        {"\u0131", "I", 1, 1},
        {"\u00DF", "SS", 1, 1},
        {"a", "ab", -1, -1},
        {"", "", 0, 0},
        {"\uFFFF", "\U00010000", 1, 1},  // UTF-16 order, not code point order
        {"\uE000x", "\U0001F600", 1, 1},
        {"\u00FF", "\uFFFF", -1, -1},
    };
    for (const auto& c : cases) {
        // Reduces the result to its sign, so the functions may return a difference of any size.
        const auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
        EXPECT_EQ(sign(pf::CompareOrdinal(c.a, c.b)), c.ordinal) << c.a << " / " << c.b;
        // Swapping the arguments must flip the sign, a property that sorting with this comparison
        // depends on.
        EXPECT_EQ(sign(pf::CompareOrdinal(c.b, c.a)), -c.ordinal) << c.a << " / " << c.b;
        EXPECT_EQ(sign(pf::CompareOrdinalIgnoreCase(c.a, c.b)), c.ignoreCase) << c.a << " / " << c.b;
        // Equality has to agree with the comparison returning 0 on every row.
        EXPECT_EQ(pf::EqualsOrdinalIgnoreCase(c.a, c.b), c.ignoreCase == 0);
    }
}

TEST(TextUtilCompare, IgnoreCaseSearch) {
    // "ſ" (2 bytes) upper-cases to "S" (1 byte): the index must stay in units.
    EXPECT_EQ(pf::IndexOfOrdinalIgnoreCase("xxSTRASSE", "strasse"), 2);
    // The index counts units: the match is at 1, and the two bytes of U+00C9 do not matter.
    EXPECT_EQ(pf::IndexOfOrdinalIgnoreCase("a\u00C9b", "\u00E9"), 1);
    // The emoji takes two units, so "abc" starts at 2 and "ABC" at 5. A start index of 3 skips the
    // first and finds the second.
    EXPECT_EQ(pf::IndexOfOrdinalIgnoreCase("\U0001F600abcABC", "abc", 3), 5);
    EXPECT_EQ(pf::IndexOfOrdinalIgnoreCase("abc", "d"), -1);
    // An empty search text is found at the start index itself.
    EXPECT_EQ(pf::IndexOfOrdinalIgnoreCase("abc", "", 2), 2);
    // A start index beyond the length of 3 throws instead of answering -1.
    EXPECT_THROW(pf::IndexOfOrdinalIgnoreCase("abc", "a", 4), pf::ArgumentOutOfRangeException);
    EXPECT_TRUE(pf::ContainsOrdinalIgnoreCase("Boss_Stage", "STAGE"));
    EXPECT_TRUE(pf::StartsWithOrdinalIgnoreCase("Boss_Stage", "boss"));
    // A prefix longer than the text is simply no match; the suffix check below covers the same
    // case from the other end.
    EXPECT_FALSE(pf::StartsWithOrdinalIgnoreCase("Bo", "boss"));
    EXPECT_TRUE(pf::EndsWithOrdinalIgnoreCase("file.PNG", ".png"));
    EXPECT_FALSE(pf::EndsWithOrdinalIgnoreCase("png", "file.png"));
}

// ---- classes -----------------------------------------------------------------

TEST(TextUtilClasses, WhiteSpaceIsTheRuntimeSet) {
    // Answers of the Mono 6.8 runtime: every BMP character for which char.IsWhiteSpace holds.
    const std::u32string ws = U"\u0009\u000A\u000B\u000C\u000D\u0020\u0085\u00A0\u1680\u2000\u2001\u2002\u2003"
                              U"\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
    std::u32string found;
    // Collecting the whole set in ascending order and comparing it at once catches missing and
    // extra characters alike.
    for (char32_t c = 0; c < 0x10000; ++c)
        if (pf::IsWhiteSpace(c)) found.push_back(c);
    EXPECT_EQ(found, ws);
    // The zero-width space and the byte order mark are not white space, which is why Trim keeps
    // them and TrimFull is tested separately.
    EXPECT_FALSE(pf::IsWhiteSpace(0x200B));
    EXPECT_FALSE(pf::IsWhiteSpace(0xFEFF));
}

TEST(TextUtilClasses, LettersDigitsAndScripts) {
    struct Case {
        char32_t c;
        // The flags are independent of each other. Rows with a script flag are also letters, while
        // letters such as a or U+00E9 have no script flag.
        bool letter, digit, hangul, kana, cjk;
    };
    // Digit means decimal digit in any script, so U+0660 and U+1D7CE count but superscript two
    // does not. The ideograph class also takes in the iteration mark U+3005.
    const std::vector<Case> cases = {
        {U'a', true, false, false, false, false},
        {U'Z', true, false, false, false, false},
        {U'5', false, true, false, false, false},
        {U'_', false, false, false, false, false},
        {U' ', false, false, false, false, false},
        {0x00E9, true, false, false, false, false},
        {0x0660, false, true, false, false, false},   // Arabic-Indic zero
        {0xFF19, false, true, false, false, false},   // full-width nine
        {0x1D7CE, false, true, false, false, false},  // mathematical bold zero
        {0x00B2, false, false, false, false, false},  // superscript two is no decimal digit
        {0xAC00, true, false, true, false, false},
        {0xD7A3, true, false, true, false, false},
        {0x3131, true, false, true, false, false},    // compatibility jamo ㄱ
        {0x1100, true, false, true, false, false},
        {0x3042, true, false, false, true, false},    // あ
        {0x30A2, true, false, false, true, false},    // ア
        {0xFF71, true, false, false, true, false},    // half-width ｱ
        {0x4E00, true, false, false, false, true},
        {0x3400, true, false, false, false, true},
        {0x20000, true, false, false, false, true},
        {0x3005, true, false, false, false, true},
        {0x1F600, false, false, false, false, false},
        {0xFFFD, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        // Traced as a number, since not every code point prints legibly.
        SCOPED_TRACE(static_cast<unsigned>(c.c));
        EXPECT_EQ(pf::IsLetter(c.c), c.letter);
        EXPECT_EQ(pf::IsDigit(c.c), c.digit);
        // Derived from the two columns, so the combined function cannot drift from its parts.
        EXPECT_EQ(pf::IsLetterOrDigit(c.c), c.letter || c.digit);
        EXPECT_EQ(pf::IsHangul(c.c), c.hangul);
        EXPECT_EQ(pf::IsKana(c.c), c.kana);
        EXPECT_EQ(pf::IsCjkIdeograph(c.c), c.cjk);
    }
    EXPECT_TRUE(pf::IsHangulSyllable(0xAC00));
    // IsHangulSyllable is narrower than IsHangul: the single jamo U+3131 passes the latter in the
    // table above but is no syllable.
    EXPECT_FALSE(pf::IsHangulSyllable(0x3131));
    EXPECT_TRUE(pf::IsUpper(U'A'));
    EXPECT_TRUE(pf::IsLower(0x00E9));
    // A Hangul syllable is a letter without case.
    EXPECT_FALSE(pf::IsLower(0xAC00));
    // The first value past the last Unicode code point, U+10FFFF, has to answer false.
    EXPECT_FALSE(pf::IsLetter(0x110000));
}

TEST(TextUtilClasses, HangulFinalConsonant) {
    struct Case {
        char32_t c;
        // Unicode lays the syllables out from U+AC00 in groups of 28, one for each final including
        // none, so the index is (c - 0xAC00) % 28. For U+CC45 that is 8261 % 28 = 1, for U+D7A3 it
        // is 11171 % 28 = 27. 0 means a syllable without a final, -1 that the character is no
        // syllable.
        int index;
    };
    // 가 none, 각 ㄱ, 책 ㄱ, 사 none, 과 none, 울 ㄹ, 힣 ㅎ (the last index).
    const std::vector<Case> cases = {{0xAC00, 0}, {0xAC01, 1}, {0xCC45, 1}, {0xC0AC, 0}, {0xACFC, 0},
                                     {0xC6B8, pf::kHangulFinalRieul}, {0xD7A3, 27}, {U'a', -1}, {0x3131, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(pf::HangulFinalConsonant(c.c), c.index) << static_cast<unsigned>(c.c);
        // Both 0 and -1 must give false, so a character that is no syllable counts as having no
        // final consonant.
        EXPECT_EQ(pf::HasFinalConsonant(c.c), c.index > 0);
    }
}

// ---- trims and lines -----------------------------------------------------------

TEST(TextUtilTrim, Table) {
    struct Case {
        // After the input come the results of Trim, TrimFull, TrimStart and TrimEnd.
        std::string in, trim, full, start, end;
    };
    // TrimFull takes off white space first and then U+FEFF and U+200B, without starting over. In
    // the row with both kinds, the outer space goes, then the two marks, and the spaces next to x
    // remain, giving " x ".
    const std::vector<Case> cases = {
        {"", "", "", "", ""},
        {"  ", "", "", "", ""},
        {" a b ", "a b", "a b", "a b ", " a b"},
        {"\t\r\n\u3000\u00A0x\u2029", "x", "x", "x\u2029", "\t\r\n\u3000\u00A0x"},
        {"\uFEFFx\u200B", "\uFEFFx\u200B", "x", "\uFEFFx\u200B", "\uFEFFx\u200B"},
        {" \uFEFF x \u200B", "\uFEFF x \u200B", " x ", "\uFEFF x \u200B", " \uFEFF x \u200B"},
        {"\u200B\uFEFF", "\u200B\uFEFF", "", "\u200B\uFEFF", "\u200B\uFEFF"},
        {" \U0001F600 ", "\U0001F600", "\U0001F600", "\U0001F600 ", " \U0001F600"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::Trim(c.in), c.trim) << c.in;
        EXPECT_EQ(pf::TrimFull(c.in), c.full) << c.in;
        EXPECT_EQ(pf::TrimStart(c.in), c.start) << c.in;
        EXPECT_EQ(pf::TrimEnd(c.in), c.end) << c.in;
    }
    // The second argument is a set of characters to strip, not a prefix or suffix to match.
    EXPECT_EQ(pf::Trim("[[x]]", U"[]"), "x");
    // The set holds whole code points, so the two-byte U+00B7 is removed as one character.
    EXPECT_EQ(pf::Trim("\u00B7\u00B7x\u00B7", U"\u00B7"), "x");
    // Trim decodes its text, so an invalid byte comes out as U+FFFD. TrimBytes is the one that
    // keeps such bytes.
    EXPECT_EQ(pf::Trim(" \xFF "), "\xEF\xBF\xBD");
    EXPECT_TRUE(pf::IsNullOrWhiteSpace(""));
    EXPECT_TRUE(pf::IsNullOrWhiteSpace(" \u3000\n"));
    EXPECT_FALSE(pf::IsNullOrWhiteSpace(" \u200B "));
}

TEST(TextUtilTrim, BytesTable) {
    using namespace std::string_literals;
    const std::string httpBlank = " \t\r\n";
    struct Case {
        std::string in, bytes, out;
    };
    // The last row needs the s suffix: a plain literal would end at its first NUL, whereas the
    // string literal keeps the embedded ones. An empty byte set removes nothing.
    const std::vector<Case> cases = {
        {"", httpBlank, ""},
        {" \t\r\n", httpBlank, ""},
        {" \ta b\t \r\n", httpBlank, "a b"},         // inner blanks stay
        {"\v x \f", httpBlank, "\v x \f"},           // only the listed bytes go
        {" \xE9t\xE9\xFF\r\n", httpBlank, "\xE9t\xE9\xFF"}, // Latin-1 and invalid UTF-8 kept exactly
        {"\xFF\xFEx\xFF", "\xFF", "\xFEx"},
        {" x ", "", " x "},
        {"\0x\0"s, "\0"s, "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::TrimBytes(c.in, c.bytes), c.out) << c.in;
}

TEST(TextUtilLines, ReaderAndSplitTables) {
    using V = std::vector<std::string>;
    struct Case {
        std::string in;
        // read is what ReadLines returns, split what SplitLines returns.
        V read, split;
    };
    // ReadLines takes a break as the end of a line, SplitLines as a separator. So "a\n" reads as
    // one line but splits into "a" and an empty piece, and empty input gives no lines but one
    // empty piece. CR LF is one break, and a lone CR or LF is one each. SplitLines thus returns
    // one piece more than there are breaks: "a\r\n\r\n" has two breaks and gives three pieces.
    const std::vector<Case> cases = {
        {"", {}, {""}},
        {"a", {"a"}, {"a"}},
        {"a\n", {"a"}, {"a", ""}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}, {"a", "", "b"}},
        {"a\n\r", {"a", ""}, {"a", "", ""}},   // LF then CR: two breaks
        {"\r\n", {""}, {"", ""}},
        {"a\r\n\r\n", {"a", ""}, {"a", "", ""}},
        {"\n\n", {"", ""}, {"", "", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::ReadLines(c.in), c.read) << c.in;
        EXPECT_EQ(pf::SplitLines(c.in), c.split) << c.in;
    }
}

} // namespace
