/*
 * These tests check quaternion rotations given in degrees, mostly by their effect: a rotation is
 * applied to a vector, or two rotations are compared by the angle between them. The second way is
 * needed because q and -q turn vectors alike though their components differ. Expected values are
 * worked out by hand for simple angles, and products are read right to left, the right factor
 * acting first. Degenerate input such as zero vectors, poles and a zero quaternion has a defined
 * result that is checked as well.
 */
#include "platform/engine/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/lib/Exceptions.h"

#include "tests/platform_engine/MathExpect.h"

using pf::Quaternion;
using pf::Vector3;
using mathexpect::ExpectNear;

namespace {

// Same rotation, whichever of q and -q was produced.
void ExpectSameRotation(Quaternion a, Quaternion b) { EXPECT_LT(Quaternion::Angle(a, b), 0.05f); }

} // namespace

TEST(Quaternion, RotatesVectorsAboutTheEngineAxes) {
    struct Case { Quaternion q; Vector3 in, out; };
    // The first three rows fix the sign of a positive turn about each axis. The row with axis (0,
    // 5, 0) shows that axis length does not matter: half a turn about y negates x and z and keeps
    // y. A zero axis gives no rotation.
    const Case cases[] = {
        {Quaternion::AngleAxis(90.f, Vector3::up), Vector3::forward, Vector3::right},
        {Quaternion::AngleAxis(90.f, Vector3::right), Vector3::up, Vector3::forward},
        {Quaternion::AngleAxis(90.f, Vector3::forward), Vector3::right, Vector3::up},
        {Quaternion::AngleAxis(-90.f, Vector3::up), Vector3::forward, Vector3::left},
        {Quaternion::AngleAxis(180.f, {0.f, 5.f, 0.f}), {1.f, 2.f, 3.f}, {-1.f, 2.f, -3.f}},
        {Quaternion::AngleAxis(90.f, Vector3::zero), {1.f, 2.f, 3.f}, {1.f, 2.f, 3.f}},
        {Quaternion::identity, {1.f, 2.f, 3.f}, {1.f, 2.f, 3.f}},
    };
    for (const auto& c : cases) ExpectNear(c.q * c.in, c.out);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // X first would leave forward pointing down; Y first would point it right.
    ExpectNear(Quaternion::Euler(90.f, 90.f, 0.f) * Vector3::forward, Vector3::down);
    // Z turns up to left, then Y turns left to forward.
    ExpectNear(Quaternion::Euler(0.f, 90.f, 90.f) * Vector3::up, Vector3::forward);
    // Z acts first, so it stands rightmost in the product, although the arguments are given as x,
    // y, z.
    ExpectSameRotation(Quaternion::Euler(10.f, 20.f, 30.f),
                       Quaternion::AngleAxis(20.f, Vector3::up) * Quaternion::AngleAxis(10.f, Vector3::right) *
                           Quaternion::AngleAxis(30.f, Vector3::forward));
    ExpectSameRotation(Quaternion::Euler({10.f, 20.f, 30.f}), Quaternion::Euler(10.f, 20.f, 30.f));
}

// Angles are read back from the rotation, so whole turns are lost: 725 is 2 * 360 + 5 and reads as
// 5, and -10 reads as 350. The open upper end needs care in float, where 360 minus 1e-6 rounds to
// 360 itself.
TEST(Quaternion, EulerAnglesAreNormalisedIntoZeroTo360) {
    struct Case { Vector3 in, out; };
    const Case cases[] = {
        {{10.f, 20.f, 30.f}, {10.f, 20.f, 30.f}},
        {{0.f, 300.f, 0.f}, {0.f, 300.f, 0.f}},
        {{0.f, 390.f, 0.f}, {0.f, 30.f, 0.f}},
        {{-30.f, 0.f, 0.f}, {330.f, 0.f, 0.f}},
        {{370.f, -10.f, 725.f}, {10.f, 350.f, 5.f}},
        {{0.f, -180.f, 0.f}, {0.f, 180.f, 0.f}},
        // Past the pole the same rotation reads with x folded back.
        {{100.f, 0.f, 0.f}, {80.f, 180.f, 180.f}},
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        ExpectNear(e, c.out, 2e-3f);
        // The range is checked apart from nearness, because -0.001 would pass as near 0 with this
        // tolerance.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.f);
            EXPECT_LT(a, 360.f);
        }
    }
    // The main road: 300 degrees and 90 more about y read as 30.
    Quaternion turned = Quaternion::Euler(0.f, 300.f, 0.f) * Quaternion::Euler(0.f, 90.f, 0.f);
    ExpectNear(turned.EulerAngles(), {0.f, 30.f, 0.f}, 2e-3f);
    // A tiny negative angle is just under 360, never 360 itself.
    EXPECT_LT(Quaternion::Euler(0.f, -1e-6f, 0.f).EulerAngles().y, 360.f);
}

// With x at 90 or -90, y and z turn about the same line, so many angle triples name one rotation.
// At 90 only y minus z counts: (90, 0, 30) equals (90, 330, 0). The test therefore rebuilds the
// rotation instead of comparing angles.
TEST(Quaternion, EulerAnglesAtThePolesStillRebuildTheRotation) {
    for (Vector3 in : {Vector3(90.f, 30.f, 0.f), Vector3(90.f, 0.f, 30.f), Vector3(-90.f, 45.f, 10.f),
                       Vector3(89.99f, 10.f, 20.f)}) {
        Quaternion q = Quaternion::Euler(in);
        Vector3 e = q.EulerAngles();
        EXPECT_FALSE(std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z));
        ExpectSameRotation(Quaternion::Euler(e), q);
    }
    // Here z is already 0, and the reading must leave the turn in y instead of moving it to z.
    Vector3 e = Quaternion::Euler(90.f, 30.f, 0.f).EulerAngles();
    ExpectNear(e, {90.f, 30.f, 0.f}, 1e-2f);
}

TEST(Quaternion, InverseUndoesAndComposesInOrder) {
    Quaternion q = Quaternion::Euler(30.f, 70.f, -20.f);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
    Vector3 p{1.f, -2.f, 3.f};
    ExpectNear(Quaternion::Inverse(q) * (q * p), p);
    // a * b applies b first.
    Quaternion yaw = Quaternion::AngleAxis(90.f, Vector3::up);
    Quaternion pitch = Quaternion::AngleAxis(90.f, Vector3::right);
    ExpectNear((yaw * pitch) * Vector3::up, yaw * (pitch * Vector3::up));
    // This vector tells the two orders apart: pitch takes up to forward and yaw takes that to
    // right, whereas yaw first would leave up alone and end at forward.
    ExpectNear((yaw * pitch) * Vector3::up, Vector3::right);
}

TEST(Quaternion, LookAndFromToRotations) {
    ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::up), Quaternion::identity);
    // A forward of length 3 aims like a unit one, and up must stay up, so this is half a turn
    // about y.
    Quaternion look = Quaternion::LookRotation({0.f, 0.f, -3.f}, Vector3::up);
    ExpectNear(look * Vector3::forward, Vector3::back);
    ExpectNear(look * Vector3::up, Vector3::up);
    // Degenerate inputs: zero forward is identity, up parallel to forward still aims.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Parallel vectors leave the roll undefined, so only the aim is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up);

    ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right, Vector3::up);
    // Opposite vectors have a zero cross product and no single turning axis, so only the place
    // where forward lands is checked.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward, {0.f, 0.f, -2.f}) * Vector3::forward, Vector3::back);
    // The input is normalised because a rotation keeps length, and (1, 1, 0) is longer than the
    // unit forward.
    ExpectNear(Quaternion::FromToRotation({1.f, 1.f, 0.f}, {0.f, 0.f, 5.f}) * Vector3(1.f, 1.f, 0.f).Normalized(),
               Vector3::forward);
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, AngleDotAndEquality) {
    Quaternion q = Quaternion::AngleAxis(90.f, Vector3::up);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.f, 1e-3f);
    Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NEAR(Quaternion::Angle(q, negated), 0.f, 1e-3f);
    // Equality is by dot product, so the negated twin is not ==.
    EXPECT_FALSE(q == negated);
    EXPECT_TRUE(q == Quaternion::AngleAxis(90.0001f, Vector3::up));
    // The dot product is the cosine of half the angle, so one degree apart still gives about
    // 0.99996. The tolerance of == must be tighter than that gap.
    EXPECT_FALSE(q == Quaternion::AngleAxis(91.f, Vector3::up));
}

TEST(Quaternion, SlerpLerpAndRotateTowardsTakeTheShortWay) {
    Quaternion target = Quaternion::AngleAxis(90.f, Vector3::up);
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, target, 0.5f),
                       Quaternion::AngleAxis(45.f, Vector3::up));
    // Slerp limits the fraction to 0..1, so 2 stops at the target and -1 at the start, while the
    // unclamped form goes on to 180 degrees.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, target, 2.f), target);
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, target, -1.f), Quaternion::identity);
    ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, target, 2.f),
                       Quaternion::AngleAxis(180.f, Vector3::up));
    // 270 degrees one way is 90 the other: halfway is -45.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::AngleAxis(270.f, Vector3::up), 0.5f),
                       Quaternion::AngleAxis(-45.f, Vector3::up));
    Quaternion l = Quaternion::Lerp(Quaternion::identity, target, 0.5f);
    // A plain average of these two has length of about 0.92, so Lerp must normalise its result.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.f, 1e-5f);
    ExpectSameRotation(l, Quaternion::AngleAxis(45.f, Vector3::up));

    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 30.f),
                       Quaternion::AngleAxis(30.f, Vector3::up));
    // A step larger than the 90 degrees left stops at the target and does not overshoot.
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 200.f), target);
}

TEST(Quaternion, AngleAxisRoundTripAndNormalisation) {
    float angle = 0.f;
    Vector3 axis;
    Quaternion::AngleAxis(60.f, {0.f, 0.f, 2.f}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.f, 1e-3f);
    ExpectNear(axis, Vector3::forward);
    // No rotation means no particular axis, so the test asks only for angle 0 and an x that is not
    // NaN.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.f);
    EXPECT_FALSE(std::isnan(axis.x));

    Quaternion scaled{0.f, 2.f, 0.f, 2.f}; // 90 degrees about y, not unit length
    ExpectNear(scaled.EulerAngles(), {0.f, 90.f, 0.f}, 2e-3f);
    Quaternion n = scaled.Normalized();
    EXPECT_NEAR(Quaternion::Dot(n, n), 1.f, 1e-6f);
    // A zero quaternion has no direction to scale, so identity takes its place where a division by
    // zero length would give NaN.
    EXPECT_TRUE(Quaternion::ExactlyEqual(Quaternion(0.f, 0.f, 0.f, 0.f).Normalized(), Quaternion::identity));
    // The components are indexed 0 to 3, so 4 is the first index out of range.
    EXPECT_THROW(Quaternion()[4], pf::IndexOutOfRangeException);
}
