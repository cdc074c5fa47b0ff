#include "platform/engine/SystemInfo.h"

#include "platform/lib/Exceptions.h"

#include <cmath>

namespace pf {

namespace {

struct SystemInfoState {
    int memory = 4096;
    std::string uniqueId = "0123456789abcdef0123456789abcdef";
    std::string model = "Headless Phone";
    std::string name = "headless";
    DeviceType type = DeviceType::Handheld;
    std::string operatingSystem = "Android OS 13 / API-33 (headless)";
    int sdkLevel = 33;
    std::string graphicsName = "Headless Renderer";
    std::string graphicsVendor = "None";
    int graphicsMemory = 2048;
    std::string processorType = "ARM64";
    int processorCount = 8;
    float battery = 1.0f;
    int vibrations = 0;
};

SystemInfoState& State() {
    static SystemInfoState state;
    return state;
}

} // namespace

int SystemInfo::SystemMemorySize() { return State().memory; }
void SystemInfo::SetSystemMemorySize(int megabytes) { State().memory = megabytes; }
const std::string& SystemInfo::DeviceUniqueIdentifier() { return State().uniqueId; }
void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { State().uniqueId = std::move(id); }
const std::string& SystemInfo::DeviceModel() { return State().model; }
void SystemInfo::SetDeviceModel(std::string model) { State().model = std::move(model); }
const std::string& SystemInfo::DeviceName() { return State().name; }
void SystemInfo::SetDeviceName(std::string name) { State().name = std::move(name); }
DeviceType SystemInfo::GetDeviceType() { return State().type; }
void SystemInfo::SetDeviceType(DeviceType type) { State().type = type; }
const std::string& SystemInfo::OperatingSystem() { return State().operatingSystem; }
void SystemInfo::SetOperatingSystem(std::string text) { State().operatingSystem = std::move(text); }

std::string SystemInfo::OperatingSystemVersion() {
    // Words are split on single spaces, as the game's string split does, so
    // "a  b c" has an empty second word and "b" third.
    const std::string& text = State().operatingSystem;
    std::size_t start = 0;
    for (int word = 0; word < 2; ++word) {
        std::size_t space = text.find(' ', start);
        if (space == std::string::npos) return "";
        start = space + 1;
    }
    return text.substr(start, text.find(' ', start) - start);
}

int SystemInfo::SdkLevel() { return State().sdkLevel; }
void SystemInfo::SetSdkLevel(int level) { State().sdkLevel = level; }
const std::string& SystemInfo::GraphicsDeviceName() { return State().graphicsName; }
void SystemInfo::SetGraphicsDeviceName(std::string name) { State().graphicsName = std::move(name); }
const std::string& SystemInfo::GraphicsDeviceVendor() { return State().graphicsVendor; }
void SystemInfo::SetGraphicsDeviceVendor(std::string vendor) { State().graphicsVendor = std::move(vendor); }
int SystemInfo::GraphicsMemorySize() { return State().graphicsMemory; }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { State().graphicsMemory = megabytes; }
const std::string& SystemInfo::ProcessorType() { return State().processorType; }
void SystemInfo::SetProcessorType(std::string type) { State().processorType = std::move(type); }
int SystemInfo::ProcessorCount() { return State().processorCount; }
void SystemInfo::SetProcessorCount(int count) {
    if (count < 1) throw ArgumentOutOfRangeException("processor count must be at least 1: " + std::to_string(count));
    State().processorCount = count;
}
float SystemInfo::BatteryLevel() { return State().battery; }
void SystemInfo::SetBatteryLevel(float level) {
    if (!(level == -1.0f || (level >= 0.0f && level <= 1.0f)))
        throw ArgumentOutOfRangeException("battery level must be 0..1 or -1: " + std::to_string(level));
    State().battery = level;
}

void SystemInfo::Reset() {
    const int vibrations = State().vibrations;
    State() = SystemInfoState{};
    State().vibrations = vibrations;
}

void Handheld::Vibrate() { ++State().vibrations; }
int Handheld::VibrateCount() { return State().vibrations; }
void Handheld::Reset() { State().vibrations = 0; }

} // namespace pf
