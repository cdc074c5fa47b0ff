/*
 * Checks when methods scheduled by name run, against a fake clock and a fake host. Each Frame
 * moves the clock, runs the optional onUpdate hook and then makes one RunDue pass, the order that
 * the frame numbers in the expectations rest on. DelayedCalls reaches a method through the caller
 * callback, which looks the name up in a map and records it as "name@frame". The first Frame is
 * frame 2, so a call due after n steps of 0.1 is expected at frame n + 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RoutineFakes.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

using test::FakeClock;
using test::FakeHost;
using test::LogLine;

class DelayedCallsTest : public ::testing::Test {
protected:
    DelayedCallsTest() : calls(clock) {
        calls.SetLogSink([this](bool isException, const std::string& text) { log.push_back({isException, text}); });
        calls.SetCaller([this](RoutineHost&, std::string_view name) {
            std::string n(name);
            auto it = methods.find(n);
            // Returning false reports that the host has no such method, which leads to the warning
            // and the dropped schedule tested at the end.
            if (it == methods.end()) return false;
            // Recorded before the method runs, so a method that throws still counts as called, and
            // one that reads called.size() sees its own call included.
            called.push_back(n + "@" + std::to_string(clock.frame));
            if (it->second) it->second();
            return true;
        });
        // A null entry is a method that exists and does nothing, unlike a name absent from the
        // map.
        methods["Tick"] = nullptr;
        methods["Close"] = nullptr;
    }
    // Update (where the game schedules), then the pass after routines.
    void Frame(double dt = 0.1) {
        clock.NextFrame(dt);
        if (onUpdate) onUpdate();
        calls.RunDue();
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    std::vector<LogLine> log;
    std::vector<std::string> called;
    std::map<std::string, std::function<void()>> methods;
    std::function<void()> onUpdate;
    // Must stay declared before calls, which is constructed from it.
    FakeClock clock;
    DelayedCalls calls;
    FakeHost host;
};

TEST_F(DelayedCallsTest, DelayFollowsScaledTime) {
    struct Case {
        double scale;
        int expectedFrame; // -1: not called within 40 frames
    };
    // With steps of 0.1, scale 1 needs ten frames to reach 1.0 and lands on frame 11. Scale 2
    // needs five and lands on frame 6, scale 10 needs one, and scale 0 never gets there.
    for (Case c : {Case{1, 11}, Case{10, 2}, Case{0, -1}, Case{2, 6}}) {
        SCOPED_TRACE(c.scale);
        clock = FakeClock{};
        clock.scale = c.scale;
        called.clear();
        // Drops a call left from the previous case, such as the one that never came due at scale
        // 0, before the clock's new timeline is used.
        calls.CancelEverything();
        calls.Invoke(host, "Tick", 1.0f);
        Frames(40);
        if (c.expectedFrame < 0)
            EXPECT_TRUE(called.empty());
        else
            EXPECT_EQ(called, std::vector<std::string>{"Tick@" + std::to_string(c.expectedFrame)});
    }
}

TEST_F(DelayedCallsTest, ZeroDelayRunsInThisFramesPassNotInsideTheCall) {
    onUpdate = [&] {
        if (clock.frame == 2) {
            calls.Invoke(host, "Tick", 0);
            EXPECT_TRUE(called.empty());
        }
    };
    Frame();
    EXPECT_EQ(called, std::vector<std::string>{"Tick@2"});

    // Scheduled from inside the pass: the next frame's pass.
    called.clear();
    onUpdate = nullptr;
    methods["Chain"] = [&] {
        // The third call sees a size of 3 and schedules nothing, so the chain ends at frame 5
        // although frame 6 is also run.
        if (called.size() < 3) calls.Invoke(host, "Chain", 0);
    };
    calls.Invoke(host, "Chain", 0);
    Frames(4);
    EXPECT_EQ(called, (std::vector<std::string>{"Chain@3", "Chain@4", "Chain@5"}));
}

TEST_F(DelayedCallsTest, RepeatingStartsThisPassThenKeepsCadence) {
    calls.InvokeRepeating(host, "Tick", 0, 1.0f);
    Frames(25);
    // The first call waits for the pass at time 0.1, yet the next ones come at 1.0 and 2.0. The
    // interval counts from the time a call was due, not from when it ran.
    EXPECT_EQ(called, (std::vector<std::string>{"Tick@2", "Tick@11", "Tick@21"}));

    // A long frame catches up one call per pass, not in a burst.
    called.clear();
    calls.CancelInvoke(host);
    calls.InvokeRepeating(host, "Close", 0.5f, 0.5f);
    Frame(2.0);
    EXPECT_EQ(called.size(), 1u);
    // No time passes in this frame. The second call comes from the backlog, since 0.5, 1.0, 1.5
    // and 2.0 were all due after the long frame.
    Frame(0.0);
    EXPECT_EQ(called.size(), 2u);

    EXPECT_THROW(calls.InvokeRepeating(host, "Tick", 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(calls.InvokeRepeating(host, "Tick", 0, -1), ArgumentOutOfRangeException);
}

TEST_F(DelayedCallsTest, ReschedulingKeepsOnlyTheLaterCall) {
    calls.Invoke(host, "Close", 1.0f);
    Frames(5);
    calls.Invoke(host, "Close", 1.0f); // restart the count
    // This reaches frame 13 at time 1.2, past the first deadline of 1.0, so the earlier call would
    // have shown by now. The new one is due at 0.5 + 1.0 and runs at frame 16.
    Frames(7);
    EXPECT_TRUE(called.empty());
    Frames(5);
    EXPECT_EQ(called, std::vector<std::string>{"Close@16"});
}

TEST_F(DelayedCallsTest, IsInvokingAndCancelIncludingFromInside) {
    FakeHost other;
    calls.Invoke(host, "Tick", 1.0f);
    calls.Invoke(host, "Close", 1.0f);
    calls.Invoke(other, "Tick", 1.0f);
    EXPECT_TRUE(calls.IsInvoking(host, "Tick"));
    EXPECT_FALSE(calls.IsInvoking(host, "Other"));
    calls.CancelInvoke(host, "Tick");
    EXPECT_FALSE(calls.IsInvoking(host, "Tick"));
    EXPECT_TRUE(calls.IsInvoking(host));
    calls.CancelInvoke(host);
    EXPECT_FALSE(calls.IsInvoking(host));
    EXPECT_TRUE(calls.IsInvoking(other, "Tick"));
    calls.CancelInvoke(other);

    // A repeating method that cancels itself, and a pending one it cancels.
    int ticks = 0;
    methods["Tick"] = [&] {
        // The second tick falls in frame 3 at time 0.2, where Close, due at 0.15, is ready in the
        // same pass. Cancelling here must stop that call as well as the repetition.
        if (++ticks == 2) calls.CancelInvoke(host);
    };
    calls.InvokeRepeating(host, "Tick", 0, 0.1f);
    calls.Invoke(host, "Close", 0.15f);
    Frames(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(std::count(called.begin(), called.end(), "Close@3"), 0);
    EXPECT_FALSE(calls.IsInvoking(host));
}

TEST_F(DelayedCallsTest, DeactivationAndDestructionCancelButDisableDoesNot) {
    FakeHost hidden, destroyed, disabledComponent;
    calls.Invoke(hidden, "Tick", 0.5f);
    calls.Invoke(destroyed, "Tick", 0.5f);
    calls.Invoke(disabledComponent, "Close", 0.5f);
    hidden.Deactivate();
    hidden.Activate(); // shown again before the call comes due: still cancelled
    destroyed.Destroy();
    EXPECT_FALSE(calls.IsInvoking(hidden));
    Frames(10);
    EXPECT_EQ(called, std::vector<std::string>{"Close@6"});
    EXPECT_EQ(calls.PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, UnknownNamesAndFaultsAreLogged) {
    calls.InvokeRepeating(host, "Missing", 0, 1.0f);
    methods["Boom"] = [] { throw InvalidOperationException("boom"); };
    calls.InvokeRepeating(host, "Boom", 0, 0.1f);
    Frames(3);
    ASSERT_GE(log.size(), 3u);
    EXPECT_NE(log[0].text.find("Missing"), std::string::npos);
    EXPECT_FALSE(log[0].isException);
    EXPECT_FALSE(calls.IsInvoking(host, "Missing")); // dropped
    EXPECT_TRUE(calls.IsInvoking(host, "Boom"));      // a throwing method keeps its schedule
    // The throws at frames 2 and 3 did not end the repetition, so frame 4 has its call too.
    EXPECT_EQ(std::count(called.begin(), called.end(), "Boom@4"), 1);
    EXPECT_NE(log[1].text.find("System.InvalidOperationException: boom"), std::string::npos);
    EXPECT_THROW(calls.Invoke(host, "Tick", std::nanf("")), ArgumentOutOfRangeException);
}

} // namespace
} // namespace pf
