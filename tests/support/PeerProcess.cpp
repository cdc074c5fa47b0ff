/*
 * Runs a helper program as a child process and learns its port from the first line it prints. The
 * constructor connects the child's three standard streams to pipes, starts a thread that forwards
 * its stderr, and returns once a valid port has arrived; otherwise it stops the child and throws
 * with the reason and the end of its stderr. stop() ends the child first and the thread second, so
 * that the last error output is still collected. The destructor calls stop() too.
 */
#include "tests/support/PeerProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dwtest {
namespace {

// Only a peer that hangs takes this long: an interpreter starved by a loaded
// machine gets to its port in seconds, and one that fails ends its output.
// Three starts of a hanging server stay inside ctest's five minutes.
constexpr auto kStartGuard = std::chrono::minutes(1);
constexpr std::size_t kTailBytes = 4096;

// Turns a waitpid status into words that complete the sentence "it ... and ..." in the
// constructor's error.
std::string EndedAs(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("was killed by ") + strsignal(WTERMSIG(status));
    return "ended";
}

// The length limit keeps stoi in range, as five digits reach 99999 at most. "8080" passes, while
// "0", "65536" and "80a" do not.
bool IsPort(const std::string& line) {
    if (line.empty() || line.size() > 5) return false;
    for (char c : line)
        if (c < '0' || c > '9') return false;
    const int port = std::stoi(line);
    return port > 0 && port < 65536;
}

// Setting the descriptor to -1 makes a second close harmless; without it a repeated stop() could
// close a number since reused for something else.
void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

} // namespace

std::string SystemPython() {
    if (const char* p = std::getenv("DW_PYTHON")) return p;
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

PeerProcess::PeerProcess(std::vector<std::string> args, const std::string& what) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. A child that inherited the
    // write end of its own stdin would never see it close.
    if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error(what + ": pipe: " + std::strerror(errno));
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0 || pipe2(quitFds_, O_CLOEXEC) != 0) {
        const int error = errno;
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1], quitFds_[0], quitFds_[1]})
            if (fd >= 0) close(fd);
        throw std::runtime_error(what + ": pipe: " + std::strerror(error));
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The copies made by dup2 do not carry close-on-exec, so streams 0, 1 and 2 survive into the
    // child.
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    const int rc = posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent drops the child's ends, or its reads would never report the end of output after
    // the child exits.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    stdinFd_ = in[1];
    stderrFd_ = err[0];
    if (rc != 0) {
        // After a failed spawn pid_ holds no usable value, and stop() must not wait for or signal
        // it.
        pid_ = -1;
        close(out[0]);
        stop();
        throw std::runtime_error(what + ": spawn " + args[0] + ": " + std::strerror(rc));
    }
    // Started before waiting for the port, so that a child writing a lot to stderr does not block
    // on a full pipe.
    forwarder_ = std::thread([this] { forwardErrors(); });

    // The first line is the port.
    std::string line;
    bool ended = false;
    const auto guard = std::chrono::steady_clock::now() + kStartGuard;
    // A line may come in pieces: "80" and then "80\n" add up to 8080. The time left is worked out
    // anew each round, so neither pieces nor signals extend the guard.
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(guard - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ended = true;
            break;
        }
        line.append(buf, static_cast<size_t>(n));
    }
    // Nobody reads the child's stdout from here on, so it must not depend on writing more there.
    close(out[0]);
    const std::string first = line.substr(0, line.find('\n'));
    if (line.find('\n') != std::string::npos && IsPort(first)) {
        port_ = std::stoi(first);
        return;
    }
    std::string why;
    if (line.find('\n') != std::string::npos)
        why = "printed \"" + first + "\" instead of its port";
    else if (ended)
        why = "closed its output before reporting its port";
    else
        why = "reported no port within a minute";
    // Stopping joins the forwarder, so the tail read next is complete.
    const std::string how = stop();
    why += " and " + how;
    const std::string tail = errorTail();
    if (!tail.empty()) why += "; its stderr ended with:\n" + tail;
    throw std::runtime_error(what + " did not start: it " + why);
}

PeerProcess::~PeerProcess() { stop(); }

// May be called repeatedly; a later call finds nothing to end and returns "was not running".
// Closing stdin comes first, as a child that watches it can then leave by itself.
std::string PeerProcess::stop() {
    CloseFd(stdinFd_);
    std::string how = "was not running";
    if (pid_ > 0) {
        int status = 0;
        bool reaped = false;
        // Polls every 10 ms for about two seconds: SIGTERM goes out after roughly half a second,
        // and SIGKILL follows if the child outlasts the loop.
        for (int i = 0; i < 200 && !reaped; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped = true;
                break;
            }
            if (i == 50) kill(pid_, SIGTERM);
            usleep(10'000);
        }
        if (!reaped) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        how = EndedAs(status);
        // Once reaped, the process id may be reused by the system, so it must not be signalled
        // again.
        pid_ = -1;
    }
    if (forwarder_.joinable()) {
        const char quit = 'q';
        // Wakes the forwarder out of its poll; joining without this byte could wait forever.
        while (write(quitFds_[1], &quit, 1) < 0 && errno == EINTR) {
        }
        forwarder_.join();
    }
    // Closed only after the join, since the forwarder uses these descriptors.
    CloseFd(stderrFd_);
    CloseFd(quitFds_[0]);
    CloseFd(quitFds_[1]);
    return how;
}

void PeerProcess::forwardErrors() {
    bool open = true;
    char buf[4096];
    const auto take = [&](ssize_t n) {
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(2, buf + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) break;
            done += w;
        }
        std::lock_guard<std::mutex> lock(tailMutex_);
        // The tail is kept even if the write to our own stderr failed. It is trimmed from the
        // front: with 4000 bytes held and 200 added, the oldest 104 go.
        tail_.append(buf, static_cast<size_t>(n));
        if (tail_.size() > kTailBytes) tail_.erase(0, tail_.size() - kTailBytes);
    };
    while (open) {
        pollfd p[2] = {{stderrFd_, POLLIN, 0}, {quitFds_[0], POLLIN, 0}};
        if (poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Checked ahead of the quit pipe, so pending error output is taken before the request to
        // stop is heeded.
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = read(stderrFd_, buf, sizeof buf);
            if (n > 0)
                take(n);
            else if (n == 0 || errno != EINTR)
                open = false;
            continue;
        }
        if (p[1].revents & POLLIN) break;
    }
    if (!open) {
        // The peer closed its stderr; wait to be told to quit.
        char quit;
        while (read(quitFds_[0], &quit, 1) < 0 && errno == EINTR) {
        }
        return;
    }
    // Told to quit with the peer gone: what it wrote last is still in the pipe.
    fcntl(stderrFd_, F_SETFL, fcntl(stderrFd_, F_GETFL) | O_NONBLOCK);
    for (;;) {
        const ssize_t n = read(stderrFd_, buf, sizeof buf);
        if (n > 0)
            take(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
}

std::string PeerProcess::errorTail() {
    // The forwarder may be appending while a test asks for the tail, so the copy is made under the
    // lock.
    std::lock_guard<std::mutex> lock(tailMutex_);
    return tail_;
}

} // namespace dwtest
