// The Bézier curve of the lamp test: each degree's end points, the cubic's
// middle as the scene's offset curve gives it, and a curve of no degree.
#include <gtest/gtest.h>

#include "settings/input/Bezier.h"

namespace {

using pf::Vector3;

void ExpectPoint(Vector3 got, Vector3 want, const char* what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.z, want.z) << what;
}

TEST(KeysCurveTest, EachDegreeStartsAtItsFirstPointAndEndsAtItsLast) {
    const Vector3 a{1, 2, 3}, b{-4, 5, 6}, c{7, -8, 9}, d{10, 11, -12};
    struct Case {
        const char* name;
        Bezier curve;
        Vector3 last;
    };
    const Case cases[] = {
        {"linear", Bezier(a, b), b}, {"quadratic", Bezier(a, b, c), c}, {"cubic", Bezier(a, b, c, d), d}};
    for (const Case& row : cases) {
        ExpectPoint(row.curve.GetVector(0.0f), a, row.name);
        ExpectPoint(row.curve.GetVector(1.0f), row.last, row.name);
    }
}

TEST(KeysCurveTest, TheOffsetCurveAtItsMiddleAndBeyondItsEnd) {
    const Bezier offset({0, 0, 0}, {0, 40, 0}, {-70, -30, 0}, {30, -20, 0});
    EXPECT_EQ(offset.curveType, Bezier::Type::Cubic);
    ExpectPoint(offset.GetVector(0.5f), {-22.5f, 1.25f, 0}, "t = 0.5");
    // Not clamped: t = 2 extrapolates the polynomial.
    ExpectPoint(offset.GetVector(2.0f), offset.GetVectorCubic(2.0f), "t = 2");
    EXPECT_NE(offset.GetVector(2.0f).x, 30.0f);
    // The quadratic formula read on a cubic's points uses its first three.
    ExpectPoint(offset.GetVectorQuadratic(0.5f), Bezier({0, 0, 0}, {0, 40, 0}, {-70, -30, 0}).GetVector(0.5f),
                "quadratic of the first three");
}

TEST(KeysCurveTest, ACurveOfNoDegreeIsZeroEverywhere) {
    const Bezier none;
    for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 3.0f}) ExpectPoint(none.GetVector(t), {0, 0, 0}, "none");
}

} // namespace
