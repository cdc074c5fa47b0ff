#pragma once
// 3D colliders for ray picking: the box collider the game's touch areas use.
//
// - The box is `Size()` around `Center()` in the object's local space,
//   placed by the transform (rotation and lossy scale included).
// - Queries (Physics.h) see colliders that are enabled, on an object active
//   in the hierarchy and not dying.
// - A ray that starts inside a box does not hit it: 3D casts skip the
//   colliders they start in (unlike Bounds::IntersectRay).
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector.h"

namespace pf {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Transform* transform() const;
};

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // Joins queries now (see the header note).
    bool IsSimulated() const;
    // World axis-aligned box around the shape.
    virtual pf::Bounds Bounds() const = 0;
    // This collider alone, ignoring its enabled flag.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit,
                         float maxDistance = std::numeric_limits<float>::infinity()) const = 0;
    std::uint64_t CreationSerial() const { return serial_; }

protected:
    Collider();
    Collider(const Collider& other);

private:
    void Register();
    bool isTrigger_ = false;
    std::uint64_t serial_ = 0;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;
    std::unique_ptr<Component> CloneComponent() const override;

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    pf::Bounds Bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

namespace detail {
void RegisterCollider3D(Collider* collider);
void UnregisterCollider3D(Collider* collider);
} // namespace detail

} // namespace pf
