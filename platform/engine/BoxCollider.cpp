/*
 * Keeps colliders registered for 3D queries as long as they live, and tests rays against boxes.
 * Both constructors register and the destructor unregisters, while IsSimulated tells whether a
 * collider counts at the moment. BoxCollider::Raycast moves the ray into local space, where the
 * box is axis-aligned, and carries the normal back to the world.
 */
#include "platform/engine/BoxCollider.h"

#include <cmath>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace pf {

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Collider::Collider() { Register(); }

Collider::Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) { Register(); }

Collider::~Collider() { detail::UnregisterCollider3D(this); }

void Collider::Register() {
    // Serials start at 1 and rise in creation order; a copy takes its own, not its source's.
    static std::uint64_t next = 0;
    serial_ = ++next;
    detail::RegisterCollider3D(this);
}

bool Collider::IsSimulated() const {
    return gameObject() && !IsDying() && !gameObject()->IsDying() && IsActiveAndEnabled();
}

std::unique_ptr<Component> BoxCollider::CloneComponent() const {
    return std::unique_ptr<Component>(new BoxCollider(*this));
}

// Rotation can put any corner outermost, so all eight are mapped. Bits 0, 1 and 2 of i choose the
// x, y and z side: 5 is +x, -y, +z.
pf::Bounds BoxCollider::Bounds() const {
    Vector3 h = size_ * 0.5f;
    pf::Bounds b;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        Vector3 local(center_.x + ((i & 1) ? h.x : -h.x), center_.y + ((i & 2) ? h.y : -h.y),
                      center_.z + ((i & 4) ? h.z : -h.z));
        Vector3 w = transform() ? transform()->TransformPoint(local) : local;
        // The first corner seeds the box; growing a default box would keep that box's own centre
        // in the result.
        if (first) {
            b = pf::Bounds(w, Vector3::zero);
            first = false;
        } else {
            b.Encapsulate(w);
        }
    }
    return b;
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (ray.Direction().SqrMagnitude() == 0.f) return false;
    Matrix4x4 toLocal = transform() ? transform()->WorldToLocalMatrix() : Matrix4x4::identity;
    // The map is affine, so a parameter t along the local ray is the same t
    // (the world distance, the direction being a unit vector) along the world ray.
    Vector3 o = toLocal.MultiplyPoint3x4(ray.Origin());
    Vector3 d = toLocal.MultiplyVector(ray.Direction());
    Vector3 h = size_ * 0.5f;
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0.f;
    for (int i = 0; i < 3; ++i) {
        // fabs keeps lo at or below hi when a size is negative.
        float lo = center_[i] - std::fabs(h[i]), hi = center_[i] + std::fabs(h[i]);
        if (d[i] == 0.f) {
            if (o[i] < lo || o[i] > hi) return false;
            continue;
        }
        float t1 = (lo - o[i]) / d[i], t2 = (hi - o[i]) / d[i];
        float enterSign = -1.f;
        // A ray travelling down the axis enters by the high face, whose normal points up the axis.
        if (t1 > t2) {
            std::swap(t1, t2);
            enterSign = 1.f;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = enterSign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    // A start inside the box gives a negative tNear. Every false return leaves hit untouched.
    if (axis < 0 || tNear < 0.f || tNear > maxDistance) return false;
    Vector3 localNormal;
    localNormal[axis] = sign;
    // The transposed world-to-local matrix keeps the normal perpendicular to its face under
    // non-uniform scale, which the local-to-world matrix would not.
    Matrix4x4 normalMap = toLocal.Transpose();
    Vector3 n = normalMap.MultiplyVector(localNormal).Normalized();
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = tNear;
    hit.point = ray.GetPoint(tNear);
    hit.normal = n;
    return true;
}

} // namespace pf
