/*
 * Checks how Matrix4x4 builds, multiplies, inverts and addresses transforms, and the camera
 * matrices made from it. Points are column vectors, so in a product the right-hand factor acts
 * first. Inverses are checked by multiplying back to the identity or by taking a moved point home.
 * Matrices that can't be inverted must still give finite numbers, because a NaN would spread into
 * every later product.
 */
#include "platform/engine/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/lib/Exceptions.h"

#include "tests/platform_engine/MathExpect.h"

using pf::Matrix4x4;
using pf::Quaternion;
using pf::Vector3;
using pf::Vector4;
using mathexpect::ExpectNear;

namespace {

void ExpectAllFinite(const Matrix4x4& m) {
    // The flat index covers all 16 elements, and a failure names the one that is not finite.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::isfinite(m[i])) << "element " << i;
}

} // namespace

TEST(Matrix, TrsPlacesPointsAndItsInverseTakesThemBack) {
    Vector3 pos{1.f, 2.f, 3.f};
    Quaternion rot = Quaternion::AngleAxis(90.f, Vector3::up);
    Vector3 scale{2.f, 2.f, 2.f};
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    // forward, scaled to 2, turned onto right, then moved.
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward), {3.f, 2.f, 3.f});
    ExpectNear(m.MultiplyPoint(Vector3::forward), {3.f, 2.f, 3.f});
    // Vectors are rotated and scaled but not moved, so pos does not appear in the result.
    ExpectNear(m.MultiplyVector(Vector3::forward), {2.f, 0.f, 0.f});

    Matrix4x4 inv = m.Inverse();
    // The general inverse and the one built directly from position, rotation and scale must agree
    // when no scale is zero.
    EXPECT_TRUE(inv == Matrix4x4::InverseTRS(pos, rot, scale));
    EXPECT_TRUE(m * inv == Matrix4x4::identity);
    ExpectNear(inv.MultiplyPoint3x4({3.f, 2.f, 3.f}), Vector3::forward);

    ExpectNear(m.GetPosition(), pos);
    ExpectNear(m.LossyScale(), scale);
    EXPECT_LT(Quaternion::Angle(m.Rotation(), rot), 0.05f);
}

TEST(Matrix, SingularMatricesInvertToFiniteValues) {
    // A general inverse of a flattened matrix has no answer: zero, not NaN.
    Matrix4x4 flat = Matrix4x4::TRS({1.f, 2.f, 3.f}, Quaternion::Euler(10.f, 20.f, 30.f), {1.f, 1.f, 0.f});
    EXPECT_EQ(flat.Determinant(), 0.f);
    Matrix4x4 inv = flat.Inverse();
    ExpectAllFinite(inv);
    EXPECT_TRUE(inv == Matrix4x4::zero);
    EXPECT_TRUE(Matrix4x4::zero.Inverse() == Matrix4x4::zero);

    // The TRS inverse drops only the squashed axis: its row is zero.
    Matrix4x4 safe = Matrix4x4::InverseTRS(Vector3::zero, Quaternion::identity, {2.f, 4.f, 0.f});
    ExpectAllFinite(safe);
    Vector4 zRow = safe.GetRow(2);
    EXPECT_TRUE(Vector4::ExactlyEqual(zRow, Vector4::zero));
    // The usable axes are divided by their scale, 1 / 2 and 2 / 4, while the 5 on the squashed
    // axis is lost.
    ExpectNear(safe.MultiplyPoint3x4({1.f, 2.f, 5.f}), {0.5f, 0.5f, 0.f});

    // Adds a rotation and an offset along the squashed axis, so that a division by the zero scale
    // would also show up in the translation.
    Matrix4x4 moved = Matrix4x4::InverseTRS({0.f, 0.f, 7.f}, Quaternion::AngleAxis(90.f, Vector3::up),
                                            {1.f, 1.f, 0.f});
    ExpectAllFinite(moved);
}

TEST(Matrix, GeneralInverseAndProductOrder) {
    Matrix4x4 m;
    // The upper 3x3 block has determinant 2 * 12 + 1 * 1 = 25, so an inverse exists. It is neither
    // a pure rotation nor a scale, so no shortcut for those would pass.
    m.SetRow(0, {2.f, 0.f, 1.f, 3.f});
    m.SetRow(1, {1.f, 3.f, 0.f, -1.f});
    m.SetRow(2, {0.f, 1.f, 4.f, 2.f});
    m.SetRow(3, {0.f, 0.f, 0.f, 1.f});
    EXPECT_TRUE(m * m.Inverse() == Matrix4x4::identity);
    EXPECT_TRUE(m.Inverse() * m == Matrix4x4::identity);
    EXPECT_NEAR(Matrix4x4::Scale({2.f, 3.f, 4.f}).Determinant(), 24.f, 1e-5f);

    // (T * S) p scales first, then moves.
    Matrix4x4 ts = Matrix4x4::Translate({10.f, 0.f, 0.f}) * Matrix4x4::Scale({2.f, 2.f, 2.f});
    ExpectNear(ts.MultiplyPoint({1.f, 1.f, 1.f}), {12.f, 2.f, 2.f});
    Vector4 h = ts * Vector4(1.f, 1.f, 1.f, 0.f);
    EXPECT_FLOAT_EQ(h.x, 2.f); // w = 0: a direction, no translation
    EXPECT_TRUE(Matrix4x4::identity.IsIdentity());
    EXPECT_FALSE(ts.IsIdentity());
    EXPECT_TRUE(ts.Transpose().Transpose() == ts);
}

TEST(Matrix, ElementsAreAddressedByRowAndColumn) {
    Matrix4x4 m = Matrix4x4::Translate({5.f, 6.f, 7.f});
    EXPECT_EQ(m(0, 3), 5.f);
    EXPECT_EQ(m.m13, 6.f);
    EXPECT_EQ(m[14], 7.f); // column-major: row 2 + column 3 * 4
    // The call operator returns a reference: the write is visible through m30 and in row 3 below.
    m(3, 0) = 9.f;
    EXPECT_EQ(m.m30, 9.f);
    EXPECT_TRUE(Vector4::ExactlyEqual(m.GetColumn(3), {5.f, 6.f, 7.f, 1.f}));
    EXPECT_TRUE(Vector4::ExactlyEqual(m.GetRow(3), {9.f, 0.f, 0.f, 1.f}));
    // Row and column have to be checked separately: (4, 0) would map to flat index 4, which is a
    // valid element of another column.
    EXPECT_THROW(m(4, 0), pf::IndexOutOfRangeException);
    EXPECT_THROW(m(0, -1), pf::IndexOutOfRangeException);
    EXPECT_THROW(m[16], pf::IndexOutOfRangeException);
    EXPECT_THROW(m.GetColumn(4), pf::IndexOutOfRangeException);
}

TEST(Matrix, CameraProjectionsMapTheViewVolumeToClipSpace) {
    // 90 degrees vertical, square: the frustum edge at depth 1 is at x = 1.
    Matrix4x4 p = Matrix4x4::Perspective(90.f, 1.f, 1.f, 100.f);
    // The camera looks down negative z. The near plane lands at clip depth -1 and the far plane at
    // 1.
    ExpectNear(p.MultiplyPoint({0.f, 0.f, -1.f}), {0.f, 0.f, -1.f});
    ExpectNear(p.MultiplyPoint({0.f, 0.f, -100.f}), {0.f, 0.f, 1.f});
    ExpectNear(p.MultiplyPoint({1.f, -1.f, -1.f}), {1.f, -1.f, -1.f});
    // An aspect of 2 makes the view twice as wide, so x = 1 is only halfway to the edge.
    ExpectNear(Matrix4x4::Perspective(90.f, 2.f, 1.f, 100.f).MultiplyPoint({1.f, 0.f, -1.f}), {0.5f, 0.f, -1.f});

    Matrix4x4 o = Matrix4x4::Ortho(-2.f, 2.f, -1.f, 1.f, 0.3f, 1000.f);
    ExpectNear(o.MultiplyPoint({2.f, 1.f, -0.3f}), {1.f, 1.f, -1.f});
    ExpectNear(o.MultiplyPoint({-2.f, -1.f, -1000.f}), {-1.f, -1.f, 1.f}, 1e-3f);
    // Orthographic depth is linear, so the midpoint (0.3 + 1000) / 2 = 500.15 maps to 0.
    ExpectNear(o.MultiplyPoint({0.f, 0.f, -500.15f}), {0.f, 0.f, 0.f}, 1e-3f);

    // Half of 90 degrees has a tangent of 1, so at near distance 1 the edges are at -1 and 1, the
    // same volume as p.
    Matrix4x4 f = Matrix4x4::Frustum(-1.f, 1.f, -1.f, 1.f, 1.f, 100.f);
    EXPECT_TRUE(f == p);

    Matrix4x4 look = Matrix4x4::LookAt({0.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, Vector3::up);
    // The matrix turns local forward onto the direction from the eye to the target, here positive
    // x.
    ExpectNear(look.MultiplyVector(Vector3::forward), Vector3::right);
}
