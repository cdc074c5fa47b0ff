/*
 * Pins how HTML colour text becomes a Color32 and back: short, long and named forms parse,
 * malformed text gives an empty result, and printing or converting keeps the bytes.
 */
#include "platform/lib/Color.h"

#include <gtest/gtest.h>

using pf::Color32;

TEST(HtmlColor, ParsesEveryAcceptedShape) {
    struct Case { const char* text; Color32 expected; };
    const Case cases[] = {
        {"#F80", {0xFF, 0x88, 0x00, 0xFF}},
        {"#f80c", {0xFF, 0x88, 0x00, 0xCC}},
        {"#12ab9F", {0x12, 0xAB, 0x9F, 0xFF}},
        {"#7D73AD80", {0x7D, 0x73, 0xAD, 0x80}},
        {"teal", {0x00, 0x80, 0x80, 0xFF}},
        {"DarkBlue", {0x00, 0x00, 0xA0, 0xFF}},
        {"grey", {0x80, 0x80, 0x80, 0xFF}},
    };
    for (const auto& c : cases) {
        auto parsed = pf::TryParseHtmlColor(c.text);
        // The fatal assert ends the test before the dereference below can touch an empty result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(HtmlColor, RejectsWhatTheEngineRejects) {
    for (const char* text : {"", "#", "FF0000", "#12345", "#1234567", "#GG0000", "gray ", "#FF00001"})
        EXPECT_FALSE(pf::TryParseHtmlColor(text)) << '"' << text << '"';
}

TEST(HtmlColor, PrintsUpperCaseHexAndConvertsBytesBothWays) {
    Color32 c{0x0A, 0xBC, 0xFF, 0x80};
    EXPECT_EQ(pf::ToHtmlStringRGB(c), "0ABCFF");
    EXPECT_EQ(pf::ToHtmlStringRGBA(c), "0ABCFF80");
    EXPECT_EQ(pf::Color::FromColor32(c).ToColor32(), c);
    // Out-of-range channels clamp, -0.5 to 0 and 2.0 to 255; 0.5 scales to 127.5 and rounds to
    // 128.
    EXPECT_EQ((pf::Color{-0.5f, 2.0f, 0.5f, 1.0f}.ToColor32()), (Color32{0, 255, 128, 255}));
}
