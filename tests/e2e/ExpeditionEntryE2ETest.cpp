// The expedition tab end to end: the client binary signs in on the
// development server (a player without a stored run, three tickets), shows
// the game-ready screen's expedition tab, leaves it and shows it again
// within two minutes, picks NORMAL and starts a new run. The tab's ticket
// board reads "3 / 3", the two showings sent one refresh, and the server saw
// one new-run start at that difficulty before the expedition scene loaded.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

using nlohmann::json;

constexpr long kEntryE2EFrames = 36000;
constexpr double kEntryE2ESeconds = 90;
// Shown once the tab has read the owned goods after its refresh.
constexpr const char* kEntryTabRead = "Part_PvE/Button_PvEMembership/Sprite_Off";

class ExpeditionEntryE2E : public e2e::RoadTest {
protected:
    // The "/labyrinth/" requests as route and the segments after the user number.
    std::vector<std::vector<std::string>> Routes() const {
        std::vector<std::vector<std::string>> out;
        for (const json& r : json::parse(dwtest::DevControl(*server, "/_dev/labyrinth/requests"))) {
            const auto segments = r["segments"].get<std::vector<std::string>>();
            if (segments.size() < 2 || segments[0] != "labyrinth") continue;
            std::vector<std::string> row = {segments[1]};
            if (segments.size() > 3) row.insert(row.end(), segments.begin() + 3, segments.end());
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(ExpeditionEntryE2E, TheTabReadsItsTicketsRefreshesOnceAndANewRunReachesTheExpeditionScene) {
    StartServer(R"({"hideLabyrinth": false, "labyrinth": {"storedRun": null}})");
    // The lobby's login-time popups cover the game-ready screen's tabs, and
    // the guides their close starts cover every screen: the player closes
    // and skips them first.
    const std::string script = std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
                               " tap Btn_GameReady; tap UIL_Tab_02;" +
                               "tap UIL_Tab_01 when shows " + kEntryTabRead + "; wait 1; tap UIL_Tab_02;" +
                               "tap Part_PvE/Normal when shows " + kEntryTabRead + "; wait 1; tap Part_PvE/Button_Start" +
                               e2e::kFirstRunPrologue;
    std::vector<std::string> args = {"--server", Root(), "--data",  data.path(), "--fast", "--steps", "--view",
                                     "every:30",    "--until", "scene=PvE", "--frames", std::to_string(kEntryE2EFrames)};
    args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
    args.insert(args.end(), {"--script-steps", script});
    const e2e::ClientRun run = e2e::RunClient(args, kEntryE2ESeconds);
    const std::string tail = run.out.size() > 20000 ? run.out.substr(run.out.size() - 20000) : run.out;

    ASSERT_TRUE(Has(run, ": until scene=PvE\n")) << tail;
    EXPECT_TRUE(Has(run, "\"3 / 3\"")) << "the board, on the last view of the lobby\n" << tail;

    int refreshes = 0;
    std::vector<std::vector<std::string>> starts;
    for (const auto& r : Routes()) {
        if (r[0] == "refresh") ++refreshes;
        if (r[0] == "autoStart") starts.push_back(r);
    }
    EXPECT_EQ(refreshes, 1) << "two showings within two minutes";
    EXPECT_EQ(starts, (std::vector<std::vector<std::string>>{{"autoStart", "1", "2"}})) << "a new run at NORMAL";
}

} // namespace
