/*
 * Colliders are turned into a world-space Shape2D, a set of outlines grown by a radius, and the
 * containment, ray, overlap and extent tests work on that one form. Subclasses differ in
 * BuildWorldShape; WorldShape calls it afresh each time, so the result follows the current
 * transform and no cached shape needs updating. Even-odd counting covers the closed areas, while
 * edge distances cover the outline and its grown border. Construction and destruction keep the
 * collider registered with the physics code, and enabling and disabling notify it.
 */
#include "platform/engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

// The z part of the 3D cross product: positive when b lies counterclockwise of a, 0 when they are
// parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Projects p onto the line and clamps to the segment. For p (5,4), a (0,0), b (2,0), t is 10/4 =
// 2.5, clamped to 1, so the distance is measured from (2,0) and is 5. A zero-length segment takes
// t = 0, which avoids dividing by zero and makes dots work.
float PointSegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    float t = len2 > 0.f ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return (p - (a + ab * t)).Magnitude();
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // A proper crossing needs each segment's ends strictly on opposite sides of the other. A zero
    // product fails this and is left to the endpoint tests below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Collinear or touching cases: an endpoint lies on the other segment.
    return PointSegmentDistance(c, a, b) == 0.f || PointSegmentDistance(d, a, b) == 0.f ||
           PointSegmentDistance(a, c, d) == 0.f || PointSegmentDistance(b, c, d) == 0.f;
}

float SegmentDistance(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (SegmentsIntersect(a, b, c, d)) return 0.f;
    // Segments that do not meet are closest at an endpoint of one of them, so four point distances
    // are enough.
    return std::min({PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d), PointSegmentDistance(c, a, b),
                     PointSegmentDistance(d, a, b)});
}

// Every edge of the outlines, a dot being an edge from a point to itself.
template <class F>
void ForEachEdge(const detail::Shape2D& s, F&& f) {
    for (const auto& path : s.paths) {
        std::size_t n = path.size();
        if (n == 0) continue;
        if (n == 1) {
            f(path[0], path[0]);
        } else if (n == 2) {
            f(path[0], path[1]);
        } else {
            // The modulo joins the last point back to the first, closing the outline.
            for (std::size_t i = 0; i < n; ++i) f(path[i], path[(i + 1) % n]);
        }
    }
}

// Even-odd over the closed outlines only.
bool InsideCore(const detail::Shape2D& s, Vector2 p) {
    bool inside = false;
    for (const auto& path : s.paths) {
        std::size_t n = path.size();
        if (n < 3) continue;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            Vector2 a = path[i], b = path[j];
            // The one-sided comparison counts a corner at exactly p.y once rather than twice, and
            // skips horizontal edges, so the division below never has a zero divisor.
            if ((a.y > p.y) != (b.y > p.y)) {
                float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (p.x < x) inside = !inside;
            }
        }
    }
    return inside;
}

float BoundaryDistance(const detail::Shape2D& s, Vector2 p) {
    // Stays infinite for a shape without points, so Contains is then false for any finite radius.
    float best = Mathf::Infinity;
    ForEachEdge(s, [&](Vector2 a, Vector2 b) { best = std::min(best, PointSegmentDistance(p, a, b)); });
    return best;
}

// Smallest t >= 0 where origin + t*dir meets segment ab (dir is a unit vector).
bool RaySegment(Vector2 o, Vector2 dir, Vector2 a, Vector2 b, float& t) {
    Vector2 e = b - a;
    float denom = Cross(dir, e);
    if (denom == 0.f) return false; // parallel: grazing rays are not hits
    Vector2 ao = a - o;
    // Solves o + dir * tr = a + e * u with cross products. As dir has length 1, tr is a distance;
    // u is the position along the segment, 0 at a and 1 at b.
    float tr = Cross(ao, e) / denom;
    float u = Cross(ao, dir) / denom;
    if (tr < 0.f || u < 0.f || u > 1.f) return false;
    t = tr;
    return true;
}

// Reports only the entry point. From (0,0) along (1,0) to a circle at (5,0) with radius 2, b is
// -5, cc is 21 and disc is 4, giving t = 5 - 2 = 3. An origin inside the circle gives a negative
// t0 and counts as a miss.
bool RayCircle(Vector2 o, Vector2 dir, Vector2 c, float r, float& t) {
    Vector2 m = o - c;
    float b = Vector2::Dot(m, dir);
    float cc = m.SqrMagnitude() - r * r;
    float disc = b * b - cc;
    if (disc < 0.f) return false;
    float t0 = -b - std::sqrt(disc);
    if (t0 < 0.f) return false;
    t = t0;
    return true;
}

// Of the edge's two normals, picks the one pointing against the ray, so the winding order of the
// outline does not matter.
Vector2 FacingNormal(Vector2 edge, Vector2 dir) {
    Vector2 n = Vector2(-edge.y, edge.x).Normalized();
    if (Vector2::Dot(n, dir) > 0.f) n = -n;
    return n;
}

} // namespace

namespace detail {

bool Shape2D::Contains(Vector2 point) const {
    if (InsideCore(*this, point)) return true;
    // With radius 0 this still accepts points at distance 0, which is what makes the outline
    // itself count as inside.
    return BoundaryDistance(*this, point) <= radius;
}

bool Shape2D::RayEntry(Vector2 o, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const {
    float best = Mathf::Infinity;
    Vector2 bestNormal;
    auto consider = [&](float t, Vector2 n) {
        // Keeps the nearest hit over all edges; on a tie the edge visited first supplies the
        // normal.
        if (t < best) {
            best = t;
            bestNormal = n;
        }
    };
    ForEachEdge(*this, [&](Vector2 a, Vector2 b) {
        float t;
        Vector2 e = b - a;
        bool dot = e.SqrMagnitude() == 0.f;
        // Without a radius the bare edges are tested, and a dot has no extent for a ray to hit.
        if (radius <= 0.f) {
            if (!dot && RaySegment(o, dir, a, b, t)) consider(t, FacingNormal(e, dir));
            return;
        }
        // The edge grown by the radius: two shifted sides and two round ends.
        if (!dot) {
            Vector2 n = Vector2(-e.y, e.x).Normalized() * radius;
            if (RaySegment(o, dir, a + n, b + n, t)) consider(t, FacingNormal(e, dir));
            if (RaySegment(o, dir, a - n, b - n, t)) consider(t, FacingNormal(e, dir));
        }
        // The normal at a round end points from its centre to the hit point. A dot has one circle,
        // so the second end is tested for real edges only.
        if (RayCircle(o, dir, a, radius, t)) consider(t, (o + dir * t - a).Normalized());
        if (!dot && RayCircle(o, dir, b, radius, t)) consider(t, (o + dir * t - b).Normalized());
    });
    // The infinity test is needed because an unlimited maxDistance would otherwise accept "no
    // hit". The negated comparison also rejects a NaN maxDistance.
    if (std::isinf(best) || !(best <= maxDistance)) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

// Cheap box test first, then containment, then edge distances. One point per path is enough for
// containment: if a path is only partly inside, its edges cross the other outline and the distance
// pass finds that.
bool Shape2D::Overlaps(const Shape2D& other) const {
    Vector2 amin, amax, bmin, bmax;
    Extent(amin, amax);
    other.Extent(bmin, bmax);
    // An empty shape's inverted infinite box always ends here, so it overlaps nothing.
    if (amin.x > bmax.x || bmin.x > amax.x || amin.y > bmax.y || bmin.y > amax.y) return false;
    // One outline inside the other's closed area.
    for (const auto& path : paths)
        if (!path.empty() && InsideCore(other, path[0])) return true;
    for (const auto& path : other.paths)
        if (!path.empty() && InsideCore(*this, path[0])) return true;
    // Two grown outlines touch when their cores are no further apart than both radii together:
    // circles of radius 1 and 2 with centres 3 apart just overlap.
    float reach = radius + other.radius;
    bool hit = false;
    ForEachEdge(*this, [&](Vector2 a, Vector2 b) {
        // The edge visitor cannot be stopped early, so the flag skips the remaining work.
        if (hit) return;
        ForEachEdge(other, [&](Vector2 c, Vector2 d) {
            if (!hit && SegmentDistance(a, b, c, d) <= reach) hit = true;
        });
    });
    return hit;
}

void Shape2D::Extent(Vector2& min, Vector2& max) const {
    min = Vector2(Mathf::Infinity, Mathf::Infinity);
    max = Vector2(-Mathf::Infinity, -Mathf::Infinity);
    for (const auto& path : paths)
        for (Vector2 p : path) {
            min = Vector2::Min(min, p);
            max = Vector2::Max(max, p);
        }
    min -= Vector2(radius, radius);
    max += Vector2(radius, radius);
}

} // namespace detail

// --- Collider2D ---

Collider2D::Collider2D() { Register(); }

// Copies the settings but not the serial; Register gives the clone its own serial and registry
// entry.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), offset_(other.offset_), isTrigger_(other.isTrigger_) {
    Register();
}

Collider2D::~Collider2D() { detail::UnregisterCollider2D(this); }

void Collider2D::Register() {
    static std::uint64_t next = 0;
    // Set before registering, so that the registry already sees the final serial.
    serial_ = ++next;
    detail::RegisterCollider2D(this);
}

void Collider2D::OnEnable() { detail::EnsurePhysics2DHook(); }

void Collider2D::OnDisable() { detail::ColliderDisabled2D(this); }

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

int Collider2D::Layer() const { return gameObject() ? gameObject()->Layer() : 0; }

float Collider2D::Depth() const { return transform() ? transform()->Position().z : 0.f; }

bool Collider2D::IsSimulated() const {
    Rigidbody2D* body = nullptr;
    return IsSimulated(body);
}

// The body is null when an early check fails, but is handed back even when the result is false
// because that body is not simulated.
bool Collider2D::IsSimulated(Rigidbody2D*& body) const {
    body = nullptr;
    if (!gameObject() || IsDying() || gameObject()->IsDying() || !IsActiveAndEnabled()) return false;
    body = AttachedRigidbody();
    return !body || body->Simulated();
}

Vector2 Collider2D::ToWorld(Vector2 local) const {
    Transform* t = transform();
    if (!t) return local;
    // The local point lies at z = 0, and the resulting z is dropped; Depth() supplies it where
    // needed.
    Vector3 w = t->TransformPoint(Vector3(local.x, local.y, 0.f));
    return {w.x, w.y};
}

float Collider2D::RadiusScale() const {
    Transform* t = transform();
    if (!t) return 1.f;
    Vector3 s = t->LossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

detail::Shape2D Collider2D::WorldShape() const {
    detail::Shape2D shape;
    BuildWorldShape(shape);
    return shape;
}

pf::Bounds Collider2D::Bounds() const {
    Vector2 min, max;
    WorldShape().Extent(min, max);
    // Only a shape without points has min above max; it gets a zero-size box at the offset instead
    // of infinite bounds.
    if (min.x > max.x) {
        Vector2 c = ToWorld(offset_);
        return pf::Bounds(Vector3(c.x, c.y, Depth()), Vector3::zero);
    }
    pf::Bounds b;
    b.SetMinMax(Vector3(min.x, min.y, Depth()), Vector3(max.x, max.y, Depth()));
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const { return WorldShape().Contains(point); }

bool Collider2D::IsTouching(const Collider2D& other) const { return WorldShape().Overlaps(other.WorldShape()); }

// --- shapes ---

std::unique_ptr<Component> BoxCollider2D::CloneComponent() const {
    return std::unique_ptr<Component>(new BoxCollider2D(*this));
}

void BoxCollider2D::BuildWorldShape(detail::Shape2D& shape) const {
    Vector2 h = size_ * 0.5f, o = Offset();
    shape.paths.push_back({ToWorld(o + Vector2(-h.x, -h.y)), ToWorld(o + Vector2(h.x, -h.y)),
                           ToWorld(o + Vector2(h.x, h.y)), ToWorld(o + Vector2(-h.x, h.y))});
    // The corners already carry the scale through ToWorld, but the radius is a plain length and
    // has to be scaled separately.
    shape.radius = edgeRadius_ * RadiusScale();
}

std::unique_ptr<Component> CircleCollider2D::CloneComponent() const {
    return std::unique_ptr<Component>(new CircleCollider2D(*this));
}

// A circle is a single dot grown by its radius, so it stays round under uneven scale.
void CircleCollider2D::BuildWorldShape(detail::Shape2D& shape) const {
    shape.paths.push_back({ToWorld(Offset())});
    shape.radius = radius_ * RadiusScale();
}

std::unique_ptr<Component> CapsuleCollider2D::CloneComponent() const {
    return std::unique_ptr<Component>(new CapsuleCollider2D(*this));
}

void CapsuleCollider2D::BuildWorldShape(detail::Shape2D& shape) const {
    Vector3 scale = transform() ? transform()->LossyScale() : Vector3::one;
    // The size is scaled before the radius is taken, keeping the ends round. A vertical 0.5 x 1
    // capsule with scale (1,3) becomes 0.5 x 3: radius 0.25, half 1.25, total height 2 * (1.25 +
    // 0.25) = 3.
    Vector2 size(std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y));
    Vector2 centre = ToWorld(Offset());
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    Vector3 axis3 = transform() ? transform()->TransformDirection(vertical ? Vector3::up : Vector3::right)
                                : (vertical ? Vector3::up : Vector3::right);
    Vector2 axis = Vector2(axis3.x, axis3.y).Normalized();
    float radius = (vertical ? size.x : size.y) * 0.5f;
    // Zero when the capsule is no longer than it is wide; it then becomes a circle whose diameter
    // is the width across the axis, even if the length is smaller.
    float half = std::max(0.f, (vertical ? size.y : size.x) * 0.5f - radius);
    if (half > 0.f)
        shape.paths.push_back({centre - axis * half, centre + axis * half});
    else
        shape.paths.push_back({centre});
    shape.radius = radius;
}

PolygonCollider2D::PolygonCollider2D() {
    paths_.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

std::unique_ptr<Component> PolygonCollider2D::CloneComponent() const {
    return std::unique_ptr<Component>(new PolygonCollider2D(*this));
}

std::vector<Vector2> PolygonCollider2D::Points() const { return paths_.empty() ? std::vector<Vector2>{} : paths_[0]; }

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (paths_.empty()) paths_.emplace_back();
    paths_[0] = std::move(points);
}

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) throw ArgumentOutOfRangeException("PolygonCollider2D.pathCount must not be negative");
    paths_.resize(static_cast<std::size_t>(count));
}

// The reference points into paths_, so changing the path count or calling CreatePrimitive may
// invalidate it.
const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= PathCount())
        throw ArgumentOutOfRangeException("PolygonCollider2D.GetPath: no path " + std::to_string(index));
    return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index >= PathCount())
        throw ArgumentOutOfRangeException("PolygonCollider2D.SetPath: no path " + std::to_string(index));
    paths_[static_cast<std::size_t>(index)] = std::move(points);
}

int PolygonCollider2D::GetTotalPointCount() const {
    std::size_t n = 0;
    for (const auto& p : paths_) n += p.size();
    return static_cast<int>(n);
}

void PolygonCollider2D::CreatePrimitive(int sides, Vector2 scale, Vector2 offset) {
    if (sides < 3 || sides > 64)
        throw ArgumentOutOfRangeException("PolygonCollider2D.CreatePrimitive: sides must be 3..64, got " +
                                          std::to_string(sides));
    std::vector<Vector2> points;
    for (int i = 0; i < sides; ++i) {
        // Starts at a quarter turn, straight up, and goes counterclockwise. Four sides with scale
        // (1,1) give (0,1), (-1,0), (0,-1), (1,0), moved by the offset.
        float a = Mathf::PI * 0.5f + 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back(offset + Vector2(std::cos(a) * scale.x, std::sin(a) * scale.y));
    }
    // Replaces all existing paths, including any holes.
    paths_.assign(1, std::move(points));
}

// The radius stays 0, so polygons have sharp corners. Paths of one or two points are passed on
// too: they enclose no area but still count as a dot or a segment.
void PolygonCollider2D::BuildWorldShape(detail::Shape2D& shape) const {
    Vector2 o = Offset();
    for (const auto& path : paths_) {
        std::vector<Vector2> world;
        world.reserve(path.size());
        for (Vector2 p : path) world.push_back(ToWorld(o + p));
        shape.paths.push_back(std::move(world));
    }
}

} // namespace pf
