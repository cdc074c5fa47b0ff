/*
 * Places a pointer, turns it to a direction and swings it about that place along one axis. Play
 * stops a running swing, stores the two end points and starts Bounce, which reads them on each
 * step until it is stopped or its target is gone. The handle in bounce_ is what keeps a second
 * Play from leaving two swings on one pointer.
 */
#include "battle/presentation/effects/UpDownEffect.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"

void UpDownEffect::Awake() {
    if (!target) target = pf::Ref<pf::Transform>(transform());
    const pf::Vector3 at = target->LocalPosition();
    originPos = {at.x, at.y};
}

void UpDownEffect::PlayOn(pf::SceneObject& arrow, float x, float y, Direction dir) {
    UpDownEffect* pointer = arrow.GetComponent<UpDownEffect>();
    if (!pointer) pointer = arrow.AddComponent<UpDownEffect>();
    pointer->Play(x, y, dir);
}

void UpDownEffect::Play(float x, float y, Direction dir) {
    // Awake writes originPos too, so activation, which can trigger a first Awake, comes before the
    // new place is stored.
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    Stop();
    originPos = {x, y};
    if (!target) target = pf::Ref<pf::Transform>(transform());
    pf::Transform* moved = target.Get();
    moved->SetLocalPosition({x, y, 0.f});
    direction = dir;
    float angle = 0.f;
    switch (dir) {
    case Direction::DOWN: angle = -180.f; break;
    case Direction::LEFT: angle = -90.f; break;
    case Direction::RIGHT: angle = 90.f; break;
    default: break;
    }
    moved->SetLocalEulerAngles({0.f, 0.f, angle});
    // Under a hidden parent the pointer is placed but cannot bounce yet.
    if (!gameObject()->ActiveInHierarchy()) return;
    // With x at 100 and an upDownValue of 10, the ends are 110 and 90.
    if (dir == Direction::LEFT || dir == Direction::RIGHT) {
        fromPos = {originPos.x + upDownValue, originPos.y};
        toPos = {originPos.x - upDownValue, originPos.y};
        bounce_ = StartRoutine(Bounce(Axis::X), "_LefRight");
    } else {
        fromPos = {originPos.x, originPos.y + upDownValue};
        toPos = {originPos.x, originPos.y - upDownValue};
        bounce_ = StartRoutine(Bounce(Axis::Y), "_UpDown");
    }
}

void UpDownEffect::Stop() {
    if (bounce_) StopRoutine(bounce_);
    bounce_ = {};
}

pf::Routine UpDownEffect::Bounce(Axis axis) {
    const auto coordinate = [axis](pf::Vector3 p) { return axis == Axis::X ? p.x : p.y; };
    const auto goalOf = [axis](pf::Vector2 p) { return axis == Axis::X ? p.x : p.y; };
    co_await pf::WaitForFixedUpdate{};
    // The first leg runs from the centre to one end, half the distance of the later legs in the
    // same duration, so it moves at half their speed.
    float legStart = target ? coordinate(target->LocalPosition()) : 0.f;
    float clock = 0.f;
    bool towardsFrom = true;
    for (;;) {
        pf::Transform* moved = target.Get();
        if (!moved) co_return;
        // The duration has to be above 0, since the first step divides a clock of 0 by it.
        const float t = clock / duration;
        // The position is read afresh so that only the swinging coordinate changes and the others
        // keep their current values.
        pf::Vector3 at = moved->LocalPosition();
        const float value = pf::Mathf::Lerp(legStart, goalOf(towardsFrom ? fromPos : toPos), t);
        (axis == Axis::X ? at.x : at.y) = value;
        moved->SetLocalPosition(at);
        clock += pf::Time::DeltaTime();
        co_await pf::WaitForFixedUpdate{};
        // This tests the t already used for placing, so the swing turns only after a step at the
        // leg's end; the next leg then starts from where the pointer really is.
        if (t >= 1.f) {
            legStart = target ? coordinate(target->LocalPosition()) : 0.f;
            clock = 0.f;
            towardsFrom = !towardsFrom;
        }
    }
}
