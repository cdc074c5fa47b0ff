/*
 * Checks that ColorHandler turns "#rrggbb" and "#rrggbbaa" text into colours, and that its named
 * constants parse to the digits they contain. Malformed text gives a fully transparent black
 * instead of an error.
 */
#include "ui/studio/ColorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Goes through Color32, so expected values can be written as bytes: "b1" is 11 * 16 + 1 = 177.
pf::Color Bytes(int r, int g, int b, int a) {
    return pf::Color::FromColor32(
        pf::Color32{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a)});
}

TEST(ColorHandlerTest, ParsesHtmlColoursAndGivesTransparentBlackOtherwise) {
    struct Case {
        const char* text;
        pf::Color expected;
    };
    // Alpha is 0 as well, which keeps a failed parse apart from "#000000", whose alpha is 255.
    const pf::Color none{0.f, 0.f, 0.f, 0.f};
    const std::vector<Case> cases = {
        {"#b12323", Bytes(177, 35, 35, 255)},
        {"#09538C", Bytes(9, 83, 140, 255)},
        {"#b1232380", Bytes(177, 35, 35, 128)},
        {"#000000", Bytes(0, 0, 0, 255)},
        {"#ffffff", Bytes(255, 255, 255, 255)},
        {"b12323", none},
        {"#b1232", none},
        {"#gggggg", none},
        {"", none},
        {"#", none},
    };
    // Six digits imply alpha 255, while eight carry their own. The failing inputs lack the '#',
    // have a wrong digit count or use letters beyond f.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorHandler::HexadecimalToColor(c.text), c.expected);
    }
}

TEST(ColorHandlerTest, EveryNamedColourIsItsOwnDigits) {
    const std::vector<const char*> named = {
        ColorHandler::HEX_dee9f5, ColorHandler::HEX_d2dee9, ColorHandler::HEX_646464, ColorHandler::HEX_8c8c8c,
        ColorHandler::HEX_03080c, ColorHandler::HEX_81c5fe, ColorHandler::HEX_77B4E0, ColorHandler::HEX_3997e0,
        ColorHandler::HEX_4196d8, ColorHandler::HEX_3580c7, ColorHandler::HEX_8bb7c7, ColorHandler::HEX_2380b1,
        ColorHandler::HEX_b12323, ColorHandler::HEX_09538C,
    };
    for (const char* text : named) {
        SCOPED_TRACE(text);
        // Skips the '#'. The size check must come before the substr calls, which need six digits.
        const std::string digits(text + 1);
        ASSERT_EQ(digits.size(), 6u);
        const int r = std::stoi(digits.substr(0, 2), nullptr, 16);
        const int g = std::stoi(digits.substr(2, 2), nullptr, 16);
        const int b = std::stoi(digits.substr(4, 2), nullptr, 16);
        EXPECT_EQ(ColorHandler::HexadecimalToColor(text), Bytes(r, g, b, 255));
    }
}

} // namespace
