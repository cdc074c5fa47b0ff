#pragma once
// Rotations as unit quaternions, in the engine's conventions:
//
// - Left-handed axes (x right, y up, z forward): AngleAxis(90, up) turns
//   forward onto right, AngleAxis(90, right) turns up onto forward.
// - A default-constructed Quaternion is the identity (C#'s default(Quaternion)
//   is the zero quaternion, which is no rotation at all and only breaks
//   arithmetic).
// - Euler angles are degrees applied Z first, then X, then Y (extrinsic), i.e.
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// - EulerAngles() returns each angle normalised into [0, 360): the Euler
//   rotation of (0, 300, 0) followed by 90 degrees more about y reads (0, 30, 0).
//   At the poles (x = +-90) the y/z split is not unique; z is given as 0 there.
// - == is the test game code expects: the dot product is above 1 - 1e-6,
//   so q and -q, the same rotation, do not compare equal.
// - Slerp and Lerp clamp t to 0..1 and return a normalised result.
#include "platform/engine/Vector.h"

namespace pf {

struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;
    static constexpr float kEpsilon = 1e-6f;

    float operator[](int index) const;
    float& operator[](int index);
    void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

    // Degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 angles) { *this = Euler(angles); }
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    // Angle in degrees and the unit axis; identity gives angle 0 and axis x.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) { *this = LookRotation(view, up); }
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Identity when forward is (almost) zero; when up is parallel to forward the
    // rotation that turns forward (0,0,1) onto it is used.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q) { return q.Normalized(); }

    // a * b applies b first, then a.
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion rotation, Vector3 point);
    Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.f - kEpsilon; }
    static constexpr bool ExactlyEqual(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

inline constexpr Quaternion Quaternion::identity{0.f, 0.f, 0.f, 1.f};

} // namespace pf
