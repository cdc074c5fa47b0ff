#pragma once
// Rays and planes for picking and simple geometry.
//
// - A ray's direction is kept normalised (a zero direction stays zero, and then
//   GetPoint always answers the origin).
// - A Plane is the points p with Dot(normal, p) + distance == 0 (the sign
//   game code uses); Raycast reports the signed distance along the ray in
//   `enter` and is true only when the plane is hit in front of the origin. A
//   ray parallel to the plane gives false and enter 0.
#include "platform/engine/Vector.h"

namespace pf {

class Ray {
public:
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.Normalized()) {}

    Vector3 Origin() const { return origin_; }
    void SetOrigin(Vector3 origin) { origin_ = origin; }
    Vector3 Direction() const { return direction_; }
    void SetDirection(Vector3 direction) { direction_ = direction.Normalized(); }
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_;
};

class Ray2D {
public:
    constexpr Ray2D() = default;
    Ray2D(Vector2 origin, Vector2 direction) : origin_(origin), direction_(direction.Normalized()) {}

    Vector2 Origin() const { return origin_; }
    void SetOrigin(Vector2 origin) { origin_ = origin; }
    Vector2 Direction() const { return direction_; }
    void SetDirection(Vector2 direction) { direction_ = direction.Normalized(); }
    Vector2 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector2 origin_;
    Vector2 direction_;
};

class Plane {
public:
    constexpr Plane() = default;
    // inNormal is normalised.
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    // The plane through three points, facing the side from which a, b, c run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    Vector3 Normal() const { return normal_; }
    void SetNormal(Vector3 normal) { normal_ = normal; }
    float Distance() const { return distance_; }
    void SetDistance(float distance) { distance_ = distance; }
    Plane Flipped() const;

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint);
    void Set3Points(Vector3 a, Vector3 b, Vector3 c);
    void Flip();
    // Moves the plane by `translation` (its points p become p + translation).
    void Translate(Vector3 translation) { distance_ -= Vector3::Dot(normal_, translation); }

    Vector3 ClosestPointOnPlane(Vector3 point) const;
    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal_, point) + distance_; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.f; }
    bool SameSide(Vector3 a, Vector3 b) const;
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 normal_;
    float distance_ = 0.f;
};

} // namespace pf
