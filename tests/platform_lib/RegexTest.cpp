/*
 * Checks pf::Regex, mostly through tables of pattern, input and expected result, covering matches,
 * groups, options, replacement, splitting, escaping and errors. Patterns and inputs are byte
 * strings, while the reported indexes and lengths count UTF-16 units, so the two differ as soon as
 * text leaves ASCII. A faulty pattern throws from the constructor. A search that needs too much
 * backtracking throws from the matching call instead, and the object can still be used afterwards.
 */
#include "platform/lib/Regex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using pf::Regex;
using pf::RegexOptions;
using V = std::vector<std::string>;

// Expected answers below are those of the Mono 6.8 runtime's Regex, except the
// deliberate ASCII "\d" (noted where it shows).

TEST(RegexMatch, IndexesAreUtf16Units) {
    struct Case {
        std::string pattern, input;
        std::size_t index, length;
        std::string value;
    };
    // The emoji takes two UTF-16 units, so the tag after it starts at 2, although it fills four
    // bytes in UTF-8. A Hangul syllable is one unit, so two of them and a space put the match at
    // 3. In the third row the lookbehinds pass over the escaped braces, and the first match is
    // {name} at 11.
    const std::vector<Case> cases = {
        {R"(\[.*?\])", "\U0001F600[tag]x[b]", 2, 5, "[tag]"},
        {R"((<.*?>)|(\[.*?\]))", "\uD55C\uAE00 <b>x</b> [c]", 3, 3, "<b>"},
        {R"((?<!\\)\{(.*?)(?<!\\)\})", R"(a \{skip\} {name} z)", 11, 6, "{name}"},
        {R"(\u0041)", "xAy", 1, 1, "A"},
        {"b", "\uAC00\U0001F600b", 3, 1, "b"},
        {"\U0001F600+", "a\U0001F600\U0001F600", 1, 4, "\U0001F600\U0001F600"},
    };
    for (const auto& c : cases) {
        const pf::RegexMatch m = Regex(c.pattern).Match(c.input);
        ASSERT_TRUE(m.success) << c.pattern;
        EXPECT_EQ(m.index, c.index) << c.pattern;
        EXPECT_EQ(m.length, c.length) << c.pattern;
        EXPECT_EQ(m.value, c.value) << c.pattern;
    }
}

TEST(RegexMatch, GroupsByNumberAndName) {
    // Named and plain groups share one numbering from left to right: word is group 1, the digits
    // are group 2 and the optional x is group 3.
    const Regex re(R"((?<word>[a-z]+)-(\d+)(x)?)");
    EXPECT_EQ(re.GroupCount(), 3u);
    const pf::RegexMatch m = re.Match("  abc-42 ");
    ASSERT_TRUE(m.success);
    EXPECT_EQ(m.Group("word").value, "abc");
    EXPECT_EQ(m.Group("word").index, 2u);
    EXPECT_EQ(m.Group(1).value, "abc");
    EXPECT_EQ(m.Group(2).value, "42");
    EXPECT_EQ(m.Group(2).index, 6u);
    EXPECT_FALSE(m.Group(3).success); // optional group that did not take part
    EXPECT_EQ(m.Group(3).value, "");
    // Asking for a number or name that the pattern lacks gives an unsuccessful group and does not
    // throw. The same holds for groups of a failed match.
    EXPECT_FALSE(m.Group(9).success);
    EXPECT_FALSE(m.Group("nope").success);
    EXPECT_EQ(m.Group(0).value, "abc-42");

    const pf::RegexMatch none = re.Match("nothing");
    EXPECT_FALSE(none.success);
    EXPECT_FALSE(none.Group("word").success);
    // Quotes are a second way to write a group name, and \k<c> matches the text that group c
    // captured.
    EXPECT_EQ(Regex(R"((?'q'\d))").Match("a7").Group("q").value, "7");
    EXPECT_TRUE(Regex(R"((?<c>.)\k<c>)").IsMatch("xyyz"));
}

TEST(RegexMatch, OptionsTable) {
    struct Case {
        std::string pattern, input;
        RegexOptions options;
        bool match;
    };
    // Multiline changes where ^ and $ match, while Singleline lets the dot match a newline.
    // Full-width digits and Hangul count as \d and \w only under UnicodeClasses, but IgnoreCase
    // folds accented letters without it.
    const std::vector<Case> cases = {
        {"^abc$", "ABC", RegexOptions::IgnoreCase, true},
        {"^abc$", "ABC", RegexOptions::None, false},
        {"\u00E9cole", "\u00C9COLE", RegexOptions::IgnoreCase, true},
        {"^b$", "a\nb", RegexOptions::Multiline, true},
        {"^b$", "a\nb", RegexOptions::None, false},
        {"a.b", "a\nb", RegexOptions::None, false},
        {"a.b", "a\nb", RegexOptions::Singleline, true},
        {"a.b", "a\rb", RegexOptions::None, true},   // only \n ends a line
        {"abc$", "abc\n", RegexOptions::None, true}, // $ before a final newline
        {R"(^\d+$)", "\uFF14\uFF15", RegexOptions::None, false},
        {R"(^\d+$)", "\uFF14\uFF15", RegexOptions::UnicodeClasses, true},
        {R"(^\w+$)", "\uD55C\uAE00", RegexOptions::UnicodeClasses, true},
        {R"(^\w+$)", "\uD55C\uAE00", RegexOptions::None, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Regex(c.pattern, c.options).IsMatch(c.input), c.match) << c.pattern << " on " << c.input;
}

TEST(RegexMatch, StartAtAndMatches) {
    const Regex re("a*");
    std::vector<std::pair<std::size_t, std::string>> got;
    for (const auto& m : re.Matches("baaa")) got.emplace_back(m.index, m.value);
    // The pattern can match nothing, so it gives an empty match before b, then the run of three at
    // 1, then one more empty match at the end of the input.
    EXPECT_EQ(got, (std::vector<std::pair<std::size_t, std::string>>{{0, ""}, {1, "aaa"}, {4, ""}}));
    // An empty match steps over a whole surrogate pair.
    std::vector<std::size_t> at;
    for (const auto& m : Regex("").Matches("a\U0001F600b")) at.push_back(m.index);
    // The emoji covers units 1 and 2, so an index of 2 here would mean a match in the middle of
    // the pair.
    EXPECT_EQ(at, (std::vector<std::size_t>{0, 1, 3, 4}));
    // The start position only moves where the search begins; the index still counts from the
    // beginning of the input.
    EXPECT_EQ(Regex(R"(\d)").Match("1a2", 1).index, 2u);
    EXPECT_EQ(Regex(R"(\d)").Matches("1a2", 1).size(), 1u);
    // A start equal to the length is allowed and finds nothing, as the last check shows; one past
    // it throws.
    EXPECT_THROW(Regex("a").Match("abc", 4), pf::ArgumentOutOfRangeException);
    EXPECT_FALSE(Regex("a").IsMatch("abc", 3));
}

TEST(RegexReplace, SubstitutionTable) {
    struct Case {
        std::string pattern, input, replacement, out;
    };
    // References to groups that do not exist, such as $9 and ${nope}, are copied as plain text,
    // and so is a lone or unfinished dollar sign. A group that exists but took no part gives empty
    // text, so [$1$2] becomes [a] and then [b]. Without any groups, $+ gives the whole match. In
    // the x* row the pattern matches emptily at all four positions of abc, hence four dashes.
    const std::vector<Case> cases = {
        {R"((\w+) (?<last>\w+))", "John Smith", "${last}, $1 [$$] [$&] [$9] [${nope}] [$10]",
         "Smith, John [$] [John Smith] [$9] [${nope}] [$10]"},
        {"b", "abc", "[$`|$'|$_|$+]", "a[a|c|abc|b]c"},
        {"x*", "abc", "-", "-a-b-c-"},
        {"(\uC774|\uAC00|\uC744|\uB97C)", "\uCCA0\uC218\uC774\uAC00 \uC601\uD76C\uC744",
         "<$1>", "\uCCA0\uC218<\uC774><\uAC00> \uC601\uD76C<\uC744>"},
        {R"(\D)", "\uBC29-123 \uFF14\uFF15\uFF16 \u0663", "", "123"}, // ASCII digits only
        {"(a)|(b)", "ab", "[$1$2]", "[a][b]"},
        {"a", "aaa", "$", "$$$"},
        {"a", "a", "${", "${"},
        {"", "", "x", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(Regex(c.pattern).Replace(c.input, c.replacement), c.out) << c.pattern;
}

TEST(RegexReplace, Evaluator) {
    const Regex re(R"(\d+)");
    EXPECT_EQ(re.Replace("a1b22", [](const pf::RegexMatch& m) { return "(" + std::to_string(m.length) + ")"; }),
              "a(1)b(2)");
    // The evaluator has nothing to replace when there is no match, and the input comes back
    // unchanged.
    EXPECT_EQ(re.Replace("none", [](const pf::RegexMatch&) { return std::string("!"); }), "none");
}

TEST(RegexSplit, Table) {
    struct Case {
        std::string pattern, input;
        V parts;
    };
    // An empty pattern matches at 0, 1, 2 and 3 in abc, so the cuts at both ends leave empty parts
    // there. Captured text is inserted between the parts, which is why the digits show up in the
    // second row. Empty input gives one empty part and not an empty list.
    const std::vector<Case> cases = {
        {"", "abc", {"", "a", "b", "c", ""}},
        {R"((\d))", "a1b2c", {"a", "1", "b", "2", "c"}},
        {",", "a,b,,c", {"a", "b", "", "c"}},
        {",", "", {""}},
        {",", "abc", {"abc"}},
        {R"(\s*;\s*)", "\uAC00 ; \uB098;\uB2E4", {"\uAC00", "\uB098", "\uB2E4"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Regex(c.pattern).Split(c.input), c.parts) << c.pattern;
}

// Closing ] and } are left alone, while spaces and # are escaped because they have a meaning when
// a pattern ignores whitespace. A tab character turns into a backslash and the letter t.
TEST(RegexEscape, EscapedTextMatchesItselfLiterally) {
    EXPECT_EQ(Regex::Escape("a.b*c (d) [e] {f} #g h\tk|^$?+\\ ]}"),
              R"(a\.b\*c\ \(d\)\ \[e]\ \{f}\ \#g\ h\tk\|\^\$\?\+\\\ ]})");
    const std::string nasty = "(x)+[y]*{2}^$.|?\\ #\t\n\uAC00";
    const pf::RegexMatch m = Regex(Regex::Escape(nasty)).Match("pre" + nasty + "post");
    ASSERT_TRUE(m.success);
    EXPECT_EQ(m.value, nasty);
}

TEST(RegexErrors, BadPatternsNameThePatternAndOffset) {
    struct Case {
        std::string pattern, offset;
    };
    // The offset is where reading stopped, not where the fault began: a(b gives 3, the end of the
    // pattern, where the closing bracket is missed. The last two rows only ask that some offset is
    // named.
    const std::vector<Case> cases = {
        {"a(b", "offset 3"},
        {"a)b", "offset 1"},
        {"[z-a]", "offset 3"},
        {"x{2,1}", "offset 5"},
        {"*a", "offset 0"},
        {"(?<n>a)(?<n", "offset 11"},
        {"\\", "offset 1"},
        {"(?<=a+)b", "offset"},  // unbounded lookbehind
        {"\\C", "offset"},
    };
    for (const auto& c : cases) {
        try {
            Regex re(c.pattern);
            ADD_FAILURE() << "accepted " << c.pattern;
        } catch (const pf::RegexParseException& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("'" + c.pattern + "'"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.offset), std::string::npos) << msg;
        }
    }
}

TEST(RegexErrors, CatastrophicBacktrackingFailsQuickly) {
    // Nested repeats can divide a run of n letters in 2 to the power n-1 ways, and the final
    // exclamation mark makes each of them fail. For 40 letters that is 2 to the power 39, so only
    // a limit on the work ends the search.
    const Regex re("^(a+)+$");
    const std::string input = std::string(40, 'a') + "!";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(re.IsMatch(input), pf::RegexMatchTimeoutException);
    EXPECT_THROW(re.Replace(input, "x"), pf::RegexMatchTimeoutException);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(10));
    // The same pattern stays usable on harmless input.
    EXPECT_TRUE(re.IsMatch("aaaa"));
    // A lowered budget shows the failure on a modest search.
    Regex small("^(x+x+)+$");
    // The limit is set on this object after construction. It is low enough to stop a run of 20
    // letters, while xx, the shortest text that can match, still passes.
    small.SetMatchLimit(1000);
    EXPECT_THROW(small.IsMatch(std::string(20, 'x') + "!"), pf::RegexMatchTimeoutException);
    EXPECT_TRUE(small.IsMatch("xx"));
}

TEST(RegexCopies, ShareTheCompiledPattern) {
    const Regex a(R"((\d+))", RegexOptions::IgnoreCase);
    Regex b = a;
    EXPECT_EQ(b.Pattern(), a.Pattern());
    EXPECT_TRUE(HasOption(b.Options(), RegexOptions::IgnoreCase));
    // b is not used again after the move. The checks show that pattern text and options survive a
    // copy, and that matching still works after a copy followed by a move.
    Regex c(std::move(b));
    EXPECT_EQ(c.Match("x12").value, "12");
}

} // namespace
