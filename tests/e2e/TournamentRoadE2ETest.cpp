// The tournament road end to end: the client binary signs in as a guest of a
// carnivorous league on the development server, whose tournament is in its
// first stage's entry window. The lobby's tournament button fetches the
// summary and opens the tournament screen, which shows the entry status and
// the five leagues; a league's tap sends the entry check
// ("/tournament/lastUpdate" with the mode, the league and the stage), whose
// answer puts up the loadout panel and the start button; the start posts
// "/tournament/enter" to the matchmaking peer and asks it for the
// tournament queue ("EnterMatching", play mode 50), from a matchmaking peer
// slow to set up its socket.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevControl.h"

namespace {

using nlohmann::json;

constexpr long kTournamentRoadFrames = 4000;
constexpr double kTournamentRoadSeconds = 120;
// The guest the sign-in makes (routes/users.py).
constexpr int kTournamentRoadGuest = 8001;

class TournamentRoadE2E : public e2e::RoadTest {
protected:
    static std::string GuestFields(const std::string& fields) {
        return pf::Format("{{\"userNum\": {0}, \"fields\": {1}}}", kTournamentRoadGuest, fields);
    }
    // The server's tournament: its first stage opened five minutes ago (30
    // minutes of entry), the player's own league border the fox's; the wolf's
    // league has twelve players and 50,000 of prize money, the fox's no state.
    void RunningTournament() {
        const std::int64_t start = pf::DateTime::UtcNow().ToUnixTimeMilliseconds() - 5 * 60000;
        dwtest::DevControl(*server, "/_dev/tournament/summary",
                           pf::Format(R"({{"summary": {{"tournament": {{"mode": 1, "startDtm": {0}}}, "stage": 1,)"
                                      R"( "leagueBorder": 1, "modeSetting": {{"matchingDuration": 30,)"
                                      R"( "stageDuration": 90, "maxStage": 2}},)"
                                      R"( "stateList": [{{"lb": 2, "pc": 12, "tr": 50000}}]}}}})",
                                      start));
    }
    // The bodies of the REST requests on `path` the server noted.
    std::vector<json> Bodies(const std::string& path) const {
        std::vector<json> bodies;
        for (const auto& r : json::parse(Requests()))
            if (r.value("path", "") == path) bodies.push_back(r.value("body", json()));
        return bodies;
    }
    json MatchingLog() const { return dwtest::BattlePeer(*server, "matching").Log(); }
};

TEST_F(TournamentRoadE2E, ALeagueOfTheLobbysTournamentIsCheckedAndItsStartQueuesForTheTournament) {
    StartServer();
    // A carnivorous player past the placement games may take part.
    dwtest::DevControl(*server, "/_dev/users/fields", GuestFields(R"({"leg": 26})"));
    dwtest::DevControl(*server, "/_dev/lobby/record", GuestFields(R"({"carnivorousTenPlay": 10})"));
    RunningTournament();
    // A loaded matchmaking server: its upgrade answers 2.5 s late, half the
    // client's connect time-out, which the frames of a fast run must not
    // spend before the peer could answer.
    dwtest::BattlePeer(*server, "matching").Load({{"upgradeDelayMs", 2500}});

    const std::string script = std::string(e2e::kLoginPopupsClosed) + e2e::kResearchTutorialSkipped +
                               e2e::kLobbyGuidesSkipped +
                               " wait 0.5; tap Btn_Tournament when shows UIL_EventBanner_Normal;"
                               " view when shows UIL_Tournament/Part_Preliminary/FirstRound/League_Wolf;"
                               " tap League_Wolf; view when shows UIL_Tournament/Btn_Start;"
                               " tap UIL_Tournament/Btn_Start; wait 1; view";
    e2e::ClientProcess client(GuestScriptArgs(script, kTournamentRoadFrames, "none"));
    ASSERT_TRUE(client.WaitFor("script: step 14 view", kTournamentRoadSeconds)) << Tail(client.out());
    ASSERT_TRUE(dwtest::BattlePeer(*server, "matching").WaitFor(
        [](const json& log) {
            for (const auto& r : log["received"])
                if (r["message"].is_object() && r["message"].value("mtd", "") == "EnterMatching") return true;
            return false;
        },
        std::chrono::seconds(30)))
        << Tail(client.out());
    client.Finish(60);
    const std::string& out = client.out();
    EXPECT_EQ(out.find("pressed by name"), std::string::npos) << Tail(out);
    const std::vector<std::string> views = e2e::ScriptViews(out);
    ASSERT_EQ(views.size(), 3u) << Tail(out);

    // The screen: the first stage's entry open, counting down, and the
    // leagues open to a fox-league player.
    const std::string screen = e2e::ViewBlock(views[0], "UIL_Tournament");
    ASSERT_FALSE(screen.empty()) << views[0];
    EXPECT_EQ(e2e::ViewLabel(screen, "Label_StatusTitle"), "preliminary: entry open") << screen;
    EXPECT_EQ(e2e::ViewLabel(screen, "Label_StatusTime").rfind("Entry closes in ", 0), 0u) << screen;
    const std::string wolf = e2e::ViewBlock(screen, "League_Wolf");
    EXPECT_TRUE(e2e::ViewBlock(wolf, "Dim").empty()) << "the wolf's league is open\n" << wolf;
    EXPECT_EQ(e2e::ViewLabel(wolf, "Label_User"), "12 players") << wolf;
    EXPECT_EQ(e2e::ViewLabel(wolf, "Label_Gold"), "50,000") << wolf;
    EXPECT_FALSE(e2e::ViewBlock(e2e::ViewBlock(screen, "League_Fox"), "Dim").empty()) << "no state: locked\n" << screen;
    EXPECT_TRUE(e2e::ViewBlock(screen, "UIL_GameReadySetting").empty()) << "the info view";
    // Its captions read the shipped texts, and the first mode's character
    // shows its own picture, not the stand-in of a missing one.
    for (const std::string& key : e2e::LoggedMissingKeys(out)) EXPECT_NE(key.rfind("TOURNAMENT_", 0), 0u) << key;
    EXPECT_EQ(e2e::ViewLabel(screen, "Label_Tier"), "My league") << screen;
    EXPECT_EQ(e2e::ViewLabel(wolf, "Label_Title"), "Wolf league") << wolf;
    EXPECT_EQ(e2e::ViewLabel(screen, "Label_ModeTitle"), "Havrel's cup") << screen;
    EXPECT_NE(e2e::ViewBlock(screen, "Texture_Character").find("TextureWidget Havrel"), std::string::npos) << screen;
    for (const char* crown : {"Texture_Crown_R", "Texture_Crown_L"})
        EXPECT_NE(e2e::ViewBlock(screen, crown).find("TextureWidget Tournament_Crown"), std::string::npos)
            << crown << "\n" << screen;
    EXPECT_EQ(out.find("Resource is null"), std::string::npos) << "every picture shown is shipped\n" << Tail(out);

    // The entry check named the chosen league, the first mode and the stage.
    const std::vector<json> checks = Bodies("/tournament/lastUpdate");
    ASSERT_EQ(checks.size(), 1u) << Requests();
    EXPECT_EQ(checks[0].value("t", -1), 1) << checks[0].dump();
    EXPECT_EQ(checks[0].value("lb", -1), 2) << checks[0].dump();
    EXPECT_EQ(checks[0].value("s", -1), 1) << checks[0].dump();

    // The ready view: the loadout for the tournament and the start button.
    const std::string ready = e2e::ViewBlock(views[1], "UIL_Tournament");
    EXPECT_FALSE(e2e::ViewBlock(ready, "UIL_GameReadySetting").empty()) << ready;
    EXPECT_TRUE(e2e::ViewBlock(ready, "Right_Info").empty()) << ready;
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(ready, "Btn_Start"), "Label"), "Start the match") << ready;

    // The start: the entry posted to the matchmaking peer, then the queue.
    const json log = MatchingLog();
    json entered;
    for (const auto& r : log["rest"])
        if (r.value("path", "") == "/tournament/enter") entered = r["body"];
    ASSERT_TRUE(entered.is_object()) << log.dump();
    EXPECT_EQ(entered.value("t", -1), 1) << entered.dump();
    EXPECT_EQ(entered.value("lb", -1), 2) << entered.dump();
    EXPECT_EQ(entered.value("s", -1), 1) << entered.dump();
    std::vector<json> queued;
    for (const auto& r : log["received"])
        if (r["message"].is_object() && r["message"].value("mtd", "") == "EnterMatching") queued.push_back(r["message"]);
    ASSERT_EQ(queued.size(), 1u) << log.dump();
    EXPECT_EQ(queued[0]["prm"]["matchingParam"]["battleMode"], 50) << queued[0].dump();
}

} // namespace
