// The two team roads end to end, the client binary against the development
// server's peers: a private team room that five players join, whose owner
// swaps two of them between the teams before starting it, and a queued team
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

constexpr const char* kTeamRoomSpeed = "6";
// A safety net only: each run stops itself when the battle scene loads.
constexpr long kTeamRoomFrames = 6000;

// The team group of the game-ready screen, which chooses its normal mode.
// A mode's mark shows once the server has said the mode is open; the taps
// after this wait for it, so that the late answer of one mode's check
// cannot take back the choice of the next.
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
    // The same, with the matchmaking peer playing `matchingScenario`, a file
    // under content/matching/scenarios/.
    void StartQueue(const std::string& battleScenario, const std::string& matchingScenario) {
        StartBattle(battleScenario);
        matching = std::make_unique<dwtest::BattlePeer>(*server, "matching");
        matching->LoadSample(matchingScenario);
    }
    std::vector<std::string> TeamArgs(const std::string& steps) const {
        std::vector<std::string> args = {"--server", Root(),  "--data",    data.path(), "--speed", kTeamRoomSpeed,
                                         "--steps",  "-v",    "--view",    "every:20",  "--until", "scene=Ingame",
                                         "--frames", std::to_string(kTeamRoomFrames)};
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
            counts.push_back("Label_WaitRoomState: Label \"The game is starting... " + std::to_string(n) + "\"");
        counts.push_back(": scene Ingame #2");
        return counts;
    }

    // The headless views printed from `from` on, each from its head to the next.
    static std::vector<std::string> ViewsFrom(const std::string& out, std::size_t from) {
        std::vector<std::string> views;
        for (std::string view = ViewAfter(out, from); !view.empty(); view = ViewAfter(out, from)) {
            from = out.find(view, from) + view.size();
            views.push_back(std::move(view));
        }
        return views;
    }

    std::unique_ptr<dwtest::BattlePeer> peer;
    std::unique_ptr<dwtest::BattlePeer> matching;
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
                                  "tap Button_TeamSwap when shows Grid_BlueTeam/UIL_GameWaiting_Item/Label_UserName"
                                  " reading Sage;"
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
    // the nickname's markup shown as text. Read in the view of the count's
    // first second: the start tap follows the answer's arrival, which the
    // room may not have taken in yet, while the count follows the server's
    // start, which came after the answer on the same socket.
    const std::size_t started = out.find("script: step 9 tap Button_Start");
    ASSERT_NE(started, std::string::npos) << out;
    const std::size_t counting = out.find(Counts(3).front(), started);
    ASSERT_NE(counting, std::string::npos) << out;
    const std::string after = ViewAfter(out, out.rfind("--- view: frame ", counting));
    EXPECT_EQ(GridNames(after, "Grid_RedTeam"), (std::vector<std::string>{"dev", "Moss", "[[]ff0000]Ash"})) << after;
    EXPECT_EQ(GridNames(after, "Grid_BlueTeam"), (std::vector<std::string>{"Fern", "Reed", "Sage"})) << after;
    EXPECT_EQ(after.find("Button_TeamSwapComplete"), std::string::npos) << "the edit is closed\n" << after;

    const auto counts = Counts(3);
    EXPECT_EQ(ShownInOrder(out, counts, started), counts) << out;
}

class TeamQueuedMatchE2E : public TeamRoad {
protected:
    // The team group's start button (team normal mode) into the queue.
    static std::string IntoTheQueue() {
        return kIntoTheTeamGroup + "tap Btn_Main_01 when shows Btn_NormalMode/Sprite_Selected_Bg;";
    }
};

// The plain team match: the start makes a prepare room on the matchmaking
// peer, which starts at once without another tap, and the match found
// opens the team pick. The two scripted mates pick their characters and
// Moss is ready. The player taps a character not owned (nothing is sent),
// the own Zividu, the skin tab, a skin not owned (nothing) and the owned
// one, each pick waiting for the server's word, and then ready, which the
// server answers with the whole team ready. The server's start then moves the room to its reveal:
// the six players of the reloaded teams, red first, one card after another,
// the versus stamp, and the count from 8 before the battle scene.
TEST_F(TeamQueuedMatchE2E, PicksAndReadyAreSentTheMatesPicksShowAndTheRevealCountsFromEight) {
    StartQueue("team-queue", "team-queue");
    const std::string character = "tap ScrollView_Character/Grid/UIL_GameWaiting_TeamRoom_Character_Item(Clone)";
    const std::string skin = "tap ScrollView_Skin/Grid/UIL_GameWaiting_TeamRoom_Skin_Item(Clone)";
    // The first tap waits for the pick's count to show its 30 s, the own pick
    // for Moss's ready mark: the log of a notice's arrival comes before the
    // screen has taken it in.
    const std::string countShown = "Label_RemainTime reading Game starts in 30s";
    ClientProcess client(TeamArgs(IntoTheQueue() + character + "4 when shows " + countShown + ";" + character +
                                  "0 when shows Player_02/Ready;" + "tap Tab_Skin when log Character Class = 1;" +
                                  skin + "1;" + skin + "0;" + "tap Button_Ready when log changedTeamCharacter;" +
                                  "view when shows Label_RemainTime reading The game will start soon"));
    EXPECT_EQ(client.Finish(60), 0) << client.out();
    const std::string& out = client.out();

    // The prepare room is made for the team mode and started at once.
    std::vector<std::string> queue;
    for (const json& r : matching->Requests())
        if (r.value("mtd", "") != "Ping") queue.push_back(r.value("mtd", ""));
    EXPECT_EQ(queue, (std::vector<std::string>{"PrepareMatching", "StartMatching"}));
    json prepare;
    for (const json& r : matching->Requests())
        if (r.value("mtd", "") == "PrepareMatching") prepare = r;
    EXPECT_EQ(prepare.value("/prm/matchingParam/battleMode"_json_pointer, 0), 40) << prepare.dump();

    // The battle peer: the join, the ready flags, the two picks the server
    // took, the ready and the reload; the skins asked for the picked class.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"joinMatchedRoom", "teamReadyStatus", "changeCharacter",
                                                   "changeCharacter", "ready2Start", "reloadMatchingTeams"}));
    const json picks = peer->Log()["picks"];
    ASSERT_EQ(picks.size(), 2u) << picks.dump();
    for (const json& pick : picks) {
        EXPECT_EQ(pick["userNumber"], 8001) << pick.dump();
        EXPECT_EQ(pick["characterClass"], 1) << pick.dump();
        EXPECT_EQ(pick["grade"], 4) << pick.dump();
        EXPECT_EQ(pick["skinType"], 101) << pick.dump();
        EXPECT_EQ(pick["isActiveLive2d"], false) << pick.dump();
    }
    EXPECT_NE(Requests().find("\"/characters/1/skins\""), std::string::npos) << Requests();
    EXPECT_TRUE(peer->Log()["mismatches"].empty()) << peer->Log()["mismatches"].dump();

    // The pick once the whole team is ready, in the view the script printed
    // when its start text showed (it may last less than the views' period):
    // the own team's cards, own first, the mates' picks on theirs, every
    // ready mark, the locked ready button and the start text.
    const std::size_t ready = out.find("script: step 10 view");
    ASSERT_NE(ready, std::string::npos) << out;
    const std::string pick = ViewAfter(out, ready);
    std::size_t revealAt = std::string::npos;
    for (const std::string& view : ViewsFrom(out, ready)) {
        if (view.find("Part_Team:") != std::string::npos) {
            revealAt = out.find(view);
            break;
        }
    }
    ASSERT_NE(pick.find("Part_TeamRoom:"), std::string::npos) << out;
    struct Card {
        const char* object;
        const char* nickname;
        const char* character;
    };
    for (const Card& card : {Card{"Player_01", "dev", "Zividu"}, Card{"Player_02", "Moss", "Cathy"},
                             Card{"Player_03", "[[]ff0000]Ash", "Eva"}}) {
        const std::string block = e2e::ViewBlock(pick, card.object);
        EXPECT_NE(block.find(std::string("Label_Nickname: Label \"") + card.nickname + "\""), std::string::npos) << block;
        EXPECT_NE(block.find(std::string("Label_ChracterName: Label \"") + card.character + "\""), std::string::npos)
            << block;
        EXPECT_NE((block + "\n").find(" Ready\n"), std::string::npos) << block;
    }
    EXPECT_NE(pick.find("Label_RemainTime: Label \"[FF0000FF]The game will start soon.[-]\""), std::string::npos) << pick;
    EXPECT_NE(pick.find("Label_Ready: Label \"Ready\""), std::string::npos) << pick;
    // The skin list, its focus on the picked skin only.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(e2e::ViewBlock(pick, "UIL_GameWaiting_TeamRoom_Skin_Item(Clone)" + std::to_string(i))
                          .find("Sprite_Focus") != std::string::npos,
                  i == 0)
            << i << "\n" << pick;
    EXPECT_NE(out.find("script: step 4 " + character + "4 when shows " + countShown), std::string::npos)
        << "the count began at 30 s\n"
        << out;

    // The reveal: the cards come one at a time, red before blue, and the
    // stamp only once all six show; then the count.
    ASSERT_NE(revealAt, std::string::npos) << out;
    std::vector<std::size_t> shown;
    std::size_t stampAt = std::string::npos;
    std::string full;
    for (const std::string& view : ViewsFrom(out, revealAt)) {
        const std::string team = e2e::ViewBlock(view, "Part_Team");
        if (team.empty()) continue;
        const std::size_t red = GridNames(team, "Grid_RedTeam").size(), blue = GridNames(team, "Grid_BlueTeam").size();
        if (shown.empty() || shown.back() != red + blue) shown.push_back(red + blue);
        if (blue > 0) {
            EXPECT_EQ(red, 3u) << "blue follows the whole red team\n" << team;
        }
        if (team.find("Sprite_Versus") != std::string::npos && stampAt == std::string::npos) {
            stampAt = out.find(view);
            full = team;
        }
    }
    ASSERT_GE(shown.size(), 3u) << "a growing team layout\n" << out;
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << ::testing::PrintToString(shown);
    EXPECT_LT(shown.front(), 6u) << ::testing::PrintToString(shown);
    ASSERT_NE(stampAt, std::string::npos) << out;
    EXPECT_EQ(GridNames(full, "Grid_RedTeam"), (std::vector<std::string>{"dev", "Moss", "[[]ff0000]Ash"})) << full;
    EXPECT_EQ(GridNames(full, "Grid_BlueTeam"), (std::vector<std::string>{"Fern", "Reed", "Sage"})) << full;
    const auto counts = Counts(8);
    EXPECT_EQ(ShownInOrder(out, counts, stampAt), counts) << out;
}

} // namespace
