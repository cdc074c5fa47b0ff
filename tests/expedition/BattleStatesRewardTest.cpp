// A lost battle against the development server's "/labyrinth/" paths: the
// End state claims the run's reward as a loss (win false, lose case 1) once;
// a second lost battle of the same run sends nothing more.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/lib/Json.h"
#include "tests/expedition/BattleEnginesDouble.h"
#include "tests/expedition/BattleTurnFixture.h"
#include "tests/support/ExpeditionLoopback.h"

namespace {

using Duskwarden::PvE::ZuE_AI_STATE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::battle::BattleTeam;
using dwtest::battle::BattleTurnFixture;
using dwtest::battle::E;
using dwtest::battle::InstallBattleUnitTables;
using dwtest::battle::O;
using dwtest::battle::S;
using dwtest::battle::Team;
using T = ZuPvETeam::TeamID;

// The part of a run result the loss is read from.
struct RewardBody {
    bool wn = true;
    std::int32_t lc = 0;
};
PF_JSON_FIELDS(RewardBody, wn, lc);

class BattleStatesRewardTest : public dwtest::ExpeditionLoopbackTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        StartSignedIn();
        InstallBattleUnitTables();
        InstallAreas();

        StandInSceneUI();
        StoredRun("ROOM-LOSS", 1767000000000);
        ASSERT_NO_FATAL_FAILURE(EnterToMap());
        // No card maker or skill engine: the turns go on without a card
        // screen.
        controller = std::make_shared<ZuPvEBattleController>(dwtest::ScriptedBattleEngines::WithoutHelpers());
        controller->Initialize();
        run->p_battleController = controller;
    }
    void TearDown() override {
        controller.reset();
        EndVisit();
        RestSessionTest::TearDown();
    }

    // The bodies of this user's reward claims so far.
    std::vector<std::string> RewardClaims() const { return BodiesOf("reward"); }
    // A battle in which the user's units have all fallen when the user ends
    // its first turn.
    void LoseABattle() {
        const Team user = BattleTeam({1}, true);
        const Team enemy = BattleTeam({10001}, false);
        // The computer ends every turn it gets.
        dwtest::battle::ScriptAI(*enemy, [](ZuPvETeam&, ZuE_AI_STATE state) {
            if (state == ZuE_AI_STATE::UseCardOrItem)
                ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_TURN_END, O::BATTLE_BATTLE_UI, O::BATTLE_CONTROLLER,
                                        {pf::Box(T::RED)});
        });
        controller->SetBattleTeam(user, enemy, true);
        ASSERT_TRUE(StepUntil([&] {
            return controller->p_curBattleStateType() == S::UseCardOrItem && controller->p_battleData()->IsUserTurn();
        }));
        BattleTurnFixture::Kill(user);
        ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_TURN_END, O::BATTLE_BATTLE_UI, O::BATTLE_CONTROLLER,
                                {pf::Box(T::BLUE)});
        ASSERT_TRUE(StepUntil([&] { return controller->p_curBattleStateType() == S::End; }));
    }

    std::shared_ptr<ZuPvEBattleController> controller;
};

TEST_F(BattleStatesRewardTest, ALostBattleClaimsTheRewardAsALossOnce) {
    LoseABattle();
    ASSERT_TRUE(StepUntil([this] { return run->p_gameRewardResult.has_value(); }));
    std::vector<std::string> claims = RewardClaims();
    ASSERT_EQ(claims.size(), 1u);
    const RewardBody body = pf::FromJson<RewardBody>(claims[0]);
    EXPECT_FALSE(body.wn);
    EXPECT_EQ(body.lc, 1);

    LoseABattle();
    for (int i = 0; i < 20; ++i) engine.Step(0.02f);
    EXPECT_EQ(RewardClaims().size(), 1u);
}

} // namespace
