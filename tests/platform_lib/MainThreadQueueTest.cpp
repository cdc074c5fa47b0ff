/*
 * Checks a queue that takes actions from several threads and runs them on the thread that calls
 * Drain, one call standing for one frame. Each Drain handles the actions that were waiting when it
 * began and returns their number, while anything posted meanwhile waits for the next call.
 * Exceptions go to a sink and do not stop the batch.
 */
#include "platform/lib/MainThreadQueue.h"

#include "platform/lib/Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

TEST(MainThreadQueue, DrainRunsWhatWasQueuedBeforeItInOrder) {
    pf::MainThreadQueue q;
    std::vector<int> ran;
    q.Post([&] { ran.push_back(1); });
    q.Post([&] {
        ran.push_back(2);
        q.Post([&] { ran.push_back(3); }); // next frame
    });
    EXPECT_EQ(q.PendingCount(), 2u);
    EXPECT_EQ(q.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(q.PendingCount(), 1u);
    EXPECT_EQ(q.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.Drain(), 0u);
}

TEST(MainThreadQueue, ASelfRepostingActionRunsOncePerFrame) {
    pf::MainThreadQueue q;
    int runs = 0;
    // The lambda refers to itself through the captured variable, so tick must stay alive while its
    // actions can run. If Drain also took new arrivals it would never return here; as it is, one
    // tick is still pending after the third frame.
    std::function<void()> tick = [&] {
        ++runs;
        q.Post(tick);
    };
    q.Post(tick);
    for (int frame = 0; frame < 3; ++frame) q.Drain();
    EXPECT_EQ(runs, 3);
}

TEST(MainThreadQueue, FaultsGoToTheSinkAndTheRestStillRuns) {
    pf::MainThreadQueue q;
    std::vector<std::string> faults;
    // Rethrowing is the way to look inside an exception_ptr. The int branch is needed because a
    // thrown 7 is not a std::exception.
    q.SetFaultSink([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            faults.push_back(ex.what());
        } catch (int code) {
            faults.push_back("int " + std::to_string(code));
        }
    });
    int ran = 0;
    q.Post([] { throw std::runtime_error("first"); });
    q.Post([&] { ++ran; });
    q.Post([] { throw 7; });
    q.Post([&] { ++ran; });
    // Actions that throw count as run: two faults and two increments make 4.
    EXPECT_EQ(q.Drain(), 4u);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(faults, (std::vector<std::string>{"first", "int 7"}));

    // A sink that fails itself does not stop the frame either.
    q.SetFaultSink([](std::exception_ptr) { throw std::logic_error("sink"); });
    q.Post([] { throw std::runtime_error("again"); });
    q.Post([&] { ++ran; });
    EXPECT_NO_THROW(q.Drain());
    EXPECT_EQ(ran, 3);
}

TEST(MainThreadQueue, NestedDrainAndEmptyActions) {
    pf::MainThreadQueue q;
    // Starting from 99 makes the later 0 meaningful: the inner Drain was really called and ran
    // nothing, leaving its action for the next outer Drain.
    std::size_t nested = 99;
    int later = 0;
    q.Post([&] {
        q.Post([&] { ++later; });
        nested = q.Drain();
    });
    q.Drain();
    EXPECT_EQ(nested, 0u);
    EXPECT_EQ(later, 0);
    q.Drain();
    EXPECT_EQ(later, 1);
    EXPECT_THROW(q.Post(nullptr), pf::ArgumentNullException);
}

TEST(MainThreadQueue, PostsFromSeveralThreadsAllRunOnTheDrainingThread) {
    pf::MainThreadQueue q;
    constexpr int kThreads = 4, kEach = 2500;
    const auto mainId = std::this_thread::get_id();
    // The lists need no lock, since workers just post and the pushes happen inside Drain on this
    // thread.
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> wrongThread{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i)
                q.Post([&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++wrongThread;
                    seen[t].push_back(i);
                });
        });
    }
    go = true;
    // The loop ends once 4 * 2500 = 10000 actions have run, so a lost action would show as a hang,
    // not as a failed comparison.
    std::size_t total = 0;
    while (total < std::size_t(kThreads) * kEach) total += q.Drain(); // drains while workers post
    for (auto& w : workers) w.join();
    EXPECT_EQ(q.Drain(), 0u);
    EXPECT_EQ(wrongThread.load(), 0);
    // Order is promised per posting thread; how the threads interleave is left open.
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), std::size_t(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t << " out of order";
    }
}
