/*
 * Pins down the bracket markup used in text: stripping tags, escaping text so that it shows
 * literally, reading and writing hex colours, splitting text into styled runs and locating tags by
 * byte offset. The tests call static functions of Markup on literals, so they share no state and
 * can run in any order. Where a table or list drives a test, SCOPED_TRACE names the input that
 * failed.
 */
#include "platform/ui/Markup.h"

#include <gtest/gtest.h>

namespace {

using pf::ui::Markup;
using pf::ui::MarkupTag;

TEST(MarkupTest, StripSymbols) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"[FF0000]red[-] plain", "red plain"},
        {"[ff000080]half[-]", "half"},
        {"[b]bold[/b] [i]it[/i] [u]u[/u] [s]s[/s] [S]S[-]", "bold it u s S"},
        {"[B]\xEB\xAC\xB4\xEB\xA3\x8C[-]", "\xEB\xAC\xB4\xEB\xA3\x8C"},
        {"x[sub]2[/sub][sup]3[/sup]", "x23"},
        {"[url=http://a/b]link[/url]", "link"},
        {"[c]keep[/c]", "keep"},
        {"[-]nothing pushed", "nothing pushed"},
        {"[FF0000]open to the end", "open to the end"},
        {"[GG0000]bad hex", "[GG0000]bad hex"},
        {"[FFF]short", "[FFF]short"},
        {"[FF00001]seven", "[FF00001]seven"},
        {"[x] [] [ unclosed", "[x] [] [ unclosed"},
        {"[[FF0000]nested", "[nested"},
        {"[[]FF0000]", "[FF0000]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Markup::StripSymbols(c.in), c.out);
    }
}

TEST(MarkupTest, EscapedTextShowsAsWritten) {
    // The third string already holds "[[]", which strips to a plain "[". Escaping must cover that
    // too, or the round trip would lose characters.
    for (std::string peer : {"[FF0000]fake system[-]", "[b]x", "a[[]b", "[", "[-]"}) {
        SCOPED_TRACE(peer);
        EXPECT_EQ(Markup::StripSymbols(Markup::EscapeSymbols(peer)), peer);
    }
}

TEST(MarkupTest, ParseAndEncodeColor) {
    auto red = Markup::ParseColor("FF0000");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->ToColor32(), (pf::Color32{255, 0, 0, 255}));
    auto half = Markup::ParseColor("00ff0080");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->ToColor32(), (pf::Color32{0, 255, 0, 128}));
    // A colour is exactly six or eight hex digits. "FF 000" has the right length but fails on the
    // space, and a leading "#" is not accepted.
    for (const char* bad : {"", "FFF", "FF00", "FF00000", "GG0000", "#FF0000", "FF 000"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Markup::ParseColor(bad));
    }
    // The alpha of 0.5 is dropped here; the variant below appends it as two more digits.
    EXPECT_EQ(Markup::EncodeColor(pf::Color{1.f, 0.f, 0.f, 0.5f}), "FF0000");
    EXPECT_EQ(Markup::EncodeColorWithAlpha(pf::Color{0.f, 0.f, 1.f, 1.f}), "0000FFFF");
}

TEST(MarkupTest, StylesFollowTheStack) {
    const pf::Color white{1.f, 1.f, 1.f, 0.5f};
    auto runs = Markup::Parse("a[FF0000]b[00FF00]c[-]d[-]e[-]f", white);
    // Six letters give five runs, because a "[-]" with nothing left to pop does not split "e" from
    // "f".
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].style.color, white);
    EXPECT_EQ(runs[1].style.color.ToColor32(), (pf::Color32{255, 0, 0, 128}));   // enclosing alpha kept
    EXPECT_EQ(runs[2].style.color.ToColor32(), (pf::Color32{0, 255, 0, 128}));
    EXPECT_EQ(runs[3].style.color.ToColor32(), (pf::Color32{255, 0, 0, 128}));
    EXPECT_EQ(runs[4].style.color, white);
    EXPECT_EQ(runs[4].text, "ef");   // the extra "[-]" changes nothing

    // "[-]" closes a strike and an upper-case bold, never a lower-case bold.
    runs = Markup::Parse("[s]x[-]y[B]z[-]w[b][FF0000]v[-]u[/b]t");
    // Text is gathered over all runs, so the check does not depend on where runs are split. The
    // "[-]" after "v" pops the colour alone, which leaves "u" bold until "[/b]".
    std::string strike, bold;
    for (const auto& r : runs) {
        if (r.style.strike) strike += r.text;
        if (r.style.bold) bold += r.text;
    }
    EXPECT_EQ(strike, "x");
    EXPECT_EQ(bold, "zvu");

    runs = Markup::Parse("[url=abc]l[/url]n");
    EXPECT_EQ(runs[0].style.url, "abc");
    EXPECT_EQ(runs[1].style.url, "");
}

TEST(MarkupTest, FindSymbolsGivesByteRanges) {
    auto syms = Markup::FindSymbols("\xEA\xB0\x80[FF0000]x[-]");
    ASSERT_EQ(syms.size(), 2u);
    EXPECT_EQ(syms[0].tag, MarkupTag::Color);
    // The leading syllable takes three bytes in UTF-8, so the tag starts at 3; its eight
    // characters put the exclusive end at 11.
    EXPECT_EQ(syms[0].byteBegin, 3u);
    EXPECT_EQ(syms[0].byteEnd, 11u);
    EXPECT_EQ(syms[1].tag, MarkupTag::Pop);
}

} // namespace
