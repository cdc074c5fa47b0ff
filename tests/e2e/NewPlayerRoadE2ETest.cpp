// A new player's road end to end, and the start-up's scenario files: the
// client binary against a development server of the test's own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

// The game-data loader's box for a table that cannot be read.
const char* const kDataBox = "데이터를 불러오지 못했습니다.";

constexpr long kNewPlayerFrames = 36000;
constexpr double kNewPlayerSeconds = 600;

class NewPlayerRoadE2E : public e2e::RoadTest {
protected:
    // The names the server keeps, by user number.
    nlohmann::json KeptNicknames() const { return nlohmann::json::parse(dwtest::DevControl(*server, "/_dev/nicknames")); }
    std::vector<std::string> Creations() const {
        std::vector<std::string> bodies;
        for (const auto& r : nlohmann::json::parse(Requests()))
            if (r.value("path", "").ends_with("/initNickname") && r["body"].is_string()) bodies.push_back(r["body"]);
        return bodies;
    }
};

// A new player meets the nickname in the prologue's last story: the
// suggested name is created on the server, the prologue ends in the lobby,
// and a restart on the same data folder goes to the lobby, not the
// prologue, with the name shown.
TEST_F(NewPlayerRoadE2E, ANewPlayerNamesThemselvesInThePrologueAndARestartGoesToTheLobby) {
    // The road `scripts/run --road new-player` plays: its server scenario
    // and the first run's steps.
    const e2e::Road road("new-player");
    StartServer(road.Rest());
    std::vector<std::string> args = Args("scene=LobbyScene", {"-v"}, kNewPlayerFrames);
    args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
    args.insert(args.end(), {"--script", road.Steps(0)});
    const e2e::ClientRun first = e2e::RunClient(args, kNewPlayerSeconds);
    ASSERT_TRUE(Has(first, "scene PrologueTutorial #6")) << Tail(first.out);
    ASSERT_TRUE(ReachedLobby(first)) << Tail(first.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(0, first.out) + road.ReceivedFaults(0, *server), "") << Tail(first.out);
    const std::vector<std::string> created = Creations();
    ASSERT_EQ(created.size(), 1u) << Requests();
    const std::string name = created[0];
    ASSERT_FALSE(name.empty());
    ASSERT_EQ(KeptNicknames().size(), 1u);
    EXPECT_EQ(KeptNicknames().begin().value(), name);

    const e2e::Road::Notes before = e2e::Road::Received(*server);
    const e2e::ClientRun again =
        e2e::RunClient(Args("scene=LobbyScene", {"--answer", "ok", "-v"}), kNewPlayerSeconds);
    EXPECT_EQ(road.ErrorFaults(1, again.out) + road.ReceivedFaults(1, *server, before), "") << Tail(again.out);
    ASSERT_FALSE(again.timedOut) << Tail(again.out);
    EXPECT_FALSE(Has(again, "scene PrologueTutorial")) << Tail(again.out);
    EXPECT_TRUE(ReachedLobby(again)) << Tail(again.out);
    EXPECT_EQ(Creations().size(), 1u) << "the name is not asked for again";
    EXPECT_NE(again.out.rfind("\"" + name + "\""), std::string::npos) << "the lobby shows the name\n" << Tail(again.out);
}

// A scenario file the bundle carries broken (a NUL byte in its middle, the
// bundle's hash as listed) is left out with a line: the start-up goes on to
// the lobby with one fetch of the bundle and no data box.
TEST_F(NewPlayerRoadE2E, AScenarioFileThatDoesNotParseIsLeftOutAndTheStartUpGoesOn) {
    StartServer();
    const std::string root = "game/fault-nul-Intro";
    std::vector<std::string> args = Args("scene=LobbyScene", {"-v"});
    args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
    const std::vector<std::string> content = ContentRoot("/cdn/" + root);
    args.insert(args.end(), content.begin(), content.end());
    const e2e::ClientRun run = e2e::RunClient(args);
    ASSERT_FALSE(run.timedOut) << Tail(run.out);
    EXPECT_TRUE(Has(run, "[ScenarioDB] Intro is left out of the catalogue")) << Tail(run.out);
    EXPECT_EQ(e2e::CountOf(run.out, kDataBox), 0) << Tail(run.out);
    EXPECT_TRUE(ReachedLobby(run)) << Tail(run.out);
    EXPECT_EQ(Hits("scenario.assetbundle", root), 1);
}

} // namespace
