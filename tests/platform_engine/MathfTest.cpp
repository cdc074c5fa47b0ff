/*
 * Pins the numeric behaviour of Mathf and ColorMath, mostly through tables of inputs and expected
 * results. The edge cases matter as much as the ordinary values: ties, negative input, NaN,
 * infinity, values too large for int, empty ranges and zero time steps each have a fixed answer
 * that callers can rely on. Exact comparison is used where the result must be exact, and a
 * tolerance where rounding may differ. The functions keep no state between calls; SmoothDamp's
 * velocity lives with the caller, who passes it back in on the next step.
 */
#include "platform/engine/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/engine/ColorMath.h"
#include "platform/lib/Exceptions.h"

using pf::Color;
using pf::Color32;
using pf::ColorMath;
using pf::Mathf;

TEST(Mathf, ConstantsAreThoseOfTheEngine) {
    EXPECT_EQ(Mathf::Epsilon, 1.401298464e-45f);
    EXPECT_GT(Mathf::Epsilon, 0.f);
    // Epsilon is the smallest denormal, so half of it rounds to zero. Both checks above and here
    // need denormals not to be flushed to zero.
    EXPECT_EQ(Mathf::Epsilon / 2.f, 0.f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceWithADenormalFloor) {
    struct Case { float a, b; bool equal; };
    // The difference must be below the larger of 1e-6 times the bigger magnitude and 8 * Epsilon.
    // For 1 and 1.00001 the difference 1e-5 exceeds 1e-6; for 0 and 1e-30 the tolerance is only
    // about 1e-36.
    const Case cases[] = {
        {1.f, 1.f + 1e-7f, true},
        {1.f, 1.00001f, false},
        {0.f, 0.f, true},
        {0.f, Mathf::Epsilon * 7.f, true},
        {0.f, Mathf::Epsilon * 8.f, false}, // strictly less than the floor
        {1e6f, 1e6f + 0.5f, true},         // tolerance 1e-6 * 1e6 = 1
        {1e6f, 1e6f + 2.f, false},
        {-1.f, 1.f, false},
        {0.f, 1e-30f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

TEST(Mathf, RoundingToIntegers) {
    struct Case { float in; int round, floor, ceil; };
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Floor moves towards
    // negative infinity, so -0.5 gives -1.
    const Case cases[] = {
        {0.5f, 0, 0, 1},    {1.5f, 2, 1, 2},    {2.5f, 2, 2, 3},     {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},  {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.6f, 3, 2, 3},
        {1.0001f, 1, 1, 2}, {-7.f, -7, -7, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
    EXPECT_EQ(Mathf::Round(2.5f), 2.f);
    EXPECT_EQ(Mathf::Round(-3.5f), -4.f);
    // NaN, infinity and values beyond the int range, such as 3e9, all give INT_MIN, so callers
    // can't tell them apart.
    for (float bad : {NAN, Mathf::Infinity, 3e9f, -3e9f}) {
        EXPECT_EQ(Mathf::RoundToInt(bad), INT_MIN) << bad;
        EXPECT_EQ(Mathf::FloorToInt(bad), INT_MIN) << bad;
    }
}

TEST(Mathf, SignClampAndLerp) {
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-2.f), -1.f);
    // NaN fails a test for "at least zero", so it falls on the negative side, while both zeros
    // count as positive.
    EXPECT_EQ(Mathf::Sign(NAN), -1.f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.f, 0.f, 3.f), 0.f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.f);

    struct Case { float a, b, t, lerp, unclamped; };
    // The value is a + (b - a) * t, for example 10 - 20 * 0.75 = -5. Lerp first limits t to 0..1,
    // so t = 2 stops at 10 where the unclamped form reaches 20.
    const Case cases[] = {
        {0.f, 10.f, 0.25f, 2.5f, 2.5f},
        {0.f, 10.f, 2.f, 10.f, 20.f},
        {0.f, 10.f, -1.f, 0.f, -10.f},
        {10.f, -10.f, 0.75f, -5.f, -5.f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.lerp);
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped);
    }
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.f, 20.f, 15.f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.f, 20.f, 30.f), 1.f);
    // A descending range works too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.f, 10.f, 12.f), 0.8f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(5.f, 5.f, 5.f), 0.f);
}

TEST(Mathf, RepeatPingPongAndAngles) {
    struct Wrap { float t, length, repeat, pingPong; };
    // For t = -0.5 and length 2, Repeat wraps up to 1.5. PingPong wraps over twice the length to
    // 3.5, then folds back: 2 - |3.5 - 2| = 0.5. At t = 2 Repeat has restarted at 0 while PingPong
    // is at its peak.
    const Wrap wraps[] = {
        {-0.5f, 2.f, 1.5f, 0.5f}, {5.f, 2.f, 1.f, 1.f}, {-4.f, 2.f, 0.f, 0.f},
        {2.f, 2.f, 0.f, 2.f},     {3.f, 2.f, 1.f, 1.f}, {-1.f, 2.f, 1.f, 1.f},
    };
    for (const auto& w : wraps) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(w.t, w.length), w.repeat) << w.t;
        EXPECT_FLOAT_EQ(Mathf::PingPong(w.t, w.length), w.pingPong) << w.t;
    }

    struct Angle { float current, target, delta; };
    // The difference is wrapped into the range above -180 up to and including 180, so 340 becomes
    // -20, and a half turn is +180 in either direction.
    const Angle angles[] = {
        {10.f, 350.f, -20.f}, {350.f, 10.f, 20.f}, {0.f, 180.f, 180.f},
        {0.f, -180.f, 180.f}, {0.f, 540.f, 180.f}, {-720.f, 30.f, 30.f},
    };
    for (const auto& a : angles) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(a.current, a.target), a.delta);

    // The result is not wrapped: 350 + 20 * 0.5 stays 360 rather than 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.f, 350.f, 2.f), -10.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 20.f), 10.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10.f, 0.f, 3.f), 7.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // The remaining 20 degrees are less than the step of 30, so the target itself is returned: 10,
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 30.f), 10.f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.5f), 5.f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 3.f), 10.f);
}

TEST(Mathf, SmoothDampStepsAsTheEngineDoes) {
    // omega = 2, x = 0.2, exp = 0.818947: out = 10 - 12 * exp, velocity = 4 * exp.
    float velocity = 0.f;
    // Here exp is 1 / (1 + x + 0.48x^2 + 0.235x^3), with x = omega * deltaTime. The call also
    // updates velocity, which the second step needs unchanged.
    float out = Mathf::SmoothDamp(0.f, 10.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out, 0.172634f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275788f, 1e-5f);
    // Second step from there: change = -9.827364, temp = -1.637894.
    out = Mathf::SmoothDamp(out, 10.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out, 0.610558f, 1e-4f);
    EXPECT_NEAR(velocity, 5.365395f, 1e-4f);

    // The speed limit caps the change at maxSpeed * smoothTime.
    velocity = 0.f;
    // The distance of 10 is cut to 1 * 1 = 1, so out = 1 - 1.2 * exp and velocity = 0.4 * exp.
    out = Mathf::SmoothDamp(0.f, 10.f, velocity, 1.f, 1.f, 0.1f);
    EXPECT_NEAR(out, 0.0172636f, 1e-6f);
    EXPECT_NEAR(velocity, 0.3275788f, 1e-6f);

    // Overshoot lands exactly on the target, velocity 0.
    velocity = 100.f;
    out = Mathf::SmoothDamp(9.99f, 10.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(out, 10.f);
    EXPECT_EQ(velocity, 0.f);

    // At the target with a zero step the widely used form's 0/0 would poison
    // the velocity.
    velocity = 0.f;
    out = Mathf::SmoothDamp(5.f, 5.f, velocity, 0.3f, Mathf::Infinity, 0.f);
    EXPECT_EQ(out, 5.f);
    EXPECT_EQ(velocity, 0.f);

    // Many frames approach monotonically and settle, also with smoothTime 0.
    for (float smoothTime : {0.5f, 0.f}) {
        // Position and velocity are fed back for 300 frames of 1/60 s, five seconds in all. The
        // position may neither pass the target nor move backwards.
        float x = 0.f, v = 0.f, previous = 0.f;
        for (int i = 0; i < 300; ++i) {
            x = Mathf::SmoothDamp(x, 1.f, v, smoothTime, Mathf::Infinity, 1.f / 60.f);
            ASSERT_FALSE(std::isnan(x));
            ASSERT_LE(x, 1.f);
            ASSERT_GE(x, previous);
            previous = x;
        }
        EXPECT_NEAR(x, 1.f, 1e-3f);
    }

    // The angle form goes the short way round.
    velocity = 0.f;
    float angle = Mathf::SmoothDampAngle(350.f, 10.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    // The target is taken as 370, 20 degrees ahead, so the angle rises to about 350.35 instead of
    // falling towards 10.
    EXPECT_GT(angle, 350.f);
}

TEST(Mathf, PowersOfTwoAndLists) {
    struct Case { int in, next, closest; bool isPower; };
    // Zero counts as a power of two, but negative numbers don't. The closest power goes up on a
    // tie: 6 lies midway between 4 and 8 and gives 8, while 5 gives 4.
    const Case cases[] = {
        {0, 0, 0, true},       {1, 1, 1, true},       {2, 2, 2, true},       {3, 4, 4, false},
        {5, 8, 4, false},      {6, 8, 8, false},      {11, 16, 8, false},    {12, 16, 16, false},
        {1024, 1024, 1024, true}, {1025, 2048, 1024, false}, {-8, 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
    }
    EXPECT_EQ(Mathf::NextPowerOfTwo(INT_MAX), INT_MIN); // wraps, as .NET's unchecked int does

    EXPECT_EQ(Mathf::Min({3.f, 1.f, 2.f}), 1.f);
    EXPECT_EQ(Mathf::Max({3, 7, -2}), 7);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.f);
    EXPECT_EQ(Mathf::Abs(-5), 5);
    // The magnitude of INT_MIN is one more than INT_MAX, so there is no int to return.
    EXPECT_THROW(Mathf::Abs(INT_MIN), pf::OverflowException);
}

TEST(Mathf, GammaCurvesAndNoise) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(0.7f)), 0.7f, 1e-5f);
    // Near black the sRGB curve is a straight line, hence the plain division by 12.92.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.02f), 0.02f / 12.92f, 1e-7f);
    EXPECT_NEAR(Mathf::Gamma(0.25f, 1.f, 0.5f), 0.5f, 1e-6f);
    // The curve is applied to the magnitude and the sign put back, which avoids a fractional power
    // of a negative number.
    EXPECT_NEAR(Mathf::Gamma(-0.25f, 1.f, 0.5f), -0.5f, 1e-6f);

    for (float x : {0.f, 0.3f, 12.7f, -40.2f, 1e7f}) {
        float n = Mathf::PerlinNoise(x, x * 0.5f);
        EXPECT_GE(n, 0.f);
        EXPECT_LE(n, 1.f);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, x * 0.5f));
    }
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.f, 4.f), 0.5f);
    // The noise repeats every 256 units, so 1.3 and 257.3 agree up to float rounding.
    EXPECT_NEAR(Mathf::PerlinNoise(1.3f, 2.6f), Mathf::PerlinNoise(257.3f, 2.6f), 1e-4f);
    EXPECT_EQ(Mathf::PerlinNoise(NAN, 1.f), 0.5f);
}

TEST(ColorMath, LerpGrayscaleAndConstants) {
    Color mid = ColorMath::Lerp(ColorMath::black, ColorMath::white, 0.5f);
    EXPECT_EQ(mid, (Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(ColorMath::Lerp(ColorMath::black, ColorMath::white, 3.f), ColorMath::white);
    // Alpha is extrapolated along with the colour channels, and neither is limited to 1.
    EXPECT_EQ(ColorMath::LerpUnclamped(ColorMath::clear, ColorMath::red, 2.f), (Color{2.f, 0.f, 0.f, 2.f}));
    // Byte channels truncate: 127.5 becomes 127.
    EXPECT_EQ(ColorMath::Lerp(Color32{0, 0, 0, 0}, Color32{255, 255, 255, 255}, 0.5f), (Color32{127, 127, 127, 127}));
    // Red reaches 510 and blue -200; they are limited to 255 and 0 instead of wrapping around as
    // bytes.
    EXPECT_EQ(ColorMath::LerpUnclamped(Color32{0, 100, 200, 255}, Color32{255, 100, 0, 255}, 2.f),
              (Color32{255, 100, 0, 255}));
    EXPECT_FLOAT_EQ(ColorMath::Grayscale(ColorMath::red), 0.299f);
    EXPECT_FLOAT_EQ(ColorMath::Grayscale(ColorMath::white), 1.f);
    EXPECT_EQ(ColorMath::red * 0.5f + ColorMath::blue * 0.5f, (Color{0.5f, 0.f, 0.5f, 1.f}));
    EXPECT_TRUE(ColorMath::ApproximatelyEqual(ColorMath::gray, Color{0.500001f, 0.5f, 0.5f, 1.f}));
    EXPECT_FALSE(ColorMath::ApproximatelyEqual(ColorMath::gray, Color{0.51f, 0.5f, 0.5f, 1.f}));
}

TEST(ColorMath, HsvConversionsBothWays) {
    struct Case { Color rgb; float h, s, v; };
    // Hue is a fraction of a full turn. For 0.2, 0.4, 0.6 it is (4 + (0.2 - 0.4) / 0.4) / 6 =
    // 0.583333. A negative hue gets a turn added: -0.5 / 6 becomes 0.916667. Greys have no hue and
    // report 0.
    const Case cases[] = {
        {ColorMath::red, 0.f, 1.f, 1.f},
        {ColorMath::green, 1.f / 3.f, 1.f, 1.f},
        {ColorMath::blue, 2.f / 3.f, 1.f, 1.f},
        {{0.2f, 0.4f, 0.6f, 1.f}, 0.583333f, 0.666667f, 0.6f},
        {{1.f, 0.f, 0.5f, 1.f}, 0.916667f, 1.f, 1.f},
        {ColorMath::gray, 0.f, 0.f, 0.5f},
        {ColorMath::black, 0.f, 0.f, 0.f},
    };
    for (const auto& c : cases) {
        // Starting at -1, outside the valid range, exposes an output that was never written.
        float h = -1.f, s = -1.f, v = -1.f;
        ColorMath::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        Color back = ColorMath::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(back.a, 1.f);
    }
    EXPECT_EQ(ColorMath::HSVToRGB(1.f, 1.f, 1.f), ColorMath::red); // hue wraps
    Color nanHue = ColorMath::HSVToRGB(NAN, 1.f, 1.f);
    EXPECT_FALSE(std::isnan(nanHue.g));
}
