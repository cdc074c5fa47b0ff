// The start-up road end to end: the client binary on a fresh data folder
// against the development server on loopback, on the manual clock, read
// through its output (the step lines, the headless view, the stop line).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

// The arguments of a fast run against `server` with its data in `data`,
// stopping at `until` or, failing that, after a minute of manual time.
std::vector<std::string> RoadArgs(const dwtest::DevServer& server, const dwtest::TempDir& data,
                                  const std::string& until, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--server", server.url(""), "--data", data.path(), "--fast", "--steps",
                                     "--view", "end", "--until", until, "--frames", "3600"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

} // namespace

TEST(StartUpRoad, TheClientStartsInTheStartSceneAgainstTheDevelopmentServer) {
    dwtest::DevServer server;
    dwtest::TempDir data;
    e2e::ClientRun run = e2e::RunClient(RoadArgs(server, data, "scene=StartScene"));
    ASSERT_FALSE(run.timedOut) << run.out;
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("server check: ok (maintenance: no)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(": scene StartScene #0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("stopped at frame 1: until scene=StartScene\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--- view: end, frame 1 ---\nscene StartScene #0 (active)\n"), std::string::npos) << run.out;
}
