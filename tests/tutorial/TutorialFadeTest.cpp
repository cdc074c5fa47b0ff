/*
 * Measures how the full-screen fade overlay changes its panel's alpha and when it calls back. The
 * overlay is built directly from its template function, without the tutorial manager, and is
 * driven by an engine on the manual clock. Tests start a fade and step frames of a chosen length,
 * since the real duration depends on the frame rate as well as on the requested one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Panel.h"
#include "tutorial/manager/TutorialUITemplates.h"
#include "tutorial/manager/ZuUIT_FadeInOut.h"

namespace {

class TutorialFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneObject* root = pf::SceneObject::CreateUI("UIT_FadeInOut");
        TutorialUITemplates::BuildFadeInOut(*root);
        fade = root->GetComponent<ZuUIT_FadeInOut>();
        panel = root->GetComponent<pf::ui::Panel>();
    }
    void TearDown() override {
        pf::Time::Reset();
    }
    // Frames until `done` or the limit; the seconds that took.
    float Until(const std::function<bool()>& done, float dt, float limit = 5.0f) {
        // The condition is checked before each step, so the result is 0 if it already holds. The
        // limit stops a fade that never ends from hanging the test; callers tell the two apart by
        // the time or by their own checks.
        float elapsed = 0.0f;
        while (!done() && elapsed < limit) {
            engine.Step(dt);
            elapsed += dt;
        }
        return elapsed;
    }

    pf::Engine engine;
    ZuUIT_FadeInOut* fade = nullptr;
    pf::ui::Panel* panel = nullptr;
};

TEST_F(TutorialFadeTest, AnUntimedFadeLandsOnTheNextFrameAndANegativeDurationCountsAsNone) {
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->p_panel(), panel);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f) << "the overlay starts transparent";
    int called = 0;
    // The first argument is the delay and the second the duration, both in seconds.
    fade->FadeIn(0.0f, 0.0f, [&] { ++called; });
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    EXPECT_EQ(called, 0) << "a delay of 0 still waits a frame";
    engine.Step(0.02f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    EXPECT_EQ(called, 1);

    fade->FadeOut(0.0f, -1.0f, [&] { ++called; });
    engine.Step(0.02f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    EXPECT_EQ(called, 2);
    // SetUI with true works in the direction of FadeIn, ending opaque.
    fade->SetUI(true, 0.0f, -0.5f, nullptr); // no callback: ends quietly
    engine.Step(0.02f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);

    // A delay holds the change until it has passed.
    fade->FadeOut(0.3f, 0.0f, [&] { ++called; });
    // The small tolerance allows for rounding in the sum of 0.02 s steps.
    EXPECT_GE(Until([&] { return called == 3; }, 0.02f), 0.3f - 1e-4f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
}

TEST_F(TutorialFadeTest, ATimedFadeStartsFromItsOwnEndStepsAtMostOnceAFrameAndNoCloserThanAHundredthOfASecond) {
    // Starting opaque shows that a timed fade in resets the alpha to 0 first, instead of going on
    // from where it is.
    panel->SetAlpha(1.0f);
    int called = 0;
    fade->FadeIn(0.0f, 0.5f, [&] { ++called; });
    engine.Step(0.02f);
    EXPECT_LT(panel->Alpha(), 0.1f) << "an opaque overlay is first made clear";
    engine.Step(0.02f);
    const float early = panel->Alpha();
    EXPECT_GT(early, 0.0f);
    // 50 steps of 0.02, one a frame: at 50 frames a second a second, not
    // the nominal half.
    const float atFifty = Until([&] { return called > 0; }, 0.02f) + 0.04f;
    // The 0.04 added above stands for the two frames already stepped by hand. Fifty steps of 0.02
    // s make 1.0 s, and the range leaves room for a few frames at the start and for rounding.
    EXPECT_GE(atFifty, 0.98f);
    EXPECT_LE(atFifty, 1.06f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    EXPECT_EQ(called, 1);

    // At 25 frames a second one step a frame: twice as long again.
    fade->FadeOut(0.0f, 0.5f, [&] { ++called; });
    const float atTwentyFive = Until([&] { return called > 1; }, 0.04f);
    // Fifty steps at one per 0.04 s frame make 2.0 s.
    EXPECT_GE(atTwentyFive, 1.96f);
    EXPECT_LE(atTwentyFive, 2.1f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);

    // At 200 frames a second a step waits for its hundredth of a second:
    // the nominal duration.
    fade->FadeIn(0.0f, 0.5f, [&] { ++called; });
    const float atTwoHundred = Until([&] { return called > 2; }, 0.005f);
    // Frames of 0.005 s are shorter than the least step time, so a step comes every second frame:
    // 50 x 0.01 = 0.5 s.
    EXPECT_GE(atTwoHundred, 0.49f);
    EXPECT_LE(atTwoHundred, 0.55f);
}

TEST_F(TutorialFadeTest, OverlappingFadesEachEndWithTheirOwnDurationDirectionAndCallback) {
    std::vector<std::string> ends;
    fade->FadeIn(0.0f, 0.5f, [&] { ends.push_back("slow in"); });
    engine.Step(0.02f);
    engine.Step(0.02f);
    fade->FadeOut(0.0f, 0.1f, [&] { ends.push_back("quick out"); });
    const float quick = Until([&] { return !ends.empty(); }, 0.02f);
    EXPECT_EQ(ends, std::vector<std::string>{"quick out"});
    // Ten steps at one a frame take about 0.2 s, whereas taking over the first fade's duration
    // would need about a second.
    EXPECT_LE(quick, 0.3f) << "the later fade keeps its own short duration";
    Until([&] { return ends.size() > 1; }, 0.02f);
    EXPECT_EQ(ends, (std::vector<std::string>{"quick out", "slow in"})) << "a new call does not stop a running fade";
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f) << "the fade in ends last and leaves the overlay opaque";
    // Sixty frames are 1.2 s, longer than either fade, so a repeated callback would be counted.
    for (int i = 0; i < 60; ++i) engine.Step(0.02f);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(TutorialFadeTest, AnOverlayWithoutAPanelStillCallsBack) {
    pf::SceneObject* bare = pf::SceneObject::CreateUI("Bare");
    auto* lonely = bare->AddComponent<ZuUIT_FadeInOut>();
    EXPECT_EQ(lonely->p_panel(), nullptr);
    int called = 0;
    // With no panel there is no alpha to change, but whoever waits for the callback must still be
    // released; the 1 s limit ends the test if it never comes.
    lonely->FadeIn(0.0f, 0.1f, [&] { ++called; });
    Until([&] { return called > 0; }, 0.02f, 1.0f);
    EXPECT_EQ(called, 1);
}

} // namespace
