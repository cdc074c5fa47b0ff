/*
 * Implements a 4x4 float matrix whose sixteen fields are addressed in column-major order, so flat
 * index i is row + column * 4. Vectors are columns on the right of the matrix, which means that in
 * a * b the right-hand matrix acts first. Indexers, row and column access, products and inversion
 * reach the fields through At, while the transform and projection builders write them by name.
 * Inverse handles general matrices through double-precision cofactors; InverseTRS takes a shorter
 * route from position, rotation and scale. Apart from the mutable indexers, SetRow and SetColumn,
 * the members leave their matrix unchanged and return new values.
 */
#include "platform/engine/Matrix4x4.h"

#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

// Scale components at or below this size count as zero when a TRS is
// inverted: their axis collapses instead of exploding to huge values.
constexpr float kScaleEpsilon = 1e-5f;

// Column-major field order; member pointers instead of pointer arithmetic over
// separate fields, which the language does not allow.
constexpr float Matrix4x4::*kFields[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Does no range check: callers must pass 0 to 15, which the public accessors ensure before they
// get here.
float& At(Matrix4x4& m, int i) { return m.*kFields[i]; }
float At(const Matrix4x4& m, int i) { return m.*kFields[i]; }

// Row and column are tested separately because their combined index can hide a bad pair: row 5,
// column 0 would give 5, the slot of m11.
void CheckRowColumn(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3)
        throw IndexOutOfRangeException("Invalid matrix index (" + std::to_string(row) + ", " +
                                       std::to_string(column) + ")!");
}

void CheckIndex(int index, const char* what) {
    if (index < 0 || index > 3) throw IndexOutOfRangeException(std::string("Invalid ") + what + " index!");
}

// Keeps the sign: -0.5 gives -2, while 1e-6 gives 0. NaN also gives 0, since the comparison fails.
float SafeInverse(float s) { return std::fabs(s) > kScaleEpsilon ? 1.f / s : 0.f; }

} // namespace

float Matrix4x4::operator()(int row, int column) const {
    CheckRowColumn(row, column);
    return At(*this, row + column * 4);
}

// The reference points into this matrix, so writes through it change the matrix, and it must not
// outlive it.
float& Matrix4x4::operator()(int row, int column) {
    CheckRowColumn(row, column);
    return At(*this, row + column * 4);
}

// Runs down the columns: 1 is m10, 4 is m01, and 12 to 14 are the translation.
float Matrix4x4::operator[](int index) const {
    if (index < 0 || index > 15) throw IndexOutOfRangeException("Invalid matrix index!");
    return At(*this, index);
}

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15) throw IndexOutOfRangeException("Invalid matrix index!");
    return At(*this, index);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, "column");
    int b = index * 4;
    return {At(*this, b), At(*this, b + 1), At(*this, b + 2), At(*this, b + 3)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, "row");
    // Neighbours in a row lie four slots apart, so row 1 reads slots 1, 5, 9 and 13.
    return {At(*this, index), At(*this, index + 4), At(*this, index + 8), At(*this, index + 12)};
}

void Matrix4x4::SetColumn(int index, Vector4 c) {
    CheckIndex(index, "column");
    int b = index * 4;
    At(*this, b) = c.x; At(*this, b + 1) = c.y; At(*this, b + 2) = c.z; At(*this, b + 3) = c.w;
}

void Matrix4x4::SetRow(int index, Vector4 r) {
    CheckIndex(index, "row");
    At(*this, index) = r.x; At(*this, index + 4) = r.y; At(*this, index + 8) = r.z; At(*this, index + 12) = r.w;
}

Matrix4x4 Matrix4x4::Transpose() const {
    // Writing to a separate matrix keeps the source elements intact while they are still being
    // read.
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) At(t, c + r * 4) = At(*this, r + c * 4);
    return t;
}

namespace {

// Cofactors in double: float loses too much on near-singular camera matrices.
struct Cofactors {
    // The transposed cofactors, in the same column-major slots as the input and not yet divided by
    // det.
    double inv[16];
    double det;
};

Cofactors Compute(const Matrix4x4& f) {
    double m[16];
    // Widening before multiplying makes the products below run in double; widening their results
    // would be too late.
    for (int i = 0; i < 16; ++i) m[i] = At(f, i);
    Cofactors c{};
    double* inv = c.inv;
    // Each entry is a signed sum of six triple products from the 3x3 block left when one row and
    // one column are struck out. Here those are row 0 and column 0, so slots 0 to 4, 8 and 12 do
    // not appear.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Expands along the first column of the input, reusing the first row of inv. For a diagonal of
    // 2, 3, 4, 1, inv[0] is 12 and det is 24, so the inverse starts with 12 / 24 = 0.5.
    c.det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    return c;
}

} // namespace

// Narrowing can round a tiny determinant to 0 although Inverse, which tests the double, still
// succeeds: a uniform scale of 1e-16 has determinant 1e-48, below the float range.
float Matrix4x4::Determinant() const { return static_cast<float>(Compute(*this).det); }

// Signals failure by returning the zero matrix, so a caller that may hold a singular matrix has to
// check for it.
Matrix4x4 Matrix4x4::Inverse() const {
    Cofactors c = Compute(*this);
    // There is no tolerance: only an exact zero, an infinity or a NaN is refused here.
    if (c.det == 0.0 || !std::isfinite(c.det)) return zero;
    Matrix4x4 r;
    double invDet = 1.0 / c.det;
    for (int i = 0; i < 16; ++i) {
        float v = static_cast<float>(c.inv[i] * invDet);
        // A nearly singular matrix can pass the first test and still overflow float; one such
        // element discards the whole result, so no partly infinite matrix gets out.
        if (!std::isfinite(v)) return zero;
        At(r, i) = v;
    }
    return r;
}

// Compares exactly, so a rotation turned forth and back may fail through rounding alone.
bool Matrix4x4::IsIdentity() const {
    for (int i = 0; i < 16; ++i)
        if (At(*this, i) != At(identity, i)) return false;
    return true;
}

// The column lengths give the scale without signs. A negative determinant shows mirroring but not
// along which axis, so x takes the minus: a scale of (1, -2, 3) is reported as (-1, 2, 3), and two
// negative axes cancel out unseen.
Vector3 Matrix4x4::LossyScale() const {
    Vector3 s{Vector3(m00, m10, m20).Magnitude(), Vector3(m01, m11, m21).Magnitude(),
              Vector3(m02, m12, m22).Magnitude()};
    float det3 = m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) + m02 * (m10 * m21 - m11 * m20);
    if (det3 < 0.f) s.x = -s.x;
    return s;
}

// Column 2 serves as forward and column 1 as up. Column 0 is not read, so mirroring along x is not
// reflected in the result.
Quaternion Matrix4x4::Rotation() const {
    return Quaternion::LookRotation(Vector3(m02, m12, m22), Vector3(m01, m11, m21));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 v{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
              m20 * p.x + m21 * p.y + m22 * p.z + m23};
    // For a Perspective or Frustum matrix w is -z, so this division makes distant points shrink.
    // With w at 0 the point is returned undivided.
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    if (w == 0.f) return v;
    return v * (1.f / w);
}

// Ignores the bottom row, so it matches MultiplyPoint only where that row is (0, 0, 0, 1), as in a
// TRS matrix.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the translation column, as suits directions; the result keeps the matrix's scale and
// is not normalised.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the columns of the rotation equals R * S, so a point is scaled, then rotated, then
    // moved. With position x = 10, no rotation and scale 2, x = 1 ends at 12.
    r.m00 *= scale.x; r.m10 *= scale.x; r.m20 *= scale.x;
    r.m01 *= scale.y; r.m11 *= scale.y; r.m21 *= scale.y;
    r.m02 *= scale.z; r.m12 *= scale.z; r.m22 *= scale.z;
    r.m03 = position.x; r.m13 = position.y; r.m23 = position.z;
    return r;
}

// Needs a unit quaternion, because only then is the transpose of the rotation its inverse. A
// collapsed scale axis clears just its own row, whereas Inverse would return zero for the whole
// matrix.
Matrix4x4 Matrix4x4::InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // (T R S)^-1 = S^-1 R^T T^-1: row i of the 3x3 part is column i of R over scale i.
    Matrix4x4 r = Rotate(rotation);
    Vector3 inv{SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)};
    Matrix4x4 m = identity;
    m.m00 = r.m00 * inv.x; m.m01 = r.m10 * inv.x; m.m02 = r.m20 * inv.x;
    m.m10 = r.m01 * inv.y; m.m11 = r.m11 * inv.y; m.m12 = r.m21 * inv.y;
    m.m20 = r.m02 * inv.z; m.m21 = r.m12 * inv.z; m.m22 = r.m22 * inv.z;
    // The 3x3 part must be complete by now, since it carries the position into local space. With
    // position x = 10 and scale 2, t.x is 5 and m03 is -5, so 12 maps back to 6 - 5 = 1.
    Vector3 t = m.MultiplyVector(position);
    m.m03 = -t.x; m.m13 = -t.y; m.m23 = -t.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 m = identity;
    m.m03 = v.x; m.m13 = v.y; m.m23 = v.z;
    return m;
}

// Expects a unit quaternion and does not normalise it; another length would distort the matrix.
// For 90 degrees about z, zz and wz are both 1, so m00 is 0 and m10 is 1, turning the x axis into
// y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x2 = q.x * 2.f, y2 = q.y * 2.f, z2 = q.z * 2.f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m = identity;
    m.m00 = 1.f - (yy + zz); m.m01 = xy - wz; m.m02 = xz + wy;
    m.m10 = xy + wz; m.m11 = 1.f - (xx + zz); m.m12 = yz - wx;
    m.m20 = xz - wy; m.m21 = yz + wx; m.m22 = 1.f - (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 m = identity;
    m.m00 = v.x; m.m11 = v.y; m.m22 = v.z;
    return m;
}

// The fov is the full vertical angle in degrees, and the view looks along -z. Depth maps to -1 at
// the near plane and 1 at the far one: with planes 1 and 3, m22 is -2 and m23 is -3, so z = -3
// gives 3 over w = 3. The planes must differ and aspect must not be 0.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    float cotangent = 1.f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    float deltaZ = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.f * zNear * zFar / deltaZ;
    // Copies -z into w for the later division by w.
    m.m32 = -1.f;
    return m;
}

// Maps the box to -1..1 on each axis, with w left at 1. For left 0 and right 10, m00 is 0.2 and
// m03 is -1, so x = 10 lands on 1. Opposite sides must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity;
    m.m00 = 2.f / (right - left);
    m.m11 = 2.f / (top - bottom);
    m.m22 = -2.f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.f * zNear / (right - left);
    // Shifts an off-centre view; this and m12 are 0 when the sides are symmetric, as in
    // Perspective. The four sides are measured on the near plane.
    m.m02 = (right + left) / (right - left);
    m.m11 = 2.f * zNear / (top - bottom);
    m.m12 = (top + bottom) / (top - bottom);
    m.m22 = -(zFar + zNear) / (zFar - zNear);
    m.m23 = -2.f * zFar * zNear / (zFar - zNear);
    m.m32 = -1.f;
    return m;
}

// Gives the placement of an object at from, facing to along its +z axis; it is not a view matrix,
// which would be the inverse.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0.f;
            // Row of a times column of b: k steps by four through a and by one through b.
            for (int k = 0; k < 4; ++k) s += At(a, row + k * 4) * At(b, k + col * 4);
            At(r, row + col * 4) = s;
        }
    return r;
}

// Applies all four rows without dividing by w, unlike MultiplyPoint; w = 1 includes the
// translation and w = 0 drops it.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Equality is whatever Vector4's own operator decides, column by column, so it need not agree with
// the exact test in IsIdentity.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i)
        if (!(a.GetColumn(i) == b.GetColumn(i))) return false;
    return true;
}

} // namespace pf
