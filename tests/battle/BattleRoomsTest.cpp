// The rooms before a battle, against the development server's room paths
// and its battle peer: the REST request each room operation makes, with the
// battle options as body and the keys as single path segments, the room
// request on the battle socket, the waiting room, and what is done inside a
// room.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/records/BattleOptionParam.h"
#include "data/records/BroadcastRecords.h"
#include "data/records/IngameServerInfo.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/ReadyRoomApi.h"
#include "platform/lib/Json.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "tests/battle/RoomsFixture.h"

namespace {

using namespace Duskwarden::Model;
using json = nlohmann::json;

// The seat key of content/rooms/serverInfo.json.
const std::string Seat = "SEAT/k?ey%1";
// Room keys and a password a path could misread.
const std::vector<std::string> Keys = {"R/oom-7", "R?oom=7&x", "R%oom%2F7", "../R00m7", ".."};
// Put into a path unescaped, the slashes would split it, the question mark would start a query and
// the percent sign would start an escape.
const std::string Pass = "P/a?s%s../";

BattleOptionParam Options() {
    BattleOptionParam options;
    options.perkIds = std::vector<std::int32_t>{11, 12};
    options.SetLocation("GO").SetHost(true);
    return options;
}

class BattleRoomsTest : public dwtest::RoomsFixture {
protected:
    // Gives the peer a good reply for every way into a room. An entry in methods replaces the
    // whole reply of the same name and leaves the others: passing only joinRoom with a cod makes
    // that one request fail. It has to be a JSON object, since update() throws on anything else.
    void LoadRooms(json methods = json::object()) {
        json all = {{"createRoom", RoomReply("createRoom.json")},
                    {"createOpenRoom", RoomReply("createRoom.json")},
                    {"joinRoom", RoomReply("joinRoom.json")},
                    {"joinOpenRoom", RoomReply("joinRoom.json")},
                    {"joinMatchedRoom", RoomReply("joinMatchedRoom.json")}};
        all.update(methods);
        peer.Load({{"methods", all}});
    }
    // The REST requests noted since `from` on a room path.
    json LastRoomRequest() const {
        // Stays null when no noted request has a rawPath. A later match overwrites an earlier one,
        // so the result is the newest room request.
        json last;
        for (const json& r : RestRequests())
            if (r.contains("rawPath")) last = r;
        return last;
    }
    // No log line holds the secret, raw or escaped.
    void ExpectNotLogged(const std::string& secret) {
        // Both forms are searched because a key such as "R/oom-7" could be logged with its slash
        // escaped, which the raw search would miss. The secret must not be empty: an empty string
        // is found in every line.
        for (const std::string& line : Lines()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
            EXPECT_EQ(line.find(ApiConstants::PathSegment(secret)), std::string::npos) << line;
        }
    }
    // Reads the recorded calls, so a test that enters several rooms has to clear them in between,
    // or the entry of the last room makes this true at once.
    bool InWaitingRoom() const { return Called("waitStatus 1"); }
};

// --- The room operations: REST path and body, then the room request ---

TEST_F(BattleRoomsTest, EachRoomOperationPostsTheOptionsToItsPathAndAsksTheBattlePeer) {
    // One room operation and what it should cause: first the REST request, described by method,
    // path, args and body, then the request on the battle socket, described by roomRequest and
    // params.
    struct Row {
        const char* name;
        std::function<void(Ingame_Socket&, const std::string& key)> run;
        const char* method;
        std::function<std::string(const std::string& key)> path; // as decoded by the server
        std::function<std::vector<std::string>(const std::string& key)> args;
        bool body;
        const char* roomRequest;
        // Only the fields a row lists are compared, so a request may carry more than these.
        std::function<json(const std::string& key)> params;
    };
    const BattleOptionParam options = Options();
    const json optionsJson = json::parse(pf::ToJson(options));
    // The rows' lambdas hold options by reference, so it is declared before them. The mode numbers
    // expected in the paths and params are 10 for HIDDEN, 41 for TEAM_PRIVATE and 60 for TUTORIAL.
    const std::vector<Row> rows = {
        {"CreatePrivateRoom", [&](Ingame_Socket& f, const std::string&) { f.CreatePrivateRoom(options, PlayMode::HIDDEN); },
         "POST", [](const std::string&) { return "/ingame/create/10"; },
         [](const std::string&) { return std::vector<std::string>{"10"}; }, true, "createRoom",
         [](const std::string&) { return json{{"battleSeatKey", Seat}, {"battleMode", 10}}; }},
        {"JoinPrivateRoom",
         [&](Ingame_Socket& f, const std::string& key) { f.JoinPrivateRoom(options, key, PlayMode::TEAM_PRIVATE); },
         "POST", [](const std::string& key) { return "/ingame/join/41/" + key; },
         [](const std::string& key) { return std::vector<std::string>{"41", key}; }, true, "joinRoom",
         [](const std::string& key) { return json{{"roomKey", key}, {"battleSeatKey", Seat}}; }},
        {"JoinScenario", [](Ingame_Socket& f, const std::string&) { f.JoinScenario(7, PlayMode::TUTORIAL); }, "GET",
         [](const std::string&) { return "/scenario/7/start"; },
         [](const std::string&) { return std::vector<std::string>{"7"}; }, false, "createRoom",
         [](const std::string&) { return json{{"battleSeatKey", Seat}, {"battleMode", 60}}; }},
        // The broadcast directory's open rooms: its REST request, then the facade with the server info.
        {"CreateReadyRoom",
         [&](Ingame_Socket& f, const std::string&) {
             // The reply arrives frames later, when the socket may already be gone. The Ref turns
             // false in that case, where a plain reference would dangle.
             const pf::Ref<Ingame_Socket> live(&f);
             ReadyRoomApi::RequestCreateReadyRoom(options, 10, [live](const IngameApi::IngameRequestResult& r) {
                 BroadcastReadyRoom room;
                 room.title = "Open room";
                 if (live) live.Get()->CreateReadyRoom(room, r.ingameServerInfo, PlayMode::HIDDEN, r.isChatRestricted);
             });
         },
         "POST", [](const std::string&) { return "/ingame/createOpen/10"; },
         [](const std::string&) { return std::vector<std::string>{"10"}; }, true, "createOpenRoom",
         [](const std::string&) { return json{{"battleSeatKey", Seat}}; }},
        {"JoinReadyRoom",
         [&](Ingame_Socket& f, const std::string& key) {
             const pf::Ref<Ingame_Socket> live(&f);
             // The callback captures key by value, because it runs after this lambda has returned
             // and its parameter may no longer exist.
             ReadyRoomApi::RequestJoinReadyRoom(options, 10, key, Pass,
                                                [live, key](const IngameApi::IngameRequestResult& r) {
                                                    if (live)
                                                        live.Get()->JoinReadyRoom(r.ingameServerInfo, key,
                                                                                  PlayMode::HIDDEN, r.isChatRestricted);
                                                });
         },
         "POST", [](const std::string& key) { return "/ingame/joinOpen/10/" + key + "/" + Pass; },
         [](const std::string& key) { return std::vector<std::string>{"10", key, Pass}; }, true, "joinOpenRoom",
         [](const std::string& key) { return json{{"battleSeatKey", Seat}, {"roomKey", key}}; }},
    };
    for (const Row& row : rows) {
        // Asks the row itself whether its path depends on the key. "/ingame/join/41/A" differs
        // from "/ingame/join/41/B", so that row runs with every key; "/ingame/create/10" stays the
        // same and runs once.
        const bool keyed = row.path("A") != row.path("B");
        for (const std::string& key : keyed ? Keys : std::vector<std::string>{"unused"}) {
            SCOPED_TRACE(std::string(row.name) + " with key " + key);
            LoadRooms();
            // Without this, the waitStatus entry of the round before would end the wait below
            // immediately.
            calls.clear();
            ASSERT_NE(MakeFacade(), nullptr);
            row.run(*facade, key);
            ASSERT_TRUE(StepUntil([&] { return InWaitingRoom(); }));

            const json rest = LastRoomRequest();
            EXPECT_EQ(rest["method"], row.method);
            // The path is compared as the server decoded it, so an escaped key has to come back
            // exactly as it was given.
            EXPECT_EQ(rest["path"], row.path(key));
            // The args show where the server split the path. "R/oom-7" must be one argument and
            // not two, and "R%oom%2F7" must be decoded once, not twice into a slash.
            EXPECT_EQ(rest["args"], json(row.args(key))) << "each key stays one segment: " << rest["rawPath"];
            // A raw question mark would begin a query string and cut the key short, so it may
            // appear only in its escaped form.
            EXPECT_EQ(rest["rawPath"].get<std::string>().find('?'), std::string::npos);
            if (row.body) {
                EXPECT_EQ(rest["body"], optionsJson);
            }

            const std::vector<json> asked = Received(row.roomRequest);
            // Exactly one, so an operation that asked the battle peer twice fails here as well.
            ASSERT_EQ(asked.size(), 1u);
            const json params = row.params(key);
            for (const auto& [name, value] : params.items()) EXPECT_EQ(asked[0]["prm"][name], value) << name;

            ExpectNotLogged(Seat);
            // The key ".." is skipped because two dots turn up in ordinary log text, and "unused"
            // never reaches a request.
            if (keyed && key.size() > 2) ExpectNotLogged(key);
            ExpectNotLogged(Pass);
            // The socket is taken down and given a frame to go, so that the next round starts with
            // a new one.
            facade->DestroySocket(0);
            engine.Step(0.016f);
        }
    }
}

// The options name GO, but the body's location list must hold SG alone: the region of the
// invitation takes the place of the one in the options.
TEST_F(BattleRoomsTest, AnInvitedPlayerJoinsInTheRegionOfTheInvitation) {
    LoadRooms();
    // Both the invited flag and the region are set before the join, as the request body is made
    // from them.
    ZuPlayerInfo::Instance()->p_Invited = true;
    ZuPlayerInfo::Instance()->p_invitationRegion = std::string("SG");
    MakeFacade()->JoinPrivateRoom(Options(), "ROOM-1", PlayMode::HIDDEN);
    ASSERT_TRUE(StepUntil([&] { return InWaitingRoom(); }));
    EXPECT_EQ(LastRoomRequest()["body"]["tll"], json({"SG"}));
}

// --- The waiting room ---

TEST_F(BattleRoomsTest, ACreatedRoomShowsItsHostAsOwnerAndStartsThePingAndThePump) {
    LoadRooms();
    MakeFacade()->CreatePrivateRoom(Options(), PlayMode::TEAM_PRIVATE);
    // Checked before any frame has run, so the loading screen must come up within the call itself,
    // not with the first reply.
    EXPECT_TRUE(loading->showing);
    ASSERT_TRUE(StepUntil([&] { return InWaitingRoom(); }));
    // The order is part of the check: chat, owner and users are set before the waiting room's
    // status, and the room code comes last. In "owner 1 Ash 502" the parts are the flag, the nick
    // and the user number.
    EXPECT_EQ(calls, (std::vector<std::string>{"blockChat 1", "owner 1 Ash 502", "users 2 team 0", "waitStatus 1",
                                               "roomCode ROOM-77"}));
    EXPECT_FALSE(loading->showing);
    EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, "ROOM-77");
    EXPECT_TRUE(facade->IsStartedFromLobby());
    EXPECT_TRUE(facade->p_isPingScheduled());
    EXPECT_NE(facade->notification(), nullptr);
    EXPECT_EQ(Client()->State(), IngameClientStates::Connected);
}

// The nick decides. With an observer nick the observer is shown; without one the owner is, even if
// an observer number was sent. A member who is not marked as host is not taken for the owner.
TEST_F(BattleRoomsTest, WhoIsShownAsTheRoomsOwner) {
    const std::int64_t own = userNum;
    struct Case {
        const char* name;
        json reply;
        // In "owner 1  0" the two spaces enclose an empty nick, followed by user number 0.
        std::string shown;
        bool isObserver;
    };
    const std::vector<Case> cases = {
        {"no members", {{"roomKey", "K"}}, "owner 1  0", false},
        {"members, none hosting", {{"roomKey", "K"}, {"characters", {{{"unm", 5}, {"unn", "Moss"}}}}}, "owner 1  0",
         false},
        {"another player observes",
         {{"roomKey", "K"}, {"observerNickName", "Eye"}, {"observerUserNum", 77}},
         "observer 1 Eye 77", false},
        {"the player observes",
         {{"roomKey", "K"}, {"observerNickName", "Me"}, {"observerUserNum", own}},
         "observer 1 Me " + std::to_string(own), true},
        {"a number without a nick", {{"roomKey", "K"}, {"observerUserNum", own}}, "owner 1  0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's reply becomes the result of createRoom, so every case enters by the same
        // operation and differs only in what the battle peer says.
        peer.Load({{"methods", {{"createRoom", {{"rst", c.reply}}}}}});
        calls.clear();
        MakeFacade()->CreatePrivateRoom(Options(), PlayMode::HIDDEN);
        ASSERT_TRUE(StepUntil([&] { return InWaitingRoom(); }));
        EXPECT_TRUE(Called(c.shown)) << ::testing::PrintToString(calls);
        // The same rule asked directly: true only when there is a nick and the number is the
        // player's own. Missing fields are read as an empty nick and 0.
        EXPECT_EQ(Ingame_Socket::SetObserver(c.reply.value("observerNickName", ""), c.reply.value("observerUserNum", 0)),
                  c.isObserver);
        facade->DestroySocket(0);
        engine.Step(0.016f);
    }
}

TEST_F(BattleRoomsTest, ATutorialRoomStartsAtOnceWithoutTheWaitingRoom) {
    peer.Load({{"methods", {{"createTutorialRoom", RoomReply("createRoom.json")}}}});
    MakeFacade();
    // The server info is filled in by hand, as this operation takes it from its caller and needs
    // no REST request for it.
    IngameServerInfo info;
    info.address = peer.Address();
    info.battleSeatKey = "seat-t";
    facade->CreateTutorialRoom(PlayMode::TUTORIAL, info);
    // The start must follow without anyone pressing a button. Its room key, ROOM-77, can only come
    // from the reply to createTutorialRoom.
    ASSERT_TRUE(StepUntilReceived("startRoom"));
    EXPECT_EQ(Received("createTutorialRoom")[0]["prm"], json({{"battleSeatKey", "seat-t"}, {"battleMode", 60}}));
    EXPECT_EQ(Received("startRoom")[0]["prm"], json({{"roomKey", "ROOM-77"}}));
    // Waiting for the logged answer makes the two checks below meaningful: by then a waiting room
    // would have been shown.
    ASSERT_TRUE(StepUntil([&] { return Logged("[StartRoom] Success"); }));
    EXPECT_FALSE(InWaitingRoom());
    EXPECT_FALSE(loading->showing);

    calls.clear();
    // Without server info the call ends in a log line. No frame is run before the checks, so
    // nothing may have been started on the connection.
    MakeFacade()->CreateTutorialRoom(PlayMode::TUTORIAL, std::nullopt);
    EXPECT_TRUE(Logged("IngameServerInfo is null."));
    EXPECT_EQ(Client()->State(), IngameClientStates::Unconnected);
}

// --- Failures ---

TEST_F(BattleRoomsTest, ARefusedJoinShowsWhyAndConnectsNowhere) {
    // The key selects which refusal the REST server gives. key_text says whether the message shown
    // was looked up in the game's texts or is the server's own string.
    struct Case {
        const char* key;
        ZuE_MESSAGE_BOX_TYPE type;
        std::string message;
        bool key_text;
    };
    // A full room has a text of its own; for GONE-ROOM the string CANNOT_FIND_GAME_ROOM is shown
    // as it came.
    const Case cases[] = {
        {"FULL-ROOM", ZuE_MESSAGE_BOX_TYPE::OK, "대기방이 가득 찼습니다", true},
        {"GONE-ROOM", ZuE_MESSAGE_BOX_TYPE::OK, "CANNOT_FIND_GAME_ROOM", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LoadRooms();
        box->shown.clear();
        // Raised beforehand so that the check below proves the refusal lowers it; a flag that was
        // never up would prove nothing.
        loading->showing = true; // the caller's
        MakeFacade()->JoinPrivateRoom(Options(), c.key, PlayMode::HIDDEN);
        ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
        EXPECT_EQ(box->Last().message, c.message);
        EXPECT_EQ(box->Last().fromGameText(), c.key_text);
        EXPECT_EQ(box->Last().title, "실패");
        EXPECT_EQ(box->Last().type, c.type);
        EXPECT_FALSE(loading->showing);
        // The refusal comes from the REST request, before any server address is known, so the
        // battle peer must not have been contacted.
        EXPECT_EQ(peer.Connections(), 0);
        EXPECT_EQ(Client()->State(), IngameClientStates::Unconnected);
    }
}

// The request itself succeeds here but brings no server info. It has to end like a refusal, with a
// box, the loading screen gone and no connection.
TEST_F(BattleRoomsTest, AJoinReplyWithoutItsRecordIsAnErrorNotAConnection) {
    LoadRooms();
    loading->showing = true;
    MakeFacade()->JoinPrivateRoom(Options(), "EMPTY-REPLY", PlayMode::HIDDEN);
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().title, "실패");
    EXPECT_FALSE(loading->showing);
    EXPECT_EQ(peer.Connections(), 0);
    EXPECT_FALSE(InWaitingRoom());
}

TEST_F(BattleRoomsTest, ARefusedRoomRequestClosesTheClientAndShowsNoWaitingRoom) {
    // Only the battle peer's joinRoom is refused; the REST join before it still succeeds, so the
    // connection is open when the refusal arrives.
    LoadRooms({{"joinRoom", {{"cod", 4114}, {"msg", "no room"}}}});
    MakeFacade()->JoinPrivateRoom(Options(), "ROOM-1", PlayMode::HIDDEN);
    ASSERT_TRUE(StepUntilReceived("joinRoom"));
    // Client() may be null once the socket has closed, so it is tested before its state is read,
    // on every poll.
    ASSERT_TRUE(StepUntil([&] { return Client() && Client()->State() != IngameClientStates::Connected; }));
    EXPECT_FALSE(InWaitingRoom());
    EXPECT_FALSE(loading->showing);
    EXPECT_EQ(facade->notification(), nullptr) << "no pump for a room never entered";
}

TEST_F(BattleRoomsTest, AnUnreachableBattleServerShowsTheConnectBoxAndRemovesTheSocket) {
    MakeFacade();
    // Keeps watch on the object without keeping it alive, so the test can see when it has been
    // removed.
    const pf::Ref<Ingame_Socket> live(facade);
    IngameServerInfo info;
    info.address = "ws://127.0.0.1:9/battle/ws"; // nobody listens there
    facade->JoinReadyRoom(info, "ROOM-1", PlayMode::HIDDEN, false);
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "서버에 접속할 수 없습니다");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    // The socket goes some frames after the box appears, so this is a wait of its own and not a
    // plain check.
    ASSERT_TRUE(StepUntil([&] { return !live; }));
    EXPECT_TRUE(Called("tutorialOff"));

    // A ready room whose server info names no address.
    box->shown.clear();
    // No frame is run before the check: with no address to try, the box has to be shown within the
    // call.
    MakeFacade()->JoinReadyRoom(IngameServerInfo{}, "ROOM-1", PlayMode::HIDDEN, false);
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->Last().message, "서버에 접속할 수 없습니다");
}

// --- Matched rooms ---

TEST_F(BattleRoomsTest, AMatchedTeamRoomTellsTheMatchingStripAndFillsTheTeam) {
    LoadRooms();
    MakeFacade()->JoinMatchedRoom(false, userNum, "M/ROOM?1", peer.Address(), "S/EAT?1");
    // A matched room does not go through the waiting room, so InWaitingRoom() would never become
    // true. The notification component marks the end of the join.
    ASSERT_TRUE(StepUntil([&] { return facade->notification() != nullptr; }));
    // The key and the seat travel in a JSON message here and not in a path, so they must arrive
    // unescaped.
    EXPECT_EQ(Received("joinMatchedRoom")[0]["prm"],
              json({{"userNum", userNum}, {"roomKey", "M/ROOM?1"}, {"battleSeatKey", "S/EAT?1"}}));
    // These are all the calls expected: the strip is told first, then the users are listed for
    // team 2. An owner or status entry would fail the comparison.
    EXPECT_EQ(calls, (std::vector<std::string>{"matchingSuccess", "users 2 team 2"}));
    EXPECT_TRUE(facade->IsStartedFromLobby());
    EXPECT_TRUE(facade->p_isPingScheduled());
    ExpectNotLogged("M/ROOM?1");
    ExpectNotLogged("S/EAT?1");
}

TEST_F(BattleRoomsTest, AFailedMatchedJoinClearsTheScenariosAndKeepsTheClientOpen) {
    LoadRooms({{"joinMatchedRoom", {{"cod", 4114}}}});
    MakeFacade()->JoinMatchedRoom(true, userNum, "room", peer.Address(), "seat");
    ASSERT_TRUE(StepUntil([&] { return Called("scenarioClear"); }));
    // Unlike a refused joinRoom, which closes the client, a refused matched join leaves the
    // connection open, so notices can still arrive on it.
    EXPECT_EQ(Client()->State(), IngameClientStates::Connected);
    EXPECT_EQ(facade->notification(), nullptr);
}

TEST_F(BattleRoomsTest, NoticesAfterAFailedJoinReachTheSoloReceiverInArrivalOrder) {
    LoadRooms({{"joinMatchedRoom", {{"cod", 4114}}}});
    MakeFacade()->JoinMatchedRoom(true, userNum, "room", peer.Address(), "seat");
    ASSERT_TRUE(StepUntil([&] { return Called("scenarioClear"); }));
    ASSERT_EQ(facade->notification(), nullptr);
    // The refused join has shown a box of its own, so the boxes already there are counted and left
    // out of the titles compared later.
    const std::size_t before = box->shown.size(); // the refusal's own box
    // Builds the list afresh on each call, which lets the waits below see boxes added while frames
    // run.
    const auto titles = [&] {
        std::vector<std::string> seen;
        for (std::size_t i = before; i < box->shown.size(); ++i) seen.push_back(box->shown[i].title);
        return seen;
    };

    // Both notices go out in a single push, so the order of the boxes depends on how the queue is
    // worked off and not on the network.
    ASSERT_TRUE(peer.Push(json::array(
        {{{"mtd", "exception"}, {"prm", {{"msg", "first"}}}}, {{"mtd", "exception"}, {"prm", {{"msg", "second"}}}}})));
    ASSERT_TRUE(StepUntil([&] { return titles().size() >= 2; }));
    EXPECT_EQ(titles(), (std::vector<std::string>{"[Noti] first", "[Noti] second"}));
    // The notice's own msg goes into the title; the message is a fixed text, the same for each
    // exception.
    EXPECT_EQ(box->Last().message, "게임 서버와 접속이 끊겼습니다.");
    // Nothing is left waiting, so the notices were consumed and not just read.
    EXPECT_EQ(Client()->GetNoticeCount(), 0u);
    // It was null right after the failed join, so the receiver was made when the notices came in.
    ASSERT_NE(facade->notification(), nullptr);
    // typeid compares the exact class, so a class derived from this one would fail here, where a
    // dynamic_cast would accept it.
    EXPECT_EQ(typeid(*facade->notification()), typeid(Ingame_Socket_Notification)) << "the solo receiver";

    // Later notices go to the same receiver: none is added beside it.
    ASSERT_TRUE(peer.Push({{"mtd", "exception"}, {"prm", {{"msg", "third"}}}}));
    ASSERT_TRUE(StepUntil([&] { return titles().size() >= 3; }));
    EXPECT_EQ(titles().back(), "[Noti] third");
    // Counts the components on the object, because a second receiver would compete for the same
    // notices even if the titles came out right.
    EXPECT_EQ(facade->gameObject()->GetComponents<Ingame_Socket_Notification>().size(), 1u);
}

// --- Inside a room ---

TEST_F(BattleRoomsTest, RoomRequestsAnswerTheirCallersOnSuccessAndOnFailure) {
    struct Outcome {
        std::vector<std::string> calls;
    };
    // One request on an open connection. run sends it and lets its callback write into the list it
    // is given; onSuccess and onFailure are what the screens and that callback should have
    // recorded.
    struct Row {
        const char* method;
        std::function<void(Ingame_Socket&, std::vector<std::string>&)> run;
        // The result of a successful answer. The refused run ignores it and replies with a cod
        // instead.
        json rst;
        std::vector<std::string> onSuccess;
        std::vector<std::string> onFailure;
    };
    const std::vector<Row> rows = {
        {"changeTeam",
         [](Ingame_Socket& f, std::vector<std::string>&) {
             TeamFormationInfo teams;
             teams.redUserNum = {1, 2};
             teams.blueUserNum = {3};
             f.ChangeTeam(teams);
         },
         json::object(), {}, {}},
        {"startRoom", [](Ingame_Socket& f, std::vector<std::string>&) { f.StartRoom("K"); }, json::object(), {},
         {"startButtons 0"}},
        {"StartMatching", [](Ingame_Socket& f, std::vector<std::string>&) { f.StartMatching("K"); }, json::object(),
         {}, {"startButtons 0"}},
        {"requestAi",
         [](Ingame_Socket& f, std::vector<std::string>& got) {
             f.JoinAi([&got](bool ok) { got.push_back(ok ? "ai true" : "ai false"); });
         },
         json::object(), {"ai true"}, {"ai false"}},
        {"changeCharacter",
         [](Ingame_Socket& f, std::vector<std::string>& got) {
             f.ChangeEnterCharacter(1, 2, 3, 4, true, 5, 6, 7, [&got] { got.push_back("changed"); });
         },
         {{"isChanged", true}}, {"changed"}, {}},
        {"reloadMatchingTeams",
         [](Ingame_Socket& f, std::vector<std::string>& got) {
             // On a refusal the callback still runs, with a null pointer, so a caller has to test
             // it before use.
             f.ReloadMathingTeamCharacters([&got](std::shared_ptr<ReloadTeamResult> r) {
                 got.push_back(r ? "team " + std::to_string(r->myTeamNumber) : "team none");
             });
         },
         {{"myTeamNumber", 2}}, {"team 2"}, {"team none"}},
        {"ready2Start",
         [](Ingame_Socket& f, std::vector<std::string>& got) {
             // In contrast to JoinAi, a refused TeamReady does not call back at all, hence the
             // empty failure list. The same holds for TeamReadyStatus.
             f.TeamReady([&got](bool started) { got.push_back(started ? "started" : "not started"); });
         },
         {{"wasStarted", true}}, {"started"}, {}},
        {"teamReadyStatus",
         [](Ingame_Socket& f, std::vector<std::string>& got) {
             // The reply's keys are strings, "501" and "502", and become the numeric user numbers
             // of the map.
             f.TeamReadyStatus([&got](const std::map<std::int64_t, bool>& s) {
                 got.push_back("ready " + std::to_string(s.size()));
             });
         },
         {{"teamReadyStatus", {{"501", true}, {"502", false}}}}, {"ready 2"}, {}},
    };
    for (const Row& row : rows) {
        for (bool success : {true, false}) {
            SCOPED_TRACE(std::string(row.method) + (success ? " answered" : " refused"));
            // Only the method under test gets a reply, and it is loaded before the facade
            // connects.
            peer.Load({{"methods", {{row.method, success ? json{{"rst", row.rst}} : json{{"cod", 4114}}}}}});
            MakeFacade();
            bool connected = false;
            // Connects without entering a room, so the calls recorded afterwards come from the
            // request alone.
            facade->ConnectBattle(peer.Address(), [&] { connected = true; });
            ASSERT_TRUE(StepUntil([&] { return connected; }));
            // Whatever the connecting recorded is dropped here, so that the lists compared below
            // start empty.
            calls.clear();
            box->shown.clear();
            // The callbacks hold this list by reference. It is new for each run and stays alive
            // until the request has been answered.
            std::vector<std::string> got;
            row.run(*facade, got);
            // An empty pending list means the reply was handled, which also works for requests
            // that have no callback to wait for.
            ASSERT_TRUE(StepUntil([&] { return Client()->PendingRequests().empty(); }));
            // One more frame gives a late or second callback the chance to show up.
            engine.Step(0.016f);
            ASSERT_EQ(Received(row.method).size(), 1u);
            // The screens' calls are put before the callback's entries, whatever their real order
            // was, so this comparison says nothing about the order between the two.
            std::vector<std::string> seen = calls;
            seen.insert(seen.end(), got.begin(), got.end());
            // A refused character change shows its box and never calls back,
            // not even once the box is answered.
            if (!success && std::string(row.method) == "changeCharacter") {
                ASSERT_FALSE(box->shown.empty());
                EXPECT_EQ(box->shown[0].message, "캐릭터 변경에 실패했습니다.");
                // The box may come without a handler. If it has one, answering OK must still not
                // reach the caller's callback.
                if (box->shown[0].handler) box->shown[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
                EXPECT_TRUE(got.empty());
                continue;
            }
            EXPECT_EQ(seen, success ? row.onSuccess : row.onFailure);
            EXPECT_FALSE(loading->showing);
        }
    }
}

// Three bans are tried and one may arrive: the first has no connection and the second has no nick.
TEST_F(BattleRoomsTest, ABanGoesOnlyWithANickOnAnOpenConnection) {
    peer.Load(json::object());
    MakeFacade();
    facade->UserBan("Moss"); // not connected yet
    bool connected = false;
    facade->ConnectBattle(peer.Address(), [&] { connected = true; });
    ASSERT_TRUE(StepUntil([&] { return connected; }));
    facade->UserBan("");
    facade->UserBan("Ash");
    ASSERT_TRUE(StepUntilReceived("userBan"));
    // A further frame, so that a wrongly sent ban would have time to arrive before the count.
    engine.Step(0.016f);
    const std::vector<json> bans = Received("userBan");
    ASSERT_EQ(bans.size(), 1u);
    // The name matters as much as the count: finding "Moss" here would mean the early ban was
    // queued and sent on connecting.
    EXPECT_EQ(bans[0]["prm"], json({{"banUserNick", "Ash"}}));
}

TEST_F(BattleRoomsTest, WithoutABattleClientTheReadyRequestsSendNothingAndNeverCallBack) {
    MakeFacade();
    // From here on there is no client, so both requests below have nothing to send on.
    facade->CloseSocket();
    // The peer serves the whole suite: count only what this test connects.
    const int connectionsBefore = peer.Connections();
    bool called = false;
    facade->TeamReady([&](bool) { called = true; });
    facade->TeamReadyStatus([&](const std::map<std::int64_t, bool>&) { called = true; });
    // Several frames are run because a callback or a new connection could also come later than the
    // call.
    for (int i = 0; i < 10; ++i) engine.Step(0.016f);
    EXPECT_FALSE(called);
    // The requests must not open a connection of their own to get an answer.
    EXPECT_EQ(peer.Connections(), connectionsBefore);
}

} // namespace
