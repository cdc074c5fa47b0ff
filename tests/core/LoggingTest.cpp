/*
 * Runs the logging calls on a bare engine with one loaded scene and checks which of them give a
 * line, with what text and level, and from which thread. A call goes through ZuLogger or the
 * exception capture into ZuFirebase, which passes each finished line to a line view; Watch
 * installs a view that copies lines into a list under a mutex. Sink, scene list and clock are
 * process-wide, so setup and teardown both reset them. A test has to call Watch before the calls
 * whose lines it wants to see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"

namespace {

// Owns its text, because the view is handed a string_view that need not outlive the call.
struct LogLine {
    std::string text;
    dw::LogLevel level;
};

class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        // The name matters: tests that log exceptions expect StartScene as the value of the
        // CurrentActiveScene key, so the scene has to be loaded before any test body runs.
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
    }
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    void Watch() {
        // The view captures this fixture, so it must not be called once the test object is gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Lines can arrive from worker threads while the test thread reads the list, so both
            // sides take the same mutex.
            std::lock_guard lock(mutex);
            lines.push_back({std::string(text), level});
        });
    }
    // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
    // Levels are left out; tests that need them read the list directly.
    std::vector<std::string> Texts() {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (auto& l : lines) out.push_back(l.text);
        return out;
    }

    pf::Engine engine;
    std::mutex mutex;
    std::vector<LogLine> lines;
};

// The component is made on demand: the lookup finds nothing before the first line and a persistent
// object after it. The engine handler gathers whatever reaches the engine log, and an empty list
// shows the line was not passed on there.
TEST_F(LoggingTest, FirstLineMakesTheSinkAndNothingLeavesTheProcess) {
    std::vector<std::string> engineLog;
    pf::LogHandlerId id = pf::AddLogHandler(
        [&](const std::string& text, const std::string&, pf::LogType) { engineLog.push_back(text); });
    EXPECT_EQ(pf::FindObjectOfType<ZuFirebase>(), nullptr);
    ZuLogger::Log("[Test] hello");
    // The handler refers to a local vector, so it is removed before that vector goes out of scope.
    pf::RemoveLogHandler(id);

    ZuFirebase* sink = pf::FindObjectOfType<ZuFirebase>();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->gameObject()->Name(), "ZuFirebase");
    EXPECT_TRUE(sink->gameObject()->scene()->IsPersistent());
    EXPECT_TRUE(engineLog.empty());
}

TEST_F(LoggingTest, KeptVariantsReachTheSinkAndTheOthersStaySilent) {
    Watch();
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string expected; // "" = nothing
        dw::LogLevel level = dw::LogLevel::Log;
    };
    // Overloads of one name can differ: Log("a") gives a line, while Log("{0}", 1) gives none.
    // Among the kept formatted ones, "{0:00}" with 7 becomes "07" and a bool true is written as
    // "True".
    const Case cases[] = {
        {"Log", [] { ZuLogger::Log("a"); }, "a"},
        {"LogWarning", [] { ZuLogger::LogWarning("b"); }, "b", dw::LogLevel::Warning},
        {"LogError", [] { ZuLogger::LogError("c"); }, "c", dw::LogLevel::Error},
        {"LogTrace", [] { ZuLogger::LogTrace("Obj", "Fn", "d"); }, "d"},
        {"Debug", [] { ZuLogger::Debug("e"); }, "e"},
        {"DebugHighlight", [] { ZuLogger::DebugHighlight("f"); }, "f"},
        {"DebugGreen", [] { ZuLogger::DebugGreen("g"); }, "g"},
        {"SimpleTraceError", [] { ZuLogger::SimpleTraceError("h"); }, "h", dw::LogLevel::Error},
        {"DebugBlue fmt", [] { ZuLogger::DebugBlue("{0}-{1}", 1, "x"); }, "1-x"},
        {"DebugGreen fmt", [] { ZuLogger::DebugGreen("{0:00}", 7); }, "07"},
        {"DebugColor fmt", [] { ZuLogger::DebugColor("{0}", pf::Color{1, 0, 0, 1}, true); }, "True"},
        {"DebugDeepBlue fmt", [] { ZuLogger::DebugDeepBlue("n={0}", 3); }, "n=3"},
        {"Log fmt", [] { ZuLogger::Log("{0}", 1); }, ""},
        {"LogWarning fmt", [] { ZuLogger::LogWarning("{0}", 1); }, ""},
        {"LogError fmt", [] { ZuLogger::LogError("{0}", 1); }, ""},
        {"LogTrace fmt", [] { ZuLogger::LogTrace("O", "F", "{0}", 1); }, ""},
        {"Debug fmt", [] { ZuLogger::Debug("{0}", 1); }, ""},
        {"DebugHighlight fmt", [] { ZuLogger::DebugHighlight("{0}", 1); }, ""},
        {"DebugRed fmt", [] { ZuLogger::DebugRed("{0}", 1); }, ""},
        {"SimpleTrace", [] { ZuLogger::SimpleTrace("i"); }, ""},
        {"SimpleTrace colour", [] { ZuLogger::SimpleTrace("i", pf::Color{}); }, ""},
        {"SimpleTrace object", [] { ZuLogger::SimpleTrace(42); }, ""},
        {"SimpleWarning", [] { ZuLogger::SimpleWarning("j"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the size check counts the lines of that call alone. No other
        // thread logs here, so the list is used without the lock.
        lines.clear();
        c.call();
        if (c.expected.empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            // Stops the test before lines[0] is read from an empty list.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].text, c.expected);
            EXPECT_EQ(lines[0].level, c.level);
        }
    }
}

// A kept variant has to build its text, so "{0} {1}" with one argument and the unclosed "{0" both
// throw. The dropped variants take the same bad formats without an exception.
TEST_F(LoggingTest, BadFormatsRaiseOnlyWhereTheLineIsKept) {
    Watch();
    EXPECT_THROW(ZuLogger::DebugBlue("{0} {1}", 1), pf::FormatException);
    EXPECT_THROW(ZuLogger::DebugDeepBlue("{0", 1), pf::FormatException);
    EXPECT_NO_THROW(ZuLogger::Log("{0} {1}", 1));
    EXPECT_NO_THROW(ZuLogger::DebugRed("{0", 1));
    // The two calls that threw left no partial line behind.
    EXPECT_TRUE(lines.empty());
    // SimpleTrace writes no line, yet a null pointer argument still throws.
    EXPECT_THROW(ZuLogger::SimpleTrace(static_cast<const int*>(nullptr)), pf::NullReferenceException);
}

// One call gives two lines in a fixed order: the exception's type and message as an error, then
// the custom key naming the active scene.
TEST_F(LoggingTest, LogExceptionWritesTheFullTextThenTheActiveScene) {
    Watch();
    ZuLogger::LogException(pf::InvalidOperationException("went wrong"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "System.InvalidOperationException: went wrong",
                           "[ZuFirebase] SetCustomKey - key[CurrentActiveScene], value[StartScene]",
                       }));
    EXPECT_EQ(lines[0].level, dw::LogLevel::Error);
}

TEST_F(LoggingTest, CaptureTurnsOnlyExceptionMessagesIntoErrors) {
    ZuFirebase* sink = ZuFirebase::Instance();
    int initDone = 0;
    // The callback has already run when Init returns, so the count can be checked without stepping
    // the engine.
    sink->Init([&] { ++initDone; });
    EXPECT_EQ(initDone, 1);
    // Installed after Init, so that nothing Init might write is counted below.
    Watch();
    // Each type goes in two ways, straight into the capture and through the engine log, and
    // neither may give a line.
    for (pf::LogType type : {pf::LogType::Error, pf::LogType::Assert, pf::LogType::Warning, pf::LogType::Log}) {
        ZuFirebase::CatchUnhandledException("boom", "at Frame()", type);
        pf::Log(type, "boom", "at Frame()");
    }
    EXPECT_TRUE(Texts().empty());

    ZuFirebase::CatchUnhandledException("boom", "at Frame()", pf::LogType::Exception);
    std::vector<std::string> got = Texts();
    ASSERT_EQ(got.size(), 2u);
    // The text is the type name, the message, a line break and then the stack.
    EXPECT_EQ(got[0], "System.Exception: boom\nat Frame()");
    EXPECT_EQ(got[1], "[ZuFirebase] SetCustomKey - key[CurrentActiveScene], value[StartScene]");
}

// The Session key is written by name alone, while another key such as ServerURL shows its value. A
// change to the line format must keep that difference.
TEST_F(LoggingTest, SessionValueNeverEntersALine) {
    Watch();
    ZuFirebase* sink = ZuFirebase::Instance();
    sink->SetCustomKey("Session", "secret-session-token");
    sink->SetCustomKey("ServerURL", "http://host");
    sink->SetUserId("42");
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "[ZuFirebase] SetCustomKey - key[Session]",
                           "[ZuFirebase] SetCustomKey - key[ServerURL], value[http://host]",
                           "[ZuFirebase] SetUserId - id[42]",
                       }));
}

TEST_F(LoggingTest, OtherThreadsNeverMakeTheComponentAndUseTheKeptSceneName) {
    Watch();
    // Init keeps the scene name without making anything on the other thread.
    ZuFirebase* sink = ZuFirebase::Instance();
    sink->Init(nullptr);
    // With the component gone, one made by the worker would show up in the lookup after the join.
    pf::DestroyImmediate(sink->gameObject());
    ASSERT_EQ(pf::FindObjectOfType<ZuFirebase>(), nullptr);

    std::thread worker([] {
        ZuLogger::Log("[Worker] line");
        ZuFirebase::CatchUnhandledException("off main", "stack", pf::LogType::Exception);
    });
    // Joined before the checks, so all of the worker's lines are in the list and their order is
    // settled.
    worker.join();
    EXPECT_EQ(pf::FindObjectOfType<ZuFirebase>(), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "[Worker] line",
                           "System.Exception: off main\nstack",
                           "[ZuFirebase] SetCustomKey - key[CurrentActiveScene], value[StartScene]",
                       }));
}

TEST_F(LoggingTest, WorkersLogWhileTheMainThreadChangesScenesAndViews) {
    // The capture and the kept scene name are shared with the main thread,
    // which meanwhile changes the scene, logs itself and swaps the view.
    pf::SceneManager::RegisterScene(1, "BattleScene", [](pf::Scene&) {});
    ZuFirebase::Instance()->Init(nullptr);
    Watch();
    std::vector<std::thread> workers;
    // Three workers each run 200 rounds, one plain line and one engine exception per round,
    // against 40 frames on the main thread.
    for (int w = 0; w < 3; ++w)
        workers.emplace_back([] {
            for (int i = 0; i < 200; ++i) {
                ZuLogger::Log("[Worker] line");
                pf::LogException(pf::InvalidOperationException("off main"));
            }
        });
    for (int frame = 0; frame < 40; ++frame) {
        // Even frames load StartScene and odd ones BattleScene, so the kept name keeps changing
        // under the workers.
        pf::SceneManager::LoadScene(frame % 2);
        engine.Step(0.016f);
        ZuLogger::LogException(pf::InvalidOperationException("on main"));
        // Swaps the view at frames 5, 15, 25 and 35 while workers are writing; the new view fills
        // the same list.
        if (frame % 10 == 5) Watch();
    }
    for (auto& t : workers) t.join();

    std::size_t sceneLines = 0;
    for (const auto& text : Texts()) {
        // Only the scene key lines are judged. Each must end in one whole scene name, so a
        // half-changed value would fail here.
        if (text.find("CurrentActiveScene") == std::string::npos) continue;
        ++sceneLines;
        EXPECT_TRUE(text.ends_with("value[StartScene]") || text.ends_with("value[BattleScene]")) << text;
    }
    // Without this the loop above would also pass if no scene line had been written.
    EXPECT_GT(sceneLines, 0u);
}

TEST_F(LoggingTest, EngineMirrorShowsKeptLinesAtTheirLevel) {
    std::vector<std::pair<std::string, pf::LogType>> engineLog;
    pf::LogHandlerId id = pf::AddLogHandler(
        [&](const std::string& text, const std::string&, pf::LogType type) { engineLog.emplace_back(text, type); });
    // The mirror passes on kept lines only: the formatted Log call stays out even while it is on,
    // and "hidden" stays out because it is off again by then.
    ZuFirebase::SetEngineLogMirror(true);
    ZuLogger::Log("one");
    ZuLogger::LogWarning("two");
    ZuLogger::LogError("three");
    ZuLogger::Log("{0}", "dropped");
    ZuFirebase::SetEngineLogMirror(false);
    ZuLogger::Log("hidden");
    pf::RemoveLogHandler(id);
    EXPECT_EQ(engineLog, (std::vector<std::pair<std::string, pf::LogType>>{
                             {"one", pf::LogType::Log},
                             {"two", pf::LogType::Warning},
                             {"three", pf::LogType::Error},
                         }));
}

} // namespace
