// A room avatar frame by frame on a seeded generator: the rest and its wait,
// the special motion held until its clip ends, walks turning at each wall,
// the facing, and being picked up, dropped, falling (still in its first
// frame), landing and staying.
#include <gtest/gtest.h>

#include <cmath>

#include "features/codex/rooms/SDCharacter.h"
#include "platform/engine/Collider2D.h"
#include "tests/features_codex/SDCharacterWorld.h"

namespace {

using sdtest::kFrame;
using Action = SDCharacter::ActionState;

// Tests step avatars made by the shared fixture in quarter-second frames and read back their
// state, position and animation. A test enters a state either through the avatar's own calls, such
// as OnPress and OnRelease, or by writing its walk fields through StartWalk. Chance is removed by
// setting the config's percentages to 0 or 1, which has to happen before the frame that makes the
// draw. Some calls change the animation at once while actionState follows in the next frame, so a
// test often runs one frame between a call and its check.
class SDCharacterBehaviourTest : public sdtest::SDCharacterWorld {};

TEST_F(SDCharacterBehaviourTest, ANewAvatarRestsOnTheFloorInsideTheWalls) {
    for (int i = 0; i < 20; ++i) {
        SDCharacter* avatar = MakeAvatar(100 + i);
        EXPECT_EQ(At(avatar).y, -260.f);
        // The walls stand at x = 340 and x = -340, so 340 - 10 = 330 bounds the starting place on
        // both sides, and fabs covers the two with one check.
        EXPECT_LE(std::fabs(At(avatar).x), 330.f) << "ten units inside each wall";
        EXPECT_EQ(avatar->actionState, Action::IDLE);
        EXPECT_EQ(avatar->direction, SDDirection::NONE);
        EXPECT_TRUE(avatar->p_interaction()->IsFloor());
        EXPECT_TRUE(avatar->initialized);
    }
}

TEST_F(SDCharacterBehaviourTest, ARestWaitsTwoSecondsBeforeMovingOn) {
    // With neither a special motion nor a message to draw, a rest can only end in the walking
    // state checked below. IDLE_PERCENT keeps its default, so that walk may still have no
    // direction.
    config->SPECIAL_PERCENT = 0.f;
    config->MESSAGE_PERCENT = 0.f;
    for (int round = 0; round < 10; ++round) {
        // The generator is seeded once per test, not per round, so the ten rounds draw different
        // walks.
        SDCharacter* avatar = MakeAvatar(7 + round);
        avatar->ResetAvatar();
        const pf::Vector3 start = At(avatar);
        Frames(7); // 1.75 s
        EXPECT_EQ(avatar->actionState, Action::IDLE);
        EXPECT_EQ(At(avatar), start) << "nothing moves while resting";
        Frames(1); // 2 s
        EXPECT_EQ(avatar->actionState, Action::WALKING) << "the rest is over at 2 s";
        // WALKING with direction NONE is a possible draw: a rest taken as a walk without a step.
        // The animator state and the ranges are checked only for a walk that really moves.
        if (avatar->direction != SDDirection::NONE) {
            EXPECT_EQ(avatar->anim->State(), SDState::LANDING_WALK);
            EXPECT_GE(avatar->random_second, 2.f);
            EXPECT_LE(avatar->random_second, 10.f);
            EXPECT_GE(avatar->random_speedX, 0.8f);
            EXPECT_LE(avatar->random_speedX, 2.f);
        }
        // The rounds share one room, so a finished avatar is switched off before the next one is
        // made.
        avatar->gameObject()->SetActive(false);
    }
}

TEST_F(SDCharacterBehaviourTest, TheSpecialMotionHoldsTheAvatarUntilItsClipEndsThenItWalks) {
    config->SPECIAL_PERCENT = 1.f;
    config->IDLE_PERCENT = 1.f; // every draw a rest: the walk after the motion is forced
    SDCharacter* avatar = MakeAvatar(7);
    // Return picks the special motion at once, before any frame has run. The action state is
    // checked only after the next frame.
    avatar->Return();
    ASSERT_EQ(avatar->anim->State(), SDState::LANDING_SPECIAL);
    Frames(1);
    EXPECT_EQ(avatar->actionState, Action::INTERACTING);
    Frames(4); // 1.25 s of the 1.5 s clip
    EXPECT_EQ(avatar->anim->State(), SDState::LANDING_SPECIAL) << "no timer ends it";
    // Seven frames have now run since Return, 7 x 0.25 = 1.75 s, which is past the clip's 1.5 s
    // end.
    Frames(2);
    EXPECT_EQ(avatar->anim->State(), SDState::LANDING_WALK);
    EXPECT_EQ(avatar->actionState, Action::WALKING);
    EXPECT_NE(avatar->direction, SDDirection::NONE) << "never a rest after the special motion";
}

// At each wall and one unit past it: the walk turns away in the same frame.
TEST_F(SDCharacterBehaviourTest, AWalkTurnsBackAtEachWallInTheFrameItPassesIt) {
    // A turn must draw a new direction here; with a rest chance left in, some rounds would end in
    // NONE and fail the step checks.
    config->IDLE_PERCENT = 0.f;
    struct Case {
        const char* wall;
        float x, y;
        SDDirection going;
        // The expected sign of the new step on each axis. The "up" row has awayX 0 because that
        // wall says nothing about x, so the new x step is not checked.
        int awayX, awayY; // 0: that axis is free
    };
    const Case cases[] = {
        {"right", 341.f, -265.f, SDDirection::RIGHT, -1, 0},
        {"left", -341.f, -265.f, SDDirection::LEFT, 1, 0},
        {"up", 0.f, -249.f, SDDirection::UP, 0, -1},
        {"down", 0.f, -281.f, SDDirection::DOWN, 0, 1},
        {"right and down", 341.f, -281.f, SDDirection::DOWN_RIGHT, -1, 1},
    };
    for (const Case& c : cases) {
        // The free axis is drawn at random, so each wall is tried ten times with the generator
        // running on.
        for (int round = 0; round < 10; ++round) {
            SDCharacter* avatar = MakeAvatar(7);
            Place(avatar, c.x, c.y);
            StartWalk(avatar, c.going);
            Frames(1);
            if (c.awayX) {
                EXPECT_EQ(DirectionExtension::vecterX(avatar->direction), c.awayX) << c.wall;
            }
            if (c.awayY) {
                EXPECT_EQ(DirectionExtension::vecterY(avatar->direction), c.awayY) << c.wall;
            }
            if (c.awayX) {
                // The speed is read after the frame, so the check also holds if the turn drew a
                // new one. From 341 with awayX -1 and a speed of 1.2 the avatar must stand at
                // 339.8.
                EXPECT_NEAR(At(avatar).x - c.x, c.awayX * avatar->random_speedX, 1e-3) << "moved back the same frame";
            }
            avatar->gameObject()->SetActive(false);
        }
    }
    // At the wall itself nothing turns.
    SDCharacter* avatar = MakeAvatar(8);
    // The wall check looks at the position before the step: 340 is not beyond the wall, so the
    // avatar steps to 341 and still heads right at the end of that frame.
    Place(avatar, 340.f, -265.f);
    StartWalk(avatar, SDDirection::RIGHT);
    Frames(1);
    EXPECT_EQ(avatar->direction, SDDirection::RIGHT);
    EXPECT_EQ(At(avatar).x, 341.f);
}

TEST_F(SDCharacterBehaviourTest, ARestDrawnAtTheWallIsTakenOutsideAndTheAvatarWalksBackIn) {
    // Here the turn at the wall is not forced, so a rest chance of 1 makes it draw NONE instead of
    // a way back.
    config->IDLE_PERCENT = 1.f;
    config->SPECIAL_PERCENT = 0.f;
    config->MESSAGE_PERCENT = 0.f;
    SDCharacter* avatar = MakeAvatar(7);
    Place(avatar, 345.f, -265.f);
    StartWalk(avatar, SDDirection::RIGHT);
    Frames(1);
    EXPECT_EQ(avatar->direction, SDDirection::NONE);
    EXPECT_EQ(At(avatar).x, 345.f) << "rests outside the line";
    // Changed only after the rest was drawn, so that the next draw has to be a walk. The 200
    // frames allow 50 s for the remaining wait and the five units back to the wall.
    config->IDLE_PERCENT = 0.f;
    EXPECT_TRUE(FramesUntil([&] { return At(avatar).x <= 340.f; }, 200)) << "and walks back in";
}

TEST_F(SDCharacterBehaviourTest, TheFacingFollowsTheStepsXAndAVerticalWalkFacesRight) {
    config->IDLE_PERCENT = 0.f;
    struct Case {
        SDDirection direction;
        InteractDirection facing;
    };
    // The vertical walks come straight after left-facing ones, LEFT before UP and DOWN_LEFT before
    // DOWN. An avatar that merely kept its last facing would fail those rows.
    const Case cases[] = {{SDDirection::LEFT, InteractDirection::LEFT},
                          {SDDirection::UP, InteractDirection::RIGHT},
                          {SDDirection::DOWN_LEFT, InteractDirection::LEFT},
                          {SDDirection::DOWN, InteractDirection::RIGHT},
                          {SDDirection::UP_RIGHT, InteractDirection::RIGHT},
                          {SDDirection::UP_LEFT, InteractDirection::LEFT}};
    SDCharacter* avatar = MakeAvatar(7);
    for (const Case& c : cases) {
        Place(avatar, 0.f, -265.f);
        StartWalk(avatar, c.direction);
        Frames(1);
        EXPECT_EQ(avatar->GetSDInteractDirection(), c.facing) << static_cast<int>(c.direction);
        const bool turned = !(avatar->transform()->LocalRotation() == pf::Quaternion::identity);
        EXPECT_EQ(turned, c.facing == InteractDirection::LEFT) << "180 degrees about the vertical axis";
    }
    // Depth follows height.
    Place(avatar, 0.f, -265.f);
    // One step down from y = -265 gives y = -266 and so z = -1. Place wrote z = 0, so the value
    // must come from the walk itself.
    StartWalk(avatar, SDDirection::DOWN);
    Frames(1);
    EXPECT_EQ(At(avatar).z, At(avatar).y + 265.f);
}

TEST_F(SDCharacterBehaviourTest, ADroppedAvatarStaysStillInTheFirstFallingFrameThenFallsLandsAndStays) {
    SDCharacter* avatar = MakeAvatar(7);
    avatar->OnPress();
    // The hold becomes PICKED in the frame after the press; the release below counts as a drop
    // only for a held avatar.
    Frames(1);
    ASSERT_EQ(avatar->actionState, Action::PICKED);
    Place(avatar, 50.f, 100.f); // carried up by the finger
    // The falling animation starts inside the release, while actionState turns to FALLING in the
    // next frame.
    avatar->OnRelease();
    ASSERT_EQ(avatar->anim->State(), SDState::FALLING);
    Frames(1);
    EXPECT_EQ(avatar->actionState, Action::FALLING);
    EXPECT_EQ(At(avatar).y, 100.f) << "the first frame does not move";
    EXPECT_FALSE(avatar->capsuleCollider->Enabled());
    Frames(1);
    const float after = At(avatar).y;
    EXPECT_LT(after, 100.f);
    avatar->OnPress();
    EXPECT_EQ(avatar->anim->State(), SDState::FALLING) << "a falling avatar cannot be caught";
    ASSERT_TRUE(FramesUntil([&] { return At(avatar).y <= -260.f; }, 40));
    // The loop above would also stop below the floor, so this exact match shows that the last
    // falling step is cut off at the landing height.
    EXPECT_EQ(At(avatar).y, -260.f);
    EXPECT_EQ(At(avatar).x, 50.f);
    EXPECT_EQ(avatar->anim->p_playingMotion(), "landing");
    ASSERT_TRUE(FramesUntil([&] { return avatar->actionState == Action::INTERACTING; }, 4)) << "the landing clip's end";
    // The stay: at least 4 s, and not forever.
    Frames(15);
    EXPECT_EQ(avatar->actionState, Action::INTERACTING) << "3.75 s into the stay";
    // 90 frames bound the rest of the stay at 22.5 s. The collider, off during the fall, must be
    // on again once the stay is over.
    EXPECT_TRUE(FramesUntil([&] { return avatar->actionState != Action::INTERACTING; }, 90));
    EXPECT_TRUE(avatar->capsuleCollider->Enabled());
}

TEST_F(SDCharacterBehaviourTest, AnAvatarDroppedBelowItsLandingHeightLandsAtOnceAtThatHeight) {
    SDCharacter* avatar = MakeAvatar(7);
    avatar->OnPress();
    Frames(1);
    Place(avatar, -20.f, -275.f);
    avatar->OnRelease();
    // One frame is enough: the landing height is checked even in the first falling frame, the one
    // that does not move. The avatar is lifted from -275 to -260.
    Frames(1);
    EXPECT_EQ(At(avatar).y, -260.f);
    EXPECT_EQ(avatar->anim->p_playingMotion(), "landing");
}

TEST_F(SDCharacterBehaviourTest, OnlyAHeldAvatarIsDroppedAndAResetPutsABusyOneBackAtRest) {
    SDCharacter* avatar = MakeAvatar(7);
    avatar->OnRelease();
    EXPECT_NE(avatar->anim->State(), SDState::FALLING) << "a release without a hold";
    avatar->OnPress();
    Frames(1);
    EXPECT_TRUE(avatar->IsActioning());
    // The reset ends the hold without a fall, going straight to the idle animation at floor
    // height.
    avatar->ResetAvatar();
    EXPECT_FALSE(avatar->IsActioning());
    EXPECT_EQ(avatar->anim->State(), SDState::LANDING_IDLE);
    EXPECT_EQ(At(avatar).y, -260.f);
}

} // namespace
