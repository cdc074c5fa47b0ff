// Watching a match from the observer seat, end to end: the client binary
// signs in, makes a private room whose reply seats the player as its
// observer and starts it; the battle server's start of the observed match
// loads the observer scene, which polls the battle peer's observer feed and
// replays the recorded match of content/battle/observer on its own play
// clock, to the end panel, the results and the lobby: the road
// content/roads/observer.json, which `scripts/run --road observer` plays
// too. The client's side is content/battle/scenarios/observer-room.steps,
// the peer's observer-room.json beside it: the feed's clock moves half a second with each poll, so every
// reply's play time is known, and a reply holds four actions at most, so the
// match, already ten seconds on at the first poll, comes in three replies.
//
// Read through the client's output (its log of each reply and of each
// frame's released actions, and a view every half second, the poll's
// period) and through what the battle peer received.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

// One frame of the manual clock, in milliseconds, rounded up.
constexpr std::int64_t kFrameMs = 17;

// The live log's line of each narrated action of the recorded match, by its
// play time; the other kinds write no line in the default view.
struct Narrated {
    std::int64_t tm;
    std::string line;
};
const std::vector<Narrated> kNarrated = {
    {0, "[00:00] The experiment begins."},
    {9000, "[00:09] Osprey, Bear appeared."},
    {11000, "[00:11] Gunfire from Hospital."},
    {19000, "[00:19] Wolf used [EE82EE]Smoke Screen[-]."},
    {24000, "[00:24] Fox hacked Forest."},
    {25000, "[00:25] Fox unlocked the map."},
    {26000, "[00:26] Crow killed Bear."},
    {32000, "[00:32] Fox killed Crow."},
    {42000, "[00:42] Fox killed Wolf."},
};
// The players' deaths: Crow's at 32 s, Wolf's at 42 s.
const std::vector<std::int64_t> kDeaths = {32000, 42000};

// A line of the client's log and where it is in the output.
struct Logged {
    std::size_t at;
    std::string text; // after the key
};
std::vector<Logged> LinesOf(const std::string& out, const std::string& key) {
    std::vector<Logged> lines;
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + 1)) {
        const std::size_t from = at + key.size();
        lines.push_back({at, out.substr(from, out.find('\n', from) - from)});
    }
    return lines;
}

// "[SpectatorLogProcess] play time P ms: N action(s)[, more waiting]".
struct Reply {
    std::size_t at;
    std::int64_t playTime;
    bool more;
};
std::vector<Reply> Replies(const std::string& out) {
    std::vector<Reply> replies;
    for (const Logged& line : LinesOf(out, "[SpectatorLogProcess] play time "))
        replies.push_back({line.at, std::strtoll(line.text.c_str(), nullptr, 10),
                           line.text.find(", more waiting") != std::string::npos});
    return replies;
}

// "[SpectatorQueueManager] released at C ms: t1, t2, ...".
struct Release {
    std::size_t at;
    std::int64_t clock;
    std::vector<std::int64_t> times;
};
std::vector<Release> Releases(const std::string& out) {
    std::vector<Release> releases;
    for (const Logged& line : LinesOf(out, "[SpectatorQueueManager] released at ")) {
        Release release{line.at, std::strtoll(line.text.c_str(), nullptr, 10), {}};
        std::stringstream times(line.text.substr(line.text.find(": ") + 2));
        for (std::string time; std::getline(times, time, ',');) release.times.push_back(std::stoll(time));
        releases.push_back(std::move(release));
    }
    return releases;
}

// The live log's rows of a view, top first: "[mm:ss] message".
std::vector<std::string> LogRows(const std::string& view) {
    const std::string panel = e2e::ViewBlock(view, "LogPanel");
    std::vector<std::string> rows;
    for (std::size_t at = panel.find("SpectateLiveLogItem"); at != std::string::npos;
         at = panel.find("SpectateLiveLogItem", at + 1)) {
        const std::size_t next = panel.find("SpectateLiveLogItem", at + 1);
        const std::string row = panel.substr(at, next == std::string::npos ? std::string::npos : next - at);
        rows.push_back(e2e::ViewLabel(row, "TimeLabel") + " " + e2e::ViewLabel(row, "Message"));
    }
    return rows;
}

// The living players the minimap marks, by area: a single mark is one, a
// group mark carries its count.
std::map<int, int> Marks(const std::string& view) {
    const std::string minimap = e2e::ViewBlock(view, "Minimap");
    std::map<int, int> marks;
    int area = 0;
    std::stringstream lines(minimap);
    for (std::string line; std::getline(lines, line);) {
        if (const std::size_t zone = line.find(": SpectateMapZone"); zone != std::string::npos)
            area = std::atoi(line.c_str() + line.find_first_not_of(' '));
        else if (line.find("OnePlayer:") != std::string::npos)
            ++marks[area];
        else if (line.find("PlayersLabel: Label \"") != std::string::npos)
            marks[area] += std::atoi(line.c_str() + line.find('"') + 1);
    }
    return marks;
}

class ObserverSeatE2E : public e2e::RoadTest {
protected:
    void SetUp() override {
        StartServer();
        peer = std::make_unique<dwtest::BattlePeer>(*server);
        road.LoadPeers(*server);
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/battle/observer/recordedMatch.json");
        recorded = json::parse(in);
    }
    std::vector<std::string> ObserverArgs() const {
        std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--steps"};
        const std::vector<std::string> own = road.Args(0);
        args.insert(args.end(), own.begin(), own.end());
        args.insert(args.end(), {"--script", road.Steps(0)});
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        return args;
    }
    // The methods the battle peer received, pings left out.
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        const json log = peer->Log();
        for (const auto& r : log["received"])
            if (r["message"].is_object() && r["message"].value("mtd", "") != "ping")
                methods.push_back(r["message"].value("mtd", ""));
        return methods;
    }

    // The road `scripts/run --road observer` plays: its steps and options.
    const e2e::Road road{"observer"};
    std::unique_ptr<dwtest::BattlePeer> peer;
    json recorded;
};

TEST_F(ObserverSeatE2E, TheSeatedObserverWatchesTheRecordedMatchToItsResultsAndReturnsToTheLobby) {
    ClientProcess client(ObserverArgs());
    EXPECT_TRUE(client.WaitFor("script: step 6 tap Ingame_Result_Players/Btn_Left", 120)) << Tail(client.out());
    EXPECT_EQ(client.Finish(120), 0) << Tail(client.out());
    const std::string& out = client.out();
    EXPECT_EQ(road.Faults(0, out, *server), "") << Tail(out);

    // The room's road on the socket: made, started, the final ranks asked
    // once at the end, left; every other request is a poll, and none
    // follows the leave.
    std::vector<std::string> methods = Methods();
    const auto left = std::find(methods.begin(), methods.end(), "leftRoom");
    ASSERT_NE(left, methods.end()) << json(methods).dump();
    EXPECT_EQ(std::count(left, methods.end(), "observerInfo"), 0) << json(methods).dump();
    std::erase(methods, "observerInfo");
    EXPECT_EQ(methods, (std::vector<std::string>{"createRoom", "startRoom", "playerStatus", "leftRoom"}));
    EXPECT_TRUE(peer->Log()["mismatches"].empty()) << peer->Log()["mismatches"].dump();

    // The start of the observed match loads the observer scene, and its end
    // leads back to the lobby, where the client polls no more.
    const std::size_t started = out.find("[RecvNotification] startObserve:");
    ASSERT_NE(started, std::string::npos) << Tail(out);
    const std::size_t observing = out.find(": scene Observer #3", started);
    ASSERT_NE(observing, std::string::npos) << Tail(out);
    const std::size_t leave = out.find("script: step 6 tap Ingame_Result_Players/Btn_Left");
    const std::size_t lobby = out.find(": scene LobbyScene #1", leave);
    ASSERT_NE(lobby, std::string::npos) << Tail(out);
    EXPECT_EQ(out.find("{\"mtd\":\"observerInfo\"", lobby), std::string::npos) << "a poll after the watch ended";

    // Every recorded action released once, in arrival order, never before
    // the clock reached its time and within a frame of the later of its time
    // and the reply that last set the clock: across the first replies'
    // "more waiting" nothing is lost.
    const std::vector<Reply> replies = Replies(out);
    ASSERT_GE(replies.size(), 3u) << Tail(out);
    EXPECT_EQ(std::count_if(replies.begin(), replies.end(), [](const Reply& r) { return r.more; }), 2);
    EXPECT_EQ(replies[0].playTime, 10000);
    const auto lastReplyBefore = [&](std::size_t at) -> const Reply* {
        const Reply* last = nullptr;
        for (const Reply& reply : replies)
            if (reply.at < at) last = &reply;
        return last;
    };
    const std::vector<Release> releases = Releases(out);
    std::vector<std::int64_t> released, recordedTimes;
    for (const json& action : recorded["actions"]) recordedTimes.push_back(action["tm"]);
    for (const Release& release : releases) {
        const Reply* reply = lastReplyBefore(release.at);
        ASSERT_NE(reply, nullptr);
        for (const std::int64_t tm : release.times) {
            released.push_back(tm);
            EXPECT_LE(tm, release.clock) << "released early";
            EXPECT_LE(release.clock - std::max(tm, reply->playTime), kFrameMs)
                << "the action of " << tm << " ms, released at " << release.clock << " ms";
        }
    }
    EXPECT_EQ(released, recordedTimes);

    // Each view of the default panel while the match runs: the live log
    // holds the lines of exactly the actions released before it, newest
    // first; the alive count is the players less the deaths released, and
    // the minimap marks as many; the clock shows the last reply's play time,
    // once a frame's tick has followed it, moved on by at most the frames
    // since that reply.
    const std::size_t ended = out.find("{\"mtd\":\"playerStatus\"");
    ASSERT_NE(ended, std::string::npos);
    int checked = 0, mapsChecked = 0;
    std::string lastView;
    const std::vector<e2e::View> views = e2e::Views(out);
    for (const e2e::View& view : views) {
        if (view.at < observing || view.at > ended || view.text.find("SpectatorDefaultPanel:") == std::string::npos)
            continue;
        const Reply* reply = lastReplyBefore(view.at);
        if (!reply) continue;
        ++checked;
        lastView = view.text;
        std::vector<std::int64_t> shown;
        for (const Release& release : releases)
            if (release.at < view.at) shown.insert(shown.end(), release.times.begin(), release.times.end());
        std::vector<std::string> expected;
        for (auto it = kNarrated.rbegin(); it != kNarrated.rend(); ++it)
            if (std::find(shown.begin(), shown.end(), it->tm) != shown.end()) expected.push_back(it->line);
        EXPECT_EQ(LogRows(view.text), expected) << "frame " << view.frame;

        const auto deaths = std::count_if(kDeaths.begin(), kDeaths.end(), [&](std::int64_t tm) {
            return std::find(shown.begin(), shown.end(), tm) != shown.end();
        });
        const std::string bar = e2e::ViewBlock(view.text, "SpectateCommonUI");
        EXPECT_EQ(e2e::ViewLabel(bar, "AliveLabel"), std::to_string(3 - deaths) + "/3") << "frame " << view.frame;
        // While a death plays over an area's single frame, that frame shows
        // the one who died.
        const std::string minimap = e2e::ViewBlock(view.text, "Minimap");
        if (minimap.find("Situation_Dead:") == std::string::npos) {
            int marked = 0;
            for (const auto& [area, count] : Marks(view.text)) marked += count;
            EXPECT_EQ(marked, 3 - deaths) << "frame " << view.frame << "\n" << minimap;
            ++mapsChecked;
        }

        // The clock label is empty until the clock first runs, with the first release.
        const std::string clock = e2e::ViewLabel(bar, "PlayTimeLabel");
        if (shown.empty() && clock.empty()) continue;
        ASSERT_EQ(clock.size(), 8u) << "frame " << view.frame << ": \"" << clock << "\"";
        const std::int64_t seconds = std::atoi(clock.substr(0, 2).c_str()) * 60 + std::atoi(clock.substr(5, 2).c_str());
        if (seconds < reply->playTime / 1000) {
            // A reply handled after its frame's tick shows from the next
            // frame on: until a tick follows it (a release line is one a tick
            // leaves), the clock may still stand on the reply before.
            const bool tickedSince = std::any_of(releases.begin(), releases.end(), [&](const Release& r) {
                return r.at > reply->at && r.at < view.at;
            });
            EXPECT_FALSE(tickedSince) << "frame " << view.frame << ": " << clock << " after a tick";
            ASSERT_NE(reply, &replies.front()) << "frame " << view.frame << ": " << clock;
            EXPECT_GE(seconds, (reply - 1)->playTime / 1000) << "frame " << view.frame << ": " << clock;
        }
        // The reply came after the last view printed before it: the clock has
        // run at most the frames since that view. A reply the socket brings
        // late (a loaded machine) leaves the clock running longer on the
        // frames, never faster than them.
        long sinceFrame = view.frame;
        for (const e2e::View& before : views)
            if (before.at < reply->at) sinceFrame = before.frame;
        const std::int64_t ranMs = (view.frame - sinceFrame) * kFrameMs;
        EXPECT_LE(seconds, (reply->playTime + ranMs + kFrameMs) / 1000) << "frame " << view.frame << ": " << clock;
    }
    EXPECT_GE(checked, 60) << "a view every half second of the 43 s match";
    EXPECT_GE(mapsChecked, checked - 8) << "a death plays for a second";
    // Fox, the one survivor, is marked in the laboratory, where he moved
    // first; Crow died there and Wolf in the trail.
    EXPECT_EQ(Marks(lastView), (std::map<int, int>{{11, 1}})) << e2e::ViewBlock(lastView, "Minimap");

    // The end panel names the survivor's success, the results rank Fox
    // first, and the leave returns to the lobby.
    std::string endPanel, results;
    for (const e2e::View& view : e2e::Views(out)) {
        if (view.at < ended || view.at > lobby) continue;
        if (endPanel.empty()) endPanel = e2e::ViewBlock(view.text, "Observer_EndEffect");
        if (results.empty()) results = e2e::ViewBlock(view.text, "Ingame_Result_Players");
    }
    EXPECT_EQ(e2e::ViewLabel(endPanel, "Label_Result"), "The subject survived.") << endPanel;
    const std::string first = e2e::ViewBlock(results, "UserListInfo_01");
    EXPECT_EQ(e2e::ViewLabel(first, "Label_Name"), "Fox") << results;
    EXPECT_EQ(e2e::ViewLabel(first, "LabelWin"), "#1") << results;
}

} // namespace
