#pragma once
// A 2D body: what makes colliders below it join triggers, and a
// simple mover.
//
// - Colliders on this object and its descendants attach to the nearest
//   body above them. A body that is not simulated takes its colliders out
//   of queries and triggers.
// - Motion, once per fixed pass, for simulated Dynamic and Kinematic bodies
//   on active objects: a pending MovePosition/MoveRotation is applied,
//   otherwise velocity (units per second) and angular velocity (degrees per
//   second, about z) move the transform. There are no forces, no gravity
//   and no collision response: nothing here needs them, and half a
//   simulation would move objects where the game does not expect it.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace pf {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;
    std::unique_ptr<Component> CloneComponent() const override;

    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type) { bodyType_ = type; }
    bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        bodyType_ = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated) { simulated_ = simulated; }

    // World xy of the transform; setting moves the transform at once.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    // Degrees about z.
    float Rotation() const;
    void SetRotation(float degrees);
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    float AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }
    // Stored for game code; not applied.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    float Mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass; }

    bool IsAwake() const { return awake_; }
    void WakeUp() { awake_ = true; }
    void Sleep() { awake_ = false; }

    // One fixed step of motion (the physics pass calls it).
    void StepMotion(float deltaSeconds);

private:
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    bool awake_ = true;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector2 movePosition_;
    float moveRotation_ = 0.f;
    Vector2 velocity_;
    float angularVelocity_ = 0.f;
    float gravityScale_ = 1.f;
    float mass_ = 1.f;
};

} // namespace pf
