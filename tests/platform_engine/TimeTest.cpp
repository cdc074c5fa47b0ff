/*
 * Checks the game clock frame by frame: scaled and unscaled time, the fixed passes inside a frame,
 * and the real-time clock behind them. BeginFrame advances time, then BeginFixedPass returns true
 * as long as a whole fixed step is due, and each such pass has to be closed with EndFixedPass.
 * During a pass the ordinary time values show the fixed clock. All state is static, so each test
 * resets it and installs a clock moved by hand.
 */
#include "platform/engine/Time.h"

#include "platform/lib/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace pf {
namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        clock = Time::UseManualClock();
    }
    void TearDown() override { Time::Reset(); }

    // One frame with its fixed passes; returns how many passes ran and checks
    // what code inside a pass reads.
    int Frame(double dt) {
        Time::BeginFrame(dt);
        int passes = 0;
        while (Time::BeginFixedPass()) {
            ++passes;
            EXPECT_TRUE(Time::InFixedTimeStep());
            EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::FixedDeltaTime());
            EXPECT_FLOAT_EQ(Time::TimeSinceStart(), Time::FixedTime());
            // The fixed clock may not run ahead of the frame's time; the small allowance covers
            // float rounding.
            EXPECT_LE(Time::FixedTime(), Time::TimeAsDouble() + 1e-5);
            Time::EndFixedPass();
            EXPECT_FALSE(Time::InFixedTimeStep());
        }
        return passes;
    }

    std::shared_ptr<ManualClock> clock;
};

TEST_F(TimeTest, DefaultsBeforeTheFirstFrame) {
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.0f);
    // No frame has begun, so no time has built up and no pass is due.
    EXPECT_FALSE(Time::BeginFixedPass());
}

TEST_F(TimeTest, ScaledAndUnscaledClocksOverFrames) {
    struct Case {
        float scale;
        double dt;
    };
    for (const Case& c : std::vector<Case>{{1.0f, 0.02}, {0.0f, 0.05}, {0.5f, 0.1}, {10.0f, 0.016}}) {
        SCOPED_TRACE(c.scale);
        // The reset sets frame count and times back to zero, which the running totals below rely
        // on.
        Time::Reset();
        Time::SetTimeScale(c.scale);
        for (int frame = 1; frame <= 3; ++frame) {
            Time::BeginFrame(c.dt);
            EXPECT_EQ(Time::FrameCount(), frame);
            EXPECT_NEAR(Time::DeltaTime(), c.dt * c.scale, 1e-6);
            EXPECT_NEAR(Time::UnscaledDeltaTime(), c.dt, 1e-6);
            // Times add up over the frames: in the third frame at dt 0.1 and scale 0.5 the scaled
            // time is 0.15 and the unscaled 0.3.
            EXPECT_NEAR(Time::TimeSinceStart(), frame * c.dt * c.scale, 1e-5);
            EXPECT_NEAR(Time::UnscaledTime(), frame * c.dt, 1e-5);
        }
    }
}

TEST_F(TimeTest, FixedPassesFollowScaledTime) {
    struct Case {
        double dt;
        float scale;
        std::vector<int> passesPerFrame;
    };
    const std::vector<Case> cases = {
        {0.02, 1.0f, {1, 1, 1, 1}},
        {0.05, 1.0f, {2, 3, 2, 3}},  // 0.05, 0.10, 0.15, 0.20 s
        {0.01, 1.0f, {0, 1, 0, 1}},
        {0.02, 10.0f, {10, 10, 10}}, // story skip runs ten steps a frame
        {0.02, 0.0f, {0, 0, 0}},     // paused: no physics
        {0.02, 0.5f, {0, 1, 0, 1}},
    };
    // Time short of a full step is carried over. With dt 0.05 and steps of 0.02, the totals after
    // each frame are 2, 5, 7 and 10 passes, hence 2, 3, 2, 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dt " << c.dt << " scale " << c.scale);
        Time::Reset();
        Time::SetTimeScale(c.scale);
        std::vector<int> got;
        for (std::size_t i = 0; i < c.passesPerFrame.size(); ++i) got.push_back(Frame(c.dt));
        EXPECT_EQ(got, c.passesPerFrame);
    }
}

TEST_F(TimeTest, FrameDeltaReturnsAfterTheFixedPass) {
    Time::BeginFrame(0.05);
    ASSERT_TRUE(Time::BeginFixedPass());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.02f);
    // A pass is open, so neither another pass nor a new frame may begin; the refused calls leave
    // it open for EndFixedPass below.
    EXPECT_THROW(Time::BeginFixedPass(), InvalidOperationException);
    EXPECT_THROW(Time::BeginFrame(0.02), InvalidOperationException);
    Time::EndFixedPass();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.05f);
}

TEST_F(TimeTest, MaximumDeltaBoundsScaledTimeOnly) {
    Time::SetTimeScale(2.0f);
    Time::BeginFrame(1.0); // a stall of one second
    // The stall is cut to 1/3 s before the scale of 2 applies, which gives 2/3 s.
    EXPECT_NEAR(Time::DeltaTime(), 2.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0, 1e-6);
    int passes = 0;
    while (Time::BeginFixedPass()) {
        Time::EndFixedPass();
        ++passes;
    }
    // 0.667 / 0.02 is 33.3, and only whole steps run.
    EXPECT_EQ(passes, 33); // 0.667 s of scaled time in 0.02 s steps
}

TEST_F(TimeTest, CaptureFramerateFixesTheFrameDelta) {
    Time::SetCaptureFramerate(25);
    // The passed 0.5 s is ignored; at 25 frames a second each frame lasts 1 / 25 = 0.04 s, in
    // unscaled time too.
    Time::BeginFrame(0.5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.04f);
    Time::SetCaptureFramerate(-3); // off
    EXPECT_EQ(Time::CaptureFramerate(), 0);
}

TEST_F(TimeTest, BadValuesAreRefusedAndLeaveTheOldOnes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {-0.5f, nan, inf}) {
        EXPECT_THROW(Time::SetTimeScale(bad), ArgumentException) << bad;
        EXPECT_THROW(Time::BeginFrame(bad), ArgumentException) << bad;
    }
    // Zero is refused here, though it is valid as a time scale: a fixed step of zero would never
    // use up the frame's time.
    for (float bad : {0.0f, -0.02f, nan}) {
        EXPECT_THROW(Time::SetFixedDeltaTime(bad), ArgumentException) << bad;
        EXPECT_THROW(Time::SetMaximumDeltaTime(bad), ArgumentException) << bad;
    }
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    // The refused BeginFrame calls did not count as frames.
    EXPECT_EQ(Time::FrameCount(), 0);
    Time::SetTimeScale(100.0f); // no upper bound
    EXPECT_FLOAT_EQ(Time::TimeScale(), 100.0f);
}

TEST_F(TimeTest, RealTimeComesFromTheClockAndIgnoresScale) {
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(0.25);
    // The manual clock follows the frames by default, so the frame moves it by 0.25 even at scale
    // 0.
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartupAsDouble(), 0.25);
    clock->Advance(1.5); // a stall between frames
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartupAsDouble(), 1.75);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.0f);

    // With following switched off, the next frame leaves the clock at 0.25 + 1.5 = 1.75; only
    // Advance would move it.
    clock->SetFollowFrames(false);
    Time::BeginFrame(0.25);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartupAsDouble(), 1.75);
    EXPECT_THROW(clock->Advance(-1.0), ArgumentException);

    Time::SetRealClock(nullptr); // back to the steady clock, counted from now
    EXPECT_LT(Time::RealtimeSinceStartupAsDouble(), 1.0);
}

} // namespace
} // namespace pf
