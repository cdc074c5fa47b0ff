/*
 * Checks label layout against sizes that can be worked out by hand from a fixed advance and line
 * height per font size. The tests set size, overflow mode and text, then read back the printed
 * size, line count and final font size. In the resizing modes the layout also writes the widget's
 * own size, and a collider can follow it. Others cover fonts, subclass hooks, the font rebuild
 * event, refused input and cloning.
 */
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Font.h"
#include "platform/engine/Instantiate.h"
#include "platform/lib/Exceptions.h"
#include "platform/ui/UiFont.h"

namespace {

using pf::ui::Label;
using pf::ui::LabelOverflow;

class LabelTest : public uicore::CoreFixture {};

// Model: size 16 advances 8 with lines of 19; size 20 advances 10 with lines
// of 23; size 8 advances 4 with lines of 10.
TEST_F(LabelTest, OverflowModesGivePrintedSizeLinesAndFontSize) {
    struct Case {
        const char* name;
        std::string text;
        int fontSize;
        LabelOverflow overflow;
        int width, height;
        // Zero means no limit for either field.
        int overflowWidth, maxLines;
        float printedW, printedH;
        int lines, finalSize;
        int widgetW, widgetH;
    };
    // In "shrink steps down", 11 characters at size 16 are 88 wide, and two wrapped lines are 38
    // tall, too much for 50 x 20; size 8 gives 44 x 10. In "clamp cuts lines", "aa bb" fills the
    // 40 exactly and a second line would need 38 of the 30 available, so "cc" is dropped.
    // Full-width characters advance 20 at size 20, so two fit in 45 and the third wraps.
    const std::vector<Case> cases = {
        {"shrink, fits", "hello world", 16, LabelOverflow::ShrinkContent, 100, 100, 0, 0, 88, 19, 1, 16, 100, 100},
        {"shrink steps down", "hello world", 16, LabelOverflow::ShrinkContent, 50, 20, 0, 0, 44, 10, 1, 8, 50, 20},
        {"shrink for max lines", "aa bb", 20, LabelOverflow::ShrinkContent, 40, 100, 0, 1, 40, 19, 1, 16, 40, 100},
        {"clamp cuts lines", "aa bb cc", 16, LabelOverflow::ClampContent, 40, 30, 0, 0, 40, 19, 1, 16, 40, 30},
        {"clamp keeps size", "hello world", 16, LabelOverflow::ClampContent, 50, 100, 0, 0, 40, 38, 2, 16, 50, 100},
        {"resize freely", "hello\nworld!", 20, LabelOverflow::ResizeFreely, 10, 10, 0, 0, 60, 46, 2, 20, 60, 46},
        {"resize freely wraps at overflow width", "hello world", 20, LabelOverflow::ResizeFreely, 10, 10, 50,
         0, 50, 46, 2, 20, 50, 46},
        {"resize height", "hello world", 20, LabelOverflow::ResizeHeight, 60, 10, 0, 0, 50, 46, 2, 20, 60, 46},
        {"resize height, max lines", "a b c", 20, LabelOverflow::ResizeHeight, 10, 10, 0, 2, 10, 46, 2, 20, 10, 46},
        {"markup takes no room", "[FF0000]abc[-]", 20, LabelOverflow::ResizeFreely, 10, 10, 0, 0, 30, 23, 1, 20, 30,
         23},
        {"empty text keeps the minimum size", "", 20, LabelOverflow::ResizeFreely, 10, 10, 0, 0, 0, 0, 0, 20, 2, 2},
        {"full-width text", "\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80", 20, LabelOverflow::ResizeHeight, 45, 10, 0, 0,
         40, 46, 2, 20, 45, 46},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = MakeWidget<Label>("L", nullptr, c.width, c.height);
        label->SetFontSize(c.fontSize);
        label->SetOverflowWidth(c.overflowWidth);
        label->SetMaxLineCount(c.maxLines);
        // The limits and the mode are set before the text, so the layout done in SetText already
        // works with all of them.
        label->SetOverflow(c.overflow);
        label->SetText(c.text);
        // Read the widget's size first: resizing modes must have updated it
        // inside SetText already.
        EXPECT_EQ(label->Width(), c.widgetW);
        EXPECT_EQ(label->Height(), c.widgetH);
        EXPECT_FLOAT_EQ(label->PrintedSize().x, c.printedW);
        EXPECT_FLOAT_EQ(label->PrintedSize().y, c.printedH);
        EXPECT_EQ(label->LineCount(), c.lines);
        EXPECT_EQ(label->FinalFontSize(), c.finalSize);
    }
}

TEST_F(LabelTest, ClampShowsTheLinesThatFitAndEncodingCanBeOff) {
    Label* label = MakeWidget<Label>("L", nullptr, 40, 30);
    label->SetFontSize(16);
    label->SetOverflow(LabelOverflow::ClampContent);
    label->SetText("[FF0000]aa[-] bb cc");
    // The colour tags take no room but stay in the processed text; only the visible text leaves
    // them out.
    EXPECT_EQ(label->ProcessedText(), "[FF0000]aa[-] bb");
    EXPECT_EQ(label->VisibleText(), "aa bb");

    label->SetOverflow(LabelOverflow::ResizeFreely);
    label->SetSupportEncoding(false);
    label->SetText("[b]x");
    // With encoding off the tag is ordinary text: four characters of 8 give 32.
    EXPECT_FLOAT_EQ(label->PrintedSize().x, 32.f);
    EXPECT_EQ(label->VisibleText(), "[b]x");
}

TEST_F(LabelTest, RelayoutsWhenTheWidthChanges) {
    Label* label = MakeWidget<Label>("L", nullptr, 200, 100);
    label->SetFontSize(20);
    label->SetOverflow(LabelOverflow::ResizeHeight);
    label->SetText("hello world");
    // 11 characters of 10 are 110 wide and fit in 200 on one line of 23. At width 60 only "hello"
    // fits the first line, so the height doubles to 46.
    EXPECT_EQ(label->Height(), 23);
    label->SetWidth(60);
    label->ProcessText();
    EXPECT_EQ(label->LineCount(), 2);
    EXPECT_EQ(label->Height(), 46);
}

TEST_F(LabelTest, ColliderFollowsTheNewSize) {
    Label* label = MakeWidget<Label>("L", nullptr, 10, 10);
    auto* box = label->gameObject()->AddComponent<pf::BoxCollider>();
    // Switched on before the text is set, so the resize to 4 x 10 by 23 reaches the collider too.
    label->autoResizeBoxCollider = true;
    label->SetFontSize(20);
    label->SetOverflow(LabelOverflow::ResizeFreely);
    label->SetText("abcd");
    EXPECT_FLOAT_EQ(box->Size().x, 40.f);
    EXPECT_FLOAT_EQ(box->Size().y, 23.f);
}

TEST_F(LabelTest, FontsGiveDefaultSizesAndLineHeights) {
    Label* label = MakeWidget<Label>("L", nullptr, 10, 10);
    label->SetOverflow(LabelOverflow::ResizeFreely);
    label->SetText("ab\ncd");
    EXPECT_FLOAT_EQ(label->PrintedSize().y, 38.f);   // no font: 16

    auto* bitmap = pf::ui::UiFont::CreateBitmap("Numbers", "Atlas", "NumberFont", 20, 30);
    label->SetBitmapFont(bitmap);
    // No font size has been set on the label, so it takes the font's own 20.
    EXPECT_EQ(label->FinalFontSize(), 20);
    EXPECT_FLOAT_EQ(label->PrintedSize().x, 20.f);
    EXPECT_FLOAT_EQ(label->PrintedSize().y, 60.f);   // the font's own line height
    label->SetFontSize(40);
    // Two lines of 30, doubled because 40 is twice the font's size of 20.
    EXPECT_FLOAT_EQ(label->PrintedSize().y, 120.f);  // scaled with the size

    auto* ttf = pf::Font::Create("Google", 24);
    // Zero gives up the explicit size, so the next font's default of 24 applies.
    label->SetFontSize(0);
    label->SetTrueTypeFont(ttf);                      // wins over the bitmap font
    EXPECT_EQ(label->FinalFontSize(), 24);
    EXPECT_FLOAT_EQ(label->PrintedSize().y, 2.f * pf::Font::LineHeightAt(24));
}

// Counts the two hooks and rewrites a text starting with '#' when enabled, standing in for a label
// that replaces a key.
class HookLabel : public Label {
public:
    int textChanges = 0;
    int enables = 0;
    void OnEnable() override {
        Label::OnEnable();
        ++enables;
        // SetText here calls OnTextChanged a second time. The '#' is gone afterwards, so enabling
        // the label again leaves "key" alone. The empty check must come before reading the first
        // character.
        if (!Text().empty() && Text()[0] == '#') SetText(Text().substr(1));
    }

protected:
    void OnTextChanged() override { ++textChanges; }
};

TEST_F(LabelTest, HooksForTheGameLabel) {
    pf::SceneObject* o = pf::SceneObject::Create("L");
    // Inactive before the component is added, so OnEnable waits until the text is set; the change
    // hook runs on the inactive label all the same.
    o->SetActive(false);
    auto* label = o->AddComponent<HookLabel>();
    label->SetText("#key");
    EXPECT_EQ(label->textChanges, 1);
    o->SetActive(true);
    EXPECT_EQ(label->enables, 1);
    EXPECT_EQ(label->Text(), "key");
    EXPECT_EQ(label->textChanges, 2);
    label->SetText("key");   // same text: no change
    EXPECT_EQ(label->textChanges, 2);
}

TEST_F(LabelTest, FontTextureRebuiltMarksItsLabels) {
    auto* font = pf::Font::Create("F", 16);
    auto* other = pf::Font::Create("G", 16);
    Label* a = MakeWidget<Label>("A");
    Label* b = MakeWidget<Label>("B");
    a->SetTrueTypeFont(font);
    b->SetTrueTypeFont(other);
    // Both layouts are brought up to date first, so a label that needs processing afterwards was
    // marked by the notification.
    a->ProcessText();
    b->ProcessText();
    int raised = 0;
    // Adds one only when the event carries this font, so the count also checks the argument.
    auto token = Label::onFontTextureRebuilt().Add([&](const pf::Font* f) { raised += f == font; });
    Label::NotifyFontTextureRebuilt(font);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(a->NeedsProcessing());
    EXPECT_FALSE(b->NeedsProcessing());
    // The event is shared by all labels and the handler refers to a local, so it has to be removed
    // before the test returns.
    Label::onFontTextureRebuilt().Remove(token);
}

TEST_F(LabelTest, InvalidUtf8IsRefusedAndTheOldTextKept) {
    Label* label = MakeWidget<Label>("L");
    label->SetText("ok");
    // The length of 5 covers "bad" and two bytes that don't form a valid UTF-8 sequence.
    EXPECT_THROW(label->SetText(std::string("bad\xE0\x80", 5)), pf::DecoderFallbackException);
    EXPECT_EQ(label->Text(), "ok");
}

TEST_F(LabelTest, WrapAndOffsetToFit) {
    Label* label = MakeWidget<Label>("L", nullptr, 40, 19);
    label->SetFontSize(16);
    std::string shown;
    // The height of 19 holds one line of size 16. The result is false because "cc" is left over,
    // yet the part that fits is still written out.
    EXPECT_FALSE(label->Wrap("aa bb cc", &shown));
    EXPECT_EQ(shown, "aa bb");
    // The last argument replaces the label's height: the two lines need 38, which 60 allows.
    EXPECT_TRUE(label->Wrap("aa bb cc", &shown, 60));
    EXPECT_EQ(shown, "aa bb cc");
    // 40 px hold 5 characters: the last five of eight start at unit 3.
    EXPECT_EQ(label->CalculateOffsetToFit("abcdefgh"), 3);
    // Three characters fit within the width, so nothing has to be skipped.
    EXPECT_EQ(label->CalculateOffsetToFit("abc"), 0);
}

TEST_F(LabelTest, ClonesAndShowsInTheHeadlessView) {
    Label* label = MakeWidget<Label>("Title");
    label->SetFontSize(30);
    label->SetOverflow(LabelOverflow::ClampContent);
    label->SetEffectStyle(pf::ui::LabelEffect::Outline8);
    label->SetText("[FF0000]Hi[-]");
    pf::SceneObject* copy = pf::Instantiate(label->gameObject());
    auto* cl = copy->GetComponent<Label>();
    ASSERT_NE(cl, nullptr);
    EXPECT_EQ(cl->Text(), "[FF0000]Hi[-]");
    EXPECT_EQ(cl->FontSize(), 30);
    EXPECT_EQ(cl->Overflow(), LabelOverflow::ClampContent);
    EXPECT_EQ(cl->EffectStyle(), pf::ui::LabelEffect::Outline8);
    // The view prints the stored text, with its colour tags still in it.
    EXPECT_NE(pf::HeadlessView::Render().find("Label \"[FF0000]Hi[-]\""), std::string::npos)
        << pf::HeadlessView::Render();
}

} // namespace
