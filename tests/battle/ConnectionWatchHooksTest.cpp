// What the battle session answers for the reconnect cycle: whether a session
// exists, and the network-error popup, whose confirmation is never lost.
#include <gtest/gtest.h>

#include "battle/connection/client/IngameConnectionWatchHooks.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "platform/engine/Engine.h"
#include "tests/support/EmptyScene.h"
#include "core/app/Roles.h"
#include "core/app/CoreBattleSession.h"

namespace {

TEST(ConnectionWatchHooksTest, TheSessionIsSeenAndAPopupMissingStillRunsTheAttempt) {
    pf::Engine engine;
    dwtest::StartInEmptyScene();
    RegisterBattleSession();
    auto& watch = dw::IngameConnectionWatchHooks::Get();
    ASSERT_TRUE(watch.battleSessionExists);
    EXPECT_FALSE(watch.battleSessionExists());
    dw::RoleOf<dw::CoreBattleSession>()->InitScenarioSession();
    EXPECT_TRUE(watch.battleSessionExists());

    int confirmed = 0;
    watch.errorPopup("네트워크 오류", "message", [&] { ++confirmed; });
    EXPECT_EQ(confirmed, 1);
}

} // namespace
