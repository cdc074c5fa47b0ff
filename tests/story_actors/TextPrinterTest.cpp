// The printer stand-in: what it shows, for whom, and how long the reveal
// takes in game time.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::printertest {

// The long cases would take tens of seconds if every open mark read the rest
// of the text again; read once, they take milliseconds.
TEST(TextPrinterTest, VisibleLengthCountsCharactersNotTagsOrBracketedRuns) {
    struct Case {
        std::string text;
        int length;
    };
    constexpr int kLong = 2'000'000;
    std::string tagged;
    for (int i = 0; i < kLong / 4; ++i) tagged += "<b>x";
    const Case cases[] = {
        {"", 0},
        {"Hello", 5},
        {"<b>Hi</b>", 2},
        {"a [wait 1] b", 4},
        {"H\xC3\xA9llo", 5},
        {"a < b", 5},
        {"[unclosed", 9},
        {"a < b <c> d", 4},
        {"[x <y] z>", 3},
        {std::string(kLong, '<'), kLong},
        {std::string(kLong / 2, '[') + std::string(kLong / 2, 'x'), kLong},
        {std::string(kLong, '<') + "\n>", 0},
        {tagged, kLong / 4},
    };
    for (const auto& c : cases) EXPECT_EQ(TextPrinterManager::VisibleLength(c.text), c.length) << c.text.substr(0, 20);
}

TEST(TextPrinterTest, PrintsRevealOverTheDelayPerCharacterAndResetClears) {
    dw::test::CapturedLog log;
    dwtest::StartInEmptyScene();
    auto& engine = *pf::Engine::Current();
    engine.Step(0.02f); // the application runs: routines have their host
    TextPrintersConfiguration config;
    config.PrintDelay = 0.1f;
    TextPrinterManager printers(config);
    EXPECT_EQ(printers.GetActivePrinter(), nullptr);

    auto first = printers.PrintTextAsync("Hello", "Mira", true);
    ASSERT_NE(printers.GetActivePrinter(), nullptr);
    EXPECT_EQ(printers.GetActivePrinter()->LastPrintedText(), "Hello");
    EXPECT_FLOAT_EQ(printers.GetActivePrinter()->PrintDelay(), 0.1f);
    EXPECT_EQ(printers.DefaultPrinter().authorId, "Mira");
    // Five characters take half a second of game time: not over after 0.4 s;
    // over a few frames later (the routine's start and hand-back frames).
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    EXPECT_FALSE(first.IsCompleted());
    for (int i = 0; i < 5 && !first.IsCompleted(); ++i) engine.Step(0.1f);
    EXPECT_TRUE(first.IsCompleted());

    auto second = printers.PrintTextAsync(" world", "", false);
    EXPECT_EQ(printers.GetActivePrinter()->LastPrintedText(), "Hello world");
    for (int i = 0; i < 10 && !second.IsCompleted(); ++i) engine.Step(0.1f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(printers.PrintTextAsync("", "", true).IsCompleted()) << "nothing to reveal";
    EXPECT_EQ(printers.PrintedTexts(), (std::vector<std::string>{"Hello", " world", ""}));

    printers.ResetService();
    EXPECT_EQ(printers.GetActivePrinter(), nullptr);
    EXPECT_TRUE(printers.PrintedTexts().empty());
}

} // namespace Kestrova::printertest
