// The normal match the development server plays (content/battle/scenarios/
// match-normal.json): the peer takes it, the client's records read each
// reply whole, and the fight player shows its encounter and attack.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "battle/panels/BattleManager.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "data/model/ActionResults.h"
#include "data/model/MatchSideRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/Json.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"

namespace {

using namespace Duskwarden::Model;

// Checks one recorded match from two sides: first that the peer accepts the scenario and the
// client's records read its replies, then that the fight player can run on those same records. The
// helper reads and parses the scenario file anew on every call, and Reply picks out one method's
// result and converts it to the asked type. If the file cannot be opened, the text is empty and
// the parser throws, so the test fails there.
nlohmann::json MatchScenarioJson() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/match-normal.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The result is turned back into text because FromJson takes a string. A method name that the
// scenario lacks does not throw here: operator[] on a non-const json adds a null, and FromJson is
// given the text "null".
template <class T>
T Reply(const char* method) {
    return pf::FromJson<T>(MatchScenarioJson()["methods"][method]["rst"].dump());
}

TEST(MatchScenario, ThePeerTakesItAndEachReplyReadsAsTheClientsRecord) {
    dwtest::DevServer server;
    dwtest::BattlePeer peer(server);
    EXPECT_NO_THROW(peer.LoadSample("match-silent"));
    EXPECT_NO_THROW(peer.LoadSample("match-normal"));

    const auto moved = Reply<ActionResult>("shiftField");
    ASSERT_TRUE(moved.me.has_value());
    EXPECT_EQ(moved.me->currentFieldType, 2);
    EXPECT_EQ(moved.me->userNickname, "Wren");

    const auto search = Reply<SearchResult>("search");
    EXPECT_EQ(search.searchResultType, BattleSearchResultType::ENCOUNTER_ENEMY);
    ASSERT_TRUE(search.enemyInformation.has_value());
    EXPECT_EQ(search.enemyInformation->userNickname, "Moss");
    EXPECT_TRUE(search.fightInfoList.empty()) << "the player's turn: no surprise attack";

    const auto attack = Reply<ActionResult>("attackFieldCharacter");
    // This has to be an ASSERT: back() and the index 1 used below need a list that is long enough.
    // The same goes for the optional records, which are checked before they are dereferenced.
    ASSERT_EQ(attack.fightInfoList.size(), 3u);
    const FightInfo& last = attack.fightInfoList.back();
    ASSERT_TRUE(last.attackerInfo && last.defenderInfo);
    EXPECT_EQ(last.attackerInfo->nickname, "Wren");
    EXPECT_EQ(last.defenderInfo->nickname, "Moss");
    EXPECT_TRUE(last.IsDead());
    EXPECT_FLOAT_EQ(attack.fightInfoList[1].totalDamage, 60.f);
    ASSERT_TRUE(attack.me && attack.me->characterAbility);
    EXPECT_FLOAT_EQ(attack.me->characterAbility->health, 640.f);
    // The push that goes with the attack is a "win", which agrees with the last blow above, where
    // Moss is dead.
    EXPECT_EQ(MatchScenarioJson()["methods"]["attackFieldCharacter"]["push"][0]["mtd"], "win");

    // A rejoin finds the player where the move took it.
    const auto rejoin = Reply<MyInfoData>("reJoinRoom");
    EXPECT_EQ(rejoin.fieldType, 2);
    ASSERT_TRUE(rejoin.fieldCharacter.has_value());
    EXPECT_EQ(rejoin.fieldCharacter->currentFieldType, 2);
}

TEST(MatchScenario, TheFightPlayerShowsTheEncounterThenTheAttack) {
    pf::SetLogEcho(false);
    pf::Engine engine;
    dwtest::StartInEmptyScene();
    RegisterBattleSession();
    RegisterBattlePanels();
    Ingame* session = Ingame::InitScenario();
    ASSERT_NE(session, nullptr);
    // The name has to agree with the scenario, whose attack reply names the attacker Wren.
    session->player->fieldCharacter->userNickname = "Wren";
    const auto search = Reply<SearchResult>("search");
    const auto attack = Reply<ActionResult>("attackFieldCharacter");
    BattleManager* fight = BattleManager::Instance();

    // The search reply carries an empty fight list, so the encounter has no blows to play. After
    // 60 steps of 1/60 s, one second, it must still be at Encounter, waiting for the attack.
    fight->Encounter(search.fightInfoList, search.myFightResult(), search.enemyFightResult(), search.items,
                     BattleUserInfo(*search.enemyInformation));
    for (int i = 0; i < 60; ++i) engine.Step(1.f / 60.f);
    EXPECT_EQ(fight->currentSequence, BattleSequence::Encounter) << "the player's turn";
    EXPECT_EQ(fight->enemyInfo.BattleTargetName(), "Moss");

    fight->StartBattle(attack.fightInfoList, attack.myFightResult(), attack.enemyFightResult(), attack.items,
                       ZuE_WEAPON_TYPE::BLADE);
    EXPECT_EQ(fight->currentSequence, BattleSequence::Fighting);
    int frames = 0;
    // The cap of 600 frames, 10 s of engine time, turns a fight that never finishes into a failed
    // check instead of an endless loop.
    while (fight->IsBattle() && frames < 600) {
        engine.Step(1.f / 60.f);
        ++frames;
    }
    EXPECT_FALSE(fight->IsBattle());
    Ingame::Destroy();
    pf::SetLogEcho(true);
}

} // namespace
