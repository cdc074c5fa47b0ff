/*
 * Checks the process-wide Screen state: size, safe area, resolution, full-screen mode, orientation
 * and sleep timeout. Each test runs a chain of setters in which later expectations build on
 * earlier calls, so the order of the lines matters. Calls with bad arguments must throw and leave
 * the previous values standing.
 */
#include "platform/engine/Screen.h"

#include "platform/lib/Exceptions.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    // Screen is static, so it is reset on both sides of a test: before, to start from 1920 by 1080
    // at 60 Hz, and after, to leave nothing for other suites.
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST_F(ScreenTest, SafeAreaFollowsTheScreenUntilSetAndStaysInside) {
    ExpectRect(Screen::SafeArea(), 0, 0, 1920, 1080);
    Screen::SetSize(2400, 1080);
    ExpectRect(Screen::SafeArea(), 0, 0, 2400, 1080);
    // 80 + 2240 = 2320, which leaves 80 pixels free on the right of a 2400 wide screen as well.
    Screen::SetSafeArea(Rect(80, 0, 2240, 1080)); // a notch on each side
    Screen::SetSize(2400, 1000);
    // Only the height is cut, from 1080 to 1000; the area still fits in width.
    ExpectRect(Screen::SafeArea(), 80, 0, 2240, 1000);
    Screen::SetSize(1000, 500); // shrinks past the area's right edge
    // The left edge stays at 80, so the width left inside a 1000 wide screen is 1000 - 80 = 920.
    ExpectRect(Screen::SafeArea(), 80, 0, 920, 500);
    Screen::ClearSafeArea();
    ExpectRect(Screen::SafeArea(), 0, 0, 1000, 500);
    EXPECT_THROW(Screen::SetSafeArea(Rect(0, 0, -1, 10)), ArgumentException);
}

TEST_F(ScreenTest, ResolutionAndModes) {
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1920, 1080, 60}));
    EXPECT_EQ(Screen::Resolutions(), std::vector<Resolution>{Screen::CurrentResolution()});
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed, 144);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1280, 720, 144}));
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_FALSE(Screen::FullScreen());
    Screen::SetResolution(1600, 900, true); // 0 Hz keeps the rate
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1600, 900, 144}));
    // The overload with a bool turns true into FullScreenWindow, not into the exclusive mode.
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::FullScreenWindow);
    Screen::SetFullScreenMode(FullScreenMode::ExclusiveFullScreen);
    Screen::SetFullScreen(true); // already full screen: the exclusive mode stays
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::ExclusiveFullScreen);

    for (auto [w, h] : {std::pair{0, 720}, std::pair{1280, -1}})
        EXPECT_THROW(Screen::SetResolution(w, h, FullScreenMode::Windowed), ArgumentException);
    EXPECT_THROW(Screen::SetResolution(800, 600, FullScreenMode::Windowed, -60), ArgumentException);
    EXPECT_THROW(Screen::SetFullScreenMode(static_cast<FullScreenMode>(9)), ArgumentOutOfRangeException);
    // None of the refused calls above got as far as changing the size or the rate.
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1600, 900, 144}));
}

TEST_F(ScreenTest, OrientationAndSleep) {
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToLandscapeLeft(false);
    // Under auto rotation the reported orientation must be an allowed one, so forbidding the
    // current landscape moves it to the other.
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
    Screen::SetAutorotateToLandscapeRight(false);
    Screen::SetAutorotateToPortrait(true);
    // With both landscapes forbidden, the newly allowed portrait is what remains.
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::GetSleepTimeout(), SleepTimeout::SystemSetting);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::GetSleepTimeout(), -1);
}

} // namespace
} // namespace pf
