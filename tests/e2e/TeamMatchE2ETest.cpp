// A team match end to end, the client binary against the development
// server's peers: the road content/roads/team-match.json, which
// `scripts/run --road team-match` plays too. From the
// lobby into the team queue, the team pick and the battle; a mate's water
// taken from his box in the team players view, a call for help dragged on
// its radial selector, the bandage shared into the team box from the item
// popup, the player's death, the revival in area 23 with its gauge counting
// down 9.5 s, the mate's relayed call in his lane, the team's win, the
// victory and the result screen, and back to the lobby. Only injected
// touches drive the client; it is read through its output (script lines,
// game log, headless views) and through what the peers recorded.
//
// The run keeps a paced manual clock (--speed), as the other match roads
// do: the sockets' replies take real milliseconds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

constexpr const char* kLobbyShown = "scene LobbyScene #1 (active)";

class TeamMatchE2E : public e2e::RoadTest {
protected:
    void SetUp() override {
        StartServer();
        road.LoadPeers(*server);
        battle = std::make_unique<dwtest::BattlePeer>(*server);
        matching = std::make_unique<dwtest::BattlePeer>(*server, "matching");
    }
    std::vector<std::string> MatchArgs() const {
        std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--steps"};
        const std::vector<std::string> own = road.Args(0);
        args.insert(args.end(), own.begin(), own.end());
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        args.insert(args.end(), {"--script", road.Steps(0)});
        return args;
    }
    std::vector<json> Received(const std::string& method) const {
        std::vector<json> out;
        for (const json& r : battle->Requests())
            if (r.value("mtd", "") == method) out.push_back(r);
        return out;
    }
    int RestCount(const std::string& path) const {
        const json log = battle->Log();
        int n = 0;
        for (const json& r : log["rest"]) n += r.value("path", "") == path;
        return n;
    }

    // The frame of the first headless view that shows `text`; -1 without one.
    static long ViewFrameOf(const std::string& out, const std::string& text) {
        static const std::string kHead = "--- view: frame ";
        const std::size_t at = out.find(text);
        if (at == std::string::npos) return -1;
        const std::size_t head = out.rfind(kHead, at);
        if (head == std::string::npos) return -1;
        return std::strtol(out.c_str() + head + kHead.size(), nullptr, 10);
    }

    // The name the bag's `slot` ("Inven_01") shows in the first headless
    // view after `from`; "?" without a view.
    static std::string SlotAfter(const std::string& out, std::size_t from, const std::string& slotName) {
        static const std::string kName = "Label_Name: Label \"";
        const std::size_t view = out.find("--- view: frame ", from);
        const std::size_t slot = view == std::string::npos ? view : out.find(slotName + ":", view);
        const std::size_t name = slot == std::string::npos ? slot : out.find(kName, slot);
        if (name == std::string::npos) return "?";
        const std::size_t first = name + kName.size();
        return out.substr(first, out.find('"', first) - first);
    }

    // In the headless view that begins at `view`, the lines of the first
    // object whose line ends with `object` and whose lines hold `owner`:
    // from its line to the next line indented no deeper; empty without one.
    static std::string PartIn(const std::string& out, std::size_t view, const std::string& object,
                              const std::string& owner) {
        const std::string line_end = object + "\n";
        const std::size_t end = out.find("--- view: frame ", view + 1);
        for (std::size_t at = out.find(line_end, view); at < end; at = out.find(line_end, at + 1)) {
            const std::size_t line = out.rfind('\n', at) + 1;
            const std::size_t indent = out.find_first_not_of(' ', line) - line;
            std::size_t next = out.find('\n', at) + 1;
            while (next < end && out.find_first_not_of(' ', next) - next > indent) next = out.find('\n', next) + 1;
            const std::string part = out.substr(line, next - line);
            if (part.find(owner) != std::string::npos) return part;
        }
        return {};
    }
    // The frame of the first headless view after `from` where that part
    // holds `text`; -1 without one.
    static long PartShows(const std::string& out, std::size_t from, const std::string& object,
                          const std::string& owner, const std::string& text) {
        static const std::string kHead = "--- view: frame ";
        for (std::size_t view = out.find(kHead, from); view != std::string::npos; view = out.find(kHead, view + 1)) {
            if (PartIn(out, view, object, owner).find(text) != std::string::npos)
                return std::strtol(out.c_str() + view + kHead.size(), nullptr, 10);
        }
        return -1;
    }
    // Moss's entry in the team players view, and the player's own lane.
    static long MossEntryShows(const std::string& out, std::size_t from, const std::string& text) {
        return PartShows(out, from, ": TeamPlayerViewEntry", "NickName: Label \"Moss\"", text);
    }
    static long OwnLaneShows(const std::string& out, std::size_t from, const std::string& text) {
        return PartShows(out, from, "MyTeamAlert: PanelTeamAlert", "", text);
    }

    // The road `scripts/run --road team-match` plays: its steps, options and the win's cue.
    const e2e::Road road{"team-match"};
    std::unique_ptr<dwtest::BattlePeer> battle;
    std::unique_ptr<dwtest::BattlePeer> matching;
};

TEST_F(TeamMatchE2E, TakeCallShareDieReviveInTheCampWinAndLeaveForTheLobby) {
    ClientProcess client(MatchArgs());
    // The gauge's last second is the cue for the team's win.
    ASSERT_TRUE(client.WaitFor(road.CueText(0), 90)) << client.out();
    ASSERT_TRUE(battle->Push(road.CuePush(0)));
    // The lobby again, in a view after the result's end button: the run
    // has shown all it has to.
    const auto back = [&] {
        const std::size_t left = client.out().find("tap Ingame_Result/Panel/btn_end");
        return left != std::string::npos && client.out().find(kLobbyShown, left) != std::string::npos;
    };
    // Reading for a tenth of a second at a time: the client never prints a control character.
    for (int i = 0; i < 300 && !back(); ++i) client.WaitFor("\x01", 0.1);
    ASSERT_TRUE(back()) << client.out();
    const std::string& out = client.out();

    // The take went out for Moss's water and the bag's reply holds it next
    // to the bandage.
    const std::vector<json> taken = Received("downloadTeamItem");
    ASSERT_EQ(taken.size(), 1u) << out;
    EXPECT_EQ(taken[0]["prm"], (json{{"fieldItemCode", "fi-moss-water"}}));
    const std::size_t bagTap = out.find("tap InvenScroll/Inven_01");
    EXPECT_EQ(SlotAfter(out, bagTap, "Inven_02"), "[C4C4C4]Water[-] x1");

    // The share went out for the bag's bandage, and the revival told the
    // team its time.
    const std::vector<json> shared = Received("uploadTeamItem");
    ASSERT_EQ(shared.size(), 1u) << out;
    EXPECT_EQ(shared[0]["prm"], (json{{"fieldItemCode", "fi-401101-1"}}));
    const std::vector<json> alerts = Received("alertTeam");
    ASSERT_EQ(alerts.size(), 2u) << out;
    EXPECT_EQ(alerts[1]["prm"], (json{{"alertType", 30}, {"option1", 0}, {"option2", "9.5"}}));
    EXPECT_TRUE(battle->Log()["mismatches"].empty()) << battle->Log()["mismatches"].dump();
    // The box the server told after the share holds the bandage, and the
    // mate's call it relayed in answer to the revival reached the client.
    const std::size_t box = out.find("[RecvNotification] updateTeamInventory", out.find("tap ItemFrameBasic/Btn_04"));
    ASSERT_NE(box, std::string::npos) << out;
    EXPECT_NE(out.substr(box, out.find('\n', box) - box).find("\"fin\":\"fi-401101-1\""), std::string::npos) << out;
    const std::size_t call = out.find("[RecvNotification] alertTeam:");
    ASSERT_NE(call, std::string::npos) << out;
    // Moss's call shows in his own lane of the team players view, and in no
    // view before it came.
    const std::string kEnemyHere = "Desc: Label \"Enemy here!\"";
    EXPECT_GE(MossEntryShows(out, call, kEnemyHere), 0) << out;
    EXPECT_EQ(MossEntryShows(out, 0, kEnemyHere), MossEntryShows(out, call, kEnemyHere));

    // The drag to the right of the radial selector's toggle called for help
    // before the share; the player's own lane showed it once the server
    // had taken it.
    EXPECT_EQ(alerts[0]["prm"], (json{{"alertType", 4}, {"option1", 0}, {"option2", ""}}));
    const std::size_t drag = out.find("drag PanelAllTeamPlayers/Toggle");
    ASSERT_NE(drag, std::string::npos) << out;
    EXPECT_LT(drag, out.find("tap ItemFrameBasic/Btn_04"));
    const std::string kHelp = "Desc: Label \"Help me\"";
    EXPECT_GE(OwnLaneShows(out, drag, kHelp), 0) << out;
    EXPECT_EQ(OwnLaneShows(out, 0, kHelp), OwnLaneShows(out, drag, kHelp));
    // The bag's first slot showed the bandage before the share and the water
    // after the box came.
    EXPECT_EQ(SlotAfter(out, bagTap, "Inven_01"), "[C4C4C4]Bandage[-] x3");
    EXPECT_EQ(SlotAfter(out, box, "Inven_01"), "[C4C4C4]Water[-] x1");

    // Death, the camp, the gauge from 10 down to 1, the win, the victory,
    // the result, the lobby.
    std::vector<std::string> shown = {"tap ItemFrameBasic/Btn_04", "You died and were moved to the underground passage.",
                                       "[MoveMapEffect] move to area 23"};
    for (int n = 10; n >= 1; --n) shown.push_back("Reviving..." + std::to_string(n) + "\"");
    shown.insert(shown.end(),
                 {"[Notification] Win Team", "GameWinEffect: Panel", "tap Ingame_Result/Panel/btn_end", kLobbyShown});
    EXPECT_EQ(e2e::ShownInOrder(out, shown), shown) << out;
    // It ends where the road says it ends.
    EXPECT_EQ(e2e::ShownInOrder(out, road.Ends(0)), road.Ends(0)) << out;
    EXPECT_EQ(road.Faults(0, out, *server), "") << Tail(out);
    // 10 shows from the gauge's start, 1 from 8.5 s on, frames of 1/60 s.
    const long ten = ViewFrameOf(out, "Reviving...10\""), one = ViewFrameOf(out, "Reviving...1\"");
    EXPECT_GE(one - ten, 480) << ten << " " << one;
    EXPECT_LE(one - ten, 540) << ten << " " << one;
    EXPECT_EQ(RestCount("/battle/result"), 1) << "one result report";
}

} // namespace
