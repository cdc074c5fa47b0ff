// The engine's ping stand-in: a loopback address answers (a refused
// connection is an answer), a text that is no address never does, and the
// test backend answers at once.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/engine/Ping.h"

namespace {

bool AnswersWithin(const pf::Ping& ping, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!ping.isDone() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    return ping.isDone();
}

TEST(PingTest, LoopbackAnswersAndTheRoundTripIsKnownOnlyThen) {
    pf::Ping ping("127.0.0.1");
    EXPECT_EQ(ping.ip(), "127.0.0.1");
    ASSERT_TRUE(AnswersWithin(ping, std::chrono::seconds(3)));
    EXPECT_GE(ping.time(), 0);
}

TEST(PingTest, ATextThatIsNoAddressNeverAnswers) {
    pf::Ping ping("not-an-address");
    EXPECT_FALSE(AnswersWithin(ping, std::chrono::milliseconds(200)));
    EXPECT_EQ(ping.time(), -1);
}

TEST(PingTest, TheTestBackendAnswersAtOnce) {
    pf::Ping::SetBackendForTests([](const std::string&) -> std::optional<int> { return 11; });
    pf::Ping answered("10.1.2.3");
    EXPECT_TRUE(answered.isDone());
    EXPECT_EQ(answered.time(), 11);
    pf::Ping::SetBackendForTests([](const std::string&) -> std::optional<int> { return std::nullopt; });
    pf::Ping silent("10.1.2.3");
    EXPECT_FALSE(silent.isDone());
    pf::Ping::SetBackendForTests({});
}

} // namespace
