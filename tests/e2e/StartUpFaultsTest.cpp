// Faults on the start-up road, end to end: the content server's fault
// variants (chosen by segments of the content root), a sign-in during
// maintenance, and a REST server that is down when the client starts.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentFiles.h"

namespace {

using e2e::ClientProcess;
using e2e::ClientRun;
using e2e::RunClient;

// The download's error box, as the shipped texts word it.
const std::string kDownloadFailed = dwtest::ShippedGameText(R"(리소스 다운로드에 실패했습니다.\n네트워크 연결을 확인해주세요.)", 2);

class StartUpFaults : public e2e::RoadTest {};

TEST_F(StartUpFaults, ABundleCutOffOrWrongIsFetchedAgainAndNeverTakenAsItCame) {
    struct Case {
        const char* fault;  // the content root's fault segment
        int lobbyCommonHits; // requests of the faulty bundle
        bool reachesLobby;
    };
    const Case cases[] = {
        // Cut off half-way once: the second fetch completes.
        {"fault-drop-lobby_common-1", 2, true},
        // Another bundle's bytes once: refused by its hash, fetched again.
        {"fault-hash-lobby_common-1", 2, true},
        // Wrong every time: a few tries, then the download's error box.
        {"fault-hash-lobby_common-always", 3, false},
    };
    StartServer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        dwtest::TempDir fresh;
        std::vector<std::string> args = Args("scene=LobbyScene", e2e::kGuestSignIn);
        args[3] = fresh.path(); // --data
        const std::string root = std::string("game/") + c.fault;
        const std::vector<std::string> content = ContentRoot("/cdn/" + root);
        args.insert(args.end(), content.begin(), content.end());
        ClientRun run = RunClient(args);
        ASSERT_FALSE(run.timedOut) << run.out;
        EXPECT_EQ(Hits("lobby_common.assetbundle", root), c.lobbyCommonHits);
        for (const auto& bundle : e2e::kBundles)
            if (bundle != "lobby_common.assetbundle") {
                EXPECT_EQ(Hits(bundle, root), 1) << bundle;
            }
        EXPECT_EQ(ReachedLobby(run), c.reachesLobby) << run.out;
        EXPECT_EQ(Has(run, kDownloadFailed), !c.reachesLobby) << run.out;
    }
}

TEST_F(StartUpFaults, AfterTheDownloadsErrorBoxAStartWithoutTheFaultSucceeds) {
    StartServer();
    const std::vector<std::string> faulty = ContentRoot("/cdn/game/fault-hash-lobby_common-always");
    std::vector<std::string> args = Args("scene=LobbyScene", e2e::kGuestSignIn);
    args.insert(args.end(), faulty.begin(), faulty.end());
    ClientRun failed = RunClient(args);
    ASSERT_TRUE(Has(failed, kDownloadFailed)) << failed.out;
    ASSERT_FALSE(ReachedLobby(failed)) << failed.out;

    // The same data folder, the server mended: the refused bundle is fetched
    // and the start reaches the lobby.
    ClientRun again = RunClient(Args("scene=LobbyScene", {"--answer", "ok"}));
    ASSERT_FALSE(again.timedOut) << again.out;
    EXPECT_TRUE(ReachedLobby(again)) << again.out;
    EXPECT_EQ(Hits("lobby_common.assetbundle"), 1);
}

TEST_F(StartUpFaults, ASignInDuringMaintenanceShowsItsBoxAndNeverReachesTheLobby) {
    StartServer(R"({"login": "maintenance"})");
    // OK on the maintenance box leads to the community page and the start
    // scene again, so the run goes round: the box a second time shows it did,
    // however many frames the replies took.
    const std::string kMaintenanceBox = ": box \"" + dwtest::ShippedGameText("점검안내", 2) +
                                        "\": " + dwtest::ShippedGameText("서버 점검이 진행중입니다.", 2);
    ClientProcess client(Args("scene=LobbyScene", e2e::kGuestSignIn, 360000));
    const bool twice = client.WaitFor(kMaintenanceBox, 60, 2);
    client.Signal(SIGKILL);
    client.Finish(10);
    ASSERT_TRUE(twice) << client.out();
    EXPECT_EQ(client.out().find(": scene LobbyScene"), std::string::npos) << client.out();
    EXPECT_EQ(Requests().find("\"/users/"), std::string::npos) << "nothing after the refused sign-in";
}

TEST_F(StartUpFaults, ARestServerDownAtStartIsAskedAgainUntilItIsBack) {
    // A first start stores the account; the second starts with no server.
    StartServer();
    ASSERT_TRUE(ReachedLobby(RunClient(Args("scene=LobbyScene", e2e::kGuestSignIn))));
    const int port = e2e::FreePort();
    const std::string root = "http://127.0.0.1:" + std::to_string(port);
    // A fast client runs its frames flat out while the server starts: its
    // frame budget is no bound here (an optimised build spends 360,000 frames
    // in about a second); Finish's time limit is.
    ClientProcess client({"--server", root, "--data", data.path(), "--fast", "--steps", "--view", "end", "--until",
                          "scene=LobbyScene", "--frames", "100000000", "--answer", "ok", "--no-server-check"});
    // The version check's "/init" is the first request: it fails, is asked
    // again after its delays and then after the retry box's OK.
    ASSERT_TRUE(client.WaitFor(": step Step_VersionCheck begins\n", 30)) << client.out();
    ASSERT_FALSE(client.WaitFor(": step Step_VersionCheck ends\n", 1)) << client.out();

    dwtest::DevServer back({}, {"--port", std::to_string(port)});
    EXPECT_EQ(client.Finish(60), 0) << client.out();
    EXPECT_FALSE(client.timedOut()) << client.out();
    EXPECT_NE(client.out().find(": until scene=LobbyScene\n"), std::string::npos) << client.out();
    EXPECT_NE(client.out().find("scene LobbyScene #1 (active)\n"), std::string::npos) << client.out();
}

} // namespace
