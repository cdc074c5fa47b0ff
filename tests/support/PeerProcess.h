#pragma once
// A test peer in a child process that prints the loopback port it listens on
// as its first line and watches the pipe on its standard input, so it also
// stops when the test dies. The development server and the endpoint tests'
// REST peer are both run this way.
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace dwtest {

class PeerProcess {
public:
    // Starts args[0] with the rest as its arguments and waits until it prints
    // its port or ends, however long a loaded machine keeps the interpreter
    // from getting there (a one-minute guard only stops a peer that hangs).
    // Throws std::runtime_error naming `what` and why when it cannot start:
    // its exit status or signal and the last lines it wrote to stderr.
    PeerProcess(std::vector<std::string> args, const std::string& what);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    int port() const { return port_; }

private:
    // Closing its standard input stops the peer; SIGTERM and then SIGKILL
    // when it lingers. Returns how it ended ("exited with status 1").
    std::string stop();
    // Copies the peer's stderr to ours until told to quit, keeping its tail
    // for the message of a failed start.
    void forwardErrors();
    std::string errorTail();

    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int stderrFd_ = -1;
    int quitFds_[2] = {-1, -1};
    int port_ = 0;
    std::thread forwarder_;
    std::mutex tailMutex_;
    std::string tail_;
};

// The python interpreter that has Debian's aiohttp (not whatever python3 comes first on PATH).
std::string SystemPython();

} // namespace dwtest
