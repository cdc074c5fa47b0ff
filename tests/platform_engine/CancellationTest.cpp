/*
 * Checks how a cancel travels from a source through its tokens to callbacks and linked sources,
 * and how a timed cancel waits for the engine's timers. Callbacks registered on a token run from
 * within Cancel. The timed test replaces the clock with one that reads a local variable, then
 * moves that variable and pumps by hand, so no real time has to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

TEST(CancellationTest, CallbacksRunOnceLatestFirstAndLateOnesAtOnce) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    std::vector<std::string> order;
    token.Register([&] { order.push_back("first"); });
    auto removed = token.Register([&] { order.push_back("removed"); });
    token.Register([&] { order.push_back("last"); });
    removed.Dispose();
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    cts.Cancel();
    // A second Cancel must not run the callbacks again, or the list below would hold four entries.
    cts.Cancel();
    EXPECT_EQ(order, (std::vector<std::string>{"last", "first"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
    token.Register([&] { order.push_back("late"); });
    EXPECT_EQ(order.back(), "late");

    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(none.Register([] {}));
}

TEST(CancellationTest, EveryCallbackRunsEvenWhenOneThrows) {
    CancellationTokenSource cts;
    int ran = 0;
    cts.Token().Register([&] { ++ran; });
    // Callbacks run latest first, so this one throws between the two counters. A count of 2 shows
    // that the first-registered callback still ran before Cancel let the exception out.
    cts.Token().Register([] { throw IOException("callback"); });
    cts.Token().Register([&] { ++ran; });
    EXPECT_THROW(cts.Cancel(), IOException);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST(CancellationTest, LinkedSources) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    linked.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested()); // only downwards

    auto linked2 = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    b.Cancel();
    EXPECT_TRUE(linked2.IsCancellationRequested());

    CancellationTokenSource c;
    auto detached = CancellationTokenSource::CreateLinkedTokenSource({c.Token()});
    // Disposing cuts the link to the parent, so cancelling c afterwards no longer reaches this
    // source.
    detached.Dispose();
    c.Cancel();
    EXPECT_FALSE(detached.IsCancellationRequested());

    CancellationTokenSource done;
    done.Cancel();
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({done.Token()}).IsCancellationRequested());
}

TEST(CancellationTest, CancelAfterRunsOnTheEngineClockOncePerPump) {
    double now = 0;
    RealTimeTimers::SetClock([&] { return now; });
    CancellationTokenSource cts;
    cts.CancelAfter(0.5);
    cts.CancelAfter(1.0); // replaces the pending one
    // 0.7 lies past the replaced 0.5 deadline but before 1.0, so a timer left over from the first
    // call would show here.
    now = 0.7;
    RealTimeTimers::Pump();
    EXPECT_FALSE(cts.IsCancellationRequested());
    now = 1.0;
    RealTimeTimers::Pump();
    EXPECT_TRUE(cts.IsCancellationRequested());

    CancellationTokenSource zero;
    zero.CancelAfter(0);
    EXPECT_FALSE(zero.IsCancellationRequested()); // never inside the call
    RealTimeTimers::Pump();
    EXPECT_TRUE(zero.IsCancellationRequested());

    CancellationTokenSource disposed;
    disposed.CancelAfter(0.1);
    disposed.Dispose();
    now = 5;
    RealTimeTimers::Pump();
    EXPECT_FALSE(disposed.IsCancellationRequested());
    EXPECT_THROW(disposed.CancelAfter(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(RealTimeTimers::PendingCount(), 0u);
    // The clock set above refers to the local variable now, so nothing may call it once this test
    // returns.
    RealTimeTimers::Reset();
}

} // namespace
} // namespace pf
