// Work on a worker thread: its result reaches the awaiting task through the
// engine's queue, and an engine going away waits for a worker still running,
// whose completion would otherwise post into a queue that is gone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"
#include "platform/engine/WorkerTask.h"

namespace pf {
namespace {

Task<int> Doubled(Task<int> input) { co_return 2 * co_await input; }

TEST(WorkerTaskTest, TheResultResumesTheAwaitingTaskOnTheEnginesFrames) {
    Engine engine;
    Task<int> doubled = Doubled(RunOnWorker<int>([] { return 21; }));
    for (int frame = 0; frame < 200 && !doubled.IsCompleted(); ++frame) {
        WorkerThreads::WaitIdle();
        engine.Step(0.1f);
    }
    ASSERT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.GetResult(), 42);
}

TEST(WorkerTaskTest, AnEngineGoingAwayWaitsForAWorkerStillRunning) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> finished{false};
    auto engine = std::make_unique<Engine>();
    Task<void> work = RunOnWorker<void>([released, &finished] {
        released.wait();
        finished = true;
    });
    // The worker is let go only once the engine's destruction has begun
    // (or is about to): with no wait, its completion would post into the
    // freed queue.
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.set_value();
    });
    engine.reset();
    EXPECT_TRUE(finished) << "the engine was gone before its worker finished";
    releaser.join();
    EXPECT_TRUE(work.IsCompleted());
}

} // namespace
} // namespace pf
