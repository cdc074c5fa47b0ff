// The session root: a join record builds the current session and its skills,
// a second join ends the session it replaces (its skill timers stop and send
// nothing), a rejoin keeps the session, the team modes get the team
// contexts, and the end of a session takes the per-frame driver with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/model/MatchSideRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/lib/Json.h"
#include "tests/battle/SkillFinishFixture.h"
#include "tests/support/EmptyScene.h"

namespace {

using namespace Duskwarden::Model;

// Wraps an inline JSON record in the shared pointer that Ingame::Init and Ingame::Update take, so
// a test spells out just the fields it depends on.
std::shared_ptr<MyInfoData> Join(const std::string& json) {
    return std::make_shared<MyInfoData>(pf::FromJson<MyInfoData>(json));
}

// The skills' finish requests go to the battle facade, against the battle peer.
class IngameSessionTest : public dwtest::SkillFinishFixture {
protected:
    void SetUp() override {
        SkillFinishFixture::SetUp();
        RegisterBattleSession();
        // Two characters with one skill apiece, 1001 for character 1 and 2001 for character 2: the
        // ids returned by Asked() then tell which session's skill sent a finish request. The
        // tables are set here because a join comes later and builds its skills from the record.
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(
            R"({"skillData":[{"rid":1001,"sid":1001,"stp":2,"shd":1,"mtp":10},
                             {"rid":2001,"sid":2001,"stp":2,"shd":1,"mtp":10}]})")));
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters":[{"cod":1,"acs":[100101],"skil":[1001]},{"cod":2,"acs":[100201],"skil":[2001]}]})")));
        // With the latency pinned at 0 s, the frame counts in the tests below need no allowance
        // for the network.
        dwtest::BattleSession().battleSocketLatency = []() -> std::optional<float> { return 0.0f; };
        Answer({NoState()});
    }
    void TearDown() override {
        // The guard is needed because a test may already have ended its session itself, which
        // leaves inst() null. The session goes before the tables are cleared.
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
        SkillFinishFixture::TearDown();
    }
};

TEST_F(IngameSessionTest, AJoinBuildsTheCurrentSessionWithItsSkills) {
    // The record puts skill 1001 on cooldown with 0.5 s left (rco), which two frames of 0.25 s use
    // up.
    Ingame* session = Ingame::Init(Join(R"({"mode":20,"fieldType":3,
        "fieldCharacter":{"unn":"Me","cls":1,"sbl":[{"ski":1001,"rco":0.5}]}})"));
    ASSERT_EQ(Ingame::inst(), session);
    EXPECT_EQ(session->game->gameStatus, GameContext::IngameStatus::None);
    // The player's link must lead to the game object of this same session, not to one left from an
    // earlier session.
    EXPECT_EQ(session->player->game, session->game.get());
    EXPECT_EQ(session->player->currentFieldType, 3);
    ASSERT_EQ(session->player->characterSkillContextList.size(), 1u);
    EXPECT_TRUE(session->player->FindSkillContext(1001)->isCoolTimeRunning);
    EXPECT_EQ(dwtest::BattleSession().MyNickname(), "Me");

    // After two steps the 0.5 s have run down exactly, yet no request is expected; it goes out on
    // the third frame. A timer that skipped frames would still be silent there.
    engine.Step(0.25f);
    engine.Step(0.25f);
    EXPECT_TRUE(Asked().empty());
    engine.Step(0.25f);
    EXPECT_EQ(Asked(), (std::vector<int>{1001})) << "counted on every frame";
}

TEST_F(IngameSessionTest, ASecondJoinEndsTheReplacedSessionAndItsTimers) {
    Ingame* first = Ingame::Init(Join(R"({"mode":20,"fieldCharacter":{"cls":1,"sbl":[{"ski":1001,"rco":0.5}]}})"));
    // A weak pointer watches the first session's hub without keeping it alive. The raw pointer to
    // the first session must not be used once the second join has replaced it.
    std::weak_ptr<IngameEventManager> firstHub = first->eventManager;
    Ingame* second = Ingame::Init(Join(R"({"mode":20,"fieldCharacter":{"cls":2,"sbl":[{"ski":2001,"rco":0.5}]}})"));
    ASSERT_EQ(Ingame::inst(), second);
    // If the replaced session's skill had stayed registered, the count would be 2.
    EXPECT_EQ(IngameProgress::Current()->ObserverCount(), 1u) << "only the new session's skill counts";

    // Four frames make 1 s, twice the 0.5 s cooldown, so a surviving timer of the first session
    // would have had time to add 1001 to the list.
    for (int frame = 0; frame < 4; ++frame) engine.Step(0.25f);
    EXPECT_EQ(Asked(), (std::vector<int>{2001})) << "nothing of the old match reaches the server";
    EXPECT_TRUE(firstHub.expired()) << "the replaced session's object is gone";
}

TEST_F(IngameSessionTest, SkillTimersStartedInTheWaitingRoomKeepCountingInTheBattleScene) {
    dwtest::StartInEmptyScene();
    // Scene 2 is registered with an empty builder, so whatever still counts after the load must
    // have come over from the previous scene.
    pf::SceneManager::RegisterScene(2, "Ingame", [](pf::Scene&) {});
    Ingame::Init(Join(R"({"mode":20,"fieldCharacter":{"cls":1,"sbl":[{"ski":1001,"rco":0.5}]}})"));
    pf::SceneManager::LoadScene(2);
    for (int frame = 0; frame < 4; ++frame) engine.Step(0.25f);
    EXPECT_EQ(Asked(), (std::vector<int>{1001}));
    // Scenes are registered through static functions, so the list is emptied again for the tests
    // that follow.
    pf::SceneManager::ClearBuildList();
}

TEST_F(IngameSessionTest, ARejoinKeepsTheSessionAndBringsItUpToTheRecord) {
    // This first record has level 1 and no skill cooldown, so the values checked after the update
    // can come only from the second record.
    Ingame* session = Ingame::Init(Join(R"({"mode":20,"fieldCharacter":{"cls":1,"cha":{"lvl":1}}})"));
    // The address is kept to show that the update leaves the hub in place; a new hub would lose
    // the subscription made below.
    IngameEventManager* hub = session->eventManager.get();
    int enemyUpdates = 0;
    hub->OnEnemyUpdated.Subscribe([&] { ++enemyUpdates; });

    // One enemy, night, level 4 and a cooldown of 3 s on skill 1001 arrive together, and the enemy
    // event is expected once for the whole record.
    session->Update(Join(R"({"mode":20,"isNight":true,"allInformations":[{"unn":"Ash"}],
        "fieldCharacter":{"cls":1,"cha":{"lvl":4},"sbl":[{"ski":1001,"rco":3}]}})"));
    EXPECT_EQ(Ingame::inst(), session);
    EXPECT_EQ(session->eventManager.get(), hub);
    EXPECT_EQ(session->player->ability->level, 4);
    EXPECT_TRUE(session->player->FindSkillContext(1001)->isCoolTimeRunning) << "the cooldown is taken over";
    EXPECT_TRUE(session->game->isNight);
    EXPECT_EQ(enemyUpdates, 1);
}

TEST_F(IngameSessionTest, TheTeamModesGetTheTeamContextsByDayOnSeoul) {
    Ingame* session = Ingame::Init(Join(R"({"mode":41,"isNight":true,"teamNumber":2,
        "allInformations":[{"unn":"Me","lvl":1}],"fieldCharacter":{"unn":"Me","cls":1,"cha":{"lvl":1}}})"));
    // The cast gives null when the session built another kind of game context, so it is asserted
    // before use.
    auto* team = session->game->Casting<TeamGameContext>();
    ASSERT_NE(team, nullptr);
    EXPECT_NE(dynamic_cast<TeamPlayerContext*>(session->player.get()), nullptr);
    // The record says isNight is true, but the team mode overrides it with day; the Seoul map is
    // likewise not named in the record.
    EXPECT_FALSE(team->isNight);
    EXPECT_EQ(team->mapType, MapType::SEOUL);
    EXPECT_EQ(team->teamNumber, 2);

    // This record carries no allInformations list. The entry made by the first join must still
    // move from level 1 to 6 and take the kill count 2, both read from fieldCharacter.
    session->Update(Join(R"({"mode":41,"fieldCharacter":{"unn":"Me","cls":1,"cha":{"lvl":6},"ckc":2}})"));
    const EnemyInfomation* me = team->GetEnemyInfomation("Me");
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->level, 6) << "the own entry follows the player";
    EXPECT_EQ(me->characterKillCount, 2);
}

TEST_F(IngameSessionTest, TheEndOfTheSessionTakesTheFrameDriverAndTheSessionObject) {
    Ingame::Init(Join(R"({"mode":20,"fieldCharacter":{"cls":1,"sbl":[{"ski":1001,"rco":0.5}]}})"));
    ASSERT_NE(IngameProgress::Current(), nullptr);
    Ingame::Destroy();
    EXPECT_EQ(Ingame::inst(), nullptr);
    // The session pointer is null straight after Destroy, but the frame driver is checked after
    // one more step. The four frames that follow outlast the 0.5 s cooldown, so a leftover timer
    // would show up.
    engine.Step(0.25f);
    EXPECT_EQ(IngameProgress::Current(), nullptr);
    for (int frame = 0; frame < 4; ++frame) engine.Step(0.25f);
    EXPECT_TRUE(Asked().empty());
}

TEST_F(IngameSessionTest, AScenarioSessionWaitsForItsScriptAndABadJoinChangesNothing) {
    Ingame* scenario = Ingame::InitScenario();
    EXPECT_TRUE(scenario->player->characterSkillContextList.empty()) << "not initialised";
    EXPECT_EQ(scenario->game->mode, 60);
    EXPECT_EQ(scenario->player->ability->level, 1);

    // A null record gives null back and must leave the running scenario session as the current
    // one.
    EXPECT_EQ(Ingame::Init(nullptr), nullptr);
    EXPECT_EQ(Ingame::inst(), scenario);
}

} // namespace
