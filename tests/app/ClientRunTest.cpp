/*
 * Starts the built client as a process of its own and checks its exit code and printed text: 0 for
 * a finished run, 1 for a failed server check, 2 for a bad option. Cases that end by themselves go
 * through RunClient, which waits for the client and collects both output streams. The signal case
 * needs the process id while the client still runs, so it spawns the client itself and reads a
 * pipe.
 */
#include "tests/support/DevServer.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/TempDir.h"

extern char** environ;

namespace {

// exitCode is -1 when the command could not be started or did not exit normally.
struct ClientResult {
    int exitCode;
    std::string out;
};

// The command goes through the shell, which joins stderr to stdout and splits args at spaces, so
// an argument with spaces or semicolons needs its own quotes.
ClientResult RunClient(const std::string& args) {
    std::string cmd = std::string(DW_CLIENT_EXE) + " " + args + " 2>&1";
    ClientResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    // Reading to the end comes first, since closing while the client still writes could end it
    // with a broken pipe. pclose returns a wait status, not the exit code itself, so the macros
    // unpack it.
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

TEST(ClientRun, ReportsTheServerCheckAndRunsOnlyWhenItAnswered) {
    // The REST root is the --server address, so a prefix picks the server's variant of "/serverCheck".
    struct Case {
        const char* root;
        // Searched for as a part of the output: the last case leaves its line open, so the details
        // of that error are not checked.
        const char* line;
        int exitCode;
    };
    const Case cases[] = {
        {"", "server check: ok (maintenance: no)\n", 0},
        {"/api/maintenance/soon", "server check: ok (maintenance: soon)\n", 0},
        {"/api/maintenance/now", "server check: ok (maintenance: running)\n", 0},
        // The CHECK error action is the error handler's: its box carries the server's message.
        {"/api/closed", "server check: failed (server code 503: maintenance until 06:00 UTC)\n", 1},
        {"/api/none", "server check: failed (HttpClientError", 1},
    };
    dwtest::DevServer server;
    dwtest::TempDir data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        std::string root = server.url(c.root);
        // Drops a slash at the end, so that "/serverCheck" can follow the root without a double
        // slash.
        if (root.back() == '/') root.pop_back();
        ClientResult r = RunClient("--server " + root + " --data " + data.path() + " --fast --frames 1 --view none");
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
        EXPECT_NE(r.out.find("Duskwarden "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
        // A failed check ends the run before any frame.
        EXPECT_EQ(r.out.find("stopped at frame") != std::string::npos, c.exitCode == 0) << r.out;
    }
}

TEST(ClientRun, FailsClearlyWhenNoServerAnswers) {
    // Port 1 on loopback: nothing listens there, so the connection is refused at once.
    // "http://" passes the option check but is no address at all.
    for (const char* server : {"http://127.0.0.1:1", "http://"}) {
        SCOPED_TRACE(server);
        ClientResult r = RunClient(std::string("--server ") + server + " --frames 1");
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find("server check: failed ("), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("stopped at frame"), std::string::npos) << r.out;
    }
}

TEST(ClientRun, BadOptionExitsWithUsageError) {
    ClientResult r = RunClient("--frames soon");
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.out.find("--frames"), std::string::npos) << r.out;
}

TEST(ClientRun, FastFramesPrintTheStartSceneAtTheEnd) {
    dwtest::DevServer server;
    dwtest::TempDir data;
    ClientResult r = RunClient("--server " + server.url("") + " --data " + data.path() + " --fast --frames 3 --view end");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("server check: ok"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stopped at frame 3: frames"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--- view: end, frame 3 ---\nscene StartScene #0 (active)\n"), std::string::npos) << r.out;
}

// A view step prints the screen of its frame between the periodic views,
// and adds none to a frame that prints its own.
TEST(ClientRun, AViewStepPrintsTheViewOfTheFrameItActsIn) {
    dwtest::DevServer server;
    dwtest::TempDir data;
    // The quotes keep the shell from ending the command at the semicolons. With frames of 1/60 s
    // the wait of 0.04 s takes 3 frames (2 give only 0.033 s), so step 3 falls in frame 4, where
    // every:4 prints anyway.
    ClientResult r = RunClient("--server " + server.url("") + " --data " + data.path() +
                               " --fast --frames 6 --view every:4 --script-steps 'view; wait 0.04; view'");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("frame 1: script: step 1 view\n--- view: frame 1, script ---\nscene StartScene"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("frame 4: script: step 3 view\n--- view: frame 4 ---\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("frame 4, script"), std::string::npos) << r.out;
}

TEST(ClientRun, UntilTheStartSceneStopsAfterItsFirstFrame) {
    dwtest::DevServer server;
    dwtest::TempDir data;
    // No frame limit is given, so the condition alone has to end this run.
    ClientResult r = RunClient("--server " + server.url("") + " --data " + data.path() +
                               " --fast --until scene=StartScene --view scene");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("--- view: scene StartScene loaded, frame 0 ---"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stopped at frame 1: until scene=StartScene"), std::string::npos) << r.out;
}

TEST(ClientRun, UnknownUntilConditionIsAUsageError) {
    ClientResult r = RunClient("--until weather=rain");
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.out.find("--until"), std::string::npos) << r.out;
}

TEST(ClientRun, SigtermStopsARunWithoutLimitsCleanly) {
    dwtest::DevServer server;
    dwtest::TempDir data;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&fa, pipeFds[0]);
    std::vector<std::string> args = {DW_CLIENT_EXE, "--server", server.url(""), "--data", data.path(), "--view", "none"};
    // argv points into the strings of args, which must stay unchanged until the spawn; the null
    // pointer ends the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    // With the parent's write end left open, the reads below would never see the end of the
    // output.
    close(pipeFds[1]);
    FILE* out = fdopen(pipeFds[0], "r");
    ASSERT_NE(out, nullptr);
    // The server-check line comes just before the frames start: signal then, whatever the timing.
    std::string text;
    std::array<char, 512> line;
    // A line longer than 511 characters comes in pieces, so the search runs over all the text
    // gathered so far.
    while (fgets(line.data(), line.size(), out)) {
        text += line.data();
        if (text.find("server check: ok") != std::string::npos) break;
    }
    ASSERT_NE(text.find("server check: ok"), std::string::npos) << text;
    kill(pid, SIGTERM);
    while (fgets(line.data(), line.size(), out)) text += line.data();
    // Also closes pipeFds[0], which the stream took over.
    fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    // A client killed by the signal's default action would not count as exited, so this shows that
    // it caught the signal and ended by itself.
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    // The frame number is left out, since it depends on when the signal arrived.
    EXPECT_NE(text.find(": signal"), std::string::npos) << text;
}
