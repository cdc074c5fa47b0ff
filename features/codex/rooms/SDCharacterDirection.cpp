/*
 * Answers where an avatar stands against the room's walls and which way it walks next. Two
 * constant tables hold the walls and the directions, and the small accessors read from them. A
 * caller can take the walls from GetEnterWalls and hand them to Opposite, which draws a new step,
 * bends it away from those walls and maps it back to a direction through FromVector.
 */
#include "features/codex/rooms/SDCharacterDirection.h"

#include <algorithm>
#include <cmath>

#include "features/codex/rooms/SDCharacterConfig.h"
#include "platform/lib/Random.h"

namespace {

// The step points out through the wall. A wall has a position on one axis only; 0 on the other
// means that it does not limit that axis.
struct WallData {
    int dx, dy;
    float px, py;
};

// Indexed by the numeric value of RoomWallState, so the rows must keep the order of that enum.
constexpr WallData kWalls[] = {
    {-1, 0, -340.f, 0.f}, // LEFT
    {1, 0, 340.f, 0.f},   // RIGHT
    {0, 1, 0.f, -250.f},  // UP
    {0, -1, 0.f, -280.f}, // DOWN
};

const WallData& WallOf(RoomWallState wall) { return kWalls[static_cast<int>(wall)]; }

struct DirectionRow {
    SDDirection direction;
    DirectionData data;
};

const DirectionRow kDirections[] = {
    {SDDirection::NONE, {{0.f, 0.f}, 0.f}},        {SDDirection::LEFT, {{-1.f, 0.f}, 180.f}},
    {SDDirection::RIGHT, {{1.f, 0.f}, 0.f}},       {SDDirection::UP, {{0.f, 1.f}, 0.f}},
    {SDDirection::DOWN, {{0.f, -1.f}, 0.f}},       {SDDirection::UP_LEFT, {{-1.f, 1.f}, 180.f}},
    {SDDirection::UP_RIGHT, {{1.f, 1.f}, 0.f}},    {SDDirection::DOWN_LEFT, {{-1.f, -1.f}, 180.f}},
    {SDDirection::DOWN_RIGHT, {{1.f, -1.f}, 0.f}},
};

// The point is beyond the wall at that coordinate: on the same side of the
// middle and farther out.
bool Beyond(float value, float wall) { return (value > 0.f) == (wall > 0.f) && std::fabs(value) > std::fabs(wall); }

} // namespace

pf::Quaternion DirectionData::Rotation() const { return pf::Quaternion::Euler(pf::Vector3(0.f, rotation, 0.f)); }

int RoomWallExtension::vecterX(RoomWallState wall) { return WallOf(wall).dx; }
int RoomWallExtension::vecterY(RoomWallState wall) { return WallOf(wall).dy; }
float RoomWallExtension::positionX(RoomWallState wall) { return WallOf(wall).px; }
float RoomWallExtension::positionY(RoomWallState wall) { return WallOf(wall).py; }

std::vector<RoomWallState> RoomWallExtension::GetEnterWalls(float x, float y) {
    std::vector<RoomWallState> entered;
    for (RoomWallState wall : walls) {
        const WallData& w = WallOf(wall);
        const bool pastX = w.px != 0.f && Beyond(x, w.px);
        // The shift puts the y walls at 15 and -15, on either side of zero as Beyond needs. A y of
        // -240 becomes 25 and is past UP; -285 becomes -20 and is past DOWN. The test for 0
        // matters, since Beyond would take any negative value as past a wall at 0.
        const bool pastY = w.py != 0.f && Beyond(y + PLUS_Y, w.py + PLUS_Y);
        if (pastX || pastY) entered.push_back(wall);
    }
    return entered;
}

bool RoomWallExtension::IsEnter(float x, float y) { return !GetEnterWalls(x, y).empty(); }

const DirectionData& DirectionExtension::Data(SDDirection direction) {
    for (const DirectionRow& row : kDirections)
        if (row.direction == direction) return row.data;
    // A value without a row is treated as NONE, which relies on NONE staying the first row.
    return kDirections[0].data;
}

int DirectionExtension::vecterX(SDDirection direction) { return static_cast<int>(Data(direction).vector.x); }
int DirectionExtension::vecterY(SDDirection direction) { return static_cast<int>(Data(direction).vector.y); }
pf::Quaternion DirectionExtension::rotation(SDDirection direction) { return Data(direction).Rotation(); }

std::optional<SDDirection> DirectionExtension::FromVector(int x, int y) {
    for (const DirectionRow& row : kDirections)
        if (static_cast<int>(row.data.vector.x) == x && static_cast<int>(row.data.vector.y) == y) return row.direction;
    return std::nullopt;
}

SDDirection DirectionExtension::Opposite(SDDirection direction, const std::vector<RoomWallState>& walls,
                                         bool forceWalk) {
    const SDCharacterConfigValues& config = SDCharacterConfig::Get();
    // A forced walk skips the draw, so it cannot end in a rest.
    if (!forceWalk && pf::EngineRandom::Value() < config.IDLE_PERCENT) return SDDirection::NONE;

    const int cx = vecterX(direction), cy = vecterY(direction);
    std::vector<int> xs, ys;
    for (int v : {-1, 0, 1}) {
        // Each list keeps the two values that the current step does not have on that axis. For
        // RIGHT (1, 0), xs is {-1, 0} and ys is {-1, 1}.
        if (v != cx) xs.push_back(v);
        if (v != cy) ys.push_back(v);
    }
    auto holdsZero = [](const std::vector<int>& list) { return std::find(list.begin(), list.end(), 0) != list.end(); };
    // Both lists hold 0 only when the current step is diagonal. Dropping it from one of them rules
    // out (0, 0), which would be a rest, and still leaves that list one value to draw.
    if (holdsZero(xs) && holdsZero(ys) && xs.size() > 1 && ys.size() > 1) {
        std::vector<int>& cut = pf::EngineRandom::Range(0, 2) == 1 ? ys : xs;
        std::erase(cut, 0);
    }
    int x = xs[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(xs.size())))];
    int y = ys[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(ys.size())))];
    // Walls have the last word over the draw: past RIGHT, x becomes -1 whatever was drawn, even if
    // the avatar already walks left. This only sets nonzero values, so it cannot bring back (0,
    // 0).
    for (RoomWallState wall : walls) {
        if (const int d = RoomWallExtension::vecterX(wall); d != 0) x = -d;
        if (const int d = RoomWallExtension::vecterY(wall); d != 0) y = -d;
    }
    // Every (x, y) pair is in the table, (0, 0) as NONE.
    return FromVector(x, y).value_or(SDDirection::NONE);
}
