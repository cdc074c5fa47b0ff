/*
 * Runs the client's frame loop inside the test process and judges it by its exit code, its printed
 * text and the global state it leaves behind. A case fills in the options, Run passes them to
 * app::RunFrames with the demo scenes and keeps the output, and StopLine and Count read that
 * output. Application state, scene hooks and the two passwords are shared by the whole process, so
 * the cases must reset or restore what they touch.
 */
#include "app/ClientApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "core/config/OvikFileHandler.h"
#include "core/config/ZuGameConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TempDir.h"

namespace {

// The frame loop in-process, on the manual clock: no server, no sleeping.
class ClientAppTest : public ::testing::Test {
protected:
    ClientAppTest() {
        pf::Application::Reset();
        options.fast = true;
        options.dataDir = dir.path();
        options.view = "none";
    }
    // The scene hook belongs to a process-wide event, not to the fixture: one left in place would
    // also act in the next test's boot.
    ~ClientAppTest() override {
        pf::SceneManager::SceneLoaded().Remove(token);
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }

    int Run() {
        std::ostringstream out;
        int code = app::RunFrames(options, out, app::RegisterDemoScenes);
        text = out.str();
        return code;
    }
    // The stop line, without its newline.
    std::string StopLine() const {
        auto at = text.find("stopped at frame");
        // If no newline follows, npos - at still covers all that is left, and substr stops at the
        // end of the text.
        return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    dwtest::TempDir dir;
    app::Options options;
    std::string text;
    pf::EventToken token;
};

TEST_F(ClientAppTest, StopsForEachReasonAtTheRightFrame) {
    struct Case {
        const char* what;
        std::function<void(app::Options&, pf::EventToken&)> setUp;
        const char* stopLine;
        int exitCode;
    };
    auto frames = [](long n) { return [n](app::Options& o, pf::EventToken&) { o.frames = n; }; };
    // Sets both the condition's text, which the stop line repeats, and its parsed form. The limit
    // ends a run whose condition never holds: LobbyScene is not loaded here, so that case stops at
    // frame 5 with the reason "frames".
    auto until = [](const char* cond, long limit) {
        return [cond, limit](app::Options& o, pf::EventToken&) {
            o.until = cond;
            o.stop = app::ParseUntil(cond);
            o.frames = limit;
        };
    };
    // Hooks on the boot scene's load stand in for game code asking to stop.
    auto onBoot = [](std::function<void()> act) {
        // Both lambdas hold act by value, because it is called during Run, after this helper has
        // returned.
        return [act](app::Options&, pf::EventToken& t) {
            t = pf::SceneManager::SceneLoaded().Add([act](pf::Scene*, pf::LoadSceneMode) { act(); });
        };
    };
    // Half a second comes to frame 30 because a fast frame advances the clock by 1/60 s. The two
    // boot hooks fire at the same moment but stop at different counts: the quit takes effect at
    // frame 1, the stop request at frame 0.
    const Case cases[] = {
        {"frames", frames(2), "stopped at frame 2: frames", 0},
        {"no frames", frames(0), "stopped at frame 0: frames", 0},
        {"seconds on the manual clock", [](app::Options& o, pf::EventToken&) { o.seconds = 0.5; },
         "stopped at frame 30: seconds", 0},
        {"until frame", until("frame=4", 100), "stopped at frame 4: until frame=4", 0},
        {"until the active scene", until("scene=StartScene", 100), "stopped at frame 1: until scene=StartScene", 0},
        {"until a scene never loaded", until("scene=LobbyScene", 5), "stopped at frame 5: frames", 0},
        {"application quit", onBoot([] { pf::Application::Quit(3); }), "stopped at frame 1: quit (exit code 3)", 3},
        {"stop request (the signal path)", onBoot([] { app::RequestStop(); }), "stopped at frame 0: signal", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pf::Application::Reset();
        // Starts from fresh options, or the seconds or condition of one case could end the next
        // one early.
        options = app::Options{};
        options.fast = true;
        options.dataDir = dir.path();
        options.view = "none";
        c.setUp(options, token);
        EXPECT_EQ(Run(), c.exitCode);
        EXPECT_EQ(StopLine(), c.stopLine) << text;
        // Otherwise the quit hook would fire again in the next case's boot.
        pf::SceneManager::SceneLoaded().Remove(token);
        token = {};
    }
}

TEST_F(ClientAppTest, PrintsTheViewAtTheMomentsAsked) {
    struct Case {
        const char* view;
        long frames;
        int views;
        const char* firstTitle;
    };
    // every:2 over 5 frames prints at frames 2 and 4, hence 2 views; scene prints once, at the
    // load before the first frame.
    const Case cases[] = {
        {"none", 3, 0, ""},
        {"end", 3, 1, "--- view: end, frame 3 ---"},
        {"frame", 2, 2, "--- view: frame 1 ---"},
        {"every:2", 5, 2, "--- view: frame 2 ---"},
        {"scene", 3, 1, "--- view: scene StartScene loaded, frame 0 ---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        pf::Application::Reset(); // each run ends with a quit
        options.view = c.view;
        options.frames = c.frames;
        Run();
        EXPECT_EQ(Count("--- view:"), c.views) << text;
        if (c.views > 0) {
            const auto first = text.find("--- view:");
            EXPECT_EQ(text.substr(first, text.find('\n', first) - first), c.firstTitle) << text;
            EXPECT_NE(text.find("scene StartScene #0 (active)\n  StartDemo: StartSceneDemo\n"), std::string::npos) << text;
        }
    }
}

TEST_F(ClientAppTest, TheDemoSceneLogsOnceAtStartAndTheDataFolderIsSet) {
    std::vector<std::string> logged;
    auto id = pf::AddLogHandler([&](const std::string& t, const std::string&, pf::LogType) { logged.push_back(t); });
    options.frames = 4;
    EXPECT_EQ(Run(), 0);
    // The handler refers to the local vector, so it must be gone before the test returns.
    pf::RemoveLogHandler(id);
    int starts = 0;
    for (const auto& t : logged) starts += t == "StartScene: demonstration scene started";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(pf::Application::PersistentDataPath(),
              (std::filesystem::path(dir.path()) / "persistent").lexically_normal().string());
}

TEST_F(ClientAppTest, TheSettingsPassphraseComesFromTheEnvironmentOnly) {
    options.frames = 1;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ZuGameConfig::EncodeKey(), ZuGameConfig::kDefaultEncodeKey);

    setenv("DW_PREFS_PASSPHRASE", "OtherDevices", 1);
    EXPECT_EQ(Run(), 0);
    unsetenv("DW_PREFS_PASSPHRASE");
    EXPECT_EQ(ZuGameConfig::EncodeKey(), "OtherDevices");
    // The key is static and outlives the run, so the default goes back for later tests.
    ZuGameConfig::SetEncodeKey(ZuGameConfig::kDefaultEncodeKey);
}

TEST_F(ClientAppTest, TheFilesPasswordComesFromTheEnvironmentOnly) {
    options.frames = 1;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(OvikFileHandler::skey(), OvikFileHandler::kDefaultFileKey);

    setenv("DW_FILES_PASSPHRASE", "other files", 1);
    EXPECT_EQ(Run(), 0);
    // The variable is read during Run, so it can be unset before the password is checked.
    unsetenv("DW_FILES_PASSPHRASE");
    EXPECT_EQ(OvikFileHandler::skey(), "other files");
    OvikFileHandler::SetFileKey(OvikFileHandler::kDefaultFileKey);
}

} // namespace
