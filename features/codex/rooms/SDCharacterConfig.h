#pragma once
// The tuning numbers of the room's avatars, one instance in the room's scene
// (read through inst(); the defaults below when the scene has none). Walk
// speeds are units per frame; times are seconds.
//
// Random draws use the engine's generator (pf::EngineRandom): a float range
// is uniform with both ends possible, an integer range a..b means a to b-1.
#include "core/app/ComponentInstance.h"
#include "platform/engine/Vector.h"

struct SDCharacterConfigValues {
    float INTERACTING_SECONDS_RANGE_MIN = 4.f;
    float INTERACTING_SECONDS_RANGE_MAX = 20.f;
    float MOVE_SECONDS_RANGE_MIN = 2.f;
    float MOVE_SECONDS_RANGE_MAX = 10.f;
    float X_POSITION_MOVE_SPEED_MIN = 0.8f;
    float X_POSITION_MOVE_SPEED_MAX = 2.f;
    float Y_POSITION_MOVE_SPEED_MIN = 0.8f;
    float Y_POSITION_MOVE_SPEED_MAX = 2.f;
    float XY_ANIMATOR_SPEED_SCALE_X = 0.8f;
    float XY_ANIMATOR_SPEED_SCALE_Y = 0.2f;
    float X_ANIMATOR_SPEED_SCALE = 1.4f;
    float Y_ANIMATOR_SPEED_SCALE = 1.f;
    float IDLE_SECONDS = 2.f;
    float IDLE_PERCENT = 0.1f;
    float DEFAULT_FALLING_MASS = 500.f;
    float FALLING_SCALE = 0.025f;
    float SPECIAL_PERCENT = 0.7f;
    float MESSAGE_PERCENT = 0.7f;
    float ENABLE_TALK_DELAY = 30.f;

    float RANDOM_INTERACTING_RANGE() const;
    float RANDOM_MOVE_RANGE() const;
    float RANDOM_SPEED_X() const;
    float RANDOM_SPEED_Y() const;
    bool SpecialMotionActivated() const;
    bool MessageMotionActivated() const;
    // The walk animator's speed for per-frame speeds (sx, sy) along the step (x, y).
    float GetRandomSpeed(float sx, float sy, int x, int y) const;
    // Down, times the frame time, the falling mass and the scale.
    pf::Vector3 GetFallingVector(float scale) const;
};

class SDCharacterConfig : public ComponentInstance<SDCharacterConfig>, public SDCharacterConfigValues {
public:
    // The scene's instance, or the defaults when it has none.
    static const SDCharacterConfigValues& Get();
};
