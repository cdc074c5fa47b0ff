#pragma once
// Device facts as game code reads them from the engine's
// SystemInfo and Handheld classes: settable values with a mid-range phone's
// defaults, so tests and the app's options can describe any device.
//
// Decided:
// - Defaults: 4096 MB of memory (enough for the rig features, which need
//   more than 3999), model "Headless Phone", name "headless",
//   OperatingSystem "Android OS 13 / API-33 (headless)", SDK level 33,
//   8 processors, battery 1.0, a handheld device.
// - The unique identifier defaults to one fixed 32-hex-digit text: every
//   headless run is the same device unless the app sets its own.
// - OperatingSystemVersion() is the third space-separated word of the text
//   ("13" above), the way the game reads it; "" when there is none.
// - Handheld::Vibrate only counts.
#include <string>

namespace pf {

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

class SystemInfo {
public:
    SystemInfo() = delete;

    static int SystemMemorySize(); // MB
    static void SetSystemMemorySize(int megabytes);
    static const std::string& DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);
    static const std::string& DeviceModel();
    static void SetDeviceModel(std::string model);
    static const std::string& DeviceName();
    static void SetDeviceName(std::string name);
    static DeviceType GetDeviceType();
    static void SetDeviceType(DeviceType type);
    static const std::string& OperatingSystem();
    static void SetOperatingSystem(std::string text);
    static std::string OperatingSystemVersion();
    // The Android API level (0 off Android).
    static int SdkLevel();
    static void SetSdkLevel(int level);

    static const std::string& GraphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);
    static const std::string& GraphicsDeviceVendor();
    static void SetGraphicsDeviceVendor(std::string vendor);
    static int GraphicsMemorySize(); // MB
    static void SetGraphicsMemorySize(int megabytes);
    static const std::string& ProcessorType();
    static void SetProcessorType(std::string type);
    static int ProcessorCount();
    static void SetProcessorCount(int count);
    // 0..1, or -1 when unknown.
    static float BatteryLevel();
    static void SetBatteryLevel(float level);

    static void Reset();
};

class Handheld {
public:
    Handheld() = delete;
    static void Vibrate();
    static int VibrateCount();
    static void Reset();
};

} // namespace pf
