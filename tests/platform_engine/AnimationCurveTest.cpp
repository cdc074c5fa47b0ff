/*
 * Checks AnimationCurve as a function of time and as an editable key list. Evaluation is tested
 * between keys, outside them under the wrap modes, and at the limits: no key, one key, infinite
 * tangents and NaN. The editing tests watch the one rule all key changes must keep, that keys are
 * sorted by time with no two at the same time. Indexes are therefore positions in that order and
 * may change whenever a key is added, moved or removed.
 */
#include "platform/engine/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/lib/Exceptions.h"

using pf::AnimationCurve;
using pf::Keyframe;
using pf::WrapMode;

namespace {

// Key times in stored order, so one comparison covers both sorting and uniqueness.
std::vector<float> Times(const AnimationCurve& curve) {
    std::vector<float> times;
    for (const Keyframe& k : curve.Keys()) times.push_back(k.time);
    return times;
}

} // namespace

TEST(AnimationCurve, EvaluatesAtBetweenAndOutsideTheKeys) {
    struct Case { const char* name; AnimationCurve curve; float time, value; };
    // An infinite out tangent turns the segment into a step that holds its first value until the
    // next key.
    const float inf = std::numeric_limits<float>::infinity();
    // Segments are cubic Hermite curves. Ease quarter: 3/16 - 2/64 = 0.15625; over 2 s the time
    // 0.5 is the same quarter, times 4 = 0.625. Tangent scaled by span: halfway the out-tangent
    // weight is 0.125, times slope 1 and span 2 = 0.25. Both tangents at a quarter: 0.140625 -
    // 0.046875 = 0.09375.
    const Case cases[] = {
        {"linear at start", AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f), 0.f, 0.f},
        {"linear between", AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f), 0.25f, 2.5f},
        {"linear at end", AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f), 1.f, 10.f},
        {"clamped before", AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f), -1.f, 0.f},
        {"clamped after", AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f), 2.f, 10.f},
        // Flat tangents: the smoothstep shape, 3t^2 - 2t^3.
        {"ease middle", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.5f, 0.5f},
        {"ease quarter", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.25f, 0.15625f},
        {"ease over 2 s", AnimationCurve::EaseInOut(0.f, 0.f, 2.f, 4.f), 0.5f, 0.625f},
        {"constant", AnimationCurve::Constant(0.f, 2.f, 7.f), 1.3f, 7.f},
        // Tangents are per unit time: over a 2 s segment the slope 1 counts twice.
        {"tangent scaled by span", AnimationCurve{Keyframe(0.f, 0.f, 0.f, 1.f), Keyframe(2.f, 0.f, 0.f, 0.f)}, 1.f,
         0.25f},
        {"both tangents", AnimationCurve{Keyframe(0.f, 0.f, 0.f, 1.f), Keyframe(1.f, 0.f, 1.f, 0.f)}, 0.25f,
         0.09375f},
        {"step holds", AnimationCurve{Keyframe(0.f, 1.f, 0.f, inf), Keyframe(1.f, 5.f, 0.f, 0.f)}, 0.99f, 1.f},
        {"step lands", AnimationCurve{Keyframe(0.f, 1.f, 0.f, inf), Keyframe(1.f, 5.f, 0.f, 0.f)}, 1.f, 5.f},
        {"empty", AnimationCurve{}, 3.f, 0.f},
        {"one key", AnimationCurve{Keyframe(5.f, 2.f)}, -100.f, 2.f},
        {"equal times make one key", AnimationCurve::Linear(1.f, 3.f, 1.f, 9.f), 4.f, 3.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;

    // A NaN time compares false with any key time, so it must come out as NaN and not as one of
    // the end values.
    EXPECT_TRUE(std::isnan(AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f).Evaluate(NAN)));
}

TEST(AnimationCurve, WrapModesRepeatOrMirrorTheRange) {
    AnimationCurve loop = AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f);
    loop.SetPreWrapMode(WrapMode::Loop);
    loop.SetPostWrapMode(WrapMode::Loop);
    // Loop keeps the place within the range: 1.25 becomes 0.25, -0.25 becomes 0.75 and 5.5 becomes
    // 0.5, each times 10.
    EXPECT_NEAR(loop.Evaluate(1.25f), 2.5f, 1e-4f);
    EXPECT_NEAR(loop.Evaluate(-0.25f), 7.5f, 1e-4f);
    EXPECT_NEAR(loop.Evaluate(5.5f), 5.f, 1e-4f);

    AnimationCurve pingPong = AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f);
    pingPong.SetPostWrapMode(WrapMode::PingPong);
    // Odd repeats run backwards: 1.25 reads at 0.75, while 2.25 is in a forward repeat again and
    // reads at 0.25.
    EXPECT_NEAR(pingPong.Evaluate(1.25f), 7.5f, 1e-4f);
    EXPECT_NEAR(pingPong.Evaluate(2.25f), 2.5f, 1e-4f);
    EXPECT_NEAR(pingPong.Evaluate(-3.f), 0.f, 1e-4f); // pre-wrap is still clamp
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    // Given out of order and with time 2 twice: the key with value 99 is dropped.
    AnimationCurve curve{Keyframe(2.f, 20.f), Keyframe(0.f, 0.f), Keyframe(1.f, 10.f), Keyframe(2.f, 99.f)};
    EXPECT_EQ(Times(curve), (std::vector<float>{0.f, 1.f, 2.f}));
    EXPECT_EQ(curve[2].value, 20.f); // the first key given at a time wins

    // AddKey returns the new key's index, or -1 when the time is taken. The refused key leaves the
    // value 10 at time 1, which is index 2 now that 0.5 sits before it.
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 5.f)), 1);
    EXPECT_EQ(curve.AddKey(1.f, 123.f), -1);
    EXPECT_EQ(curve.Length(), 4);
    EXPECT_EQ(curve[2].value, 10.f);

    // Moving the first key past the others re-sorts and reports the new place.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5.f, 50.f)), 3);
    EXPECT_EQ(Times(curve), (std::vector<float>{0.5f, 1.f, 2.f, 5.f}));
    // Onto another key's time: refused, nothing moves.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.f, 0.f)), 0);
    EXPECT_EQ(Times(curve), (std::vector<float>{0.5f, 1.f, 2.f, 5.f}));
    // Onto its own time: just replaced.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(1.f, -1.f)), 1);
    EXPECT_EQ(curve[1].value, -1.f);

    curve.RemoveKey(0);
    EXPECT_EQ(Times(curve), (std::vector<float>{1.f, 2.f, 5.f}));
    // SetKeys replaces the whole list and sorts it as the constructor does.
    curve.SetKeys({Keyframe(3.f, 0.f), Keyframe(-1.f, 0.f)});
    EXPECT_EQ(Times(curve), (std::vector<float>{-1.f, 3.f}));
}

TEST(AnimationCurve, AddedKeysGetSmoothTangents) {
    // The parabola through (0,0), (1,4), (3,6) is -x^2 + 5x: slope 3 at x = 1.
    AnimationCurve curve{Keyframe(0.f, 0.f), Keyframe(3.f, 6.f)};
    // The slopes on the two sides are 4 over a span of 1 and 1 over a span of 2. Each is weighted
    // by the other side's span, (4 x 2 + 1 x 1) / 3 = 3; a plain average would give 2.5.
    int index = curve.AddKey(1.f, 4.f);
    ASSERT_EQ(index, 1);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 3.f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 3.f);
    EXPECT_EQ(curve[0].outTangent, 0.f); // neighbours keep theirs

    // At an end, the slope toward the one neighbour; alone, flat.
    curve.AddKey(4.f, 8.f);
    EXPECT_FLOAT_EQ(curve[3].inTangent, 2.f);
    AnimationCurve single;
    single.AddKey(1.f, 5.f);
    EXPECT_EQ(single[0].outTangent, 0.f);

    // Weight 1 flattens the tangents, here from 3 to 0.
    curve.SmoothTangents(1, 1.f);
    EXPECT_EQ(curve[1].outTangent, 0.f);
}

TEST(AnimationCurve, BadIndicesAndTimesAreErrors) {
    // Two keys, so 0 and 1 are the valid indexes. A NaN time is refused separately because it has
    // no place in a sorted list.
    AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    EXPECT_THROW(curve.RemoveKey(2), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(curve.RemoveKey(-1), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(curve[5], pf::ArgumentOutOfRangeException);
    EXPECT_THROW(curve.MoveKey(9, Keyframe(0.5f, 0.f)), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(curve.SmoothTangents(3, 0.f), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(curve.AddKey(NAN, 1.f), pf::ArgumentException);
    EXPECT_THROW(curve.SetKeys({Keyframe(NAN, 0.f), Keyframe(1.f, 0.f)}), pf::ArgumentException);
    // The refused calls neither added nor removed a key.
    EXPECT_EQ(curve.Length(), 2);
    try {
        curve.RemoveKey(7);
    } catch (const pf::ArgumentOutOfRangeException& e) {
        // The message has to name the index that was asked for.
        EXPECT_NE(std::string(e.what()).find("7"), std::string::npos);
    }
}
