#pragma once
// 4x4 matrices for transforms and cameras, as the engine uses them:
// column vectors (M * p), fields named mRowColumn and stored column by column.
//
// - Inverse() of a singular matrix (determinant 0 or not finite) is the zero
//   matrix, never NaN. InverseTRS() inverts a translate-rotate-scale triple
//   directly and treats a zero scale axis as 1/0 -> 0, so a transform squashed
//   flat (scale z = 0) maps points onto its plane with finite numbers: the
//   rows of that axis are zero.
// - Perspective and Ortho build OpenGL-style clip matrices:
//   depth -1..1, camera looking down -z in view space.
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace pf {

struct Matrix4x4 {
    float m00 = 0.f, m10 = 0.f, m20 = 0.f, m30 = 0.f;
    float m01 = 0.f, m11 = 0.f, m21 = 0.f, m31 = 0.f;
    float m02 = 0.f, m12 = 0.f, m22 = 0.f, m32 = 0.f;
    float m03 = 0.f, m13 = 0.f, m23 = 0.f, m33 = 0.f;

    constexpr Matrix4x4() = default;
    // Four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w), m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w),
          m02(c2.x), m12(c2.y), m22(c2.z), m32(c2.w), m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

    static const Matrix4x4 zero, identity;

    // Throws IndexOutOfRangeException outside 0..3.
    float operator()(int row, int column) const;
    float& operator()(int row, int column);
    // Column-major index 0..15, as game code's single indexer counts.
    float operator[](int index) const;
    float& operator[](int index);

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;
    bool IsIdentity() const;

    // The translation column.
    Vector3 GetPosition() const { return {m03, m13, m23}; }
    // Column lengths, with the sign of the determinant on x (a mirrored matrix).
    Vector3 LossyScale() const;
    // The rotation part of a TRS matrix (scale divided out of the columns).
    Quaternion Rotation() const;

    // Full projective transform: divides by w (no division when w is 0).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform: ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Direction: no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 vector);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.Inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.Transpose(); }
    static float Determinant(const Matrix4x4& m) { return m.Determinant(); }
    // fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world matrix placing an object at `from` looking at `to`.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1.f, 0.f, 0.f, 0.f), Vector4(0.f, 1.f, 0.f, 0.f),
                                               Vector4(0.f, 0.f, 1.f, 0.f), Vector4(0.f, 0.f, 0.f, 1.f)};

} // namespace pf
