// Coming back into a running battle, leaving a room or a battle, giving up
// and the short session requests, against the development server's battle
// peer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/connection/client/IngameConnectionWatch.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/skills/CastingUI.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/SpectatorRecords.h"
#include "net/api/NetBattleSocket.h"
#include "core/app/Roles.h"
#include "tests/battle/RoomsFixture.h"

namespace {

using namespace Duskwarden::Model;
using json = nlohmann::json;

// Drives the battle socket facade against a scripted peer. A test loads the replies by method
// name, calls the facade, steps the engine until something observable happens, and then reads back
// the requests received, the scene, the message box and the `calls` list. RejoinTest adds a join
// record, a connected facade and a way to let game time pass to the shared rooms fixture. Several
// tests loop over cases inside one fixture, so a round has to clear or replace what the round
// before it left behind.
const char* const kStartedKey = "이미 방이 시작되었습니다.\\n접속을 위해 타이틀로 돌아갑니다.";

class RejoinTest : public dwtest::RoomsFixture {
protected:
    void SetUp() override {
        RoomsFixture::SetUp();
        // The mode status sits in a singleton that outlives a test. A PLAYEND left by an earlier
        // one would spoil the checks on whether this test ended the play.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
    }
    // A join record with the fields a rejoin reads, these over them.
    static json MyInfo(const json& over = json::object()) {
        // The defaults put the player in area 23 with mode 20 and no tutorial; the tests below
        // compare against these numbers.
        json record = {{"fieldType", 23}, {"fieldRestrictRemainSec", 180}, {"mode", 20}, {"startInstant", false},
                  {"startAfterWaiting", 0}, {"tutorialNum", 0}};
        // The update replaces keys that exist and adds those that do not: a tutorialNum of 202
        // takes the place of 0, while `observer` is a new key. It is shallow, so a nested object
        // would be replaced whole.
        record.update(over);
        return record;
    }
    // A facade connected to the peer.
    void Connected() {
        MakeFacade();
        bool done = false;
        // The callback writes to a local variable, so the helper waits for it before it returns.
        facade->ConnectBattle(peer.Address(), [&] { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_EQ(Client()->State(), IngameClientStates::Connected);
    }
    // Asks about loaded scenes, so it turns true once the load has finished and not when it is
    // requested.
    bool SceneIs(ZuE_GAMESCENE_TYPE scene) { return ZuGameManager::Instance().IsLoadedScene(scene); }
    // Steps the manual clock past `seconds` of game time.
    void Pass(float seconds) {
        // Time passes in whole steps of 0.1, so a span in between is rounded up: 0.25 takes three
        // steps.
        for (float t = 0; t < seconds; t += 0.1f) engine.Step(0.1f);
    }
    // Position of `call` in `calls`, or -1.
    int At(const std::string& call) const {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == call) return static_cast<int>(i);
        return -1;
    }
};

// --- Entering a running battle ---

TEST_F(RejoinTest, TheRejoinSlotsConnectAndAskForTheirRoom) {
    RegisterBattleConnection();
    struct Case {
        const char* slot;
        const char* method;
        bool fromTitle;
    };
    const Case cases[] = {
        {"startRejoinRoom", "reJoinRoom", false},
        {"startRejoinRoomFromTitle", "reJoinRoom", true},
        {"joinMatchedRoom", "joinMatchedRoom", false},
        {"joinMatchedRoomFromTitle", "joinMatchedRoom", true},
    };
    dw::NetBattleSocket* battle = dw::RoleOf<dw::NetBattleSocket>();
    ASSERT_NE(battle, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The rejoin is left unanswered, so that half of the cases checks the request alone. The
        // matched join gets a full reply, because its cases also check what the facade does
        // afterwards.
        peer.Load({{"methods", {{"reJoinRoom", {{"silent", true}}}, {"joinMatchedRoom", RoomReply("joinMatchedRoom.json")}}}});
        MakeFacade();
        const std::string slot = c.slot;
        if (std::string(c.method) == "reJoinRoom") battle->StartRejoinRoom(*facade, peer.Address(), c.fromTitle, true);
        else battle->JoinMatchedRoom(*facade, c.fromTitle, 42, "room", peer.Address(), "seat");
        ASSERT_TRUE(StepUntilReceived(c.method));
        const json prm = Received(c.method)[0]["prm"];
        // The two requests take their user from different places: the rejoin sends the fixture's
        // own number, the matched join sends the 42 passed in with the room and seat keys.
        if (std::string(c.method) == "reJoinRoom") {
            EXPECT_EQ(prm, json({{"userNum", userNum}}));
        } else {
            EXPECT_EQ(prm, json({{"userNum", 42}, {"roomKey", "room"}, {"battleSeatKey", "seat"}}));
            // The notification appears once the join reply has been handled, so it is the sign to
            // wait for before reading the start flag.
            ASSERT_TRUE(StepUntil([&] { return facade->notification() != nullptr; }));
            EXPECT_EQ(facade->IsStartedFromLobby(), !c.fromTitle);
        }
        // Removes the socket without delay and gives the engine one step to carry that out, so the
        // next round's facade starts alone.
        facade->DestroySocket(0);
        engine.Step(0.016f);
    }
}

TEST_F(RejoinTest, FromTheTitleTheReplyBuildsTheSessionAndEntersTheBattle) {
    LoadScene(ZuE_GAMESCENE_TYPE::StartScene);
    // The tutorial fields come back in `calls`: number 202 with cleared true gives "tutorial 202
    // 1", and step 4 gives "tutorialStep 4".
    peer.Load(
        {{"methods",
          {{"reJoinRoom", {{"rst", MyInfo({{"tutorialNum", 202}, {"tutorialCleared", true}, {"tutorialStep", 4}})}}},
           {"getInGameSupplies",
            {{"rst", {{"inGameSupplies", {{"timeList", {{{"beginSec", 30}, {"durationSec", 60}}}}}}}}}}}}});
    // The flag is set to true beforehand, so finding it false at the end proves that a rejoin from
    // the title clears it.
    MakeFacade()->SetStartAtLobby(true);
    facade->StartRejoinRoom(peer.Address(), true, true);
    // Waits for both the supplies and the start item button, since the scene load and the supplies
    // reply finish at different times and the checks below need both.
    ASSERT_TRUE(StepUntil([&] { return SuppliesScheduled() && HudShows("UIB_ChangeStartItem"); }));
    EXPECT_TRUE(SceneIs(ZuE_GAMESCENE_TYPE::Ingame));
    EXPECT_EQ(calls, (std::vector<std::string>{"tutorial 202 1", "tutorialStep 4", "tutorialOff"}));
    ASSERT_NE(Ingame::inst(), nullptr) << "the reply built the session";
    EXPECT_EQ(Ingame::inst()->player->currentFieldType, 23);
    // The last argument of StartRejoinRoom, true here, ends up as the session's chat restriction.
    // The test inside the battle passes false and finds it off.
    EXPECT_TRUE(Ingame::inst()->game->IsChatRestricted());
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 180);
    EXPECT_FALSE(facade->IsStartedFromLobby());
    EXPECT_TRUE(facade->p_isPingScheduled());
    EXPECT_NE(facade->notification(), nullptr);
    EXPECT_TRUE(Received("ready2Move").empty()) << "the battle scene asks once it has loaded, not the rejoin";
}

TEST_F(RejoinTest, FromTheTitleInObserverModeTheSpectatorSceneLoadsWithoutSupplies) {
    LoadScene(ZuE_GAMESCENE_TYPE::StartScene);
    peer.Load({{"methods", {{"reJoinRoom", {{"rst", MyInfo({{"observer", true}})}}}}}});
    MakeFacade()->StartRejoinRoom(peer.Address(), true, false);
    ASSERT_TRUE(StepUntil([&] { return SceneIs(ZuE_GAMESCENE_TYPE::Observer); }));
    // A request that must not be sent gives nothing to wait for, so half a second of game time
    // passes after the scene has loaded before the list is read.
    Pass(0.5f);
    // The record has no cleared flag and no step, and both come through as 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"tutorial 0 0", "tutorialStep 0", "spectator 1", "tutorialOff"}));
    EXPECT_TRUE(Received("getInGameSupplies").empty());
}

TEST_F(RejoinTest, InTheBattleTheReplyMovesUpdatesAndTheReadyRestoresTheHud) {
    struct Case {
        const char* name;
        bool startInstant;
        bool wasStarted;
        bool intro;
        std::vector<std::string> after; // what follows the ready reply
        GameContext::IngameStatus status;
    };
    using Status = GameContext::IngameStatus;
    // The status follows wasStarted: Idle when the match has begun, Searching while players are
    // awaited. The last two rows differ only in the intro and expect the same result, so a missing
    // intro must not change the HUD or the status.
    const std::vector<Case> cases = {
        {"started, intro showing", false, true, true, {"searchCollider 1", "startItemButton 1"}, Status::Idle},
        {"started at once", true, true, false, {"searchCollider 1", "startItemButton 0"}, Status::Idle},
        {"waiting for players", true, false, true, {"searchCollider 0", "startItemButton 0"}, Status::Searching},
        {"waiting, no intro", true, false, false, {"searchCollider 0", "startItemButton 0"}, Status::Searching},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadScene(ZuE_GAMESCENE_TYPE::Ingame);
        peer.Load({{"methods",
                    {{"reJoinRoom", {{"rst", MyInfo({{"startInstant", c.startInstant}})}}},
                     {"shiftField", {{"rst", {{"restrictRemainSec", 180}}}}},
                     {"ready2Move", {{"rst", {{"wasStarted", c.wasStarted}}}}}}}});
        // The session stands in area 7 while the reply says 23, which is what forces the move.
        // With equal areas no shiftField is sent.
        Ingame& session = StartSession(7);
        IntroEffect* intro = c.intro ? &MakeIntro() : nullptr;
        // Cleared after the session and the intro are built, so that the list holds the rejoin's
        // own entries alone.
        calls.clear();
        MakeFacade();
        // Puts the client in the state the reconnect cycle leaves it in when it hands over to a
        // rejoin.
        Client()->isReconnecting = true;
        facade->StartRejoinRoom(peer.Address(), false, false);
        // The flag falls after an accepted ready reply and stays up after a refused one, so the
        // HUD and the status can be read once this wait is over.
        ASSERT_TRUE(StepUntil([&] { return !Client()->isReconnecting; }));
        // The server has the player in area 23: the client moves there (its
        // search touch area goes for the move) and the session takes the reply.
        EXPECT_EQ(calls, (std::vector<std::string>{"tutorial 0 0", "tutorialStep 0"}));
        const auto moves = Received("shiftField");
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0]["prm"]["typeCode"], 23);
        EXPECT_EQ(session.game->mode, 20);
        EXPECT_FALSE(session.game->isChatRestricted);
        // The HUD is written in the same form as the table's `after` column, so a failure prints
        // which of the two parts is wrong.
        const std::vector<std::string> hud = {std::string("searchCollider ") + (HudShows("SearchCollider") ? "1" : "0"),
                                              std::string("startItemButton ") +
                                                  (HudShows("UIB_ChangeStartItem") ? "1" : "0")};
        EXPECT_EQ(hud, c.after);
        EXPECT_EQ(session.game->gameStatus, c.status);
        if (intro) {
            EXPECT_EQ(intro->isEnd(), c.wasStarted) << "a started match clears the intro";
            EXPECT_EQ(intro->IsWaitingOtherPlayers(), !c.wasStarted);
        }
        EXPECT_NE(facade->notification(), nullptr);
        // The socket goes first, then the session, and one step lets the removal take effect
        // before the next round builds both again.
        facade->DestroySocket(0);
        Ingame::Destroy();
        engine.Step(0.016f);
    }
}

TEST_F(RejoinTest, TheSameAreaIsNotMovedTo) {
    LoadScene(ZuE_GAMESCENE_TYPE::Ingame);
    peer.Load({{"methods", {{"reJoinRoom", {{"rst", MyInfo()}}}, {"ready2Move", {{"rst", {{"wasStarted", true}}}}}}}});
    // Area 23 is also the default in MyInfo, so the player already stands where the server has
    // them.
    Ingame& session = StartSession(23);
    MakeFacade()->StartRejoinRoom(peer.Address(), false, false);
    // Idle comes after the ready reply, by which time a move would have been asked for. Reading
    // the requests earlier would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return session.game->gameStatus == GameContext::IngameStatus::Idle; }));
    EXPECT_TRUE(Received("shiftField").empty());
    EXPECT_EQ(session.game->mode, 20) << "the session took the reply";
}

// A failed step of a rejoin that the reconnect cycle handed over counts the
// next attempt: the cycle never stays refused behind a reconnecting flag.
TEST_F(RejoinTest, AFailedRejoinOrReadyCountsTheNextReconnectAttempt) {
    struct Case {
        const char* name;
        json methods;
        const char* lastRequest;
        int attempts; // a rejoin reply starts the count again
    };
    // Both cases start from a count of 2. With the ready refused, the accepted rejoin first sets
    // the count to 0 and the failure makes it 1; with the rejoin itself refused nothing resets it,
    // so 2 becomes 3.
    const Case cases[] = {
        {"ready refused", {{"reJoinRoom", {{"rst", MyInfo()}}}, {"ready2Move", {{"cod", 4999}}}}, "ready2Move", 1},
        {"rejoin refused", {{"reJoinRoom", {{"cod", 4999}}}}, "reJoinRoom", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadScene(ZuE_GAMESCENE_TYPE::Ingame);
        peer.Load({{"methods", c.methods}});
        MakeFacade();
        Client()->isReconnecting = true;
        // A start above zero is what tells a count that began again from one that went on.
        Client()->ReconnectTryCount = 2;
        facade->StartRejoinRoom(peer.Address(), false, false);
        ASSERT_TRUE(StepUntilReceived(c.lastRequest));
        ASSERT_TRUE(StepUntil([&] { return Client()->ReconnectTryCount == c.attempts; }));
        EXPECT_TRUE(Client()->isReconnecting) << "the next attempt is under way";
        facade->DestroySocket(0);
        engine.Step(0.016f);
    }
}

TEST_F(RejoinTest, ARejoinThatCannotConnectFromTheTitleShowsTheConnectBox) {
    LoadScene(ZuE_GAMESCENE_TYPE::StartScene);
    // The address is not the peer's, so the connection itself fails and no reply plays a part.
    MakeFacade()->StartRejoinRoom("ws://127.0.0.1:9/battle/ws", true, false);
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "서버에 접속할 수 없습니다");
}

TEST_F(RejoinTest, ARejoinReplyInTheLobbySendsThePlayerToTheTitle) {
    // No scene is loaded first, so the reply arrives in the lobby the fixture starts in, where a
    // rejoin cannot enter the battle.
    peer.Load({{"methods", {{"reJoinRoom", {{"rst", MyInfo()}}}}}});
    MakeFacade()->StartRejoinRoom(peer.Address(), false, false);
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    // The expected text holds a backslash and an n as two characters, not a line break, and must
    // match the key in that form.
    EXPECT_EQ(box->Last().message, kStartedKey);
    EXPECT_EQ(box->Last().title, "알림");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    EXPECT_EQ(facade->notification(), nullptr);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
    ASSERT_TRUE(StepUntil([&] { return SceneIs(ZuE_GAMESCENE_TYPE::StartScene); }));
}

// --- Leaving ---

TEST_F(RejoinTest, LeavingFromTheLobbyEndsTheSocketAndReturnsByTheRoom) {
    struct Case {
        bool isWaitRoom;
        std::vector<std::string> calls;
    };
    // Leaving a waiting room also clears the scenario and checks for a running battle, and both
    // come before the wait status is reset. The same flag reaches the server as `waiting` 1 or 0.
    const Case cases[] = {
        {true, {"scenarioClear", "checkRunningBattle", "waitStatus 0"}},
        {false, {"waitStatus 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isWaitRoom);
        // Methods missing from the script are still answered, and the answer counts as success, so
        // an empty script is enough for an agreed leave.
        peer.Load(json::object());
        Connected();
        // A Ref turns false once its object is destroyed, which lets the test look at the socket's
        // end without touching a dead pointer.
        const pf::Ref<Ingame_Socket> live(facade);
        calls.clear();
        // Turned on by hand, so that finding it off afterwards shows that leaving closed it.
        loading->showing = true;
        facade->LeftRoom(c.isWaitRoom);
        ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
        EXPECT_EQ(Received("leftRoom")[0]["prm"], json({{"waiting", c.isWaitRoom ? 1 : 0}}));
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(facade->ingameClientComp(), nullptr) << "the client is closed at once";
        EXPECT_FALSE(loading->showing);
        EXPECT_TRUE(live);
        // The step past one second has to come after the check that the socket is still there;
        // together they show that the removal is delayed and not skipped.
        Pass(1.1f);
        EXPECT_FALSE(live) << "the socket object goes a second later";
    }
}

TEST_F(RejoinTest, LeavingAFinishedBattleGoesToTheLobbyOrForAServerCloseToTheTitle) {
    for (bool close : {false, true}) {
        SCOPED_TRACE(close);
        LoadScene(ZuE_GAMESCENE_TYPE::Ingame);
        // The result panel carries the server close flag. With no panel in the scene the battle
        // counts as finished normally and the way leads to the lobby.
        if (close) pf::SceneObject::Create("Ingame_Result")->AddComponent<Ingame_Result>()->SetServerClose(true);
        peer.Load(json::object());
        Connected();
        facade->LeftRoom(false);
        const ZuE_GAMESCENE_TYPE target = close ? ZuE_GAMESCENE_TYPE::StartScene : ZuE_GAMESCENE_TYPE::LobbyScene;
        ASSERT_TRUE(StepUntil([&] { return SceneIs(target); }));
    }
}

TEST_F(RejoinTest, ARefusedLeaveSaysSoAndItsAnswerGoesToTheTitle) {
    // A reply with a `cod` is a refusal here, while an empty one is an agreement. The other tests
    // use the same pair.
    peer.Load({{"methods", {{"leftRoom", {{"cod", 4114}}}}}});
    Connected();
    facade->LeftRoom(true);
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->shown[0].message, "방을 나가던중 에러가 발생했습니다");
    EXPECT_EQ(box->shown[0].title, "나가기 실패");
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    box->shown[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
    ASSERT_TRUE(StepUntil([&] { return SceneIs(ZuE_GAMESCENE_TYPE::StartScene); }));
}

TEST_F(RejoinTest, LeavingOnAClosedClientSendsNothingAndRemovesTheSocket) {
    LoadScene(ZuE_GAMESCENE_TYPE::Ingame);
    peer.Load(json::object());
    Connected();
    const pf::Ref<Ingame_Socket> live(facade);
    ASSERT_TRUE(peer.Drop({{"code", 1000}, {"reason", "bye"}}));
    // LeftRoom acts on the client's state, so the close must have arrived first; on a client still
    // connected it would send the request.
    ASSERT_TRUE(StepUntil([&] { return Client()->State() == IngameClientStates::Closed; }));
    facade->LeftRoom(false);
    // With no reply to come, the scene change must follow from the call alone.
    ASSERT_TRUE(StepUntil([&] { return SceneIs(ZuE_GAMESCENE_TYPE::LobbyScene); }));
    Pass(1.1f);
    EXPECT_FALSE(live);
    EXPECT_TRUE(Received("leftRoom").empty());
}

TEST_F(RejoinTest, ABanNoticeLeavesTheRoomAndSaysWhy) {
    peer.Load({{"methods", {{"joinMatchedRoom", RoomReply("joinMatchedRoom.json")}}}});
    // The ban notice needs a joined room, so the test joins one and waits for the notification
    // before it pushes anything.
    MakeFacade()->JoinMatchedRoom(false, userNum, "room", peer.Address(), "seat");
    ASSERT_TRUE(StepUntil([&] { return facade->notification() != nullptr; }));
    ASSERT_TRUE(peer.Push({{"mtd", "userBaned"}}));
    ASSERT_TRUE(StepUntilReceived("leftRoom"));
    // The room had not started, so it is left as a waiting one.
    EXPECT_EQ(Received("leftRoom")[0]["prm"], json({{"waiting", 1}}));
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->shown[0].message, "방장이 강퇴했거나 방장이 방에서 나갔습니다.");
    EXPECT_EQ(box->shown[0].title, "알림");
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::OK);
}

TEST_F(RejoinTest, NoOtherServerNameReachesTheFacadesOperations) {
    peer.Load({{"methods", {{"joinMatchedRoom", RoomReply("joinMatchedRoom.json")}}}});
    MakeFacade()->JoinMatchedRoom(false, userNum, "room", peer.Address(), "seat");
    ASSERT_TRUE(StepUntil([&] { return facade->notification() != nullptr; }));
    // These names resemble the facade's own operations and arrive as server notices. None of them
    // may run anything on the client.
    for (const char* name : {"closeSocket", "exitScenarioGame", "leftRoom", "exitGame", "resetPing"})
        ASSERT_TRUE(peer.Push({{"mtd", name}}));
    Pass(0.5f);
    // The pushes travel over a real connection, so game time alone is not enough. The condition
    // never holds, which makes this step for the full 0.3 seconds of real time.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.3);
    EXPECT_NE(facade->ingameClientComp(), nullptr);
    EXPECT_EQ(Client()->State(), IngameClientStates::Connected);
    // The join is still the one request sent; a notice that had reached a leave or an exit would
    // have added its own.
    EXPECT_EQ(peer.RequestMethods(), std::vector<std::string>{"joinMatchedRoom"});
}

// --- Giving up and the exits ---

TEST_F(RejoinTest, GivingUpEndsTheGameAndShowsTheDefeatOnlyWhenTheServerAgrees) {
    for (bool agreed : {true, false}) {
        SCOPED_TRACE(agreed);
        // The agreed round comes first and leaves PLAYEND behind, so without this reset the
        // refused round would fail its last status check.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        peer.Load({{"methods", {{"gameExit", agreed ? json::object() : json{{"cod", 4114}}}}}});
        Connected();
        // Set so that an agreed exit has something to clear: the flag must be false afterwards.
        facade->SetStartAtLobby(true);
        // A rest under way, which an agreed give-up ends.
        pf::SceneObject* overlay = pf::SceneObject::Create("CastingUI");
        CastingUI::BuildTemplate(*overlay);
        CastingUI* casting = overlay->AddComponent<CastingUI>();
        // The rest lasts ten seconds, far longer than the steps taken here, so if it has ended the
        // give-up ended it and not the clock.
        casting->ShowUI(Duskwarden::Model::CastingType::HP_CURE, 10.f, {}, nullptr);
        BuildBattleHud();
        // The touch area behind the popups, shown: an agreed give-up closes it.
        auto* collider = pf::SceneObject::CreateUI("MainCollider")->AddComponent<Ingame_MainCollider>();
        collider->SetActiveMainCollider(true);
        calls.clear();
        int done = 0;
        facade->ExitGame(DeadReasonResult(DeadReasonResult::Type::GiveUp), [&] { ++done; });
        ASSERT_TRUE(StepUntilReceived("gameExit"));
        // A refused exit calls nothing back, so both rounds wait for the request to leave the
        // pending list and then take one step for its effects.
        ASSERT_TRUE(StepUntil([&] { return Client()->PendingRequests().empty(); }));
        engine.Step(0.016f);
        if (agreed) {
            EXPECT_TRUE(calls.empty());
            EXPECT_FALSE(collider->gameObject()->ActiveSelf()) << "the touch area closed";
            EXPECT_EQ(dwtest::DefeatShown(), "defeat 8 ");
            EXPECT_FALSE(casting->GetRestStatus(false)) << "the rest ended";
            EXPECT_EQ(done, 1);
            EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
            EXPECT_FALSE(facade->IsStartedFromLobby());
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(collider->gameObject()->ActiveSelf());
            EXPECT_EQ(dwtest::DefeatShown(), "");
            EXPECT_TRUE(casting->GetRestStatus(false)) << "the rest goes on";
            EXPECT_EQ(done, 0);
            EXPECT_NE(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
        }
        // Holds for both answers: asking for the exit is enough to hide the search area, and a
        // refusal does not bring it back at once.
        EXPECT_FALSE(HudShows("SearchCollider")) << "no search while the exit is asked";
        // The HUD and the defeat effect are found through their inst() accessors, so this round's
        // objects must be gone before the next round builds its own.
        pf::Destroy(overlay);
        pf::Destroy(Ingame_Basic::inst()->gameObject());
        pf::Destroy(GameOverEffect::inst()->gameObject());
        engine.Step(0.016f);
    }
}

TEST_F(RejoinTest, LeavingTheSpectatorViewNeverTouchesTheDefeatScreen) {
    peer.Load(json::object());
    Connected();
    int done = 0;
    // Ends the play mode just as an agreed give-up does, but must leave no entry in `calls`.
    facade->ExitObserver([&] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done == 1; }));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_TRUE(calls.empty()) << ::testing::PrintToString(calls);
}

TEST_F(RejoinTest, TheScenarioExitLeavesTheRoomThenShowsTheDefeat) {
    peer.Load(json::object());
    Connected();
    // The effect is read through its instance below, so it has to exist before the exit is called.
    GameOverEffect::BuildTemplate(*pf::SceneObject::Create("GameOverEffect"));
    facade->ExitScenarioGame();
    // The effect starts after the room has been left, so both requests are in by then and their
    // order can be compared.
    ASSERT_TRUE(StepUntil([&] { return GameOverEffect::inst()->IsDoingEffect(); }));
    EXPECT_EQ(peer.RequestMethods(), (std::vector<std::string>{"gameExit", "leftRoom"}));
    EXPECT_EQ(Received("leftRoom")[0]["prm"], json({{"waiting", 0}}));
    EXPECT_EQ(facade->ingameClientComp(), nullptr);
}

// --- The short session requests ---

TEST_F(RejoinTest, SessionRequestsCallBackOnSuccessOnly) {
    // A row's `run` is handed the facade and the counter, so the table can be built once, before
    // any facade exists.
    struct Row {
        const char* method;
        std::function<void(Ingame_Socket&, int&)> run;
        json prm;
    };
    // The user numbers do not fit in 32 bits (9000000001 is above 4294967295), so a number cut
    // short on the way would not match. The observer row counts only a result that is not null, so
    // a callback with null after a refusal would still leave the count at 0.
    const std::vector<Row> rows = {
        {"updateTeamStatus", [](Ingame_Socket& f, int&) { f.UpdateTeamStatus(); }, json::object()},
        {"reviveTeamPlayerProgress", [](Ingame_Socket& f, int& n) { f.ReviveTeamPlayerProgress(4, 50, [&n] { ++n; }); },
         {{"teamPlayerNumber", 4}, {"progress", 50}}},
        {"ready2Find", [](Ingame_Socket& f, int& n) { f.Ready2Find(9000000001, [&n] { ++n; }); },
         {{"userNum", 9000000001}}},
        {"useSiren", [](Ingame_Socket& f, int& n) { f.UseSiren(9000000002, [&n] { ++n; }); },
         {{"userNum", 9000000002}}},
        {"saveTutorialStep", [](Ingame_Socket& f, int& n) { f.SaveTutorialStep(202, 3, [&n] { ++n; }); },
         {{"tutorialNum", 202}, {"tutorialStep", 3}}},
        {"observerInfo",
         [](Ingame_Socket& f, int& n) { f.RequestObserverLog([&n](std::shared_ptr<ObserverActionResult> r) { n += r != nullptr; }); },
         json::object()},
    };
    for (const Row& row : rows) {
        for (bool success : {true, false}) {
            SCOPED_TRACE(std::string(row.method) + (success ? " answered" : " refused"));
            peer.Load({{"methods", {{row.method, success ? json{{"rst", json::object()}} : json{{"cod", 4114}}}}}});
            Connected();
            int done = 0;
            row.run(*facade, done);
            ASSERT_TRUE(StepUntilReceived(row.method));
            // Waits for the answer to be matched to its request, which works for both outcomes; a
            // refused request has no callback to wait for.
            ASSERT_TRUE(StepUntil([&] { return Client()->PendingRequests().empty(); }));
            engine.Step(0.016f);
            // A request without parameters may have no `prm` at all, so a missing one is read as
            // an empty object.
            const json prm = Received(row.method)[0].value("prm", json::object());
            EXPECT_EQ(prm, row.prm);
            // UpdateTeamStatus takes no callback, so its count stays 0 even when the server
            // agrees.
            const bool callsBack = std::string(row.method) != "updateTeamStatus";
            EXPECT_EQ(done, success && callsBack ? 1 : 0);
        }
    }
    // The observer log's failure is logged.
    EXPECT_TRUE(Logged("[RequestObserverLog] Result is null"));
}

TEST_F(RejoinTest, AStepOfAnotherTutorialIsNeverSent) {
    peer.Load(json::object());
    Connected();
    int done = 0;
    // The table above sends a step for tutorial 202, while 301 must be dropped before it reaches
    // the client.
    facade->SaveTutorialStep(301, 1, [&] { ++done; });
    // Gives a request the time to show up, so that the empty lists below mean it was never made.
    Pass(0.3f);
    EXPECT_TRUE(Client()->PendingRequests().empty());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Received("saveTutorialStep").empty());
}

} // namespace
