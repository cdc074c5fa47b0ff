// The development server's battle peer as the client's battle tests meet
// it: the client's WebSocket on loopback, the peer steered and read through
// the test helper, and the sample records read by the client's own records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/model/BattleNotifications.h"
#include "data/model/FightRecords.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/RoomResults.h"
#include "data/model/WorldRecords.h"
#include "data/records/ServiceRecords.h"
#include "net/api/BattleApi.h"
#include "net/websocket/WebSocket.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/Gzip.h"
#include "platform/lib/Json.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/RealTimeSteps.h"

using Tolvane::WebSocket::Bytes;
using Tolvane::WebSocket::WebSocket;
using Tolvane::WebSocket::WebSocketStates;
using Tolvane::WebSocket::WebSocketStatusCodes;

namespace {

// Reads a whole file below the source tree's content folder. A file that cannot be opened gives an
// empty string and no error, so a wrong path first shows in whatever the caller does with the
// text.
std::string ContentFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Ties one peer, one client socket and one engine to each test. What the socket receives is
// gathered in the fields below, and the tests step the engine until those fields hold what they
// wait for.
class BattlePeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        // The echo is a global setting, so it is turned off here for one test and has to be turned
        // on again in TearDown.
        pf::SetLogEcho(false);
        peer = std::make_unique<dwtest::BattlePeer>(*server);
        Connect();
    }
    void TearDown() override {
        // The handlers capture this fixture and write to its frames and close fields. Those are
        // declared after the socket and would be destroyed before it, so the socket is dropped
        // here first.
        ws.reset();
        pf::SetLogEcho(true);
    }

    // A fresh socket to the peer, whose frames land in `frames` (binary ones inflated).
    void Connect() {
        // The handlers are attached before the socket is opened, so no early frame is lost. The
        // frames are not cleared, so after a reconnect the new ones follow those of the old
        // socket.
        ws = std::make_unique<WebSocket>();
        ws->OnMessage.Add([this](WebSocket*, const std::string& text) { frames.push_back(text); });
        ws->OnBinary.Add([this](WebSocket*, const Bytes& data) {
            // Inflated frames join the same list as text ones, which keeps the order of arrival;
            // the counter is what tells that a frame came as binary.
            frames.push_back(pf::Gzip::Decompress(std::span<const std::uint8_t>(data.data(), data.size())));
            binaries++;
        });
        ws->OnClose.Add([this](WebSocket*, bool, WebSocketStatusCodes code, const std::string& reason) {
            closeCode = static_cast<int>(code);
            closeReason = reason;
        });
    }
    bool Open() {
        // Zero stands for "not closed yet". Clearing it here lets a test wait for the close of
        // this connection without seeing the code of the last one.
        closeCode = 0;
        return ws->Open(peer->Address()) && StepUntil([&] { return ws->State() == WebSocketStates::Open; });
    }
    // Real sockets need real time: frames of the engine with short sleeps between.
    bool StepUntil(const std::function<bool()>& done) {
        return dwtest::StepUntilReal(engine, done, 5);
    }
    // Throws when the frame has not arrived or is not JSON, so wait for the frame count before
    // calling it.
    nlohmann::json Frame(std::size_t i) const { return nlohmann::json::parse(frames.at(i)); }

    pf::Engine engine;
    std::unique_ptr<dwtest::BattlePeer> peer;
    std::unique_ptr<WebSocket> ws;
    std::vector<std::string> frames;
    int binaries = 0;
    int closeCode = 0;
    std::string closeReason;
};

TEST_F(BattlePeerTest, SampleScenarioAnswersTheJoinAndPushesTheStartWithTheSampleRecord) {
    // Loaded before the socket opens, so the scenario is in place when the join arrives.
    peer->LoadSample("solo-start");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ws->Send(R"({"mtd":"joinMatchedRoom","rid":1,"tme":0,"prm":{"userNum":3,"roomKey":"r","battleSeatKey":"s"}})"));
    // One request brings two frames: the reply to the join, then the pushed start.
    ASSERT_TRUE(StepUntil([&] { return frames.size() == 2; }));
    EXPECT_EQ(Frame(0)["rid"], 1);
    EXPECT_EQ(Frame(0)["cod"], 200);
    const nlohmann::json start = Frame(1);
    ASSERT_EQ(start["mtd"], "startGame");

    // The record the client builds its session from reads the sample whole.
    const auto info = pf::FromJson<Duskwarden::Model::MyInfoData>(start["prm"].dump());
    // The checks below dereference this optional, so the test has to stop here if it is empty.
    ASSERT_TRUE(info.fieldCharacter.has_value());
    EXPECT_EQ(info.fieldCharacter->userNickname, "Wren");
    EXPECT_EQ(info.fieldType, 23);
    EXPECT_EQ(info.mode, 20);
    ASSERT_EQ(info.allInformations.size(), 2u);
    EXPECT_EQ(info.allInformations[1].userNickname, "Ash");
    // Both value() and at() throw when something is absent, so a sample without these items fails
    // the test and is never read out of bounds.
    EXPECT_EQ(info.fieldCharacter->inventory.value().FieldItems.at(0).item, 401101);
    EXPECT_EQ(info.fieldCharacter->equipments.value().equips.at(8).item, 101101);

    // Read from the peer's side: it shows that the join arrived exactly once and with its seat key
    // intact.
    const auto requests = peer->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["prm"]["battleSeatKey"], "s");
}

TEST_F(BattlePeerTest, RewardSampleReadsAsTheRewardReply) {
    const auto reward = pf::FromJson<BattleApi::BattleRewardResult>(ContentFile("battle/battleReward.json"));
    EXPECT_EQ(reward.battleResult.showRank, 2);
    EXPECT_EQ(reward.battleResult.carnivBattleTenCount, 1);
    // Compared as an optional, because a field that is absent would otherwise look like one that
    // is present and false.
    EXPECT_EQ(reward.battleResult.serverCheckTime, std::optional<bool>(false));
}

TEST_F(BattlePeerTest, SampleNoticesReadAsTheirRecords) {
    using namespace Duskwarden::Model;
    // A sample file paired with a check that parses its text as one record type and looks for a
    // value known to be in the sample. Since each row has its own type, the parsing sits inside
    // the check.
    struct Case {
        const char* file;
        std::function<bool(const std::string&)> reads;
    };
    const Case cases[] = {
        {"readyGame", [](const std::string& t) { return !pf::FromJson<StartWaitngTime>(t).startInstant; }},
        {"userJoin", [](const std::string& t) { return pf::FromJson<ChangeCharacter>(t).character.value().userNickname == "Moss"; }},
        {"userLeft", [](const std::string& t) { return pf::FromJson<ChangeCharacter>(t).character.value().userNickname == "Ash"; }},
        {"userChat", [](const std::string& t) { return pf::FromJson<ChatModel>(t).userNick == "Moss"; }},
        {"exception", [](const std::string& t) { return pf::FromJson<ExceptionResult>(t).msg == "room closed"; }},
        {"systemShutdown", [](const std::string& t) { return pf::FromJson<SystemShutDownInfo>(t).enemySkinType == 201; }},
        {"gameInfo", [](const std::string& t) {
             return pf::FromJson<GameInfoResult>(t).gameInfoType == GameInfoType::RANDOM_ITEM_DROP;
         }},
        {"inGameSupplies", [](const std::string& t) { return pf::FromJson<SupplyInfo>(t).itemList.at(0).itemId == 401101; }},
        {"restrictField", [](const std::string& t) {
             const auto r = pf::FromJson<RestrictFieldInfo>(t);
             // The ability is tested for presence before its health is read; the order of these
             // conditions matters.
             return r.restrictionFieldStep == 2 && r.characterAbility && r.characterAbility->health == 650 &&
                    r.remainRestrictionCounts.at(21) == 2;
         }},
        {"deadOther", [](const std::string& t) {
             const auto d = pf::FromJson<DeathInfoClass>(t);
             // The two death samples differ in where the reason sits. For another player's death
             // it is absent at the top and present in the entry for that death; for the player's
             // own death it is at the top.
             return !d.deadReasonResult && d.deathInformations.at(0).nickname == "Ash" &&
                    d.deathInformations[0].deadReasonResult.value().type == DeadReasonResult::Type::Damage;
         }},
        {"deadMine", [](const std::string& t) {
             const auto d = pf::FromJson<DeathInfoClass>(t);
             return d.deadReasonResult && d.deadReasonResult->killerNickName == "Moss";
         }},
        {"win", [](const std::string& t) { return pf::FromJson<GameEndNotice>(t).userNick == "Wren"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(c.reads(ContentFile(std::string("battle/notices/") + c.file + ".json")));
    }
}

TEST_F(BattlePeerTest, EverySampleScenarioIsAccepted) {
    int count = 0;
    for (const auto& f : std::filesystem::directory_iterator(std::string(DW_SOURCE_DIR) + "/content/battle/scenarios")) {
        SCOPED_TRACE(f.path().string());
        // The name passed on is the file name without folder and extension, the same form as
        // "solo-start" above.
        EXPECT_NO_THROW(peer->LoadSample(f.path().stem().string()));
        ++count;
    }
    // Without this an empty folder would pass, since the loop would have checked nothing.
    EXPECT_GT(count, 0);
}

TEST_F(BattlePeerTest, PushesOnCommandReachTheSocketTextAndGzip) {
    // An empty scenario, so the two frames counted below come from the pushes alone.
    peer->Load(nlohmann::json::object());
    ASSERT_TRUE(Open());
    // The client can see its socket as open before the peer has logged the connection. Pushing
    // earlier could find nobody to send to.
    ASSERT_TRUE(peer->WaitFor([](const nlohmann::json& log) { return log["connections"].size() == 1; }));
    ASSERT_TRUE(peer->Push({{"mtd", "gameInfo"}, {"prm", {{"a", 1}}}, {"tme", 77}}));
    // A push takes a single message or an array of them, and the gzip flag belongs to the one
    // message.
    ASSERT_TRUE(peer->Push(nlohmann::json::array({{{"mtd", "win"}, {"gzip", true}}})));
    ASSERT_TRUE(StepUntil([&] { return frames.size() == 2; }));
    // Compared as parsed values, so key order does not matter but a missing or added key does.
    EXPECT_EQ(Frame(0), nlohmann::json::parse(R"({"mtd":"gameInfo","tme":77,"prm":{"a":1}})"));
    EXPECT_EQ(Frame(1)["mtd"], "win");
    // Only the flagged message travelled as a binary frame; the handler had inflated it, which is
    // why its method could be read like the other's.
    EXPECT_EQ(binaries, 1);
}

TEST_F(BattlePeerTest, DroppedClientComesBackOnANewConnection) {
    // Two answers for the same method, used in turn: the first ping gets time 1 and the second
    // gets time 2.
    peer->Load({{"methods", {{"ping", nlohmann::json::array({{{"tme", 1}}, {{"tme", 2}}})}}}});
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ws->Send(R"({"mtd":"ping","rid":1,"tme":0,"prm":{}})"));
    ASSERT_TRUE(StepUntil([&] { return frames.size() == 1; }));
    ASSERT_TRUE(peer->Drop({{"code", 4001}, {"reason", "go away"}}));
    // The close reaches the handler only while the engine steps.
    ASSERT_TRUE(StepUntil([&] { return closeCode != 0; }));
    EXPECT_EQ(closeCode, 4001);
    EXPECT_EQ(closeReason, "go away");
    EXPECT_FALSE(peer->Drop({}));  // nothing open any more

    // Replaces the closed socket and attaches the handlers to the new one.
    Connect();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ws->Send(R"({"mtd":"ping","rid":2,"tme":0,"prm":{}})"));
    ASSERT_TRUE(peer->WaitForRequests(2));
    // The first ping's reply is still in the list, so the second reply makes two. Its time of 2
    // shows that the peer's place in the list of answers outlived the connection.
    ASSERT_TRUE(StepUntil([&] { return frames.size() == 2; }));
    EXPECT_EQ(Frame(1)["tme"], 2);
    // The total counts the dropped connection too, while the open count holds only the new one.
    EXPECT_EQ(peer->Connections(), 2);
    EXPECT_EQ(peer->OpenConnections(), 1);
    EXPECT_EQ(peer->RequestMethods(), (std::vector<std::string>{"ping", "ping"}));
}

TEST_F(BattlePeerTest, RefusedScenarioNamesTheReason) {
    // Caught by hand because the message matters as well as the type. An exception of another type
    // leaves the test and fails it.
    try {
        peer->Load({{"methods", {{"a", {{"rstFile", "../devserver/devserver.py"}}}}}});
        FAIL() << "the peer took a scenario reaching outside its content folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("outside the content folder"), std::string::npos) << e.what();
    }
}

} // namespace
