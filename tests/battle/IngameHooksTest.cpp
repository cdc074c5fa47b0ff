// What the battle records read of the session through the session's player of
// dw::DataBattleSession: each question answers "no battle" without a session, the session's values with one;
// the team box test makes the local player's box; the progress service calls
// its observers once a frame and survives removals from inside a call.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "data/model/MatchSideRecords.h"
#include "core/app/Roles.h"
#include "data/model/DataBattleSession.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"

namespace {

using Duskwarden::Model::MapType;

class IngameHooksTest : public ::testing::Test {
protected:
    // Registration comes before the lookup, because it puts the session's player of the role in
    // place. A fatal failure in SetUp keeps the test body from running, so the tests use `reads`
    // without checking it again.
    void SetUp() override {
        pf::SetLogEcho(false);
        RegisterBattleSession();
        reads = dw::RoleOf<dw::DataBattleSession>();
        ASSERT_NE(reads, nullptr);
    }
    // A fixture is built anew for each test and its members before SetUp runs, so the engine
    // already exists when the session side registers.
    pf::Engine engine;
    dw::DataBattleSession* reads = nullptr;
};

TEST_F(IngameHooksTest, WithoutASessionEverySlotAnswersNoBattle) {
    // Asserted, not expected: every answer below means something only if no earlier test left a
    // session behind.
    ASSERT_EQ(Ingame::inst(), nullptr);
    EXPECT_FALSE(reads->SessionExists());
    EXPECT_EQ(reads->PlayerLevel(), 0);
    EXPECT_EQ(reads->MapType(), MapType::NONE);
    // The empty answer for the play mode is 9999, not 0 as for the level and the field values, so
    // a caller cannot test it against zero.
    EXPECT_EQ(reads->PlayMode(), 9999);
    EXPECT_EQ(reads->RestrictionFieldStep(), 0);
    EXPECT_EQ(reads->EnemyInfomation("Ash"), nullptr);
    EXPECT_EQ(reads->CurrentFieldType(), 0);
    EXPECT_EQ(reads->MyNickname(), "");
    EXPECT_FALSE(reads->IsAddableTeamItem(502101));
    // No service means no id: the observer is not kept for later, and the empty optional tells the
    // caller so.
    EXPECT_EQ(reads->AddProgressObserver([](float) {}), std::nullopt);
    reads->RemoveProgressObserver(1); // nothing to remove from
    EXPECT_EQ(reads->BattleSocketLatency(), std::nullopt);
}

TEST_F(IngameHooksTest, WithASessionTheSlotsReadItsContexts) {
    Ingame* session = Ingame::InitScenario();
    // Each number differs from the others and from its "no battle" answer, so a slot that reads
    // the wrong field shows up.
    session->game->mode = 40;
    session->game->mapType = MapType::SEOUL;
    session->game->restrictionFieldStep = 3;
    session->player->ability->level = 12;
    session->player->currentFieldType = 7;
    session->player->fieldCharacter->userNickname = "Ash";

    EXPECT_TRUE(reads->SessionExists());
    EXPECT_EQ(reads->PlayerLevel(), 12);
    EXPECT_EQ(reads->MapType(), MapType::SEOUL);
    EXPECT_EQ(reads->PlayMode(), 40);
    EXPECT_EQ(reads->RestrictionFieldStep(), 3);
    EXPECT_EQ(reads->CurrentFieldType(), 7);
    EXPECT_EQ(reads->MyNickname(), "Ash");
    EXPECT_EQ(reads->EnemyInfomation("Nobody"), nullptr) << "a nickname the book does not hold";
    // The short JSON keys fill the named fields: "unn" is the nickname the book is searched by,
    // and "ast" ends up in activeCharacterSkinType.
    session->game->allEnemyInfos.SetEnemyInfomation(
        pf::FromJson<Duskwarden::Model::EnemyInfomation>(R"({"unn":"Wolfram","ast":3002})"));
    const Duskwarden::Model::EnemyInfomation* wolfram = reads->EnemyInfomation("Wolfram");
    ASSERT_NE(wolfram, nullptr);
    EXPECT_EQ(wolfram->activeCharacterSkinType, 3002);

    Ingame::Destroy();
    EXPECT_FALSE(reads->SessionExists()) << "a destroyed session is no battle";
    // Back to 0 from 12: the answers follow the session's life and are not remembered. The
    // `session` pointer must not be used from here on.
    EXPECT_EQ(reads->PlayerLevel(), 0);
}

TEST_F(IngameHooksTest, TheTeamBoxTestMakesTheLocalPlayersBoxOnce) {
    Ingame* session = Ingame::Init(std::make_shared<Duskwarden::Model::MyInfoData>(
        pf::FromJson<Duskwarden::Model::MyInfoData>(R"({"mode":40,"fieldCharacter":{"unm":9002}})")));
    // Gives null when the game context is not a team one, so this also checks that the mode in the
    // JSON above led to a team game.
    auto* team = session->game->Casting<TeamGameContext>();
    ASSERT_NE(team, nullptr);
    auto& boxes = team->teamInventory.items;
    // A box of another user, already holding the item asked about. It must not be taken for the
    // box of the local player, who is 9002.
    boxes.emplace_back(9001);
    boxes.back().itemCode = 502101;

    // The question changes state: finding no box for user 9002 it adds an empty one, so the list
    // grows from one to two. Asking does not put the item in.
    EXPECT_TRUE(reads->IsAddableTeamItem(502101)) << "the local player's box is empty";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].userNum, 9002);
    EXPECT_TRUE(boxes[1].IsEmpty());
    EXPECT_TRUE(reads->IsAddableTeamItem(401101));
    EXPECT_EQ(boxes.size(), 2u) << "the box is made once";
}

TEST_F(IngameHooksTest, TheSocketLatencyIsKnownWhileASocketExists) {
    pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    ASSERT_NE(Ingame_Socket::instance(), nullptr);
    // A socket with nothing measured answers 0, which is distinct from the empty optional given
    // when there is no socket.
    EXPECT_EQ(reads->BattleSocketLatency(), std::optional<float>(0.0f));
}

TEST_F(IngameHooksTest, ProgressObserversAreCalledEachFrameWithTheElapsedSeconds) {
    IngameProgress* progress = pf::SceneObject::Create("IngameProgress")->AddComponent<IngameProgress>();
    // The role finds the service through Current(), so the component must be in place before an
    // observer is added.
    ASSERT_EQ(IngameProgress::Current(), progress);
    std::vector<float> seen;
    const auto id = reads->AddProgressObserver([&](float dt) { seen.push_back(dt); });
    ASSERT_TRUE(id.has_value());

    // Two different step lengths show that each call carries its own frame's time and not a total
    // or a fixed value.
    engine.Step(0.25f);
    engine.Step(0.2f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.25f);
    EXPECT_FLOAT_EQ(seen[1], 0.2f);

    reads->RemoveProgressObserver(*id);
    engine.Step(0.25f);
    EXPECT_EQ(seen.size(), 2u) << "removed: no more calls";
    reads->RemoveProgressObserver(*id); // a second removal does nothing
}

TEST_F(IngameHooksTest, ObserversMayRemoveThemselvesAndOthersDuringAFrame) {
    IngameProgress* progress = pf::SceneObject::Create("IngameProgress")->AddComponent<IngameProgress>();
    std::vector<std::string> calls;
    std::int64_t selfId = 0, laterId = 0, addedId = 0;
    // The id is captured by reference, because it is assigned only after AddObserver has taken the
    // function.
    selfId = progress->AddObserver([&](float) {
        calls.push_back("self");
        progress->RemoveObserver(selfId);
        calls.push_back("self ran on"); // its own function stays alive to its end
    });
    progress->AddObserver([&](float) {
        calls.push_back("remover");
        progress->RemoveObserver(laterId);
        // The check keeps the second frame from adding another observer, which would spoil the
        // count at the end.
        if (addedId == 0) addedId = progress->AddObserver([&](float) { calls.push_back("added"); });
    });
    laterId = progress->AddObserver([&](float) { calls.push_back("later"); });

    // Walks the list directly, without an engine frame. Unlike a battle event, whose raise still
    // runs a handler removed on the way, this walk skips "later" once "remover" has taken it out.
    progress->UpdateObservers(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "self ran on", "remover"}))
        << "one removed earlier in the frame is not called; one added is not called this frame";
    calls.clear();
    progress->UpdateObservers(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
    // Three observers at the start, plus one added, less "self" and "later". The repeated removal
    // of "later" in the second frame changes nothing.
    EXPECT_EQ(progress->ObserverCount(), 2u);
}

TEST_F(IngameHooksTest, AnIdOfAnEarlierServiceNeverRemovesAnotherObserver) {
    IngameProgress* first = pf::SceneObject::Create("IngameProgress")->AddComponent<IngameProgress>();
    const std::int64_t oldId = first->AddObserver([](float) {});
    // Destroying the object must also clear Current(), or the role would go on reaching the ended
    // service.
    pf::DestroyImmediate(first->gameObject());
    ASSERT_EQ(IngameProgress::Current(), nullptr);

    IngameProgress* second = pf::SceneObject::Create("IngameProgress")->AddComponent<IngameProgress>();
    int calls = 0;
    second->AddObserver([&](float) { ++calls; });
    // Ids must not start over with each service. If they did, the old id would equal the new
    // observer's, this call would remove it, and `calls` would stay 0.
    reads->RemoveProgressObserver(oldId);
    second->UpdateObservers(0.1f);
    EXPECT_EQ(calls, 1);
}

} // namespace
