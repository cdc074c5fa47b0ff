/*
 * Checks the layout numbers TextGenerator gives for short strings: cursor positions, widths, line
 * starts, visible counts and preferred sizes. Settings supplies the common font size and rect, and
 * the tests vary one or two fields of it. Populate fills the generator's character and line lists,
 * which are then read back, whereas the preferred-size calls return their answer directly.
 * Character indexes count UTF-16 units although the input is UTF-8, so an index matches a byte
 * offset only in pure ASCII text.
 */
#include "platform/canvas/TextGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace {

using pf::canvas::TextGenerationSettings;
using pf::canvas::TextGenerator;

// Size 20: 10 px per half-width character, 20 per Hangul, lines 23 px. The
// pivot sits at the rect's bottom-left so its top is y = 100.
TextGenerationSettings Settings(float width = 100.f, float height = 100.f) {
    // Word wrapping, truncation and rich text are left at their defaults, which the tests below
    // rely on: two of them switch one of these off to see the difference.
    TextGenerationSettings s;
    s.fontSize = 20;
    s.generationExtents = {width, height};
    s.pivot = {0.f, 0.f};
    return s;
}

TEST(TextGeneratorTest, CharactersAndLines) {
    struct Char {
        // Index of the UTF-16 unit in the text; x and y are the top-left of its cell and width its
        // advance. Only the listed indexes are compared, so a case may name just the telling ones.
        int index;
        float x, y, width;
    };
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<Char> chars;
        std::vector<int> lineStarts;
        std::vector<float> lineTops;
    };
    const std::string tagged = "<b>a</b><color=#FF0000>b</color><size=40>c</size><quad size=5>";
    // The text is ASCII, so these byte offsets serve as character indexes. The first "b<" is the
    // letter before the closing colour tag, at 23, and "c<" is at 41; the tag names themselves do
    // not match.
    const int bAt = int(tagged.find("b<")), cAt = int(tagged.find("c<"));
    // In the wrap case each character is 10 wide, so "ab " fills 30 of 40 and "cd" would end at
    // 50: it moves to the second line, whose top is 100 - 23 = 77. Size 40 doubles c to 20. A
    // surrogate pair puts its width on the first unit and 0 on the second.
    const std::vector<Case> cases = {
        {"wrap at width", "ab cd", 40.f,
         {{0, 0, 100, 10}, {1, 10, 100, 10}, {2, 20, 100, 10}, {3, 0, 77, 10}, {4, 10, 77, 10}}, {0, 3}, {100, 77}},
        {"explicit line feed", "a\nb", 100.f, {{0, 0, 100, 10}, {1, 10, 100, 0}, {2, 0, 77, 10}}, {0, 2}, {100, 77}},
        {"rich tags take no room", tagged, 100.f,
         {{0, 0, 100, 0}, {3, 0, 100, 10}, {4, 10, 100, 0}, {bAt, 10, 100, 10}, {cAt, 20, 100, 20},
          {int(tagged.size()) - 1, 40, 100, 0}},
         {0}, {100}},
        {"unknown tags are text", "<x>a", 100.f, {{0, 0, 100, 10}, {3, 30, 100, 10}}, {0}, {100}},
        {"UTF-16 indexes: non-BMP and Hangul", "a\xF0\x9F\x98\x80\xEA\xB0\x80z", 100.f,
         {{0, 0, 100, 10}, {1, 10, 100, 10}, {2, 20, 100, 0}, {3, 20, 100, 20}, {4, 40, 100, 10}}, {0}, {100}},
        {"Hangul wraps anywhere", "\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80", 45.f,
         {{0, 0, 100, 20}, {1, 20, 100, 20}, {2, 0, 77, 20}}, {0, 2}, {100, 77}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextGenerator gen;
        EXPECT_TRUE(gen.Populate(c.text, Settings(c.width)));
        for (const auto& ch : c.chars) {
            SCOPED_TRACE("char " + std::to_string(ch.index));
            // Fatal on purpose: a short list must end the test before it is indexed.
            ASSERT_LT(ch.index, gen.characterCount());
            const auto& info = gen.characters()[std::size_t(ch.index)];
            EXPECT_FLOAT_EQ(info.cursorPos.x, ch.x);
            EXPECT_FLOAT_EQ(info.cursorPos.y, ch.y);
            EXPECT_FLOAT_EQ(info.charWidth, ch.width);
        }
        ASSERT_EQ(gen.lineCount(), int(c.lineStarts.size()));
        for (std::size_t i = 0; i < c.lineStarts.size(); ++i) {
            EXPECT_EQ(gen.lines()[i].startCharIdx, c.lineStarts[i]);
            EXPECT_FLOAT_EQ(gen.lines()[i].topY, c.lineTops[i]);
        }
    }
}

TEST(TextGeneratorTest, CharacterListHasOneEntryPerUtf16Unit) {
    TextGenerator gen;
    // One unit for a, two for the emoji, three for the tag and one for the Hangul syllable make 7.
    // Tags count as visible although they take no room.
    gen.Populate("a\xF0\x9F\x98\x80<b>\xEA\xB0\x80", Settings());
    EXPECT_EQ(gen.characterCount(), 7);
    EXPECT_EQ(gen.characterCountVisible(), 7);
}

TEST(TextGeneratorTest, TruncateCutsLinesThatDoNotFit) {
    TextGenerator gen;
    // Two lines need 46 of the 30 available, so Populate reports failure and keeps one line. All
    // three characters stay listed, but only a and the line feed are visible, and the cut b has no
    // width.
    EXPECT_FALSE(gen.Populate("a\nb", Settings(100.f, 30.f)));
    EXPECT_EQ(gen.lineCount(), 1);
    EXPECT_EQ(gen.characterCount(), 3);
    EXPECT_EQ(gen.characterCountVisible(), 2);
    EXPECT_FLOAT_EQ(gen.characters()[2].charWidth, 0.f);

    auto s = Settings(100.f, 30.f);
    s.verticalOverflow = pf::canvas::VerticalWrapMode::Overflow;
    EXPECT_TRUE(gen.Populate("a\nb", s));
    EXPECT_EQ(gen.lineCount(), 2);
}

TEST(TextGeneratorTest, AnchorPivotAndExtents) {
    auto s = Settings();
    s.pivot = {0.5f, 0.5f};
    s.textAnchor = pf::canvas::TextAnchor::MiddleCenter;
    TextGenerator gen;
    gen.Populate("ab", s);
    // A 20 x 23 block centred in a 100 x 100 rect around its centre.
    EXPECT_FLOAT_EQ(gen.characters()[0].cursorPos.x, -10.f);
    EXPECT_FLOAT_EQ(gen.characters()[0].cursorPos.y, 11.5f);
    EXPECT_FLOAT_EQ(gen.rectExtents().x, -10.f);
    EXPECT_FLOAT_EQ(gen.rectExtents().y, -11.5f);
    EXPECT_FLOAT_EQ(gen.rectExtents().width, 20.f);
    EXPECT_FLOAT_EQ(gen.rectExtents().height, 23.f);

    // Spacing 2 makes the pitch 46. The 23 beyond the line's own height is reported as its
    // leading.
    s.lineSpacing = 2.f;
    gen.Populate("a\nb", s);
    EXPECT_FLOAT_EQ(gen.lines()[1].topY - gen.lines()[0].topY, -46.f);
    EXPECT_FLOAT_EQ(gen.lines()[0].leading, 23.f);

    // Empty text still has one line, so a caller can place a caret in it.
    gen.Populate("", Settings());
    EXPECT_EQ(gen.lineCount(), 1);
    EXPECT_EQ(gen.characterCount(), 0);
}

TEST(TextGeneratorTest, PreferredSizes) {
    TextGenerator gen;
    // The width ignores the extents, 5 characters of 10, while the height wraps at them: two lines
    // of 23.
    EXPECT_FLOAT_EQ(gen.GetPreferredWidth("ab cd", Settings(40.f)), 50.f);
    EXPECT_FLOAT_EQ(gen.GetPreferredHeight("ab cd", Settings(40.f)), 46.f);
    EXPECT_FLOAT_EQ(gen.GetPreferredWidth("<color=red>ab</color>", Settings()), 20.f);
    auto plain = Settings();
    plain.richText = false;
    // With rich text off the tag is text too: four characters of 10.
    EXPECT_FLOAT_EQ(gen.GetPreferredWidth("<b>a", plain), 40.f);
}

// The generator keeps the last preferred size of each axis: asking again
// with the same text and settings gives it, and any change of either is
// laid out anew.
TEST(TextGeneratorTest, AKeptPreferredSizeFollowsTheTextAndTheSettings) {
    TextGenerator gen;
    const float wide = gen.GetPreferredWidth("ab cd", Settings(40.f));
    EXPECT_FLOAT_EQ(gen.GetPreferredWidth("ab cd", Settings(40.f)), wide);
    EXPECT_FLOAT_EQ(gen.GetPreferredWidth("ab", Settings(40.f)), 20.f) << "another text";
    auto larger = Settings(40.f);
    larger.fontSize *= 2;
    EXPECT_FLOAT_EQ(gen.GetPreferredWidth("ab", larger), 40.f) << "another font size";
    const float oneLine = gen.GetPreferredHeight("ab cd", Settings(100.f));
    EXPECT_GT(gen.GetPreferredHeight("ab cd", Settings(40.f)), oneLine) << "narrower extents wrap";
    // Back to extents asked for earlier, with others in between: the answer must not be the one
    // kept for 40.
    EXPECT_FLOAT_EQ(gen.GetPreferredHeight("ab cd", Settings(100.f)), oneLine);
}

TEST(TextGeneratorTest, InvalidUtf8IsAClearError) {
    TextGenerator gen;
    // The first string ends inside a four-byte sequence; the second is an overlong encoding, which
    // UTF-8 forbids. Measuring must reject bad input just as Populate does.
    EXPECT_THROW(gen.Populate(std::string("ab\xF0\x9F", 4), Settings()), pf::DecoderFallbackException);
    EXPECT_THROW(gen.GetPreferredWidth(std::string("\xC0\xAF"), Settings()), pf::DecoderFallbackException);
}

} // namespace
