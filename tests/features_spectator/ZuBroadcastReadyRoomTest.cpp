// The ready rooms of the broadcast directory against the development server
// and its battle peer: the open-room list and its event, the creation and the
// entry (the REST request with the battle options, then the battle socket
// that creates or joins the room), and what a refusal or a reply without a
// battle server leaves behind. Passwords and keys never reach the log.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "core/app/ZuNetworkManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/HttpTransport.h"
#include "tests/support/BattleRoomTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"

namespace {

using Duskwarden::Model::PlayMode;
using json = nlohmann::json;

// A private room's password and key as a path could misread them.
const std::string kReadyRoomPassword = "pa/ss?w%rd../";
// It is also the second key of the stock room list, so the list test fails if this value and the
// served list drift apart.
const std::string kReadyRoomKey = "OPEN/2?x";
// The seat key of content/rooms/serverInfo.json and the listed room's password
// of content/rooms/openRooms.json.
const std::string kReadyRoomSeat = "SEAT/k?ey%1";
// Only searched for in the log. If it no longer matched the served list, that check would pass
// without testing anything.
const std::string kReadyRoomListedPassword = "s3cret/pw?";

// Each test drives the manager through real replies: REST calls go to the development server,
// battle calls to the scripted peer. The server's switches, the manager and the battle socket
// outlive a single call, so the fixture and the looped tests put them back between uses.
class ZuBroadcastReadyRoomTest : public dwtest::BattleRoomTest {
protected:
    void SetUp() override {
        BattleRoomTest::SetUp();
        peer.Load({{"methods",
                    {{"createOpenRoom", {{"rstFile", "battle/rooms/createRoom.json"}}},
                     {"joinOpenRoom", {{"rstFile", "battle/rooms/joinRoom.json"}}}}}});
        // An empty object selects the stock list of two rooms, which is not the same as a null
        // list: that one makes a reply without any list.
        dwtest::DevControl(*server, "/_dev/broadcast/openRooms", "{}");
    }
    // The battle socket's template, as the resource manager would load it.
    void FillSlots() override {
        dwtest::LoadTemplateAssetsFromRegistry();
    }
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/broadcast/openRooms", "{}");
        dwtest::DevControl(*server, "/_dev/rooms/bareAddress", R"({"on": false})");
        // The socket goes while the engine can still run a frame, and only then does the base
        // class take its parts down.
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->DestroySocket(0);
        engine.Step(0.016f);
        BattleRoomTest::TearDown();
    }

    // The last REST request noted on a room path (rooms.py notes the raw path).
    json LastRoomRequest() const {
        // Later entries overwrite earlier ones, so the newest room request wins. The result stays
        // null when there was none, and callers index it as an object, so they first wait for
        // something that follows the request.
        json last;
        for (const json& r : json::parse(pf::HttpGetSync(server->url("/_dev/requests")).body))
            if (r.contains("rawPath")) last = r;
        return last;
    }
    // A running total, not a count per call: tests take it before an action and compare
    // afterwards. Entries without a path read as empty and are skipped.
    int OpenRoomListRequests() const {
        int n = 0;
        for (const json& r : json::parse(pf::HttpGetSync(server->url("/_dev/requests")).body))
            if (r.value("path", "") == "/broadcast/openRoomList") ++n;
        return n;
    }
    // No log line holds the secret, raw or escaped.
    void ExpectNotLogged(const std::string& secret) const {
        // Both forms are needed because a join carries the key and the password in its URL, where
        // a search for the raw text would miss the escaped one.
        for (const std::string& line : Lines()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
            EXPECT_EQ(line.find(ApiConstants::PathSegment(secret)), std::string::npos) << line;
        }
    }
    // Looked up at every use, since some tests reset the instance between rounds and a kept
    // reference would point at the old one.
    static ZuBroadcastManager& Manager() { return ZuBroadcastManager::Instance(); }
};

// --- the open-room list ---

TEST_F(ZuBroadcastReadyRoomTest, AListReplyReplacesTheListObjectAndOnlyAReplyWithAListRaisesTheEvent) {
    // Counts over all rounds and is never reset: 1 after the stock list, still 1 after the null
    // list, then 2 and 3.
    int raised = 0;
    Manager().OnUpdate.Add([&] { ++raised; });
    struct Case {
        const char* switchBody;
        std::vector<std::string> keys; // the list held afterwards
        int raisedAfter;
    };
    // The order matters, as each round starts from the list the one before left. The null round
    // expects the two stock keys only because the first round loaded them. An empty list is still
    // a list, so it clears the rooms and raises the event.
    const std::vector<Case> cases = {
        {"{}", {"OPEN-1", kReadyRoomKey}, 1},
        {R"({"rooms": null})", {"OPEN-1", kReadyRoomKey}, 1}, // no list in the reply: the old one stays
        {R"({"rooms": []})", {}, 2},
        {R"({"rooms": [{"rky": "K-1", "ttl": "late"}]})", {"K-1"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switchBody);
        dwtest::DevControl(*server, "/_dev/broadcast/openRooms", c.switchBody);
        // The shared pointer keeps the old list object alive and the copy records its contents. In
        // the empty-list round the held list has 2 rooms; clearing it in place instead of
        // replacing it would drop it to 0 and fail the size check below.
        const std::shared_ptr<ZuBroadcastManager::ReadyRoomList> held = Manager().p_readyRoomList();
        const std::vector<Duskwarden::Model::BroadcastReadyRoom> before = *held;
        const int requests = OpenRoomListRequests();
        Manager().ReadyRoomListAll();
        // The server notes a request before its reply is handled, so the count alone would end the
        // wait too early. The loading screen going away marks the end of the call.
        ASSERT_TRUE(StepUntil([&] { return OpenRoomListRequests() > requests && !loading->showing; }));
        EXPECT_EQ(raised, c.raisedAfter);
        std::vector<std::string> keys;
        for (const auto& room : *Manager().p_readyRoomList()) keys.push_back(room.roomKey);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(Manager().p_readyRoomEmpty(), c.keys.empty());
        EXPECT_EQ(held->size(), before.size()) << "a view holding the old list keeps its rooms";
    }
    EXPECT_TRUE(Logged("[BroadcastManager.ReadyRoomListAll] res is Null"));
    ExpectNotLogged(kReadyRoomListedPassword);
}

TEST_F(ZuBroadcastReadyRoomTest, TheDelayedListRunsItsCallbackFirstAndAsksOnlyOnceTheDelayHasPassed) {
    struct Case {
        float delay;
        bool showLoading;
        int quietSteps; // quarter-second frames after the first during which nothing is asked
    };
    for (const Case c : {Case{0.0f, false, 0}, Case{1.0f, true, 3}}) {
        SCOPED_TRACE(c.delay);
        // Cleared by hand so that the check after the call sees only what this round's showLoading
        // did.
        loading->showing = false;
        const int requests = OpenRoomListRequests();
        bool calledBack = false;
        int raised = 0;
        // The handler refers to a counter local to this round, so it is removed at the end of the
        // body, before the counter goes out of scope.
        const pf::EventToken token = Manager().OnUpdate.Add([&] { ++raised; });
        // The callback compares the request count at the moment it runs, so the flag becomes true
        // only if it ran and the list had not been asked for by then.
        Manager().ReadyRoomListAllDelay(c.delay, [&] { calledBack = OpenRoomListRequests() == requests; }, c.showLoading);
        EXPECT_TRUE(calledBack) << "at once, before the list is asked for";
        EXPECT_EQ(loading->showing, c.showLoading);
        // Even without a delay the list waits for the next frame.
        EXPECT_EQ(OpenRoomListRequests(), requests);
        // With a delay of 1 s the three frames reach 0.25, 0.5 and 0.75 s, all short of it. With
        // no delay the loop does not run.
        for (int i = 0; i < c.quietSteps; ++i) {
            engine.Step(0.25f);
            EXPECT_EQ(OpenRoomListRequests(), requests) << "after " << (i + 1) * 0.25f << " s";
        }
        ASSERT_TRUE(StepUntil([&] { return raised == 1; }));
        EXPECT_EQ(OpenRoomListRequests(), requests + 1);
        Manager().OnUpdate.Remove(token);
    }
}

// --- creating a room ---

TEST_F(ZuBroadcastReadyRoomTest, ACreatedRoomIsBoundAndCreatedOnTheBattleServerAsItsSettingsSay) {
    struct Case {
        bool hostObserver;
        PlayMode mode;
        std::map<std::int32_t, std::int32_t> prizes;
        bool enablePrize;
    };
    // The two rounds differ in every setting, so a value that is fixed or left over from the first
    // round fails in the second.
    const std::vector<Case> cases = {
        {true, PlayMode::HIDDEN, {{0, 300}, {1, 100}}, true},
        {false, PlayMode::TEAM_PRIVATE, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostObserver);
        // A fresh manager, so the bound room and the progress mark of the previous round cannot
        // satisfy this round's checks.
        ZuBroadcastManager::ResetInstanceForTests();
        peer.Load({{"methods", {{"createOpenRoom", {{"rstFile", "battle/rooms/createRoom.json"}}}}}});
        Manager().SetReadyRoomInfo("Friday cup", kReadyRoomPassword, c.hostObserver, c.mode, c.prizes, c.enablePrize);
        EXPECT_TRUE(Manager().p_createReadyRoom);
        Manager().RequestCreateReadyRoom();
        // The battle call is the last link of the chain, made with the seat key and address from
        // the REST reply. Once it has arrived, the REST request is certain to be in the server's
        // log.
        ASSERT_TRUE(StepUntilReceived("createOpenRoom"));

        const json rest = LastRoomRequest();
        // The mode travels as a number in the path. The body's "ht" is true here and false for a
        // join, while "uob" follows the host's observer choice.
        EXPECT_EQ(rest["path"], "/ingame/createOpen/" + std::to_string(static_cast<int>(c.mode)));
        EXPECT_EQ(rest["body"]["ht"], true);
        EXPECT_EQ(rest["body"]["uob"], c.hostObserver);

        // The key, the address and the seat key come from the server's side; the remaining fields
        // repeat what SetReadyRoomInfo was given, plus the player's number and nickname.
        const json room = Received("createOpenRoom").back()["prm"]["openRoomInfo"];
        EXPECT_EQ(room["rky"], "ROOM-1") << "the key the REST server gave";
        EXPECT_EQ(room["bsh"], peer.Address());
        EXPECT_EQ(room["ttl"], "Friday cup");
        EXPECT_EQ(room["pwd"], kReadyRoomPassword) << "the host sets the password on the battle server";
        EXPECT_EQ(room["hobs"], c.hostObserver);
        EXPECT_EQ(room["bmd"], static_cast<int>(c.mode));
        EXPECT_EQ(room["enpz"], c.enablePrize);
        EXPECT_EQ(room["pzm"].size(), c.prizes.size());
        EXPECT_EQ(room["hun"], userNum);
        EXPECT_EQ(room["hunk"], ZuPlayerInfo::Get().p_user()->nickname);
        EXPECT_EQ(Received("createOpenRoom").back()["prm"]["battleSeatKey"], kReadyRoomSeat);

        // Fatal, because the lines after it dereference the bound room.
        ASSERT_TRUE(Manager().p_bindJoinReadyRoom);
        EXPECT_EQ(Manager().p_bindJoinReadyRoom->title, "Friday cup");
        EXPECT_EQ(Manager().IsBindRoomPrize(), c.enablePrize);
        EXPECT_TRUE(Manager().IsReadyRoomProgress()) << "the flow stays marked until the waiting room ends it";
        EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, c.mode);
        EXPECT_EQ(Manager().p_bindJoinReadyRoom->roomKey, "ROOM-1");
        ASSERT_NE(Ingame_Socket::instance(), nullptr);
        EXPECT_EQ(Ingame_Socket::instance()->gameObject()->Name(), "Ingame_Socket_ReadyRoom");
        ExpectNotLogged(kReadyRoomPassword);
        ExpectNotLogged(kReadyRoomSeat);
        // Without this the next round could find the old socket and pass the instance check
        // without opening its own.
        Ingame_Socket::instance()->DestroySocket(0);
        engine.Step(0.016f);
    }
}

// --- joining a room ---

TEST_F(ZuBroadcastReadyRoomTest, AJoinSendsTheKeyAndThePasswordAsOneSegmentEachAndAnEmptyPasswordAsZero) {
    struct Case {
        std::string typed;
        std::string sent;
    };
    // An empty password would leave an empty path segment, so "0" stands in for it. White space
    // only decides whether the password counts as empty; it is not trimmed, which is why " a "
    // arrives with both spaces.
    const std::vector<Case> cases = {
        {"", "0"},
        {" \t ", "0"},
        {"\xE3\x80\x80", "0"}, // an ideographic space is white space too
        {kReadyRoomPassword, kReadyRoomPassword},
        {" a ", " a "},
    };
    for (const Case& c : cases) {
        // The brackets make a blank password visible in a failure message.
        SCOPED_TRACE("[" + c.typed + "]");
        peer.Load({{"methods", {{"joinOpenRoom", {{"rstFile", "battle/rooms/joinRoom.json"}}}}}});
        Manager().RequestJoinReadyRoom(PlayMode::HIDDEN, kReadyRoomKey, c.typed);
        ASSERT_TRUE(StepUntilReceived("joinOpenRoom"));

        const json rest = LastRoomRequest();
        // Exactly three arguments prove the escaping: an unescaped slash in "OPEN/2?x" would split
        // the key into two segments, and the question mark would start a query.
        EXPECT_EQ(rest["args"], json({"10", kReadyRoomKey, c.sent})) << rest["rawPath"];
        EXPECT_EQ(rest["body"]["ht"], false);
        EXPECT_EQ(rest["body"]["uob"], false);
        // The battle socket gets the key as plain JSON text, so here it must arrive unescaped.
        const json asked = Received("joinOpenRoom").back()["prm"];
        EXPECT_EQ(asked["roomKey"], kReadyRoomKey);
        EXPECT_EQ(asked["battleSeatKey"], kReadyRoomSeat);
        ASSERT_NE(Ingame_Socket::instance(), nullptr);
        EXPECT_EQ(Ingame_Socket::instance()->gameObject()->Name(), "Ingame_Socket_ReadyRoom");
        Ingame_Socket::instance()->DestroySocket(0);
        engine.Step(0.016f);
    }
    ExpectNotLogged(kReadyRoomKey);
    ExpectNotLogged(kReadyRoomPassword);
}

TEST_F(ZuBroadcastReadyRoomTest, AJoinOutsideTheMainLocationAsksOnlyForThatLocation) {
    const LocationType saved = ApiConstants::locatioType;
    ApiConstants::locatioType = LocationType::SG;
    Manager().RequestJoinReadyRoom(PlayMode::HIDDEN, "OPEN-1", "");
    // The result is kept instead of asserted at once: a failed ASSERT leaves the function, and the
    // changed global location would leak into later tests.
    const bool received = StepUntilReceived("joinOpenRoom");
    ApiConstants::locatioType = saved;
    ASSERT_TRUE(received);
    EXPECT_EQ(LastRoomRequest()["body"]["tll"], json({"SG"}));
}

// --- refusals ---

TEST_F(ZuBroadcastReadyRoomTest, ARefusalOrAReplyWithoutABattleServerShowsAnErrorBoxAndOpensNoSocket) {
    struct Case {
        const char* name;
        bool bareAddress;
        bool create;
        std::string roomKey;
        std::string message; // the box's text; empty: the text of a failed request
    };
    // The first two rounds use the server's switch to drop the battle server from the reply. In
    // the last two the switch is off and the room key itself selects the answer; only the full
    // room brings its own message text.
    const std::vector<Case> cases = {
        {"create, no server", true, true, "", ""},
        {"join, no server", true, false, "OPEN-1", ""},
        {"join, an empty reply", false, false, "EMPTY-REPLY", ""},
        {"join, a full room", false, false, "FULL-ROOM", "FULL_GAME_ROOM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are expected to survive a refusal, so without a reset they would carry over
        // and make the next round's progress check meaningless.
        ZuBroadcastManager::ResetInstanceForTests();
        // The wait below ends as soon as any box is recorded, so one left from the previous round
        // would end it at once.
        box->shown.clear();
        dwtest::DevControl(*server, "/_dev/rooms/bareAddress", c.bareAddress ? R"({"on": true})" : R"({"on": false})");
        const std::string keyBefore = ZuNetworkManager::Instance().secretRoomKey;
        if (c.create) {
            Manager().SetReadyRoomInfo("Cup", kReadyRoomPassword, false, PlayMode::HIDDEN, {}, false);
            Manager().RequestCreateReadyRoom();
        } else {
            // Creation is marked by SetReadyRoomInfo, but a join has no such step here, so the
            // test sets the flag itself.
            Manager().p_enterReadyRoom = true;
            Manager().RequestJoinReadyRoom(PlayMode::HIDDEN, c.roomKey, kReadyRoomPassword);
        }
        ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        EXPECT_EQ(box->Last().title, "실패");
        if (!c.message.empty()) {
            EXPECT_EQ(box->Last().message, c.message);
        } else {
            // The text holds a backslash followed by the letter n, two characters, not a line
            // break.
            EXPECT_EQ(box->Last().message, "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.");
        }
        EXPECT_FALSE(loading->showing);
        // Something that must not happen cannot be waited for, so half a second of frames gives a
        // late socket time to appear.
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        EXPECT_EQ(Ingame_Socket::instance(), nullptr) << "no battle socket";
        EXPECT_EQ(peer.Connections(), 0);
        EXPECT_TRUE(Manager().IsReadyRoomProgress()) << "the flags stay set";
        EXPECT_FALSE(Manager().p_bindJoinReadyRoom);
        EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, keyBefore);
    }
    ExpectNotLogged(kReadyRoomPassword);
}

} // namespace
