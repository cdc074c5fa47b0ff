// Tweeners on the manual clock and the easing curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "story/engine/common/EasingFunctions.h"
#include "story/engine/common/Tweener.h"
#include "tests/story_engine/HostTestSupport.h"

namespace Kestrova::hosttest {

// Gives each test a new component to run its tweens on. The base SetUp goes first, so the host
// object is created on top of whatever it prepares.
class TweenTest : public HostTest {
protected:
    ProbeComponent* host = nullptr;
    void SetUp() override {
        HostTest::SetUp();
        host = pf::SceneObject::Create("Host")->AddComponent<ProbeComponent>();
    }
};

// Run applies the first value itself, using the delta of the frame it is called in: 10 * 0.25 =
// 2.5. The next three steps give 5, 7.5 and 10. Reaching the duration does not yet end the tween;
// one more step, clamped to the end, writes 10 a second time, so a callback must bear getting the
// end value twice.
TEST_F(TweenTest, ALinearTweenAppliesTheStartFrameAndEndsAfterOneMoreClampedStep) {
    // Without a step before Run the current frame would not have the 0.25 delta that the first
    // expected value is built on.
    engine.Step(0.25f);
    std::vector<float> values;
    Tweener<FloatTween> tweener(host);
    tweener.Run(FloatTween(0, 10, 1.0f, [&](float v) { values.push_back(v); }));
    // The cap of six steps keeps a tween that fails to complete from hanging the test.
    for (int i = 0; i < 6 && !tweener.IsCompleted(); ++i) engine.Step(0.25f);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f}));
    EXPECT_TRUE(tweener.IsCompleted());
}

// Zero and negative durations take the same path: the end value is written once, the start value
// is skipped, and the completion callback has fired by the time Run returns. No frame is stepped
// here, so nothing can be left to a later one.
TEST_F(TweenTest, NoDurationAppliesTheEndAtOnceAndCompletesInsideRun) {
    for (float duration : {0.0f, -1.0f}) {
        std::vector<float> values;
        int completed = 0;
        Tweener<FloatTween> tweener(host, [&] { ++completed; });
        tweener.Run(FloatTween(1, 4, duration, [&](float v) { values.push_back(v); }));
        EXPECT_EQ(values, (std::vector<float>{4.0f})) << duration;
        EXPECT_TRUE(tweener.IsCompleted()) << duration;
        EXPECT_EQ(completed, 1) << duration;
    }
}

// Reuses one tweener, so the completed state left by the first run must not swallow the callback
// of the second. The count has to go from 1 to 2 even though the second run finishes inside Run.
TEST_F(TweenTest, ANoDurationRunAfterACompletedOneCompletesAgain) {
    std::vector<float> values;
    int completed = 0;
    Tweener<FloatTween> tweener(host, [&] { ++completed; });
    tweener.Run(FloatTween(0, 2, 0.5f, [&](float v) { values.push_back(v); }));
    for (int i = 0; i < 6 && !tweener.IsCompleted(); ++i) engine.Step(0.25f);
    // Fatal on purpose: the final count of 2 means nothing unless the first run ended exactly
    // once.
    ASSERT_EQ(completed, 1);
    values.clear();
    tweener.Run(FloatTween(2, 0, 0.0f, [&](float v) { values.push_back(v); }));
    EXPECT_EQ(values, (std::vector<float>{0.0f}));
    EXPECT_TRUE(tweener.IsCompleted());
    EXPECT_EQ(completed, 2) << "a waiter on the second run hears its end";
}

// The tween comes in through the constructor and Run is not called. Each CompleteInstantly writes
// the end value again, hence 3 twice: being completed does not turn the second call into a no-op.
TEST_F(TweenTest, CompleteInstantlyAppliesTheEndValueEvenWhenNeverRunOrAlreadyDone) {
    std::vector<float> values;
    Tweener<FloatTween> tweener(FloatTween(0, 3, 1.0f, [&](float v) { values.push_back(v); }), host);
    tweener.CompleteInstantly();
    EXPECT_TRUE(tweener.IsCompleted());
    tweener.CompleteInstantly();
    EXPECT_EQ(values, (std::vector<float>{3.0f, 3.0f}));
}

// An inactive host ends the tween at once but, unlike CompleteInstantly, writes no end value. Code
// that relies on the final value being applied can't count on completion alone.
TEST_F(TweenTest, AHostThatCannotRunCompletesWithoutApplyingAnything) {
    host->gameObject()->SetActive(false);
    std::vector<float> values;
    Tweener<FloatTween> tweener(host);
    tweener.Run(FloatTween(0, 3, 1.0f, [&](float v) { values.push_back(v); }));
    EXPECT_TRUE(tweener.IsCompleted());
    EXPECT_TRUE(values.empty());
}

// An empty callback makes the target invalid but does not shorten the run, so code waiting on the
// tween keeps its timing.
TEST_F(TweenTest, ATweenWithoutACallbackStillRunsForItsDuration) {
    engine.Step(0.25f);
    Tweener<FloatTween> tweener(host);
    tweener.Run(FloatTween(0, 3, 0.5f, {}));
    EXPECT_FALSE(tweener.TweenValue().IsTargetValid());
    engine.Step(0.25f);
    // Run used 0.25 and this step brings the total to 0.5, which is the duration but not yet the
    // end. The two steps that follow leave room for the clamped one.
    EXPECT_FALSE(tweener.IsCompleted());
    engine.Step(0.25f);
    engine.Step(0.25f);
    EXPECT_TRUE(tweener.IsCompleted());
}

// Follows one property through two tweens: 2.5 on the first run, 5 after a step, 10 when completed
// early, then 15 and finally 20.
TEST_F(TweenTest, ReRunningCompletesTheOldTweenFirstAndReleasesItsAwaiter) {
    engine.Step(0.25f);
    float property = 0;
    Tweener<FloatTween> tweener(host);
    auto first = tweener.RunAsync(FloatTween(0, 10, 1.0f, [&](float v) { property = v; }));
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(property, 5.0f);
    // The engine's pattern: complete the running one, then run the new value.
    tweener.CompleteInstantly();
    EXPECT_FLOAT_EQ(property, 10.0f);
    // The start value is read from the property, so the early completion has to come first. The
    // new tween then covers 10 to 20 and its first frame, half of 0.5 seconds, gives 15. Starting
    // from the unfinished 5 would give 12.5.
    auto second = tweener.RunAsync(FloatTween(property, 20, 0.5f, [&](float v) { property = v; }));
    EXPECT_FLOAT_EQ(property, 15.0f);
    // The first task must finish although its tween was cut short; otherwise whoever awaits it
    // would stay stuck.
    Finish(first);
    Finish(second);
    EXPECT_FLOAT_EQ(property, 20.0f);
}

// Calls TweenValue directly, without a host or clock, so only the mixing of the channels is under
// test.
TEST_F(TweenTest, VectorAndColourTweensEaseTheirChannelsAsTheirModeSays) {
    pf::Vector3 vector;
    VectorTween(pf::Vector3(0, 10, -4), pf::Vector3(2, 0, 4), 1.0f, [&](pf::Vector3 v) {
        vector = v;
    }).TweenValue(0.5f);
    EXPECT_FLOAT_EQ(vector.x, 1.0f);
    EXPECT_FLOAT_EQ(vector.y, 5.0f);
    EXPECT_FLOAT_EQ(vector.z, 0.0f);

    struct Case {
        ColorTweenMode mode;
        pf::Color expected;
    };
    const pf::Color from{0.2f, 0.4f, 0.6f, 1.0f};
    const pf::Color to{1.0f, 0.0f, 0.0f, 0.0f};
    // Channels left out by the mode stay at the start colour and do not jump to the target: RGB
    // keeps alpha at 1.0, Alpha keeps 0.2, 0.4, 0.6. Halfway, red is (0.2 + 1.0) / 2 = 0.6.
    const Case cases[] = {
        {ColorTweenMode::All, {0.6f, 0.2f, 0.3f, 0.5f}},
        {ColorTweenMode::RGB, {0.6f, 0.2f, 0.3f, 1.0f}},
        {ColorTweenMode::Alpha, {0.2f, 0.4f, 0.6f, 0.5f}},
    };
    for (const Case& c : cases) {
        pf::Color got;
        ColorTween(from, to, c.mode, 1.0f, [&](pf::Color v) { got = v; }).TweenValue(0.5f);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << static_cast<int>(c.mode);
    }
}

TEST_F(TweenTest, ATweenIgnoringTheTimeScaleRunsWhileGameTimeStands) {
    // Set before the step, so that the frame Run reads already has a scaled delta of zero.
    pf::Time::SetTimeScale(0);
    engine.Step(0.25f);
    float scaled = 0;
    float unscaled = 0;
    Tweener<FloatTween> a(host);
    Tweener<FloatTween> b(host);
    a.Run(FloatTween(0, 1, 0.5f, [&](float v) { scaled = v; }));
    // The trailing true makes this tween ignore the time scale. It gains 0.25 in Run and 0.25 in
    // the step, reaching its 0.5 duration and the value 1, while the other stays at 0.
    b.Run(FloatTween(
        0, 1, 0.5f, [&](float v) { unscaled = v; }, true));
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    // The scale is global, so it is set back to 1 for the tests that follow.
    pf::Time::SetTimeScale(1);
}

// One point on a curve; the expected value is for a range from 0 to 1.
struct EasingCase {
    EasingType type;
    float t;
    float expected;
};

TEST(Easing, CurvesGiveTheirValuesAtChosenPoints) {
    const EasingCase cases[] = {
        {EasingType::Linear, 0.25f, 0.25f},
        {EasingType::Linear, 1.5f, 1.0f}, // clamped
        {EasingType::Linear, -0.5f, 0.0f},
        {EasingType::SmoothStep, 0.5f, 0.5f},
        {EasingType::SmoothStep, 2.0f, 1.0f},
        {EasingType::Spring, 0.0f, 0.0f},
        {EasingType::Spring, 1.0f, 1.0f},
        {EasingType::Spring, 1.7f, 1.0f},
        {EasingType::EaseInQuad, 0.5f, 0.25f},
        {EasingType::EaseInQuad, 1.5f, 2.25f}, // extrapolated
        {EasingType::EaseOutQuad, 0.5f, 0.75f},
        {EasingType::EaseInOutQuad, 0.25f, 0.125f},
        {EasingType::EaseInOutQuad, 0.75f, 0.875f},
        {EasingType::EaseInCubic, 0.5f, 0.125f},
        {EasingType::EaseOutCubic, 0.5f, 0.875f},
        {EasingType::EaseInOutCubic, 0.25f, 0.0625f},
        {EasingType::EaseInQuart, 0.5f, 0.0625f},
        {EasingType::EaseOutQuart, 0.5f, 0.9375f},
        {EasingType::EaseInOutQuart, 0.75f, 0.96875f},
        {EasingType::EaseInQuint, 0.5f, 0.03125f},
        {EasingType::EaseOutQuint, 0.5f, 0.96875f},
        {EasingType::EaseInOutQuint, 0.25f, 0.015625f},
        {EasingType::EaseInSine, 0.5f, 0.29289323f},
        {EasingType::EaseOutSine, 0.5f, 0.70710678f},
        {EasingType::EaseInOutSine, 0.5f, 0.5f},
        {EasingType::EaseInExpo, 0.0f, 0.0009765625f}, // 2^-10: the curve never quite starts at s
        {EasingType::EaseInExpo, 1.0f, 1.0f},
        {EasingType::EaseOutExpo, 1.0f, 0.99902344f},
        {EasingType::EaseInOutExpo, 0.5f, 0.5f},
        {EasingType::EaseInCirc, 0.5f, 0.13397460f},
        {EasingType::EaseOutCirc, 0.5f, 0.86602540f},
        {EasingType::EaseInOutCirc, 0.25f, 0.066987298f},
        {EasingType::EaseOutBounce, 1.0f, 1.0f},
        {EasingType::EaseOutBounce, 0.5f, 0.765625f},
        {EasingType::EaseOutBounce, 0.2f, 0.3025f},
        {EasingType::EaseInBounce, 0.0f, 0.0f},
        {EasingType::EaseInBounce, 1.0f, 1.0f},
        {EasingType::EaseInOutBounce, 0.5f, 0.5f},
        {EasingType::EaseInBack, 1.0f, 1.0f},
        {EasingType::EaseOutBack, 0.0f, 0.0f},
        {EasingType::EaseInOutBack, 0.5f, 0.5f},
        {EasingType::EaseInElastic, 0.0f, 0.0f},
        {EasingType::EaseInElastic, 1.0f, 1.0f},
        {EasingType::EaseOutElastic, 0.0f, 0.0f},
        {EasingType::EaseOutElastic, 1.0f, 1.0f},
        {EasingType::EaseInOutElastic, 0.0f, 0.0f},
        {EasingType::EaseInOutElastic, 0.5f, 0.5f}, // second branch with u = 0
        {EasingType::EaseInOutElastic, 1.0f, 1.0f},
    };
    for (const EasingCase& c : cases) {
        EasingFunction f = EasingFunctions::GetEasingFunction(c.type);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f(0.0f, 1.0f, c.t), c.expected, 1e-5f) << static_cast<int>(c.type) << " at " << c.t;
    }
}

TEST(Easing, EveryCurveSpansItsRangeAndScalesWithIt) {
    // Walks the enum by number, which relies on its values running without gaps from 0 to
    // EaseInOutElastic. A curve added after that one is not covered until this bound moves.
    for (int i = 0; i <= static_cast<int>(EasingType::EaseInOutElastic); ++i) {
        const auto type = static_cast<EasingType>(i);
        EasingFunction f = EasingFunctions::GetEasingFunction(type);
        ASSERT_NE(f, nullptr) << i;
        const bool expo = type == EasingType::EaseInExpo || type == EasingType::EaseOutExpo ||
                          type == EasingType::EaseInOutExpo;
        // The exponential curves miss their ends by up to 2^-10 of the range. Here the range is 4,
        // so the miss is about 0.004: too much for 1e-4 but well within 0.02.
        const float tolerance = expo ? 0.02f : 1e-4f;
        EXPECT_NEAR(f(2.0f, 6.0f, 0.0f), 2.0f, tolerance) << i;
        EXPECT_NEAR(f(2.0f, 6.0f, 1.0f), 6.0f, tolerance) << i;
        // A range of d eases as the unit range scaled by d and moved by s.
        EXPECT_NEAR(f(2.0f, 6.0f, 0.3f), 2.0f + 4.0f * f(0.0f, 1.0f, 0.3f), 1e-4f) << i;
    }
}

// Scans the curve in steps of 0.01 for its lowest point, which lies about a tenth of the range
// below the start. Code fed by this curve must therefore accept values outside its start and end.
TEST(Easing, EaseInBackFirstMovesAwayFromTheTarget) {
    EasingFunction f = EasingFunctions::GetEasingFunction(EasingType::EaseInBack);
    float lowest = 1;
    float lowestAt = 0;
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        if (f(0, 1, t) < lowest) {
            lowest = f(0, 1, t);
            lowestAt = t;
        }
    }
    EXPECT_NEAR(lowest, -0.1f, 0.001f);
    // The tolerance is slightly more than one scan step, since the true minimum may fall between
    // two samples.
    EXPECT_NEAR(lowestAt, 0.42f, 0.011f);
}

// Tries one value past the last curve and one below zero, as either could come from a cast
// integer. Code that fetches the function itself has to check for null before calling it.
TEST(Easing, ValuesOutsideTheTableHaveNoCurve) {
    EXPECT_EQ(EasingFunctions::GetEasingFunction(static_cast<EasingType>(33)), nullptr);
    EXPECT_EQ(EasingFunctions::GetEasingFunction(static_cast<EasingType>(-1)), nullptr);
    // A tween value made with one eases linearly instead of failing.
    float got = -1;
    // With no curve for 99 the value is linear: 8 * 0.25 = 2. The initial -1 would show up if the
    // callback were not called.
    FloatTween(
        0, 8, 1, [&](float v) { got = v; }, false, static_cast<EasingType>(99))
        .TweenValue(0.25f);
    EXPECT_FLOAT_EQ(got, 2.0f);
}

} // namespace Kestrova::hosttest
