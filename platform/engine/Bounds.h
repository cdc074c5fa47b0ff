#pragma once
// Axis-aligned boxes kept as centre and half-size (extents), as game code
// reads and sets them.
//
// - Contains and Intersects include the faces (a point on the surface is inside,
//   boxes that touch intersect).
// - IntersectRay reports the distance along the ray to the face where the ray
//   enters the box. A ray that starts inside hits, with that (negative) entry
//   distance. It is false when the box lies behind the ray.
#include "platform/engine/Ray.h"
#include "platform/engine/Vector.h"

namespace pf {

class Bounds {
public:
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center_(center), extents_(size * 0.5f) {}

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Extents() const { return extents_; }
    void SetExtents(Vector3 extents) { extents_ = extents; }
    Vector3 Size() const { return extents_ * 2.f; }
    void SetSize(Vector3 size) { extents_ = size * 0.5f; }
    Vector3 Min() const { return center_ - extents_; }
    Vector3 Max() const { return center_ + extents_; }
    void SetMin(Vector3 min) { SetMinMax(min, Max()); }
    void SetMax(Vector3 max) { SetMinMax(Min(), max); }
    void SetMinMax(Vector3 min, Vector3 max);

    // Grows the box to include the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows every side by amount / 2.
    void Expand(float amount);
    void Expand(Vector3 amount);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    bool IntersectRay(const Ray& ray) const;
    bool IntersectRay(const Ray& ray, float& distance) const;
    // The point itself when inside, else the nearest point of the surface.
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;

    // Centre and extents compared with the vectors' tolerance.
    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center_ == b.center_ && a.extents_ == b.extents_;
    }

private:
    Vector3 center_;
    Vector3 extents_;
};

} // namespace pf
