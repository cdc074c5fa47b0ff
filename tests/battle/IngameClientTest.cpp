// The battle socket client against the development server's battle peer on
// loopback: ids, matching replies by id, the server clock, notifications,
// bad frames, failures and the closing of the socket.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "core/Hooks.h"
#include "core/app/ZuNetworkManager.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ActionResults.h"
#include "data/model/MatchSideRecords.h"
#include "net/websocket/WebSocket.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "tests/battle/IngameClientFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using dwtest::Answer;
using dwtest::Lines;
using IngameClientTest = dwtest::IngameClientFixture;

using Duskwarden::Model::ActionResult;
using Duskwarden::Model::MyInfoData;
using Duskwarden::Model::SearchResult;
using nlohmann::json;

// The second reply is awaited before the drop, so both ids have reached the peer by then. The drop
// ends the socket but not the client object, and its counter goes on: 1 and 2 on the first
// connection, 3 on the second.
TEST_F(IngameClientTest, IdsCountFromOneAndCarryOverAReconnect) {
    peer.Load(json::object());
    ASSERT_TRUE(Connect());
    Answer<ActionResult> first, second;
    client->EndRest(first.Callback());
    client->KillEnemy(second.Callback());
    ASSERT_TRUE(StepUntil([&] { return second.calls == 1; }));
    ASSERT_TRUE(peer.Drop({{"code", 1000}, {"reason", "bye"}}));
    ASSERT_TRUE(StepUntil([&] { return client->State() == IngameClientStates::Closed; }));

    ASSERT_TRUE(Connect());
    const auto ping = client->Send("ping", pf::JsonValue::Object());
    ASSERT_TRUE(Finish(ping));
    // The peer's request log spans both connections here, so the wait is for three in total, not
    // for one on the new socket.
    ASSERT_TRUE(peer.WaitForRequests(3));
    std::vector<std::int64_t> ids;
    for (const json& request : peer.Requests()) ids.push_back(request.at("rid").get<std::int64_t>());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(ping->State(), IngameRequestStates::Done);
}

TEST_F(IngameClientTest, AReplyOutOfOrderReachesItsOwnCallback) {
    // EndRest goes out as suspendRest. Its reply is held back 300 ms while killEnemy is answered
    // at once, so rid 2 overtakes rid 1.
    peer.Load({{"methods", {{"suspendRest", {{"delayMs", 300}}}, {"killEnemy", {{"rst", json::object()}}}}}});
    ASSERT_TRUE(Connect());
    Answer<ActionResult> slow, fast;
    client->EndRest(slow.Callback());
    client->KillEnemy(fast.Callback());
    ASSERT_TRUE(StepUntil([&] { return fast.calls == 1; }));
    EXPECT_EQ(slow.calls, 0);
    EXPECT_EQ(fast.request->RequestId(), 2);
    EXPECT_NE(fast.result, nullptr);
    ASSERT_EQ(client->PendingRequests().size(), 1u);
    EXPECT_EQ(client->PendingRequests().front()->RequestId(), 1);
    // The overtaking reply's id leaves the queue although it was not the first.
    EXPECT_EQ(client->GetQueueCount(), 1u);
    // GetIdNumber gives the oldest id still queued. With 2 gone and 1 unanswered that is 1; on an
    // empty queue it is -1, as checked at the end.
    EXPECT_EQ(client->GetIdNumber(), 1);

    ASSERT_TRUE(StepUntil([&] { return slow.calls == 1; }));
    EXPECT_EQ(slow.request->RequestId(), 1);
    EXPECT_EQ(client->GetQueueCount(), 0u);
    EXPECT_EQ(client->GetIdNumber(), -1);
}

// A new offset is the server's stamp set against the middle of the round trip. First: the stamp is
// 1020 ms past the send and half of 40 is 20, so the offset is 1000. The request's stamp already
// carries the current offset, so the second reply lies 1000 + 12 past the send by the raw clock;
// less half of 25 that leaves 999 in whole milliseconds. The third trip, 60, is slower than the
// best one, 25, so the smallest round trip stays at 25.
TEST_F(IngameClientTest, RoundTripsOf40And25SetTheOffsetAnd60LeavesIt) {
    // The peer stamps each reply with the request's own stamp plus these.
    peer.Load({{"methods",
                {{"ping", json::array({{{"tme", "request"}, {"tmeAddMs", 1020}},
                                       {{"tme", "request"}, {"tmeAddMs", 12}},
                                       {{"tme", "request"}, {"tmeAddMs", 30}}})}}}});
    ASSERT_TRUE(Connect());
    struct Exchange {
        int roundTrip;
        std::int64_t delta, minRtt;
    };
    const Exchange exchanges[] = {{40, 1000, 40}, {25, 999, 25}, {60, 999, 25}};
    for (const Exchange& e : exchanges) {
        SCOPED_TRACE(e.roundTrip);
        const auto ping = client->Send("ping", pf::JsonValue::Object());
        // The clock moves after the send and before any frame is stepped, so the client sees the
        // reply exactly this much later, however long loopback really took.
        clock.Advance(pf::TimeSpan::FromMilliseconds(e.roundTrip));
        ASSERT_TRUE(Finish(ping));
        EXPECT_EQ(client->TimeSync().delta, e.delta);
        EXPECT_EQ(client->TimeSync().MinRtt(), e.minRtt);
    }
    // By the client's estimate 60 ms have passed since the send, while the stamp says 30, and 60 -
    // 30 = 30 ms. The latency is in seconds.
    EXPECT_FLOAT_EQ(client->getLatency(), 0.030f); // the last stamp lay 30 ms behind
}

// The request is taken by value, so the routine's frame keeps it alive while suspended. The seen
// pointer is only borrowed and must outlive the routine; it is written once, after the wait has
// ended.
pf::Routine AwaitReply(std::shared_ptr<IngameRequest> request, IngameRequestStates* seen) {
    co_await request;
    *seen = request->State();
}

TEST_F(IngameClientTest, ARoutineWaitingOnARequestResumesOnceItIsFinal) {
    peer.Load({{"methods", {{"ping", {{"delayMs", 100}}}}}});
    ASSERT_TRUE(Connect());
    const auto ping = client->Send("ping", pf::JsonValue::Object());
    IngameRequestStates seen = IngameRequestStates::Unsent;
    client->StartRoutine(AwaitReply(ping, &seen));
    engine.Step(0.016f);
    // Unsent is just the value the variable started with, which shows that the routine has not got
    // past its wait. It says nothing of the request's own state.
    EXPECT_EQ(seen, IngameRequestStates::Unsent); // still waiting: the reply takes 100 ms
    ASSERT_TRUE(Finish(ping));
    // Finish can return on the very frame that made the request final, so the routine is given one
    // more frame to resume in.
    engine.Step(0.016f);
    EXPECT_EQ(seen, IngameRequestStates::Done);
}

TEST_F(IngameClientTest, AReplyToAnIdNeverSentIsDroppedButMovesTheClockAndClosesTheOverlay) {
    peer.Load(json::object());
    ASSERT_TRUE(Connect());
    Lines log;
    // The manual clock stands still between here and the reply, so a stamp 500 ms ahead of the
    // estimate must move the offset by exactly 500.
    const std::int64_t ahead = client->TimeSync().PosixTime() + 500;
    const std::int64_t delta = client->TimeSync().delta;
    ASSERT_TRUE(peer.Push({{"json", {{"rid", 999}, {"tme", ahead}, {"cod", 200}, {"rst", json::object()}}}}));
    // The overlay record doubles as the signal that the reply was handled: no request waits for it
    // and no notice is queued, so nothing else here could be waited on.
    ASSERT_TRUE(StepUntil([&] { return !overlay.empty(); }));
    EXPECT_EQ(overlay, std::vector<bool>{false});
    EXPECT_EQ(client->TimeSync().delta, delta + 500);
    EXPECT_EQ(client->GetNoticeCount(), 0u);
    const auto lines = log.Texts();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("no request waits for rid 999") != std::string::npos;
    }));
}

// The peer may answer with any id. One never sent, the largest there is, does
// not count as answered: the unclean close after it still names the request
// that was in flight.
TEST_F(IngameClientTest, AnUncleanCloseAfterAReplyToAnIdNeverSentNamesTheRequestInFlight) {
    const std::int64_t never = std::numeric_limits<std::int64_t>::max();
    // The peer takes in killEnemy, answers it under the foreign id and then aborts the connection.
    // The real request is therefore still unanswered when the socket ends.
    peer.Load({{"methods", {{"killEnemy", {{"rid", never}, {"close", {{"abort", true}}}}}}}});
    ASSERT_TRUE(Connect());
    Lines log;
    Answer<ActionResult> pending;
    client->KillEnemy(pending.Callback());
    ASSERT_TRUE(StepUntil([&] { return pending.calls == 1; }));
    // The callback ran because of the close, not because of the foreign reply, so it has no
    // result.
    EXPECT_EQ(pending.result, nullptr);
    ASSERT_EQ(client->CanceledRequests().size(), 1u);
    // The id is read from the canceled list and not written out as a number, so the log check
    // below holds whatever id the request was given.
    const std::int64_t sent = client->CanceledRequests()[0].rid;
    const auto logged = [&](const std::string& text) {
        const auto& lines = log.Texts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("no request waits for rid " + std::to_string(never) + ": dropped"));
    EXPECT_TRUE(logged("[IngameClient.OnClose] rid = " + std::to_string(sent) + " / method = killEnemy"));
}

TEST_F(IngameClientTest, NotificationsQueueInArrivalOrderAndAStampAheadMovesTheEstimate) {
    peer.Load(json::object());
    ASSERT_TRUE(Connect());
    const std::int64_t delta = client->TimeSync().delta;
    const std::int64_t ahead = client->TimeSync().PosixTime() + 500;
    // Only the first notice carries a stamp, and the second travels compressed. All three must
    // still come out in the order they were pushed, so plain and gzip frames share one queue.
    ASSERT_TRUE(peer.Push(json::array({{{"mtd", "restrictField"}, {"prm", json::object()}, {"tme", ahead}},
                                       {{"mtd", "Dead"}, {"gzip", true}},
                                       {{"mtd", "userLeft"}, {"prm", {{"nick", "a"}}}}})));
    ASSERT_TRUE(StepUntil([&] { return client->GetNoticeCount() == 3; }));
    EXPECT_EQ(client->TimeSync().delta, delta + 500);
    // The lookup is case-sensitive: the name as sent finds its type, while the lower-case one is
    // unknown and gives an empty string.
    EXPECT_EQ(client->GetExecuteType("Dead"), "Que");
    EXPECT_EQ(client->GetExecuteType("dead"), "");
    EXPECT_EQ(Notified(3), "restrictField;Dead;userLeft;");
    std::shared_ptr<WebSocketMessage> none;
    // Notified has taken all three out. On an empty queue the call returns false and the pointer
    // stays null.
    EXPECT_FALSE(client->TryGetNextNotification(none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(IngameClientTest, BadFramesAreLoggedAndDroppedAndTheConnectionGoesOn) {
    // Lowered so that the frame of 8192 padded bytes inflates to more than is allowed. The cap is
    // static and shared by every client; TearDown puts it back.
    IngameClient::MaxMessageBytes = 4096;
    peer.Load(json::object());
    ASSERT_TRUE(Connect());
    Lines log;
    ASSERT_TRUE(peer.Push(json::array({
        {{"text", "this is not JSON"}},
        {{"text", "[1, 2]"}},
        {{"binaryBase64", "bm90IGd6aXA="}}, // "not gzip"
        {{"gzipPaddedBytes", 8192}},        // inflates past the cap
        {{"json", {{"mtd", 5}}}},           // a name that is not text
        {{"mtd", "afterAll"}, {"gzip", true}},
    })));
    // The good frame is pushed last and frames are handled in order, so once its notice is queued
    // the five bad ones have been dealt with and the log can be counted.
    ASSERT_TRUE(StepUntil([&] { return client->GetNoticeCount() == 1; }));
    EXPECT_EQ(Notified(1), "afterAll;");
    EXPECT_EQ(client->State(), IngameClientStates::Connected);
    EXPECT_EQ(log.Errors().size(), 3u); // two texts that are no envelope, one of the wrong kind
    const auto lines = log.Texts();
    // The two binary frames, the one that is not gzip and the one that inflates too far, are
    // logged as dropped but not as errors. With the three errors above that accounts for all five
    // bad frames.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("[IngameClient.OnBinary] dropped") == 0; }),
              2);
}

// Three ways to end with a null result. A refusal leaves the request in Error with the server's
// code. A reply without a code reads as code 0, which is not success. A good envelope whose result
// cannot be decoded leaves the request Done, so a caller must test the result and not only the
// state.
TEST_F(IngameClientTest, AFailedReplyGivesItsCallbackNothingAndKeepsTheCode) {
    peer.Load({{"methods",
                {{"useFieldSkill", {{"cod", 4008}, {"msg", "inventory full"}}},
                 {"suspendRest", {{"omit", json::array({"cod"})}}},
                 {"search", {{"rst", json::array({1, 2})}}}}}});
    ASSERT_TRUE(Connect());
    Answer<Duskwarden::Model::UseFieldSkillResult> refused;
    Answer<ActionResult> noCode;
    Answer<SearchResult> undecodable;
    client->UseFieldSkill(7, refused.Callback());
    client->EndRest(noCode.Callback());
    client->StartSearch(undecodable.Callback());
    // The three replies are independent, so each callback's count is waited for; a count of zero
    // reads as false.
    ASSERT_TRUE(StepUntil([&] { return refused.calls && noCode.calls && undecodable.calls; }));
    EXPECT_EQ(refused.result, nullptr);
    EXPECT_EQ(refused.request->State(), IngameRequestStates::Error);
    EXPECT_EQ(refused.request->Response()->code, 4008);
    EXPECT_EQ(noCode.result, nullptr);
    EXPECT_EQ(noCode.request->Response()->code, 0);
    EXPECT_EQ(undecodable.result, nullptr);
    EXPECT_EQ(undecodable.request->State(), IngameRequestStates::Done);
}

TEST_F(IngameClientTest, SuccessWithoutATypedResultGivesAnEmptyObject) {
    peer.Load({{"methods", {{"reJoinRoom", {{"rstFile", "battle/myInfoData.json"}}}}}});
    ASSERT_TRUE(Connect());
    Answer<pf::JsonValue> started;
    Answer<MyInfoData> rejoined;
    // Set after Connect, so the 0 found at the end must come from the exchanges below and not from
    // connecting.
    client->ReconnectTryCount = 3;
    client->StartRoom("room", started.Callback());
    client->ReJoinRoom(77, rejoined.Callback());
    ASSERT_TRUE(StepUntil([&] { return started.calls && rejoined.calls; }));
    ASSERT_NE(started.result, nullptr);
    EXPECT_TRUE(started.result->IsObject());
    // startRoom has no result scripted, yet its caller gets an empty object and not null. Null
    // thus remains the sign of failure.
    EXPECT_EQ(started.result->Size(), 0u);
    ASSERT_NE(rejoined.result, nullptr);
    EXPECT_EQ(client->ReconnectTryCount, 0);
}

// Connect is not called in this test, so the client is still Unconnected. No frame is stepped
// either: every check depends on the answer coming inside the call itself.
TEST_F(IngameClientTest, ARequestWhileTheSocketIsClosedIsAnsweredAtOnceWithNothing) {
    Answer<ActionResult> moved;
    client->MoveMap(static_cast<Duskwarden::Model::FieldType>(3), moved.Callback());
    ASSERT_EQ(moved.calls, 1); // before MoveMap returned
    EXPECT_EQ(moved.result, nullptr);
    EXPECT_EQ(moved.request->State(), IngameRequestStates::Unsent);
    EXPECT_EQ(moved.request->Response(), nullptr);
    EXPECT_EQ(actionLog.size(), 1u);

    // Send called directly has no callback to answer, so the failure shows in the returned
    // request: state Error and a message. The request MoveMap handed to its callback stayed Unsent
    // instead.
    const auto ping = client->Send("ping", pf::JsonValue::Object());
    EXPECT_EQ(ping->State(), IngameRequestStates::Error);
    EXPECT_EQ(ping->ExceptionMessage(), "WebSocket is not open");
    EXPECT_EQ(ping->RequestId(), 2); // the refused requests used up their ids
    // An id enters the queue only with a request that really goes out; refused ones leave no entry
    // for a reply to clear.
    EXPECT_EQ(client->GetQueueCount(), 0u);
}

TEST_F(IngameClientTest, PendingRequestsFailWithNothingWhenTheServerGoes) {
    struct Case {
        const char* name;
        json drop;
    };
    const Case cases[] = {
        {"clean close", {{"code", 1000}, {"reason", "bye"}}},
        {"dropped TCP", {{"abort", true}}},
    };
    // The socket reports the end as a close or, when the peer's side is
    // already gone, as an error: either way the request fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A silent peer takes requests in and never replies, so the only thing that can end the
        // wait is the connection going down.
        peer.Load({{"default", {{"silent", true}}}});
        ASSERT_TRUE(Connect());
        Answer<ActionResult> pending;
        client->KillEnemy(pending.Callback());
        // The drop must come after the peer has the request; otherwise the case would test a send
        // that failed and not a request in flight.
        ASSERT_TRUE(peer.WaitForRequests(1));
        ASSERT_TRUE(peer.Drop(c.drop));
        ASSERT_TRUE(StepUntil([&] { return client->State() == IngameClientStates::Closed; }));
        EXPECT_EQ(pending.calls, 1);
        EXPECT_EQ(pending.result, nullptr);
        EXPECT_EQ(pending.request->State(), IngameRequestStates::Error);
        EXPECT_TRUE(client->PendingRequests().empty());
        // This holds on the second pass as well, so the list covers the latest close and does not
        // add up over connections.
        ASSERT_EQ(client->CanceledRequests().size(), 1u);
        EXPECT_EQ(client->CanceledRequests()[0].method, "killEnemy");
        EXPECT_FALSE(client->InternetCheckEnabled());
    }
}

// The second Connect must fail the first connection's requests itself: the silent peer would never
// answer them, and their callbacks would otherwise hang on a socket that is being replaced.
TEST_F(IngameClientTest, ConnectingAgainOverAnOpenSocketLetsTheOldRequestsGo) {
    peer.Load({{"default", {{"silent", true}}}});
    ASSERT_TRUE(Connect());
    Answer<ActionResult> pending;
    client->KillEnemy(pending.Callback());
    ASSERT_TRUE(Connect());
    EXPECT_EQ(pending.calls, 1);
    EXPECT_EQ(pending.result, nullptr);
    EXPECT_TRUE(client->PendingRequests().empty());
    // The peer learns of the close in its own time, so its log is polled until it shows two
    // connections with just one still open. That proves the old socket was closed and not merely
    // forgotten.
    EXPECT_TRUE(peer.WaitFor([](const json& log) {
        int open = 0;
        for (const json& c : log.at("connections")) open += c.at("closedAt").is_null() ? 1 : 0;
        return log.at("connections").size() == 2 && open == 1;
    }));
}

// The same call does three different things depending on the state, so the order of the steps
// matters: each one leaves the client in the state the next one needs.
TEST_F(IngameClientTest, CloseByState) {
    // Unconnected: nothing; Closed: a reconnect; open: the socket closes.
    client->Close();
    EXPECT_EQ(client->State(), IngameClientStates::Unconnected);
    EXPECT_EQ(client->ReconnectTryCount, 0);

    peer.Load(json::object());
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(client->InternetCheckEnabled());
    client->Close();
    ASSERT_TRUE(StepUntil([&] { return client->State() == IngameClientStates::Closed; }));
    // Closing an open socket on purpose starts no reconnect. Only the second Close, made once the
    // state is Closed, counts an attempt.
    EXPECT_EQ(client->ReconnectTryCount, 0);
    client->Close();
    EXPECT_EQ(client->ReconnectTryCount, 1) << "the reconnect cycle counted an attempt";

    // Leaving the room: a later Close does nothing.
    ASSERT_TRUE(Connect());
    // The callback is empty, and the flag reaches the server as waiting = 1.
    client->LeftRoom({}, true);
    EXPECT_EQ(client->State(), IngameClientStates::Unconnected);
    client->Close();
    EXPECT_EQ(client->State(), IngameClientStates::Unconnected);
    // The state is Unconnected as soon as LeftRoom returns, but the request must still get out, so
    // the peer is asked whether it arrived.
    ASSERT_TRUE(peer.WaitForRequests(1));
    EXPECT_EQ(peer.Requests().back().at("prm"), json({{"waiting", 1}}));
}

TEST_F(IngameClientTest, ASocketErrorEndsTheConnectWaitAndReconnectsUnlessOneIsUnderWay) {
    for (bool reconnecting : {false, true}) {
        SCOPED_TRACE(reconnecting);
        // Both fields are set again on each pass because the first one leaves them changed: a
        // count of 1 and a reconnect under way.
        client->ReconnectTryCount = 0;
        client->isReconnecting = reconnecting;
        bool called = false;
        client->Connect("ws://127.0.0.1:1/battle/ws", [&] { called = true; });
        // The callback means that the wait is over, not that the socket is open: it runs here
        // after a failed connect. That is why the fixture's Connect also checks the state.
        ASSERT_TRUE(StepUntil([&] { return called; }));
        EXPECT_EQ(client->State(), IngameClientStates::Closed);
        EXPECT_NE(client->Exception(), nullptr);
        // A reconnect under way is only ended; else the cycle starts one.
        EXPECT_EQ(client->ReconnectTryCount, reconnecting ? 0 : 1);
        // The flag flips in both cases. From false it becomes true because a cycle has begun; from
        // true it becomes false because the attempt under way has ended.
        EXPECT_EQ(client->isReconnecting, !reconnecting);
    }
}

TEST_F(IngameClientTest, AConnectThatDoesNotFinishInTimeEndsInABoxAndTheSocketGoes) {
    // Registered as the global message box, the recorder receives what the client shows and lets
    // the test press its button later.
    auto* box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
    client->gameObject()->AddComponent<Ingame_Socket>();
    // The reference turns false once the object is destroyed. The plain client pointer gives no
    // such sign and must not be used after that point.
    const pf::Ref<pf::SceneObject> object(client->gameObject());
    bool called = false;
    Lines log;
    client->Connect(server->wsUrl("/wspeer/case/silent"), [&] { called = true; });
    // Five seconds of frame time, counted on every second frame.
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }, 10.0));
    // Unlike a socket error, a time-out does not run the caller's callback; the message box takes
    // its place.
    EXPECT_FALSE(called);
    EXPECT_EQ(std::count_if(log.Texts().begin(), log.Texts().end(),
                            [](const std::string& l) { return l.rfind("==========[WaitingConnect.while] ", 0) == 0; }),
              1)
        << "once for the wait, not every second frame of it";
    EXPECT_EQ(client->State(), IngameClientStates::Closed);
    // The text says that the server cannot be reached, and the title below means "Notice".
    EXPECT_EQ(box->Last().message, "서버에 접속할 수 없습니다");
    EXPECT_EQ(box->Last().title, "알림");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    EXPECT_TRUE(StepUntil([&] { return !object; }, 3.0)); // destroyed 1 s later
    // Pressing OK is what leads back to the start scene, and it still works after the socket's
    // object has gone.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_TRUE(StepUntil([] { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene); }));
}

// The silent peer keeps ids from being cleared by replies. When the queue is full, one more send
// pushes out the oldest id: the size stays the same and the front moves from 1 to 2.
TEST_F(IngameClientTest, TheIdQueueIsBounded) {
    peer.Load({{"default", {{"silent", true}}}});
    ASSERT_TRUE(Connect());
    for (std::size_t i = 0; i < IngameClient::MaxQueuedIds; ++i) client->Send("ping", pf::JsonValue::Object());
    EXPECT_EQ(client->GetQueueCount(), IngameClient::MaxQueuedIds);
    EXPECT_EQ(client->GetIdNumber(), 1);
    client->Send("ping", pf::JsonValue::Object());
    EXPECT_EQ(client->GetQueueCount(), IngameClient::MaxQueuedIds);
    EXPECT_EQ(client->GetIdNumber(), 2);
}

TEST_F(IngameClientTest, SeatAndRoomKeysStayOutOfTheLog) {
    // Answering the join also pushes a roomInfo notice with keys of its own, so the log is checked
    // for both directions, sent and received.
    peer.Load({{"methods",
                {{"joinMatchedRoom",
                  {{"push", json::array({{{"mtd", "roomInfo"},
                                          {"prm", {{"battleSeatKey", "S3AT-BACK"}, {"roomKey", "R00M-BACK"}}}}})}}}}}});
    ASSERT_TRUE(Connect());
    Lines log;
    Answer<Duskwarden::Model::JoinMatchedRoomResult> joined;
    client->JoinMatchedRoom(5, "R00M-KEY", "S3AT-KEY", joined.Callback());
    ASSERT_TRUE(StepUntil([&] { return joined.calls == 1 && client->GetNoticeCount() == 1; }));
    const auto lines = log.Texts();
    // The two lines that could have carried the keys must be there at all; with an empty log the
    // search below would pass without proving anything.
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("joinMatchedRoom") != std::string::npos; }));
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("[RecvNotification] roomInfo") == 0; }));
    for (const std::string& line : lines)
        for (const char* secret : {"S3AT-KEY", "R00M-KEY", "S3AT-BACK", "R00M-BACK"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    // The peer got them all the same.
    ASSERT_TRUE(peer.WaitForRequests(1));
    // Keys are left out of the log line only; the request itself must carry them unchanged.
    EXPECT_EQ(peer.Requests()[0].at("prm").at("battleSeatKey"), "S3AT-KEY");
}

TEST_F(IngameClientTest, ARefusedFrameLeavesItsCloseCauseInTheLog) {
    // A header announcing 2 GiB, then a peer that reads nothing: the client's close
    // frame goes unanswered, and the line of the socket's end still names the cause.
    client->isReconnecting = true; // the end alone, without a reconnect cycle
    Lines log;
    bool called = false;
    client->Connect(server->wsUrl("/wspeer/raw?send=827f0000000080000000&after=hold"), [&] { called = true; });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    // Every frame moves the clock by the close time-out, so it passes once the close is out.
    ASSERT_TRUE(StepUntil([&] {
        clock.Advance(pf::TimeSpan::FromMilliseconds(Tolvane::WebSocket::WebSocket::DefaultCloseTimeout));
        for (const auto& line : log.Errors())
            if (line.rfind("[IngameClient.OnError] ", 0) == 0) return true;
        return false;
    }));
    const auto errors = log.Errors();
    // The whole line is compared: the error has to give the code and reason of the client's own
    // close, not just the time-out that followed.
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "[IngameClient.OnError] Closing timed out: the close 1009 \"TooLarge\" sent got no answer"),
              errors.end());
    EXPECT_EQ(client->State(), IngameClientStates::Closed);

    // A peer that answers the close: the end is clean, and its line still has the code.
    const std::size_t savedFrameCap = Tolvane::WebSocket::WebSocketFrame::MaxMessageBytes;
    // With the cap at 1000, the text of 2000 characters is refused as too large without a huge
    // frame being sent. TearDown does not restore this cap, so the test does.
    Tolvane::WebSocket::WebSocketFrame::MaxMessageBytes = 1000;
    peer.Load(json::object());
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(peer.Push({{"text", std::string(2000, 'a')}}));
    const std::string cleanLine = "[IngameClinet.OnClose] wasClean: True, code: 1009, reason: TooLarge";
    // The outcome is kept and checked only after the cap is back, so a missing line does not leave
    // the small cap to later tests.
    const bool logged = StepUntil([&] {
        const auto& texts = log.Texts();
        return std::find(texts.begin(), texts.end(), cleanLine) != texts.end();
    });
    Tolvane::WebSocket::WebSocketFrame::MaxMessageBytes = savedFrameCap;
    EXPECT_TRUE(logged);
}

} // namespace

namespace {

// Needs no server, so it makes its own engine and does not use the fixture. The order counts: the
// engine comes first, and the battle connection is registered before the template assets are
// loaded and the socket is created.
TEST(IngameClientSocketObjectTest, TheBattleSocketObjectCarriesTheClientBesideTheFacade) {
    pf::Engine engine;
    dwtest::StartInEmptyScene();
    RegisterBattleConnection();
    dwtest::LoadTemplateAssetsFromRegistry();
    Ingame_Socket* facade = ZuNetworkManager::Instance().CreateSocket("Battle 1");
    ASSERT_NE(facade, nullptr);
    IngameClient* client = facade->gameObject()->GetComponent<IngameClient>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->State(), IngameClientStates::Unconnected);
    // Creating the object uses up no id, so 0 means none given yet and the first request will get
    // 1.
    EXPECT_EQ(client->LastRequestId(), 0);
}

} // namespace
