// The suites' entry point: GoogleTest's own, plus a time limit on each test.
// A test that hangs (a loop that never ends, a wait for something that never
// comes) ends its process with its name on stderr, long before ctest's time
// limit ends the whole shard without saying which test it was in.
// DW_TEST_TIME_LIMIT sets the limit in seconds (0 turns it off).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Far below ctest's 300 s, and several times what the slowest test takes
// under the sanitizers on a loaded machine.
constexpr int kDefaultLimitSeconds = 120;

int LimitSeconds() {
    const char* text = std::getenv("DW_TEST_TIME_LIMIT");
    if (!text || !*text) return kDefaultLimitSeconds;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 0) return kDefaultLimitSeconds;
    return static_cast<int>(value);
}

class TestTimeLimit : public ::testing::EmptyTestEventListener {
public:
    explicit TestTimeLimit(std::chrono::seconds limit) : limit_(limit), watcher_([this] { Watch(); }) {}

    ~TestTimeLimit() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        watcher_.join();
    }

    void OnTestStart(const ::testing::TestInfo& info) override {
        {
            std::lock_guard lock(mutex_);
            running_ = std::string(info.test_suite_name()) + "." + info.name();
            ++generation_;
            deadline_ = std::chrono::steady_clock::now() + limit_;
        }
        changed_.notify_all();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        {
            std::lock_guard lock(mutex_);
            running_.clear();
            ++generation_;
        }
        changed_.notify_all();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (running_.empty()) {
                changed_.wait(lock);
                continue;
            }
            const auto generation = generation_;
            if (changed_.wait_until(lock, deadline_, [&] { return stopping_ || generation_ != generation; }))
                continue;
            std::fprintf(stderr, "\n%s ran longer than its limit of %lld s (DW_TEST_TIME_LIMIT)\n", running_.c_str(),
                         static_cast<long long>(limit_.count()));
            std::fflush(stderr);
            std::abort();
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string running_;
    unsigned long generation_ = 0;
    std::chrono::steady_clock::time_point deadline_{};
    bool stopping_ = false;
    std::thread watcher_;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const int seconds = LimitSeconds(); seconds > 0)
        ::testing::UnitTest::GetInstance()->listeners().Append(new TestTimeLimit(std::chrono::seconds(seconds)));
    return RUN_ALL_TESTS();
}
