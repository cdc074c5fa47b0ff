// The two team roads end to end, the client binary against the development
// server's peers: a private team room that five players join, whose owner
// moves one of them to the other team before starting it, and a queued team
// match whose team pick ends in the versus reveal and the count from 8.
// Both end when the battle scene loads.
//
// The runs keep a paced manual clock (--speed), as the other match roads do:
// the sockets' replies take real milliseconds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

constexpr const char* kSpeed = "6";
// A safety net only: each run stops itself when the battle scene loads.
constexpr long kFrames = 6000;
const std::string kContent = std::string(DW_SOURCE_DIR) + "/content/";

// The team group of the game-ready screen. A mode's mark shows once the
// server has said the mode is open; the next tap waits for it, so a late
// answer for the mode before cannot take the choice back.
const std::string kIntoTheTeamGroup = "tap Btn_GameReady when log LobbyData Request - Complete; tap Btn_TeamGame;";

class TeamRoad : public e2e::RoadTest {
protected:
    // The server with the battle peer playing `battleScenario`, a file under
    // content/battle/scenarios/.
    void StartBattle(const std::string& battleScenario) {
        StartServer();
        peer = std::make_unique<dwtest::BattlePeer>(*server);
        peer->LoadSample(battleScenario);
    }
    std::vector<std::string> TeamArgs(const std::string& steps) const {
        std::vector<std::string> args = {"--server", Root(),  "--data",    data.path(), "--speed", kSpeed,
                                         "--steps",  "-v",    "--view",    "every:20",  "--until", "scene=Ingame",
                                         "--frames", std::to_string(kFrames)};
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        args.insert(args.end(), {"--script-steps", steps});
        return args;
    }
    // The requests the battle peer received, by "mtd", pings left out.
    std::vector<json> Received(const std::string& method) const {
        std::vector<json> out;
        for (const json& r : peer->Requests())
            if (r.value("mtd", "") == method) out.push_back(r);
        return out;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const std::string& m : peer->RequestMethods())
            if (m != "ping") out.push_back(m);
        return out;
    }
    // The texts that show in the output in this order, as far as they do.
    static std::vector<std::string> ShownInOrder(const std::string& out, const std::vector<std::string>& texts,
                                                 std::size_t from = 0) {
        std::vector<std::string> seen;
        for (const auto& t : texts) {
            from = out.find(t, from);
            if (from == std::string::npos) break;
            seen.push_back(t);
        }
        return seen;
    }
    // The first headless view printed after `from` in the output.
    static std::string ViewAfter(const std::string& out, std::size_t from) {
        static const std::string kHead = "--- view: frame ";
        const std::size_t at = out.find(kHead, from);
        if (at == std::string::npos) return {};
        return out.substr(at, out.find(kHead, at + kHead.size()) - at);
    }
    // The names on the cards of one team grid of a view, in child order.
    static std::vector<std::string> GridNames(const std::string& view, const std::string& grid) {
        std::vector<std::string> names;
        const std::size_t begin = view.find(grid + ": Grid");
        if (begin == std::string::npos) return names;
        const std::size_t end = view.find("Grid_", begin + grid.size());
        static const std::string kName = "Label_UserName: Label \"";
        for (std::size_t at = view.find(kName, begin); at != std::string::npos && at < end;
             at = view.find(kName, at + 1)) {
            const std::size_t first = at + kName.size();
            names.push_back(view.substr(first, view.find('"', first) - first));
        }
        return names;
    }
    static std::vector<std::string> Counts(int from) {
        std::vector<std::string> counts;
        for (int n = from; n >= 1; --n)
            counts.push_back("Label_WaitRoomState: Label \"게임이 시작됩니다... " + std::to_string(n) + "\"");
        counts.push_back(": scene Ingame #2");
        return counts;
    }

    std::unique_ptr<dwtest::BattlePeer> peer;
};

class TeamPrivateRoomE2E : public TeamRoad {};

// The guest (8001) makes the room and owns it; Moss and Reed join red, Ash,
// Fern and Sage blue. The owner opens the team edit and swaps Ash and Reed:
// Ash, the first blue card, goes red, which makes Reed, red's fourth member,
// its first card, and Reed goes blue. Closing the edit sends the server both
// lists; it answers the room with the teams, and the owner's start (six
// players, three red) brings the count from 3.
TEST_F(TeamPrivateRoomE2E, FiveJoinTheOwnersSwapReachesTheServerAndTheStartLoadsTheBattle) {
    StartBattle("team-private-fill");
    ClientProcess client(TeamArgs(kIntoTheTeamGroup +
                                  "tap Btn_TeamGame/Grid_Btns/Btn_PrivateMode when shows Btn_NormalMode/Sprite_Selected_Bg;"
                                  "tap Btn_Main_02 when shows Btn_PrivateMode/Sprite_Selected_Bg;"
                                  "tap Button_TeamSwap when log \"unn\":\"Sage\";"
                                  "tap Grid_BlueTeam/UIL_GameWaiting_Item/Team/Btn_ChangeTeam;"
                                  "tap Grid_RedTeam/UIL_GameWaiting_Item/Team/Btn_ChangeTeam;"
                                  "tap Button_TeamSwapComplete;"
                                  "tap Button_Start when log changeTeamUser"));
    EXPECT_EQ(client.Finish(60), 0) << client.out();
    const std::string& out = client.out();

    // The room's road on the socket, and the formation in the owner's list
    // order: the guest, Moss, Ash; Fern, Reed, Sage.
    const std::vector<std::string> road = {"createRoom", "changeTeam", "startRoom"};
    std::vector<std::string> methods = Methods();
    std::erase_if(methods, [&](const std::string& m) { return std::find(road.begin(), road.end(), m) == road.end(); });
    EXPECT_EQ(methods, road) << json(Methods()).dump();
    const auto create = Received("createRoom");
    ASSERT_EQ(create.size(), 1u);
    EXPECT_EQ(create[0]["prm"]["battleMode"], 41);
    const auto change = Received("changeTeam");
    ASSERT_EQ(change.size(), 1u) << out;
    EXPECT_EQ(change[0]["prm"]["teamFormationInfo"]["runm"], json({8001, 8102, 8103}));
    EXPECT_EQ(change[0]["prm"]["teamFormationInfo"]["bunm"], json({8104, 8105, 8106}));
    EXPECT_TRUE(peer->Log()["mismatches"].empty()) << peer->Log()["mismatches"].dump();

    // The cards as the server's answer laid them, by team in list order;
    // the nickname's markup shown as text.
    const std::size_t started = out.find("script: step 9 tap Button_Start");
    ASSERT_NE(started, std::string::npos) << out;
    const std::string after = ViewAfter(out, started);
    EXPECT_EQ(GridNames(after, "Grid_RedTeam"), (std::vector<std::string>{"dev", "Moss", "[[]ff0000]Ash"})) << after;
    EXPECT_EQ(GridNames(after, "Grid_BlueTeam"), (std::vector<std::string>{"Fern", "Reed", "Sage"})) << after;
    EXPECT_EQ(after.find("Button_TeamSwapComplete"), std::string::npos) << "the edit is closed\n" << after;

    const auto counts = Counts(3);
    EXPECT_EQ(ShownInOrder(out, counts, started), counts) << out;
}

} // namespace
