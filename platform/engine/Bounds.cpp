/*
 * Does the box arithmetic on centre and extents, with Encapsulate rebuilding both through
 * SetMinMax and the queries comparing corners axis by axis.
 */
#include "platform/engine/Bounds.h"

#include <cmath>
#include <utility>

#include "platform/engine/Mathf.h"

namespace pf {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, since minimum and maximum are taken per axis.
    Encapsulate(other.center_ - other.extents_);
    Encapsulate(other.center_ + other.extents_);
}

void Bounds::Expand(float amount) {
    // Half goes to each side: size 2 expanded by 1 gives extents 1.5 and size 3.
    amount *= 0.5f;
    extents_ += Vector3(amount, amount, amount);
}

void Bounds::Expand(Vector3 amount) { extents_ += amount * 0.5f; }

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = Min(), hi = Max(), olo = other.Min(), ohi = other.Max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between the latest entry and the
    // earliest exit over the three axes.
    Vector3 o = ray.Origin(), d = ray.Direction(), lo = Min(), hi = Max();
    float tmin = Mathf::NegativeInfinity;
    float tmax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // Avoids dividing by a direction near zero: on such an axis the ray either stays between
        // the faces and sets no limit, or misses.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                distance = 0.f;
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        tmin = Mathf::Max(tmin, t1);
        tmax = Mathf::Min(tmax, t2);
    }
    // A box at -1..1 met from -3 along +x gives entry 2 and exit 4; from 0 it gives -1 and 1, a
    // hit at -1. A zero direction skips all three axes and leaves the limits infinite, so it is
    // refused here.
    if (tmin > tmax || tmax < 0.f || d.SqrMagnitude() == 0.f) {
        distance = 0.f;
        return false;
    }
    distance = tmin;
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    Vector3 lo = Min(), hi = Max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

// Zero inside the box, where the closest point is p itself.
float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

} // namespace pf
