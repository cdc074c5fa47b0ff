// The expedition's run end to end, on the development server's run sample
// (content/expedition/labyrinth-run.json): the client binary, --fast and
// seeded, signs in, starts a new run from the game-ready screen's expedition
// tab and, on the map, taps the area "1" (field 201) and the ready button of
// a spot card: the first offers a short district with a crow, the second the
// same track with a bear (8 metres, one wild-animal team, two finds each).
// Each guide page a new player meets on the way is closed by its close button
// once its count has ended.
// The preparation is skipped: the script's "prepare" step starts the
// search as the preparation screen's start button would. Then the party walks by the
// search key, takes its finds from the found-items popup, meets the animal
// and plays the battle by card drops and turn ends against the AI. A won
// battle's result is confirmed and the party walks to the last metre, where
// the district is checked in ("/labyrinth/clearArea/{0}/{1}/{2}", then the
// run record's upload "/labyrinth/update/{0}") and the map returns; a lost
// battle claims the reward ("/labyrinth/reward/{0}") once.
//
// Each row of the table is a seed and a script with what it must give: the
// winner (the check-in or the claim the server saw), the party's HP, kills
// and bag from the last uploaded record and the headless view, the battle's
// last turn on the view, and the server's requests. A row run twice on fresh servers and data folders
// uploads the same record, times aside.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/ExpeditionRoad.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

// A safety net only: each run is stopped once it has shown what it waits for.
constexpr long kRunE2EFrames = 60000;
constexpr const char* kRunE2EView = "every:30";
// The first step follows the district's entry within a few frames.
constexpr double kRunFirstStepSeconds = 15;

// A new player's guide page closed by its close button once its count has
// ended: the district choice's, the search's, the battle's (which the battle
// waits for).
const std::string kRunCloseGuide = "; tap UIP_Guide(Clone)/Button_Close";
// From the lobby to the district's search: a new run at EASY (the tab's
// default); the map's areas are drawn once the run has counted its survival
// day; the spot card of slot 1 or 2.
std::string RunIntoTheSearch(int slot) {
    return "tap Btn_GameReady when log LobbyData Request - Complete; tap UIL_Tab_02; tap Part_PvE/Button_Start" +
           e2e::kFirstRunPrologue + "; tap Map/1 when log SurvivalDay[1]" + kRunCloseGuide + "; tap Slot_SelectSpot_0" +
           std::to_string(slot) + "/SelectSpotUI_SelectSpot_Nomal/Button_Selected; prepare" + kRunCloseGuide;
}
// One step along the track, once the party stands ready.
const std::string kRunStep = "; key Space when search Ready2Action";
// The walk on by the search key until the animal is met.
const std::string kRunToTheAnimal = "; walk until EnemySpotted";
// The first step's two finds, both taken.
const std::string kRunTakeBoth = "; tap MultipleItemPopUp/ItemInfo_01; tap MultipleItemPopUp/ItemInfo_02";
std::string RunTurnEnds(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "; end turn";
    return out;
}
// The first hand card on the first enemy; the step after it waits until the
// card has played and the hand takes a card again.
const std::string kRunCard = "; card 1 on enemy 1";
// Each of the player's turns: that card, then the turn's end.
std::string RunCardsAndTurnEnds(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += kRunCard + "; end turn";
    return out;
}

// What the headless view shows of the expedition scene on the way.
// In any state of the search: the view comes every 30 frames, a party that
// stands ready only for a frame before its step may fall between two.
constexpr const char* kRunEnterReady = " field=201 district=";
constexpr const char* kRunEnterSearching = "search=Searching field=201";
constexpr const char* kRunEnterBattle = "search=EnemySpotted field=201";
constexpr const char* kRunEnterSearchEnd = "search=SearchingEnd field=201";
// The end banner's EXPEDITION stops the search: the map is back.
constexpr const char* kRunLeaveSearchEnd = "search=- field=- district=-";

// The run record's keys that differ from one run to the next whatever the
// seed: the start time and the room key, which the server makes.
const std::vector<std::string> kRunRecordTimes = {"sdt", "rky"};

struct RunRow {
    const char* name;
    std::uint64_t seed;
    int slot;           // the spot card: 1 the crow's district, 2 the bear's
    std::string script; // from the lobby to the district's end
    bool won;           // the check-in follows, else the reward's claim
    double partyHP;     // the party's unit in the last uploaded record
    int kills;          // the enemies killed in the last uploaded record
    const char* bag;    // the last uploaded bag, "code x count" in its order
    const char* shown;  // the party on the last headless view: slot:class:HP
    int district;
    int turns; // the battle's last turn on the view, both sides' turns counted
};

class ExpeditionRunE2E : public e2e::ExpeditionRoadTest, public ::testing::WithParamInterface<RunRow> {
protected:
    struct Played {
        std::string out;
        std::vector<Seen> seen;
        bool entered = false; // the district's search waited for the player
        bool walked = false;  // the search key took the party a step
        std::string roadFaults; // the road's run only: what fails the road
    };

    std::vector<std::string> RunArgs(const std::string& script, std::uint64_t seed, const std::string& folder) const {
        std::vector<std::string> args = {
            "--server",           Root(),    "--data", folder,      "--fast",   "--seed",
            std::to_string(seed), "--steps", "--view", kRunE2EView, "--frames", std::to_string(kRunE2EFrames), "-v"};
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        args.insert(args.end(), {"--script-steps", script});
        return args;
    }
    // The last uploaded run record, its times taken out.
    static json UploadedRecord(const std::vector<Seen>& seen) {
        json record;
        for (const Seen& s : seen)
            if (s.method == "POST" && s.segments[0] == "update")
                record = json::parse(json::parse(s.body).get<std::string>());
        if (record.is_object())
            for (const std::string& key : kRunRecordTimes) record.erase(key);
        return record;
    }
    static std::vector<std::vector<std::string>> Routes(const std::vector<Seen>& seen, const std::string& route) {
        std::vector<std::vector<std::string>> out;
        for (const Seen& s : seen)
            if (s.segments[0] == route) out.emplace_back(s.segments.begin() + 2, s.segments.end());
        return out;
    }
    // The reward claims' run results, their claim times taken out.
    static std::vector<json> Claims(const std::vector<Seen>& seen) {
        std::vector<json> out;
        for (const Seen& s : seen) {
            if (s.segments[0] != "reward") continue;
            json claim = json::parse(s.body, nullptr, false);
            if (claim.is_object()) claim.erase("stm");
            out.push_back(std::move(claim));
        }
        return out;
    }
    static int Kills(const json& record) {
        int n = 0;
        const json kills = record.value("ekcd", json::object());
        for (const auto& grades : kills)
            for (const auto& count : grades) n += count.get<int>();
        return n;
    }
    // The party on the last whole view line of the expedition scene (a log
    // line may have split another).
    static std::string ShownTeam(const std::string& out) {
        const std::string head = "PvEScene: ZuPvEScene search=";
        for (auto at = out.rfind(head); at != std::string::npos && at > 0; at = out.rfind(head, at - 1)) {
            const auto end = out.find('\n', at);
            const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
            const auto team = line.find(" team=[");
            if (team == std::string::npos || line.find(" enemies=[") == std::string::npos || line.back() != ']')
                continue;
            const auto from = team + std::string(" team=[").size();
            return line.substr(from, line.find(']', from) - from);
        }
        return {};
    }
    // The battle's last turn that the headless view showed (0: none).
    static int LastTurn(const std::string& out) {
        const std::string key = " turn=";
        int last = 0;
        for (auto at = out.find(key); at != std::string::npos; at = out.find(key, at + key.size())) {
            const auto from = at + key.size();
            const auto end = out.find_first_not_of("0123456789", from);
            if (end > from) last = std::stoi(out.substr(from, end - from));
        }
        return last;
    }
    static std::string Bag(const json& record) {
        std::string out;
        const json bag = record.value("ib", json::array());
        for (const json& item : bag) {
            if (!out.empty()) out += ",";
            out += std::to_string(item.value("ic", 0)) + "x" + std::to_string(item.value("qt", 0));
        }
        return out;
    }

    // One run of the row on a fresh server and data folder, until the map
    // is back after the check-in (a won battle) or the reward is claimed (a
    // lost one).
    Played Play(const RunRow& row) {
        StartServer(e2e::Road("expedition-run").Rest());
        const dwtest::TempDir folder; // a fresh install each time
        Played played;
        {
            ClientProcess client(RunArgs(row.script, row.seed, folder.path()));
            const std::size_t entered = After(client, kRunEnterReady, 0);
            played.entered = entered != std::string::npos;
            if (played.entered) {
                played.walked = After(client, kRunEnterSearching, entered, kRunFirstStepSeconds) != std::string::npos;
                if (played.walked) {
                    if (row.won) {
                        const std::size_t end = After(client, kRunEnterSearchEnd, entered);
                        if (end != std::string::npos) After(client, kRunLeaveSearchEnd, end);
                    } else {
                        // The party falls: the claim goes out as the battle ends.
                        const std::size_t battle = After(client, kRunEnterBattle, entered);
                        if (battle != std::string::npos) After(client, row.shown, battle);
                    }
                    // The last reply, and anything the client would send after it.
                    client.WaitFor("\x01\x02", 1.0);
                }
            }
            client.Signal(SIGTERM);
            client.Finish(30);
            played.out = client.out();
        }
        played.seen = LabyrinthSeen();
        const e2e::Road road("expedition-run");
        if (row.script == road.InlineSteps(0))
            played.roadFaults = road.ErrorFaults(0, played.out) + road.ReceivedFaults(0, *server);
        server.reset();
        return played;
    }
};

TEST_P(ExpeditionRunE2E, ASeededRunPlaysItsDistrictToItsEndAndRepeats) {
    const RunRow& row = GetParam();
    const Played first = Play(row);
    ASSERT_TRUE(first.entered) << Tail(first.out);
    ASSERT_TRUE(first.walked) << "the search key (Space in the base key bindings) takes the party a step\n"
                              << Tail(first.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(first.roadFaults, "") << Tail(first.out);

    // The battle was met; the party as it stands at the end.
    EXPECT_NE(first.out.find(kRunEnterBattle), std::string::npos) << Tail(first.out);
    EXPECT_EQ(ShownTeam(first.out), row.shown) << Tail(first.out);
    EXPECT_EQ(LastTurn(first.out), row.turns) << Tail(first.out);

    // What the server saw: the district entered once, then the check-in
    // (won) or the reward claimed once (lost).
    EXPECT_EQ(Routes(first.seen, "autoStart").size(), 1u);
    EXPECT_EQ(Routes(first.seen, "selectArea"),
              (std::vector<std::vector<std::string>>{{"201", std::to_string(row.district)}}));
    if (row.won) {
        EXPECT_EQ(Routes(first.seen, "clearArea"), (std::vector<std::vector<std::string>>{{"201", "1"}}))
            << "field 201 at EASY";
        EXPECT_EQ(Routes(first.seen, "update").size(), 2u) << "the start's upload and the check-in's";
        EXPECT_TRUE(Routes(first.seen, "reward").empty());
        ASSERT_FALSE(first.seen.empty());
        EXPECT_EQ(first.seen.back().segments[0], "update") << "the check-in ends with the upload";
    } else {
        EXPECT_EQ(Routes(first.seen, "reward").size(), 1u) << "the lost run's reward, once";
        EXPECT_TRUE(Routes(first.seen, "clearArea").empty());
    }

    // The party and the bag the server holds.
    const json record = UploadedRecord(first.seen);
    ASSERT_TRUE(record.is_object() && record.contains("lcr")) << record.dump();
    ASSERT_EQ(record["lcr"].size(), 1u) << record.dump();
    EXPECT_DOUBLE_EQ(record["lcr"][0].value("chp", -1.0), row.partyHP) << record.dump();
    EXPECT_EQ(Kills(record), row.kills) << record.dump();
    EXPECT_EQ(Bag(record), row.bag) << record.dump();

    // The same seed and script again: the same battle, the same record, the
    // same claim.
    const Played second = Play(row);
    EXPECT_EQ(ShownTeam(second.out), row.shown);
    EXPECT_EQ(LastTurn(second.out), row.turns);
    EXPECT_EQ(UploadedRecord(second.seen), record);
    EXPECT_EQ(Claims(second.seen), Claims(first.seen));
}

std::vector<RunRow> RunRows() {
    const std::string intoTheAnimal = kRunStep + kRunTakeBoth + kRunToTheAnimal;
    return {
        // The crow strikes once and falls to the second card, in the party's
        // second turn (the third); the party confirms the result and walks on to the
        // last metre: the road `scripts/run --road expedition-run` plays.
        {"CrowFallsToTheSecondCard", 1, 1, e2e::Road("expedition-run").InlineSteps(0), true, 237.0, 1,
         "11000x1,32001x2,32004x10", "0:1:237", 4, 3},
        // The bear outlasts a card and the turn ends: the party falls in the
        // bear's second turn (the fourth), the run is lost and its last upload
        // is the start's.
        {"BearWinsAgainstOneCard", 1, 2,
         RunIntoTheSearch(2) + intoTheAnimal + kRunCloseGuide + RunCardsAndTurnEnds(1) + RunTurnEnds(2), false, 300.0,
         0, "32004x10", "0:1:0", 5, 4},
    };
}

INSTANTIATE_TEST_SUITE_P(Rows, ExpeditionRunE2E, ::testing::ValuesIn(RunRows()),
                         [](const ::testing::TestParamInfo<RunRow>& info) { return std::string(info.param.name); });

} // namespace
