/*
 * Moves a transform in the xy plane once per fixed step, from either a queued target or a
 * velocity. MovePosition and MoveRotation just record a target, which the next StepMotion
 * consumes, while SetPosition and SetRotation write to the transform immediately. Constructors and
 * destructor keep the physics registry in step with the body's lifetime.
 */
#include "platform/engine/Rigidbody2D.h"

#include "platform/engine/Physics2D.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace pf {

Rigidbody2D::Rigidbody2D() {
    detail::RegisterRigidbody2D(this);
    detail::EnsurePhysics2DHook();
}

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      simulated_(other.simulated_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      gravityScale_(other.gravityScale_),
      mass_(other.mass_) {
    // A copy is a body of its own and must register itself. Pending moves and the awake flag are
    // not copied and start at their defaults.
    detail::RegisterRigidbody2D(this);
    detail::EnsurePhysics2DHook();
}

Rigidbody2D::~Rigidbody2D() { detail::UnregisterRigidbody2D(this); }

std::unique_ptr<Component> Rigidbody2D::CloneComponent() const {
    return std::unique_ptr<Component>(new Rigidbody2D(*this));
}

Vector2 Rigidbody2D::Position() const {
    if (!transform()) return {};
    Vector3 p = transform()->Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!transform()) return;
    // Keeps the current z, so a 2D move does not change depth.
    transform()->SetPosition(Vector3(position.x, position.y, transform()->Position().z));
}

float Rigidbody2D::Rotation() const { return transform() ? transform()->EulerAngles().z : 0.f; }

void Rigidbody2D::SetRotation(float degrees) {
    if (!transform()) return;
    Vector3 e = transform()->EulerAngles();
    transform()->SetEulerAngles(Vector3(e.x, e.y, degrees));
}

void Rigidbody2D::MovePosition(Vector2 position) {
    movePosition_ = position;
    hasMovePosition_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    moveRotation_ = degrees;
    hasMoveRotation_ = true;
}

void Rigidbody2D::StepMotion(float deltaSeconds) {
    if (!simulated_ || bodyType_ == RigidbodyType2D::Static || !gameObject() || IsDying() ||
        !gameObject()->ActiveInHierarchy()) {
        // Requests made while the body cannot move are dropped, so it does not jump when it is
        // enabled later.
        hasMovePosition_ = hasMoveRotation_ = false;
        return;
    }
    // A queued target replaces velocity for this step. Otherwise velocity (3, 0) over 0.02 seconds
    // moves x by 0.06.
    if (hasMovePosition_)
        SetPosition(movePosition_);
    else if (velocity_.x != 0.f || velocity_.y != 0.f)
        SetPosition(Position() + velocity_ * deltaSeconds);
    if (hasMoveRotation_)
        SetRotation(moveRotation_);
    else if (angularVelocity_ != 0.f)
        SetRotation(Rotation() + angularVelocity_ * deltaSeconds);
    hasMovePosition_ = hasMoveRotation_ = false;
}

} // namespace pf
