/*
 * Each function reads the actor's current vector or rotation, swaps in one component and hands the
 * whole value back through the actor's own setter or timed change. Two file-local helpers do the
 * swapping, one for plain vectors and one that goes through Euler angles. Nothing is stored here,
 * so consecutive calls build on whatever the actor reports at that moment.
 */
#include "story/actors/model/ActorExtensions.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace Kestrova {

namespace {

// Takes the vector by value, so the actor's own copy is untouched until the result is set. Axis 0
// is x, 1 is y and any other number falls to z: (1, 2, 3) with axis 1 and component 5 gives (1, 5,
// 3).
pf::Vector3 ActorVectorWith(pf::Vector3 value, int axis, float component) {
    (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = component;
    return value;
}

// A quaternion's own x, y and z are not angles, so the swap is done on Euler angles and converted
// back. One orientation can have several Euler triples, so the two kept angles may differ from
// those a caller set earlier, though they describe the same orientation.
pf::Quaternion ActorRotationWith(const IActor& actor, int axis, float degrees) {
    return pf::Quaternion::Euler(ActorVectorWith(actor.Rotation().EulerAngles(), axis, degrees));
}

} // namespace

void ActorExtensions::ChangePositionX(IActor& actor, float posX) {
    actor.SetPosition(ActorVectorWith(actor.Position(), 0, posX));
}
void ActorExtensions::ChangePositionY(IActor& actor, float posY) {
    actor.SetPosition(ActorVectorWith(actor.Position(), 1, posY));
}
void ActorExtensions::ChangePositionZ(IActor& actor, float posZ) {
    actor.SetPosition(ActorVectorWith(actor.Position(), 2, posZ));
}
// The full target is fixed at the call, before any time passes. If x is on its way from 0 to 10
// and reads 4 when a change of y to 5 starts, that second change targets x = 4, not 10.
pf::Task<void> ActorExtensions::ChangePositionXAsync(IActor& actor, float posX, float duration, EasingType easingType) {
    return actor.ChangePositionAsync(ActorVectorWith(actor.Position(), 0, posX), duration, easingType);
}
pf::Task<void> ActorExtensions::ChangePositionYAsync(IActor& actor, float posY, float duration, EasingType easingType) {
    return actor.ChangePositionAsync(ActorVectorWith(actor.Position(), 1, posY), duration, easingType);
}
pf::Task<void> ActorExtensions::ChangePositionZAsync(IActor& actor, float posZ, float duration, EasingType easingType) {
    return actor.ChangePositionAsync(ActorVectorWith(actor.Position(), 2, posZ), duration, easingType);
}

void ActorExtensions::ChangeRotationX(IActor& actor, float rotX) {
    actor.SetRotation(ActorRotationWith(actor, 0, rotX));
}
void ActorExtensions::ChangeRotationY(IActor& actor, float rotY) {
    actor.SetRotation(ActorRotationWith(actor, 1, rotY));
}
void ActorExtensions::ChangeRotationZ(IActor& actor, float rotZ) {
    actor.SetRotation(ActorRotationWith(actor, 2, rotZ));
}
pf::Task<void> ActorExtensions::ChangeRotationXAsync(IActor& actor, float rotX, float duration, EasingType easingType) {
    return actor.ChangeRotationAsync(ActorRotationWith(actor, 0, rotX), duration, easingType);
}
pf::Task<void> ActorExtensions::ChangeRotationYAsync(IActor& actor, float rotY, float duration, EasingType easingType) {
    return actor.ChangeRotationAsync(ActorRotationWith(actor, 1, rotY), duration, easingType);
}
pf::Task<void> ActorExtensions::ChangeRotationZAsync(IActor& actor, float rotZ, float duration, EasingType easingType) {
    return actor.ChangeRotationAsync(ActorRotationWith(actor, 2, rotZ), duration, easingType);
}

void ActorExtensions::ChangeScaleX(IActor& actor, float scaleX) {
    actor.SetScale(ActorVectorWith(actor.Scale(), 0, scaleX));
}
void ActorExtensions::ChangeScaleY(IActor& actor, float scaleY) {
    actor.SetScale(ActorVectorWith(actor.Scale(), 1, scaleY));
}
void ActorExtensions::ChangeScaleZ(IActor& actor, float scaleZ) {
    actor.SetScale(ActorVectorWith(actor.Scale(), 2, scaleZ));
}
pf::Task<void> ActorExtensions::ChangeScaleXAsync(IActor& actor, float scaleX, float duration, EasingType easingType) {
    return actor.ChangeScaleAsync(ActorVectorWith(actor.Scale(), 0, scaleX), duration, easingType);
}
pf::Task<void> ActorExtensions::ChangeScaleYAsync(IActor& actor, float scaleY, float duration, EasingType easingType) {
    return actor.ChangeScaleAsync(ActorVectorWith(actor.Scale(), 1, scaleY), duration, easingType);
}
pf::Task<void> ActorExtensions::ChangeScaleZAsync(IActor& actor, float scaleZ, float duration, EasingType easingType) {
    return actor.ChangeScaleAsync(ActorVectorWith(actor.Scale(), 2, scaleZ), duration, easingType);
}

} // namespace Kestrova
