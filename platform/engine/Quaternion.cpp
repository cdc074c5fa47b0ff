/*
 * Builds, combines, converts and interpolates rotations held as float quaternions. Callers pass
 * and receive degrees, while the trigonometry inside works in radians on half angles. Euler angles
 * are read from a rotation matrix, and LookRotation goes the other way, from basis vectors to a
 * quaternion. Slerp and RotateTowards both end in SlerpUnclamped, which hands nearly equal
 * rotations to LerpUnclamped.
 */
#include "platform/engine/Quaternion.h"

#include <cmath>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

// The rotation matrix of a unit quaternion, row-major r[row][column].
struct Rot3 {
    double r[3][3];
};

// Needs a unit quaternion; any other length distorts the terms. The columns are the rotated x, y
// and z axes, the same layout FromBasis takes.
Rot3 ToMatrix(Quaternion q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    Rot3 m{};
    m.r[0][0] = 1 - 2 * (y * y + z * z);
    m.r[0][1] = 2 * (x * y - w * z);
    m.r[0][2] = 2 * (x * z + w * y);
    m.r[1][0] = 2 * (x * y + w * z);
    m.r[1][1] = 1 - 2 * (x * x + z * z);
    m.r[1][2] = 2 * (y * z - w * x);
    m.r[2][0] = 2 * (x * z - w * y);
    m.r[2][1] = 2 * (y * z + w * x);
    m.r[2][2] = 1 - 2 * (x * x + y * y);
    return m;
}

// From an orthonormal basis given as columns right, up, forward; the branch on
// the largest diagonal term keeps the square root away from zero.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    double m00 = right.x, m10 = right.y, m20 = right.z;
    double m01 = up.x, m11 = up.y, m21 = up.z;
    double m02 = forward.x, m12 = forward.y, m22 = forward.z;
    // For a rotation the trace is 4w² - 1, so a positive one means |w| > 0.5. In each branch s is
    // four times the component found first: identity has trace 3, so s = 4 and w = 1.
    double trace = m00 + m11 + m22;
    double x, y, z, w;
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    return Quaternion(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w))
        .Normalized();
}

// Degrees into [0, 360); a value that rounds up to 360 in float is 0.
float NormalizeAngle(double degrees) {
    double d = std::fmod(degrees, 360.0);
    // fmod keeps the sign: -90 stays -90 and becomes 270 here.
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    return f >= 360.f ? 0.f : f;
}

constexpr double kRad2DegD = 57.295779513082320876798154814105;

} // namespace

float Quaternion::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw IndexOutOfRangeException("Invalid Quaternion index!");
    }
}

// Writing through the reference does not renormalize the quaternion.
float& Quaternion::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw IndexOutOfRangeException("Invalid Quaternion index!");
    }
}

// Applies b first, then a, so the order matters. The result is not normalized, and rounding can
// build up over long chains.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Multiplies by the rotation matrix written out, so q must have unit length. A 90 degree turn
// about y takes (0, 0, 1) to (1, 0, 0).
Vector3 operator*(Quaternion q, Vector3 p) {
    float x2 = q.x * 2.f, y2 = q.y * 2.f, z2 = q.z * 2.f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.f - (xx + yy)) * p.z};
}

Quaternion Quaternion::Normalized() const {
    float mag = std::sqrt(Dot(*this, *this));
    // Too short to divide by, so a zero quaternion becomes identity.
    if (mag < Mathf::Epsilon) return identity;
    return {x / mag, y / mag, z / mag, w / mag};
}

// Turns about z first, then x, then y. EulerAngles relies on this same order.
Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    return AngleAxis(ey, Vector3::up) * AngleAxis(ex, Vector3::right) * AngleAxis(ez, Vector3::forward);
}

Vector3 Quaternion::EulerAngles() const {
    Rot3 m = ToMatrix(Normalized());
    // With R = Ry * Rx * Rz: r12 = -sin x, r10 = cos x sin z, r11 = cos x cos z,
    // r02 = sin y cos x, r22 = cos y cos x.
    double cosX = std::sqrt(m.r[1][0] * m.r[1][0] + m.r[1][1] * m.r[1][1]);
    // cosX is never negative, so x lies within -90 to 90 before wrapping; -30 is returned as 330.
    double ax = std::atan2(-m.r[1][2], cosX);
    double ay, az;
    if (cosX > 1e-6) {
        ay = std::atan2(m.r[0][2], m.r[2][2]);
        az = std::atan2(m.r[1][0], m.r[1][1]);
    } else {
        // Looking straight up or down: only y + z (or y - z) is defined.
        az = 0;
        // With z set to 0, r20 is -sin y and r00 is cos y. Euler(90, 30, 10) comes back as about
        // (90, 20, 0), the same rotation.
        ay = std::atan2(-m.r[2][0], m.r[0][0]);
    }
    return {NormalizeAngle(ax * kRad2DegD), NormalizeAngle(ay * kRad2DegD), NormalizeAngle(az * kRad2DegD)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalized();
    double w = Mathf::Clamp(q.w, -1.f, 1.f);
    double s = std::sqrt(1.0 - w * w);
    // Without a turn the axis is undefined and s would be a divisor near zero, so a fixed axis is
    // given. This also covers w near -1, a full turn.
    if (s < 1e-6) {
        angle = 0.f;
        axis = Vector3::right;
        return;
    }
    // A negative w gives more than 180 degrees: w = -0.5 yields 240.
    angle = static_cast<float>(2.0 * std::acos(w) * kRad2DegD);
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // The axis may have any length except zero, which gives no direction to turn about.
    if (n.SqrMagnitude() == 0.f) return identity;
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.f) return identity;
    Vector3 right = Vector3::Cross(up, f);
    // An up that is zero or parallel to f leaves no sideways direction, so the shortest turn to f
    // is used and up is ignored.
    if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    right = right.Normalized();
    // Up is only a hint: it is rebuilt perpendicular to f, and needs no normalizing because f and
    // right are perpendicular unit vectors.
    Vector3 newUp = Vector3::Cross(f, right);
    return FromBasis(right, newUp, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.f || b.SqrMagnitude() == 0.f) return identity;
    float dot = Vector3::Dot(a, b);
    if (dot >= 1.f - kEpsilon) return identity;
    if (dot <= -1.f + kEpsilon) {
        // Opposite directions: any half turn about a perpendicular axis will do.
        Vector3 axis = Vector3::Cross(a, Vector3::right);
        // If a itself lies along the right axis, that cross product vanishes, so up is used
        // instead.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up);
        axis = axis.Normalized();
        return {axis.x, axis.y, axis.z, 0.f};
    }
    Vector3 c = Vector3::Cross(a, b);
    // c has length sin θ and w is 1 + cos θ, which normalize to the sine and cosine of θ/2. At 90
    // degrees both are 1 and become 0.7071. Near 180 both approach zero, hence the branch above.
    return Quaternion(c.x, c.y, c.z, 1.f + dot).Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n < Mathf::Epsilon) return {-q.x, -q.y, -q.z, q.w};
    // Dividing by the squared length makes this a true inverse for non-unit input too.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Abs makes q and -q count as equal, keeping the result within 0 to 180; Min keeps rounding
    // from pushing acos out of its domain. Expects unit quaternions.
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.f);
    return dot > 1.f - kEpsilon ? 0.f : std::acos(dot) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // q and -q are the same rotation: take the short way.
    if (dot < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Here sinTheta nears zero and the division loses precision, while a straight blend is almost
    // identical.
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);
    double theta = std::acos(static_cast<double>(Mathf::Min(dot, 1.f)));
    double sinTheta = std::sin(theta);
    float s0 = static_cast<float>(std::sin((1.0 - t) * theta) / sinTheta);
    float s1 = static_cast<float>(std::sin(t * theta) / sinTheta);
    return Quaternion(a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Blends the components and normalizes, so the turning speed is not constant over t. A t outside 0
// to 1 extrapolates.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.f) return to;
    // For rotations 90 degrees apart, a delta of 30 gives t = 1/3, and 120 is capped at 1 so the
    // target is not overshot. A negative delta turns away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

} // namespace pf
