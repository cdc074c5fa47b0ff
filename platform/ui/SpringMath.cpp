#include "platform/ui/SpringMath.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace pf::ui::SpringMath {

namespace {
int Milliseconds(float deltaTime) {
    if (!(deltaTime > 0.f)) return 0;  // also rejects NaN
    return static_cast<int>(std::lround(std::min(deltaTime, 1.f) * 1000.f));
}

// The share of the gap left after `ms` steps of `strength`/1000 each.
float Remaining(float strength, int ms) {
    float step = std::clamp(strength * 0.001f, 0.f, 1.f);
    return std::pow(1.f - step, static_cast<float>(ms));
}
} // namespace

float SpringLerp(float from, float to, float strength, float deltaTime) {
    return to + (from - to) * Remaining(strength, Milliseconds(deltaTime));
}

Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return to + (from - to) * Remaining(strength, Milliseconds(deltaTime));
}

bool SpringStep(Vector3& value, Vector3 target, float strength, bool ignoreTimeScale) {
    float dt = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    value = SpringLerp(value, target, strength, dt);
    if ((value - target).SqrMagnitude() >= 0.01f) return false;
    value = target;
    return true;
}

Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    int ms = Milliseconds(deltaTime);
    float factor = 1.f - strength * 0.001f;
    if (ms == 0) return Vector3{};
    if (!(factor > 0.f) || factor >= 1.f) {
        // No decay (or total decay): the sum is a plain multiple.
        Vector3 covered = factor >= 1.f ? velocity * static_cast<float>(ms) : Vector3{};
        if (factor < 1.f) velocity = Vector3{};
        return covered * 0.06f;
    }
    float total = std::pow(factor, static_cast<float>(ms));
    // Sum of velocity * factor^i over the milliseconds, as an integral.
    Vector3 covered = velocity * ((total - 1.f) / std::log(factor));
    velocity = velocity * total;
    return covered * 0.06f;
}

} // namespace pf::ui::SpringMath
