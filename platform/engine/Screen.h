#pragma once
// The display as game code reads it from the engine's Screen class:
// a settable stand-in with a phone's defaults.
//
// Decided:
// - Defaults: 1920 x 1080 pixels, 420 dpi, landscape-left, 60 Hz, full
//   screen as a full-screen window, one resolution listed (the current one),
//   the system's sleep timeout. SetFullScreen(true) from a window picks the
//   full-screen window mode; when already full screen it keeps the mode.
// - SetSize and SetResolution take effect at once; the safe area follows
//   the size (whole screen) until one is set, and is cut to the screen when
//   the screen shrinks below it.
// - Sizes below 1 pixel, a negative refresh rate and a non-finite or
//   negative dpi are refused (ArgumentException naming the value).
// - A refresh rate of 0 in SetResolution keeps the current one.
// - Setting Orientation(AutoRotation) keeps it; the reported orientation is
//   then the first allowed one of landscape-left, landscape-right, portrait,
//   portrait-upside-down (no device turns here).
#include "platform/engine/Rect.h"

#include <vector>

namespace pf {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    Landscape = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0; // Hz
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// The SleepTimeout constants game code passes.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    Screen() = delete;

    static int Width();
    static int Height();
    // Test / app setter: the window or device size changed.
    static void SetSize(int width, int height);
    static float Dpi();
    static void SetDpi(float dpi);

    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    // Back to "the whole screen".
    static void ClearSafeArea();

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static bool AutorotateToPortrait();
    static void SetAutorotateToPortrait(bool allowed);
    static bool AutorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static bool AutorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static bool AutorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool allowed);

    // Seconds, or SleepTimeout::NeverSleep / SystemSetting.
    static int GetSleepTimeout();
    static void SetSleepTimeout(int timeout);

    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    static FullScreenMode GetFullScreenMode();
    static void SetFullScreenMode(FullScreenMode mode);

    static std::vector<Resolution> Resolutions();
    static void SetResolutions(std::vector<Resolution> list);
    static Resolution CurrentResolution();
    static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);

    static void Reset();
};

} // namespace pf
