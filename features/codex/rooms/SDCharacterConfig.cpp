/*
 * Supplies the avatars' tuning values and the random draws and speeds derived from them. Get picks
 * the scene's instance or a shared set of defaults, and the other methods compute from whichever
 * set they are called on.
 */
#include "features/codex/rooms/SDCharacterConfig.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/lib/Random.h"

const SDCharacterConfigValues& SDCharacterConfig::Get() {
    static const SDCharacterConfigValues defaults;
    if (const SDCharacterConfig* scene = Instance()) return *scene;
    return defaults;
}

float SDCharacterConfigValues::RANDOM_INTERACTING_RANGE() const {
    return pf::EngineRandom::Range(INTERACTING_SECONDS_RANGE_MIN, INTERACTING_SECONDS_RANGE_MAX);
}
float SDCharacterConfigValues::RANDOM_MOVE_RANGE() const {
    return pf::EngineRandom::Range(MOVE_SECONDS_RANGE_MIN, MOVE_SECONDS_RANGE_MAX);
}
float SDCharacterConfigValues::RANDOM_SPEED_X() const {
    return pf::EngineRandom::Range(X_POSITION_MOVE_SPEED_MIN, X_POSITION_MOVE_SPEED_MAX);
}
float SDCharacterConfigValues::RANDOM_SPEED_Y() const {
    return pf::EngineRandom::Range(Y_POSITION_MOVE_SPEED_MIN, Y_POSITION_MOVE_SPEED_MAX);
}
bool SDCharacterConfigValues::SpecialMotionActivated() const { return pf::EngineRandom::Value() < SPECIAL_PERCENT; }
bool SDCharacterConfigValues::MessageMotionActivated() const { return pf::EngineRandom::Value() < MESSAGE_PERCENT; }

// Signs do not matter, only whether an axis moves. With the defaults and sx = 1, sy = 2, a step
// (1, 0) gives 1.4 and a diagonal gives 0.8 + 0.4 = 1.2; (0, 0) gives 0.
float SDCharacterConfigValues::GetRandomSpeed(float sx, float sy, int x, int y) const {
    if (x == 0 || y == 0)
        return std::abs(x) * sx * X_ANIMATOR_SPEED_SCALE + std::abs(y) * sy * Y_ANIMATOR_SPEED_SCALE;
    return XY_ANIMATOR_SPEED_SCALE_X * sx + XY_ANIMATOR_SPEED_SCALE_Y * sy;
}

// With the default mass, a frame of 0.02 s and scale 0.025 give 0.02 * 500 * 0.025 = 0.25 units
// down.
pf::Vector3 SDCharacterConfigValues::GetFallingVector(float scale) const {
    return pf::Vector3(0.f, -1.f, 0.f) * (pf::Time::DeltaTime() * DEFAULT_FALLING_MASS * scale);
}
