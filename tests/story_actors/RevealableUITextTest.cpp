// The revealing text over the canvas's deterministic layout (14 px type:
// 7 px a character, 17 px a line): reveal steps, the sliding border, the
// scrolling past the visible-line limit, and texts with nothing to reveal.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "story/actors/printers/RevealableUIText.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::revealtest {

// Drives one RevealableUIText under a canvas through reveal calls and engine steps, and checks
// what it reports against positions worked out from the fixed character size. SetText leaves a
// layout pending until the engine steps, so tests usually go through Show, which does both, and
// then hide or reveal. Reveal calls move an index over visible characters, the step moves the clip
// values sent to the material, and passing the line limit cuts the front off the text itself.
// Error lines from the log collect in a shared list that some tests expect to be empty.
class RevealableUITextTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Screen::SetSize(1280, 720);
        ZuFirebase::SetLineView([this](std::string_view line, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(line);
        });
        pf::SceneObject* canvas = pf::SceneObject::CreateUI("Canvas");
        canvas->AddComponent<pf::canvas::Canvas>();
        pf::SceneObject* object = pf::SceneObject::CreateUI("Text");
        object->SetParentObject(canvas);
        // `kPerLine` characters of one long word fit a line; every line fits the height.
        static_cast<pf::RectTransform*>(object->transform())->SetSizeDelta({7.f * kPerLine, 1000.f});
        text = object->AddComponent<RevealableUIText>();
        engine.Step(0.1f);
    }
    // The view set in SetUp captures this fixture, so it has to be replaced before the fixture is
    // destroyed, or a later log line would write into a dead errors list.
    void TearDown() override { ZuFirebase::SetLineView({}); }
    void Show(const std::string& value) {
        text->SetText(value);
        engine.Step(0.1f);
    }
    // Reads the value the material holds now. During a slide it lags behind CharClipRect(), which
    // already gives the place where the border will end.
    pf::Vector4 Sent(std::string_view property) const { return text->material()->GetVector(property); }

    static constexpr int kPerLine = 20;
    pf::Engine engine;
    RevealableUIText* text = nullptr;
    std::vector<std::string> errors;
};

TEST_F(RevealableUITextTest, CutsCountVisibleCharactersAndKeepTheTagsTheyOpened) {
    struct CutCase {
        const char* text;
        int count;
        const char* expected;
    };
    // A tag pair that closes inside the cut disappears, while one still open at the cut is kept in
    // front of the rest. A newline directly after the cut goes too. Unknown tags are plain text,
    // so cutting 2 from "a<notatag>b" takes 'a' and '<'. The last row cuts three characters of 2,
    // 3 and 4 bytes, nine bytes in all.
    const CutCase cases[] = {
        {"abcdef", 2, "cdef"},
        {"abcdef", 0, "abcdef"},
        {"abc", 5, ""},
        {"<color=#ff0000>abcdef</color>", 2, "<color=#ff0000>cdef</color>"},
        {"<b>ab</b>cd", 2, "cd"},
        {"<b>ab</b>\ncd", 2, "cd"},
        {"<i><b>abc</b>d</i>", 2, "<i><b>c</b>d</i>"},
        {"a<notatag>b", 2, "notatag>b"},
        {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80x", 3, "x"},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(RevealableUIText::CutLeadingVisibleCharacters(c.text, c.count), c.expected) << c.text;
    }
    // With the last argument false, tags count as ordinary characters, so a cut of one takes just
    // the opening '<'.
    EXPECT_EQ(RevealableUIText::CutLeadingVisibleCharacters("<b>ab</b>", 1, false), "b>ab</b>");
    // Counts a, b, the space and c; the tags and the newline add nothing.
    EXPECT_EQ(RevealableUIText::CountVisibleCharacters("<color=red>ab</color>\n c"), 4);
}

TEST_F(RevealableUITextTest, ATextWithNothingToRevealIsFullyRevealedOnceLaidOut) {
    for (const char* blank : {"", "<b></b>", "<color=#ffffff></color>\n"}) {
        Show(blank);
        EXPECT_EQ(text->LastVisibleCharIndex(), -1) << blank;
        text->HideAll();
        EXPECT_FALSE(text->RevealNextChar(0.03f)) << blank;
        EXPECT_EQ(text->LastRevealedVisibleCharIndex(), -1) << blank;
        // Progress stays at 0 although the text counts as fully revealed, so code waiting for the
        // end has to ask IsFullyRevealed() and not compare progress with 1.
        EXPECT_FLOAT_EQ(text->RevealProgress(), 0.f) << blank;
        EXPECT_TRUE(text->IsFullyRevealed()) << blank;
    }
}

TEST_F(RevealableUITextTest, RevealingStepsFromTheFirstVisibleCharacterToTheLast) {
    // Each text sends its clip values to a material of its own.
    EXPECT_NE(text->material(), pf::canvas::Graphic::defaultGraphicMaterial());
    Show("<b>abcd</b>");
    text->HideAll();
    EXPECT_FALSE(text->IsFullyRevealed());
    EXPECT_TRUE(text->RevealNextChar(0.f));
    EXPECT_EQ(text->LastRevealedVisibleCharIndex(), 0);
    EXPECT_EQ(text->GetLastRevealedChar(), u'a');
    const pf::Vector2 afterFirst = text->GetLastRevealedCharPosition();
    EXPECT_TRUE(text->RevealNextChar(0.f));
    const pf::Vector2 afterSecond = text->GetLastRevealedCharPosition();
    EXPECT_FLOAT_EQ(afterSecond.x - afterFirst.x, 7.f);
    EXPECT_FLOAT_EQ(afterSecond.y, afterFirst.y);
    // LineClipRect is relative to the canvas while the character position is in world space, so
    // the parent's position is added before comparing.
    EXPECT_FLOAT_EQ(afterFirst.y, text->LineClipRect()[3] + text->gameObject()->transform()->parent()->Position().y);
    EXPECT_TRUE(text->RevealNextChar(0.f));
    // Progress is the revealed index over the last index: three reveals reach index 2 of 3.
    EXPECT_NEAR(text->RevealProgress(), 2.f / 3.f, 1e-6f);
    EXPECT_TRUE(text->RevealNextChar(0.f));
    EXPECT_EQ(text->GetLastRevealedChar(), u'd');
    EXPECT_TRUE(text->IsFullyRevealed());
    EXPECT_FALSE(text->RevealNextChar(0.f));
    // Half of last index 3 is 1.5, which lands on index 2.
    text->SetRevealProgress(0.5f);
    EXPECT_EQ(text->LastRevealedVisibleCharIndex(), 2);
}

TEST_F(RevealableUITextTest, WhileTheLayoutIsPendingNothingStepsAndRevealAllWaitsForIt) {
    Show("abc");
    text->HideAll();
    text->SetText("abcdef");
    // True here means the reveal is unfinished, not that a character appeared: the index stays at
    // -1 until the new text is laid out.
    EXPECT_TRUE(text->RevealNextChar(0.f));
    EXPECT_EQ(text->LastRevealedVisibleCharIndex(), -1);
    text->RevealAll();
    EXPECT_FALSE(text->IsFullyRevealed());
    engine.Step(0.1f);
    EXPECT_EQ(text->LastVisibleCharIndex(), 5);
    EXPECT_EQ(text->LastRevealedVisibleCharIndex(), 5);
    EXPECT_TRUE(text->IsFullyRevealed());
    text->SetText("abcdef"); // the same text: no layout to wait for
    EXPECT_TRUE(text->IsFullyRevealed());
}

TEST_F(RevealableUITextTest, TheBorderSlidesAcrossEachCharacterOverTheDelayAndJumpsToANewLine) {
    Show(std::string(kPerLine, 'a') + "bb");
    text->HideAll();
    text->RevealNextChar(0.03f);
    text->RevealNextChar(0.03f); // the border is right of character 1, sliding from right of character 0
    const float from = text->CharClipRect()[0] - 7.f;
    // Half of the 0.03 s delay moves the border half a character, 3.5 of 7 px.
    engine.Step(0.015f);
    EXPECT_NEAR(Sent("_CharClipRect").x, from + 3.5f, 1e-3f);
    engine.Step(0.015f);
    EXPECT_NEAR(Sent("_CharClipRect").x, text->CharClipRect()[0], 1e-3f);

    // The 22 characters have last index 21, so 19/21 puts the reveal on index 19, the end of the
    // first line, and the next reveal crosses to the second.
    text->SetRevealProgress(static_cast<float>(kPerLine - 1) / static_cast<float>(kPerLine + 1));
    text->RevealNextChar(0.03f); // the first character of the second line
    engine.Step(0.f);
    const float lineStart = text->LineClipRect()[0];
    EXPECT_NEAR(Sent("_CharClipRect").x, lineStart, 1e-3f);
    EXPECT_FLOAT_EQ(Sent("_CharFadeWidth").x, 0.f);
    EXPECT_LT(text->CharClipRect()[3], text->LineClipRect()[3] + 17.f + 1e-3f);
}

TEST_F(RevealableUITextTest, RevealingAllOfFiveLinesCutsWholeFirstLinesKeepingTheMarkup) {
    std::string body;
    for (char line = 'a'; line < 'a' + 5; ++line) body += std::string(kPerLine, line);
    Show("<color=#ff0000>" + body + "</color>");
    text->RevealAll();
    // Several steps let each cut be laid out again before the result is read.
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    EXPECT_EQ(text->Text(), "<color=#ff0000>" + std::string(kPerLine, 'd') + std::string(kPerLine, 'e') + "</color>");
    EXPECT_TRUE(text->IsFullyRevealed());
    EXPECT_TRUE(errors.empty());
}

TEST_F(RevealableUITextTest, AGradualRevealEndingOnTheFourthLineStartsAgainAtTheTop) {
    std::string body;
    for (char line = 'a'; line < 'a' + 3; ++line) body += std::string(kPerLine, line);
    body += "xyz";
    Show("<b>" + body + "</b>");
    text->HideAll();
    // The 63 calls run without an engine step between them, so the cut happens inside the reveal
    // calls. The 61 cut characters are the three full lines and 'x'.
    for (int i = 0; i < 3 * kPerLine + 3; ++i) text->RevealNextChar(0.f);
    // The last revealed character is visible index 62: 61 are cut.
    EXPECT_EQ(text->Text(), "<b>yz</b>");
    EXPECT_EQ(text->LastRevealedVisibleCharIndex(), 0);
    engine.Step(0.1f);
    EXPECT_EQ(text->LastVisibleCharIndex(), 1);
}

TEST_F(RevealableUITextTest, CuttingStopsAfterThirtyTwoCutsInOnePassWithAnError) {
    pf::SceneObject* narrow = text->gameObject();
    // At 7 px wide each line holds one character, so each cut removes one. After 32 cuts the guard
    // stops the loop and 40 - 32 = 8 characters remain.
    static_cast<pf::RectTransform*>(narrow->transform())->SetSizeDelta({7.f, 1000.f});
    Show(std::string(40, 'n'));
    text->RevealAll();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "[RevealableUIText.UpdateClipRects] Exception Loop Escape");
    EXPECT_EQ(text->Text().size(), 8u);
}

} // namespace Kestrova::revealtest
