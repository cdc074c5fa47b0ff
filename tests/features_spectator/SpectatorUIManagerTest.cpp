// The spectator scene's UI root as the battle connection reaches it through
// its role: the reconnect count-down, the bad-connection sign, and the log
// line of a part the scene lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/connection/client/ConnectionSpectatorScreens.h"
#include "battle/session/IngameReconnectUIControl.h"
#include "core/app/Roles.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/SpectatorUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

// The tests call the screens only through the role, as the connection does. The role is fetched
// after registration and kept as a plain pointer that the fixture doesn't own.
class SpectatorUIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterFeaturesSpectator();
        screens = dw::RoleOf<dw::ConnectionSpectatorScreens>();
    }
    void Frame(float dt) { pf::Engine::Current()->Step(dt); }

    dw::test::CapturedLog log; // holds the engine
    dw::ConnectionSpectatorScreens* screens = nullptr;
};

TEST_F(SpectatorUIManagerTest, TheConnectionsCallsShowTheScenesIndicators) {
    ASSERT_NE(screens, nullptr);
    screens->ShowReconnect(true, 20); // no scene yet: kept, nothing to show
    pf::SceneObject* root = pf::SceneObject::Create("SpectatorUIManager");
    SpectatorUIManager::BuildTemplate(*root);
    SpectatorUIManager* ui = SpectatorUIManager::inst();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->ingameReconnectUIControl(), nullptr);
    ASSERT_NE(ui->ingameWifiQualityCheck(), nullptr);
    pf::SceneObject* reconnect = ui->ingameReconnectUIControl()->gameObject();
    // The call made before the UI existed does not open the indicator when the UI is built; it
    // takes the next call to do so.
    EXPECT_FALSE(reconnect->ActiveSelf());

    screens->ShowReconnect(true, 20);
    EXPECT_TRUE(reconnect->ActiveSelf());
    std::vector<std::string> shown;
    // Each round steps four quarters, exactly 1 s, and then notes the label. Entry 0 is thus read
    // after 1 s (20 - 1 = 19), entry 19 after 20 s (0), and the last entry 2 s past the end.
    for (int second = 0; second < 22; ++second) {
        for (int quarter = 0; quarter < 4; ++quarter) Frame(0.25f);
        shown.push_back(ui->ingameReconnectUIControl()->progressTimeLabel->Text());
    }
    EXPECT_EQ(shown.front(), "19");
    EXPECT_EQ(shown[19], "0");
    EXPECT_EQ(shown.back(), "0") << "past the end it keeps 0";
    screens->ShowReconnect(false, 0);
    EXPECT_FALSE(reconnect->ActiveSelf());

    screens->ShowBadConnection(true);
    EXPECT_TRUE(ui->ingameWifiQualityCheck()->ActiveSelf());
    screens->ShowBadConnection(false);
    EXPECT_FALSE(ui->ingameWifiQualityCheck()->ActiveSelf());
    screens->ShowLoading(true); // without the battle loading panel: nothing, no error
    screens->ShowLoading(false);
    // This also covers the first call, made before there was a UI: it must not have logged an
    // error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SpectatorUIManagerTest, AMissingIndicatorIsLoggedAndNothingElseHappens) {
    // The component is added without BuildTemplate, so the manager exists but has neither
    // indicator.
    pf::SceneObject::Create("Bare")->AddComponent<SpectatorUIManager>();
    ASSERT_NE(SpectatorUIManager::inst(), nullptr);
    screens->ShowReconnect(true, 20);
    screens->ShowReconnect(false, 0);
    screens->ShowBadConnection(true);
    screens->ShowBadConnection(false);
    const std::string reconnect = "[IngameUIManager] Failed to get ingameReconnectUIControl";
    const std::string wifi = "[IngameUIManager] Failed to get ingameWifiQualityCheck";
    // Showing and hiding each log one error, so four calls give four lines in call order. The
    // texts are compared whole, tag included, so rewording a message breaks this check.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{reconnect, reconnect, wifi, wifi}));
}

} // namespace
