/*
 * Checks the float and integer vector types against values worked out by hand, mostly at the
 * edges: zero lengths, steps past the target, overflow and bad indices. Rounded results are
 * compared within a tolerance. Where a result has to be exactly zero or unchanged the tests use
 * ExactlyEqual, because == on the float vectors forgives small differences.
 */
#include "platform/engine/Vector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/MathUtil.h"

#include "tests/platform_engine/MathExpect.h"

using pf::Vector2;
using pf::Vector2Int;
using pf::Vector3;
using pf::Vector3Int;
using pf::Vector4;
using mathexpect::ExpectNear;

TEST(Vector, NormalizedKeepsTinyVectorsAtZero) {
    struct Case { Vector3 in; Vector3 expected; };
    // A length of 2e-5 is just above the limit and already gives a full unit vector, so the result
    // jumps from zero to length 1 there and does not fade in.
    const Case cases[] = {
        {{3.f, 4.f, 0.f}, {0.6f, 0.8f, 0.f}},
        {{0.f, 0.f, -7.f}, {0.f, 0.f, -1.f}},
        {{1e-6f, 0.f, 0.f}, Vector3::zero},
        {{1e-5f, 0.f, 0.f}, Vector3::zero}, // length exactly at the limit is still "no direction"
        {{2e-5f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        {Vector3::zero, Vector3::zero},
    };
    for (const auto& c : cases) {
        Vector3 n = c.in.Normalized();
        EXPECT_TRUE(Vector3::ExactlyEqual(n, c.expected) || n == c.expected) << c.in.x << "," << c.in.z;
        EXPECT_FALSE(std::isnan(n.x));
    }
    // ExactlyEqual is needed here. Under == the untouched input would pass as zero too, its
    // squared distance being only 1e-12.
    EXPECT_TRUE(Vector2::ExactlyEqual(Vector2(1e-6f, 0.f).Normalized(), Vector2::zero));
    EXPECT_TRUE(Vector4::ExactlyEqual(Vector4(0.f, 0.f, 0.f, 1e-6f).Normalized(), Vector4::zero));
}

TEST(Vector, EqualityUsesTheSquaredDistanceTolerance) {
    // 9e-6 apart: squared 8.1e-11 < 1e-10. 1.1e-5 apart: 1.21e-10, not equal.
    EXPECT_TRUE(Vector3(0.f, 0.f, 0.f) == Vector3(9e-6f, 0.f, 0.f));
    EXPECT_FALSE(Vector3::ExactlyEqual(Vector3(0.f, 0.f, 0.f), Vector3(9e-6f, 0.f, 0.f)));
    EXPECT_FALSE(Vector3(0.f, 0.f, 0.f) == Vector3(1.1e-5f, 0.f, 0.f));
    EXPECT_TRUE(Vector3(0.f, 0.f, 0.f) != Vector3(1.1e-5f, 0.f, 0.f));
    // The axes add up: 2 * (5e-6)^2 = 5e-11 is still below 1e-10. The single 2e-5 in the next
    // check squares to 4e-10 and is over it.
    EXPECT_TRUE(Vector2(1.f, 1.f) == Vector2(1.f + 5e-6f, 1.f - 5e-6f));
    EXPECT_FALSE(Vector4(0.f, 0.f, 0.f, 0.f) == Vector4(0.f, 0.f, 0.f, 2e-5f));
}

TEST(Vector, LerpClampsAndLerpUnclampedExtrapolates) {
    Vector3 a{0.f, 0.f, 0.f}, b{10.f, -20.f, 4.f};
    ExpectNear(Vector3::Lerp(a, b, 0.25f), {2.5f, -5.f, 1.f});
    // A factor of 1.5 is cut to 1 and -1 is raised to 0, so Lerp stays on the end points.
    // Unclamped, 1.5 * (10, -20, 4) runs on to (15, -30, 6).
    ExpectNear(Vector3::Lerp(a, b, 1.5f), b);
    ExpectNear(Vector3::Lerp(a, b, -1.f), a);
    ExpectNear(Vector3::LerpUnclamped(a, b, 1.5f), {15.f, -30.f, 6.f});
    ExpectNear(Vector3::LerpUnclamped(a, b, -1.f), {-10.f, 20.f, -4.f});
    Vector2 l = Vector2::Lerp({0.f, 0.f}, {4.f, 8.f}, 2.f);
    EXPECT_FLOAT_EQ(l.x, 4.f);
    EXPECT_FLOAT_EQ(l.y, 8.f);
}

TEST(Vector, MoveTowardsStopsOnTargetAndMovesAwayForNegativeSteps) {
    struct Case { float maxDelta; Vector3 expected; };
    // The target is 10 away. A step of 20 stops on it without passing, and a step of -2 backs off
    // to the other side of the start.
    const Case cases[] = {
        {3.f, {3.f, 0.f, 0.f}},
        {10.f, {10.f, 0.f, 0.f}},
        {20.f, {10.f, 0.f, 0.f}},
        {-2.f, {-2.f, 0.f, 0.f}},
    };
    for (const auto& c : cases)
        ExpectNear(Vector3::MoveTowards(Vector3::zero, {10.f, 0.f, 0.f}, c.maxDelta), c.expected);
    // Already there: no division by a zero distance.
    ExpectNear(Vector3::MoveTowards(Vector3::one, Vector3::one, 5.f), Vector3::one);
}

TEST(Vector, ClampMagnitudeShortensOnlyLongVectors) {
    // The length is 5, so a limit of 2.5 halves each component, while a limit of 6 leaves the
    // vector as it is.
    ExpectNear(Vector3::ClampMagnitude({3.f, 4.f, 0.f}, 2.5f), {1.5f, 2.f, 0.f});
    ExpectNear(Vector3::ClampMagnitude({3.f, 4.f, 0.f}, 6.f), {3.f, 4.f, 0.f});
    Vector2 v = Vector2::ClampMagnitude({0.f, -10.f}, 1.f);
    EXPECT_FLOAT_EQ(v.y, -1.f);
}

TEST(Vector, AnglesAreDegreesWithTheHandednessOfTheEngine) {
    struct Case { Vector3 from, to; float angle; };
    // The zero vector has no direction, and its angle is taken as 0 so that no NaN comes out of
    // the division by its length.
    const Case cases[] = {
        {Vector3::right, Vector3::up, 90.f},
        {Vector3::right, Vector3::left, 180.f},
        {Vector3::right, {1.f, 1.f, 0.f}, 45.f},
        {Vector3::right, {5.f, 0.f, 0.f}, 0.f},
        {Vector3::zero, Vector3::up, 0.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);

    // Seen around up, turning right onto forward is a turn to the left (negative).
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.f, 1e-3f);
    // In two dimensions a counterclockwise turn is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.f, 1e-3f);
    // The second vector stands 225 degrees counterclockwise from the first, and Angle gives the
    // shorter way round, 360 - 225 = 135.
    EXPECT_NEAR(Vector2::Angle({1.f, 0.f}, {-1.f, -1.f}), 135.f, 1e-3f);
}

TEST(Vector, CrossReflectAndProjection) {
    // Swapping the operands flips the sign, so the argument order fixes which way the result
    // points.
    ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    ExpectNear(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
    // Reflection takes v - 2 * dot(v, n) * n. The dot product is -1, so 2 is added to y.
    ExpectNear(Vector3::Reflect({1.f, -1.f, 0.f}, Vector3::up), {1.f, 1.f, 0.f});
    // The target need not have unit length: 6 / 4 = 1.5 times (2, 0, 0) is (3, 0, 0).
    ExpectNear(Vector3::Project({3.f, 4.f, 0.f}, {2.f, 0.f, 0.f}), {3.f, 0.f, 0.f});
    ExpectNear(Vector3::Project({3.f, 4.f, 0.f}, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::ProjectOnPlane({3.f, 4.f, 5.f}, {0.f, 2.f, 0.f}), {3.f, 0.f, 5.f});
    // A zero normal describes no plane, so nothing is taken away and the input comes back whole.
    // Projecting onto a zero vector, by contrast, gives zero.
    ExpectNear(Vector3::ProjectOnPlane({3.f, 4.f, 5.f}, Vector3::zero), {3.f, 4.f, 5.f});
    Vector4 p = Vector4::Project({1.f, 2.f, 3.f, 4.f}, Vector4::zero);
    EXPECT_TRUE(Vector4::ExactlyEqual(p, Vector4::zero));
    Vector2 r = Vector2::Reflect({1.f, -1.f}, Vector2::up);
    EXPECT_FLOAT_EQ(r.y, 1.f);
}

TEST(Vector, SlerpAndRotateTowardsTurnAndScale) {
    // Halfway from right to up is 45 degrees, with the length halfway from 1 to 3.
    Vector3 half = Vector3::Slerp(Vector3::right, Vector3::up * 3.f, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 2.f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::right), 45.f, 1e-2f);
    // Opposite directions still turn (about some perpendicular axis) without NaN.
    Vector3 opposite = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(Vector3::Angle(opposite, Vector3::right), 90.f, 1e-2f);

    // Turn and length have limits of their own: 30 of the 90 degrees are covered, and 0.5 of the
    // missing length of 1.
    Vector3 step = Vector3::RotateTowards(Vector3::right, Vector3::up * 2.f, 30.f * pf::Mathf::Deg2Rad, 0.5f);
    EXPECT_NEAR(Vector3::Angle(step, Vector3::right), 30.f, 1e-2f);
    EXPECT_NEAR(step.Magnitude(), 1.5f, 1e-4f);
    // 10 radians is more than the quarter turn left and 10 more than the length gap, so the call
    // ends on the target without overshooting.
    ExpectNear(Vector3::RotateTowards(Vector3::right, Vector3::up * 2.f, 10.f, 10.f), Vector3::up * 2.f);
}

TEST(Vector, SmoothDampFollowsTheSpringFormula) {
    // omega = 2, x = 0.2, exp = 1 / 1.22108 = 0.818947; change = -10, temp = -2.
    Vector3 velocity = Vector3::zero;
    // The velocity is read and written through its reference. Change plus temp is -12, times exp
    // is -9.827364, so the output is 10 - 9.827364 = 0.172636. The new velocity is (0 + 2 * 2) *
    // 0.818947 = 3.275788.
    Vector3 out = Vector3::SmoothDamp(Vector3::zero, {10.f, 0.f, 0.f}, velocity, 1.f, pf::Mathf::Infinity, 0.1f);
    ExpectNear(out, {0.172636f, 0.f, 0.f});
    ExpectNear(velocity, {3.275788f, 0.f, 0.f});

    // Max speed 1 over smooth time 1 limits the change to length 1.
    velocity = Vector3::zero;
    // The change shrinks from -10 to -1, so position and velocity are both a tenth of the values
    // above.
    out = Vector3::SmoothDamp(Vector3::zero, {10.f, 0.f, 0.f}, velocity, 1.f, 1.f, 0.1f);
    ExpectNear(out, {0.0172636f, 0.f, 0.f});
    ExpectNear(velocity, {0.3275788f, 0.f, 0.f});

    // Overshoot lands on the target; the velocity is the overshoot over the step.
    velocity = {100.f, 0.f, 0.f};
    // Left alone, the formula gives temp = (100 - 0.02) * 0.1 = 9.998 and a position of 10 + 9.988
    // * 0.818947, about 18.18. That is 8.18 past the target, and over a step of 0.1 it makes a
    // velocity of about 81.8.
    out = Vector3::SmoothDamp({9.99f, 0.f, 0.f}, {10.f, 0.f, 0.f}, velocity, 1.f, pf::Mathf::Infinity, 0.1f);
    ExpectNear(out, {10.f, 0.f, 0.f});
    EXPECT_NEAR(velocity.x, 81.797f, 1e-2f);

    // A zero step changes nothing and produces no NaN.
    Vector2 v2 = Vector2::zero;
    // Starting on the target with no time passing, a plain division by the step would be 0 / 0.
    Vector2 same = Vector2::SmoothDamp({3.f, 3.f}, {3.f, 3.f}, v2, 0.5f, pf::Mathf::Infinity, 0.f);
    EXPECT_TRUE(Vector2::ExactlyEqual(same, {3.f, 3.f}));
    EXPECT_FALSE(std::isnan(v2.x) || std::isnan(v2.y));
}

TEST(Vector, IndexingAndConversions) {
    Vector3 v{1.f, 2.f, 3.f};
    v[2] = 9.f;
    EXPECT_EQ(v[0], 1.f);
    EXPECT_EQ(v.z, 9.f);
    EXPECT_THROW(v[3], pf::IndexOutOfRangeException);
    EXPECT_THROW(v[-1], pf::IndexOutOfRangeException);
    EXPECT_THROW(Vector2()[2], pf::IndexOutOfRangeException);
    EXPECT_THROW(Vector4()[4], pf::IndexOutOfRangeException);
    EXPECT_THROW(Vector2Int()[2], pf::IndexOutOfRangeException);

    // Going to more dimensions fills the new component with 0, and going to fewer drops the last
    // one.
    Vector3 widened = Vector2(1.f, 2.f);
    EXPECT_TRUE(Vector3::ExactlyEqual(widened, {1.f, 2.f, 0.f}));
    Vector2 narrowed = Vector3(1.f, 2.f, 3.f);
    EXPECT_TRUE(Vector2::ExactlyEqual(narrowed, {1.f, 2.f}));
    Vector4 four = Vector3(1.f, 2.f, 3.f);
    EXPECT_EQ(four.w, 0.f);
    EXPECT_EQ(static_cast<Vector3>(Vector4(1.f, 2.f, 3.f, 4.f)).z, 3.f);
    Vector3 fromInt = Vector3Int(1, -2, 3);
    EXPECT_TRUE(Vector3::ExactlyEqual(fromInt, {1.f, -2.f, 3.f}));
}

TEST(VectorInt, RoundingFollowsTheEngineRules) {
    // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    EXPECT_EQ(Vector2Int::RoundToInt({-2.5f, -0.5f}), Vector2Int(-2, 0));
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.5f}), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 1.2f}), Vector2Int(0, 2));
    // NaN and 1e20 have no int value, and converting them directly is undefined in C++. The
    // expected answer for both is INT_MIN.
    EXPECT_EQ(Vector3Int::RoundToInt({NAN, 1e20f, 0.5f}), Vector3Int(INT_MIN, INT_MIN, 0));
    EXPECT_EQ(Vector3Int::FloorToInt({1.9f, -1.1f, 0.f}), Vector3Int(1, -2, 0));
}

TEST(VectorInt, ArithmeticDistanceAndDivisionErrors) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    // Division cuts towards zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.f);
    // Coordinates whose squares overflow an int still give the right length.
    EXPECT_NEAR(Vector2Int(100000, 0).Magnitude(), 100000.f, 1e-2f);
    Vector2Int c{5, -5};
    // Works in place and on each axis alone: 5 is cut to 3 and -5 is raised to 0.
    c.Clamp({0, 0}, {3, 3});
    EXPECT_EQ(c, Vector2Int(3, 0));
    EXPECT_THROW(Vector2Int(1, 1) / 0, pf::DivideByZeroException);
    // The negated INT_MIN is one more than INT_MAX and does not fit. Like division by zero this is
    // undefined for plain ints, so both have to be caught before dividing.
    EXPECT_THROW(Vector3Int(INT_MIN, 0, 0) / -1, pf::OverflowException);
}
