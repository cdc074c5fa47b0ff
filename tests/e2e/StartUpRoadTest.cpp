// The start-up road end to end: the client binary on a fresh data folder
// against the development server on loopback, on the manual clock, read
// through its output (the step lines, the boxes, the headless view, the stop
// line) and through what the server saw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentFiles.h"

namespace {

using e2e::ClientRun;
using e2e::RunClient;

class StartUpRoad : public e2e::RoadTest {
protected:
    StartUpRoad() { StartServer(); }
};

TEST_F(StartUpRoad, TheClientStartsInTheStartSceneAgainstTheDevelopmentServer) {
    ClientRun run = RunClient(Args("scene=StartScene"));
    ASSERT_FALSE(run.timedOut) << run.out;
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run, "server check: ok (maintenance: no)\n")) << run.out;
    EXPECT_TRUE(Has(run, ": scene StartScene #0\n")) << run.out;
    EXPECT_TRUE(Has(run, "stopped at frame 1: until scene=StartScene\n")) << run.out;
    EXPECT_TRUE(Has(run, "--- view: end, frame 1 ---\nscene StartScene #0 (active)\n")) << run.out;
}

} // namespace

namespace {

// The start-up steps in the order the start screen queues them.
const std::vector<std::string> kFullQueue = {
    "Step_Logo",         "Step_VersionCheck", "Step_DetermineServer", "Step_IntializePlugin",   "Step_InitMobtech",
    "Step_LoginRequest", "Step_TermsAgree",   "Step_ResourceDown",    "Step_GameTextLoad",      "Step_GameDBLoad",
    "Step_PromotionInfoLoad", "Step_ScenarioRequest", "Step_Push"};

// Where each step's begin line is, in output order; npos for a step that never began.
std::vector<std::size_t> BeginPositions(const std::string& out) {
    std::vector<std::size_t> at;
    for (const auto& step : kFullQueue) at.push_back(out.find(": step " + step + " begins\n"));
    return at;
}

TEST_F(StartUpRoad, AFreshStartDownloadsTheBundlesSignsInAndReachesTheLobby) {
    ClientRun run = RunClient(Args("scene=LobbyScene", e2e::kGuestSignIn));
    ASSERT_FALSE(run.timedOut) << run.out;
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // Every step began, one after another in queue order, and ended.
    const auto at = BeginPositions(run.out);
    for (std::size_t i = 0; i < kFullQueue.size(); ++i) {
        SCOPED_TRACE(kFullQueue[i]);
        ASSERT_NE(at[i], std::string::npos) << run.out;
        if (i > 0) {
            EXPECT_GT(at[i], at[i - 1]);
        }
        EXPECT_TRUE(Has(run, ": step " + kFullQueue[i] + " ends\n")) << run.out;
    }
    // The player agreed to the download; every bundle was fetched once.
    EXPECT_TRUE(Has(run, "[OK] [Cancel]\n")) << run.out;
    for (const auto& bundle : e2e::kBundles) EXPECT_EQ(Hits(bundle), 1) << bundle;
    // Signed in as a guest, the texts and tables loaded, then the lobby.
    const std::string requests = Requests();
    EXPECT_NE(requests.find("\"/authenticate\""), std::string::npos) << requests;
    EXPECT_NE(requests.find("\"authProvider\": 20"), std::string::npos) << requests;
    EXPECT_TRUE(Has(run, ": scene LobbyScene #1\n")) << run.out;
    EXPECT_TRUE(ReachedLobby(run)) << run.out;
    EXPECT_TRUE(Has(run, "scene LobbyScene #1 (active)\n  LobbyRoot: ZuLobbySceneObject\n")) << run.out;
}

TEST_F(StartUpRoad, ASecondStartReusesTheBundleCacheAndSignsInWithTheStoredAccount) {
    ClientRun first = RunClient(Args("scene=LobbyScene", e2e::kGuestSignIn));
    ASSERT_TRUE(ReachedLobby(first)) << first.out;
    ASSERT_EQ(BundleHits(), static_cast<int>(e2e::kBundles.size()));
    const int manifests = Hits("Android.txt");

    // The stored account signs in without the choice box; only the
    // real-name notice of the play-time kit wants its OK.
    ClientRun second = RunClient(Args("scene=LobbyScene", {"--answer", "ok"}));
    ASSERT_FALSE(second.timedOut) << second.out;
    EXPECT_TRUE(ReachedLobby(second)) << second.out;
    EXPECT_EQ(BundleHits(), static_cast<int>(e2e::kBundles.size())) << "a cached bundle was fetched again";
    EXPECT_EQ(Hits("Android.txt"), manifests + 1) << "the manifest is read at every start";
    // No download to agree to: no box asks OK or Cancel.
    EXPECT_FALSE(Has(second, "[OK] [Cancel]")) << second.out;
    EXPECT_FALSE(Has(second, "pressed ")) << second.out;
    const std::string requests = Requests();
    EXPECT_NE(requests.find("\"/isGuest\""), std::string::npos) << requests;
    EXPECT_NE(requests.find("\"/login\""), std::string::npos) << requests;
}

// A stored user number the server no longer knows is forgotten after one
// box: the start scene comes again, the player signs in afresh and reaches
// the lobby, instead of going round the same refused account.
TEST_F(StartUpRoad, AStaleStoredUserNumberIsForgottenAndTheNextSignInReachesTheLobby) {
    ClientRun first = RunClient(Args("scene=LobbyScene", e2e::kGuestSignIn));
    ASSERT_TRUE(ReachedLobby(first)) << first.out;
    StartServer(R"({"staleUsers": [8001]})");

    ClientRun run = RunClient(Args("scene=LobbyScene", e2e::kGuestSignIn));
    ASSERT_FALSE(run.timedOut) << run.out;
    EXPECT_TRUE(ReachedLobby(run)) << run.out;
    const std::string box = dwtest::ShippedGameText(R"(유저 정보가 일치하지 않습니다.\n다시 계정을 선택해주세요.)", 2);
    const std::size_t at = run.out.find(box);
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(box, at + 1), std::string::npos) << "one box, then a fresh sign-in\n" << run.out;
    const std::string requests = Requests();
    const std::size_t guestCheck = requests.find("\"/isGuest\"");
    ASSERT_NE(guestCheck, std::string::npos) << requests;
    EXPECT_NE(requests.find("\"/authenticate\"", guestCheck), std::string::npos) << requests;
}

} // namespace
