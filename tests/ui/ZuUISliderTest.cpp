// The gauge bar on the manual clock: its label and bar for a value, the
// animated change frame by frame, the gradient that fills in with the value
// and the thumb's collider.
#include "ui/widgets/ZuUISlider.h"

#include <gtest/gtest.h>

#include <string>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"
#include "ui/UiRegistration.h"

namespace {

const pf::Color kTop{0.0f, 0.0f, 1.0f, 1.0f};
const pf::Color kBottom{1.0f, 0.0f, 0.0f, 1.0f};

// Builds one slider under the fixture's root for each test and collects the log lines written
// meanwhile. The tests drive the slider through its own calls and use Step to move frames, so an
// animation advances only when a test steps.
class ZuUISliderTest : public uiinput::InputFixture {
protected:
    ZuUISliderTest() {
        // The callback captures this fixture, so the destructor has to replace it with an empty
        // one. Otherwise a line logged after the test would write into a destroyed vector. Setup
        // may already have logged something, which is why tests that count lines clear the list
        // first.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        RegisterUi();
        // Built as a template, so the slider wakes with its foreground in place.
        pf::RegisterTemplate("Test_Slider", [](pf::SceneObject& bar) {
            auto* back = bar.AddComponent<pf::ui::Sprite>();
            back->SetDimensions(300, 20);
            auto* fore = pf::CreateChild(bar, "Foreground")->AddComponent<pf::ui::Sprite>();
            fore->SetDimensions(300, 20);
            fore->SetApplyGradient(true);
            fore->SetGradientTop(kTop);
            fore->SetGradientBottom(kBottom);
            pf::SceneObject* thumb = pf::CreateChild(bar, "Thumb");
            thumb->AddComponent<pf::ui::Sprite>()->SetDimensions(20, 20);
            // The collider sits on a child of the thumb rather than on the thumb itself, so the
            // collider test proves that the search goes down the hierarchy.
            pf::CreateChild(*thumb, "Hit")->AddComponent<pf::BoxCollider2D>();
            pf::CreateChild(bar, "Label_Value")->AddComponent<pf::ui::Label>();
            auto* slider = bar.AddComponent<ZuUISlider>();
            slider->foregroundWidget = pf::Ref<pf::ui::Widget>(fore);
            slider->backgroundWidget = pf::Ref<pf::ui::Widget>(back);
            slider->thumb = pf::Ref<pf::ui::Widget>(thumb->GetComponent<pf::ui::Sprite>());
        });
        pf::SceneObject* bar = pf::BuildTemplate(pf::Resources::Load<pf::Template>("Test_Slider"), root);
        slider = bar->GetComponent<ZuUISlider>();
        slider->SetLabel("Label_Value");
        Step();
    }
    ~ZuUISliderTest() override { ZuFirebase::SetLineView({}); }

    std::string LabelText() const { return slider->p_label()->Text(); }
    pf::ui::Sprite* Foreground() const { return dynamic_cast<pf::ui::Sprite*>(slider->foregroundWidget.Get()); }

    ZuUISlider* slider = nullptr;
    std::vector<std::string> lines;
};

TEST_F(ZuUISliderTest, AValueShowsAsWholeNumbersWithGroupSeparatorsAndFillsTheBar) {
    // Each row gives the input, whether the clamping call is used, and the expected label and bar
    // fill. With 120 of 100, AutoSetUI limits the value itself and the label reads 100, while
    // SetUI keeps 120 in the label and only the bar stops at 1.
    struct Case {
        float value, max;
        bool clamp;
        const char* label;
        float bar;
    };
    const Case cases[] = {
        {1234.6f, 5000.0f, false, "1,235 / 5,000", 1234.6f / 5000.0f},
        {120.0f, 100.0f, true, "100 / 100", 1.0f},
        {-5.0f, 100.0f, true, "0 / 100", 0.0f},
        {100.0f, 100.0f, true, "100 / 100", 1.0f},
        {0.0f, 100.0f, true, "0 / 100", 0.0f},
        {120.0f, 100.0f, false, "120 / 100", 1.0f}, // the kit holds the bar at full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.clamp)
            slider->AutoSetUI(c.value, c.max);
        else
            slider->SetUI(c.value, c.max);
        EXPECT_EQ(LabelText(), c.label);
        EXPECT_FLOAT_EQ(slider->Value(), c.bar);
    }
}

TEST_F(ZuUISliderTest, TheBottomGradientBlendsFromTheTopColourWhenEmptyToTheLaidOutColourWhenFull) {
    EXPECT_TRUE(slider->_flowGradinetColor);
    slider->AutoSetUI(0.0f, 100.0f);
    EXPECT_EQ(Foreground()->GradientBottom(), kTop) << "an empty bar is one flat colour";
    slider->AutoSetUI(25.0f, 100.0f);
    // A quarter of the way from blue to red: red is 0 + 0.25 * (1 - 0) = 0.25 and blue is 1 + 0.25
    // * (0 - 1) = 0.75.
    EXPECT_EQ(Foreground()->GradientBottom(), (pf::Color{0.25f, 0.0f, 0.75f, 1.0f}));
    slider->AutoSetUI(100.0f, 100.0f);
    EXPECT_EQ(Foreground()->GradientBottom(), kBottom);
}

TEST_F(ZuUISliderTest, AnAnimatedChangeBlendsFromTheValueShownLastAndEndsExactlyOnTheTarget) {
    // The three-argument form takes start, target and maximum and runs over 0.75 s, unlike the
    // two-argument form, which shows its value at once.
    slider->SetUI(0.0f, 50.0f, 100.0f);
    EXPECT_EQ(LabelText(), "") << "the first step waits for the next frame";
    // Frame by frame as the routine computes it, in single precision: the
    // summed frame times decide the last frame, not a count of frames.
    float shown = 0.0f;
    float elapsed = 0.0f;
    int frame = 0;
    while (elapsed < 0.75f) {
        Step();
        ++frame;
        elapsed += 1.0f / 60.0f;
        // Each step blends from the value shown last, not from the start, so the curve runs ahead
        // of a straight line. The first frame gives 50 * (1/60) / 0.75 = 1.11, the second adds
        // 0.044 of the remaining 48.89 and gives about 3.28. On the last frame the factor reaches
        // 1.
        shown = pf::Mathf::Lerp(shown, 50.0f, elapsed / 0.75f);
        ASSERT_EQ(LabelText(), pf::Format("{0:N0} / {1:N0}", shown, 100.0f)) << "frame " << frame;
        ASSERT_FLOAT_EQ(slider->Value(), shown / 100.0f) << "frame " << frame;
        // The routine ends within the frame that reaches 0.75 s, so it can be expected to run only
        // while the sum is still below that.
        if (elapsed < 0.75f) {
            ASSERT_TRUE(slider->p_cachedData()->routine) << "still running before 0.75 s, frame " << frame;
        }
    }
    // 0.75 s is 45 frames of 1/60 s, but rounding in the float sum may leave it just short and
    // need one more, hence a lower bound and not an exact count.
    EXPECT_GE(frame, 45);
    EXPECT_EQ(LabelText(), "50 / 100");
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f) << "the last step lands on the target exactly";
    EXPECT_FALSE(slider->p_cachedData()->routine);
    // Both cached values go back to 0 at the end, so a finished run leaves nothing for a later
    // change to continue from.
    EXPECT_EQ(slider->p_cachedData()->currentValue, 0.0f);
    EXPECT_EQ(slider->p_cachedData()->toValue, 0.0f);
    Step(10);
    EXPECT_EQ(LabelText(), "50 / 100");
}

TEST_F(ZuUISliderTest, ASecondAnimatedChangeContinuesFromTheValueShownNotFromItsStart) {
    slider->SetUI(0.0f, 50.0f, 100.0f);
    Step(13); // about 0.2 s
    const float shown = slider->p_cachedData()->currentValue;
    // Guards the comparison below. Starting again from 0 towards 80, even two steps would reach
    // only about 5.3, so a value above 10 tells continuing apart from restarting.
    ASSERT_GT(shown, 10.0f);
    slider->SetUI(0.0f, 80.0f, 100.0f);
    Step(2); // the new routine's wait, then its first step
    EXPECT_GT(slider->p_cachedData()->currentValue, shown) << "no jump back to 0";
    Step(47); // past the end of the 0.75 s
    EXPECT_EQ(LabelText(), "80 / 100");
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
}

TEST_F(ZuUISliderTest, AHiddenSliderStopsItsAnimationAndTheNextOneContinuesFromTheValueShown) {
    slider->SetUI(0.0f, 50.0f, 100.0f);
    Step(13);
    const std::string shownText = LabelText();
    const float shown = slider->p_cachedData()->currentValue;
    slider->gameObject()->SetActive(false);
    // Sixty frames are a full second, longer than the whole animation, so a routine that kept
    // running while hidden would have changed the label by now.
    Step(60);
    slider->gameObject()->SetActive(true);
    EXPECT_EQ(LabelText(), shownText) << "stopped while hidden";
    slider->SetUI(0.0f, 50.0f, 100.0f);
    Step(2);
    // The start of 0 passed to SetUI is ignored here too: the value reached before hiding is kept
    // and the new run goes on from it.
    EXPECT_GT(slider->p_cachedData()->currentValue, shown);
    Step(47); // past the end of the 0.75 s
    EXPECT_EQ(LabelText(), "50 / 100");
}

TEST_F(ZuUISliderTest, APlainSetUIDuringAnAnimationIsOverwrittenByIt) {
    slider->SetUI(0.0f, 50.0f, 100.0f);
    Step(5);
    // The plain form does not stop the running routine. Its 90 shows at once and lasts until the
    // next frame, when the routine writes its own value again.
    slider->SetUI(90.0f, 100.0f);
    EXPECT_EQ(LabelText(), "90 / 100");
    Step();
    EXPECT_NE(LabelText(), "90 / 100");
    Step(47); // past the end of the 0.75 s
    EXPECT_EQ(LabelText(), "50 / 100");
}

TEST_F(ZuUISliderTest, ZeroOverZeroLeavesTheBarAsItIsAndLogs) {
    slider->SetUI(30.0f, 100.0f);
    lines.clear();
    // Zero divided by zero has no ratio to show, so the label changes but the bar keeps the 0.3
    // set by 30 of 100, and exactly one line is logged.
    slider->SetUI(0.0f, 0.0f);
    EXPECT_EQ(LabelText(), "0 / 0");
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ZuUISlider"), std::string::npos);
}

TEST_F(ZuUISliderTest, TheThumbColliderIsFoundBelowTheThumbAndSwitchesTheDrag) {
    pf::Collider2D* collider = nullptr;
    ASSERT_TRUE(slider->TryGetThumbCollider(collider));
    EXPECT_EQ(collider->gameObject()->Name(), "Hit");
    slider->SetEnableThumb(false);
    EXPECT_FALSE(collider->Enabled());
    slider->SetEnableThumb(true);
    EXPECT_TRUE(collider->Enabled());

    // With the thumb reference emptied, a new search would have nowhere to start, so getting the
    // same collider shows that the first result is kept.
    slider->thumb = {};
    EXPECT_EQ(slider->GetThumbCollider(), collider) << "cached";
}

TEST_F(ZuUISliderTest, AMissingLabelIsLoggedByNameAndTheBarStillMoves) {
    lines.clear();
    slider->SetLabel("Label_Missing");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Label_Missing"), std::string::npos);
    // The line names both the label searched for and the slider's object, which tells a reader of
    // the log where the name is missing.
    EXPECT_NE(lines[0].find(slider->gameObject()->Name()), std::string::npos);
    slider->AutoSetUI(40.0f, 100.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
}

} // namespace
