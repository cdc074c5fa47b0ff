// An expedition search that survives the client being killed, end to end:
// the client binary signs in on the development server, starts a new run
// from the game-ready screen's expedition tab, picks a district of field 201
// and enters its search, and is killed (SIGKILL) once the search waits for
// the player. Started again on the same data folder, it continues the stored
// run and resumes that search from the device's continue save: the headless
// view shows the same district, team and bag in "Ready2Action", and the
// server saw the district entered twice and only one new run. Between the
// visits the server's record is made to differ from the save (less HP, a
// smaller stack), so the team and bag shown can only be the save's. The saved
// enemy teams return onto the search screen's radar where they stood.
//
// The map, spot and preparation screens are not built yet: the script's
// "district" and "prepare" steps send what their buttons would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/lib/Digest.h"
#include "platform/lib/HttpTransport.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

using e2e::ClientProcess;
using e2e::CountOf;
using nlohmann::json;

// A safety net only: each run is stopped by the test once it has seen what it
// waits for.
constexpr long kExpeditionE2EFrames = 60000;
constexpr double kExpeditionE2ESeconds = 90;
// The view is printed this often; the search's line is read from the last one.
constexpr const char* kExpeditionE2EView = "every:60";

// From the lobby to the expedition scene: the game-ready screen, its
// expedition tab and its start button (a new run at EASY, the tab's default;
// the stored run on the second visit).
const std::string kIntoTheExpedition = "tap Btn_GameReady when log LobbyData Request - Complete; tap UIL_Tab_02;"
                                       "tap Part_PvE/Button_Start";
// Field 201's third district: two enemy teams on a track of 30.
// The first visit's new run plays the prologue first; the second visit continues.
const std::string kIntoTheSearch = kIntoTheExpedition + e2e::kFirstRunPrologue + "; district 201 3; prepare";

constexpr const char* kSceneLine = "PvEScene: ZuPvEScene ";
constexpr const char* kWaiting = "search=Ready2Action field=201 district=3";

class ExpeditionContinueE2E : public e2e::RoadTest {
protected:
    std::vector<std::string> ClientArgs(const std::string& script) const {
        std::vector<std::string> args = {
            "--server", Root(),   "--data",           data.path(), "--fast",
            "--steps",  "--view", kExpeditionE2EView, "--frames",  std::to_string(kExpeditionE2EFrames)};
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        args.insert(args.end(), {"--script-steps", script});
        return args;
    }
    // The expedition scene's line of the first view that shows `text` in it,
    // once that line is whole; empty when none comes.
    static std::string SearchLine(ClientProcess& client, const std::string& text) {
        if (!client.WaitFor(text, kExpeditionE2ESeconds)) return {};
        for (int look = 0; look < 600; ++look) {
            const std::string& out = client.out();
            const auto at = out.find(text);
            const auto end = out.find('\n', at);
            if (end != std::string::npos) {
                const auto begin = out.rfind(kSceneLine, at);
                if (begin == std::string::npos) return {};
                const auto from = begin + std::string(kSceneLine).size();
                return out.substr(from, end - from);
            }
            client.WaitFor("\x01\x02", 0.05); // reads what has come meanwhile
        }
        return {};
    }
    // The "/labyrinth/" requests the server received: the route (the path's
    // second segment) and the rest of the path's segments.
    std::vector<std::vector<std::string>> LabyrinthRequests() const {
        std::vector<std::vector<std::string>> out;
        const pf::HttpResult r = pf::HttpGetSync(server->url("/_dev/labyrinth/requests"));
        EXPECT_TRUE(r.ok()) << r.error;
        for (const json& request : json::parse(r.body)) {
            std::vector<std::string> segments = request["segments"].get<std::vector<std::string>>();
            if (segments.size() >= 2 && segments[0] == "labyrinth")
                out.emplace_back(segments.begin() + 1, segments.end());
        }
        return out;
    }
    // The run record of the last upload, as the server stores it.
    json LastUploadedRecord() const {
        const json requests = json::parse(dwtest::DevControl(*server, "/_dev/labyrinth/requests"));
        json record;
        for (const json& r : requests)
            if (r["method"] == "POST" && r["segments"].size() >= 2 && r["segments"][1] == "update")
                record = json::parse(json::parse(r["body"].get<std::string>()).get<std::string>());
        return record;
    }
    // The signed-in user's number, as the first "/labyrinth/info/{u}" named it.
    std::string UserNum() const {
        for (const auto& r : LabyrinthRequests())
            if (r[0] == "info" && r.size() >= 2) return r[1];
        return {};
    }
    // Whether the preferences file on disk holds the continue save's setting
    // `name` of that user: its stored key is the MD5 digest of "name_user",
    // each byte in decimal.
    bool SavedOnDisk(const std::string& name, const std::string& userNum) const {
        std::string key;
        for (std::uint8_t byte : pf::Digest::Md5(name + "_" + userNum)) key += std::to_string(byte);
        std::ifstream in(std::filesystem::path(data.path()) / "persistent" / "PlayerPrefs.json");
        if (!in) return false;
        const json prefs = json::parse(in, nullptr, false);
        return prefs.is_object() && prefs.contains("string") && prefs["string"].contains(key);
    }
    int CountRoute(const std::vector<std::vector<std::string>>& requests, const std::string& route,
                   const std::string& startType = {}) const {
        int n = 0;
        for (const auto& r : requests)
            if (r[0] == route && (startType.empty() || (r.size() >= 3 && r[2] == startType))) ++n;
        return n;
    }
};

TEST_F(ExpeditionContinueE2E, AKilledSearchContinuesInItsDistrictWithTheSameTeamAndBag) {
    // A player who never played: the first visit starts a new run.
    StartServer(R"({"hideLabyrinth": false, "labyrinth": {"storedRun": null}})");

    std::string before;
    {
        ClientProcess client(ClientArgs(kIntoTheSearch));
        ASSERT_TRUE(client.WaitFor("script: step 9 prepare", kExpeditionE2ESeconds)) << client.out();
        before = SearchLine(client, kWaiting);
        ASSERT_FALSE(before.empty()) << client.out();
        // What the continue needs is on disk before the kill: the search
        // writes it before it waits for the player.
        const std::string user = UserNum();
        ASSERT_FALSE(user.empty());
        for (const char* setting :
             {"SelectedDistrict", "UserTeam", "Inventory_Bag", "Inventory_Warehouse", "Enemies", "DropItems"})
            EXPECT_TRUE(SavedOnDisk(setting, user)) << setting;
        client.Signal(SIGKILL);
        EXPECT_EQ(client.Finish(30), -1) << "killed";
        EXPECT_EQ(client.out().find("stopped at frame"), std::string::npos) << "no clean stop on SIGKILL";
    }
    ASSERT_EQ(before.rfind(kWaiting, 0), 0u) << before;
    EXPECT_EQ(before.find("team=[]"), std::string::npos) << "the entering character: " << before;
    EXPECT_EQ(before.find("bag=[]"), std::string::npos) << "the new run's start item: " << before;
    EXPECT_EQ(CountOf(before, "@"), 2) << "the district's two enemy teams: " << before;
    EXPECT_EQ(CountRoute(LabyrinthRequests(), "selectArea"), 1);

    // The server's record is older than the device's save: it holds the run as
    // the district was entered. Make it differ, so that what the search shows
    // after the continue can only come from the save.
    json record = LastUploadedRecord();
    ASSERT_TRUE(record.contains("lcr") && record.contains("ib")) << record.dump();
    record["lcr"][0]["chp"] = 120.0;
    record["ib"][0]["qt"] = 3;
    dwtest::DevControl(
        *server, "/_dev/labyrinth/script/" + UserNum(),
        json{{"run", {{"roomKey", record["rky"]}, {"startDtm", record["sdt"]}, {"dat", record.dump()}}}}.dump());

    std::string after;
    {
        ClientProcess client(ClientArgs(kIntoTheExpedition));
        ASSERT_TRUE(client.WaitFor("script: step 3 tap Part_PvE/Button_Start", kExpeditionE2ESeconds)) << client.out();
        after = SearchLine(client, kWaiting);
        EXPECT_FALSE(after.empty()) << client.out();
        client.Signal(SIGTERM);
        client.Finish(30);
        EXPECT_EQ(client.out().find("[ZuPvEScene.OnEvent - OnRecv_CONTINUE] Error"), std::string::npos) << client.out();
    }

    // One new run; the second visit continues the stored run.
    const auto requests = LabyrinthRequests();
    EXPECT_EQ(CountRoute(requests, "autoStart", "1"), 1) << json(requests).dump();
    EXPECT_EQ(CountRoute(requests, "autoStart", "2"), 1) << json(requests).dump();
    EXPECT_EQ(CountRoute(requests, "update"), 2) << "each visit's start uploads the record";
    EXPECT_EQ(CountRoute(requests, "deletePlayData"), 0);
    // The second visit began from the server's record (its start uploads it).
    const json second = LastUploadedRecord();
    EXPECT_EQ(second["ib"][0]["qt"], 3) << second.dump();
    EXPECT_EQ(second["lcr"][0]["chp"], 120.0) << second.dump();

    // The district entered again, the search in the same state with the same team and bag.
    EXPECT_EQ(CountRoute(requests, "selectArea"), 2) << json(requests).dump();
    for (const auto& r : requests) {
        if (r[0] == "selectArea") {
            EXPECT_EQ(std::vector<std::string>(r.begin() + 2, r.end()), (std::vector<std::string>{"201", "3"}));
        }
    }
    const auto enemiesAt = before.find(" enemies=");
    ASSERT_NE(enemiesAt, std::string::npos);
    ASSERT_NE(after.find(" enemies="), std::string::npos) << after;
    EXPECT_EQ(after.substr(0, after.find(" enemies=")), before.substr(0, enemiesAt))
        << "the same district, and the team and bag of the save, not of the server's record";
    // The saved teams come back onto the search screen's radar, where they
    // stood when the client was killed.
    EXPECT_EQ(after.substr(after.find(" enemies=")), before.substr(enemiesAt)) << before << "\n" << after;
}

} // namespace
