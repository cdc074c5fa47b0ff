#pragma once
// A test peer in a child process that prints the loopback port it listens on
// as its first line and watches the pipe on its standard input, so it also
// stops when the test dies. The development server and the endpoint tests'
// REST peer are both run this way.
#include <string>
#include <sys/types.h>
#include <vector>

namespace dwtest {

class PeerProcess {
public:
    // Starts args[0] with the rest as its arguments; throws std::runtime_error
    // naming `what` when it cannot start or reports no port within ten
    // seconds.
    PeerProcess(std::vector<std::string> args, const std::string& what);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    int port() const { return port_; }

private:
    // Closing its standard input stops the peer; SIGTERM and then SIGKILL
    // when it lingers.
    void stop();

    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
};

// The python interpreter that has Debian's aiohttp (not whatever python3 comes first on PATH).
std::string SystemPython();

} // namespace dwtest
