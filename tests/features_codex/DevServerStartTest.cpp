// The development server these suites start: one that cannot serve ends, and
// the error its starter throws after the last try says how it ended and what
// it wrote, instead of waiting out a clock.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/DevServer.h"

namespace {

TEST(DevServerStartTest, AServerThatCannotServeSaysHowItEndedAndWhatItWrote) {
    std::string error;
    try {
        dwtest::DevServer server(std::string(DW_SOURCE_DIR) + "/no-such-scenario.json");
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("the development server did not start"), std::string::npos) << error;
    EXPECT_NE(error.find("exited with status 1"), std::string::npos) << error;
    EXPECT_NE(error.find("devserver: cannot serve"), std::string::npos) << error;
    EXPECT_NE(error.find("no-such-scenario.json"), std::string::npos) << error;
}

} // namespace
