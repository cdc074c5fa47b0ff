// A lost battle against the development server's "/labyrinth/" paths: the
// End state claims the run's reward as a loss (win false, lose case 1) once;
// a second lost battle of the same run sends nothing more.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "platform/lib/Json.h"
#include "tests/expedition_battle/BattleTurnFixture.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using namespace dwtest::battle;
using T = ZuPvETeam::TeamID;

// One request the server noted.
struct RewardNoted {
    std::string method;
    std::string path;
    // The path cut into its parts: for a reward claim, index 1 is "reward" and index 2 the user
    // number.
    std::vector<std::string> segments;
    // Empty for a request noted without a body; RewardClaims turns that into an empty string, so
    // the claim still counts.
    std::optional<std::string> body;
};
PF_JSON_FIELDS(RewardNoted, method, path, segments, body);

// The part of a run result the loss is read from.
struct RewardBody {
    // Starts as the opposite of what a loss sends, as lc does with 0, so a value that was never
    // read from the body fails the test.
    bool wn = true;
    std::int32_t lc = 0;
};
PF_JSON_FIELDS(RewardBody, wn, lc);

// Scripts a stored run on the server, loads the expedition scene with its UI and computer player
// replaced by hooks, and gives the run a battle controller of its own. LoseABattle then plays one
// battle to its End state, and RewardClaims asks the server what was sent, so the tests judge the
// claim as it arrived.
class BattleStatesRewardTest : public dwtest::RestSessionTest {
protected:
    static constexpr int kPvE = 8;

    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(0.02f);
        pf::SceneManager::RegisterScene(kPvE, "PvE", BuildExpeditionScene);
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        SignInFreshUser();
        InstallBattleUnitTables();
        ExpeditionAreaDB::Model areas;
        areas.expeditionGlobalInfo = {{1, 2, 1, 10, 3}, {2, 2, 1, 8, 2}, {3, 1, 0, 6, 1}};
        GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(areas));

        auto& hooks = dw::ExpeditionHooks::Get();
        hooks.sceneUIFind = [this](pf::Transform&) { return reinterpret_cast<ZuUIP_SceneUI*>(anchor.get()); };
        // The signal SetUp waits for before it takes the game manager.
        hooks.sceneUIShowExpedition = [this](ZuUIP_SceneUI&) { mapShown = true; };
        hooks.teamAIControllerCreate = [](ZuPvETeam&) -> std::shared_ptr<dw::ExpeditionHooks::RunMachine> {
            return std::make_shared<dw::ExpeditionHooks::RunMachine>();
        };
        // The computer ends every turn it gets.
        hooks.teamAISetState = [](dw::ExpeditionHooks::RunMachine&, std::int32_t state, const std::vector<std::any>&) {
            // Only state 1 is answered, with a turn end for RED; other states are ignored. Without
            // this answer the computer's turn would never end and the user's might never come.
            if (state == 1)
                ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_TURN_END, O::BATTLE_BATTLE_UI, O::BATTLE_CONTROLLER,
                                        {pf::Box(T::RED)});
        };

        Duskwarden::Model::ZuPvEGameData record;
        record.roomKey = "ROOM-LOSS";
        record.startDtm = 1767000000000;
        record.difficulty = ZuE_EXPEDITION_DIFFICULTY::NORMAL;
        record.userNum = userNum;
        // The inner ToJson writes the record as text and the outer one quotes and escapes that
        // text, because dat is a string holding JSON, not an object. The room key and start time
        // appear both outside and inside the record and are kept the same.
        dwtest::DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum),
                           R"({"run": {"roomKey": "ROOM-LOSS", "startDtm": 1767000000000, "dat": )" +
                               pf::ToJson(pf::ToJson(record)) + "}}");
        // The hooks, tables and scripted run are all in place by now, since loading the scene
        // starts to use them.
        pf::SceneManager::LoadScene(kPvE);
        engine.Step(0.02f);
        ASSERT_TRUE(StepUntil([this] { return mapShown; }));
        run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        controller = std::make_shared<ZuPvEBattleController>();
        controller->Initialize();
        run->p_battleController = controller;
    }
    void TearDown() override {
        // The test's own share of the controller is let go before the base class takes the session
        // down.
        controller.reset();
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        RestSessionTest::TearDown();
    }

    // The bodies of this user's reward claims so far.
    std::vector<std::string> RewardClaims() const {
        std::vector<std::string> out;
        const std::string user = std::to_string(userNum);
        // The server answers with everything it has noted, so the result grows over the test and
        // is not just what came since the last call. The filter keeps other requests and other
        // users out of the count.
        for (const RewardNoted& n :
             pf::FromJson<std::vector<RewardNoted>>(dwtest::DevControl(*server, "/_dev/labyrinth/requests")))
            if (n.segments.size() >= 3 && n.segments[1] == "reward" && n.segments[2] == user)
                out.push_back(n.body.value_or(""));
        return out;
    }
    // A battle in which the user's units have all fallen when the user ends
    // its first turn.
    void LoseABattle() {
        const Team user = BattleTeam({1}, true);
        const Team enemy = BattleTeam({10001}, false);
        controller->SetBattleTeam(user, enemy, true);
        // The units fall only once the user's turn is waiting for input. The battle has then
        // started with living units, and the turn end for BLUE below belongs to the turn in
        // progress.
        ASSERT_TRUE(StepUntil([&] {
            return controller->p_curBattleStateType() == S::UseCardOrItem && controller->p_battleData()->IsUserTurn();
        }));
        BattleTurnFixture::Kill(user);
        ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_TURN_END, O::BATTLE_BATTLE_UI, O::BATTLE_CONTROLLER,
                                {pf::Box(T::BLUE)});
        // Returns as soon as End is reached; the claim's reply may still be on its way, so callers
        // wait for it themselves.
        ASSERT_TRUE(StepUntil([&] { return controller->p_curBattleStateType() == S::End; }));
    }

    std::shared_ptr<int> anchor = std::make_shared<int>(0);
    bool mapShown = false;
    ZuPvEGameManager* run = nullptr;
    std::shared_ptr<ZuPvEBattleController> controller;
};

TEST_F(BattleStatesRewardTest, ALostBattleClaimsTheRewardAsALossOnce) {
    LoseABattle();
    // The result is set once the server has answered, so the claim is sure to be noted before it
    // is counted.
    ASSERT_TRUE(StepUntil([this] { return run->p_gameRewardResult.has_value(); }));
    std::vector<std::string> claims = RewardClaims();
    ASSERT_EQ(claims.size(), 1u);
    const RewardBody body = pf::FromJson<RewardBody>(claims[0]);
    EXPECT_FALSE(body.wn);
    EXPECT_EQ(body.lc, 1);

    LoseABattle();
    // A claim that is not sent gives nothing to wait for, so 20 steps of 0.02, or 0.4 seconds of
    // game time, give a second one the chance to show up. The count covers both battles and must
    // still be 1.
    for (int i = 0; i < 20; ++i) engine.Step(0.02f);
    EXPECT_EQ(RewardClaims().size(), 1u);
}

} // namespace
