/*
 * Checks text layout from the outside: where lines break, how wide and high they are, how glyphs
 * map back to bytes and UTF-16 units, and what happens at limits or on broken input. Tests fill a
 * settings struct, call the layout and compare the result; LineTexts turns glyph ranges back into
 * source text so that breaks can be read as strings.
 */
#include "platform/engine/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace {

using pf::TextLayout;
using pf::TextLayoutSettings;

// Lines of a layout as the source text each covers.
std::vector<std::string> LineTexts(const std::string& text, const pf::TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const auto& line : r.lines) {
        // A line without glyphs, such as the one after a trailing line feed, has no offset of its
        // own and starts at the end of the text, giving an empty string.
        std::size_t begin = line.glyphCount ? r.glyphs[std::size_t(line.firstGlyph)].byteOffset : text.size();
        // The end is the start of the next line's first glyph, so hanging spaces and line feeds
        // stay with the line they close.
        std::size_t end = line.firstGlyph + line.glyphCount < int(r.glyphs.size())
                              ? r.glyphs[std::size_t(line.firstGlyph + line.glyphCount)].byteOffset
                              : text.size();
        out.push_back(text.substr(begin, end - begin));
    }
    return out;
}

// Size 20: 10 px per half-width character, 20 per full-width one, lines 23 px.
TEST(TextLayoutTest, BreaksLines) {
    struct Case {
        const char* name;
        std::string text;
        float maxWidth;
        std::vector<std::string> lines;
        float width;
    };
    // A width of 0 means no wrapping. Spaces hanging at a break are left out of the width: "ab
    // cd" at 30 gives 20, not 40. A line takes at least one character even when that is too wide,
    // or the layout could not advance.
    const std::vector<Case> cases = {
        {"no wrap", "hello world", 0.f, {"hello world"}, 110.f},
        {"fits exactly", "hello", 50.f, {"hello"}, 50.f},
        {"at a space, space hangs", "hello world", 60.f, {"hello ", "world"}, 50.f},
        {"last space of a run", "ab  cd", 30.f, {"ab  ", "cd"}, 20.f},
        {"long word cut mid-word", "abcdefgh", 30.f, {"abc", "def", "gh"}, 30.f},
        {"word then long word", "a bcdefg", 40.f, {"a ", "bcde", "fg"}, 40.f},
        {"explicit line feed", "ab\ncd", 0.f, {"ab\n", "cd"}, 20.f},
        {"trailing line feed adds an empty line", "ab\n", 0.f, {"ab\n", ""}, 20.f},
        {"full-width breaks anywhere", "\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80", 45.f,
         {"\xEA\xB0\x80\xEA\xB0\x80", "\xEA\xB0\x80"}, 40.f},
        {"half-width word after full-width", "\xEA\xB0\x80" "abc", 40.f, {"\xEA\xB0\x80", "abc"}, 30.f},
        {"narrower than one character", "ab", 5.f, {"a", "b"}, 10.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayoutSettings s;
        s.fontSize = 20;
        s.maxWidth = c.maxWidth;
        auto r = TextLayout::Layout(c.text, s);
        EXPECT_EQ(LineTexts(c.text, r), c.lines);
        EXPECT_FLOAT_EQ(r.width, c.width);
        // Empty lines count in full: "ab" with a trailing line feed is 46 px high.
        EXPECT_FLOAT_EQ(r.height, 23.f * float(c.lines.size()));
        EXPECT_TRUE(r.fits);
    }
}

TEST(TextLayoutTest, SpacingAndLineHeight) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.spacingX = 2.f;
    s.spacingY = 5.f;
    auto r = TextLayout::Layout("abc\nd", s);
    // Spacing goes between characters, not after the last one.
    EXPECT_FLOAT_EQ(r.lines[0].width, 34.f);
    // Two characters with their spacing come first: 2 x (10 + 2) = 24. The line below starts at 23
    // + 5 = 28.
    EXPECT_FLOAT_EQ(r.glyphs[2].x, 24.f);
    EXPECT_FLOAT_EQ(r.lines[1].top, 28.f);
    EXPECT_FLOAT_EQ(r.height, 23.f + 5.f + 23.f);

    // An explicit line height replaces the 23 px, while the spacing still applies: 30 + 5 + 30 =
    // 65.
    s.lineHeight = 30.f;
    EXPECT_FLOAT_EQ(TextLayout::Layout("a\nb", s).height, 65.f);
}

TEST(TextLayoutTest, MarkupSpansTakeNoRoomAndNeverBreak) {
    const std::string text = "[FF0000]ab[-] cd";
    TextLayoutSettings s;
    s.fontSize = 20;
    s.maxWidth = 30.f;
    // Spans are half-open byte ranges: 0 to 8 covers the opening tag and 10 to 13 the closing one.
    // Their characters still get glyphs, of zero width, so glyph 8 below is the "a", at x 0.
    auto r = TextLayout::Layout(text, s, {{0, 8, true, 0}, {10, 13, true, 0}});
    EXPECT_EQ(LineTexts(text, r), (std::vector<std::string>{"[FF0000]ab[-] ", "cd"}));
    EXPECT_FLOAT_EQ(r.lines[0].width, 20.f);
    EXPECT_FLOAT_EQ(r.glyphs[0].width, 0.f);
    EXPECT_TRUE(r.glyphs[0].markup);
    EXPECT_FLOAT_EQ(r.glyphs[8].x, 0.f);

    // A span of a bigger size widens its characters and heightens its line.
    auto big = TextLayout::Layout("ab\ncd", s, {{0, 1, false, 40}});
    // The enlarged "a" is 20 px and "b" stays 10, which just fits the 30 px limit still set.
    EXPECT_FLOAT_EQ(big.lines[0].width, 30.f);
    EXPECT_FLOAT_EQ(big.lines[0].height, 46.f);
    EXPECT_FLOAT_EQ(big.lines[1].height, 23.f);
}

TEST(TextLayoutTest, Utf16IndexesPerCodePoint) {
    // U+1F600 takes two units; Hangul and ASCII one each.
    const std::string text = "a\xF0\x9F\x98\x80\xEA\xB0\x80z";
    auto r = TextLayout::Layout(text, {});
    // One glyph per code point, though the text has nine bytes and five UTF-16 units. The
    // character after the surrogate pair therefore starts at 1 + 2 = 3.
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_EQ(r.glyphs[1].utf16Index, 1);
    EXPECT_EQ(r.glyphs[2].utf16Index, 3);
    EXPECT_EQ(r.glyphs[3].utf16Index, 4);
    EXPECT_EQ(r.utf16Length, 5);
    EXPECT_EQ(r.lines[0].startUtf16, 0);
}

TEST(TextLayoutTest, LimitsCountFittedLinesOnly) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.maxWidth = 30.f;
    s.maxHeight = 50.f;   // two lines of 23
    auto r = TextLayout::Layout("aa bb cc", s);
    // Lines beyond the limit are still laid out and listed; the fitted count and the height leave
    // them out. A third line would need 69 px.
    EXPECT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.fittedLines, 2);
    EXPECT_FLOAT_EQ(r.height, 46.f);
    EXPECT_FALSE(r.fits);

    // Zero switches the height limit off, so the line count alone decides here.
    s.maxHeight = 0.f;
    s.maxLines = 1;
    r = TextLayout::Layout("aa bb cc", s);
    EXPECT_EQ(r.fittedLines, 1);
    EXPECT_FALSE(r.fits);

    auto empty = TextLayout::Layout("", s);
    // Empty text has no lines at all, unlike text that ends in a line feed, which gains an empty
    // one.
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_FLOAT_EQ(empty.width, 0.f);
    EXPECT_TRUE(empty.fits);
}

TEST(TextLayoutTest, InvalidUtf8IsADecoderError) {
    // The byte C3 opens a two-byte sequence that the text ends before completing, and FF cannot
    // occur in UTF-8 at all. Both must throw rather than yield a replacement character.
    EXPECT_THROW(TextLayout::Layout(std::string("ab\xC3", 3), {}), pf::DecoderFallbackException);
    EXPECT_THROW(TextLayout::MeasureLine(std::string("\xFF"), {}), pf::DecoderFallbackException);
}

} // namespace
