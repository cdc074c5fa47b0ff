/*
 * Stores a look direction, reports it to the template's behaviour and, if that behaviour allows,
 * turns the character. The direction is stored even while there is no behaviour, and the report
 * comes before the turn.
 */
#include "story/actors/model/GenericCharacter.h"

#include "story/engine/common/MathUtils.h"

namespace Kestrova {

void GenericCharacter::SetLookDirection(CharacterLookDirection lookDirection) {
    lookDirection_ = lookDirection;
    CharacterActorBehaviour* behaviour = Behaviour();
    if (!behaviour) return;
    behaviour->InvokeLookDirectionChangedEvent(lookDirection);
    if (behaviour->TransformByLookDirection()) SetBehaviourRotation(LookDirectionToRotation(lookDirection));
}

pf::Task<void> GenericCharacter::ChangeLookDirectionAsync(CharacterLookDirection lookDirection, float duration,
                                                          EasingType easingType) {
    lookDirection_ = lookDirection;
    CharacterActorBehaviour* behaviour = Behaviour();
    if (!behaviour) co_return;
    behaviour->InvokeLookDirectionChangedEvent(lookDirection);
    if (behaviour->TransformByLookDirection()) {
        // Awaited, so the operation lasts as long as the turn; without a turn it ends right after
        // the report.
        co_await ChangeRotationAsync(LookDirectionToRotation(lookDirection), duration, easingType);
    }
}

pf::Quaternion GenericCharacter::LookDirectionToRotation(CharacterLookDirection lookDirection) const {
    // Taken from the logical rotation, so a half-played tween does not affect x and z.
    const pf::Vector3 angles = Rotation().EulerAngles();
    const float delta = Behaviour() ? Behaviour()->LookDeltaAngle() : 0.0f;
    // With a delta of 30, Left gives 30, Right -30 and Center 0; the logical y is replaced, not
    // added to.
    const float y = lookDirection == CharacterLookDirection::Left    ? delta
                    : lookDirection == CharacterLookDirection::Right ? -delta
                                                                     : 0.0f;
    return pf::Quaternion::Euler(angles.x, y, angles.z);
}

} // namespace Kestrova
