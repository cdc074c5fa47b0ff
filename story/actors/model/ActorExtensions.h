/*
 * Static helpers over the IActor interface, usable with any actor kind. Each component has an
 * immediate form, which sets the value before returning, and a timed form, which returns the task
 * of the actor's own change for the caller to await.
 */
#pragma once
// Changes of one component of an actor's position, rotation (as Euler angles
// in degrees) or scale, keeping the other two as they read when the change
// starts.
#include "platform/engine/Task.h"
#include "story/actors/model/IActor.h"
#include "story/engine/common/EasingFunctions.h"

namespace Kestrova {

class ActorExtensions {
public:
    ActorExtensions() = delete;

    static void ChangePositionX(IActor& actor, float posX);
    static void ChangePositionY(IActor& actor, float posY);
    static void ChangePositionZ(IActor& actor, float posZ);
    // The default easing is the constant Linear, not the DefaultEasing of a manager's
    // configuration; a caller who wants the configured one has to pass it.
    static pf::Task<void> ChangePositionXAsync(IActor& actor, float posX, float duration,
                                               EasingType easingType = EasingType::Linear);
    static pf::Task<void> ChangePositionYAsync(IActor& actor, float posY, float duration,
                                               EasingType easingType = EasingType::Linear);
    static pf::Task<void> ChangePositionZAsync(IActor& actor, float posZ, float duration,
                                               EasingType easingType = EasingType::Linear);

    // The angle is absolute, not added to the present one: with Euler angles reading (10, 20, 30),
    // a rotX of 90 asks for (90, 20, 30).
    static void ChangeRotationX(IActor& actor, float rotX);
    static void ChangeRotationY(IActor& actor, float rotY);
    static void ChangeRotationZ(IActor& actor, float rotZ);
    static pf::Task<void> ChangeRotationXAsync(IActor& actor, float rotX, float duration,
                                               EasingType easingType = EasingType::Linear);
    static pf::Task<void> ChangeRotationYAsync(IActor& actor, float rotY, float duration,
                                               EasingType easingType = EasingType::Linear);
    static pf::Task<void> ChangeRotationZAsync(IActor& actor, float rotZ, float duration,
                                               EasingType easingType = EasingType::Linear);

    static void ChangeScaleX(IActor& actor, float scaleX);
    static void ChangeScaleY(IActor& actor, float scaleY);
    static void ChangeScaleZ(IActor& actor, float scaleZ);
    // A uniform resize needs all three components in one target, so use the actor's
    // ChangeScaleAsync for that: three of these started together would each carry the old scale
    // for the other two axes.
    static pf::Task<void> ChangeScaleXAsync(IActor& actor, float scaleX, float duration,
                                            EasingType easingType = EasingType::Linear);
    static pf::Task<void> ChangeScaleYAsync(IActor& actor, float scaleY, float duration,
                                            EasingType easingType = EasingType::Linear);
    static pf::Task<void> ChangeScaleZAsync(IActor& actor, float scaleZ, float duration,
                                            EasingType easingType = EasingType::Linear);
};

} // namespace Kestrova
