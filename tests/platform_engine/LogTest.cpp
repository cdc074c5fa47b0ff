/*
 * Registers handlers with pf::AddLogHandler, logs through the free functions and checks what the
 * handlers received. The fixture turns the echo off and keeps the handler ids, so that its
 * destructor can undo both.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/lib/Exceptions.h"

namespace {

struct LogTest : ::testing::Test {
    LogTest() { pf::SetLogEcho(false); }
    ~LogTest() override {
        // The handlers capture test-body locals, which are already gone when this runs, so they
        // must be removed before anything logs again.
        for (auto id : ids) pf::RemoveLogHandler(id);
        pf::SetLogEcho(true);
    }
    std::vector<pf::LogHandlerId> ids;
};

} // namespace

TEST_F(LogTest, HandlersGetTextStackAndTypeInOrder) {
    std::vector<std::string> seen;
    ids.push_back(pf::AddLogHandler([&](const std::string& t, const std::string& s, pf::LogType type) {
        seen.push_back(std::to_string(static_cast<int>(type)) + "|" + t + "|" + s);
    }));
    pf::Log("hello");
    pf::LogWarning("careful");
    pf::LogError("broken");
    pf::Log(pf::LogType::Assert, "assert", "at here");
    pf::LogException(pf::FormatException("bad {0"), "Parser.Parse()");
    // A standard exception outside the pf hierarchy is reported as System.Exception, with an empty
    // stack.
    pf::LogException(std::make_exception_ptr(std::runtime_error("plain")));
    EXPECT_EQ(seen, (std::vector<std::string>{"3|hello|", "2|careful|", "0|broken|", "1|assert|at here",
                                              "4|System.FormatException: bad {0|Parser.Parse()",
                                              "4|System.Exception: plain|"}));
    // The id stays in ids, so the destructor removes it a second time; that must be harmless.
    pf::RemoveLogHandler(ids.back());
    pf::Log("gone");
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(LogTest, AHandlerThatThrowsOrLogsDoesNotBreakDelivery) {
    int second = 0, nested = 0;
    ids.push_back(pf::AddLogHandler([&](const std::string&, const std::string&, pf::LogType) {
        ++nested;
        pf::LogError("from inside a handler"); // not delivered again: no loop
        throw std::runtime_error("sink down");
    }));
    ids.push_back(pf::AddLogHandler([&](const std::string&, const std::string&, pf::LogType) { ++second; }));
    pf::Log("one");
    pf::Log("two");
    // Two log calls give two runs of the first handler: its own LogError adds none, and its throw
    // does not stop the second.
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(second, 2);
    EXPECT_THROW(pf::AddLogHandler({}), pf::ArgumentNullException);
}

TEST_F(LogTest, AnyThreadMayLogWhileHandlersComeAndGo) {
    std::atomic<int> count{0};
    ids.push_back(pf::AddLogHandler([&](const std::string&, const std::string&, pf::LogType) { ++count; }));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) pf::Log("worker");
        });
    // Changes the handler list while workers deliver. The permanent handler must still see all 4 *
    // 200 = 800 messages.
    for (int i = 0; i < 50; ++i) pf::RemoveLogHandler(pf::AddLogHandler([](auto&, auto&, auto) {}));
    for (auto& t : threads) t.join();
    EXPECT_EQ(count.load(), 800);
}
