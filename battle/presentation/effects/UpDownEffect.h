#pragma once
// A pointer that bobs around a point: Play places the target there, turns it
// to face the direction and moves it back and forth by `upDownValue` on the
// direction's axis (x for LEFT and RIGHT, y otherwise), one leg every
// `duration` seconds, on fixed steps, until Stop or the next Play.
// The first leg starts at the point itself, so it covers half the distance
// of the later ones.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf

class UpDownEffect : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(Direction, int, (NONE, 0), (UP, 1), (DOWN, 2), (LEFT, 3), (RIGHT, 4));

    // The object that moves; the component's own when the layout sets none.
    pf::Ref<pf::Transform> target;
    pf::Vector2 originPos{};
    pf::Vector2 fromPos{};
    pf::Vector2 toPos{};
    float duration = 0.5f;
    float upDownValue = 5.f;
    Direction direction = Direction::NONE;

    void Awake() override;
    void Play(float x, float y, Direction dir);
    // Play on an arrow whose layout comes without the component: it gets its
    // bounce on first use and keeps that one.
    static void PlayOn(pf::SceneObject& arrow, float x, float y, Direction dir);
    void Stop();
    bool IsBouncing() const { return bounce_.IsRunning(); }

private:
    enum class Axis { X, Y };
    pf::Routine Bounce(Axis axis);

    pf::RoutineHandle bounce_;
};
