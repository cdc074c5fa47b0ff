// The tint animation: runs from the widget's colour of the moment to the
// target in a straight line, on unscaled time unless told otherwise; a
// target written as a field (as clips do) starts a run too; at rest the
// widget is left alone; no widget is one warning.
#include "VisualFixture.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureColorAnimation.h"
#include "platform/ui/TextureWidget.h"

using namespace pf;
using namespace pf::ui;

namespace {

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
// The alpha differs from the other colours, so a run to or from blue also shows that alpha is
// blended.
constexpr Color kBlue{0.f, 0.f, 1.f, 0.5f};
constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};

class TextureColorAnimationTest : public uivisual::VisualFixture {
protected:
    // A texture widget tinted red with the animation beside it, one second
    // long, settled at red (so the tests start from rest).
    TextureColorAnimation* MakeTint() {
        SceneObject* o = SceneObject::Create("Glow");
        widget = o->AddComponent<TextureWidget>();
        widget->SetColor(kRed);
        auto* tint = o->AddComponent<TextureColorAnimation>();
        tint->duration = 1.f;
        tint->SetColor(kRed);
        // Four quarter-second updates cover the one-second run that SetColor may have started.
        Step(4);
        return tint;
    }
    // Compares by channel with a small tolerance, for blended values in mid-run; end colours are
    // mostly compared exactly instead.
    static void ExpectColor(Color actual, Color expected, const char* why = "") {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f) << why;
        EXPECT_NEAR(actual.g, expected.g, 1e-5f) << why;
        EXPECT_NEAR(actual.b, expected.b, 1e-5f) << why;
        EXPECT_NEAR(actual.a, expected.a, 1e-5f) << why;
    }
    TextureWidget* widget = nullptr;
};

TEST_F(TextureColorAnimationTest, ATintRunsInAStraightLineToItsTargetAndThenLeavesTheWidgetAlone) {
    TextureColorAnimation* tint = MakeTint();
    ASSERT_FALSE(tint->IsAnimating());
    tint->SetColor(kBlue);
    // With a positive duration SetColor leaves the widget as it is; the first change comes with
    // the next update.
    ExpectColor(widget->GetColor(), kRed);
    for (float t : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(t);
        Step();
        // At t = 0.25 this is 0.75, 0, 0.25, 0.875: alpha falls from 1 to 0.5, hence the half
        // weight.
        ExpectColor(widget->GetColor(), Color{1.f - t, 0.f, t, 1.f - 0.5f * t});
        EXPECT_TRUE(tint->IsAnimating());
    }
    Step();
    EXPECT_EQ(widget->GetColor(), kBlue) << "the end is the target exactly";
    EXPECT_FALSE(tint->IsAnimating());
    EXPECT_FLOAT_EQ(tint->Progress(), 1.f);

    // At rest a tint set by other code stays; the same target again starts
    // over from that tint.
    widget->SetColor(kWhite);
    Step(2);
    EXPECT_EQ(widget->GetColor(), kWhite);
    tint->SetColor(kBlue);
    Step(2);
    ExpectColor(widget->GetColor(), Color{0.5f, 0.5f, 1.f, 0.75f});
}

TEST_F(TextureColorAnimationTest, AFieldWrittenByAClipStartsARunAndAZeroDurationAppliesAtOnce) {
    TextureColorAnimation* tint = MakeTint();
    tint->color = kBlue;
    Step();
    ExpectColor(widget->GetColor(), Color{0.75f, 0.f, 0.25f, 0.875f}, "the update that sees the field counts");
    tint->color = kWhite;
    Step();
    // The new run starts from 0.75, 0, 0.25, 0.875 and goes a quarter of the way to white: red
    // 0.75 + 0.25 x 0.25 = 0.8125, blue 0.25 + 0.75 x 0.25 = 0.4375.
    ExpectColor(widget->GetColor(), Color{0.8125f, 0.25f, 0.4375f, 0.90625f}, "from where the widget was");

    // Zero and negative durations both mean no run. SetColor applies the target before it returns,
    // while a written field is noticed at the next update.
    for (float duration : {0.f, -1.f}) {
        SCOPED_TRACE(duration);
        tint->duration = duration;
        tint->SetColor(kRed);
        EXPECT_EQ(widget->GetColor(), kRed) << "inside SetColor";
        EXPECT_FALSE(tint->IsAnimating());
        tint->color = kBlue;
        Step();
        EXPECT_EQ(widget->GetColor(), kBlue);
    }
}

TEST_F(TextureColorAnimationTest, TimeIsUnscaledUnlessToldAndAHiddenTintWaits) {
    TextureColorAnimation* tint = MakeTint();
    Time::SetTimeScale(0.f);
    tint->SetColor(kWhite);
    Step(2);
    ExpectColor(widget->GetColor(), Color{1.f, 0.5f, 0.5f, 1.f}, "paused time does not hold it");

    // The clock is switched in mid-run: the half already covered is kept, and with the time scale
    // at 0 nothing is added.
    tint->ignoreTimeScale = false;
    Step(2);
    ExpectColor(widget->GetColor(), Color{1.f, 0.5f, 0.5f, 1.f}, "scaled: held");
    // At double speed one quarter-second update counts as half a second, just what the run still
    // lacked.
    Time::SetTimeScale(2.f);
    Step();
    EXPECT_EQ(widget->GetColor(), kWhite);

    Time::SetTimeScale(1.f);
    tint->ignoreTimeScale = true;
    tint->SetColor(kRed);
    Step();
    widget->gameObject()->SetActive(false);
    // A whole second passes while hidden, enough to finish the run if it counted. Only the updates
    // before and after do, leaving the tint halfway from white to red.
    Step(4);
    EXPECT_TRUE(tint->IsAnimating());
    widget->gameObject()->SetActive(true);
    Step();
    ExpectColor(widget->GetColor(), Color{1.f, 0.5f, 0.5f, 1.f}, "goes on where it stopped");
}

TEST_F(TextureColorAnimationTest, WithoutAWidgetItWarnsOnceAndACopyTakesTheSettingsButNotTheRun) {
    SceneObject* bare = SceneObject::Create("Bare");
    auto* lone = bare->AddComponent<TextureColorAnimation>();
    lone->SetColor(kBlue);
    Step(3);
    lone->SetColor(kRed);
    EXPECT_FALSE(lone->IsAnimating());
    // Two SetColor calls and three updates without a widget share one warning, which names the
    // object.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Bare"), std::string::npos);

    TextureColorAnimation* tint = MakeTint();
    // Set away from its default so that the copy can be seen to take the setting.
    tint->ignoreTimeScale = false;
    tint->SetColor(kBlue);
    Step();
    SceneObject* copy = Instantiate(widget->gameObject());
    auto* copied = copy->GetComponent<TextureColorAnimation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->color, kBlue);
    EXPECT_FLOAT_EQ(copied->duration, 1.f);
    EXPECT_FALSE(copied->ignoreTimeScale);
    EXPECT_FALSE(copied->IsAnimating());
    auto* copiedWidget = copy->GetComponent<TextureWidget>();
    // The source was a quarter into its run when copied. The copy starts a fresh one-second run
    // from this colour, so its first update keeps three quarters of it and adds a quarter of blue:
    // 0.25 to the blue channel and 0.125 to alpha.
    const Color start = copiedWidget->GetColor();
    Step();
    ExpectColor(copiedWidget->GetColor(),
                Color{start.r * 0.75f, 0.f, start.b * 0.75f + 0.25f, start.a * 0.75f + 0.125f},
                "its own run, from the copied widget's colour");
    // The view prints the target as hex with alpha last: 0.5 x 255 = 127.5, rounded to 128, is 80.
    EXPECT_NE(HeadlessView::Render().find("tint towards #0000FF80"), std::string::npos) << HeadlessView::Render();
}

} // namespace
