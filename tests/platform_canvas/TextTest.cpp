/*
 * Tests the Text component on a real canvas: which settings it hands to its generator, what sizes
 * it reports to layout, and what it does with text that cannot be decoded. A label made by
 * MakeText is laid out when the canvases are rebuilt, either by ForceUpdateCanvases or by a Step.
 * Only after that does the cached generator, which Starts reads, describe the new text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Log.h"

using namespace pf;
using namespace pf::canvas;
using canvastest::CanvasFixture;

namespace {
class TextTest : public CanvasFixture {
protected:
    // The size is in canvas units. Nothing here lays the text out, so callers force a rebuild
    // before they look at the cached lines.
    Text* MakeText(Vector2 size, const std::string& value, int fontSize = 10) {
        auto* t = MakeRect("Label", root, {400, 300}, size)->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(value);
        return t;
    }
    // Index of the first character of each line, in UTF-16 units, from the last layout.
    static std::vector<int> Starts(const Text& t) {
        std::vector<int> out;
        for (const auto& line : t.cachedTextGenerator().lines()) out.push_back(line.startCharIdx);
        return out;
    }
};
} // namespace

TEST_F(TextTest, LinesWrapAtTheRectWidth) {
    // Size 10: every Latin character is 5 wide, Hangul 10.
    struct Case {
        float width;
        std::string text;
        std::vector<int> starts;
    } cases[] = {
        {1000, "aaaa bbbb cccc", {0}},
        {50, "aaaa bbbb cccc", {0, 10}},
        {30, "aaaa bbbb cccc", {0, 5, 10}},
        {1000, "ab\ncd", {0, 3}},
        // Full-width characters break anywhere; indexes are UTF-16 units.
        {20, "\xED\x95\x9C\xEA\xB8\x80\xED\x95\x9C", {0, 2}},
        {1000, "\xF0\x9F\x98\x80\n" "a", {0, 3}},
    };
    // The Latin text is 14 x 5 = 70 wide. At 50, "aaaa bbbb " takes exactly 50 and the next line
    // starts at 10; at 30 only one word fits. In the emoji case the pair and the line feed are
    // three units, so a starts at 3.
    for (const Case& c : cases) {
        Text* t = MakeText({c.width, 500}, c.text);
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Starts(*t), c.starts) << c.text << " in " << c.width;
        Destroy(t->gameObject());
        Step();
    }
}

TEST_F(TextTest, GenerationUsesTheCanvasScaleFactor) {
    canvas->SetScaleFactor(2.f);
    // At scale 1 the same label breaks into three lines, at 0, 5 and 10, as the table above shows.
    Text* t = MakeText({30, 500}, "aaaa bbbb cccc");
    Canvas::ForceUpdateCanvases();
    // 30 units are 60 pixels at scale 2: two words fit a line.
    EXPECT_EQ(Starts(*t), (std::vector<int>{0, 10}));
    EXPECT_FLOAT_EQ(t->pixelsPerUnit(), 2.f);
}

TEST_F(TextTest, PreferredSizesComeFromTheGenerator) {
    Text* t = MakeText({50, 500}, "aaaa bbbb cccc");
    // All 14 characters on one line, regardless of the rect's width of 50.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 70.f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(t->rectTransform()), 70.f);
    // Wrapped at the rect's 50: two lines of 12.
    EXPECT_FLOAT_EQ(t->preferredHeight(), 24.f);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* t = MakeText({100, 30}, "aaaa bbbb cccc", 10);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(4);
    t->SetResizeTextMaxSize(40);
    Canvas::ForceUpdateCanvases();
    // Strictly between the bounds at the top end, so the search was limited by the rect and not by
    // the maximum. The 0.001 on the height allows for rounding.
    int used = t->fontSizeUsedForBestFit();
    EXPECT_GE(used, 4);
    EXPECT_LT(used, 40);
    EXPECT_TRUE(t->cachedTextGenerator().characterCountVisible() == 14 ||
                t->cachedTextGenerator().characterCountVisible() == 12); // spaces at line ends may count out
    EXPECT_LE(t->cachedTextGenerator().rectExtents().height, 30.001f);
    // One size up would not have fitted.
    TextGenerator probe;
    TextGenerationSettings s = t->GetGenerationSettings({100, 30});
    s.fontSize = used + 1;
    // A refused layout and one taller than the rect both count as not fitting.
    bool fits = probe.Populate(t->text(), s) && probe.rectExtents().height <= 30.001f;
    EXPECT_FALSE(fits);
}

TEST_F(TextTest, InvalidUtf8IsLoggedInThePassAndKeepsTheOldLayout) {
    Text* t = MakeText({200, 50}, "fine");
    Canvas::ForceUpdateCanvases();
    std::vector<std::string> errors;
    // The handler refers to a local vector, so it is removed before the test ends.
    auto id = AddLogHandler([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Exception || type == LogType::Error) errors.push_back(text);
    });
    t->SetText(std::string("\xFF\xFE", 2));
    Step();
    RemoveLogHandler(id);
    // One error and no pending rebuild: the failed label is not tried again pass after pass. The
    // generator still holds the 4 characters of "fine".
    EXPECT_EQ(errors.size(), 1u);
    // With no error logged this compares npos with itself and fails, where indexing an empty
    // vector would be undefined.
    EXPECT_NE(errors.empty() ? std::string::npos : errors[0].find("DecoderFallback"), std::string::npos);
    EXPECT_FALSE(Canvas::RebuildPending());
    EXPECT_EQ(t->cachedTextGenerator().characterCount(), 4);
}
