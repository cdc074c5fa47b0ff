#pragma once
// Frame-rate independent springs of the widget kit: the motion is worked out
// per millisecond of frame time, so ten 1 ms frames move as far as one 10 ms
// frame. Frame times above one second count as one second.
#include "platform/engine/Vector.h"

namespace pf::ui::SpringMath {

// Moves `from` towards `to`: each millisecond closes strength/1000 of the gap.
float SpringLerp(float from, float to, float strength, float deltaTime);
Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
// Decays a per-frame velocity by strength/1000 per millisecond and returns
// the distance it covers over the frame (in frames of 1/60 s).
// One frame of a spring on `value`: lerps it towards `target` over this
// frame's delta time (unscaled when `ignoreTimeScale`) and lands on the target
// once within 0.1 of it. True when it has landed.
bool SpringStep(Vector3& value, Vector3 target, float strength, bool ignoreTimeScale);
Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);

} // namespace pf::ui::SpringMath
