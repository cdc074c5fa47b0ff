/*
 * Holds the application's process-wide facts in one lazily built state object and its
 * notifications in a second, so restoring the first leaves the subscribers of the second alone.
 * The static methods are thin reads and writes over the state. Those with consequences follow one
 * pattern: compare with the stored value, store the new one, then raise the event, so a handler
 * that asks back sees the new state. Folder and language setters check their argument before they
 * store it, so a throw leaves the old value in place. Enum names and their parsing sit beside the
 * state and do not touch it.
 */
#include "platform/engine/Application.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"

#include <array>
#include <charconv>
#include <filesystem>

namespace pf {

namespace {

// Indexed by the enum's numeric value, so the order must follow SystemLanguage exactly: index 10
// is "English" and 42 is "Unknown". A missing entry would still compile and leave an empty name at
// the end, so the enum, the count and this table change together.
constexpr std::array<std::string_view, SystemLanguageCount> kLanguageNames = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian",  "Bulgarian", "Catalan",           "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",     "Estonian",  "Faroese",           "Finnish",
    "French",    "German",     "Greek",      "Hebrew",      "Hungarian", "Icelandic",         "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",     "Lithuanian", "Norwegian",        "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak",  "Slovenian",         "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",   "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

std::string DefaultDataRoot() {
    std::error_code error;
    // The error_code overload reports a failed lookup instead of throwing, which matters because
    // this runs inside the state's constructor. On failure the root becomes the relative path
    // "data".
    std::filesystem::path here = std::filesystem::current_path(error);
    if (error) return "data";
    return (here / "data").string();
}

struct Folders {
    std::string data, persistent, streaming, cache;
    // Overwrites all four folders, so a folder set alone must be set after the root, or it is
    // lost. A root of "/srv" gives "/srv", "/srv/persistent", "/srv/StreamingAssets" and
    // "/srv/cache".
    void SetRoot(const std::string& root) {
        data = root;
        persistent = Files::Combine(root, "persistent");
        streaming = Files::Combine(root, "StreamingAssets");
        cache = Files::Combine(root, "cache");
    }
};

// The member initializers are the defaults that Reset returns to: a field added here with an
// initializer is restored without a further change.
struct ApplicationState {
    bool playing = false;
    std::string version = "1.0.0";
    std::string identifier = "com.example.client";
    std::string productName = "Client";
    std::string companyName = "Company";
    RuntimePlatform platform = RuntimePlatform::Android;
    bool development = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int exitCode = 0;
    bool runInBackground = false;
    int targetFrameRate = -1;
    SystemLanguage language = SystemLanguage::English;
    std::vector<std::string> args;
    Folders folders;
    bool focused = true;
    bool paused = false;
    bool loaded = false;

    // The working directory is read when a state is constructed, which happens at first use and
    // again in each Reset. A directory change in between therefore moves the default folders.
    ApplicationState() { folders.SetRoot(DefaultDataRoot()); }
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Kept apart from the state so Reset leaves subscriptions in place.
struct ApplicationEvents {
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    Event<> loaded;
};

ApplicationEvents& Events() {
    static ApplicationEvents events;
    return events;
}

// Accepts text only if the whole of it is a number in 0..count-1. With a count of 43, "7" gives 7,
// while "43", "-1" and "7x" give nullopt, the last because parsing stops before the end of the
// text. The cast suits only enums numbered without gaps from 0, so RuntimePlatform could not use
// it.
template <class E>
std::optional<E> ParseDigits(std::string_view text, int count) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= count) return std::nullopt;
    return static_cast<E>(value);
}

// An empty folder would put files in whatever the working directory is.
void RequireFolder(const std::string& path) {
    if (path.empty()) throw ArgumentException("a folder path must not be empty");
}

} // namespace

std::string SystemLanguageName(SystemLanguage language) {
    const int value = static_cast<int>(language);
    if (value >= 0 && value < SystemLanguageCount) return std::string(kLanguageNames[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

// Names are compared case-sensitively before digits are tried: "English" and "10" both give
// English, "english" gives nullopt. Digits that SystemLanguageName wrote for a value outside the
// list, such as "50", do not parse back.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (int i = 0; i < SystemLanguageCount; ++i)
        if (kLanguageNames[static_cast<std::size_t>(i)] == name) return static_cast<SystemLanguage>(i);
    return ParseDigits<SystemLanguage>(name, SystemLanguageCount);
}

std::string RuntimePlatformName(RuntimePlatform platform) {
    // There is no default label, so a compiler can warn when an enumerator is added without a name
    // here. Values in the numbering's gaps fall through to their digits: 3 gives "3".
    switch (platform) {
    case RuntimePlatform::OSXEditor: return "OSXEditor";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    }
    return std::to_string(static_cast<int>(platform));
}

std::string NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return std::to_string(static_cast<int>(reachability));
}

bool Application::IsPlaying() { return State().playing; }
void Application::SetIsPlaying(bool playing) { State().playing = playing; }

// The string getters return a reference into the live state, not a snapshot: a later setter call
// or Reset changes what the reference reads. Copy the string to keep the old value.
const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }
const std::string& Application::ProductName() { return State().productName; }
void Application::SetProductName(std::string name) { State().productName = std::move(name); }
const std::string& Application::CompanyName() { return State().companyName; }
void Application::SetCompanyName(std::string name) { State().companyName = std::move(name); }

RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::IsMobilePlatform() {
    const RuntimePlatform p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::IsEditor() {
    const RuntimePlatform p = State().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::LinuxEditor;
}
bool Application::IsDevelopmentBuild() { return State().development; }
void Application::SetDevelopmentBuild(bool development) { State().development = development; }

NetworkReachability Application::InternetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }

void Application::OpenURL(std::string_view url) { State().openedUrls.emplace_back(url); }
const std::string& Application::LastOpenedUrl() {
    // A static empty string gives the reference something to point at when the list is empty.
    // Otherwise it points into the vector, where the next OpenURL may move the elements, so
    // callers should copy what they want to keep.
    static const std::string none;
    const auto& urls = State().openedUrls;
    return urls.empty() ? none : urls.back();
}
const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }

void Application::Quit(int exitCode) {
    ApplicationState& s = State();
    if (s.quitRequested) return;
    // Recorded before the handlers run, so a handler that calls Quit again returns at the check
    // above instead of recursing, and the first code stands: Quit(3) followed by Quit(0) leaves 3.
    // Handlers can also read ExitCode already.
    s.quitRequested = true;
    s.exitCode = exitCode;
    Events().quitting.Raise();
    PlayerPrefs::SaveIfLoaded();
}
bool Application::IsQuitRequested() { return State().quitRequested; }
int Application::ExitCode() { return State().exitCode; }

bool Application::RunInBackground() { return State().runInBackground; }
void Application::SetRunInBackground(bool run) { State().runInBackground = run; }
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

SystemLanguage Application::GetSystemLanguage() { return State().language; }
void Application::SetSystemLanguage(SystemLanguage language) {
    const int value = static_cast<int>(language);
    // Keeps the stored language inside the name table. A value of 43 throws and leaves the
    // previous language set.
    if (value < 0 || value >= SystemLanguageCount)
        throw ArgumentOutOfRangeException("not a system language: " + std::to_string(value));
    State().language = language;
}
std::string Application::CurrentCultureName() { return Culture::Current().name; }

const std::vector<std::string>& Application::GetCommandLineArgs() { return State().args; }
void Application::SetCommandLineArgs(std::vector<std::string> args) { State().args = std::move(args); }
void Application::SetCommandLineArgs(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // A null argv gives an empty list, as does an argc of 0 or less. Null entries are skipped, so
    // the later arguments move up: "app", null, "-x" is stored as two strings.
    for (int i = 0; i < argc && argv; ++i)
        if (argv[i]) args.emplace_back(argv[i]);
    State().args = std::move(args);
}

void Application::SetDataFolder(std::string root) {
    RequireFolder(root);
    State().folders.SetRoot(root);
}
const std::string& Application::DataPath() { return State().folders.data; }
// Replaces this one path only; the three other folders stay where they were, even if they were
// derived from the old root.
void Application::SetDataPath(std::string path) {
    RequireFolder(path);
    State().folders.data = std::move(path);
}
const std::string& Application::PersistentDataPath() { return State().folders.persistent; }
void Application::SetPersistentDataPath(std::string path) {
    RequireFolder(path);
    State().folders.persistent = std::move(path);
}
const std::string& Application::StreamingAssetsPath() { return State().folders.streaming; }
void Application::SetStreamingAssetsPath(std::string path) {
    RequireFolder(path);
    State().folders.streaming = std::move(path);
}
const std::string& Application::TemporaryCachePath() { return State().folders.cache; }
void Application::SetTemporaryCachePath(std::string path) {
    RequireFolder(path);
    State().folders.cache = std::move(path);
}

bool Application::IsFocused() { return State().focused; }
void Application::SetFocused(bool focused) {
    ApplicationState& s = State();
    if (s.focused == focused) return;
    // Stored before the event is raised, so a handler reading IsFocused gets the value it was
    // passed, and one that sets the same value again ends at the check above.
    s.focused = focused;
    Events().focusChanged.Raise(focused);
}
bool Application::IsPaused() { return State().paused; }
void Application::SetPaused(bool paused) {
    ApplicationState& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    Events().pauseChanged.Raise(paused);
}

Event<bool>& Application::FocusChanged() { return Events().focusChanged; }
Event<bool>& Application::PauseChanged() { return Events().pauseChanged; }
Event<>& Application::Quitting() { return Events().quitting; }
Event<>& Application::Loaded() { return Events().loaded; }
void Application::NotifyLoaded() {
    ApplicationState& s = State();
    // The flag stays set until Reset, so repeated calls raise nothing. A subscriber that arrives
    // after loading is not called for it and has to ask IsLoaded.
    if (s.loaded) return;
    s.loaded = true;
    Events().loaded.Raise();
}
bool Application::IsLoaded() { return State().loaded; }

// Raises no event, even if focus or pause changes back to its default. Clearing the quit and
// loaded flags also lets the next Quit and NotifyLoaded raise their events again.
void Application::Reset() { State() = ApplicationState{}; }

} // namespace pf
