// The match against computer players end to end, the client binary against
// the development server: from the lobby's game-ready screen the single-play
// tab, the single match, a room asked for the AI mode, a computer player
// invited into it, the start, the count from 3 and the battle scene.
//
// The run keeps a paced manual clock (--speed), as the other match roads
// do: the sockets' replies take real milliseconds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

constexpr const char* kSinglePlayE2ESpeed = "6";
// A safety net only: the run stops itself when the battle scene loads.
constexpr long kSinglePlayE2EFrames = 6000;

// Each tap waits for the mark of the mode check before it, so that a late
// answer of one check cannot take back the next choice; the start waits for
// the computer player's card, as a start alone is refused.
const std::string kIntoTheAiRoom = "tap Btn_GameReady when log LobbyData Request - Complete; tap UIL_Tab_03;"
                                   "tap Btn_Single when shows Btn_Tutorial/Sprite_Selected;"
                                   "tap Btn_Main_01 when shows Btn_Single/Sprite_Selected;"
                                   "tap Button_InviteAI when shows Button_InviteAI;"
                                   "tap Button_Start when shows Grid_User/UIL_GameWaiting_Item/Label_UserName"
                                   " reading Bot Kestrel";

class SinglePlayE2E : public e2e::RoadTest {};

TEST_F(SinglePlayE2E, TheSingleMatchOpensARoomWithAComputerPlayerAndLoadsTheBattle) {
    StartServer();
    dwtest::BattlePeer peer(*server);
    peer.LoadSample("ai-room");
    std::vector<std::string> args = {"--server", Root(), "--data",  data.path(), "--speed",  kSinglePlayE2ESpeed,
                                     "--steps",  "-v",   "--view",  "every:30",  "--until",  "scene=Ingame",
                                     "--frames", std::to_string(kSinglePlayE2EFrames)};
    args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
    args.insert(args.end(), {"--script-steps", kIntoTheAiRoom});
    ClientProcess client(args);
    EXPECT_TRUE(client.WaitFor("script: step 6 tap Button_Start", 60)) << client.out();
    EXPECT_TRUE(client.WaitFor(": scene Ingame #2", 60)) << client.out();
    client.Finish(60);

    // The room is asked for in the AI mode (12), as its host, with no mode
    // check of its own.
    const json requests = json::parse(Requests());
    bool created = false;
    bool checkedAi = false;
    for (const json& r : requests) {
        const std::string path = r.value("path", "");
        if (path == "/ingame/create/12") {
            created = true;
            EXPECT_EQ(r["body"]["ht"], true);
        }
        checkedAi |= path.find("/gameplay/check/") == 0 && path.size() > 3 && path.substr(path.size() - 3) == "/12";
    }
    EXPECT_TRUE(created) << requests.dump();
    EXPECT_TRUE(checkedAi) << "the single match's button checks the mode";

    // The room is made, the computer player asked for, the room started.
    std::vector<std::string> methods;
    for (const std::string& m : peer.RequestMethods())
        if (m != "ping") methods.push_back(m);
    ASSERT_GE(methods.size(), 3u) << peer.Log().dump();
    EXPECT_EQ(methods[0], "createRoom");
    EXPECT_EQ(methods[1], "requestAi");
    EXPECT_EQ(methods[2], "startRoom");
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();

    const std::vector<std::string> counts = {"The game is starting... 3\"", "The game is starting... 2\"",
                                             "The game is starting... 1\"", ": scene Ingame #2"};
    std::vector<std::string> seen;
    std::size_t at = 0;
    for (const std::string& text : counts) {
        at = client.out().find(text, at);
        if (at == std::string::npos) break;
        seen.push_back(text);
    }
    EXPECT_EQ(seen, counts) << client.out();
}

} // namespace
