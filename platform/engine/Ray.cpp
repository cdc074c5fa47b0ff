/*
 * Builds planes from a normal and point, a normal and distance, or three points, and answers
 * projection, side and ray queries on them. The queries need a unit normal, which these
 * constructors establish by normalising.
 */
#include "platform/engine/Ray.h"

#include "platform/engine/Mathf.h"

namespace pf {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }

// Only the normal is rescaled, not d: normal (0, 2, 0) with d = -6 gives the plane y = 6, not y =
// 3.
Plane::Plane(Vector3 inNormal, float d) : normal_(inNormal.Normalized()), distance_(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

void Plane::SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
    normal_ = inNormal.Normalized();
    distance_ = -Vector3::Dot(normal_, inPoint);
}

void Plane::Set3Points(Vector3 a, Vector3 b, Vector3 c) {
    normal_ = Vector3::Cross(b - a, c - a).Normalized();
    distance_ = -Vector3::Dot(normal_, a);
}

Plane Plane::Flipped() const {
    Plane p = *this;
    p.Flip();
    return p;
}

void Plane::Flip() {
    normal_ = -normal_;
    distance_ = -distance_;
}

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const {
    return point - normal_ * (Vector3::Dot(normal_, point) + distance_);
}

bool Plane::SameSide(Vector3 a, Vector3 b) const {
    float d0 = GetDistanceToPoint(a);
    float d1 = GetDistanceToPoint(b);
    // A point exactly on the plane counts as behind it, matching GetSide.
    return (d0 > 0.f && d1 > 0.f) || (d0 <= 0.f && d1 <= 0.f);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.Direction(), normal_);
    // From origin (0, 5, 0) straight down onto y = 0, vdot is -1 and ndot is -5, so enter is 5. A
    // plane behind the origin returns false but still leaves its negative distance in enter.
    float ndot = -Vector3::Dot(ray.Origin(), normal_) - distance_;
    if (Mathf::Approximately(vdot, 0.f)) {
        enter = 0.f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.f;
}

} // namespace pf
