// Names a peer sends are clipped in log lines, and a kind of line is written
// once a second with the count of those folded in, on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/LogThrottle.h"
#include "platform/engine/Time.h"
#include "tests/support/CapturedLog.h"

namespace {

TEST(LogThrottleClip, NamesPastTheLimitAreCutAndMarkedWithTheirLength) {
    const std::string at(dw::kLogNameLimit, 'a');
    const struct {
        std::string name;
        std::string clipped;
    } cases[] = {
        {"startGame", "startGame"},
        {"", ""},
        {at, at},
        {at + "b", at + "...(65 bytes)"},
        {std::string(100000, 'x'), std::string(dw::kLogNameLimit, 'x') + "...(100000 bytes)"},
        // A two-byte character across the limit goes whole.
        {std::string(dw::kLogNameLimit - 1, 'a') + "\xC3\xA9z",
         std::string(dw::kLogNameLimit - 1, 'a') + "...(66 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(dw::ClipForLog(c.name), c.clipped) << c.name.size();
}

class LogThrottleTest : public ::testing::Test {
protected:
    dw::test::CapturedLog log;
    std::shared_ptr<pf::ManualClock> clock = pf::Time::UseManualClock(10.0);
    dw::LogThrottle& throttle = dw::LogThrottle::Shared();
};

TEST_F(LogThrottleTest, OneLineASecondPerKindAndTheNextCarriesTheCount) {
    for (int i = 0; i < 50; ++i) throttle.Write("unknown", dw::LogLevel::Error, "unknown " + std::to_string(i));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"unknown 0"});
    EXPECT_EQ(throttle.Folded("unknown"), 49u);

    // Another kind has its own second.
    EXPECT_TRUE(throttle.Write("full", dw::LogLevel::Warning, "full"));
    EXPECT_EQ(log.Texts().size(), 2u);

    clock->Advance(0.75);
    EXPECT_FALSE(throttle.Write("unknown", dw::LogLevel::Error, "unknown 50"));
    clock->Advance(0.25);
    EXPECT_TRUE(throttle.Write("unknown", dw::LogLevel::Error, "unknown 51"));
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"unknown 0", "unknown 51 (50 more folded in since the last line)"}));
    EXPECT_EQ(throttle.Folded("unknown"), 0u);

    // A quiet second later the line has nothing to report.
    clock->Advance(5.0);
    EXPECT_TRUE(throttle.Write("unknown", dw::LogLevel::Error, "unknown 52"));
    EXPECT_EQ(log.Errors().back(), "unknown 52");
}

TEST_F(LogThrottleTest, AClockThatWentBackStartsANewSecond) {
    EXPECT_TRUE(throttle.Write("unknown", dw::LogLevel::Log, "first"));
    EXPECT_FALSE(throttle.Write("unknown", dw::LogLevel::Log, "folded"));
    pf::Time::UseManualClock(0.0);
    EXPECT_TRUE(throttle.Write("unknown", dw::LogLevel::Log, "after"));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"first", "after (1 more folded in since the last line)"}));
}

} // namespace
