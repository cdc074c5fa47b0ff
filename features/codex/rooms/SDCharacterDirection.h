#pragma once
// The room's walls and the eight walking directions of its avatars. The
// floor is the band x -340 to 340, y -280 to -250 (local positions in the
// room's UI space). Direction values are identifiers only: every rule goes
// by the unit step.
#include <array>
#include <optional>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

enum class InteractDirection { LEFT = 0, RIGHT = 1 };

enum class SDDirection {
    NONE = 0,
    LEFT = -1,
    RIGHT = 1,
    UP = 10,
    DOWN = -10,
    UP_LEFT = -9,
    UP_RIGHT = 11,
    DOWN_LEFT = 9,
    DOWN_RIGHT = -11,
};

enum class RoomWallState { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

// A step and the facing it gives: 180 degrees about the vertical axis for
// the steps that go left, none otherwise.
struct DirectionData {
    pf::Vector2 vector;
    float rotation = 0.f;

    pf::Quaternion Rotation() const;
};

class RoomWallExtension {
public:
    RoomWallExtension() = delete;

    // The y walls are tested around -265, the middle of the band.
    static constexpr float PLUS_Y = 265.f;
    static constexpr std::array<RoomWallState, 4> walls{RoomWallState::LEFT, RoomWallState::RIGHT, RoomWallState::UP,
                                                        RoomWallState::DOWN};

    static int vecterX(RoomWallState wall);
    static int vecterY(RoomWallState wall);
    static float positionX(RoomWallState wall);
    static float positionY(RoomWallState wall);

    // Beyond any wall.
    static bool IsEnter(float x, float y);
    // Every wall the point is beyond, in wall order.
    static std::vector<RoomWallState> GetEnterWalls(float x, float y);
};

class DirectionExtension {
public:
    DirectionExtension() = delete;

    static constexpr int DIRECTION_LENGTH = 8;
    // NONE first, then the eight steps.
    static constexpr std::array<SDDirection, 9> table{
        SDDirection::NONE,    SDDirection::LEFT,     SDDirection::RIGHT,     SDDirection::UP,        SDDirection::DOWN,
        SDDirection::UP_LEFT, SDDirection::UP_RIGHT, SDDirection::DOWN_LEFT, SDDirection::DOWN_RIGHT};

    static const DirectionData& Data(SDDirection direction);
    static int vecterX(SDDirection direction);
    static int vecterY(SDDirection direction);
    static pf::Quaternion rotation(SDDirection direction);
    // The first direction of the table with that step; none when no entry has it.
    static std::optional<SDDirection> FromVector(int x, int y);

    // The next walk: NONE (a rest) with the config's rest chance unless
    // forceWalk; otherwise a step that differs from the current one on each
    // axis it can, never (0, 0), turned away from each wall given.
    static SDDirection Opposite(SDDirection direction, const std::vector<RoomWallState>& walls, bool forceWalk);
};
