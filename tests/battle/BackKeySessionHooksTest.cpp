/*
 * Checks the team-mode answer the core layer gets from the battle session role, before a session
 * exists, before it is joined, and then mode by mode.
 */
#include <gtest/gtest.h>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "core/app/Roles.h"
#include "core/app/CoreBattleSession.h"

TEST(BattleSessionBackKeyTest, TeamModesAreTeamAndTeamPrivate) {
    pf::SetLogEcho(false);
    pf::Engine engine;
    RegisterBattleSession();
    dw::CoreBattleSession* battle = dw::RoleOf<dw::CoreBattleSession>();
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->IsTeamMode()) << "no session";

    Ingame* session = Ingame::InitScenario();
    EXPECT_FALSE(battle->IsTeamMode()) << "a session not yet joined";
    struct Case {
        int mode;
        bool team;
    };
    // 39 and 42 lie directly beside the team modes 40 and 41, so a range one too wide on either
    // side fails here.
    for (const Case& c : {Case{10, false}, Case{20, false}, Case{39, false}, Case{40, true}, Case{41, true},
                          Case{42, false}, Case{50, false}, Case{9999, false}}) {
        session->game->mode = c.mode;
        EXPECT_EQ(battle->IsTeamMode(), c.team) << c.mode;
    }
}
