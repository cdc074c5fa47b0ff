/*
 * Keeps the simulated display settings in one process-wide ScreenState, which the Screen calls
 * reach through ScreenData, so a value set by one caller is seen by the next reader. Setters that
 * refuse values check them before storing, so a call that throws leaves the earlier settings in
 * place. Changes to the screen size or the safe area end in FitSafeArea, which keeps a stored area
 * within the screen. Unset optional values are worked out on reading, from the current size and
 * refresh rate.
 */
#include "platform/engine/Screen.h"

#include "platform/lib/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace pf {

namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 420.0f;
    int refreshRate = 60;
    std::optional<Rect> safeArea; // none: the whole screen
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool toPortrait = false;
    bool toPortraitUpsideDown = false;
    bool toLandscapeLeft = true;
    bool toLandscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    std::optional<std::vector<Resolution>> resolutions; // none: just the current one
};

// Built on first use, so code running during static initialization already finds the defaults.
ScreenState& ScreenData() {
    static ScreenState state;
    return state;
}

void RequireSize(int width, int height) {
    if (width < 1 || height < 1)
        throw ArgumentException("screen size must be at least 1 x 1: " + std::to_string(width) + " x " +
                                std::to_string(height));
}

// Keeps an explicit safe area inside a screen that shrank.
void FitSafeArea(ScreenState& s) {
    if (!s.safeArea) return;
    Rect& r = *s.safeArea;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    float xMin = std::clamp(r.x, 0.0f, w), yMin = std::clamp(r.y, 0.0f, h);
    // With xMin and yMin as lower bounds, an area wholly off the screen ends with size 0, not a
    // negative one.
    float xMax = std::clamp(r.x + r.width, xMin, w), yMax = std::clamp(r.y + r.height, yMin, h);
    r = Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

} // namespace

int Screen::Width() { return ScreenData().width; }
int Screen::Height() { return ScreenData().height; }
void Screen::SetSize(int width, int height) {
    RequireSize(width, height);
    ScreenState& s = ScreenData();
    s.width = width;
    s.height = height;
    FitSafeArea(s);
}
float Screen::Dpi() { return ScreenData().dpi; }
void Screen::SetDpi(float dpi) {
    // The finite check is needed because NaN < 0 is false; 0 is accepted.
    if (!std::isfinite(dpi) || dpi < 0) throw ArgumentException("dpi must be a finite number >= 0: " + std::to_string(dpi));
    ScreenData().dpi = dpi;
}

Rect Screen::SafeArea() {
    const ScreenState& s = ScreenData();
    if (s.safeArea) return *s.safeArea;
    return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}
void Screen::SetSafeArea(const Rect& area) {
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height) ||
        area.width < 0 || area.height < 0)
        throw ArgumentException("safe area must have finite position and non-negative size");
    ScreenState& s = ScreenData();
    s.safeArea = area;
    // A negative position is cut as well: x -50 with width 200 becomes x 0 with width 150.
    FitSafeArea(s);
}
void Screen::ClearSafeArea() { ScreenData().safeArea.reset(); }

// AutoRotation stays stored and is resolved on each read, so changing an allowed flag changes the
// answer at once. With all four flags off the answer is still LandscapeLeft.
ScreenOrientation Screen::Orientation() {
    const ScreenState& s = ScreenData();
    if (s.orientation != ScreenOrientation::AutoRotation) return s.orientation;
    if (s.toLandscapeLeft) return ScreenOrientation::LandscapeLeft;
    if (s.toLandscapeRight) return ScreenOrientation::LandscapeRight;
    if (s.toPortrait) return ScreenOrientation::Portrait;
    if (s.toPortraitUpsideDown) return ScreenOrientation::PortraitUpsideDown;
    return ScreenOrientation::LandscapeLeft;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    const int value = static_cast<int>(orientation);
    // An enum class can hold a cast integer that has no named value, so the number itself is
    // checked. Unknown (0) passes.
    if (value < 0 || value > 5) throw ArgumentOutOfRangeException("not a screen orientation: " + std::to_string(value));
    ScreenData().orientation = orientation;
}
bool Screen::AutorotateToPortrait() { return ScreenData().toPortrait; }
void Screen::SetAutorotateToPortrait(bool allowed) { ScreenData().toPortrait = allowed; }
bool Screen::AutorotateToPortraitUpsideDown() { return ScreenData().toPortraitUpsideDown; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { ScreenData().toPortraitUpsideDown = allowed; }
bool Screen::AutorotateToLandscapeLeft() { return ScreenData().toLandscapeLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { ScreenData().toLandscapeLeft = allowed; }
bool Screen::AutorotateToLandscapeRight() { return ScreenData().toLandscapeRight; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { ScreenData().toLandscapeRight = allowed; }

int Screen::GetSleepTimeout() { return ScreenData().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { ScreenData().sleepTimeout = timeout; }

bool Screen::FullScreen() { return ScreenData().mode != FullScreenMode::Windowed; }
void Screen::SetFullScreen(bool fullScreen) {
    ScreenState& s = ScreenData();
    // MaximizedWindow counts as full screen too, so passing true leaves it alone.
    if (fullScreen == FullScreen()) return;
    s.mode = fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
}
FullScreenMode Screen::GetFullScreenMode() { return ScreenData().mode; }
void Screen::SetFullScreenMode(FullScreenMode mode) {
    const int value = static_cast<int>(mode);
    if (value < 0 || value > 3) throw ArgumentOutOfRangeException("not a full-screen mode: " + std::to_string(value));
    ScreenData().mode = mode;
}

// An explicitly set empty list is returned empty; only an unset one falls back to the current
// resolution.
std::vector<Resolution> Screen::Resolutions() {
    const ScreenState& s = ScreenData();
    if (s.resolutions) return *s.resolutions;
    return {CurrentResolution()};
}
void Screen::SetResolutions(std::vector<Resolution> list) {
    for (const Resolution& r : list) {
        RequireSize(r.width, r.height);
        if (r.refreshRate < 0) throw ArgumentException("refresh rate must not be negative: " + std::to_string(r.refreshRate));
    }
    // Reached only after every entry has passed, so one bad entry leaves the old list in place.
    ScreenData().resolutions = std::move(list);
}
Resolution Screen::CurrentResolution() {
    const ScreenState& s = ScreenData();
    return {s.width, s.height, s.refreshRate};
}
void Screen::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
    RequireSize(width, height);
    if (refreshRate < 0) throw ArgumentException("refresh rate must not be negative: " + std::to_string(refreshRate));
    // This can still throw for a bad mode, so it runs before the size is stored; otherwise a
    // refused call would leave a half-applied resolution.
    SetFullScreenMode(mode);
    ScreenState& s = ScreenData();
    s.width = width;
    s.height = height;
    if (refreshRate > 0) s.refreshRate = refreshRate;
    FitSafeArea(s);
}
void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    SetResolution(width, height, fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed, refreshRate);
}

// Assigns into the same object, so references from ScreenData stay valid; the explicit safe area
// and resolution list go back to unset.
void Screen::Reset() { ScreenData() = ScreenState{}; }

} // namespace pf
