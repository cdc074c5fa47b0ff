// The start scene's root: the device settings and managers of a first start,
// nothing more on a return with a session, and the forum page on quit.
#include "startup/ZuStartSceneObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuResourceManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

// A URL table over a plain map. An unknown name gives an empty string, so a lookup does not fail.
class Links : public dw::IUrlTable {
public:
    explicit Links(std::map<std::string, std::string> urls) : urls_(std::move(urls)) {}
    std::string GetUrl(std::string_view name) const override {
        auto found = urls_.find(std::string(name));
        return found == urls_.end() ? "" : found->second;
    }

private:
    std::map<std::string, std::string> urls_;
};

// SetUp puts the device settings into states that a first start changes, such as portrait allowed
// and the system's sleep timeout. A test can then tell a setting that was applied from one that
// was left alone. The tutorial hook counts its calls in resets.
class ZuStartSceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Application::Reset();
        pf::Screen::SetAutorotateToPortrait(true);
        pf::Screen::SetSleepTimeout(pf::SleepTimeout::SystemSetting);
        pf::Cursor::Reset();
        resets = 0;
        dwtest::CoreRoles().Tutorial().tutorialResetForStartScene = [this] { ++resets; };
    }
    void TearDown() override {
        // The flag sits on a singleton; left set, it would send the next test down the path of a
        // returning session.
        ZuNetworkManager::Instance().isSigninSession = false;
        pf::Application::Reset();
    }
    // The component does its work while it is being added, so the tests check the results straight
    // after Make without stepping a frame.
    void Make() { pf::SceneObject::Create("StartSceneObject")->AddComponent<ZuStartSceneObject>(); }

    pf::Engine engine;
    int resets = 0;
};

TEST_F(ZuStartSceneObjectTest, AFirstStartAppliesTheDeviceSettingsAndMakesTheManagers) {
    Make();
    EXPECT_EQ(pf::Cursor::LockState(), pf::CursorLockMode::Confined);
    EXPECT_EQ(pf::Screen::Orientation(), pf::ScreenOrientation::Landscape) << "auto-rotation, landscape first";
    EXPECT_TRUE(pf::Screen::AutorotateToLandscapeLeft());
    EXPECT_TRUE(pf::Screen::AutorotateToLandscapeRight());
    EXPECT_FALSE(pf::Screen::AutorotateToPortrait());
    EXPECT_FALSE(pf::Screen::AutorotateToPortraitUpsideDown());
    EXPECT_TRUE(pf::Application::RunInBackground());
    EXPECT_EQ(pf::Application::TargetFrameRate(), 60);
    EXPECT_EQ(pf::Screen::GetSleepTimeout(), pf::SleepTimeout::NeverSleep);
    EXPECT_NE(ZuDownloadManager::Instance(), nullptr);
    EXPECT_NE(ZuResourceManager::Instance().p_resources(), nullptr);
    EXPECT_EQ(resets, 1);
}

TEST_F(ZuStartSceneObjectTest, AReturnWithASessionOnlyConfinesThePointer) {
    // Has to be set before Make, since the component reads it as it is added.
    ZuNetworkManager::Instance().isSigninSession = true;
    Make();
    EXPECT_EQ(pf::Cursor::LockState(), pf::CursorLockMode::Confined);
    EXPECT_TRUE(pf::Screen::AutorotateToPortrait()) << "left as it was";
    EXPECT_EQ(pf::Screen::GetSleepTimeout(), pf::SleepTimeout::SystemSetting);
    EXPECT_EQ(ZuDownloadManager::Instance(), nullptr);
    EXPECT_EQ(resets, 0);
}

TEST_F(ZuStartSceneObjectTest, QuittingOpensTheForumPageOnlyWhenAsked) {
    // Installed before SetURLData so that the map given there ends up in a Links table.
    dwtest::CoreRoles().Player().makeUrlTable = [](const std::map<std::string, std::string>& urls) {
        return std::make_shared<Links>(urls);
    };
    ZuGameManager& game = ZuGameManager::Instance();
    game.SetURLData({{"cafeNaver", "https://cafe.example/kr"}, {"cafeDefault", "https://cafe.example/en"}});
    // The language picks the page: with English the cafeDefault entry is expected.
    LocalizationDB::language = SupportLanguage::English;
    Make();
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        // Clears the last opened URL between the rounds. The component is made only once, and its
        // reaction to Quit outlasts this reset, as the second round shows.
        pf::Application::Reset();
        game.requestOpencommunity = asked;
        pf::Application::Quit();
        EXPECT_EQ(pf::Application::LastOpenedUrl(), asked ? "https://cafe.example/en" : "");
    }
    // Put back because the game manager is shared with later tests.
    game.requestOpencommunity = false;
}

} // namespace
