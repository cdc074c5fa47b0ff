// The room's walls and the avatars' directions: which walls a point is
// beyond (each edge of the floor, at it and one past it), the next walk's
// direction on a seeded generator, the walk animator's speed and where the
// special motion of a long one-way motion may play.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "features/codex/rooms/SDCharacterAnimation.h"
#include "features/codex/rooms/SDCharacterConfig.h"
#include "features/codex/rooms/SDCharacterDirection.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Random.h"
#include "tests/support/EmptyScene.h"

namespace {

using Wall = RoomWallState;

struct WallCase {
    float x, y;
    std::vector<Wall> beyond;
};

TEST(SDCharacterDirectionTest, APointIsBeyondTheWallsItHasPassedInWallOrder) {
    const WallCase cases[] = {
        {0.f, -265.f, {}},
        {340.f, -265.f, {}},              // on the right wall
        {340.5f, -265.f, {Wall::RIGHT}},  // just past it
        {-340.f, -265.f, {}},
        {-341.f, -265.f, {Wall::LEFT}},
        {0.f, -250.f, {}},                // on the upper edge
        {0.f, -249.f, {Wall::UP}},
        {0.f, -280.f, {}},                // on the lower edge
        {0.f, -281.f, {Wall::DOWN}},
        {345.f, -285.f, {Wall::RIGHT, Wall::DOWN}},
        {-400.f, -100.f, {Wall::LEFT, Wall::UP}},
    };
    for (const WallCase& c : cases) {
        EXPECT_EQ(RoomWallExtension::GetEnterWalls(c.x, c.y), c.beyond) << c.x << ", " << c.y;
        EXPECT_EQ(RoomWallExtension::IsEnter(c.x, c.y), !c.beyond.empty()) << c.x << ", " << c.y;
    }
}

TEST(SDCharacterDirectionTest, EveryStepMapsBackToItsDirectionAndLeftStepsFaceLeft) {
    for (SDDirection d : DirectionExtension::table) {
        const auto back = DirectionExtension::FromVector(DirectionExtension::vecterX(d), DirectionExtension::vecterY(d));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, d);
        const bool left = DirectionExtension::vecterX(d) < 0;
        EXPECT_EQ(DirectionExtension::rotation(d) == pf::Quaternion::identity, !left) << static_cast<int>(d);
    }
    // The values are names only: the steps decide.
    EXPECT_EQ(DirectionExtension::vecterX(SDDirection::UP_LEFT), -1);
    EXPECT_EQ(DirectionExtension::vecterY(SDDirection::DOWN_LEFT), -1);
    EXPECT_EQ(DirectionExtension::vecterX(SDDirection::DOWN_RIGHT), 1);
}

class SDOppositeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::EngineRandom::InitState(77);
    }
    pf::Engine engine;
};

// A walk never repeats the current step on an axis it can change, never
// stands still, and turns away from every wall it is given.
TEST_F(SDOppositeTest, TheNextWalkDiffersOnEachAxisAndTurnsAwayFromTheWallsGiven) {
    struct Case {
        SDDirection from;
        std::vector<Wall> walls;
    };
    const Case cases[] = {
        {SDDirection::NONE, {}},          {SDDirection::RIGHT, {}},       {SDDirection::UP_LEFT, {}},
        {SDDirection::RIGHT, {Wall::RIGHT}}, {SDDirection::LEFT, {Wall::LEFT}}, {SDDirection::UP, {Wall::UP}},
        {SDDirection::DOWN_RIGHT, {Wall::RIGHT, Wall::DOWN}},
    };
    for (const Case& c : cases) {
        std::set<SDDirection> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const SDDirection next = DirectionExtension::Opposite(c.from, c.walls, true);
            ASSERT_NE(next, SDDirection::NONE) << "a forced walk never rests";
            int x = DirectionExtension::vecterX(next), y = DirectionExtension::vecterY(next);
            bool wallX = false, wallY = false;
            for (Wall w : c.walls) {
                if (RoomWallExtension::vecterX(w) != 0) {
                    EXPECT_EQ(x, -RoomWallExtension::vecterX(w));
                    wallX = true;
                }
                if (RoomWallExtension::vecterY(w) != 0) {
                    EXPECT_EQ(y, -RoomWallExtension::vecterY(w));
                    wallY = true;
                }
            }
            if (!wallX) {
                EXPECT_NE(x, DirectionExtension::vecterX(c.from));
            }
            if (!wallY) {
                EXPECT_NE(y, DirectionExtension::vecterY(c.from));
            }
            seen.insert(next);
        }
        // Walls on both axes leave one way out; otherwise the draw varies.
        const bool bothAxes = c.walls.size() == 2;
        EXPECT_EQ(seen.size() > 1, !bothAxes) << seen.size();
    }
}

TEST_F(SDOppositeTest, AWalkThatIsNotForcedRestsWithTheRestChance) {
    int rests = 0;
    for (int draw = 0; draw < 1000; ++draw)
        if (DirectionExtension::Opposite(SDDirection::RIGHT, {}, false) == SDDirection::NONE) ++rests;
    EXPECT_GT(rests, 50);
    EXPECT_LT(rests, 150) << "about one in ten";
}

TEST(SDCharacterDirectionTest, TheWalkAnimatorSpeedScalesStraightAndDiagonalStepsApart) {
    const SDCharacterConfigValues config;
    struct Case {
        int x, y;
        float expected;
    };
    const Case cases[] = {{1, 0, 2.f * 1.4f}, {-1, 0, 2.f * 1.4f}, {0, 1, 1.5f}, {0, -1, 1.5f},
                          {1, 1, 0.8f * 2.f + 0.2f * 1.5f}, {-1, -1, 0.8f * 2.f + 0.2f * 1.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(config.GetRandomSpeed(2.f, 1.5f, c.x, c.y), c.expected);
}

TEST(SDCharacterDirectionTest, ALongOneWayMotionPlaysOnlyTowardsTheMiddle) {
    using Effect = Duskwarden::Model::ZuE_AvatarEffectType;
    struct Case {
        float x;
        InteractDirection facing;
        bool allowed;
    };
    const Case cases[] = {{10.f, InteractDirection::LEFT, true},  {10.f, InteractDirection::RIGHT, false},
                          {0.f, InteractDirection::RIGHT, true},  {0.f, InteractDirection::LEFT, false},
                          {-5.f, InteractDirection::RIGHT, true}, {-5.f, InteractDirection::LEFT, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(SDCharacterAnimation::AvailableSpecialEffect(c.x, Effect::LONG_IN_ONE_DIRECTION, c.facing), c.allowed)
            << c.x;
        EXPECT_TRUE(SDCharacterAnimation::AvailableSpecialEffect(c.x, Effect::NONE, c.facing));
    }
}

} // namespace
