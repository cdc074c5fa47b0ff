#include "platform/engine/Application.h"

#include "platform/engine/SystemInfo.h"
#include "platform/lib/Exceptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace pf {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, SystemLanguagesInTheirOrder) {
    struct Case {
        int index;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{{0, "Afrikaans"},
                                           {10, "English"},
                                           {18, "Hungarian"},
                                           {20, "Indonesian"},
                                           {23, "Korean"},
                                           {31, "SerboCroatian"},
                                           {36, "Thai"},
                                           {39, "Vietnamese"},
                                           {40, "ChineseSimplified"},
                                           {41, "ChineseTraditional"},
                                           {42, "Unknown"}}) {
        EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(c.index)), c.name);
        EXPECT_EQ(ParseSystemLanguage(c.name), static_cast<SystemLanguage>(c.index));
    }
    std::set<std::string> names;
    for (int i = 0; i < SystemLanguageCount; ++i) {
        const std::string name = SystemLanguageName(static_cast<SystemLanguage>(i));
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(ParseSystemLanguage(name), static_cast<SystemLanguage>(i));
    }
    EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(43)), "43");
    EXPECT_EQ(ParseSystemLanguage("14"), SystemLanguage::French);
    for (const char* bad : {"french", "", "43", "-1", "Hugarian"}) EXPECT_FALSE(ParseSystemLanguage(bad)) << bad;
    EXPECT_THROW(Application::SetSystemLanguage(static_cast<SystemLanguage>(43)), ArgumentOutOfRangeException);
}

TEST_F(ApplicationTest, PlatformKinds) {
    struct Case {
        RuntimePlatform platform;
        bool mobile, editor;
    };
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    for (const Case& c : std::vector<Case>{{RuntimePlatform::Android, true, false},
                                           {RuntimePlatform::IPhonePlayer, true, false},
                                           {RuntimePlatform::WindowsPlayer, false, false},
                                           {RuntimePlatform::LinuxPlayer, false, false},
                                           {RuntimePlatform::OSXEditor, false, true},
                                           {RuntimePlatform::WindowsEditor, false, true},
                                           {RuntimePlatform::LinuxEditor, false, true}}) {
        Application::SetPlatform(c.platform);
        EXPECT_EQ(Application::IsMobilePlatform(), c.mobile) << RuntimePlatformName(c.platform);
        EXPECT_EQ(Application::IsEditor(), c.editor) << RuntimePlatformName(c.platform);
    }
    EXPECT_EQ(static_cast<int>(RuntimePlatform::Android), 11);
    EXPECT_EQ(static_cast<int>(RuntimePlatform::IPhonePlayer), 8);
    EXPECT_EQ(NetworkReachabilityName(NetworkReachability::ReachableViaCarrierDataNetwork),
              "ReachableViaCarrierDataNetwork");
}

TEST_F(ApplicationTest, NotificationsFireOnChangeAndSurviveReset) {
    std::vector<std::string> seen;
    auto focus = Application::FocusChanged().Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    auto pause = Application::PauseChanged().Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    auto quit = Application::Quitting().Add([&] { seen.push_back("quit"); });
    auto loaded = Application::Loaded().Add([&] { seen.push_back("loaded"); });

    Application::SetFocused(true); // already focused
    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::Reset(); // values back to defaults, subscribers kept
    EXPECT_FALSE(Application::IsPaused());
    Application::SetPaused(true);
    Application::NotifyLoaded();
    Application::NotifyLoaded();
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit(3);
    Application::Quit(5);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "blur", "pause", "loaded", "quit"}));

    Application::FocusChanged().Remove(focus);
    Application::PauseChanged().Remove(pause);
    Application::Quitting().Remove(quit);
    Application::Loaded().Remove(loaded);
}

TEST_F(ApplicationTest, FoldersUrlsAndArguments) {
    Application::SetDataFolder("/srv/game");
    EXPECT_EQ(Application::DataPath(), "/srv/game");
    EXPECT_EQ(Application::PersistentDataPath(), "/srv/game/persistent");
    EXPECT_EQ(Application::StreamingAssetsPath(), "/srv/game/StreamingAssets");
    EXPECT_EQ(Application::TemporaryCachePath(), "/srv/game/cache");
    Application::SetPersistentDataPath("/tmp/p");
    EXPECT_EQ(Application::PersistentDataPath(), "/tmp/p");
    EXPECT_EQ(Application::DataPath(), "/srv/game");
    EXPECT_THROW(Application::SetDataFolder(""), ArgumentException);
    EXPECT_THROW(Application::SetPersistentDataPath(""), ArgumentException);
    EXPECT_EQ(Application::PersistentDataPath(), "/tmp/p");

    EXPECT_EQ(Application::LastOpenedUrl(), "");
    Application::OpenURL("https://example.com/a");
    Application::OpenURL("market://details?id=x");
    EXPECT_EQ(Application::LastOpenedUrl(), "market://details?id=x");
    EXPECT_EQ(Application::OpenedUrls().size(), 2u);

    const char* argv[] = {"client", "--data", "/x"};
    Application::SetCommandLineArgs(3, argv);
    EXPECT_EQ(Application::GetCommandLineArgs(), (std::vector<std::string>{"client", "--data", "/x"}));
    EXPECT_EQ(Application::CurrentCultureName(), "en-US");
    EXPECT_FALSE(Application::IsPlaying());
}

TEST(SystemInfoTest, DeviceFacts) {
    SystemInfo::Reset();
    Handheld::Reset();
    EXPECT_GT(SystemInfo::SystemMemorySize(), 3999);
    EXPECT_EQ(SystemInfo::OperatingSystemVersion(), "13");
    EXPECT_EQ(SystemInfo::SdkLevel(), 33);
    struct Case {
        const char* text;
        const char* version;
    };
    for (const Case& c : std::vector<Case>{{"Android OS 14 / API-34 (UP1A/123)", "14"},
                                           {"iPhone OS 16.1", "16.1"},
                                           {"Android OS", ""},
                                           {"", ""},
                                           {"Android  OS 9", "OS"}}) {
        SystemInfo::SetOperatingSystem(c.text);
        EXPECT_EQ(SystemInfo::OperatingSystemVersion(), c.version) << c.text;
    }
    Handheld::Vibrate();
    Handheld::Vibrate();
    EXPECT_EQ(Handheld::VibrateCount(), 2);
    EXPECT_THROW(SystemInfo::SetBatteryLevel(1.5f), ArgumentOutOfRangeException);
    SystemInfo::Reset();
    Handheld::Reset();
}

} // namespace
} // namespace pf
