#pragma once
// 2D colliders: shapes in the xy plane placed by their object's transform,
// for hit tests (Physics2D.h) and triggers.
//
// - World shape: the local shape (offset included) is mapped through the
//   transform, so position, rotation about z and lossy scale (also of
//   parents) apply. Circles take the larger of |scale.x| and |scale.y| for
//   their radius; capsules scale their size first and then round the ends;
//   a box's edge radius scales like a circle. The collider's depth is its
//   transform's world z.
// - Only colliders that are enabled, on an object active in the hierarchy,
//   not dying, and whose attached Rigidbody2D (if any) is simulated take
//   part in queries and triggers.
// - Edges count as inside: a point on the outline overlaps, shapes that
//   touch overlap.
// - A polygon collider's paths combine even-odd: a path lying inside another
//   cuts a hole. The default polygon is a centred 1 x 1 square.
//
// Triggers: a component that wants the trigger calls derives from
// TriggerHandler2D besides its Behaviour base. The calls reach every such
// component on the collider's own object, in add order, enabled or not
// (disabled scripts get them too), with the other
// collider. See Physics2D.h for when they are sent.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace pf {

class Collider2D;
class Rigidbody2D;

class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

namespace detail {
// A shape in world space: outlines (1 point = a dot, 2 = a segment, 3 or
// more = a closed polygon) grown by `radius`.
struct Shape2D {
    std::vector<std::vector<Vector2>> paths;
    float radius = 0.f;

    bool Contains(Vector2 point) const;
    // Entry distance along a unit direction from an origin outside the
    // shape; false when the ray misses within maxDistance.
    bool RayEntry(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const;
    bool Overlaps(const Shape2D& other) const;
    // Axis-aligned box (min, max); empty shapes give min > max.
    void Extent(Vector2& min, Vector2& max) const;
};
} // namespace detail

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // The nearest Rigidbody2D on this object or an active ancestor, or null.
    Rigidbody2D* AttachedRigidbody() const;
    // The object's layer (0 without an object).
    int Layer() const;
    // World z of the transform.
    float Depth() const;
    // Joins queries and triggers now (see the header note).
    bool IsSimulated() const;
    // The same, handing back the attached body it had to find anyway, for the
    // trigger pass that needs both every frame.
    bool IsSimulated(Rigidbody2D*& body) const;

    // World axis-aligned box of the shape, at the collider's depth with no
    // thickness.
    pf::Bounds Bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // Shapes overlap now; ignores enabled flags and triggers.
    bool IsTouching(const Collider2D& other) const;

    detail::Shape2D WorldShape() const;
    // Increasing with creation; the order of "collected" results.
    std::uint64_t CreationSerial() const { return serial_; }

protected:
    Collider2D();
    Collider2D(const Collider2D& other);

    void OnEnable() override;
    // Ends this collider's trigger contacts (with exit calls, see Physics2D.h).
    void OnDisable() override;

    virtual void BuildWorldShape(detail::Shape2D& shape) const = 0;
    // Local point (offset not added) to world xy.
    Vector2 ToWorld(Vector2 local) const;
    // max(|scale.x|, |scale.y|) of the world transform.
    float RadiusScale() const;

private:
    void Register();
    Vector2 offset_;
    bool isTrigger_ = false;
    std::uint64_t serial_ = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;
    std::unique_ptr<Component> CloneComponent() const override;

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    float EdgeRadius() const { return edgeRadius_; }
    // Negative values are taken as 0.
    void SetEdgeRadius(float radius) { edgeRadius_ = radius > 0.f ? radius : 0.f; }

protected:
    void BuildWorldShape(detail::Shape2D& shape) const override;

private:
    Vector2 size_{1.f, 1.f};
    float edgeRadius_ = 0.f;
};

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;
    std::unique_ptr<Component> CloneComponent() const override;

    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius > 0.f ? radius : 0.f; }

protected:
    void BuildWorldShape(detail::Shape2D& shape) const override;

private:
    float radius_ = 0.5f;
};

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D final : public Collider2D {
public:
    CapsuleCollider2D() = default;
    CapsuleCollider2D(const CapsuleCollider2D& other) = default;
    std::unique_ptr<Component> CloneComponent() const override;

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction) { direction_ = direction; }

protected:
    void BuildWorldShape(detail::Shape2D& shape) const override;

private:
    Vector2 size_{0.5f, 1.f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();
    PolygonCollider2D(const PolygonCollider2D& other) = default;
    std::unique_ptr<Component> CloneComponent() const override;

    // Path 0 (empty when there is no path).
    std::vector<Vector2> Points() const;
    // Replaces path 0, making it when there is none.
    void SetPoints(std::vector<Vector2> points);
    int PathCount() const { return static_cast<int>(paths_.size()); }
    // Grows with empty paths or drops the last ones; negative is ArgumentOutOfRangeException.
    void SetPathCount(int count);
    // ArgumentOutOfRangeException outside 0..PathCount()-1.
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    int GetTotalPointCount() const;
    // One path: a regular polygon of `sides` (3..64, else ArgumentOutOfRangeException)
    // whose corners lie on an ellipse of half-size `scale`, first corner up.
    void CreatePrimitive(int sides, Vector2 scale = Vector2::one, Vector2 offset = Vector2::zero);

protected:
    void BuildWorldShape(detail::Shape2D& shape) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

} // namespace pf
