/*
 * Starts the client with posix_spawn and gathers what it prints into one string that tests search.
 * The constructor leaves the parent holding the read end of a pipe; WaitFor and Finish both pull
 * from it through ReadSome, which appends to out_ and sets fd_ to -1 at the end. Finish takes that
 * end as the sign that the client is done, then collects its exit status. RunClient wraps the
 * whole sequence for callers that need no steps in between.
 */
#include "tests/e2e/ClientProcess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as "wait without limit".
int MillisLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

ClientProcess::ClientProcess(std::vector<std::string> args) {
    args.insert(args.begin(), DW_CLIENT_EXE);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change from here until the
    // spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
    const int rc = posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent's copy of the write end has to go, or read would not report the end of output
    // after the client exits.
    close(fds[1]);
    fd_ = fds[0];
    if (rc != 0) {
        close(fd_);
        fd_ = -1;
        pid_ = -1;
        throw std::runtime_error(std::string("spawn of the client: ") + std::strerror(rc));
    }
}

ClientProcess::~ClientProcess() {
    if (!ended_) Kill();
    if (fd_ >= 0) close(fd_);
}

bool ClientProcess::ReadSome(int ms) {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    // A timeout counts as "not ended": callers check their own deadline and call again.
    if (poll(&p, 1, ms) <= 0) return true;
    char buf[8192];
    const ssize_t n = read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) {
        close(fd_);
        fd_ = -1;
        return false;
    }
    out_.append(buf, static_cast<size_t>(n));
    return true;
}

bool ClientProcess::WaitFor(const std::string& text, double seconds, int times) {
    const auto deadline = After(seconds);
    while (CountOf(out_, text) < times) {
        const int left = MillisLeft(deadline);
        if (left == 0 || !ReadSome(left)) break;
    }
    return CountOf(out_, text) >= times;
}

int ClientProcess::Finish(double seconds) {
    if (ended_) return exitCode_;
    const auto deadline = After(seconds);
    while (fd_ >= 0) {
        const int left = MillisLeft(deadline);
        if (left == 0) break;
        ReadSome(left);
    }
    if (fd_ >= 0) {
        timedOut_ = true;
        Kill();
        return exitCode_;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
    // A client ended by a signal, such as one sent through Signal, has no exit code and gives -1.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
}

void ClientProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
    exitCode_ = -1;
}

// --- a signal to the running client ---
void ClientProcess::Signal(int signal) {
    // Once waitpid has collected the client, the system may give its pid to another process, hence
    // the ended_ check.
    if (pid_ > 0 && !ended_) kill(pid_, signal);
}

ClientRun RunClient(std::vector<std::string> args, double seconds) {
    ClientProcess client(std::move(args));
    ClientRun run;
    run.exitCode = client.Finish(seconds);
    run.timedOut = client.timedOut();
    run.out = client.out();
    return run;
}

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    // Matches don't overlap: "aa" is counted once in "aaa".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

int FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) throw std::runtime_error("socket");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads which one it chose.
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(s);
        throw std::runtime_error("bind");
    }
    close(s);
    return ntohs(a.sin_port);
}

} // namespace e2e
