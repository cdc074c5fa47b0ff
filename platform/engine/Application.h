#pragma once
// Facts and switches of the running application, as game code reads them
// from the engine's Application class, with the notifications the
// engine core turns into OnApplicationPause / OnApplicationFocus /
// OnApplicationQuit calls.
//
// Decided:
// - IsPlaying() is false until the engine's frame loop starts (the engine
//   calls SetIsPlaying); outside it Destroy acts at once.
// - Platform defaults to Android, the phone build this client ships as; the
//   app may set another. Mobile: Android and IPhonePlayer. Editor: the three
//   editor kinds.
// - Folders: SetDataFolder(root) sets DataPath = root,
//   PersistentDataPath = root/persistent, StreamingAssetsPath =
//   root/StreamingAssets, TemporaryCachePath = root/cache; each can then be
//   set alone. Without a root, it is "<current directory>/data". Folders are
//   not created here: whoever writes into one creates it.
// - OpenURL records the address (nothing is opened); LastOpenedUrl() reads it.
// - Quit(code) records the request and exit code, raises Quitting once per
//   run (a second Quit changes nothing), then saves the preferences if they
//   changed, so OnApplicationQuit handlers may still write them. A failed
//   save reaches Quit's caller as IOException, with the quit still recorded.
// - SetPaused / SetFocused raise their event only on a change.
// - Reset() restores every value but keeps event subscriptions: they belong
//   to their subscribers, who remove them by token.
// - The current culture is platform/lib/Culture.h's Culture::Current(); the
//   name is read from there, never stored twice.
// - The target frame rate defaults to -1 (platform default); the game
//   sets 60.
#include "platform/lib/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// Numbered as game code expects.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The device languages, 43 entries in the order game code numbers them.
enum class SystemLanguage {
    Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};
inline constexpr int SystemLanguageCount = 43;
// Member name ("SerboCroatian"); a value outside the list gives its digits.
std::string SystemLanguageName(SystemLanguage language);
// Exact member name (digits accepted); nullopt when unknown.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

std::string RuntimePlatformName(RuntimePlatform platform);
std::string NetworkReachabilityName(NetworkReachability reachability);

class Application {
public:
    Application() = delete;

    static bool IsPlaying();
    static void SetIsPlaying(bool playing);

    static const std::string& Version();
    static void SetVersion(std::string version);
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);
    static const std::string& ProductName();
    static void SetProductName(std::string name);
    static const std::string& CompanyName();
    static void SetCompanyName(std::string name);

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform();
    static bool IsEditor();
    // Also what Debug.isDebugBuild answers in game code.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static void OpenURL(std::string_view url);
    // "" when none was opened.
    static const std::string& LastOpenedUrl();
    static const std::vector<std::string>& OpenedUrls();

    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();

    static bool RunInBackground();
    static void SetRunInBackground(bool run);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static std::string CurrentCultureName();

    // The arguments the process was started with, program name first.
    static const std::vector<std::string>& GetCommandLineArgs();
    static void SetCommandLineArgs(std::vector<std::string> args);
    static void SetCommandLineArgs(int argc, const char* const* argv);

    static void SetDataFolder(std::string root);
    static const std::string& DataPath();
    static void SetDataPath(std::string path);
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    static const std::string& TemporaryCachePath();
    static void SetTemporaryCachePath(std::string path);

    static bool IsFocused();
    static void SetFocused(bool focused);
    static bool IsPaused();
    static void SetPaused(bool paused);

    // Raised with the new value when focus / pause changes.
    static Event<bool>& FocusChanged();
    static Event<bool>& PauseChanged();
    // Raised once by the first Quit.
    static Event<>& Quitting();
    // Raised once by NotifyLoaded, when start-up has built the first scene.
    static Event<>& Loaded();
    static void NotifyLoaded();
    static bool IsLoaded();

    static void Reset();
};

} // namespace pf
