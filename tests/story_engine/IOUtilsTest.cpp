/*
 * Runs the asynchronous file helpers against real files in a temporary folder, with pf::Files
 * preparing or inspecting the disk independently of them. The fixture installs its own main-thread
 * queue as the task queue for the length of each test. A test starts its tasks, hands each to
 * Finish, which drains that queue until the task completes, and only then looks at results or
 * exceptions. The folder and delete helpers are called directly, with no task to wait for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/MainThreadQueue.h"
#include "story/engine/common/IOUtils.h"
#include "tests/support/TempDir.h"

namespace Kestrova {
namespace {

// A coroutine of its own (not a lambda) so its frame holds copies, not
// references into a temporary.
pf::Task<std::string> ReadNotingThread(std::string path, std::thread::id* resumedOn) {
    // What follows the wait runs on whichever thread resumes the coroutine, so the id stored next
    // identifies that thread and not the one that did the reading.
    std::string text = co_await IOUtils::ReadTextFileAsync(std::move(path));
    *resumedOn = std::this_thread::get_id();
    co_return text;
}

class IOUtilsTest : public ::testing::Test {
protected:
    // The queue member is already built when this body runs, so its address can be installed here.
    IOUtilsTest() { pf::SetTaskQueue(&queue); }
    // Uninstalled before the members are destroyed, so the task queue pointer does not outlive the
    // queue.
    ~IOUtilsTest() override { pf::SetTaskQueue(nullptr); }

    // Drains the main-thread queue until `task` completes; the worker gets a
    // generous bound so a loaded machine does not fail the test.
    template <class T>
    void Finish(const pf::Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Running out of time only ends the loop; the assertion below reports it.
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            queue.Drain();
            std::this_thread::yield();
        }
        // Runs whatever was queued after the loop's last drain, since the task can complete
        // between that drain and the check.
        queue.Drain();
        ASSERT_TRUE(task.IsCompleted());
    }

    pf::MainThreadQueue queue;
    dwtest::TempDir dir;
};

TEST_F(IOUtilsTest, BytesAndTextRoundTripThroughTheWorker) {
    // Zero bytes inside and at the end, plus 0xff, would show up any handling of the data as
    // terminated or encoded text.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 0xff, 0};
    auto write = IOUtils::WriteFileAsync(dir / "a.bin", bytes);
    Finish(write);
    ASSERT_TRUE(write.IsCompletedSuccessfully());
    auto read = IOUtils::ReadFileAsync(dir / "a.bin");
    Finish(read);
    EXPECT_EQ(read.GetResult(), bytes);

    auto writeText = IOUtils::WriteTextFileAsync(dir / "t.json", "{\"k\":\"가\"}");
    Finish(writeText);
    EXPECT_EQ(pf::Files::ReadAllText(dir / "t.json"), "{\"k\":\"가\"}");
    const auto raw = pf::Files::ReadAllBytes(dir / "t.json");
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw[0], '{') << "written without a byte-order mark";
}

TEST_F(IOUtilsTest, ReadTextHonoursAByteOrderMark) {
    pf::Files::WriteAllBytes(dir / "bom.txt", std::string_view("\xEF\xBB\xBFhi"));
    // The explicit length is needed because the data holds zero bytes: 2 for the mark and 2 for
    // each of the two characters make 6.
    pf::Files::WriteAllBytes(dir / "u16.txt", std::string_view("\xFF\xFEh\0i\0", 6));
    auto utf8 = IOUtils::ReadTextFileAsync(dir / "bom.txt");
    auto utf16 = IOUtils::ReadTextFileAsync(dir / "u16.txt");
    Finish(utf8);
    Finish(utf16);
    EXPECT_EQ(utf8.GetResult(), "hi");
    EXPECT_EQ(utf16.GetResult(), "hi");
}

TEST_F(IOUtilsTest, WaitersResumeOnTheQueueNotOnTheWorker) {
    pf::Files::WriteAllText(dir / "x.txt", "x");
    const auto mainThread = std::this_thread::get_id();
    // Starts as the id of no thread, so the comparison also fails if the coroutine never gets past
    // its wait.
    std::thread::id resumedOn;
    auto reader = ReadNotingThread(dir / "x.txt", &resumedOn);
    Finish(reader);
    EXPECT_EQ(reader.GetResult(), "x");
    EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(IOUtilsTest, FailuresFaultTheTask) {
    auto missing = IOUtils::ReadFileAsync(dir / "nope.bin");
    auto missingText = IOUtils::ReadTextFileAsync(dir / "nope.txt");
    auto noFolder = IOUtils::WriteTextFileAsync(dir / "no/such/folder/f.txt", "x");
    Finish(missing);
    Finish(missingText);
    Finish(noFolder);
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.GetResult(), pf::FileNotFoundException);
    EXPECT_THROW(missingText.GetResult(), pf::IOException);
    EXPECT_THROW(noFolder.GetResult(), pf::IOException);
}

TEST_F(IOUtilsTest, AFailedRewriteKeepsThePreviousFile) {
    pf::Files::WriteAllText(dir / "save.json", "old");
    // A write that dies before its rename (as a killed process would) leaves
    // the old content whole.
    pf::Files::SetBeforeRenameHookForTests([](const std::string&) { throw pf::IOException("killed"); });
    // The hook must be in place before the write starts and stay until Finish returns, because the
    // write reaches it on the way; it is removed before later writes can meet it.
    auto write = IOUtils::WriteTextFileAsync(dir / "save.json", "new");
    Finish(write);
    pf::Files::SetBeforeRenameHookForTests(nullptr);
    EXPECT_TRUE(write.IsFaulted());
    EXPECT_EQ(pf::Files::ReadAllText(dir / "save.json"), "old");
}

TEST_F(IOUtilsTest, FolderAndDeleteHelpers) {
    IOUtils::CreateDirectory(dir / "a/b/c");
    IOUtils::CreateDirectory(dir / "a/b/c");
    EXPECT_TRUE(pf::Files::DirectoryExists(dir / "a/b/c"));
    IOUtils::DeleteFile(dir / "a/missing.txt");
    pf::Files::WriteAllText(dir / "a/b/f.txt", "x");
    IOUtils::DeleteFile(dir / "a/b/f.txt");
    EXPECT_FALSE(pf::Files::Exists(dir / "a/b/f.txt"));
    // The folder still contains b, so the non-recursive delete throws and leaves the tree for the
    // recursive one.
    EXPECT_THROW(IOUtils::DeleteDirectory(dir / "a", false), pf::IOException);
    IOUtils::DeleteDirectory(dir / "a", true);
    EXPECT_FALSE(pf::Files::DirectoryExists(dir / "a"));
    IOUtils::WebGLSyncFs();
}

} // namespace
} // namespace Kestrova
