// The start-up road end to end: the client binary on a fresh data folder
// against the development server on loopback, on the manual clock, read
// through its output (the step lines, the boxes, the headless view, the stop
// line) and through what the server saw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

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
