// What the battle session answers for the reconnect cycle: whether a session
// exists, and the network-error popup, whose confirmation is never lost.
#include <gtest/gtest.h>

#include "battle/connection/client/ConnectionBattleScreens.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/app/CoreBattleSession.h"
#include "core/app/Roles.h"
#include "platform/engine/Engine.h"
#include "tests/support/EmptyScene.h"

namespace {

TEST(ConnectionWatchHooksTest, TheSessionIsSeenAndAPopupMissingStillRunsTheAttempt) {
    pf::Engine engine;
    dwtest::StartInEmptyScene();
    RegisterBattleSession();
    auto* screens = dw::RoleOf<dw::ConnectionBattleScreens>();
    ASSERT_NE(screens, nullptr);
    EXPECT_FALSE(screens->SessionExists());
    dw::RoleOf<dw::CoreBattleSession>()->InitScenarioSession();
    EXPECT_TRUE(screens->SessionExists());

    int confirmed = 0;
    screens->ErrorPopup("네트워크 오류", "message", [&] { ++confirmed; });
    EXPECT_EQ(confirmed, 1);
}

} // namespace
